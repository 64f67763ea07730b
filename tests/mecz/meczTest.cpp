// The match as the front ends drive it, one entry at a time, with scripted
// draws: what the player is shown, and when the computer draws.
#include "mecz/mecz.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "mecz/losowanieSystemowe.h"
#include "mecz/skryptowanyMecz.h"

namespace {

using MeczKrokami = SkryptowanyMecz;
using R = RodzajZdarzenia;

std::vector<R> rodzaje(const Zdarzenia& zdarzenia) {
  std::vector<R> wynik;
  for (const Zdarzenie& z : zdarzenia) {
    wynik.push_back(z.rodzaj);
  }
  return wynik;
}

TEST_F(MeczKrokami, AtTheHardLevelTheComputerDrawsWhenItsTurnComesAndMovesUnseen) {
  // The computer goes 1 -> 5 -> 9 while both entries are refused; on 9 it
  // catches the player, who never saw it leave cell 1.
  losowania({0, 8, 5, 0, 10});
  Mecz mecz(Przeciwnik::trudny(), skryptLosowan());
  EXPECT_EQ(liczbaZasiewow(), 1);
  EXPECT_EQ(zuzyteLosowania(), 1u) << "the first turn's choice is made before the prompt";

  EXPECT_EQ(rodzaje(mecz.wpisz(0)), std::vector<R>{R::odrzucony});
  EXPECT_EQ(zuzyteLosowania(), 2u);
  EXPECT_EQ(mecz.sytuacja().komputer, 1) << "the board shown last still holds it on 1";
  EXPECT_EQ(mecz.sytuacja().odmowyOdPlanszy, 1);
  EXPECT_EQ(mecz.sytuacja().ruchy, 0);

  const Zdarzenia koniec = mecz.wpisz(7);  // no move from 9 to 7
  EXPECT_EQ(rodzaje(koniec),
            (std::vector<R>{R::odrzucony, R::koniecRundy, R::zmianaRol, R::plansza}));
  EXPECT_EQ(koniec[1].runda, 1);
  EXPECT_EQ(koniec[1].ruchy, 0);
  EXPECT_EQ(koniec[3].komputer, 9);
  EXPECT_EQ(koniec[3].ty, 1);
  const Sytuacja& s = mecz.sytuacja();
  EXPECT_EQ(s.runda, 2);
  EXPECT_EQ(s.komputer, 9);
  EXPECT_EQ(s.ty, 1);
  EXPECT_EQ(s.odmowyOdPlanszy, 0);
  EXPECT_EQ(s.ruchyUcieczki, 0);

  // Round 2: the player takes 5 and sees where the computer fled.
  const Zdarzenia ruch = mecz.wpisz(5);
  ASSERT_EQ(rodzaje(ruch), std::vector<R>{R::plansza});
  EXPECT_EQ(ruch[0].ty, 5);
  EXPECT_EQ(mecz.sytuacja().komputer, ruch[0].komputer);
  EXPECT_EQ(mecz.sytuacja().ruchy, 1);

  const Zdarzenia raport = mecz.wpisz(0);
  EXPECT_EQ(rodzaje(raport), (std::vector<R>{R::odrzucony, R::koniecRundy, R::raport}));
  EXPECT_TRUE(mecz.koniec());
  EXPECT_EQ(raport[2].wynik.ruchyUcieczki, 0);
  EXPECT_EQ(raport[2].wynik.ruchyPogoni, 1);
  EXPECT_EQ(mecz.wynik().ruchyPogoni, 1);
}

TEST_F(MeczKrokami, AtTheEasyLevelARefusedEntryDrawsNothingAndTheComputerAnswersAMove) {
  // The player steps 9 -> 5; the computer's candidate 9 is refused from
  // cell 1, then 2 is taken.
  losowania({8, 1});
  Mecz mecz(Przeciwnik::latwy(), skryptLosowan());
  EXPECT_EQ(zuzyteLosowania(), 0u);
  EXPECT_EQ(rodzaje(mecz.wpisz(1)), std::vector<R>{R::odrzucony});
  EXPECT_EQ(zuzyteLosowania(), 0u);
  const Zdarzenia ruch = mecz.wpisz(5);
  ASSERT_EQ(rodzaje(ruch), std::vector<R>{R::plansza});
  EXPECT_EQ(ruch[0].komputer, 2);
  EXPECT_EQ(ruch[0].ty, 5);
  EXPECT_EQ(mecz.sytuacja().komputer, 2);
  EXPECT_FALSE(mecz.koniec());
}

// A master's strategy for the test: the computer always to the cell after
// its own (9 wraps to 1) with weight 3/4 of the whole, staying with the rest.
class StrategiaTestowa final : public StrategiaKomputera {
 public:
  std::array<std::int32_t, 10> wagi(int, int komputer, int, int, int) const override {
    std::array<std::int32_t, 10> w{};
    w[static_cast<std::size_t>(komputer)] = wagaCala / 4;
    w[static_cast<std::size_t>(komputer % 9 + 1)] = wagaCala - wagaCala / 4;
    return w;
  }
};

TEST_F(MeczKrokami, AtTheMasterLevelARefusedEntryIsOnlyAskedAgainAndEveryTurnDrawsOnce) {
  // First turn: a draw below a quarter keeps the computer on 1; a draw
  // above moves it to 2. A refused entry neither draws nor moves nor counts.
  const StrategiaTestowa strategia;
  losowania({wagaCala / 4 - 1, wagaCala / 4, wagaCala - 1, 0});
  Mecz mecz(Przeciwnik::mistrz(strategia), skryptLosowan());
  EXPECT_EQ(zuzyteLosowania(), 1u) << "the first turn's choice is made before the prompt";
  EXPECT_EQ(rodzaje(mecz.wpisz(0)), std::vector<R>{R::odrzucony});
  EXPECT_EQ(rodzaje(mecz.wpisz(1)), std::vector<R>{R::odrzucony});
  EXPECT_EQ(zuzyteLosowania(), 1u);
  EXPECT_EQ(mecz.sytuacja().ruchy, 0);
  EXPECT_EQ(mecz.sytuacja().odmowyOdPlanszy, 0);

  const Zdarzenia pierwszy = mecz.wpisz(8);
  ASSERT_EQ(rodzaje(pierwszy), std::vector<R>{R::plansza});
  EXPECT_EQ(pierwszy[0].komputer, 1) << "a draw below the first weight keeps it on 1";
  EXPECT_EQ(mecz.sytuacja().ruchy, 1);
  EXPECT_EQ(zuzyteLosowania(), 2u);

  const Zdarzenia drugi = mecz.wpisz(5);
  ASSERT_EQ(rodzaje(drugi), std::vector<R>{R::plansza});
  EXPECT_EQ(drugi[0].komputer, 2) << "a draw of a quarter moves it on";
  // Its third choice, from 2 with the next draw, is 3, where the player
  // steps too: the round ends after three moves.
  const Zdarzenia trzeci = mecz.wpisz(3);
  EXPECT_EQ(rodzaje(trzeci),
            (std::vector<R>{R::plansza, R::koniecRundy, R::zmianaRol, R::plansza}));
  EXPECT_EQ(trzeci[1].ruchy, 3);
  EXPECT_EQ(zuzyteLosowania(), 4u) << "round 2's first choice is made at once";
}

// The master's unseeded draws: in range, every remainder of a small modulus
// taken, and two sources, like two sessions, not in step.
TEST(LosowanieSystemowe, DrawsEveryRemainderAndTwoSourcesDiffer) {
  LosowanieSystemowe a;
  LosowanieSystemowe b;
  a.zasiej();
  b.zasiej();
  std::array<int, 9> ile{};
  for (int i = 0; i < 900; ++i) {
    const int los = a.losuj(9);
    ASSERT_GE(los, 0);
    ASSERT_LT(los, 9);
    ++ile[static_cast<std::size_t>(los)];
  }
  for (int reszta = 0; reszta < 9; ++reszta) {
    EXPECT_GT(ile[static_cast<std::size_t>(reszta)], 0) << reszta;
  }
  // Two runs of 1000 draws out of 2^30 agree by chance with 2^-30000.
  std::vector<int> pierwsze;
  std::vector<int> drugie;
  for (int i = 0; i < 1000; ++i) {
    pierwsze.push_back(a.losuj(wagaCala));
    drugie.push_back(b.losuj(wagaCala));
    ASSERT_GE(pierwsze.back(), 0);
    ASSERT_LT(pierwsze.back(), wagaCala);
  }
  EXPECT_NE(pierwsze, drugie);
}

}  // namespace

namespace {

// An entry gives at most a board, the end of its round, the change of sides
// and the next board; a fifth event would be a fault of the match.
TEST(ZdarzeniaDeathTest, AFifthEventStopsTheProgramRatherThanWritePastTheEnd) {
  Zdarzenia z;
  for (std::size_t i = 0; i < Zdarzenia::najwiecej; ++i) {
    z.dodaj(Zdarzenie{});
  }
  EXPECT_EQ(z.size(), 4U);
  EXPECT_DEATH(z.dodaj(Zdarzenie{}), "");
}

}  // namespace
