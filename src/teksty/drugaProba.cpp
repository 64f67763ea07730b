#include "teksty/drugaProba.h"

#include "teksty/przeglad.h"
#include "teksty/tlumaczenie.h"

std::string tytulDrugiejProby(Poziom poziom) {
  if (opis(poziom).podpowiedz == RodzajPodpowiedzi::oczekiwanyWynik) {
    // TRANSLATORS: the title of the second try at a match's mistakes at
    // level 3: its figures are the expected score against the master.
    return tlumacz("Druga proba (oczekiwany wynik w %, przy najlepszej grze obu stron):");
  }
  // TRANSLATORS: the title of the second try at levels 1 and 2.
  return tlumacz("Druga proba (szansa wygranej w %, przy najlepszej grze od tej chwili):");
}

const char* tekstBrakuBledow() {
  return tlumacz("W tym meczu nie bylo bledow do poprawienia.");
}

std::string wierszBledu(int ktory, int ile, const RuchWPrzegladzie& r) {
  // TRANSLATORS: a mistake set again: its number of all, its turn as the
  // review numbers it (round.move), the entry made in the match, the points
  // it gave away and its kind ("blad" or "gruby blad").
  return sformatuj(tlumacz("Blad %d z %d: ruch %s; w meczu %s, koszt %s pkt (%s)."), ktory, ile,
                   numerTury(r).c_str(), nazwaWpisu(r.wpis).c_str(),
                   procentPrzegladu(r.koszt).c_str(), nazwaOceny(r.ocena));
}

std::string wierszSytuacji(const Sytuacja& s) {
  if (s.runda == 1) {
    // TRANSLATORS: the situation of a mistake in round 1: the player's
    // moves so far.
    return sformatuj(tlumacz("Runda 1 (uciekasz), ruchy ucieczki: %d."), s.ruchy);
  }
  // TRANSLATORS: the situation of a mistake in round 2: the player's moves
  // so far in it, and round 1's count.
  return sformatuj(tlumacz("Runda 2 (gonisz), ruchy pogoni: %d, ruchy ucieczki: %d."), s.ruchy,
                   s.ruchyUcieczki);
}

const char* wierszMiary(const RuchWPrzegladzie& r) {
  // TRANSLATORS: a mistake made once the win was out of reach: its
  // figures are the chance of a draw.
  return r.miara == Miara::remis
             ? tlumacz("Wygrana jest tu poza zasiegiem: liczby to szansa remisu.")
             : "";
}

std::string wierszNiewidocznego(const Sytuacja& s) {
  if (s.odmowyOdPlanszy == 0) {
    return "";
  }
  // TRANSLATORS: turns lost to refused entries since the board above, in
  // which the computer moved where the player could not see it.
  return sformatuj(tlumacz("Tury stracone od tej planszy: %d (komputera nie widac)."),
                   s.odmowyOdPlanszy);
}

std::string wierszProby(const BladMeczu& blad, int wpis, const Proba& proba) {
  const std::string najlepsze = najlepszeWpisy(blad.ruch.najlepsze);
  if (proba.najlepsza) {
    // TRANSLATORS: the answer to an entry that is one of the best: the
    // entry, its figure in percent, and all the best entries.
    return sformatuj(tlumacz("Dobrze: %s, %s%%, jest wsrod najlepszych (%s)."),
                     nazwaWpisu(wpis).c_str(), procentPrzegladu(proba.wartosc).c_str(),
                     najlepsze.c_str());
  }
  // TRANSLATORS: the answer to an entry that is not one of the best: the
  // entry and its figure, then the best entries and theirs, in percent.
  return sformatuj(tlumacz("Nie najlepiej: %s, %s%%; najlepsze: %s, %s%%."),
                   nazwaWpisu(wpis).c_str(), procentPrzegladu(proba.wartosc).c_str(),
                   najlepsze.c_str(), procentPrzegladu(blad.ruch.przed).c_str());
}

std::string wierszPoprawionych(int poprawione, int ile) {
  // TRANSLATORS: the end of the second try: the mistakes whose second entry
  // was one of the best, of all.
  return sformatuj(tlumacz("Poprawione bledy: %d z %d."), poprawione, ile);
}
