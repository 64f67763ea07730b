#pragma once

#include <optional>

#include "mecz/losowanie.h"
#include "mecz/mecz.h"
#include "mecz/wpisy.h"
#include "plansza/gracz.h"

// The easy match: the player moves first, then the computer steps at random.
// Returns the counts of both rounds, or std::nullopt if the input ended
// before the report.
[[nodiscard]] std::optional<Wynik> grajLatwy(Gracz komputer, Gracz ty, Losowanie& los,
                                             ZrodloWpisow& wpisy);

// A random legal move from cell k (staying included): candidates
// rand() % 9 + 1, one draw each, until ruchDozwolony accepts one.
int ruchLosowy(int k, Losowanie& los);
