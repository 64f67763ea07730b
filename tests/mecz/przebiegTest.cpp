// The course of a match that the history keeps: the match writes it turn
// by turn, and replaying it gives back what the player saw and the result;
// a course that no match could take is refused.
#include "mecz/przebieg.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "mecz/mecz.h"

namespace {

// The master's strategy for the test: the computer stays where it is, or
// steps to the centre from a corner.
class DoSrodka final : public StrategiaKomputera {
 public:
  std::array<std::int32_t, 10> wagi(int, int komputer, int, int, int) const override {
    std::array<std::int32_t, 10> w{};
    w[komputer % 2 == 1 && komputer != 5 ? 5 : static_cast<std::size_t>(komputer)] = wagaCala;
    return w;
  }
};

std::string opisz(const Sytuacja& s) {
  return std::to_string(s.runda) + ":" + std::to_string(s.komputer) + "," + std::to_string(s.ty) +
         " n" + std::to_string(s.odmowyOdPlanszy) + " r" + std::to_string(s.ruchy) + " u" +
         std::to_string(s.ruchyUcieczki);
}

TEST(Przebieg, ReplayGivesBackWhatThePlayerSawAndTheResult) {
  const DoSrodka strategia;
  const std::array<Przeciwnik, 3> przeciwnicy{Przeciwnik::latwy(), Przeciwnik::trudny(),
                                              Przeciwnik::mistrz(strategia)};
  // Walks round the board, with entries out of reach and numbers that are
  // no cell among them (the wait at the hard level).
  const std::array<int, 12> wpisy{5, 0, 4, 77, 1, 2, 3, 9, 6, 5, 8, 7};
  for (const Przeciwnik& przeciwnik : przeciwnicy) {
    for (std::uint32_t ziarno = 1; ziarno <= 20; ++ziarno) {
      LosowanieC los(ziarno);
      Mecz mecz(przeciwnik, los);
      std::string widziane;
      for (std::size_t i = 0; !mecz.koniec() && i < 10000; ++i) {
        const std::string przed = opisz(mecz.sytuacja());
        const std::size_t tury = mecz.przebieg().size();
        mecz.wpisz(wpisy[i % wpisy.size()]);
        if (mecz.przebieg().size() > tury) {
          widziane += przed + "\n";
        }
      }
      ASSERT_TRUE(mecz.koniec());
      const auto odtworzony = odtworzMecz(przeciwnik.poziom(), mecz.przebieg());
      ASSERT_TRUE(odtworzony) << "level " << numer(przeciwnik.poziom()) << " seed " << ziarno;
      std::string odtworzone;
      for (const KrokMeczu& krok : odtworzony->kroki) {
        odtworzone += opisz(krok.przed) + "\n";
      }
      EXPECT_EQ(odtworzone, widziane);
      EXPECT_EQ(odtworzony->wynik.ruchyUcieczki, mecz.wynik().ruchyUcieczki);
      EXPECT_EQ(odtworzony->wynik.ruchyPogoni, mecz.wynik().ruchyPogoni);
    }
  }
}

TEST(Przebieg, ACourseThatNoMatchTakesIsRefused) {
  struct Przypadek {
    const char* co;
    Poziom poziom;
    Przebieg przebieg;
    bool caly;
  };
  // Caught on the centre at once in both rounds: a draw, 1 and 1.
  const Przypadek przypadki[] = {
      {"a whole match", Poziom::latwy, {{5, 5}, {5, 5}}, true},
      {"a wait at the hard level", Poziom::trudny, {{0, 5}, {5, 5}, {0, 5}, {5, 5}}, true},
      {"nothing", Poziom::latwy, {}, false},
      {"round 2 never ends", Poziom::latwy, {{5, 5}, {5, 6}}, false},
      {"a turn after the end", Poziom::latwy, {{5, 5}, {5, 5}, {5, 5}}, false},
      {"a turn after the end that catches nobody", Poziom::latwy, {{5, 5}, {5, 5}, {5, 6}}, false},
      {"an entry out of reach", Poziom::latwy, {{1, 1}, {5, 5}}, false},
      {"the computer jumps", Poziom::latwy, {{8, 3}, {5, 5}}, false},
      {"a cell that is none", Poziom::latwy, {{5, 10}, {5, 5}}, false},
      {"a wait at the easy level", Poziom::latwy, {{0, 5}, {5, 5}, {5, 5}}, false},
      {"a wait at the master level", Poziom::mistrz, {{0, 5}, {5, 5}, {5, 5}}, false},
  };
  for (const Przypadek& p : przypadki) {
    const auto mecz = odtworzMecz(p.poziom, p.przebieg);
    EXPECT_EQ(mecz.has_value(), p.caly) << p.co;
    if (mecz && p.caly) {
      EXPECT_EQ(mecz->wynik.ruchyUcieczki, 1) << p.co;
      EXPECT_EQ(mecz->wynik.ruchyPogoni, 1) << p.co;
    }
  }
}

}  // namespace
