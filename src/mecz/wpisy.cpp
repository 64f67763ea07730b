/*
 * Passes both questions to the console readers; the situation given goes unused.
 */
#include "mecz/wpisy.h"

#include <iostream>

#include "konsola.h"
#include "plansza/wczytajPole.h"

std::optional<int> WpisyZKonsoli::poziom() {
  return wczytajLiczbe(std::cin);
}

std::optional<int> WpisyZKonsoli::ruch(const Sytuacja&) {
  return wczytajPole();
}
