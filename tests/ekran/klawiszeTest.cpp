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
           Przypadek{KEY_BEG, 6, pole(6)},  // the keypad's centre where terminfo calls it kbeg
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

// A pause of `ms` in the input, between two keys or inside a sequence.
constexpr int pauza(int ms) {
  return -1000 - ms;
}

// Feeds czytajKlawisz the keys as ncurses would give them, ERR once they
// run out, and tells what each read made of them. A read that waits gets
// past a pause no longer than its wait; one that does not, or a longer
// pause, gives ERR (the pause goes on, shorter by the wait). Between keys
// the game sleeps through any pause.
std::vector<int> odczytane(std::vector<int> klawisze) {
  std::size_t i = 0;
  const auto nastepny = [&](int czekanieMs) {
    if (i < klawisze.size() && klawisze[i] <= pauza(0)) {
      const int dlugosc = pauza(0) - klawisze[i];
      if (czekanieMs < dlugosc) {
        klawisze[i] = pauza(dlugosc - czekanieMs);
        return ERR;
      }
      ++i;
    }
    return i < klawisze.size() ? klawisze[i++] : ERR;
  };
  std::vector<int> wynik;
  while (i < klawisze.size()) {
    if (klawisze[i] <= pauza(0)) {
      ++i;
      continue;
    }
    for (int k; (k = czytajKlawisz(nastepny)) != brakKlawisza;) {
      wynik.push_back(k);
    }
  }
  return wynik;
}

std::vector<int> bajty(const std::string& tekst) {
  std::vector<int> wynik;
  for (const char c : tekst) {
    wynik.push_back(static_cast<unsigned char>(c));
  }
  return wynik;
}

std::vector<int> razem(std::initializer_list<std::vector<int>> czesci) {
  std::vector<int> wynik;
  for (const std::vector<int>& c : czesci) {
    wynik.insert(wynik.end(), c.begin(), c.end());
  }
  return wynik;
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
           // The keypad's centre with NumLock off, where the terminal's
           // description does not name it: it stays in place.
           Przypadek{"the keypad's centre as SS3", bajty("\033OE"), {KEY_B2}},
           Przypadek{"the keypad's centre as CSI", bajty("\033[E5"), {KEY_B2, '5'}},
           Przypadek{"the centre with a modifier", bajty("\033[1;5E"), {pominiety}},
           // Home, End, PgUp and PgDn as terminals send them, where the
           // terminal's description names other sequences (xterm's inside
           // tmux or screen) or other keys (a VT220's Find and Select).
           Przypadek{"Home as CSI 1 ~", bajty("\033[1~5"), {KEY_HOME, '5'}},
           Przypadek{"End as CSI 4 ~", bajty("\033[4~"), {KEY_END}},
           Przypadek{"Home and End as rxvt's", bajty("\033[7~\033[8~"), {KEY_HOME, KEY_END}},
           Przypadek{"Home and End as CSI H, F", bajty("\033[H\033[F"), {KEY_HOME, KEY_END}},
           Przypadek{"Home and End as SS3 H, F", bajty("\033OH\033OF"), {KEY_HOME, KEY_END}},
           Przypadek{"PgUp and PgDn", bajty("\033[5~\033[6~"), {KEY_PPAGE, KEY_NPAGE}},
           Przypadek{"Find and Select", {KEY_FIND, KEY_SELECT}, {KEY_HOME, KEY_END}},
           Przypadek{"Home with a modifier", bajty("\033[1;5~\033[1;2H"), {pominiety, pominiety}},
           Przypadek{"Insert and F5", bajty("\033[2~\033[15~"), {pominiety, pominiety}},
           Przypadek{"a number too many", bajty("\033[11~\033[41~"), {pominiety, pominiety}},
           // '@' is the lowest final byte: the sequence ends there.
           Przypadek{"CSI @", bajty("\033[@5"), {pominiety, '5'}},
           // An old-style mouse report: ESC [ M and three bytes of any value.
           Przypadek{"an X10 mouse report", bajty("\033[M 4%5"), {pominiety, '5'}},
           Przypadek{"an X10 report past column 94", bajty("\033[M#\xc8!7"), {pominiety, '7'}},
           Przypadek{"an X10 report of digits", bajty("\033[M1239"), {pominiety, '9'}},
           // Cut by a pause within the wait: still one sequence.
           Przypadek{"a CSI cut after ESC [",
                     razem({bajty("\033["), {pauza(150)}, bajty("15;5~7")}),
                     {pominiety, '7'}},
           Przypadek{"a CSI cut between its digits",
                     razem({bajty("\033[1"), {pauza(200)}, bajty("5;5~")}),
                     {pominiety}},
           Przypadek{"an X10 report cut",
                     razem({bajty("\033[M "), {pauza(120)}, bajty("4%")}),
                     {pominiety}},
           Przypadek{"the keypad's centre cut",
                     razem({bajty("\033O"), {pauza(100)}, bajty("E")}),
                     {KEY_B2}},
           // Past the wait the sequence ends with what came: what follows
           // is keys.
           Przypadek{"a CSI cut for longer than the wait",
                     razem({bajty("\033["), {pauza(450)}, bajty("5")}),
                     {pominiety, '5'}},
           // After Esc itself ncurses has waited already: Esc alone.
           Przypadek{"Esc, a pause, a digit", {27, pauza(50), '5'}, {klawiszEsc, '5'}},
       }) {
    EXPECT_EQ(odczytane(p.wejscie), p.wynik) << p.nazwa;
  }
}

}  // namespace
