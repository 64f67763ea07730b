#pragma once

#include "plansza/gracz.h"

// The hard match: in every turn the computer chooses first, unseen, and then
// the player enters a move; a refused entry costs the turn. Returns false if
// the input ended before the report.
[[nodiscard]] bool grajTrudny(Gracz komputer, Gracz ty);
