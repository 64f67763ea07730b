// The summary of 100,000 matches that the game plays by itself at each
// level, against the exact chances.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "konsola/stanGry.h"
#include "wspolne/proces.h"

namespace {

// Each level's batch is run once with a fixed seed, its printed summary is parsed back into three
// counts, and each count's share is compared with the exact chance. The counts must first add up
// to the number of matches, so a lost or misread row shows before sampling error is considered. A
// count left at -1 means its row was not found, which spoils that sum.
struct Czestosci {
  long long wygrane = -1;
  long long remisy = -1;
  long long przegrane = -1;
};

// The counts from the summary's rows "  wygrane  <count> ...".
Czestosci odczytaj(const std::string& podsumowanie) {
  Czestosci c;
  std::istringstream wiersze(podsumowanie);
  for (std::string w; std::getline(wiersze, w);) {
    std::istringstream pola(w);
    std::string nazwa;
    long long ile = -1;
    pola >> nazwa >> ile;
    if (nazwa == "wygrane") {
      c.wygrane = ile;
    } else if (nazwa == "remisy") {
      c.remisy = ile;
    } else if (nazwa == "przegrane") {
      c.przegrane = ile;
    }
  }
  return c;
}

// The margin is four standard errors of a binomial share: for 0.928342595 over 100000 matches that
// is about 0.0033, or some 326 matches. At a chance of 0 or 1 the error is zero and 1e-12 absorbs
// only rounding, so at level 2 a single match not won fails.
void zgodneZSzansa(long long ile, long long mecze, double szansa, const char* co) {
  const double czestosc = static_cast<double>(ile) / static_cast<double>(mecze);
  const double blad = std::sqrt(szansa * (1.0 - szansa) / static_cast<double>(mecze));
  EXPECT_LE(std::abs(czestosc - szansa), 4.0 * blad + 1e-12)
      << co << ": " << ile << " of " << mecze << " against " << szansa;
}

TEST(GraSama, ManyMatchesAgreeWithTheExactChancesWithinSamplingError) {
  const StanGry stan;
  struct Poziom {
    const char* poziom;
    const char* ziarno;
    double wygrana;
    double remis;
    std::string naglowek;
  };
  // Must stay equal to the count passed to -n and the one in each expected header.
  constexpr long long mecze = 100000;
  for (const Poziom& p : {
           Poziom{"1", "2026", 0.928342595, 0.014118459,
                  "Poziom 1 (latwy): gra sama za ciebie, najlepiej na wygrana; mecze: 100000\n"},
           Poziom{"2", "1215", 1.0, 0.0,
                  "Poziom 2 (trudny): gra sama za ciebie, najlepiej na wygrana; mecze: 100000\n"},
           // The master: both sides draw from their equilibrium strategies.
           Poziom{"3", "1", 0.467724018, 0.070368479,
                  "Poziom 3 (mistrz): gra sama za ciebie, strategia rownowagi; mecze: 100000\n"},
       }) {
    const WynikProcesu wynik = stan.poscig({"-g", p.poziom, "-n", "100000", "-r", p.ziarno});
    ASSERT_EQ(wynik.status, 0);
    EXPECT_TRUE(wynik.wyjscie.starts_with(p.naglowek)) << wynik.wyjscie;
    const Czestosci c = odczytaj(wynik.wyjscie);
    EXPECT_EQ(c.wygrane + c.remisy + c.przegrane, mecze) << wynik.wyjscie;
    zgodneZSzansa(c.wygrane, mecze, p.wygrana, "wins");
    zgodneZSzansa(c.remisy, mecze, p.remis, "draws");
    zgodneZSzansa(c.przegrane, mecze, 1.0 - p.wygrana - p.remis, "losses");
  }
}

}  // namespace
