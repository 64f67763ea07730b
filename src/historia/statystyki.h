// The summary of a history of results: per level, the counts, the best
// matches and the current streak, and the last ten matches.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "historia/rekord.h"
#include "mecz/werdykt.h"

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

// Takes one line of the history, without its line end, into the summary.
// `caly`: the line had its end and was not cut at the length limit; any
// other line, and any line that is no record, counts as damaged.
void dodajWiersz(Statystyki& s, std::string_view wiersz, bool caly, std::size_t numer);

// The summary as `poscig --wyniki` writes it, line ends included.
std::string tekstStatystyk(const Statystyki& s);
