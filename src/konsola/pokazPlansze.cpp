/*
 * Walks cells 1 to 9 in order, writing a piece's letter or the cell's own number.
 */
#include "konsola/pokazPlansze.h"

#include "konsola/konsola.h"
#include "teksty/teksty.h"

void pokazPlansze(Gracz komputer, Gracz ty) {
  if (!std::cout.good()) {
    return;  // a failed or discarded output: nothing to draw
  }
  for (int pole = 1; pole <= 9; ++pole) {
    if (pole == komputer.getPole()) {
      std::cout << literaKomputera();
    } else if (pole == ty.getPole()) {
      std::cout << literaGracza();
    } else {
      std::cout << pole;
    }
    // Cells 3, 6 and 9 end a row; the others are followed by a space.
    if (pole % 3 != 0) {
      std::cout << ' ';
    } else {
      zakonczWiersz();
    }
  }
  zakonczWiersz();
}
