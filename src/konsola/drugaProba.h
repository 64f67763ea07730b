// A second try at the mistakes of a past match in the dialogue
// (--druga-proba).
#pragma once

#include <string>

#include "sesja/sesja.h"

// Sets each mistake of the match that --wyniki's list numbers `numer` (1
// the newest) in the history at `sciezka` before the player again: the
// board and the counts as they stood, the move prompt, the answer to the
// entry, and at the end how many were put right. An entry out of reach is
// refused as in the match: at a level where that loses the turn it is the
// wait, elsewhere the prompt comes back. False, with one line on standard
// error, if there is no such match or its course was not kept or is
// damaged; true also when the input ends midway. The figures come from
// the session's solutions.
bool drugaProbaMeczu(Sesja& sesja, const std::string& sciezka, int numer);
