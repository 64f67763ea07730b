// The review of a finished match by the exact analysis: what each of the
// player's entries was worth beside best play, and how each of the
// computer's moves changed the player's chance. Its figure is the hints':
// the chance of a win where the computer plays by chance or by rules, the
// expected score against the master's equilibrium. Once best play can no
// longer win (it never can again), the figure is the chance of a draw; once
// that is gone too, the match is decided.
#pragma once

#include <optional>
#include <vector>

#include "analiza/rozwiazania.h"
#include "mecz/przebieg.h"

// An entry that cost at least this much of the figure is a mistake, at
// least the second a blunder.
inline constexpr double progBledu = 0.05;
inline constexpr double progGrubegoBledu = 0.20;

enum class Ocena { dobry, blad, grubyBlad };

// What a turn's figures measure: the chance of a win (at the master level
// the expected score), or, with the win out of reach, the chance of a draw.
enum class Miara { wygrana, remis };

struct RuchWPrzegladzie {
  int runda = 1;
  int numer = 1;      // the move's number in its round (a wait: of the move it waits before)
  int czekanie = 0;   // a lost turn: which since the last board (1 the first); a move: 0
  int wpis = 0;       // the cell entered, or 0: the turn was lost (the wait)
  int odrzucony = 0;  // the cell typed and refused (out of reach) that lost the turn; else 0
  int zPola = 0;      // the player's cell before the entry
  Miara miara = Miara::wygrana;
  double przed = 0;    // best play's figure before the entry
  double wartosc = 0;  // the figure of the entry made, best play after it
  double koszt = 0;    // przed - wartosc: what the entry gave away
  Ocena ocena = Ocena::dobry;
  int najlepsze = 0;     // the entries worth `przed`: bits 1 << cell, bit 0 the wait
  int mozliwe = 0;       // every entry the player had, the same way
  bool jedyny = false;   // only one entry kept the chance
  int komputer = 0;      // its cell as the next board showed it; 0: unseen (a wait)
  bool losowal = false;  // it had more than one cell to go to, as far as the player knew
  double po = 0;         // the figure after its move: the next entry's `przed`, or the result's
  bool koniecRundy = false;
  // Nothing the player could enter, nor the computer's luck, changed the
  // result any more: the match was decided, for `naWynik`.
  bool rozstrzygniety = false;
  Werdykt naWynik = Werdykt::przegrana;
};

struct Przeglad {
  Poziom poziom = Poziom::latwy;
  Wynik wynik;
  std::vector<RuchWPrzegladzie> ruchy;
  double start = 0;            // before the first entry
  double poRundzie1 = 0;       // at the start of round 2
  double remisPoRundzie1 = 0;  // the chance of a draw there, where the figure is a win's
  double koniec = 0;  // the result's: 1 a win, 0 a loss, a draw 1/2 against the master, else 0
  int najwiekszyKoszt = -1;  // the costliest entry, if one cost half a point or more
  int najwiekszyLos = -1;    // the computer's move that changed the figure most, if any did
};

// The review of the match that `przebieg` tells; std::nullopt if it tells
// no whole match.
std::optional<Przeglad> przegladMeczu(Rozwiazania& rozwiazania, Poziom poziom,
                                      const Przebieg& przebieg);

// What entering `wpis` in `s` is worth before the computer's move is known,
// with best play after it: the review's figure of an entry, in the measure
// of its turn (the win's, or the draw's where the win is out of reach).
// `wpis` is a cell in reach of the player's, or 0, the lost turn, where the
// level has one.
double wartoscWpisu(Rozwiazania& rozwiazania, const Sytuacja& s, int wpis);
