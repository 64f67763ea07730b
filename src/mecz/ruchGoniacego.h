#pragma once

#include "mecz/losowanie.h"

// The hard computer's move while it chases (round 1), from its cell k and
// the player's cell t. Always a legal move from k. Draws with the generator exactly
// as many times as the rules below need; for k == t, or a number that is no
// cell, it stays on k without drawing.
int ruchGoniacego(int k, int t, Losowanie& los);
