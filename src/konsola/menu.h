#pragma once

#include <functional>
#include <optional>

#include "konsola/wpisy.h"
#include "mecz/losowanie.h"
#include "mecz/mecz.h"
#include "plansza/gracz.h"

// What becomes of a finished match (its report written) of the given level.
using PoMeczu = std::function<void(int poziom, const Wynik& wynik)>;

// One match of level 1 (easy) or 2 (hard), the pieces at their start.
std::optional<Wynik> grajPoziom(int poziom, Gracz komputer, Gracz ty, Losowanie& los,
                                ZrodloWpisow& wpisy);

// The main loop: greeting, level menu, one match of the chosen level, and
// again, until the player enters 0 or the input ends. Returns the exit status.
int menuGlowne(Losowanie& los, ZrodloWpisow& wpisy, const PoMeczu& poMeczu = {});
