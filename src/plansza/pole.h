// The cells of the 3x3 board, numbered 1 to 9 row by row, and the one move
// rule that both pieces obey.
#pragma once

inline constexpr int srodek = 5;

bool czyPole(int c);
// Corners 1, 3, 7, 9; edge cells 2, 4, 6, 8.
bool czyNaroznik(int c);
bool czyKrawedz(int c);

// True when `na` is a cell one king step from cell `z`, or `z` itself.
bool ruchDozwolony(int z, int na);
