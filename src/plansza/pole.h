// The cells of the 3x3 board, numbered 1 to 9 row by row, and the one move
// rule that both pieces obey.
#pragma once

inline constexpr int srodek = 5;

// Where the pieces stand when a round starts: the computer in the top left
// corner and the player in the bottom right for round 1, the other way
// round for round 2.
struct Start {
  int komputer;
  int ty;
};
inline constexpr Start startRundy1{1, 9};
inline constexpr Start startRundy2{9, 1};

bool czyPole(int c);
// Corners 1, 3, 7, 9; edge cells 2, 4, 6, 8.
bool czyNaroznik(int c);
bool czyKrawedz(int c);

// True when `na` is a cell one king step from cell `z`, or `z` itself.
bool ruchDozwolony(int z, int na);
// The king steps from cell `a` to cell `b`, both cells: how many moves a
// piece needs between them at least.
int odleglosc(int a, int b);
