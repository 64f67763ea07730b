#include "plansza/gracz.h"

Gracz::Gracz() : numer{0}, pole{1} {}

Gracz::Gracz(int x) : Gracz() {
  if (x == 1) {
    numer = 1;
    pole = 9;
  }
  // Any other side is repaired to the computer's piece; the core writes
  // nothing, and no caller passes one.
}
