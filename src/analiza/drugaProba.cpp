/*
 * Pairs each step of a replayed match with the review row of the same index, keeps those not rated
 * good, and rates another entry against a kept row.
 */
#include "analiza/drugaProba.h"

#include <cstddef>

std::optional<std::vector<BladMeczu>> bledyMeczu(Rozwiazania& rozwiazania, Poziom poziom,
                                                 const Przebieg& przebieg) {
  const std::optional<OdtworzonyMecz> mecz = odtworzMecz(poziom, przebieg);
  // A failed replay leaves the review empty too, so testing przeglad alone guards mecz below.
  const std::optional<Przeglad> przeglad =
      mecz ? przegladMeczu(rozwiazania, poziom, przebieg) : std::nullopt;
  // The review has one row for each step of the replayed match.
  if (!przeglad || przeglad->ruchy.size() != mecz->kroki.size()) {
    return std::nullopt;
  }
  std::vector<BladMeczu> bledy;
  for (std::size_t i = 0; i < mecz->kroki.size(); ++i) {
    const RuchWPrzegladzie& r = przeglad->ruchy[i];
    if (r.ocena != Ocena::dobry) {
      bledy.push_back({mecz->kroki[i].przed, r});
    }
  }
  return bledy;
}

Proba ocenProbe(Rozwiazania& rozwiazania, const BladMeczu& blad, int wpis) {
  // Bit c of najlepsze stands for entry c, bit 0 for the wait: with 2 and 4 best the mask is 20,
  // so entry 4 gives 1 and entry 3 gives 0.
  return {wartoscWpisu(rozwiazania, blad.sytuacja, wpis), (blad.ruch.najlepsze >> wpis & 1) != 0};
}
