/*
 * Pins how a piece is built and copied: the constructor's argument settles both its side and its
 * starting cell, and a copy then moves apart from its source.
 */
#include "plansza/gracz.h"

#include <gtest/gtest.h>

#include "wspolne/konsolaTestowa.h"

namespace {

TEST(Gracz, ConstructorsGiveTheStartingPieces) {
  KonsolaTestowa konsola;
  const Gracz domyslny;
  const Gracz komputer(0);
  const Gracz ty(1);
  EXPECT_EQ(konsola.wyjscie(), "");
  EXPECT_EQ(domyslny.getNumer(), 0);
  EXPECT_EQ(domyslny.getPole(), 1);
  EXPECT_EQ(komputer.getNumer(), 0);
  EXPECT_EQ(komputer.getPole(), 1);
  EXPECT_EQ(ty.getNumer(), 1);
  EXPECT_EQ(ty.getPole(), 9);
}

TEST(Gracz, BadSideIsRepairedSilently) {
  // A value on each side of the valid 0 and 1; both fall back to side 0 on cell 1.
  for (int x : {2, -1}) {
    KonsolaTestowa konsola;
    const Gracz g(x);
    EXPECT_EQ(konsola.wyjscie(), "");
    EXPECT_EQ(g.getNumer(), 0);
    EXPECT_EQ(g.getPole(), 1);
  }
}

TEST(Gracz, CopiesMoveOnTheirOwnAndKeepAnyCell) {
  const Gracz ty(1);
  Gracz kopia = ty;
  kopia.setPole(5);
  EXPECT_EQ(kopia.getPole(), 5);
  EXPECT_EQ(kopia.getNumer(), 1);
  EXPECT_EQ(ty.getPole(), 9);
  // 12 and 0 lie outside the board's 1 to 9, yet are stored unchanged.
  kopia.setPole(12);
  EXPECT_EQ(kopia.getPole(), 12);
  kopia.setPole(0);
  EXPECT_EQ(kopia.getPole(), 0);
}

}  // namespace
