/*
 * Wraps the C library's generator, whose state is process-wide, so all LosowanieC objects share
 * one sequence.
 */
#include "mecz/losowanie.h"

#include <cstdlib>
#include <ctime>

void LosowanieC::zasiej() {
  if (raz_ && zasiane_) {
    return;
  }
  zasiane_ = true;
  std::srand(ziarno_ ? *ziarno_ : static_cast<unsigned>(std::time(nullptr)));
}

int LosowanieC::losuj(int modul) {
  return std::rand() % modul;
}
