#pragma once

// The closing banner of a round: a row of "!", the text with the count, a row of "!".
void koniecRundy(const char* tekst, int ruchy);

// The change-over between the rounds: now the player chases.
void zmianaRol();

// The result report: both counts and the verdict; fewer moves to catch the
// computer (round 2) than it needed to catch the player (round 1) wins.
void podsumowanie(int ruchyUcieczki, int ruchyPogoni);
