/*
 * Takes one match of the history apart again: the record is picked by its number, its course is
 * replayed to find the mistakes, and each position found is shown with a prompt whose answer is
 * judged against the session's solutions. Reading, picking and replaying come first, and a failure
 * in one of them ends the call before the match's heading is written. From the heading on, the
 * result is true however the tries go.
 */
#include "konsola/drugaProba.h"

#include <iostream>
#include <optional>
#include <vector>

#include "analiza/drugaProba.h"
#include "historia/przegladRekordu.h"
#include "historia/wyniki.h"
#include "konsola/konsola.h"
#include "konsola/pokazPlansze.h"
#include "konsola/wczytajPole.h"
#include "plansza/gracz.h"
#include "plansza/pole.h"
#include "teksty/drugaProba.h"
#include "teksty/teksty.h"
#include "teksty/tlumaczenie.h"

namespace {

void blad(const std::string& tekst) {
  std::cerr << "poscig: " << tekst << "\n";
}

// The mistakes of the record, or std::nullopt, said on standard error.
std::optional<std::vector<BladMeczu>> bledyRekordu(Rozwiazania& rozwiazania, const Rekord& r,
                                                   int numer) {
  // The course is replayed and checked against the record's counts as its
  // review is.
  const PrzegladRekordu p = przegladRekordu(rozwiazania, r);
  // A record that holds no course gets its own message; returning here leaves the message about
  // damage to the other failures.
  if (p.brak == BrakPrzegladu::bezPrzebiegu) {
    blad(sformatuj(tlumacz("mecz %d zapisano bez przebiegu (starsza wersja gry albo bardzo "
                           "dlugi mecz): nie ma drugiej proby"),
                   numer));
    return std::nullopt;
  }
  // Empty until the course can be read and the review accepts it. That differs from an empty list,
  // which means a sound match without mistakes.
  std::optional<std::vector<BladMeczu>> bledy;
  if (const std::optional<Przebieg> przebieg = przebiegRekordu(r); przebieg && p.przeglad) {
    bledy = bledyMeczu(rozwiazania, r.poziom, *przebieg);
  }
  if (!bledy) {
    blad(sformatuj(tlumacz("przebieg meczu %d jest uszkodzony: nie ma drugiej proby"), numer));
  }
  return bledy;
}

// The player's second entry, read as the match reads it; 0 the wait;
// std::nullopt if the input ended.
std::optional<int> wpisProby(const Sytuacja& s) {
  for (;;) {
    const std::optional<int> wpis = wczytajPole();
    // The end of input is tested first, since there is then no entry for ruchDozwolony to look at.
    if (!wpis || ruchDozwolony(s.ty, *wpis)) {
      return wpis;
    }
    odmowRuchu();
    // The caller cannot tell this 0 from one that was typed: both are judged as the answer.
    if (opis(s.poziom).odmowaKosztujeTure) {
      return 0;
    }
  }
}

}  // namespace

bool drugaProbaMeczu(Sesja& sesja, const std::string& sciezka, int numer) {
  std::string powod;
  const std::optional<Statystyki> s = czytajHistorie(sciezka, powod);
  if (!s) {
    blad(powod);
    return false;
  }
  const Rekord* r = rekordZListy(*s, numer);
  if (r == nullptr) {
    blad(sformatuj(tlumacz("brak meczu %d na liscie ostatnich meczow (--wyniki)"), numer));
    return false;
  }
  const std::optional<std::vector<BladMeczu>> bledy = bledyRekordu(sesja.rozwiazania(), *r, numer);
  if (!bledy) {
    return false;
  }
  const Werdykt w = werdykt(r->ruchyUcieczki, r->ruchyPogoni);
  wypiszWiersz(sformatuj(tlumacz("Mecz %d: %s, %s, ucieczka %d, pogon %d: %s."), numer,
                         r->czas.c_str(), nazwaPoziomu(r->poziom), r->ruchyUcieczki, r->ruchyPogoni,
                         slowaWerdyktu(w).nazwa));
  wypiszWiersz();
  wypiszWiersz(tytulDrugiejProby(r->poziom));
  if (bledy->empty()) {
    wypiszWiersz(tekstBrakuBledow());
    return true;
  }
  const int ile = static_cast<int>(bledy->size());
  int poprawione = 0;
  int ktory = 0;
  for (const BladMeczu& b : *bledy) {
    const Sytuacja& sytuacja = b.sytuacja;
    wypiszWiersz();
    wypiszWiersz(wierszBledu(++ktory, ile, b.ruch));
    wypiszWiersz(wierszSytuacji(sytuacja));
    if (const std::string miara = wierszMiary(b.ruch); !miara.empty()) {
      wypiszWiersz(miara);
    }
    // Both players are made anew for each mistake, so no position carries over to the next board.
    Gracz komputer;
    Gracz ty(1);
    komputer.setPole(sytuacja.komputer);
    ty.setPole(sytuacja.ty);
    pokazPlansze(komputer, ty);
    if (const std::string niewidoczny = wierszNiewidocznego(sytuacja); !niewidoczny.empty()) {
      wypiszWiersz(niewidoczny);
    }
    const std::optional<int> wpis = wpisProby(sytuacja);
    // Input that ends here skips the total as well.
    if (!wpis) {
      return true;
    }
    const Proba proba = ocenProbe(sesja.rozwiazania(), b, *wpis);
    // Only the best move counts as put right: of three mistakes answered with two best moves, the
    // last line gets 2 and 3.
    poprawione += proba.najlepsza ? 1 : 0;
    wypiszWiersz(wierszProby(b, *wpis, proba));
  }
  wypiszWiersz();
  wypiszWiersz(wierszPoprawionych(poprawione, ile));
  return true;
}
