// The full-screen mode (ncurses): the board stays in place and keys or the
// mouse move the piece; the match is the core's, the texts the dialogue's.
#pragma once

#include <cstdint>
#include <optional>

#include "mecz/poziom.h"

struct UstawieniaEkranu {
  std::optional<std::uint32_t> ziarno;  // seed of every match, instead of the time
  bool bezZapisu = false;               // record nothing in the history
  bool podpowiedzi = false;             // the hint shown from the start
  std::optional<Poziom> poziom;         // the level of a first match begun at once
};

// Plays until the player quits. Returns the exit status: 0, or 1 with one
// line on standard error when there is no terminal to play on. Ctrl-C,
// Ctrl-\, SIGTERM and SIGHUP (historia/przerwanie) restore the terminal,
// write or count the records that wait, and then end the program by that
// signal, as in the dialogue. A terminal that goes away without a signal
// (SIGHUP ignored, as under nohup) ends the session too, as the end of its
// input ends the dialogue's: a match under way is not kept.
int grajNaEkranie(const UstawieniaEkranu& ustawienia);
