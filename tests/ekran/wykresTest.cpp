// The review's text chart: the figures as block columns or ASCII, the
// rounds marked, sampled to fit the width.
#include "ekran/wykres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Wiersze = std::vector<std::string>;

// Columns on the screen: the bytes that begin a UTF-8 character.
int kolumny(const std::string& s) {
  int n = 0;
  for (const char c : s) {
    n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  }
  return n;
}

const std::vector<double> piecPunktow = {0.5, 0.75, 1.0, 0.25, 0.0};

TEST(Wykres, AsciiHalvesAndWholesWithRoundTwoMarked) {
  EXPECT_EQ(wykresPrzegladu(piecPunktow, 3, 80, 2, false), (Wiersze{
                                                               "100% | .#:",
                                                               "  0% |###:.",
                                                               "     +---+--",
                                                               "      1   2",
                                                           }));
  // A whole is what rounds to two halves of a row: 0.8 is one, 0.7 is not.
  EXPECT_EQ(wykresPrzegladu({0.2, 0.3, 0.7, 0.8}, 0, 80, 1, false)[0], "100% | ..#");
  // No points, no axis.
  EXPECT_EQ(wykresPrzegladu({}, 0, 80, 2, false), (Wiersze{"100% |", "  0% |"}));
}

TEST(Wykres, Utf8EighthsAndBoxDrawing) {
  EXPECT_EQ(wykresPrzegladu(piecPunktow, 3, 80, 2, true), (Wiersze{
                                                              "100% │ ▄█┊",
                                                              "  0% │███┊▄",
                                                              "     └───┴──",
                                                              "      1   2",
                                                          }));
  // Every eighth: 1/8 of a row is ▁, 7/8 is ▇.
  EXPECT_EQ(wykresPrzegladu({0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1.0}, 0, 80, 1, true)[0],
            "100% │▁▂▃▄▅▆▇█");
}

TEST(Wykres, TheScaleSpansTheMatchsRangeAndTheRoundsAreNamed) {
  // From 92,8% to 100%: the scale from 90% to 100%, a tenth in 4 rows of
  // 2 halves each (92,8% is 2 halves, 95% 4, 97,5% 6).
  const std::vector<double> w = {0.928, 0.95, 1.0, 0.975, 1.0};
  const Skala s = skalaWartosci(w);
  EXPECT_DOUBLE_EQ(s.od, 0.9);
  EXPECT_DOUBLE_EQ(s.doGory, 1.0);
  Skala nazwane = s;
  nazwane.runda1 = "runda 1";
  nazwane.runda2 = "runda 2";
  EXPECT_EQ(wykresPrzegladu(w, 3, 80, 4, false, nazwane), (Wiersze{
                                                              "100% |  #: #",
                                                              "     |  #:##",
                                                              "     | ##:##",
                                                              " 90% |###:##",
                                                              "     +---+--",
                                                              "      1   runda 2",
                                                          }));
  // Where round 1 has room, its name too; a name past the width, its
  // number (at 18 columns the points are sampled into 11).
  EXPECT_EQ(wykresPrzegladu(std::vector<double>(12, 0.5), 9, 80, 1, false, nazwane).back(),
            "      runda 1   runda 2");
  EXPECT_EQ(wykresPrzegladu(std::vector<double>(12, 0.5), 9, 18, 1, false, nazwane).back(),
            "      runda 1  2");
  // Ranges at the edges, a tenth at least.
  const struct {
    std::vector<double> w;
    double od, doGory;
  } zakresy[] = {{{1.0, 1.0}, 0.9, 1.0},   {{0.0, 0.0}, 0.0, 0.1}, {{0.5}, 0.4, 0.5},
                 {{0.41, 0.59}, 0.4, 0.6}, {{0.0, 1.0}, 0.0, 1.0}, {{}, 0.0, 1.0}};
  for (const auto& z : zakresy) {
    const Skala k = skalaWartosci(z.w);
    EXPECT_NEAR(k.od, z.od, 1e-12) << z.w.size();
    EXPECT_NEAR(k.doGory, z.doGory, 1e-12) << z.w.size();
  }
}

TEST(Wykres, TooManyPointsAreSampledEachRoundInItsShare) {
  // 20 points, 9 columns: round 1's ten in 5 (0 2 5 7 9), round 2's in 4
  // (10 13 16 19); the sampled ones a whole row or a half.
  std::vector<double> w(20, 0.0);
  for (const int i : {0, 5, 9, 10, 19}) {
    w[static_cast<std::size_t>(i)] = 1.0;
  }
  for (const int i : {2, 7, 13, 16}) {
    w[static_cast<std::size_t>(i)] = 0.5;
  }
  EXPECT_EQ(wykresPrzegladu(w, 10, 16, 1, false), (Wiersze{
                                                      "100% |#.#.#:#..#",
                                                      "     +-----+----",
                                                      "      1     2",
                                                  }));
}

