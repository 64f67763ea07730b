/*
 * Turns cell numbers into rows and columns counted from 0, from which the move rule and the
 * distance are computed.
 */
#include "plansza/pole.h"

#include <algorithm>
#include <cstdlib>

namespace {

int wiersz(int c) {
  return (c - 1) / 3;
}
int kolumna(int c) {
  return (c - 1) % 3;
}

}  // namespace

bool czyPole(int c) {
  return c >= 1 && c <= 9;
}

bool czyNaroznik(int c) {
  return c == 1 || c == 3 || c == 7 || c == 9;
}

bool czyKrawedz(int c) {
  return c == 2 || c == 4 || c == 6 || c == 8;
}

bool ruchDozwolony(int z, int na) {
  if (!czyPole(z) || !czyPole(na)) {
    return false;
  }
  // Cells 3 and 4 follow each other in number but lie two columns apart, so that step is refused.
  return std::abs(wiersz(z) - wiersz(na)) <= 1 && std::abs(kolumna(z) - kolumna(na)) <= 1;
}

int odleglosc(int a, int b) {
  return std::max(std::abs(wiersz(a) - wiersz(b)), std::abs(kolumna(a) - kolumna(b)));
}
