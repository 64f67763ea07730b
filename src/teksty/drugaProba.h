// The words of a second try at a match's mistakes, the same in every front
// end: its title, each mistake as it is set again, the answer to the entry
// tried and the count of mistakes put right.
#pragma once

#include <string>

#include "analiza/drugaProba.h"

// The title: what the figures are ("szansa wygranej" or "oczekiwany
// wynik"), in percent.
std::string tytulDrugiejProby(Poziom poziom);
// None to try: the match had no mistake.
const char* tekstBrakuBledow();
// The mistake `ktory` of `ile`: its turn as the review numbers it, the
// entry made, what it cost and its kind.
std::string wierszBledu(int ktory, int ile, const RuchWPrzegladzie& r);
// The round, whose side the player is on, and the counts so far.
std::string wierszSytuacji(const Sytuacja& s);
// Where the win was out of reach, that the figures are the draw's; ""
// otherwise.
const char* wierszMiary(const RuchWPrzegladzie& r);
// The turns lost to refused entries since the board shown, in which the
// computer moved unseen; "" when none.
std::string wierszNiewidocznego(const Sytuacja& s);
// The answer to the entry `wpis` tried (0: the wait): its figure, whether
// it is one of the best and which are.
std::string wierszProby(const BladMeczu& blad, int wpis, const Proba& proba);
// The end: how many of the mistakes the second try put right.
std::string wierszPoprawionych(int poprawione, int ile);
