// The frame shared by both levels: seeding, round 1, change-over, round 2
// from fixed cells, the banners and the report.
#pragma once

#include <optional>

#include "plansza/gracz.h"

// Plays one round from the cells of the two pieces until they meet; returns
// the number of the player's legal moves, or std::nullopt if the input ended.
using Runda = std::optional<int> (*)(Gracz komputer, Gracz ty);

// Plays a whole match; round 1 starts from the pieces' cells, round 2 from
// the computer on 9 and the player on 1. False if the input ended midway.
bool rozegrajMecz(Gracz komputer, Gracz ty, Runda ucieczka, Runda pogon);
