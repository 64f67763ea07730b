#include "konsola/komunikaty.h"

#include "konsola/konsola.h"

std::string wierszKoncaRundy(int runda, int ruchy) {
  return (runda == 1 ? "Zostales zlapany. Ilosc ruchow: " : "Zlapales go. Ilosc ruchow: ") +
         std::to_string(ruchy) + ".";
}

const char* tekstZmianyRol() {
  return "OK. Teraz ty scigasz, a komputer jest sciganym.";
}

std::vector<std::string> wierszeRaportu(int ruchyUcieczki, int ruchyPogoni) {
  std::vector<std::string> wiersze{
      "Zostales zlapany po " + std::to_string(ruchyUcieczki) + " ruchach.",
      "Zlapales go po " + std::to_string(ruchyPogoni) + " ruchach.", "????????????"};
  switch (werdykt(ruchyUcieczki, ruchyPogoni)) {
    case Werdykt::wygrana:
      wiersze.insert(wiersze.end(), {"Wygrales.", "8)"});
      break;
    case Werdykt::przegrana:
      wiersze.insert(wiersze.end(), {"Przegrales.", ":/"});
      break;
    case Werdykt::remis:
      wiersze.insert(wiersze.end(), {"Remis.", ":J"});
      break;
  }
  return wiersze;
}

void koniecRundy(const char* tekst, int ruchy) {
  wypiszWiersz(wykrzykniki);
  wypiszWiersz(tekst, ruchy, ".");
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
