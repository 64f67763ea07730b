// The solution against positions worked out by hand.
#include "analiza/rozwiazanie.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plansza/pole.h"

namespace {

// A computer that jumps to any of the nine cells with 1/9, whatever happens:
// every move of the player is caught with 1/9, so both counts are geometric
// with p = 1/9 (mean 9), and for two such counts U and C the chances are
// P(U = C) = p / (2 - p) = 1/17 and P(U > C) = P(U < C) = 8/17.
Model skaczacy(bool odmowy) {
  Model m;
  m.odmowy = odmowy;
  for (std::size_t k = 1; k <= 9; ++k) {
    for (std::size_t t = 1; t <= 9; ++t) {
      for (std::size_t c = 1; c <= 9; ++c) {
        m.ucieczka[k][t][c] = 1.0 / 9;
        m.pogon[k][t][c] = 1.0 / 9;
      }
    }
  }
  return m;
}

TEST(Rozwiazanie, AGeometricCountHasItsClosedForm) {
  const Rozwiazanie r = rozwiaz(skaczacy(false));
  for (int runda : {1, 2}) {
    const RozkladRuchow best = rozkladNajlepszy(r, runda);
    const RozkladRuchow losowy = rozkladLosowy(r.model, runda);
    for (const RozkladRuchow* d : {&best, &losowy}) {
      EXPECT_NEAR(d->srednia, 9.0, 1e-9);
      EXPECT_NEAR(d->p.at(0), 0.0, 1e-15);
      EXPECT_NEAR(d->p.at(1), 1.0 / 9, 1e-12);
      EXPECT_NEAR(d->p.at(5), std::pow(8.0 / 9, 4) / 9, 1e-12);
    }
  }
  EXPECT_NEAR(r.oczekiwana1[1][9], 9.0, 1e-9);
  EXPECT_NEAR(r.oczekiwana2[9][1], 9.0, 1e-9);
  const Para mecz = szanseMeczu(r);
  EXPECT_NEAR(mecz.wygrana, 8.0 / 17, 1e-9);
  EXPECT_NEAR(mecz.remis, 1.0 / 17, 1e-9);
  const Para losowo = szanseZRozkladow(rozkladLosowy(r.model, 1), rozkladLosowy(r.model, 2));
  EXPECT_NEAR(losowo.wygrana, 8.0 / 17, 1e-9);
  EXPECT_NEAR(losowo.remis, 1.0 / 17, 1e-9);
}

TEST(Rozwiazanie, WaitingWithRefusedEntriesForAComputerThatComesCostsNoMoves) {
  // The same computer lands on the player's own cell with 1/9 every turn:
  // in round 2 refused entries catch it with no move counted, and round 1
  // lasts one move or more, so best play always wins.
  const Rozwiazanie r = rozwiaz(skaczacy(true));
  const RozkladRuchow pogon = rozkladNajlepszy(r, 2);
  EXPECT_NEAR(pogon.srednia, 0.0, 1e-12);
  EXPECT_NEAR(pogon.p.at(0), 1.0, 1e-12);
  EXPECT_EQ(r.ruchy2[9][1][0], wpisOdmowy);
  EXPECT_NEAR(szanseMeczu(r).wygrana, 1.0, 1e-9);
  EXPECT_NEAR(rozkladNajlepszy(r, 1).srednia, 9.0, 1e-9);
}

TEST(Rozwiazanie, HardRoundOneCatchesOnlyEverySecondTurnWithOneInTen) {
  // From a corner the chaser always goes to the centre, so a player off the
  // centre is safe that turn; from the centre it takes an edge player's
  // own cell or stays with 1/10 each, and the player, now on an edge, stays
  // or takes the centre. So the count is 2G with G geometric, p = 1/10:
  // P(2j) = 0.9^(j-1) / 10, no odd counts, mean 20.
  for (bool odmowy : {false, true}) {
    const Rozwiazanie r = rozwiaz(modelTrudny(odmowy));
    EXPECT_NEAR(r.oczekiwana1[1][9], 20.0, 1e-9);
    const RozkladRuchow d = rozkladNajlepszy(r, 1);
    EXPECT_NEAR(d.srednia, 20.0, 1e-9);
    EXPECT_NEAR(d.p.at(1), 0.0, 1e-15);
    EXPECT_NEAR(d.p.at(2), 0.1, 1e-12);
    EXPECT_NEAR(d.p.at(3), 0.0, 1e-15);
    EXPECT_NEAR(d.p.at(4), 0.09, 1e-12);
    EXPECT_NEAR(d.p.at(6), 0.081, 1e-12);
  }
}

TEST(Rozwiazanie, RefusedEntriesMakeTheHardLevelASureWin) {
  // Round 2: one move to the centre (the computer, fleeing from 9 against
  // 1, goes to 6 or 8 and cannot be there), then refused entries: from
  // every cell the computer steps onto the centre with 3/20 or more, so
  // it is caught with no more moves counted. Round 1 lasts 2 moves or more.
  const Rozwiazanie r = rozwiaz(modelTrudny(true));
  EXPECT_NEAR(szanseMeczu(r).wygrana, 1.0, 1e-9);
  EXPECT_NEAR(szanseMeczu(r).remis, 0.0, 1e-9);
  EXPECT_NEAR(r.oczekiwana2[9][1], 1.0, 1e-9);
  EXPECT_EQ(r.ruchy2[9][1][0], 5);
  for (int k = 1; k <= 9; ++k) {
    if (k != 5) {
      EXPECT_EQ(r.ruchy2[static_cast<std::size_t>(k)][5][0], wpisOdmowy) << k;
    }
  }
  // With round 1 lost after one move, round 2 can only be drawn.
  Sytuacja s;
  s.poziom = Poziom::trudny;
  s.runda = 2;
  s.komputer = 9;
  s.ty = 1;
  s.ruchyUcieczki = 1;
  EXPECT_NEAR(najlepszyRuch(r, s).wartosc.wygrana, 0.0, 1e-12);
  EXPECT_NEAR(najlepszyRuch(r, s).wartosc.remis, 1.0, 1e-9);
}

TEST(Rozwiazanie, ALostMatchIsPlayedOutByMovesNeverByWaiting) {
  // Round 2 with more moves than round 1: lost whatever comes. Refused
  // entries would count no move, but waiting turn after turn ends nothing
  // for sure, so best play moves, and by the fewest moves expected.
  const Rozwiazanie r = rozwiaz(modelTrudny(true));
  for (int k = 1; k <= 9; ++k) {
    for (int t = 1; t <= 9; ++t) {
      for (int n = 0; n <= 3 && k != t; ++n) {
        Sytuacja s;
        s.poziom = Poziom::trudny;
        s.runda = 2;
        s.komputer = k;
        s.ty = t;
        s.ruchyUcieczki = 2;
        s.ruchy = 3;
        s.odmowyOdPlanszy = n;
        const Decyzja d = najlepszyRuch(r, s);
        EXPECT_NE(d.ruch, wpisOdmowy) << k << t << n;
        EXPECT_TRUE(ruchDozwolony(t, d.ruch)) << k << t << n;
        EXPECT_EQ(d.wartosc.wygrana, 0.0);
        EXPECT_EQ(d.wartosc.remis, 0.0);
      }
    }
  }
}

TEST(Rozwiazanie, AMoveThatCannotBeCaughtIsPreferred) {
  // From 1 the computer can reach 1, 2, 4 and 5 (easy), or goes to 5
  // (hard): of the player's moves from 9 only 5 can be caught.
  for (const Model& m : {modelLatwy(), modelTrudny(true), modelTrudny(false)}) {
    const Rozwiazanie r = rozwiaz(m);
    EXPECT_NE(r.ruch1[1][9], 5);
    Sytuacja s;
    EXPECT_NE(najlepszyRuch(r, s).ruch, 5);
    EXPECT_TRUE(ruchDozwolony(9, najlepszyRuch(r, s).ruch));
  }
}

TEST(Rozwiazanie, ForwardAndBackwardAgreeAndRandomPlayIsFairAtTheEasyLevel) {
  for (const Model& m : {modelLatwy(), modelTrudny(true), modelTrudny(false)}) {
    const Rozwiazanie r = rozwiaz(m);
    EXPECT_NEAR(rozkladNajlepszy(r, 1).srednia, r.oczekiwana1[1][9], 1e-9);
    EXPECT_NEAR(rozkladNajlepszy(r, 2).srednia, r.oczekiwana2[9][1], 1e-9);
    // Best play for the match does at least as well as random play.
    const Para losowo = szanseZRozkladow(rozkladLosowy(m, 1), rozkladLosowy(m, 2));
    EXPECT_GE(szanseMeczu(r).wygrana, losowo.wygrana);
  }
  // At the easy level both rounds are the same random walk seen from either
  // side, so a random player wins exactly as often as he loses.
  const Model latwy = modelLatwy();
  const Para losowo = szanseZRozkladow(rozkladLosowy(latwy, 1), rozkladLosowy(latwy, 2));
  EXPECT_NEAR(losowo.wygrana, 1.0 - losowo.wygrana - losowo.remis, 1e-9);
}

}  // namespace
