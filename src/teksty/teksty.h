// The words of the game as every front end shows them: the dialogue's own
// texts, the round banners' lines, the report and the hint.
#pragma once

#include <string>
#include <vector>

#include "mecz/poziom.h"
#include "mecz/werdykt.h"
#include "mecz/zdarzenie.h"
#include "sesja/podpowiedz.h"

// "Poziom 1 (latwy)", "Poziom 2 (trudny)" or "Poziom 3 (mistrz)".
const char* nazwaPoziomu(Poziom poziom);
// The level's short name: "latwy", "trudny" or "mistrz".
const char* krotkaNazwaPoziomu(Poziom poziom);

const char* tekstPowitania();
// The letters of the pieces on the board, in the player's language: the
// computer's ("K", komputer) and the player's ("T", ty).
const char* literaKomputera();
const char* literaGracza();
// `zMistrzem`: the menu takes 3 as well (after --poziom 3). The original
// stays the same either way; a translation may name 3.
const char* tekstPytaniaOPoziom(bool zMistrzem = false);
// "Latwy? OK, jedziemy." or "Trudny? OK, jedziemy.".
const char* tekstPotwierdzeniaPoziomu(Poziom poziom);
const char* tekstBrakuPoziomu();
const char* tekstPytaniaORuch();
const char* tekstOdmowy();
// After the refusal of an entry that let the turn go by, where the hints
// are on: that was the wait, and the computer has moved unseen.
const char* tekstCzekaniaWDialogu();

// The message of a refused entry in the front ends that word it as a
// message of their own (the full screen, the page): for its reason, whether
// the turn went by (then the computer has moved) and, for the wait, the
// turns gone by in a row without a board, counted from the second.
std::string tekstOdrzucenia(Odmowa odmowa, bool turaStracona, int odmowyOdPlanszy);

// The line that closes round `runda`: who caught whom, and in how many moves.
std::string wierszKoncaRundy(int runda, int ruchy);
// The line that announces the change of sides.
const char* tekstZmianyRol();
// The status of a match in the front ends that keep one in view (the full
// screen, the page): the level and the round, and the count of the moves.
std::string wierszStanuMeczu(Poziom poziom, int runda);
std::string wierszRuchow(int runda, int ruchy, int ruchyUcieczki);

// The page's words for a board, read out after each move: both cells and
// the round's moves so far.
std::string tekstPlanszy(int komputer, int ty, int ruchy);
// The page's words after turns gone by unseen: the cells where the
// computer may be now, `ile` moves after it was seen on `widziany`.
std::string tekstNiewidzianego(int widziany, int ty, int ile);

// The lines of the result report, from both counts to the verdict's face.
std::vector<std::string> wierszeRaportu(int ruchyUcieczki, int ruchyPogoni);

// The words of the front ends that show a capture and a result of their
// own (the full screen, the page): the capture that ended round `runda`
// after `ruchy` moves, and the result as both counts and the verdict.
std::string tekstZlapania(int runda, int ruchy);
std::vector<std::string> wierszeWyniku(int ruchyUcieczki, int ruchyPogoni);

// A verdict's words: the sentence ("Wygrales."), the report's face ("8)")
// and the noun of a list ("wygrana").
struct SlowaWerdyktu {
  const char* zdanie;
  const char* minka;
  const char* nazwa;
};
SlowaWerdyktu slowaWerdyktu(Werdykt w);

// Where a hint is shown: each medium names the action as it is taken there
// (the page: tapped, or clicked and typed by a player without touch).
enum class Medium { konsola, ekran, strona, stronaBezDotyku };

// The line of a hint: what best play chooses (a cell, the cells with their
// chances, or the wait) and what it is worth from here.
std::string tekstPodpowiedzi(const Podpowiedz& p, Medium medium);
