#include "konsola/rozgrywka.h"

#include <gtest/gtest.h>

#include <string>

#include "mecz/skryptowanyMecz.h"
#include "wspolne/konsolaTestowa.h"

namespace {

using GrajTrudny = SkryptowanyMecz;

TEST_F(GrajTrudny, PlaysAWholeMatchLineByLine) {
  // Round 1: the computer 1 -> 5 and the player stays on 9; it goes for 9
  // while the player escapes to 6; it comes back to 5 and the player walks
  // into it. Round 2: it flees 9 -> 8 (rule A) while the player takes 5; it
  // stays on 8 (rule E) and the player catches it.
  losowania({3, 8, 0, 7, 2, 30});
  KonsolaTestowa konsola("9\n6\n5\n5\n8\n");
  EXPECT_TRUE(grajTrudny(Gracz(), Gracz(1), skryptLosowan(), wpisyZKonsoli()));
  EXPECT_EQ(konsola.wyjscie(), std::string(pytanie) + "1 2 3\n4 K 6\n7 8 T\n\n" + pytanie +
                                   "1 2 3\n4 5 T\n7 8 K\n\n" + pytanie + "1 2 3\n4 K 6\n7 8 9\n\n" +
                                   wykrzykniki + "Zostales zlapany. Ilosc ruchow: 3.\n" +
                                   wykrzykniki + zmiana + "T 2 3\n4 5 6\n7 8 K\n\n" + pytanie +
                                   "1 2 3\n4 T 6\n7 K 9\n\n" + pytanie + "1 2 3\n4 5 6\n7 K 9\n\n" +
                                   wykrzykniki + "Zlapales go. Ilosc ruchow: 2.\n" + wykrzykniki +
                                   "\n"
                                   "Zostales zlapany po 3 ruchach.\n"
                                   "Zlapales go po 2 ruchach.\n"
                                   "????????????\n"
                                   "Wygrales.\n"
                                   "8)\n");
  EXPECT_EQ(liczbaZasiewow(), 1);
}

TEST_F(GrajTrudny, RoundsCanEndOnARefusedEntryWithACountOfZero) {
  // Round 1: both entries refused while the computer goes 1 -> 5 -> 9.
  // Round 2: it flees to 6 (rule A) as the player takes 5, then steps onto
  // 5 (rule E) and the player's refused entry leaves it caught.
  losowania({0, 8, 5, 0, 10});
  KonsolaTestowa konsola("0\n0\n5\n0\n");
  EXPECT_TRUE(grajTrudny(Gracz(), Gracz(1), skryptLosowan(), wpisyZKonsoli()));
  EXPECT_EQ(konsola.wyjscie(), std::string(pytanie) + odmowa + pytanie + odmowa + wykrzykniki +
                                   "Zostales zlapany. Ilosc ruchow: 0.\n" + wykrzykniki + zmiana +
                                   "T 2 3\n4 5 6\n7 8 K\n\n" + pytanie + "1 2 3\n4 T K\n7 8 9\n\n" +
                                   pytanie + odmowa + wykrzykniki +
                                   "Zlapales go. Ilosc ruchow: 1.\n" + wykrzykniki +
                                   "\n"
                                   "Zostales zlapany po 0 ruchach.\n"
                                   "Zlapales go po 1 ruchach.\n"
                                   "????????????\n"
                                   "Przegrales.\n"
                                   ":/\n");
}

TEST_F(GrajTrudny, ATypoCostsTheTurnAndTheNextPromptReadsAFreshLine) {
  // The computer goes to 5; "x" is refused and " 5" dropped with it; the
  // computer chooses again (1 is out of 9's reach, 5 is in it) before the
  // next prompt, which reads 9; the computer then chooses 9 before the
  // input ends.
  losowania({0, 0, 4, 8});
  KonsolaTestowa konsola("x 5\n9\n");
  EXPECT_FALSE(grajTrudny(Gracz(), Gracz(1), skryptLosowan(), wpisyZKonsoli()));
  EXPECT_EQ(konsola.wyjscie(),
            std::string(pytanie) + odmowa + pytanie + "1 2 3\n4 K 6\n7 8 T\n\n" + pytanie);
}

TEST_F(GrajTrudny, SwappingCellsIsNoCapture) {
  // The computer goes 2 -> 5 (any legal candidate gives 5 when the player
  // is beside no corner) while the player goes 5 -> 2; then it chooses 3
  // from the centre before the input ends.
  losowania({0, 3, 4});
  Gracz komputer;
  Gracz ty(1);
  komputer.setPole(2);
  ty.setPole(5);
  KonsolaTestowa konsola("2\n");
  EXPECT_FALSE(grajTrudny(komputer, ty, skryptLosowan(), wpisyZKonsoli()));
  EXPECT_EQ(konsola.wyjscie(), std::string(pytanie) + "1 T 3\n4 K 6\n7 8 9\n\n" + pytanie);
}

}  // namespace
