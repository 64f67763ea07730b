#pragma once

#include "plansza/gracz.h"

// The easy match: the player moves first, then the computer steps at random.
// Returns false if the input ended before the report.
[[nodiscard]] bool grajLatwy(Gracz komputer, Gracz ty);

// A random legal move from cell k (staying included): candidates
// rand() % 9 + 1, one draw each, until ruchDozwolony accepts one.
int ruchLosowy(int k);
