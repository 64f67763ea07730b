// Who won a match, from the counts of its two rounds.
#pragma once

// The counts of a finished match: the player's legal moves in round 1
// (fleeing) and in round 2 (chasing).
struct Wynik {
  int ruchyUcieczki = 0;
  int ruchyPogoni = 0;
};

enum class Werdykt { wygrana, remis, przegrana };

// Fewer moves to catch the computer (round 2) than it needed to catch the
// player (round 1) wins; as many draw.
Werdykt werdykt(int ruchyUcieczki, int ruchyPogoni);
