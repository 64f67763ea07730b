#include "konsola/rozgrywka.h"

#include <gtest/gtest.h>

#include <string>

#include "mecz/ruchLosowy.h"
#include "mecz/skryptowanyMecz.h"
#include "wspolne/konsolaTestowa.h"

namespace {

using GrajLatwy = SkryptowanyMecz;

Gracz naPolu(int numer, int pole) {
  Gracz g(numer);
  g.setPole(pole);
  return g;
}

TEST_F(GrajLatwy, PlaysAWholeMatchLineByLine) {
  // Round 1: the player goes to 8 and the computer draws its own cell 1,
  // then the player goes to 5 and the computer draws 5. Round 2: both to 5.
  // The raw results show that each is reduced modulo 9.
  losowania({9, 13, 4});
  KonsolaTestowa konsola("8\n5\n5\n");
  EXPECT_TRUE(grajLatwy(Gracz(), Gracz(1), skryptLosowan(), wpisyZKonsoli()));
  EXPECT_EQ(konsola.wyjscie(), std::string(pytanie) + "K 2 3\n4 5 6\n7 T 9\n\n" + pytanie +
                                   "1 2 3\n4 K 6\n7 8 9\n\n" + wykrzykniki +
                                   "Zostales zlapany. Ilosc ruchow: 2.\n" + wykrzykniki + zmiana +
                                   "T 2 3\n4 5 6\n7 8 K\n\n" + pytanie + "1 2 3\n4 K 6\n7 8 9\n\n" +
                                   wykrzykniki + "Zlapales go. Ilosc ruchow: 1.\n" + wykrzykniki +
                                   "\n"
                                   "Zostales zlapany po 2 ruchach.\n"
                                   "Zlapales go po 1 ruchach.\n"
                                   "????????????\n"
                                   "Wygrales.\n"
                                   "8)\n");
  EXPECT_EQ(liczbaZasiewow(), 1);
}

TEST_F(GrajLatwy, RefusedEntriesOnlyBringThePromptBack) {
  // Not cells, and a cell two steps from 9: nothing is drawn, no board is
  // shown and nothing is counted. Then 5, where the computer follows.
  losowania({4});
  KonsolaTestowa konsola("0\n-1\n10\n1\n5\n");
  EXPECT_FALSE(grajLatwy(Gracz(), Gracz(1), skryptLosowan(), wpisyZKonsoli()));
  const std::string odmowaIPytanie = std::string(odmowa) + pytanie;
  EXPECT_EQ(konsola.wyjscie(), pytanie + odmowaIPytanie + odmowaIPytanie + odmowaIPytanie +
                                   odmowaIPytanie + "1 2 3\n4 K 6\n7 8 9\n\n" + wykrzykniki +
                                   "Zostales zlapany. Ilosc ruchow: 1.\n" + wykrzykniki + zmiana +
                                   "T 2 3\n4 5 6\n7 8 K\n\n" + pytanie);
}

TEST_F(GrajLatwy, AMistypedEntryIsRefusedOnceAndItsLineDropped) {
  losowania({0});
  KonsolaTestowa konsola("x 5\n8\n");
  EXPECT_FALSE(grajLatwy(Gracz(), Gracz(1), skryptLosowan(), wpisyZKonsoli()));
  EXPECT_EQ(konsola.wyjscie(),
            std::string(pytanie) + odmowa + pytanie + "K 2 3\n4 5 6\n7 T 9\n\n" + pytanie);
}

TEST_F(GrajLatwy, StayingPutIsACountedMove) {
  // The player stays on 9 twice; the computer goes 1 -> 5 -> 9.
  losowania({4, 8});
  KonsolaTestowa konsola("9\n9\n");
  EXPECT_FALSE(grajLatwy(Gracz(), Gracz(1), skryptLosowan(), wpisyZKonsoli()));
  EXPECT_EQ(konsola.wyjscie(), std::string(pytanie) + "1 2 3\n4 K 6\n7 8 T\n\n" + pytanie +
                                   "1 2 3\n4 5 6\n7 8 K\n\n" + wykrzykniki +
                                   "Zostales zlapany. Ilosc ruchow: 2.\n" + wykrzykniki + zmiana +
                                   "T 2 3\n4 5 6\n7 8 K\n\n" + pytanie);
}

TEST_F(GrajLatwy, SteppingOntoTheComputerCatchesItOnlyIfItStays) {
  // The computer on 2, the player on 1. The player steps onto 2 and the
  // computer leaves for 3; the player follows onto 3 and it stays.
  losowania({2, 2});
  KonsolaTestowa konsola("2\n3\n");
  EXPECT_FALSE(grajLatwy(naPolu(0, 2), naPolu(1, 1), skryptLosowan(), wpisyZKonsoli()));
  EXPECT_EQ(konsola.wyjscie(), std::string(pytanie) + "1 T K\n4 5 6\n7 8 9\n\n" + pytanie +
                                   "1 2 K\n4 5 6\n7 8 9\n\n" + wykrzykniki +
                                   "Zostales zlapany. Ilosc ruchow: 2.\n" + wykrzykniki + zmiana +
                                   "T 2 3\n4 5 6\n7 8 K\n\n" + pytanie);
}

TEST_F(GrajLatwy, RandomMoveRedrawsUntilALegalCell) {
  losowania({8, 2, 1});
  EXPECT_EQ(ruchLosowy(1, skryptLosowan()), 2);
  EXPECT_EQ(zuzyteLosowania(), 3u);
}

TEST_F(GrajLatwy, RandomMoveFromTheCentreTakesTheFirstDraw) {
  for (int r = 0; r < 9; ++r) {
    losowania({r + 9});
    EXPECT_EQ(ruchLosowy(5, skryptLosowan()), r + 1);
    EXPECT_EQ(pozostaleLosowania(), 0u);
  }
}

TEST_F(GrajLatwy, RandomMoveFromNoCellStaysWithoutDrawing) {
  EXPECT_EQ(ruchLosowy(0, skryptLosowan()), 0);
  EXPECT_EQ(ruchLosowy(10, skryptLosowan()), 10);
}

TEST_F(GrajLatwy, RandomMoveFromACornerAcceptsExactlyItsReach) {
  // Candidates 1, 2, 4, 5 are taken from cell 1; 3, 6, 7, 8, 9 are drawn again.
  for (int r = 0; r < 9; ++r) {
    const bool przyjety = r == 0 || r == 1 || r == 3 || r == 4;
    losowania({r, 4});
    EXPECT_EQ(ruchLosowy(1, skryptLosowan()), przyjety ? r + 1 : 5) << r;
    EXPECT_EQ(zuzyteLosowania(), przyjety ? 1u : 2u) << r;
    losowania({});
  }
}

}  // namespace
