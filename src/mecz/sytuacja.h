// What the player can see of a match at a move prompt.
#pragma once

#include "mecz/poziom.h"
#include "plansza/pole.h"

struct Sytuacja {
  Poziom poziom = Poziom::latwy;
  int runda = 1;                        // 1 the player flees, 2 the player chases
  int komputer = startRundy1.komputer;  // the computer's cell on the last board shown
  int ty = startRundy1.ty;              // the player's cell
  int odmowyOdPlanszy = 0;              // turns lost to refused entries since that board
  int ruchy = 0;                        // the player's legal moves so far in this round
  int ruchyUcieczki = 0;                // round 1's count, once in round 2
};
