/*
 * Writes the fixed console passages between and after rounds, taking the wording from the shared
 * texts and adding only banners and blank lines.
 */
#include "konsola/komunikaty.h"

#include "konsola/konsola.h"

void koniecRundy(int runda, int ruchy) {
  wypiszWiersz(wykrzykniki);
  wypiszWiersz(wierszKoncaRundy(runda, ruchy));
  wypiszWiersz(wykrzykniki);
}

void zmianaRol() {
  wypiszWiersz(tekstZmianyRol());
  wypiszWiersz();
}

void podsumowanie(int ruchyUcieczki, int ruchyPogoni) {
  wypiszWiersz();
  for (const std::string& wiersz : wierszeRaportu(ruchyUcieczki, ruchyPogoni)) {
    wypiszWiersz(wiersz);
  }
}
