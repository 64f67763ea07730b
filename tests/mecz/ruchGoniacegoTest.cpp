#include "mecz/ruchGoniacego.h"

#include <gtest/gtest.h>

#include <vector>

#include "mecz/przykladPolityki.h"
#include "mecz/rozklad.h"
#include "mecz/ruchZeSrodka.h"
#include "mecz/skryptowanyMecz.h"
#include "plansza/pole.h"

namespace {

using Przyklad = PrzykladPolityki;

class PrzykladyGoniacego : public SkryptowanyMecz, public testing::WithParamInterface<Przyklad> {};

// Each example uses every draw that it scripts, and no more.
TEST_P(PrzykladyGoniacego, ChooseTheCellWithExactlyTheScriptedDraws) {
  losowania(GetParam().losowania);
  EXPECT_EQ(ruchGoniacego(GetParam().k, GetParam().t, skryptLosowan()), GetParam().pole);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, PrzykladyGoniacego,
    testing::Values(Przyklad{1, 9, {0}, 5}, Przyklad{9, 5, {8}, 5}, Przyklad{3, 5, {1}, 5},
                    // An edge cell away from the player: 5, but only after a
                    // candidate that is a legal move (9 is not, from 2 or 4).
                    Przyklad{2, 5, {0}, 5}, Przyklad{2, 5, {8, 0}, 5}, Przyklad{8, 1, {8}, 5},
                    Przyklad{6, 7, {0, 1}, 5}, Przyklad{4, 3, {2, 5, 13}, 5},
                    // The edge-cell rows: 9 is illegal, 3 not accepted, 5 taken.
                    Przyklad{2, 1, {8, 2, 4}, 5}, Przyklad{2, 3, {1, 3}, 4}, Przyklad{4, 1, {6}, 7},
                    Przyklad{4, 1, {7}, 8}, Przyklad{8, 9, {3, 8}, 9},
                    // The centre against a corner: into the corner's reach.
                    Przyklad{5, 1, {8, 0}, 1}, Przyklad{5, 7, {2, 1, 7}, 8},
                    // The centre against an edge cell: the first draw ignored.
                    Przyklad{5, 2, {7, 0}, 2}, Przyklad{5, 2, {7, 1}, 5}, Przyklad{5, 8, {0, 4}, 7},
                    Przyklad{5, 8, {0, 6}, 6}, Przyklad{5, 4, {3, 19}, 8}));

struct Wybor {
  int k;
  std::vector<int> t;
  Rozklad rozklad;
};

// The chaser's choice for every pair of cells, as its rules state it.
const std::vector<Wybor> tabelaGoniacego = {
    {1, {2, 3, 4, 5, 6, 7, 8, 9}, {{5, 1.0}}},
    {3, {1, 2, 4, 5, 6, 7, 8, 9}, {{5, 1.0}}},
    {7, {1, 2, 3, 4, 5, 6, 8, 9}, {{5, 1.0}}},
    {9, {1, 2, 3, 4, 5, 6, 7, 8}, {{5, 1.0}}},
    {2, {1}, {{1, .25}, {2, .25}, {4, .25}, {5, .25}}},
    {2, {3}, {{3, .25}, {4, .25}, {5, .25}, {6, .25}}},
    {2, {4, 5, 6, 7, 8, 9}, {{5, 1.0}}},
    {4, {1}, {{1, 1 / 6.}, {2, 1 / 6.}, {4, 1 / 6.}, {5, 1 / 6.}, {7, 1 / 6.}, {8, 1 / 6.}}},
    {4, {7}, {{4, .25}, {5, .25}, {7, .25}, {8, .25}}},
    {4, {2, 3, 5, 6, 8, 9}, {{5, 1.0}}},
    {6, {3}, {{2, .25}, {3, .25}, {5, .25}, {6, .25}}},
    {6, {9}, {{5, .25}, {6, .25}, {8, .25}, {9, .25}}},
    {6, {1, 2, 4, 5, 7, 8}, {{5, 1.0}}},
    {8, {7}, {{4, .25}, {5, .25}, {7, .25}, {8, .25}}},
    {8, {9}, {{5, .25}, {6, .25}, {8, .25}, {9, .25}}},
    {8, {1, 2, 3, 4, 5, 6}, {{5, 1.0}}},
    {5, {1}, {{1, .25}, {2, .25}, {4, .25}, {5, .25}}},
    {5, {3}, {{2, .25}, {3, .25}, {5, .25}, {6, .25}}},
    {5, {7}, {{4, .25}, {5, .25}, {7, .25}, {8, .25}}},
    {5, {9}, {{5, .25}, {6, .25}, {8, .25}, {9, .25}}},
    {5, {2}, {{2, .1}, {5, .1}, {1, .2}, {3, .2}, {4, .2}, {6, .2}}},
    {5, {4}, {{4, .1}, {5, .1}, {1, .2}, {2, .2}, {7, .2}, {8, .2}}},
    {5, {6}, {{6, .1}, {5, .1}, {2, .2}, {3, .2}, {8, .2}, {9, .2}}},
    {5, {8}, {{8, .1}, {5, .1}, {4, .2}, {6, .2}, {7, .2}, {9, .2}}},
};

TEST(RuchGoniacego, EveryPairHasTheStatedChoiceAndNumberOfDraws) {
  int pary = 0;
  for (const Wybor& w : tabelaGoniacego) {
    for (int t : w.t) {
      ++pary;
      const int k = w.k;
      Rodzaj rodzaj = Rodzaj::ponowne;
      if (czyNaroznik(k)) {
        rodzaj = Rodzaj::jedno;
      } else if (k == srodek && czyKrawedz(t)) {
        rodzaj = Rodzaj::dwaZ10;
      }
      int przyjete = 0;
      const Rozklad r = rozklad(ruchGoniacego, k, t, rodzaj, &przyjete);
      EXPECT_TRUE(takieSame(r, w.rozklad)) << "k=" << k << " t=" << t;
      if (rodzaj == Rodzaj::ponowne) {
        // 6 of 9 remainders are legal moves from an edge cell; the rows of
        // the edge-cell table and the centre against a corner accept 4,
        // but the row for k = 4, t = 1 accepts all 6.
        const bool tabela = w.rozklad.size() > 1;
        const int oczekiwane = (tabela && !(k == 4 && t == 1)) ? 4 : 6;
        EXPECT_EQ(przyjete, oczekiwane) << "k=" << k << " t=" << t;
      }
    }
  }
  EXPECT_EQ(pary, 72) << "the table must cover every pair of different cells";
}

TEST(RuchGoniacego, StaysWithoutDrawingWhenAskedForNoPair) {
  ustawLosowania({});
  EXPECT_EQ(ruchGoniacego(5, 5, skryptLosowan()), 5);
  EXPECT_EQ(ruchGoniacego(1, 1, skryptLosowan()), 1);
  EXPECT_EQ(ruchGoniacego(0, 3, skryptLosowan()), 0);
  EXPECT_EQ(ruchGoniacego(3, 10, skryptLosowan()), 3);
  EXPECT_EQ(zuzyteLosowania(), 0u);
}

TEST(RuchZeSrodka, StaysOnTheCentreForAPlayerOnNoEdgeCell) {
  for (int t : {1, 5, 9, 0, 10}) {
    for (int s = 0; s < 10; ++s) {
      EXPECT_EQ(ruchZeSrodka(t, s), 5) << t << " " << s;
    }
  }
}

}  // namespace
