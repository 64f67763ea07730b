// The review of a match in the dialogue: after each match's report with
// --przeglad, and of a past match with --przeglad-meczu.
#pragma once

#include <optional>
#include <string>

#include "analiza/przeglad.h"
#include "sesja/sesja.h"

// Writes the review of a match, if there is one: an empty line, the title,
// the table of turns and the summary.
void wypiszPrzeglad(const std::optional<Przeglad>& przeglad);

// --przeglad-meczu: the review of the match that --wyniki's list numbers
// `numer` (1 the newest) in the history at `sciezka`. False, with one line
// on standard error, if there is no such match, it was kept without its
// course (by an older game) or its course tells no match. The review is
// worked out from the session's solutions.
bool pokazPrzegladMeczu(Sesja& sesja, const std::string& sciezka, int numer);
