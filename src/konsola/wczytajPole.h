#pragma once

#include <optional>

// Asks for the player's target cell and reads one number, unchecked; the
// caller judges it with ruchDozwolony. std::nullopt: the input has ended.
std::optional<int> wczytajPole();

// The move prompt alone.
void zapytajOPole();

// The answer to an entry that ruchDozwolony refuses.
void odmowRuchu();
