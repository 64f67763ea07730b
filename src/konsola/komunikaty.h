// The texts that close a round, change the sides and report a match, as
// every front end shows them, and their console form.
#pragma once

#include <string>
#include <vector>

#include "mecz/werdykt.h"

inline constexpr const char* wykrzykniki = "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!";

// The line that closes round `runda`: who caught whom, and in how many moves.
std::string wierszKoncaRundy(int runda, int ruchy);
// The line that announces the change of sides.
const char* tekstZmianyRol();
// The lines of the result report, from both counts to the verdict's face.
std::vector<std::string> wierszeRaportu(int ruchyUcieczki, int ruchyPogoni);

// The closing banner of a round: a row of "!", the text with the count, a row of "!".
void koniecRundy(const char* tekst, int ruchy);

// The change-over between the rounds: now the player chases.
void zmianaRol();

// The result report: an empty line, both counts and the verdict.
void podsumowanie(int ruchyUcieczki, int ruchyPogoni);
