#pragma once

#include "plansza/gracz.h"

// Draws the board: three rows of three cells, then an empty line. The
// computer's piece is "K", the player's "T" (in the player's language's
// letters); the computer's wins a shared cell, and a piece off the board is
// drawn nowhere.
void pokazPlansze(Gracz komputer, Gracz ty);
