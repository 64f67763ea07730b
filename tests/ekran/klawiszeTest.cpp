// The keys of the full-screen mode and the entries they make.
#include "ekran/klawisze.h"

#include <curses.h>
#include <gtest/gtest.h>

namespace {

TEST(Klawisze, MakeTheEntryOfTheirDirectionFromThePlayersCell) {
  struct Przypadek {
    int klawisz;
    int ty;
    std::optional<int> wpis;
  };
  for (const Przypadek& p : {
           Przypadek{'7', 5, 7},
           Przypadek{'1', 9, 1},  // a digit is the cell, reach or not
           Przypadek{KEY_UP, 5, 2},
           Przypadek{'k', 8, 5},
           Przypadek{KEY_DOWN, 2, 5},
           Przypadek{'j', 5, 8},
           Przypadek{KEY_LEFT, 6, 5},
           Przypadek{'h', 5, 4},
           Przypadek{KEY_RIGHT, 4, 5},
           Przypadek{'l', 5, 6},
           Przypadek{'y', 5, 1},
           Przypadek{KEY_HOME, 9, 5},
           Przypadek{'u', 5, 3},
           Przypadek{KEY_PPAGE, 7, 5},
           Przypadek{'b', 5, 7},
           Przypadek{KEY_END, 3, 5},
           Przypadek{'n', 5, 9},
           Przypadek{KEY_NPAGE, 1, 5},
           Przypadek{KEY_C3, 1, 5},
           Przypadek{KEY_A1, 9, 5},
           Przypadek{'.', 4, 4},
           Przypadek{' ', 9, 9},
           Przypadek{KEY_B2, 1, 1},
           // Off the board: an entry out of reach, refused as typed.
           Przypadek{KEY_RIGHT, 3, 0},
           Przypadek{'l', 9, 0},
           Przypadek{KEY_UP, 2, 0},
           Przypadek{'j', 7, 0},
           Przypadek{'h', 4, 0},
           Przypadek{'y', 2, 0},
           Przypadek{'n', 6, 0},
           Przypadek{'b', 7, 0},
           Przypadek{'u', 3, 0},
           // No entry at all.
           Przypadek{'0', 5, std::nullopt},
           Przypadek{'x', 5, std::nullopt},
           Przypadek{KEY_F(1), 5, std::nullopt},
       }) {
    EXPECT_EQ(wpisZKlawisza(p.klawisz, p.ty), p.wpis) << p.klawisz << " from " << p.ty;
  }
}

}  // namespace
