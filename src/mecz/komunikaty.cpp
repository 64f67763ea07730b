/*
 * Prints the fixed texts around the rounds and turns the two move counts into a verdict;
 * podsumowanie takes its closing lines from werdykt, so the counts are compared in one place.
 */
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

// The counts pull opposite ways, since lasting long in round 1 is good and chasing long in round 2
// is bad: 7 and 5 win, 5 and 7 lose, 6 and 6 draw.
Werdykt werdykt(int ruchyUcieczki, int ruchyPogoni) {
  if (ruchyUcieczki > ruchyPogoni) {
    return Werdykt::wygrana;
  }
  return ruchyUcieczki < ruchyPogoni ? Werdykt::przegrana : Werdykt::remis;
}

void podsumowanie(int ruchyUcieczki, int ruchyPogoni) {
  wypiszWiersz();
  wypiszWiersz("Zostales zlapany po ", ruchyUcieczki, " ruchach.");
  wypiszWiersz("Zlapales go po ", ruchyPogoni, " ruchach.");
  wypiszWiersz("????????????");
  switch (werdykt(ruchyUcieczki, ruchyPogoni)) {
    case Werdykt::wygrana:
      wypiszWiersz("Wygrales.");
      wypiszWiersz("8)");
      break;
    case Werdykt::przegrana:
      wypiszWiersz("Przegrales.");
      wypiszWiersz(":/");
      break;
    case Werdykt::remis:
      wypiszWiersz("Remis.");
      wypiszWiersz(":J");
      break;
  }
}
