// The generator as the tests script it: the results that rand() is to give,
// in order, each reduced as the game asks. Asking for one more than the
// script holds throws, and every test that scripts draws also checks that
// none is left over.
#pragma once

#include <stdexcept>
#include <vector>

#include "konsola/wpisy.h"
#include "mecz/losowanie.h"

struct KoniecSkryptu : std::runtime_error {
  KoniecSkryptu() : std::runtime_error("the code drew more numbers than the script holds") {}
};

// The scripted generator that the tests hand to the game.
Losowanie& skryptLosowan();
// The player at the console, reading std::cin, for the in-process tests.
ZrodloWpisow& wpisyZKonsoli();

void ustawLosowania(std::vector<int> wyniki);
// How many scripted results are left, and how many were taken since set.
std::size_t pozostaleLosowania();
std::size_t zuzyteLosowania();
// How many times the generator was seeded since the script was set.
int liczbaZasiewow();
