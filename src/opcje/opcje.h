// The command line: what the player asked for, read with getopt_long.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "mecz/poziom.h"

struct Opcje {
  // Options that show something and end the program, or choose how to
  // play: help, version, rules, history, the review of a past match, the
  // second try at its mistakes, analysis, the game playing by itself, the
  // full-screen mode. Help goes
  // with any of the others; two of the others are a usage error.
  bool pomoc = false;
  bool wersja = false;
  bool zasady = false;
  bool wyniki = false;
  std::optional<int> przegladMeczu;  // a match of --wyniki's list: 1 the newest
  std::optional<int> drugaProba;     // a match of that list whose mistakes are tried again
  bool analiza = false;
  std::optional<Poziom> grajSam;       // the level that the game plays by itself
  std::optional<std::uint32_t> mecze;  // how many matches it plays
  bool ekran = false;                  // play in full screen (ncurses)
  bool podpowiedzi = false;            // a hint before every move prompt
  bool przeglad = false;               // the review of every match after its report
  std::optional<Poziom> poziom;        // the level of the first match, begun at once
  // Options for the game itself.
  std::optional<std::uint32_t> ziarno;  // seed of every match, instead of the time
  bool bezZapisu = false;               // neither read nor write the history
  // The usage error, in one line, when the command line is wrong; the
  // rest is then meaningless, help included.
  std::string blad;
};

Opcje czytajOpcje(int argc, char* argv[]);

// A seed or a number of matches: decimal digits only, 0 to 4294967295.
std::optional<std::uint32_t> czytajLiczbeBezZnaku(const char* tekst);
