#include "plansza/gracz.h"

#include "plansza/pole.h"

Gracz::Gracz() : numer{0}, pole{startRundy1.komputer} {}

Gracz::Gracz(int x) : Gracz() {
  if (x == 1) {
    numer = 1;
    pole = startRundy1.ty;
  }
  // Any other side is repaired to the computer's piece; the core writes
  // nothing, and no caller passes one.
}
