#pragma once

#include "mecz/losowanie.h"

// The easy computer's move: a random legal move from cell k (staying
// included): candidates rand() % 9 + 1, one draw each, until ruchDozwolony
// accepts one. From a cell off the board it stays put without a draw.
int ruchLosowy(int k, Losowanie& los);
