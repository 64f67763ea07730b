// The match as the front ends drive it, one entry at a time, with scripted
// draws: what the player is shown, and when the computer draws.
#include "mecz/mecz.h"

#include <gtest/gtest.h>

#include <vector>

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
  Mecz mecz(2, skryptLosowan());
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
  Mecz mecz(1, skryptLosowan());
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

}  // namespace
