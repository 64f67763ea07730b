// Both levels' exact solutions, each worked out once, when first asked:
// what the hints of every front end need.
#pragma once

#include <memory>

#include "analiza/rownowaga.h"
#include "analiza/rozwiazanie.h"

class Rozwiazania {
 public:
  // Level 1, or level 2 with refused entries as a choice.
  const Rozwiazanie& poziomu(int poziom);
  // The best entry as the player sees the match, and its chances.
  Decyzja decyzja(const Sytuacja& s) { return najlepszyRuch(poziomu(s.poziom), s); }
  // Level 3: the equilibrium, and both sides' play in a situation.
  const Rownowaga& mistrza();
  const StanRownowagi& stanMistrza(const Sytuacja& s) {
    return mistrza().stan(s.runda, s.komputer, s.ty, s.ruchy, s.ruchyUcieczki);
  }

 private:
  std::unique_ptr<Rozwiazanie> poziomy_[2];
  std::unique_ptr<Rownowaga> mistrz_;
};
