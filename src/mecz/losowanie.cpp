#include "mecz/losowanie.h"

#include <cstdlib>
#include <ctime>

void LosowanieC::zasiej() {
  std::srand(ziarno_ ? *ziarno_ : static_cast<unsigned>(std::time(nullptr)));
}

int LosowanieC::losuj(int modul) {
  return std::rand() % modul;
}
