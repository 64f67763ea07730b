/*
 * Runs a policy once per scripted remainder, tallies its answers and divides by the tally, giving
 * exact probabilities rather than sampled ones.
 */
#include "mecz/rozklad.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mecz/skryptLosowan.h"
#include "plansza/pole.h"

Rozklad rozklad(int (*polityka)(int, int, Losowanie&), int k, int t, Rodzaj rodzaj, int* przyjete) {
  Rozklad wynik;
  int ile = 0;
  if (rodzaj == Rodzaj::jedno || rodzaj == Rodzaj::ponowne) {
    for (int r = 0; r < 9; ++r) {
      // A rejected draw makes the policy ask for a second number, which ends the script and leaves
      // that remainder untallied. From 9 against 1 only 5 and 7 are accepted, so cells 6 and 8 get
      // 1/2 each.
      ustawLosowania({r});
      try {
        const int pole = polityka(k, t, skryptLosowan());
        EXPECT_TRUE(ruchDozwolony(k, pole)) << k << "," << t << ": " << pole;
        wynik[pole] += 1.0;
        ++ile;
      } catch (const KoniecSkryptu&) {
        EXPECT_EQ(rodzaj, Rodzaj::ponowne) << k << "," << t << " drew twice";
      }
      EXPECT_EQ(zuzyteLosowania(), 1u) << k << "," << t << " r=" << r;
    }
  } else {
    const int modul = rodzaj == Rodzaj::dwaZ10 ? 10 : 100;
    for (int s = 0; s < modul; ++s) {
      int pierwszaOdpowiedz = 0;
      for (int r = 0; r < 9; ++r) {
        ustawLosowania({r, s});
        const int pole = polityka(k, t, skryptLosowan());
        EXPECT_EQ(pozostaleLosowania(), 0u) << k << "," << t;
        EXPECT_TRUE(ruchDozwolony(k, pole)) << k << "," << t << ": " << pole;
        // Only r = 0 is tallied, so each s weighs 1/modul.
        if (r == 0) {
          pierwszaOdpowiedz = pole;
          wynik[pole] += 1.0;
          ++ile;
        }
        EXPECT_EQ(pole, pierwszaOdpowiedz) << k << "," << t << ": the first draw mattered";
      }
    }
  }
  ustawLosowania({});
  for (auto& [pole, p] : wynik) {
    // A zero ile means an empty map, so this never divides by zero.
    p /= ile;
  }
  if (przyjete != nullptr) {
    *przyjete = ile;
  }
  return wynik;
}

bool takieSame(const Rozklad& a, const Rozklad& b) {
  if (a.size() != b.size()) {
    return false;
  }
  // With equal sizes, finding each key of a in b proves the cells match.
  for (const auto& [pole, p] : a) {
    const auto it = b.find(pole);
    if (it == b.end() || std::abs(it->second - p) > 1e-9) {
      return false;
    }
  }
  return true;
}
