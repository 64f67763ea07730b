#pragma once

#include <optional>

#include "mecz/losowanie.h"
#include "mecz/mecz.h"
#include "mecz/wpisy.h"
#include "plansza/gracz.h"

// The hard match: in every turn the computer chooses first, unseen, and then
// the player enters a move; a refused entry costs the turn. Returns std::nullopt if
// the input ended before the report, or else the counts of both rounds.
[[nodiscard]] std::optional<Wynik> grajTrudny(Gracz komputer, Gracz ty, Losowanie& los,
                                              ZrodloWpisow& wpisy);
