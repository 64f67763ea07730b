/*
 * Keeps the table of levels and finds a row by enum value or by the number typed.
 */
#include "mecz/poziom.h"

namespace {

// Rows must follow the order of Poziom, because opis uses the enum value as index: mistrz is 2,
// though its number is 3.
constexpr std::array<OpisPoziomu, 3> poziomy{{
    {Poziom::latwy, 1, RuchKomputera::losowy, false, RodzajPodpowiedzi::szansaWygranej, "latwy"},
    {Poziom::trudny, 2, RuchKomputera::regulami, true, RodzajPodpowiedzi::szansaWygranej, "trudny"},
    {Poziom::mistrz, 3, RuchKomputera::rownowaga, false, RodzajPodpowiedzi::oczekiwanyWynik,
     "mistrz"},
}};

}  // namespace

const OpisPoziomu& opis(Poziom poziom) {
  return poziomy[static_cast<std::size_t>(poziom)];
}

std::optional<Poziom> poziomONumerze(int numer) {
  for (const OpisPoziomu& p : poziomy) {
    if (p.numer == numer) {
      return p.poziom;
    }
  }
  return std::nullopt;
}
