// The summary of the history that `poscig --wyniki` shows.
#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <string>

#include "historia/rekord.h"
#include "mecz/komunikaty.h"

struct StatystykiPoziomu {
  long long mecze = 0;
  long long wygrane = 0;
  long long remisy = 0;
  long long przegrane = 0;
  int najdluzszaUcieczka = 0;      // the highest round-1 count
  int najszybszeZlapanie = 0;      // the lowest round-2 count
  Werdykt seria = Werdykt::remis;  // the latest result
  long long dlugoscSerii = 0;      // how many matches in a row ended so
};

struct Statystyki {
  std::array<StatystykiPoziomu, 2> poziomy;  // easy, hard
  std::array<Rekord, 10> ostatnie;           // a ring of the last ten records
  std::size_t ileRekordow = 0;
  std::size_t uszkodzone = 0;          // lines skipped as damaged
  std::size_t pierwszeUszkodzone = 0;  // the number of the first such line
};

// Reads the history line by line; memory does not grow with the file.
Statystyki zbierzStatystyki(std::istream& historia);

// Writes the summary on standard output.
void wypiszStatystyki(const Statystyki& s);

// The whole of --wyniki: reads the file at `sciezka` (none: no history),
// warns on standard error of damaged lines, and writes the summary. False
// if the file exists but cannot be read.
bool pokazWyniki(const std::string& sciezka);
