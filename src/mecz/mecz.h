// The frame shared by both levels: seeding, round 1, change-over, round 2
// from fixed cells, the banners and the report.
#pragma once

#include <optional>

#include "mecz/losowanie.h"
#include "plansza/gracz.h"

// The counts of a finished match: the player's legal moves in round 1
// (fleeing) and in round 2 (chasing).
struct Wynik {
  int ruchyUcieczki = 0;
  int ruchyPogoni = 0;
};

// Plays one round from the cells of the two pieces until they meet; returns
// the number of the player's legal moves, or std::nullopt if the input ended.
using Runda = std::optional<int> (*)(Gracz komputer, Gracz ty, Losowanie& los);

// Plays a whole match; round 1 starts from the pieces' cells, round 2 from
// the computer on 9 and the player on 1. std::nullopt if the input ended
// midway, otherwise both counts once the report is written.
std::optional<Wynik> rozegrajMecz(Gracz komputer, Gracz ty, Losowanie& los, Runda ucieczka,
                                  Runda pogon);
