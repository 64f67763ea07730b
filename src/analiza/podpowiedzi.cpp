/*
 * Solves both levels once, at construction, then looks up the best move for each situation and
 * prints it before the entry is read.
 */
#include "analiza/podpowiedzi.h"

#include "analiza/tekst.h"
#include "konsola.h"

// With true, a refused entry counts as a choice in round 2, so the advice can be odmowa.
WpisyZPodpowiedziami::WpisyZPodpowiedziami()
    : latwy_(rozwiaz(modelLatwy())), trudny_(rozwiaz(modelTrudny(true))) {}

std::string podpowiedz(const Decyzja& decyzja) {
  const std::string szansa =
      "szansa wygranej przy najlepszej grze: " + ulamek(100.0 * decyzja.wartosc.wygrana, 2) + "%.";
  if (decyzja.ruch == odmowa) {
    return "Podpowiedz: wpisz ruch niedozwolony (np. 0) - zostajesz na miejscu i ruch sie nie "
           "liczy; " +
           szansa;
  }
  return "Podpowiedz: idz na pole " + std::to_string(decyzja.ruch) + "; " + szansa;
}

std::optional<int> WpisyZPodpowiedziami::ruch(const Sytuacja& sytuacja) {
  // Any level other than 1 uses the hard solution.
  wypiszWiersz(podpowiedz(najlepszyRuch(sytuacja.poziom == 1 ? latwy_ : trudny_, sytuacja)));
  return WpisyZKonsoli::ruch(sytuacja);
}
