// The texts that close a round, change the sides and report a match, in
// their console form.
#pragma once

#include "teksty/teksty.h"

inline constexpr const char* wykrzykniki = "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!";

// The closing banner of round `runda`: a row of "!", the line with the
// count, a row of "!".
void koniecRundy(int runda, int ruchy);

// The change-over between the rounds: now the player chases.
void zmianaRol();

// The result report: an empty line, both counts and the verdict.
void podsumowanie(int ruchyUcieczki, int ruchyPogoni);
