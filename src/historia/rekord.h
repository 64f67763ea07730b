// One line of the history file: a finished match. The file is plain text:
// a first line that names the format, then one match a line, e.g.
//   v2 2026-12-15T09:15:55Z 1 1 2 55655
// (record version, end of the match in UTC, level, round-1 and round-2
// counts, then the course: for every turn two digits, the player's entry
// (0 the wait, a cell out of reach one refused) and the computer's cell
// after it). A version 1 record, left by older games or for a course too
// long to keep, ends after the counts:
//   v1 2026-12-15T09:15:55Z 2 7 5
#pragma once

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "mecz/poziom.h"
#include "mecz/przebieg.h"

inline constexpr std::string_view naglowekHistorii =
    "# poscig: historia wynikow, format 2 (wersja czas-UTC poziom ruchy-ucieczki ruchy-pogoni "
    "[przebieg])";

// What closes a torn last line (left by a crash during an append) before the
// next record: no record ends in it, so the line stays damaged.
inline constexpr std::string_view znacznikPrzerwanegoZapisu = " #przerwany-zapis";

// The longest course that a record keeps, in turns; a longer match is kept
// without it. The longest line that the reader takes in; a longer one is
// damaged.
inline constexpr std::size_t najdluzszyPrzebieg = 2000;
inline constexpr std::size_t najdluzszyWiersz = 2 * najdluzszyPrzebieg + 64;

struct Rekord {
  std::string czas;  // YYYY-MM-DDTHH:MM:SSZ
  Poziom poziom = Poziom::latwy;
  int ruchyUcieczki = 0;
  int ruchyPogoni = 0;
  // The course as the line keeps it, two digits a turn; "" for a record
  // without it. Kept as text: a summary of many records never unpacks it.
  std::string przebieg;
};

// The course of a match as a record keeps it: "" if it is longer than
// najdluzszyPrzebieg turns (or empty).
std::string zapisPrzebiegu(const Przebieg& przebieg);
// The course that a record keeps; std::nullopt for none.
std::optional<Przebieg> przebiegRekordu(const Rekord& rekord);

// The time as a record holds it.
std::string czasUtc(std::time_t czas);

// The line of a record, with its line end.
std::string wierszRekordu(const Rekord& rekord);

// The record on a line (without its line end), or std::nullopt if the line
// is none of this format's: torn, garbage or of another version.
std::optional<Rekord> czytajRekord(std::string_view wiersz);

// Whether the line is a header (of this or of any later format).
bool czyNaglowek(std::string_view wiersz);
