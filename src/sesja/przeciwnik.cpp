#include "sesja/przeciwnik.h"

Przeciwnik przeciwnikPoziomu(Poziom poziom, Rozwiazania& rozwiazania) {
  switch (poziom) {
    case Poziom::latwy:
      return Przeciwnik::latwy();
    case Poziom::trudny:
      return Przeciwnik::trudny();
    case Poziom::mistrz:
      break;
  }
  return Przeciwnik::mistrz(rozwiazania.mistrza());
}
