#include "plansza/gracz.h"

#include "konsola.h"

Gracz::Gracz() : numer{0}, pole{1} {}

Gracz::Gracz(int x) : Gracz() {
  if (x == 1) {
    numer = 1;
    pole = 9;
  } else if (x != 0) {
    wypiszWiersz("Error. Argumenty funkcji Gracz(x) musza nalezec do zbioru {0,1}.");
  }
}
