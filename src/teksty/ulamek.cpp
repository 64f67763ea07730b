/*
 * Formats with snprintf in a fixed buffer, then swaps the first '.' for the player's separator, if
 * there is one.
 */
#include "teksty/ulamek.h"

#include <cstdio>

#include "teksty/tlumaczenie.h"

std::string ulamek(double x, int miejsca) {
  char bufor[64];
  std::snprintf(bufor, sizeof bufor, "%.*f", miejsca, x);
  std::string wynik = bufor;
  const auto kropka = wynik.find('.');
  if (kropka != std::string::npos) {
    wynik[kropka] = separatorDziesietny();
  }
  return wynik;
}
