#include "mecz/ruchUciekajacego.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "mecz/przykladPolityki.h"
#include "mecz/rozklad.h"
#include "mecz/skryptowanyMecz.h"
#include "plansza/pole.h"

namespace {

using Przyklad = PrzykladPolityki;

class PrzykladyUciekajacego : public SkryptowanyMecz,
                              public testing::WithParamInterface<Przyklad> {};

// Each example uses every draw that it scripts, and no more.
TEST_P(PrzykladyUciekajacego, ChooseTheCellWithExactlyTheScriptedDraws) {
  losowania(GetParam().losowania);
  EXPECT_EQ(ruchUciekajacego(GetParam().k, GetParam().t, skryptLosowan()), GetParam().pole);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, PrzykladyUciekajacego,
    testing::Values(
        // Rule A: drawn again until an edge neighbour of the corner comes up.
        Przyklad{9, 1, {0, 2, 7}, 8}, Przyklad{9, 1, {5}, 6}, Przyklad{1, 9, {4, 10}, 2},
        // Fixed entries: one draw, whatever it is.
        Przyklad{2, 7, {0}, 2}, Przyklad{2, 7, {8}, 2}, Przyklad{1, 3, {4}, 4},
        Przyklad{9, 4, {7}, 6}, Przyklad{8, 9, {1}, 4}, Przyklad{4, 2, {3}, 8},
        // Rule B: into the 2x2 block of the centre and the corner.
        Przyklad{5, 1, {2, 8, 0}, 1}, Przyklad{5, 9, {0, 4}, 5},
        // Rules C, D and E: two draws, the first ignored.
        Przyklad{1, 5, {6, 3}, 5}, Przyklad{1, 5, {6, 0}, 1}, Przyklad{7, 8, {0, 5}, 8},
        Przyklad{5, 8, {2, 4}, 7}, Przyklad{5, 8, {2, 6}, 6}, Przyklad{5, 2, {2, 4}, 3},
        Przyklad{5, 2, {2, 6}, 4}, Przyklad{8, 5, {3, 30}, 8}, Przyklad{4, 5, {3, 30}, 2},
        Przyklad{4, 5, {3, 60}, 4}, Przyklad{6, 5, {0, 104}, 3}));

// Positions relative to the centre: row and column from -1 to 1.
struct Miejsce {
  int w;
  int k;
};

Miejsce miejsce(int pole) {
  return {(pole - 1) / 3 - 1, (pole - 1) % 3 - 1};
}
int pole(Miejsce m) {
  return (m.w + 1) * 3 + m.k + 2;
}

// The evader's choice as its rules state it, from the geometry of the board
// alone.
Rozklad oczekiwany(int k, int t) {
  const Miejsce mk = miejsce(k);
  const Miejsce mt = miejsce(t);
  if (czyNaroznik(k)) {
    const int sasiadWWierszu = pole({mk.w, 0});
    const int sasiadWKolumnie = pole({0, mk.k});
    if (mt.w == -mk.w && mt.k == -mk.k) {  // A: the opposite corner
      return {{sasiadWWierszu, .5}, {sasiadWKolumnie, .5}};
    }
    if (t == sasiadWWierszu || t == sasiadWKolumnie || t == srodek) {  // D
      return {{k, .2}, {srodek, .2}, {sasiadWWierszu, .3}, {sasiadWKolumnie, .3}};
    }
    if (mt.k == -mk.k) {  // the far column
      return {{sasiadWKolumnie, 1.0}};
    }
    return {{sasiadWWierszu, 1.0}};  // the far row
  }
  if (k == srodek) {
    Rozklad r;
    if (czyNaroznik(t)) {  // B: the player's reach, evenly
      for (int c = 1; c <= 9; ++c) {
        if (ruchDozwolony(t, c)) {
          r[c] = .25;
        }
      }
      return r;
    }
    for (int c = 1; c <= 9; ++c) {  // C
      if (ruchDozwolony(t, c)) {
        r[c] = (c == t || c == srodek) ? .1 : .2;
      }
    }
    return r;
  }
  // An edge cell: `os` points from the centre to k, `bok` along its side.
  const bool pionowo = mk.k == 0;
  const int os = pionowo ? mk.w : mk.k;
  const int osT = pionowo ? mt.w : mt.k;
  const int bokT = pionowo ? mt.k : mt.w;
  auto naBoku = [&](int wzdluz, int wpoprzek) {
    return pionowo ? pole({wzdluz, wpoprzek}) : pole({wpoprzek, wzdluz});
  };
  if (t == srodek) {  // E
    return {{naBoku(os, -1), .05}, {naBoku(os, 1), .05}, {srodek, .15}, {k, .25},
            {naBoku(0, -1), .25},  {naBoku(0, 1), .25}};
  }
  if (osT == -os) {  // the opposite side: stay
    return {{k, 1.0}};
  }
  return {{naBoku(0, -bokT), 1.0}};  // beside it: the diagonal cell on the other side
}

Rodzaj rodzajDla(int k, int t) {
  if (czyNaroznik(k) && czyNaroznik(t) && k + t == 10) {
    return Rodzaj::ponowne;  // A
  }
  if (k == srodek) {
    return czyNaroznik(t) ? Rodzaj::ponowne : Rodzaj::dwaZ10;  // B, C
  }
  if (czyNaroznik(k) && ruchDozwolony(k, t)) {
    return Rodzaj::dwaZ10;  // D
  }
  if (czyKrawedz(k) && t == srodek) {
    return Rodzaj::dwaZ100;  // E
  }
  return Rodzaj::jedno;
}

using Rozklady = std::map<std::pair<int, int>, Rozklad>;

Rozklady wszystkie() {
  Rozklady r;
  for (int k = 1; k <= 9; ++k) {
    for (int t = 1; t <= 9; ++t) {
      if (k != t) {
        r[{k, t}] = rozklad(ruchUciekajacego, k, t, rodzajDla(k, t));
      }
    }
  }
  return r;
}

TEST(RuchUciekajacego, EveryPairHasTheStatedChoiceAndNumberOfDraws) {
  const Rozklady r = wszystkie();
  for (int k = 1; k <= 9; ++k) {
    for (int t = 1; t <= 9; ++t) {
      if (k != t) {
        EXPECT_TRUE(takieSame(r.at({k, t}), oczekiwany(k, t))) << "k=" << k << " t=" << t;
      }
    }
  }
}

TEST(RuchUciekajacego, RulesAAndBAcceptTheStatedNumberOfRemainders) {
  for (const auto& [k, t, przyjmowane] : std::vector<std::array<int, 3>>{{1, 9, 2},
                                                                         {3, 7, 2},
                                                                         {7, 3, 2},
                                                                         {9, 1, 2},
                                                                         {5, 1, 4},
                                                                         {5, 3, 4},
                                                                         {5, 7, 4},
                                                                         {5, 9, 4}}) {
    int przyjete = 0;
    rozklad(ruchUciekajacego, k, t, Rodzaj::ponowne, &przyjete);
    EXPECT_EQ(przyjete, przyjmowane) << "k=" << k << " t=" << t;
  }
}

TEST(RuchUciekajacego, ProbabilitiesFollowTheSymmetriesOfTheBoard) {
  const Rozklady r = wszystkie();
  // The four rotations and four reflections, on positions around the centre.
  const std::array<Miejsce (*)(Miejsce), 8> symetrie = {
      [](Miejsce m) { return m; },
      [](Miejsce m) {
        return Miejsce{m.k, -m.w};
      },
      [](Miejsce m) {
        return Miejsce{-m.w, -m.k};
      },
      [](Miejsce m) {
        return Miejsce{-m.k, m.w};
      },
      [](Miejsce m) {
        return Miejsce{m.w, -m.k};
      },
      [](Miejsce m) {
        return Miejsce{-m.w, m.k};
      },
      [](Miejsce m) {
        return Miejsce{m.k, m.w};
      },
      [](Miejsce m) {
        return Miejsce{-m.k, -m.w};
      },
  };
  for (auto g : symetrie) {
    auto obraz = [g](int c) { return pole(g(miejsce(c))); };
    for (int k = 1; k <= 9; ++k) {
      for (int t = 1; t <= 9; ++t) {
        if (k == t) {
          continue;
        }
        Rozklad przeniesiony;
        for (const auto& [c, p] : r.at({k, t})) {
          przeniesiony[obraz(c)] = p;
        }
        EXPECT_TRUE(takieSame(przeniesiony, r.at({obraz(k), obraz(t)}))) << "k=" << k << " t=" << t;
      }
    }
  }
}

TEST(RuchUciekajacego, StaysWithoutDrawingWhenAskedForNoPair) {
  ustawLosowania({});
  EXPECT_EQ(ruchUciekajacego(5, 5, skryptLosowan()), 5);
  EXPECT_EQ(ruchUciekajacego(2, 2, skryptLosowan()), 2);
  EXPECT_EQ(ruchUciekajacego(10, 3, skryptLosowan()), 10);
  EXPECT_EQ(ruchUciekajacego(4, -1, skryptLosowan()), 4);
  EXPECT_EQ(zuzyteLosowania(), 0u);
}

}  // namespace
