// Every level's exact solution, each worked out once, when first asked:
// what the hints of every front end, the review, the game playing itself
// and the master's computer need. How a level is solved follows from its
// description (opis(poziom).komputer): against chance or rules, the best
// play of its model; against the master, both sides' equilibrium.
#pragma once

#include <array>
#include <memory>

#include "analiza/prawa.h"
#include "analiza/rownowaga.h"
#include "analiza/rozwiazanie.h"
#include "mecz/losowanie.h"
#include "mecz/poziom.h"
#include "mecz/sytuacja.h"

// Best play in one situation.
struct RadaGry {
  // The chance with which best play makes each entry: 0 the wait, 1-9 a cell.
  std::array<double, 10> wpisy{};
  // What best play is worth from here: the win's figure as the level's
  // hint states it (the chance of a win, or the expected score, a draw
  // counted in it as half), and against chance or rules the chance of a
  // draw.
  Para wartosc;
};

// The exact best play of one level, whichever way its description says it
// is solved: against chance or rules the best play of its model, one best
// entry in each situation and the chance of a win; against the master
// both sides' equilibrium, a mixed strategy and the expected score. Only
// what is asked of it is built into a program (no table of virtual calls
// keeps the rest), as the page's first visit brings every byte.
class GraPoziomu {
 public:
  // At a level that plays by chance or rules `najlepsza` is its best play;
  // at the master's `rownowaga` its equilibrium.
  GraPoziomu(Poziom poziom, const Rozwiazanie* najlepsza, const Rownowaga* rownowaga)
      : poziom_(poziom), najlepsza_(najlepsza), rownowaga_(rownowaga) {}

  [[nodiscard]] RadaGry rada(const Sytuacja& s) const;
  // Where the computer stands after this turn, as the player can tell.
  [[nodiscard]] Rozklad rozkladKomputera(const Sytuacja& s) const;
  // The entry that best play makes in `s`, drawn from `los` where it mixes.
  [[nodiscard]] int wpis(const Sytuacja& s, Losowanie& los) const;

 private:
  [[nodiscard]] bool rownowagi() const;
  [[nodiscard]] const StanRownowagi& stan(const Sytuacja& s) const;

  Poziom poziom_;
  const Rozwiazanie* najlepsza_;
  const Rownowaga* rownowaga_;
};

class Rozwiazania {
 public:
  // The best play of `poziom`, solved as its description says; it points
  // into these solutions.
  GraPoziomu gry(Poziom poziom);
  // The best play against a computer that plays by chance or by rules (the
  // hard level with refused entries as a choice), for the analysis of such
  // a level; only for those levels.
  const Rozwiazanie& najlepszej(Poziom poziom);
  // The master's equilibrium.
  const Rownowaga& mistrza();
  // The chances of a win and of a draw with `poziom`'s best play from the
  // start (against the master, both sides' equilibrium).
  Para szanse(Poziom poziom);

 private:
  std::array<std::unique_ptr<Rozwiazanie>, 3> poziomy_;
  std::unique_ptr<Rownowaga> mistrz_;
};
