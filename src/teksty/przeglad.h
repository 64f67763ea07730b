// The words of a match's review, the same in every front end: the kind of
// a mistake, an entry, the table of turns and the summary.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "analiza/przeglad.h"

// "" for a good entry, "blad" (a mistake) or "gruby blad" (a blunder).
const char* nazwaOceny(Ocena ocena);
// An entry as the review names it: the cell's number, or "czekaj".
std::string nazwaWpisu(int wpis);
// A figure in percent with one decimal place: "73,2"; a change with its
// sign: "+4,0", "-12,5".
std::string procentPrzegladu(double wartosc);
std::string zmianaPrzegladu(double zmiana);
// The entries worth the most, as "6 8 9" (the wait as "czekaj").
std::string najlepszeWpisy(int bity);

// The review's title: what its figures are ("szansa wygranej" or
// "oczekiwany wynik"), in percent.
std::string tytulPrzegladu(const Przeglad& p);
// A turn's cells, as the table's columns have them: the round and move,
// the entry, the figure before it and after it, the cost, the verdict, the
// better entries (when it cost), the computer's cell ("?" unseen), the
// luck (when the computer drew) and the figure after its move.
std::array<std::string, 10> komorkiPrzegladu(const RuchWPrzegladzie& r);
// The table: a line of headings, then one line per turn.
std::vector<std::string> tabelaPrzegladu(const Przeglad& p);
// The summary: the figure at the start, after round 1 and at the end; the
// costliest entry; the turns in which only one entry kept the chance.
std::vector<std::string> podsumowaniePrzegladu(const Przeglad& p);
