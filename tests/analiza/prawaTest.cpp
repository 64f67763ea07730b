// The computer's laws, derived from the game's own move functions, against
// the probabilities that the rules of both levels state.
#include "analiza/prawa.h"

#include <gtest/gtest.h>

#include <map>

#include "plansza/pole.h"

namespace {

// One expected law: the level, the round, the two indexes into the model's table and the chance of
// each target cell. The move starts from k, and a cell left out of szanse is expected to have
// probability 0.
struct Prawo {
  const char* co;
  int poziom;
  int runda;
  int k;
  int t;
  std::map<int, double> szanse;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Prawo;
// without it a failure would print the parameter's raw bytes.
void PrintTo(const Prawo& p, std::ostream* os) {
  *os << p.co;
}

// Both models are built once, on the first call, and live until the program ends, so references
// and pointers into them stay valid. Any level but 1 gets the second model.
const Model& model(int poziom) {
  static const Model latwy = modelLatwy();
  static const Model trudny = modelTrudny(true);
  return poziom == 1 ? latwy : trudny;
}

// The name has to differ from the plain Prawa suite below, because GoogleTest does not let one
// suite mix fixture classes.
class Prawa_ : public testing::TestWithParam<Prawo> {};

TEST_P(Prawa_, AreTheStatedProbabilities) {
  const Prawo& p = GetParam();
  const Model& m = model(p.poziom);
  const Rozklad& r =
      (p.runda == 1 ? m.ucieczka
                    : m.pogon)[static_cast<std::size_t>(p.k)][static_cast<std::size_t>(p.t)];
  // All nine cells are compared, so probability on an unlisted cell fails too: goniacy2Na5 wants 1
  // on cell 5 and 0 on the other eight.
  for (int c = 1; c <= 9; ++c) {
    const auto it = p.szanse.find(c);
    EXPECT_NEAR(r[static_cast<std::size_t>(c)], it == p.szanse.end() ? 0.0 : it->second, 1e-12)
        << "cell " << c;
  }
}

// Each row's chances add up to 1, as in uciekajacyRegulaE: 2 * 0.05 + 0.15 + 3 * 0.25. The first
// field becomes the test's name, so it must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Poziomy, Prawa_,
    testing::Values(
        Prawo{"latwyZNaroznika", 1, 1, 1, 9, {{1, 0.25}, {2, 0.25}, {4, 0.25}, {5, 0.25}}},
        Prawo{"latwyZKrawedzi",
              1,
              2,
              8,
              1,
              {{4, 1.0 / 6}, {5, 1.0 / 6}, {6, 1.0 / 6}, {7, 1.0 / 6}, {8, 1.0 / 6}, {9, 1.0 / 6}}},
        Prawo{"latwyZeSrodka",
              1,
              1,
              5,
              3,
              {{1, 1.0 / 9},
               {2, 1.0 / 9},
               {3, 1.0 / 9},
               {4, 1.0 / 9},
               {5, 1.0 / 9},
               {6, 1.0 / 9},
               {7, 1.0 / 9},
               {8, 1.0 / 9},
               {9, 1.0 / 9}}},
        Prawo{"goniacyZNaroznika", 2, 1, 9, 5, {{5, 1.0}}},
        Prawo{"goniacy2Na3", 2, 1, 2, 3, {{3, 0.25}, {4, 0.25}, {5, 0.25}, {6, 0.25}}},
        Prawo{"goniacy4Na1",
              2,
              1,
              4,
              1,
              {{1, 1.0 / 6}, {2, 1.0 / 6}, {4, 1.0 / 6}, {5, 1.0 / 6}, {7, 1.0 / 6}, {8, 1.0 / 6}}},
        Prawo{"goniacy2Na5", 2, 1, 2, 5, {{5, 1.0}}},
        Prawo{"goniacyZeSrodkaNaKrawedz",
              2,
              1,
              5,
              8,
              {{8, 0.1}, {5, 0.1}, {4, 0.2}, {6, 0.2}, {7, 0.2}, {9, 0.2}}},
        Prawo{
            "goniacyZeSrodkaNaNaroznik", 2, 1, 5, 3, {{2, 0.25}, {3, 0.25}, {5, 0.25}, {6, 0.25}}},
        Prawo{"uciekajacyStale", 2, 2, 2, 7, {{2, 1.0}}},
        Prawo{"uciekajacyRegulaA", 2, 2, 9, 1, {{6, 0.5}, {8, 0.5}}},
        Prawo{"uciekajacyRegulaB", 2, 2, 5, 1, {{1, 0.25}, {2, 0.25}, {4, 0.25}, {5, 0.25}}},
        Prawo{"uciekajacyRegulaC",
              2,
              2,
              5,
              2,
              {{2, 0.1}, {5, 0.1}, {1, 0.2}, {3, 0.2}, {4, 0.2}, {6, 0.2}}},
        Prawo{"uciekajacyRegulaD", 2, 2, 1, 5, {{1, 0.2}, {5, 0.2}, {2, 0.3}, {4, 0.3}}},
        Prawo{"uciekajacyRegulaE",
              2,
              2,
              2,
              5,
              {{1, 0.05}, {3, 0.05}, {5, 0.15}, {2, 0.25}, {4, 0.25}, {6, 0.25}}}),
    [](const auto& p) { return std::string(p.param.co); });

TEST(Prawa, EveryLawIsADistributionOverTheLegalMoves) {
  for (int poziom : {1, 2}) {
    for (const Prawa* prawa : {&model(poziom).ucieczka, &model(poziom).pogon}) {
      for (int k = 1; k <= 9; ++k) {
        for (int t = 1; t <= 9; ++t) {
          if (k == t) {
            continue;
          }
          double suma = 0.0;
          for (int c = 1; c <= 9; ++c) {
            const double p = (*prawa)[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)]
                                     [static_cast<std::size_t>(c)];
            // The zero is compared exactly, so even a rounding residue on a forbidden cell fails,
            // while the sum gets a tolerance because six times 1/6 need not add up to exactly 1.
            EXPECT_TRUE(p == 0.0 || ruchDozwolony(k, c)) << k << "," << t << " -> " << c;
            suma += p;
          }
          EXPECT_NEAR(suma, 1.0, 1e-12) << k << "," << t;
        }
      }
    }
  }
}

}  // namespace
