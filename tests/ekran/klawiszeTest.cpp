// The keys of the full-screen mode and the entries they make.
#include "ekran/klawisze.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
           // No entry at all (0 is the wait at the hard level only, below).
           Przypadek{'0', 5, std::nullopt},
           Przypadek{'x', 5, std::nullopt},
           Przypadek{KEY_F(1), 5, std::nullopt},
       }) {
    EXPECT_EQ(wpisZKlawisza(p.klawisz, p.ty, 1), p.wpis) << p.klawisz << " from " << p.ty;
  }
}

TEST(Klawisze, ZeroIsTheWaitAtTheHardLevelFromAnyCell) {
  for (int ty = 1; ty <= 9; ++ty) {
    EXPECT_EQ(wpisZKlawisza('0', ty, 2), 0) << ty;
    EXPECT_EQ(wpisZKlawisza('5', ty, 2), 5) << ty;
  }
}

// Feeds czytajKlawisz the keys as ncurses would give them, ERR once they
// run out, and tells what each read made of them.
std::vector<int> odczytane(const std::vector<int>& klawisze) {
  std::size_t i = 0;
  const auto nastepny = [&] { return i < klawisze.size() ? klawisze[i++] : ERR; };
  std::vector<int> wynik;
  for (int k; (k = czytajKlawisz(nastepny)) != brakKlawisza;) {
    wynik.push_back(k);
  }
  return wynik;
}

std::vector<int> bajty(const std::string& tekst) {
  return {tekst.begin(), tekst.end()};
}

TEST(Klawisze, AnEscapeSequenceIsReadWholeAndNoByteOfItActs) {
  const int pominiety = klawiszPominiety;
  struct Przypadek {
    const char* nazwa;
    std::vector<int> wejscie;
    std::vector<int> wynik;
  };
  for (const Przypadek& p : {
           Przypadek{"a key as it is", {'5', KEY_UP}, {'5', KEY_UP}},
           Przypadek{"an unknown CSI", bajty("\033[99~5"), {pominiety, '5'}},
           Przypadek{"an SGR mouse report", bajty("\033[<0;39;8M"), {pominiety}},
           Przypadek{"an SGR release", bajty("\033[<0;39;8m7"), {pominiety, '7'}},
           Przypadek{"an SS3 key", bajty("\033Oq\033OP"), {pominiety, pominiety}},
           Przypadek{"Alt with a key", bajty("\0335\033q"), {pominiety, pominiety}},
           Przypadek{"Esc alone", {27}, {klawiszEsc}},
           Przypadek{"a CSI cut short", bajty("\033[12;"), {pominiety}},
           Przypadek{"a CSI broken by a control byte", bajty("\033[1\n"), {pominiety}},
       }) {
    EXPECT_EQ(odczytane(p.wejscie), p.wynik) << p.nazwa;
  }
}

}  // namespace
