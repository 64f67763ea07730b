// The review of a match in the dialogue: after each match's report with
// --przeglad, and of a past match with --przeglad-meczu.
#pragma once

#include <string>

#include "analiza/rozwiazania.h"
#include "mecz/przebieg.h"

// Writes the review of the match that `przebieg` tells: an empty line, the
// title, the table of turns and the summary.
void wypiszPrzeglad(Rozwiazania& rozwiazania, Poziom poziom, const Przebieg& przebieg);

// --przeglad-meczu: the review of the match that --wyniki's list numbers
// `numer` (1 the newest) in the history at `sciezka`. False, with one line
// on standard error, if there is no such match, it was kept without its
// course (by an older game) or its course tells no match.
bool pokazPrzegladMeczu(const std::string& sciezka, int numer);
