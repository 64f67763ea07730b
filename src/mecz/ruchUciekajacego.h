#pragma once

#include "mecz/losowanie.h"

// The hard computer's move while it flees (round 2), from its cell k and the
// player's cell t. Always a legal move from k. Draws with the generator exactly as
// many times as the decision table needs; for k == t, or a number that is no
// cell, it stays on k without drawing.
int ruchUciekajacego(int k, int t, Losowanie& los);
