// The course of a match, enough to replay it: every turn that took the
// player's entry (a refused entry that only asks again is no turn) and
// where the computer stood once both had moved, seen or not.
#pragma once

#include <optional>
#include <vector>

#include "mecz/poziom.h"
#include "mecz/sytuacja.h"
#include "mecz/werdykt.h"

struct Tura {
  // The cell entered; a refused entry that lost the turn (the wait) is the
  // cell typed if it was one out of reach, else 0.
  int wpis = 0;
  int komputer = 0;  // the computer's cell after the turn
};

using Przebieg = std::vector<Tura>;

// One turn as the player met it: what the player could see before the
// entry, the turn, and whether it ended the round.
struct KrokMeczu {
  Sytuacja przed;
  Tura tura;
  bool koniecRundy = false;
};

struct OdtworzonyMecz {
  std::vector<KrokMeczu> kroki;
  Wynik wynik;
};

// The match of `poziom` that `przebieg` tells, turn by turn; std::nullopt
// if it is no whole match by the rules (a damaged or made-up record): an
// entry out of reach or a wait where the level loses no turn by them, a
// computer's cell it cannot reach, a turn after the end or an end that
// never comes.
std::optional<OdtworzonyMecz> odtworzMecz(Poziom poziom, const Przebieg& przebieg);
