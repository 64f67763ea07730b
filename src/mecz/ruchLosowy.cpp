#include "mecz/ruchLosowy.h"

#include "plansza/pole.h"

int ruchLosowy(int k, Losowanie& los) {
  if (!czyPole(k)) {
    return k;  // no candidate would ever be accepted
  }
  for (;;) {
    const int kandydat = los.losuj(9) + 1;
    if (ruchDozwolony(k, kandydat)) {
      return kandydat;
    }
  }
}
