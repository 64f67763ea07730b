// The words of a match's review, the same in every front end: the kind of
// a mistake, an entry, the legend, the table of turns and the summary.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>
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
// A turn's own number: round.move ("1.4"), a lost turn with a letter for
// each since the last move ("1.4a", "1.4b", ..., "1.4z", "1.4aa").
std::string numerTury(const RuchWPrzegladzie& r);

// The review's title: what its figures are ("szansa wygranej" or
// "oczekiwany wynik"), in percent.
std::string tytulPrzegladu(const Przeglad& p);
// The page's chart of the review: its title and the line under it, which
// name its figures as the level's hint does.
const char* tytulWykresuStrony(const Przeglad& p);
std::string opisWykresuStrony(const Przeglad& p);

// The table's columns, in order.
inline constexpr std::size_t kolumnyPrzegladu = 9;
using KomorkiPrzegladu = std::array<std::string, kolumnyPrzegladu>;
// Their headings: turn, entry, before, cost, verdict, better, computer,
// luck, after.
KomorkiPrzegladu naglowkiPrzegladu();

// The legend: what the figures are, then each column's heading with what
// it means.
struct LegendaPrzegladu {
  std::string wstep;
  std::vector<std::pair<std::string, std::string>> kolumny;
};
LegendaPrzegladu legendaPrzegladu(const Przeglad& p);

// A row of the table: one turn, or turns alike in a row folded into one
// (`ile` of them from `pierwszy`, an index of p.ruchy); or a line of words
// across the table (`tekst`): where a win goes out of reach, and a decided
// stretch told once (its turns in komorki[0]).
struct WierszPrzegladu {
  KomorkiPrzegladu komorki;
  std::string tekst;
  Ocena ocena = Ocena::dobry;
  std::size_t pierwszy = 0;
  std::size_t ile = 1;
};
std::vector<WierszPrzegladu> wierszePrzegladu(const Przeglad& p);

// The table as lines of text at most `szerokosc` columns wide where the
// columns fit in it: a line of headings, then the rows; a long list of
// better entries goes on in its own column on the next line.
std::vector<std::string> tabelaPrzegladu(const Przeglad& p, std::size_t szerokosc = 80);
// The legend as lines of text, wrapped at `szerokosc`.
std::vector<std::string> tekstLegendy(const Przeglad& p, std::size_t szerokosc = 80);
// The summary: the figure at the start, at round 2's start and the result;
// every mistake and blunder; the computer's move that changed the figure
// most; the turns in which only one entry kept the chance. Lines wrapped
// at `szerokosc` (0: a line for each item, unwrapped).
std::vector<std::string> podsumowaniePrzegladu(const Przeglad& p, std::size_t szerokosc = 80);

// `tekst` in lines of at most `szerokosc` columns, broken at spaces; every
// line after the first indented by `wciecie` spaces.
std::vector<std::string> zawinZdanie(const std::string& tekst, std::size_t szerokosc,
                                     std::size_t wciecie);
