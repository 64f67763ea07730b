// The words of the game as every front end shows them: the dialogue's own
// texts, the round banners' lines, the report and the hint.
#pragma once

#include <string>
#include <vector>

#include "analiza/rownowaga.h"
#include "analiza/rozwiazanie.h"

// "Poziom 1 (latwy)", "Poziom 2 (trudny)" or "Poziom 3 (mistrz)".
const char* nazwaPoziomu(int poziom);

const char* tekstPowitania();
// The letters of the pieces on the board, in the player's language: the
// computer's ("K", komputer) and the player's ("T", ty).
const char* literaKomputera();
const char* literaGracza();
const char* tekstPytaniaOPoziom();
// "Latwy? OK, jedziemy." or "Trudny? OK, jedziemy.".
const char* tekstPotwierdzeniaPoziomu(int poziom);
const char* tekstBrakuPoziomu();
const char* tekstPytaniaORuch();
const char* tekstOdmowy();

// The line that closes round `runda`: who caught whom, and in how many moves.
std::string wierszKoncaRundy(int runda, int ruchy);
// The line that announces the change of sides.
const char* tekstZmianyRol();
// The lines of the result report, from both counts to the verdict's face.
std::vector<std::string> wierszeRaportu(int ruchyUcieczki, int ruchyPogoni);

// The words of the front ends that show a capture and a result of their
// own (the full screen, the page): the capture that ended round `runda`
// after `ruchy` moves, and the result as both counts and the verdict.
std::string tekstZlapania(int runda, int ruchy);
std::vector<std::string> wierszeWyniku(int ruchyUcieczki, int ruchyPogoni);

// The line of a hint: the best entry and the chance of a win with best play.
std::string podpowiedz(const Decyzja& decyzja);

// The master level's hint: the player's equilibrium strategy in words (the
// cell, or the cells and their chances) and the match's expected score
// (a win 1, a draw 1/2) with both sides playing best from there.
std::string podpowiedzMistrza(const StanRownowagi& stan);
