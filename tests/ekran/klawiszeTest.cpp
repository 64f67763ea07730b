// The keys of the full-screen mode and the entries they make.
#include "ekran/klawisze.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Klawisze, MakeTheMoveOfTheirDirectionFromThePlayersCell) {
  const auto pole = Czynnosc::naPole;
  const Czynnosc poza = Czynnosc::pozaPlanszeJest();
  const Czynnosc zadna = Czynnosc::zadna();
  struct Przypadek {
    int klawisz;
    int ty;
    Czynnosc czynnosc;
  };
  for (const Przypadek& p : {
           Przypadek{'7', 5, pole(7)},
           Przypadek{'1', 9, pole(1)},  // a digit is the cell, reach or not
           Przypadek{KEY_UP, 5, pole(2)},
           Przypadek{'k', 8, pole(5)},
           Przypadek{KEY_DOWN, 2, pole(5)},
           Przypadek{'j', 5, pole(8)},
           Przypadek{KEY_LEFT, 6, pole(5)},
           Przypadek{'h', 5, pole(4)},
           Przypadek{KEY_RIGHT, 4, pole(5)},
           Przypadek{'l', 5, pole(6)},
           Przypadek{'y', 5, pole(1)},
           Przypadek{KEY_HOME, 9, pole(5)},
           Przypadek{'u', 5, pole(3)},
           Przypadek{KEY_PPAGE, 7, pole(5)},
           Przypadek{'b', 5, pole(7)},
           Przypadek{KEY_END, 3, pole(5)},
           Przypadek{'n', 5, pole(9)},
           Przypadek{KEY_NPAGE, 1, pole(5)},
           Przypadek{KEY_C3, 1, pole(5)},
           Przypadek{KEY_A1, 9, pole(5)},
           Przypadek{'.', 4, pole(4)},
           Przypadek{' ', 9, pole(9)},
           Przypadek{KEY_B2, 1, pole(1)},
           // Off the board: a step that the session refuses as such.
           Przypadek{KEY_RIGHT, 3, poza},
           Przypadek{'l', 9, poza},
           Przypadek{KEY_UP, 2, poza},
           Przypadek{'j', 7, poza},
           Przypadek{'h', 4, poza},
           Przypadek{'y', 2, poza},
           Przypadek{'n', 6, poza},
           Przypadek{'b', 7, poza},
           Przypadek{'u', 3, poza},
           // No move at all.
           Przypadek{'x', 5, zadna},
           Przypadek{KEY_F(1), 5, zadna},
       }) {
    EXPECT_EQ(czynnoscZKlawisza(p.klawisz, p.ty), p.czynnosc) << p.klawisz << " from " << p.ty;
  }
}

TEST(Klawisze, ZeroIsTheWaitFromAnyCell) {
  for (int ty = 1; ty <= 9; ++ty) {
    EXPECT_EQ(czynnoscZKlawisza('0', ty), Czynnosc::czekaj()) << ty;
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
