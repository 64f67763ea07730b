// The words of the full-screen mode: what its player reads and the keys it
// names. The dialogue's prompts to type stay in the dialogue; here the key
// line says what each key does, and the hint names a key.
#pragma once

#include <string>
#include <vector>

#include "mecz/poziom.h"

// The key line of each screen, and what a key does while a capture shows.
const char* klawiszeWyboru();
// `czekanie`: the level offers the wait, key 0.
const char* klawiszeGry(bool czekanie);
const char* klawiszeZlapania();
const char* klawiszePoMeczu();
// The scrolling keys besides the arrows and the space that the terminal
// has, by its description: the key lines name only those.
struct KlawiszePrzewijania {
  bool pgUp = true;
  bool pgDn = true;
  bool home = true;
  bool end = true;
};
std::string klawiszePrzewijania(const KlawiszePrzewijania& k);
// The history's keys: its matches' reviews by number, and the scrolling.
std::string klawiszeHistorii(const KlawiszePrzewijania& k);
// A review with a course: the second try at its mistakes, and the scrolling.
std::string klawiszePrzegladu(const KlawiszePrzewijania& k);
// The second try: while it asks (`czekanie`: the level offers the wait,
// key 0), and once it has answered or ended.
const char* klawiszeProby(bool czekanie);
const char* klawiszeDalejProby();

// What the player is asked for on the level choice and on quitting.
const char* tekstWyboruPoziomu();
const char* tekstPytaniaOKoniec();
// What the letters on the board mean (and the hint's mark, with hints on);
// `niewidziany`: the computer is drawn dim where it was last seen, told
// where the line fits in `szerokosc` columns.
std::string legenda(bool podpowiedzi, bool niewidziany, int szerokosc);

// The review's lines around the shared table: the match it is (from the
// history: its time and level), what the chart shows (a column a turn, or
// turns at even steps where they outnumber the columns), and why a match from
// the history has no review.
std::string meczZHistorii(const std::string& czas, Poziom poziom);
const char* opisWykresu(bool kazdaTura);
const char* tekstMeczuBezPrzebiegu();
const char* tekstUszkodzonegoPrzebiegu();

// The help: the keys with what they do, and the rules in short.
struct WierszPomocy {
  const char* klawisz;
  const char* opis;
};
std::vector<WierszPomocy> wierszePomocy();
const char* zasadyWSkrocie();

// A terminal too small: its size now, the size that the game needs, and
// the way out.
std::string prosbaOWiekszyTerminal(int kolumny, int wiersze, int potrzebneKolumny,
                                   int potrzebneWiersze);
