// The summary of the history that `poscig --wyniki` shows.
#pragma once

#include <optional>
#include <string>

#include "historia/statystyki.h"

// Reads the history at `sciezka` (none: an empty history). std::nullopt,
// with the reason in `blad`, if there is no place for a history (an empty
// path) or the file cannot be read or is not a regular file.
std::optional<Statystyki> czytajHistorie(const std::string& sciezka, std::string& blad);

// The warning about damaged lines, or "" if there were none.
std::string ostrzezenieOUszkodzonych(const std::string& sciezka, const Statystyki& s);

// Why a history has nothing to sum up where every line of it is damaged,
// or "" if it holds a record or no line at all.
std::string bladWszystkichUszkodzonych(const std::string& sciezka, const Statystyki& s);

// The whole of --wyniki: reads the file at `sciezka` (none: no history),
// warns on standard error of damaged lines, and writes the summary. False,
// with one line on standard error, if there is no place for a history (an
// empty path) or the file exists but cannot be read or is not a regular file.
bool pokazWyniki(const std::string& sciezka);
