// A match at the console: the session's match driven by the answers of a
// source of entries, every event written as the dialogue shows it.
#pragma once

#include <optional>

#include "konsola/wpisy.h"
#include "mecz/losowanie.h"
#include "plansza/gracz.h"
#include "sesja/sesja.h"

// Plays the session's match to its report. std::nullopt if the input
// ended midway.
std::optional<Wynik> grajMecz(Sesja& sesja, ZrodloWpisow& wpisy);

// One match of level 1 (easy: the player moves first, then the computer
// at random) or 2 (hard: the computer first, by its rules), round 1 from
// the pieces' cells. Returns both counts, or std::nullopt if the input
// ended before the report.
[[nodiscard]] std::optional<Wynik> grajLatwy(Gracz komputer, Gracz ty, Losowanie& los,
                                             ZrodloWpisow& wpisy);
[[nodiscard]] std::optional<Wynik> grajTrudny(Gracz komputer, Gracz ty, Losowanie& los,
                                              ZrodloWpisow& wpisy);
