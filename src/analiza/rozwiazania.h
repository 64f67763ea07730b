// Both levels' exact solutions, each worked out once, when first asked:
// what the hints of every front end need.
#pragma once

#include <memory>

#include "analiza/rozwiazanie.h"

class Rozwiazania {
 public:
  // Level 1, or level 2 with refused entries as a choice.
  const Rozwiazanie& poziomu(int poziom);
  // The best entry as the player sees the match, and its chances.
  Decyzja decyzja(const Sytuacja& s) { return najlepszyRuch(poziomu(s.poziom), s); }

 private:
  std::unique_ptr<Rozwiazanie> poziomy_[2];
};
