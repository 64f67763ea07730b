// A second try at the mistakes of a finished match: each mistake set again
// in the situation in which the player met it, and what another entry there
// is worth beside the best ones.
#pragma once

#include <optional>
#include <vector>

#include "analiza/przeglad.h"
#include "analiza/rozwiazania.h"
#include "mecz/przebieg.h"
#include "mecz/sytuacja.h"

struct BladMeczu {
  Sytuacja sytuacja;      // what the player could see before the entry
  RuchWPrzegladzie ruch;  // the review's row of the entry that was made
};

// The mistakes and blunders of the match that `przebieg` tells, in the
// order they were made; std::nullopt if it tells no whole match.
std::optional<std::vector<BladMeczu>> bledyMeczu(Rozwiazania& rozwiazania, Poziom poziom,
                                                 const Przebieg& przebieg);

struct Proba {
  double wartosc = 0;      // the figure of the entry tried
  bool najlepsza = false;  // it is one of the entries worth the most
};

// The second try `wpis` at a mistake: a cell in reach of the player's, or
// 0, the wait, where the level has one.
Proba ocenProbe(Rozwiazania& rozwiazania, const BladMeczu& blad, int wpis);
