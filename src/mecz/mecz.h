// The frame shared by both levels: seeding, round 1, change-over, round 2
// from fixed cells, the banners and the report.
#pragma once

#include <optional>

#include "mecz/losowanie.h"
#include "mecz/wpisy.h"
#include "plansza/gracz.h"

// The counts of a finished match: the player's legal moves in round 1
// (fleeing) and in round 2 (chasing).
struct Wynik {
  int ruchyUcieczki = 0;
  int ruchyPogoni = 0;
};

// Plays one round from the cells of the two pieces until they meet; returns
// the number of the player's legal moves, or std::nullopt if the input ended.
// `sytuacja` holds the level, the round and round 1's count; the round keeps
// the rest of it up to date for every move prompt.
using Runda = std::optional<int> (*)(Gracz komputer, Gracz ty, Losowanie& los, ZrodloWpisow& wpisy,
                                     Sytuacja sytuacja);

// Plays a whole match; round 1 starts from the pieces' cells, round 2 from
// the computer on 9 and the player on 1. std::nullopt if the input ended
// midway, otherwise both counts once the report is written.
std::optional<Wynik> rozegrajMecz(int poziom, Gracz komputer, Gracz ty, Losowanie& los,
                                  ZrodloWpisow& wpisy, Runda ucieczka, Runda pogon);
