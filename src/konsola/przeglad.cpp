#include "konsola/przeglad.h"

#include <iostream>
#include <optional>

#include "analiza/przeglad.h"
#include "historia/przegladRekordu.h"
#include "historia/wyniki.h"
#include "konsola/konsola.h"
#include "teksty/przeglad.h"
#include "teksty/teksty.h"
#include "teksty/tlumaczenie.h"

namespace {

// The review's width in columns.
constexpr std::size_t szerokosc = 80;

// The review within 80 columns: the title, the table, its legend under
// it, the summary.
void wypisz(const Przeglad& p) {
  wypiszWiersz();
  wypiszWiersz(tytulPrzegladu(p));
  for (const std::string& w : tabelaPrzegladu(p, szerokosc)) {
    wypiszWiersz(w);
  }
  wypiszWiersz();
  for (const std::string& w : tekstLegendy(p, szerokosc)) {
    wypiszWiersz(w);
  }
  wypiszWiersz();
  for (const std::string& w : podsumowaniePrzegladu(p, szerokosc)) {
    wypiszWiersz(w);
  }
}

}  // namespace

void wypiszPrzeglad(const std::optional<Przeglad>& przeglad) {
  if (przeglad) {
    wypisz(*przeglad);
  }
}

bool pokazPrzegladMeczu(Sesja& sesja, const std::string& sciezka, int numer) {
  std::string blad;
  const std::optional<Statystyki> s = czytajHistorie(sciezka, blad);
  if (!s) {
    std::cerr << "poscig: " << blad << "\n";
    return false;
  }
  const Rekord* r = rekordZListy(*s, numer);
  if (r == nullptr) {
    std::cerr << "poscig: "
              << sformatuj(tlumacz("brak meczu %d na liscie ostatnich meczow (--wyniki)"), numer)
              << "\n";
    return false;
  }
  const PrzegladRekordu p = przegladRekordu(sesja.rozwiazania(), *r);
  if (p.brak == BrakPrzegladu::bezPrzebiegu) {
    std::cerr << "poscig: "
              << sformatuj(tlumacz("mecz %d zapisano bez przebiegu (starsza wersja gry albo bardzo "
                                   "dlugi mecz): nie ma przegladu"),
                           numer)
              << "\n";
    return false;
  }
  if (!p.przeglad) {
    std::cerr << "poscig: "
              << sformatuj(tlumacz("przebieg meczu %d jest uszkodzony: nie ma przegladu"), numer)
              << "\n";
    return false;
  }
  const Werdykt w = werdykt(r->ruchyUcieczki, r->ruchyPogoni);
  // TRANSLATORS: the match that is reviewed: its number on the list, its
  // time, level, both counts and the result.
  const char* wzor = tlumacz("Mecz %d: %s, %s, ucieczka %d, pogon %d: %s.");
  const std::string tytul = sformatuj(wzor, numer, r->czas.c_str(), nazwaPoziomu(r->poziom),
                                      r->ruchyUcieczki, r->ruchyPogoni, slowaWerdyktu(w).nazwa);
  // Two-digit counts and a long level's name take it past the width.
  for (const std::string& wiersz : zawinZdanie(tytul, szerokosc, 2)) {
    wypiszWiersz(wiersz);
  }
  wypisz(*p.przeglad);
  return true;
}
