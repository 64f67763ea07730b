/*
 * Picks the computer for a level; only the master needs a strategy from outside.
 */
#include "sesja/przeciwnik.h"

std::optional<Przeciwnik> przeciwnikPoziomu(Poziom poziom, const StrategiaKomputera* mistrz) {
  switch (poziom) {
    case Poziom::latwy:
      return Przeciwnik::latwy();
    case Poziom::trudny:
      return Przeciwnik::trudny();
    case Poziom::mistrz:
      break;
  }
  if (mistrz == nullptr) {
    return std::nullopt;
  }
  return Przeciwnik::mistrz(*mistrz);
}

// mistrza() is called only for a level that plays the equilibrium, so the others do not cause it
// to be worked out.
Przeciwnik przeciwnikPoziomu(Poziom poziom, Rozwiazania& rozwiazania) {
  const bool rownowaga = opis(poziom).komputer == RuchKomputera::rownowaga;
  return *przeciwnikPoziomu(poziom, rownowaga ? &rozwiazania.mistrza() : nullptr);
}
