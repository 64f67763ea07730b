#pragma once

#include <functional>

#include "mecz/losowanie.h"
#include "mecz/mecz.h"
#include "mecz/wpisy.h"

// What becomes of a finished match (its report written) of the given level.
using PoMeczu = std::function<void(int poziom, const Wynik& wynik)>;

// The main loop: greeting, level menu, one match of the chosen level, and
// again, until the player enters 0 or the input ends. Returns the exit status.
int menuGlowne(Losowanie& los, ZrodloWpisow& wpisy, const PoMeczu& poMeczu = {});
