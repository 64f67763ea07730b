/*
 * Checks the geometry of a 3 by 3 board numbered 1 to 9 row by row. The move rule is held against
 * a table written out by hand, and the distance is then tied to that rule over all 81 pairs.
 */
#include "plansza/pole.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

TEST(RuchDozwolony, MatchesTheTableOfLegalTargets) {
  // Indexed by the cell left; the empty entry 0 lets cell numbers serve as indexes. Each cell is
  // in its own set, since staying put is legal.
  const std::set<int> cele[10] = {
      {},
      {1, 2, 4, 5},
      {1, 2, 3, 4, 5, 6},
      {2, 3, 5, 6},
      {1, 2, 4, 5, 7, 8},
      {1, 2, 3, 4, 5, 6, 7, 8, 9},
      {2, 3, 5, 6, 8, 9},
      {4, 5, 7, 8},
      {4, 5, 6, 7, 8, 9},
      {5, 6, 8, 9},
  };
  for (int z = 1; z <= 9; ++z) {
    for (int na = 1; na <= 9; ++na) {
      EXPECT_EQ(ruchDozwolony(z, na), cele[z].count(na) == 1) << z << " -> " << na;
    }
  }
}

TEST(RuchDozwolony, RefusesNumbersThatAreNoCells) {
  for (int z = 1; z <= 9; ++z) {
    for (int na : {0, -1, 10, INT_MAX, INT_MIN}) {
      EXPECT_FALSE(ruchDozwolony(z, na)) << z << " -> " << na;
    }
  }
  // Cell 5 can be reached from every cell, so only the start can cause the refusal.
  for (int z : {0, 10, INT_MIN, INT_MAX}) {
    EXPECT_FALSE(ruchDozwolony(z, 5)) << z;
  }
}

// The king steps between cells, whose one step is the move rule.
TEST(Odleglosc, CountsKingStepsBetweenCells) {
  struct Przypadek {
    int a;
    int b;
    int krokow;
  };
  // From 4 to 3 is one row and two columns, so 2 steps, diagonals included.
  for (const Przypadek& p :
       {Przypadek{5, 5, 0}, Przypadek{1, 5, 1}, Przypadek{1, 9, 2}, Przypadek{1, 3, 2},
        Przypadek{4, 3, 2}, Przypadek{2, 8, 2}, Przypadek{7, 3, 2}, Przypadek{6, 8, 1}}) {
    EXPECT_EQ(odleglosc(p.a, p.b), p.krokow) << p.a << " -> " << p.b;
    EXPECT_EQ(odleglosc(p.b, p.a), p.krokow) << p.b << " -> " << p.a;
  }
  for (int z = 1; z <= 9; ++z) {
    for (int na = 1; na <= 9; ++na) {
      EXPECT_EQ(odleglosc(z, na) <= 1, ruchDozwolony(z, na)) << z << " -> " << na;
    }
  }
}

TEST(Pola, KindsOfCells) {
  // Runs past both ends of the board; 5 is a cell but neither corner nor edge.
  for (int c = -1; c <= 10; ++c) {
    const bool naroznik = c == 1 || c == 3 || c == 7 || c == 9;
    const bool krawedz = c == 2 || c == 4 || c == 6 || c == 8;
    EXPECT_EQ(czyNaroznik(c), naroznik) << c;
    EXPECT_EQ(czyKrawedz(c), krawedz) << c;
    EXPECT_EQ(czyPole(c), c >= 1 && c <= 9) << c;
  }
}

}  // namespace
