// Console conventions of the game: every line is written piece by piece and
// ended by a newline and a flush, and every answer is one whole number.
#pragma once

#include <iostream>
#include <optional>

// Ends the current line and flushes it, so that a prompt is on the screen
// before the program waits for the answer.
void zakonczWiersz();

// Writes one line made of the given pieces (texts and numbers, in decimal).
// With no pieces it writes an empty line.
template <typename... Czesci>
void wypiszWiersz(const Czesci&... czesci) {
  if (!std::cout.good()) {
    return;  // a failed or discarded output: nothing to format
  }
  ((std::cout << czesci), ...);
  zakonczWiersz();
}

// Reads one whole number as the stream's extraction of an int does: blanks and
// line ends before it are skipped, reading stops before the first character
// that cannot continue it, no digits give 0 and too many digits the nearest
// bound of int.
//
// Two rules keep the dialogue from spinning: a read that finds the previous
// one failed first throws away the rest of that input line, and a read that
// meets the end of the input before any number gives std::nullopt, after
// which the caller ends the program. A read is not even tried once writing
// to standard output has failed, or once an ending signal has come
// (historia/przerwanie): the dialogue ends in the same way.
std::optional<int> wczytajLiczbe(std::istream& wejscie);
