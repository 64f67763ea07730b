#pragma once

// The closing banner of a round: a row of "!", the text with the count, a row of "!".
void koniecRundy(const char* tekst, int ruchy);

// The change-over between the rounds: now the player chases.
void zmianaRol();

enum class Werdykt { wygrana, remis, przegrana };

// Fewer moves to catch the computer (round 2) than it needed to catch the
// player (round 1) wins; as many draw.
Werdykt werdykt(int ruchyUcieczki, int ruchyPogoni);

// The result report: both counts and the verdict.
void podsumowanie(int ruchyUcieczki, int ruchyPogoni);
