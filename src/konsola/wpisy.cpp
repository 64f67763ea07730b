#include "konsola/wpisy.h"

#include <iostream>

#include "konsola/konsola.h"
#include "konsola/wczytajPole.h"

std::optional<int> WpisyZKonsoli::poziom() {
  return wczytajLiczbe(std::cin);
}

std::optional<int> WpisyZKonsoli::ruch(const Sytuacja&) {
  return wczytajPole();
}
