// The hint for a situation, the same for every front end: the cells that
// best play chooses with their weights (or the wait), and what best play
// is worth from here, as the level's kind of figure.
#pragma once

#include <array>

#include "analiza/rownowaga.h"
#include "analiza/rozwiazania.h"
#include "mecz/sytuacja.h"

struct Podpowiedz {
  RodzajPodpowiedzi rodzaj = RodzajPodpowiedzi::szansaWygranej;
  // The chance with which best play picks each cell (index 1-9); all zero
  // when the advice is the wait.
  std::array<double, 10> pola{};
  bool czekaj = false;
  // The chance of a win, or the expected score of the match.
  double wartosc = 0.0;
  // With the chance of a win: the chance of a draw (what best play keeps
  // once the win is out of reach).
  double remis = 0.0;
};

// The hint from a level's best entry (levels that play against chance or
// rules), and from the master's equilibrium in a state.
Podpowiedz podpowiedzZDecyzji(const Decyzja& decyzja);
Podpowiedz podpowiedzZRownowagi(const StanRownowagi& stan);

// The hint for `s`, from its level's best play, in its level's figure.
Podpowiedz podpowiedzDla(Rozwiazania& rozwiazania, const Sytuacja& s);

// The cells worth playing, as bits 1 << cell; a chance below a billionth
// is none.
int polaPodpowiedzi(const Podpowiedz& p);
// Whether every cell worth playing has the same chance.
bool rowneSzanse(const Podpowiedz& p);
