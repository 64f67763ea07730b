/*
 * Builds the hint either from an equilibrium's own weights or from a single decision, depending on
 * how the level's computer moves, and reads back from those weights which cells are worth playing.
 */
#include "sesja/podpowiedz.h"

#include "analiza/dokladnosc.h"

#include <cmath>

Podpowiedz podpowiedzZDecyzji(const Decyzja& decyzja) {
  Podpowiedz p;
  p.rodzaj = RodzajPodpowiedzi::szansaWygranej;
  p.wartosc = decyzja.wartosc.wygrana;
  p.remis = decyzja.wartosc.remis;
  if (decyzja.ruch == wpisOdmowy) {
    p.czekaj = true;
  } else {
    p.pola[static_cast<std::size_t>(decyzja.ruch)] = 1.0;
  }
  return p;
}

Podpowiedz podpowiedzZRownowagi(const StanRownowagi& stan) {
  Podpowiedz p;
  p.rodzaj = RodzajPodpowiedzi::oczekiwanyWynik;
  p.wartosc = stan.wartosc;
  p.pola = stan.gracz;
  // The cells are 1-9, so a weight the equilibrium holds at index 0 is dropped here, and czekaj
  // stays false.
  p.pola[0] = 0.0;
  return p;
}

Podpowiedz podpowiedzDla(Rozwiazania& rozwiazania, const Sytuacja& s) {
  // As the level's description says it is solved.
  if (opis(s.poziom).komputer == RuchKomputera::rownowaga) {
    return podpowiedzZRownowagi(
        rozwiazania.mistrza().stan(s.runda, s.komputer, s.ty, s.ruchy, s.ruchyUcieczki));
  }
  return podpowiedzZDecyzji(najlepszyRuch(rozwiazania.najlepszej(s.poziom), s));
}

int polaPodpowiedzi(const Podpowiedz& p) {
  int bity = 0;
  for (int c = 1; c <= 9; ++c) {
    if (p.pola[static_cast<std::size_t>(c)] > znikomaSzansa) {
      bity |= 1 << c;
    }
  }
  return bity;
}

bool rowneSzanse(const Podpowiedz& p) {
  const int bity = polaPodpowiedzi(p);
  int ile = 0;
  for (int c = 1; c <= 9; ++c) {
    ile += (bity >> c) & 1;
  }
  for (int c = 1; c <= 9; ++c) {
    // Weights 0.5, 0.3 and 0.2 make ile 3, and 0.5 * 3 is 1.5, not 1, so the answer is false; with
    // no cells it is true.
    if (((bity >> c) & 1) != 0 &&
        std::fabs(p.pola[static_cast<std::size_t>(c)] * ile - 1.0) >= znikomaSzansa) {
      return false;
    }
  }
  return true;
}
