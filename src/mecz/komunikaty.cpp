#include "mecz/komunikaty.h"

#include "konsola.h"

void koniecRundy(const char* tekst, int ruchy) {
  const char* const wykrzykniki = "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!";
  wypiszWiersz(wykrzykniki);
  wypiszWiersz(tekst, ruchy, ".");
  wypiszWiersz(wykrzykniki);
}

void zmianaRol() {
  wypiszWiersz("OK. Teraz ty scigasz, a komputer jest sciganym.");
  wypiszWiersz();
}

void podsumowanie(int ruchyUcieczki, int ruchyPogoni) {
  wypiszWiersz();
  wypiszWiersz("Zostales zlapany po ", ruchyUcieczki, " ruchach.");
  wypiszWiersz("Zlapales go po ", ruchyPogoni, " ruchach.");
  wypiszWiersz("????????????");
  if (ruchyUcieczki > ruchyPogoni) {
    wypiszWiersz("Wygrales.");
    wypiszWiersz("8)");
  } else if (ruchyUcieczki < ruchyPogoni) {
    wypiszWiersz("Przegrales.");
    wypiszWiersz(":/");
  } else {
    wypiszWiersz("Remis.");
    wypiszWiersz(":J");
  }
}
