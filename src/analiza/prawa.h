// The computer's laws of motion, taken from the game's own move functions:
// for every level, round and pair of cells, the exact chance of each cell
// the computer moves to, with every remainder of a draw equally likely.
#pragma once

#include <array>

#include "mecz/losowanie.h"

// The chance of each cell 1..9 (index 0 unused).
using Rozklad = std::array<double, 10>;

// Where the computer goes in one turn, for its cell k and the player's t:
// prawa[k][t].
using Prawa = std::array<std::array<Rozklad, 10>, 10>;

// A move function of the computer, as the matches call it.
using Polityka = int (*)(int k, int t, Losowanie& los);

// The law of polityka(k, t): the function is run over every sequence of
// remainders that its draws can take, each weighted by its chance. An
// attempt that the function throws away and draws again for (three draws
// deep) is left out and the rest scaled up, which is exact for functions
// that start each new attempt afresh, as the game's do.
Rozklad prawoRuchu(Polityka polityka, int k, int t);

// One level of the game as the analysis sees it.
struct Model {
  Prawa ucieczka{};     // round 1: the computer chases
  Prawa pogon{};        // round 2: the computer flees
  bool odmowy = false;  // in round 2 a refused entry is a choice (hard level)
};

Model modelLatwy();
Model modelTrudny(bool zOdmowami);
