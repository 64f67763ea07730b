// The summary of the history that `poscig --wyniki` shows.
#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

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

// Reads the open history line by line; memory grows neither with the file
// nor with its lines (a line longer than `najdluzszyWiersz` is damaged).
// std::nullopt, with errno set, if reading fails.
std::optional<Statystyki> zbierzStatystyki(int deskryptor);

// Writes the summary.
void wypiszStatystyki(const Statystyki& s, std::ostream& wyjscie);

// Reads the history at `sciezka` (none: an empty history). std::nullopt,
// with the reason in `blad`, if there is no place for a history (an empty
// path) or the file cannot be read or is not a regular file.
std::optional<Statystyki> czytajHistorie(const std::string& sciezka, std::string& blad);

// The warning about damaged lines, or "" if there were none.
std::string ostrzezenieOUszkodzonych(const std::string& sciezka, const Statystyki& s);

// The whole of --wyniki: reads the file at `sciezka` (none: no history),
// warns on standard error of damaged lines, and writes the summary. False,
// with one line on standard error, if there is no place for a history (an
// empty path) or the file exists but cannot be read or is not a regular file.
bool pokazWyniki(const std::string& sciezka);
