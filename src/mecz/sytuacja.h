// What the player can see of a match at a move prompt.
#pragma once

struct Sytuacja {
  int poziom = 1;           // 1 easy, 2 hard
  int runda = 1;            // 1 the player flees, 2 the player chases
  int komputer = 1;         // the computer's cell on the last board shown
  int ty = 9;               // the player's cell
  int odmowyOdPlanszy = 0;  // refused entries since that board (hard level)
  int ruchy = 0;            // the player's legal moves so far in this round
  int ruchyUcieczki = 0;    // round 1's count, once in round 2
};
