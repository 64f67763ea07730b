// The second try's analysis: any entry's figure in a situation is the one
// the review gives the entry made and the best, and a match's mistakes come
// with the situations the player met them in.
#include "analiza/drugaProba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "analiza/dokladnosc.h"
#include "mecz/mecz.h"
#include "plansza/pole.h"
#include "sesja/przeciwnik.h"

namespace {

Rozwiazania& rozwiazania() {
  static Rozwiazania r;
  return r;
}

// A course as the history keeps it: the entry and the computer's cell of
// each turn, one digit each.
Przebieg przebieg(const std::string& cyfry) {
  Przebieg p;
  for (std::size_t i = 0; i + 1 < cyfry.size(); i += 2) {
    p.push_back({cyfry[i] - '0', cyfry[i + 1] - '0'});
  }
  return p;
}

// Bits 1 << entry of the entries listed.
int bity(std::initializer_list<int> wpisy) {
  int b = 0;
  for (const int w : wpisy) {
    b |= 1 << w;
  }
  return b;
}

TEST(DrugaProba, AnEntrysFigureIsTheReviewsForTheEntryMadeAndTheBest) {
  for (const Poziom poziom : wszystkiePoziomy) {
    bool bylBlad = false;
    for (std::uint32_t ziarno = 1; ziarno <= 4; ++ziarno) {
      // The centre where it is in reach, else the corner 9, else the wait:
      // mistakes, good entries and, at the hard level, waits.
      LosowanieC los(ziarno);
      Mecz mecz(przeciwnikPoziomu(poziom, rozwiazania()), los);
      for (int i = 0; !mecz.koniec() && i < 1000; ++i) {
        const Sytuacja s = mecz.sytuacja();
        const int wpis = ruchDozwolony(s.ty, srodek) && (i % 3 != 2) ? srodek
                         : ruchDozwolony(s.ty, 9)                    ? 9
                                                                     : 0;
        mecz.wpisz(wpis);
      }
      const std::optional<OdtworzonyMecz> m = odtworzMecz(poziom, mecz.przebieg());
      const std::optional<Przeglad> p = przegladMeczu(rozwiazania(), poziom, mecz.przebieg());
      ASSERT_TRUE(m && p);
      ASSERT_EQ(m->kroki.size(), p->ruchy.size());
      for (std::size_t i = 0; i < m->kroki.size(); ++i) {
        const Sytuacja& s = m->kroki[i].przed;
        const RuchWPrzegladzie& r = p->ruchy[i];
        bylBlad = bylBlad || r.ocena != Ocena::dobry;
        EXPECT_NEAR(wartoscWpisu(rozwiazania(), s, r.wpis), r.wartosc, 1e-12);
        double najlepsza = 0.0;
        for (int wpis = opis(poziom).odmowaKosztujeTure ? 0 : 1; wpis <= 9; ++wpis) {
          if (wpis != 0 && !ruchDozwolony(s.ty, wpis)) {
            continue;
          }
          const double v = wartoscWpisu(rozwiazania(), s, wpis);
          najlepsza = std::max(najlepsza, v);
          EXPECT_EQ((r.najlepsze >> wpis & 1) != 0, v >= r.przed - znikomaSzansa)
              << numer(poziom) << " " << ziarno << " " << i << " " << wpis;
        }
        // No entry is worth more than best play, and one is worth as much.
        EXPECT_NEAR(najlepsza, r.przed, 1e-9) << numer(poziom) << " " << ziarno << " " << i;
      }
    }
    EXPECT_TRUE(bylBlad) << numer(poziom);  // the entries compared were not only the best
  }
}

TEST(DrugaProba, TheMistakesOfAMatchComeWithTheirSituations) {
  // A real hard match: a wait on 6 in round 1 that gave away a tenth, and
  // a step to 3 in round 2 where the wait or the centre kept the win.
  const auto bledy = bledyMeczu(rozwiazania(), Poziom::trudny, przebieg("6509250605115636580405"));
  ASSERT_TRUE(bledy);
  ASSERT_EQ(bledy->size(), 2U);
  const BladMeczu& w1 = (*bledy)[0];
  EXPECT_EQ(w1.sytuacja.runda, 1);
  EXPECT_EQ(w1.sytuacja.komputer, 5);
  EXPECT_EQ(w1.sytuacja.ty, 6);
  EXPECT_EQ(w1.sytuacja.ruchy, 1);
  EXPECT_EQ(w1.sytuacja.odmowyOdPlanszy, 0);
  EXPECT_EQ(w1.ruch.wpis, 0);
  EXPECT_EQ(w1.ruch.ocena, Ocena::blad);
  EXPECT_EQ(w1.ruch.najlepsze, bity({2, 3, 5, 6, 8, 9}));
  const BladMeczu& w2 = (*bledy)[1];
  EXPECT_EQ(w2.sytuacja.runda, 2);
  EXPECT_EQ(w2.sytuacja.komputer, 6);
  EXPECT_EQ(w2.sytuacja.ty, 5);
  EXPECT_EQ(w2.sytuacja.ruchy, 1);
  EXPECT_EQ(w2.sytuacja.ruchyUcieczki, 3);
  EXPECT_EQ(w2.ruch.wpis, 3);
  EXPECT_EQ(w2.ruch.ocena, Ocena::grubyBlad);
  EXPECT_EQ(w2.ruch.najlepsze, bity({0, 5}));
  // The second try: the review's figures again, and whether it is best.
  const Proba czekanie = ocenProbe(rozwiazania(), w1, 0);
  EXPECT_NEAR(czekanie.wartosc, 0.9, 1e-9);
  EXPECT_FALSE(czekanie.najlepsza);
  const Proba srodekPola = ocenProbe(rozwiazania(), w1, 5);
  EXPECT_NEAR(srodekPola.wartosc, 1.0, 1e-9);
  EXPECT_TRUE(srodekPola.najlepsza);
  const Proba znowu = ocenProbe(rozwiazania(), w2, 3);
  EXPECT_NEAR(znowu.wartosc, 0.1, 1e-9);
  EXPECT_FALSE(znowu.najlepsza);
  EXPECT_TRUE(ocenProbe(rozwiazania(), w2, 0).najlepsza);

  // A wait before the blunder: the board shown is the one before it.
  const auto poCzekaniu =
      bledyMeczu(rozwiazania(), Poziom::trudny, przebieg("6556050858083658040203030302020405"));
  ASSERT_TRUE(poCzekaniu);
  ASSERT_EQ(poCzekaniu->size(), 1U);
  const Sytuacja& s = poCzekaniu->front().sytuacja;
  EXPECT_EQ(s.runda, 2);
  EXPECT_EQ(s.komputer, 8);
  EXPECT_EQ(s.ty, 5);
  EXPECT_EQ(s.odmowyOdPlanszy, 1);
  EXPECT_EQ(poCzekaniu->front().ruch.wpis, 3);
}

TEST(DrugaProba, OnceTheWinIsOutOfReachTheFiguresAreTheDraws) {
  // Caught after one move at the easy level: round 2 can only be drawn, by
  // a catch on the centre at once (the computer's one chance in four).
  const auto bledy = bledyMeczu(rozwiazania(), Poziom::latwy, przebieg("552855"));
  ASSERT_TRUE(bledy);
  ASSERT_EQ(bledy->size(), 2U);
  const BladMeczu& b = (*bledy)[1];
  EXPECT_EQ(b.ruch.miara, Miara::remis);
  EXPECT_EQ(b.ruch.wpis, 2);
  EXPECT_NEAR(b.ruch.przed, 0.25, 1e-12);
  EXPECT_NEAR(ocenProbe(rozwiazania(), b, 2).wartosc, 0.0, 1e-12);
  const Proba srodekPola = ocenProbe(rozwiazania(), b, 5);
  EXPECT_NEAR(srodekPola.wartosc, 0.25, 1e-12);
  EXPECT_TRUE(srodekPola.najlepsza);
  EXPECT_EQ((*bledy)[0].ruch.miara, Miara::wygrana);
}

TEST(DrugaProba, AMatchWithoutMistakesHasNoneAndNoMatchHasNoList) {
  const auto zadnych = bledyMeczu(
      rozwiazania(), Poziom::trudny,
      przebieg("6556255225562552255425512551255425532555581458145818581458151256185816561511"));
  ASSERT_TRUE(zadnych);
  EXPECT_TRUE(zadnych->empty());
  // A computer's move it never makes, and a match that never ends.
  EXPECT_FALSE(bledyMeczu(rozwiazania(), Poziom::trudny, przebieg("5555")));
  EXPECT_FALSE(bledyMeczu(rozwiazania(), Poziom::latwy, przebieg("8175")));
}

}  // namespace