TEST(Wykres, SampledRoundsKeepTheirFirstAndLastPoints) {
  // Every round's first and last point a whole row, the rest a half: a
  // point lost at a round's end shows as a half or a missing column.
  struct Przypadek {
    std::size_t punkty, runda2;
    int szerokosc;
    const char* wiersz;
  };
  for (const Przypadek& p : {
           // A round 2 of two points among many gets a second column from
           // round 1, where round 1 can spare one and keep its ends.
           Przypadek{30, 28, 20, "100% |#.........#:##"},
           Przypadek{30, 28, 11, "100% |##:##"},
           // The same for a round 1 of two points.
           Przypadek{30, 2, 20, "100% |##:#.........#"},
           Przypadek{30, 2, 11, "100% |##:##"},
           // A round of two columns spares none: the other round keeps one.
           Przypadek{30, 28, 10, "100% |##:#"},
           Przypadek{30, 2, 10, "100% |#:##"},
           // A round of one point needs one column; the other keeps the rest.
           Przypadek{29, 28, 20, "100% |#..........#:#"},
           Przypadek{30, 1, 20, "100% |#:#..........#"},
           // Round 2 past the end: no mark, and its column goes to round 1.
           Przypadek{20, 20, 12, "100% |#....#"},
           // One round, 20 points in 6 columns.
           Przypadek{20, 0, 12, "100% |#....#"},
       }) {
    std::vector<double> w(p.punkty, 0.5);
    for (const std::size_t i : {std::size_t{0}, p.runda2 - 1, p.runda2, p.punkty - 1}) {
      if (i < p.punkty) {
        w[i] = 1.0;
      }
    }
    EXPECT_EQ(wykresPrzegladu(w, p.runda2, p.szerokosc, 1, false)[0], p.wiersz)
        << p.punkty << " points, round 2 from " << p.runda2 << ", " << p.szerokosc << " columns";
  }
}

TEST(Wykres, ColumnsCountedAsDrawnSoThatTheCaptionKnowsASampledChart) {
  // The axis and round 2's mark take 7 of the width (6 without a round 2):
  // up to that many points each have a column, one more and they are
  // sampled. The count is the columns that the axis below shows.
  struct Przypadek {
    std::size_t punkty, runda2;
    int szerokosc;
    std::size_t kolumn;
  };
  for (const Przypadek& p :
       {Przypadek{73, 30, 80, 73}, Przypadek{74, 30, 80, 73}, Przypadek{74, 0, 80, 74},
        Przypadek{75, 0, 80, 74}, Przypadek{74, 74, 80, 74}, Przypadek{33, 10, 40, 33},
        Przypadek{55, 9, 40, 33}, Przypadek{5, 3, 80, 5}, Przypadek{30, 2, 3, 2},
        Przypadek{30, 0, 3, 1}}) {
    EXPECT_EQ(kolumnyWykresu(p.punkty, p.runda2, p.szerokosc), p.kolumn)
        << p.punkty << " points, round 2 from " << p.runda2 << ", " << p.szerokosc << " columns";
    const Wiersze w =
        wykresPrzegladu(std::vector<double>(p.punkty, 0.5), p.runda2, p.szerokosc, 1, false);
    const bool znacznik = p.runda2 > 0 && p.runda2 < p.punkty;
    EXPECT_EQ(w[1].size() - 6 - (znacznik ? 1 : 0), p.kolumn) << w[1];
  }
}

TEST(Wykres, EveryLineFitsTheWidthWithOneMarkForRoundTwo) {
  // A long round 1 and a round 2 of one turn (two points) among them: the
  // mark and its "2" stay.
  struct Przypadek {
    std::size_t punkty, runda2;
    int szerokosc;
  };
  for (const Przypadek p : {Przypadek{30, 1, 20}, Przypadek{30, 29, 20}, Przypadek{300, 150, 40},
                            Przypadek{2000, 3, 80}, Przypadek{75, 40, 80}, Przypadek{7, 0, 40},
                            Przypadek{151, 149, 80}, Przypadek{151, 2, 80}, Przypadek{9, 7, 9}}) {
    for (const bool utf8 : {false, true}) {
      const Wiersze w =
          wykresPrzegladu(std::vector<double>(p.punkty, 0.6), p.runda2, p.szerokosc, 4, utf8);
      ASSERT_EQ(w.size(), 6u);
      for (const std::string& s : w) {
        EXPECT_LE(kolumny(s), p.szerokosc) << s;
      }
      const std::string tick = utf8 ? "┴" : "+";
      const std::size_t pierwszy = w[4].find(tick, 6);
      EXPECT_EQ(pierwszy != std::string::npos, p.runda2 > 0) << w[4];
      if (pierwszy != std::string::npos) {
        EXPECT_EQ(w[4].find(tick, pierwszy + 1), std::string::npos) << w[4];
        EXPECT_NE(w[5].find('2'), std::string::npos) << w[5];
      }
    }
  }
}

}  // namespace
