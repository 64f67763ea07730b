// Every level's exact solution, each worked out once, when first asked:
// what the hints of every front end and the master's computer need.
#pragma once

#include <array>
#include <memory>

#include "analiza/rownowaga.h"
#include "analiza/rozwiazanie.h"
#include "mecz/poziom.h"

class Rozwiazania {
 public:
  // The best play of a level whose computer plays by chance or by rules
  // (the hard level with refused entries as a choice); null for the
  // master, whose solution is its equilibrium.
  const Rozwiazanie* poziomu(Poziom poziom);
  // The master's equilibrium.
  const Rownowaga& mistrza();

 private:
  std::array<std::unique_ptr<Rozwiazanie>, 3> poziomy_;
  std::unique_ptr<Rownowaga> mistrz_;
};

// The model that a level's best play is worked out on; none for the master.
std::unique_ptr<Model> modelPoziomu(Poziom poziom);
