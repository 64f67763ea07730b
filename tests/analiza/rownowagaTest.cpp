// The master level's equilibrium: the matrix games against games solved by
// hand, then the whole match shown, not claimed: the player's exact best
// response to the computer's strategy scores v*, and so does the computer's
// best response to the player's; the hard level gives way, the master does
// not.
#include "analiza/rownowaga.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "analiza/graMacierzowa.h"
#include "analiza/rozwiazanie.h"
#include "plansza/pole.h"

namespace {

TEST(GraMacierzowa, SolvesGamesWorkedOutByHand) {
  struct Przypadek {
    const char* nazwa;
    std::vector<std::vector<double>> a;
    double wartosc;
    std::vector<double> wiersze;
    std::vector<double> kolumny;
  };
  for (const Przypadek& p : {
           // Matching pennies: each side half and half.
           Przypadek{"pennies", {{1, 0}, {0, 1}}, 0.5, {0.5, 0.5}, {0.5, 0.5}},
           // A saddle point: row 2 against column 1.
           Przypadek{"saddle", {{0.2, 0.9}, {0.6, 0.7}}, 0.6, {0, 1}, {1, 0}},
           // Guessing one of three cells: 1/3 each, the guess worth 1/3.
           Przypadek{"guess of three",
                     {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                     1.0 / 3,
                     {1.0 / 3, 1.0 / 3, 1.0 / 3},
                     {1.0 / 3, 1.0 / 3, 1.0 / 3}},
           // 3 -1 / -2 4 (shifted): value 1/5... (3*4 - 2) / (3 + 4 + 1 + 2) = 10/10 = 1.
           Przypadek{"two by two", {{3, -1}, {-2, 4}}, 1.0, {0.6, 0.4}, {0.5, 0.5}},
           // A dominated column: the column side never plays it.
           Przypadek{"dominated", {{1, 0, 2}, {0, 1, 2}}, 0.5, {0.5, 0.5}, {0.5, 0.5, 0}},
       }) {
    MacierzGry a{};
    for (std::size_t i = 0; i < p.a.size(); ++i) {
      for (std::size_t j = 0; j < p.a[i].size(); ++j) {
        a[i][j] = p.a[i][j];
      }
    }
    const WynikGry w = rozwiazGre(a, static_cast<int>(p.a.size()), static_cast<int>(p.a[0].size()));
    EXPECT_NEAR(w.wartosc, p.wartosc, 1e-12) << p.nazwa;
    for (std::size_t i = 0; i < p.wiersze.size(); ++i) {
      EXPECT_NEAR(w.wiersze[i], p.wiersze[i], 1e-12) << p.nazwa << " row " << i;
    }
    for (std::size_t j = 0; j < p.kolumny.size(); ++j) {
      EXPECT_NEAR(w.kolumny[j], p.kolumny[j], 1e-12) << p.nazwa << " column " << j;
    }
  }
}

TEST(Rownowaga, TheBoardsSymmetriesAreEightDistinctMapsThatKeepTheMoveRule) {
  std::set<std::vector<int>> rozne;
  for (int s = 0; s < 8; ++s) {
    std::vector<int> obrazy;
    for (int c = 1; c <= 9; ++c) {
      obrazy.push_back(obrazPola(s, c));
    }
    std::vector<int> posortowane = obrazy;
    std::sort(posortowane.begin(), posortowane.end());
    EXPECT_EQ(posortowane, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "symmetry " << s;
    for (int a = 1; a <= 9; ++a) {
      for (int b = 1; b <= 9; ++b) {
        EXPECT_EQ(ruchDozwolony(a, b), ruchDozwolony(obrazPola(s, a), obrazPola(s, b)))
            << "symmetry " << s << ": " << a << ", " << b;
      }
    }
    rozne.insert(obrazy);
  }
  EXPECT_EQ(rozne.size(), 8u);
}

const Rownowaga& rownowaga() {
  static const Rownowaga r;
  return r;
}

// The value of the whole match when one side keeps its equilibrium
// strategy and the other answers, in every state, with its best pure
// choice: an exact best response (a Markov decision problem solved by
// backward induction over the same layers). `gracz`: the player answers.
double najlepszaOdpowiedz(const Rownowaga& r, bool gracz) {
  const int glebokosc = r.glebokosc();
  using Warstwa = std::array<std::array<double, 10>, 10>;
  // The answer's value of one state, from what each pair of choices is worth.
  const auto odpowiedz = [&](const StanRownowagi& s, int k, int t,
                             const std::function<double(int, int)>& wyplata) {
    const Zasieg zt = zasieg(t);
    const Zasieg zk = zasieg(k);
    double najlepsza = gracz ? -1.0 : 2.0;
    const Zasieg& wlasne = gracz ? zt : zk;
    const Zasieg& cudze = gracz ? zk : zt;
    for (int i = 0; i < wlasne.ile; ++i) {
      double wartosc = 0.0;
      for (int j = 0; j < cudze.ile; ++j) {
        const int t2 = gracz ? wlasne.pola[static_cast<std::size_t>(i)]
                             : cudze.pola[static_cast<std::size_t>(j)];
        const int k2 = gracz ? cudze.pola[static_cast<std::size_t>(j)]
                             : wlasne.pola[static_cast<std::size_t>(i)];
        const double p = gracz ? s.komputer[static_cast<std::size_t>(k2)]
                               : s.gracz[static_cast<std::size_t>(t2)];
        wartosc += p * wyplata(t2, k2);
      }
      najlepsza = gracz ? std::max(najlepsza, wartosc) : std::min(najlepsza, wartosc);
    }
    return najlepsza;
  };
  // Round 2 by slack; beyond the depth the last layer stands.
  std::vector<Warstwa> runda2(static_cast<std::size_t>(glebokosc) + 1, Warstwa{});
  for (int d = 1; d <= glebokosc; ++d) {
    for (int k = 1; k <= 9; ++k) {
      for (int t = 1; t <= 9; ++t) {
        if (k != t) {
          runda2[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)][static_cast<std::size_t>(
              t)] = odpowiedz(r.runda2(d, k, t), k, t, [&](int t2, int k2) {
            return t2 == k2 ? wartoscZlapania(d)
                            : runda2[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(k2)]
                                    [static_cast<std::size_t>(t2)];
          });
        }
      }
    }
  }
  const auto start2 = [&](int zapas) {
    return runda2[static_cast<std::size_t>(std::min(zapas, glebokosc))][9][1];
  };
  Warstwa nastepna{};
  for (auto& w : nastepna) {
    w.fill(start2(glebokosc));
  }
  for (int n = glebokosc - 1; n >= 0; --n) {
    Warstwa ta{};
    for (int k = 1; k <= 9; ++k) {
      for (int t = 1; t <= 9; ++t) {
        if (k != t) {
          ta[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)] =
              odpowiedz(r.runda1(n, k, t), k, t, [&](int t2, int k2) {
                return t2 == k2
                           ? start2(n + 1)
                           : nastepna[static_cast<std::size_t>(k2)][static_cast<std::size_t>(t2)];
              });
        }
      }
    }
    nastepna = ta;
  }
  return nastepna[1][9];
}

TEST(Rownowaga, NeitherSideGainsByAnsweringTheOthersStrategyExactly) {
  const Rownowaga& r = rownowaga();
  const double v = r.wartosc();
  EXPECT_GT(v, 0.0);
  EXPECT_LT(v, 1.0);
  EXPECT_NEAR(najlepszaOdpowiedz(r, true), v, 1e-9) << "the player can exploit the computer";
  EXPECT_NEAR(najlepszaOdpowiedz(r, false), v, 1e-9) << "the computer can exploit the player";
}

TEST(Rownowaga, TheHardLevelGivesWayWhereTheMasterDoesNot) {
  // At the hard level best play wins for certain; at the master level the
  // best answer to the computer's play scores v* < 1.
  EXPECT_NEAR(szanseMeczu(rozwiaz(modelTrudny(true))).wygrana, 1.0, 1e-12);
  EXPECT_LT(najlepszaOdpowiedz(rownowaga(), true), 0.99);
}

TEST(Rownowaga, TheChancesOfBothPlayingBestAddUpToTheValue) {
  const Rownowaga& r = rownowaga();
  const WynikRownowagi w = wynikRownowagi(r);
  EXPECT_NEAR(w.wygrana + w.remis / 2, r.wartosc(), 1e-12);
  EXPECT_NEAR(w.wygrana + w.remis + w.przegrana, 1.0, 1e-12);
  for (const double p : {w.wygrana, w.remis, w.przegrana}) {
    EXPECT_GT(p, 0.0);
    EXPECT_LT(p, 1.0);
  }
  // Every round lasts a move at least, and both take a few on average.
  EXPECT_GT(w.ruchy1, 1.0);
  EXPECT_GT(w.ruchy2, 1.0);
  EXPECT_LT(w.ruchy1, 50.0);
  EXPECT_LT(w.ruchy2, 50.0);
}

TEST(Rownowaga, EveryStrategyIsADistributionOverTheCellsInReach) {
  const Rownowaga& r = rownowaga();
  for (const int runda : {1, 2}) {
    for (const int glebia : {0, 1, 2, 5, r.glebokosc()}) {
      for (int k = 1; k <= 9; ++k) {
        for (int t = 1; t <= 9; ++t) {
          if (k == t) {
            continue;
          }
          const StanRownowagi& s = runda == 1 ? r.runda1(glebia, k, t) : r.runda2(glebia, k, t);
          double sumaK = 0.0;
          double sumaT = 0.0;
          for (int c = 1; c <= 9; ++c) {
            const auto i = static_cast<std::size_t>(c);
            EXPECT_GE(s.komputer[i], -1e-15);
            EXPECT_GE(s.gracz[i], -1e-15);
            if (!ruchDozwolony(k, c)) {
              EXPECT_EQ(s.komputer[i], 0.0) << k << " -> " << c;
            }
            if (!ruchDozwolony(t, c)) {
              EXPECT_EQ(s.gracz[i], 0.0) << t << " -> " << c;
            }
            sumaK += s.komputer[i];
            sumaT += s.gracz[i];
          }
          EXPECT_NEAR(sumaK, 1.0, 1e-12);
          EXPECT_NEAR(sumaT, 1.0, 1e-12);
          const auto wagi = r.wagi(runda, k, t, runda == 1 ? glebia : 0, glebia);
          std::int64_t suma = 0;
          for (const std::int32_t w : wagi) {
            suma += w;
          }
          EXPECT_EQ(suma, wagaCala);
        }
      }
    }
  }
}

}  // namespace
