// The review of a match: its figures are the hints' own, a planted bad
// move costs what the hints say it gives away, and the figures of a match
// add up from its start to its result.
#include "analiza/przeglad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "mecz/mecz.h"
#include "sesja/podpowiedz.h"
#include "sesja/przeciwnik.h"

namespace {

Rozwiazania& rozwiazania() {
  static Rozwiazania r;
  return r;
}

// The hint's figure for a situation at a level.
double figura(const Sytuacja& s) {
  return podpowiedzDla(rozwiazania(), s).wartosc;
}

Sytuacja poczatek(Poziom poziom) {
  Sytuacja s;
  s.poziom = poziom;
  return s;
}

// A match played by `wybor` (the situation's hint to an entry) against the
// level's computer, and its review.
template <typename Wybor>
Przeglad zagraj(Poziom poziom, std::uint32_t ziarno, Wybor wybor) {
  LosowanieC los(ziarno);
  Mecz mecz(przeciwnikPoziomu(poziom, rozwiazania()), los);
  for (int i = 0; !mecz.koniec() && i < 100000; ++i) {
    mecz.wpisz(wybor(mecz.sytuacja()));
  }
  const auto p = przegladMeczu(rozwiazania(), poziom, mecz.przebieg());
  EXPECT_TRUE(p.has_value());
  return p.value_or(Przeglad{});
}

// The first cell that the hint plays, or the wait.
int zaPodpowiedzia(const Sytuacja& s) {
  const Podpowiedz p = podpowiedzDla(rozwiazania(), s);
  for (int c = 1; c <= 9; ++c) {
    if (p.pola[static_cast<std::size_t>(c)] > 1e-9) {
      return c;
    }
  }
  return 0;
}

TEST(Przeglad, StartsFromTheHintsFigureAndAddsUpToTheResult) {
  for (const Poziom poziom : wszystkiePoziomy) {
    for (std::uint32_t ziarno = 1; ziarno <= 5; ++ziarno) {
      // The hint, but on an odd seed a step towards the centre first.
      bool pierwszy = ziarno % 2 == 1;
      const Przeglad p = zagraj(poziom, ziarno, [&pierwszy](const Sytuacja& s) {
        const int wpis = pierwszy ? 5 : zaPodpowiedzia(s);
        pierwszy = false;
        return wpis;
      });
      ASSERT_FALSE(p.ruchy.empty());
      EXPECT_NEAR(p.start, figura(poczatek(poziom)), 1e-12);
      const Werdykt w = werdykt(p.wynik.ruchyUcieczki, p.wynik.ruchyPogoni);
      // Each stretch of one measure adds up from its first figure to its
      // last; a win's stretch that a draw's follows ends with the win gone.
      double suma = p.start;
      for (std::size_t i = 0; i < p.ruchy.size(); ++i) {
        const RuchWPrzegladzie& r = p.ruchy[i];
        EXPECT_GE(r.koszt, 0.0);
        EXPECT_LE(r.koszt, r.przed + 1e-12);
        EXPECT_NEAR(r.wartosc + r.koszt, r.przed, 1e-9);
        suma += (r.wartosc - r.przed) + (r.po - r.wartosc);
        if (i + 1 == p.ruchy.size()) {
          const double wynik =
              r.miara == Miara::remis ? (w == Werdykt::remis ? 1.0 : 0.0) : p.koniec;
          EXPECT_NEAR(suma, wynik, 1e-9);
          EXPECT_NEAR(r.po, wynik, 1e-9);
        } else if (p.ruchy[i + 1].miara == r.miara) {
          EXPECT_DOUBLE_EQ(r.po, p.ruchy[i + 1].przed);
        } else {
          EXPECT_EQ(r.miara, Miara::wygrana);
          EXPECT_NEAR(r.po, 0.0, 1e-9);
          EXPECT_NE(poziom, Poziom::mistrz);  // there the figure is the expected score
          suma = p.ruchy[i + 1].przed;
        }
      }
      const double wynik = w == Werdykt::wygrana                             ? 1.0
                           : w == Werdykt::remis && poziom == Poziom::mistrz ? 0.5
                                                                             : 0.0;
      EXPECT_EQ(p.koniec, wynik);
    }
  }
}

TEST(Przeglad, StartingFiguresOfEachLevel) {
  // Best play wins for sure at the hard level; the others as the analysis says.
  EXPECT_NEAR(zagraj(Poziom::trudny, 1, zaPodpowiedzia).start, 1.0, 1e-12);
  const Przeglad latwy = zagraj(Poziom::latwy, 1, zaPodpowiedzia);
  EXPECT_GT(latwy.start, 0.5);
  EXPECT_LT(latwy.start, 1.0);
  const Przeglad mistrz = zagraj(Poziom::mistrz, 1, zaPodpowiedzia);
  EXPECT_NEAR(mistrz.start, rozwiazania().mistrza().wartosc(), 1e-15);
}

TEST(Przeglad, StepNextToTheComputerIsABlunderAtTheHardLevel) {
  // From 9 onto the centre, where the computer in corner 1 steps for sure:
  // caught after one move, and round 2 can at best draw. The hint's chance
  // at the start was 1; after, 0.
  const Przeglad p = zagraj(Poziom::trudny, 3, [](const Sytuacja& s) {
    return s.runda == 1 && s.ruchy == 0 ? 5 : zaPodpowiedzia(s);
  });
  const RuchWPrzegladzie& r = p.ruchy.front();
  EXPECT_EQ(r.wpis, 5);
  EXPECT_NEAR(r.przed, 1.0, 1e-12);
  EXPECT_NEAR(r.wartosc, 0.0, 1e-12);
  EXPECT_NEAR(r.koszt, 1.0, 1e-12);
  EXPECT_EQ(r.ocena, Ocena::grubyBlad);
  // Staying on 9 or stepping along an edge keeps the win.
  EXPECT_EQ(r.najlepsze, (1 << 6) | (1 << 8) | (1 << 9));
  EXPECT_FALSE(r.jedyny);
  EXPECT_EQ(r.komputer, 5);
  EXPECT_TRUE(r.koniecRundy);
  EXPECT_FALSE(r.losowal);  // from a corner it always takes the centre
  EXPECT_EQ(p.najwiekszyKoszt, 0);
  EXPECT_EQ(p.poRundzie1, 0.0);
  // With the win gone, round 2 is measured by the chance of a draw, the
  // hint's: a catch within one move draws for sure from the start.
  EXPECT_NEAR(p.remisPoRundzie1, 1.0, 1e-9);
  ASSERT_GT(p.ruchy.size(), 1U);
  for (std::size_t i = 1; i < p.ruchy.size(); ++i) {
    EXPECT_EQ(p.ruchy[i].miara, Miara::remis) << i;
  }
  EXPECT_NEAR(p.ruchy[1].przed, 1.0, 1e-9);
  EXPECT_EQ(werdykt(p.wynik.ruchyUcieczki, p.wynik.ruchyPogoni), Werdykt::remis);
}

TEST(Przeglad, ARefusedCellIsShownAsTypedAndLosesTheTurnAsTheWait) {
  // At the hard level, from 9: 1 is out of reach twice, then the hint.
  int odmowy = 0;
  const Przeglad p = zagraj(Poziom::trudny, 3, [&odmowy](const Sytuacja& s) {
    return s.runda == 1 && odmowy++ < 2 ? 1 : zaPodpowiedzia(s);
  });
  ASSERT_GT(p.ruchy.size(), 2U);
  for (std::size_t i = 0; i < 2; ++i) {
    const RuchWPrzegladzie& r = p.ruchy[i];
    EXPECT_EQ(r.wpis, 0);
    EXPECT_EQ(r.odrzucony, 1);
    EXPECT_EQ(r.zPola, 9);
    EXPECT_EQ(r.czekanie, static_cast<int>(i) + 1);
    EXPECT_EQ(r.numer, 1);
    EXPECT_EQ(r.komputer, 0);  // unseen
  }
  EXPECT_EQ(p.ruchy[2].czekanie, 0);
  EXPECT_EQ(p.ruchy[2].odrzucony, 0);
  EXPECT_NE(p.ruchy[2].wpis, 0);
}

TEST(Przeglad, TheLuckiestTurnIsTheComputersMoveThatChangedTheFigureMost) {
  for (std::uint32_t ziarno = 1; ziarno <= 6; ++ziarno) {
    const Przeglad p = zagraj(Poziom::latwy, ziarno, zaPodpowiedzia);
    int najwiekszy = -1;
    double zmiana = 0.0;
    for (std::size_t i = 0; i < p.ruchy.size(); ++i) {
      const RuchWPrzegladzie& r = p.ruchy[i];
      const double z = std::fabs(r.po - r.wartosc);
      if (r.losowal && z >= 0.005 && z > zmiana) {
        najwiekszy = static_cast<int>(i);
        zmiana = z;
      }
    }
    EXPECT_EQ(p.najwiekszyLos, najwiekszy) << ziarno;
  }
}

TEST(Przeglad, MovesByTheHintCostNothing) {
  for (const Poziom poziom : wszystkiePoziomy) {
    for (std::uint32_t ziarno = 1; ziarno <= 5; ++ziarno) {
      const Przeglad p = zagraj(poziom, ziarno, zaPodpowiedzia);
      for (const RuchWPrzegladzie& r : p.ruchy) {
        EXPECT_LT(r.koszt, 1e-9) << numer(poziom) << " " << ziarno;
        EXPECT_EQ(r.ocena, Ocena::dobry);
        EXPECT_NE(r.najlepsze & (1 << r.wpis), 0);
      }
      EXPECT_EQ(p.najwiekszyKoszt, -1);
    }
  }
}

TEST(Przeglad, EveryCellInTheMastersSupportCostsNothing) {
  // The player draws among the cells of its equilibrium strategy, a
  // different one each turn.
  int n = 0;
  const Przeglad p = zagraj(Poziom::mistrz, 7, [&n](const Sytuacja& s) {
    const int bity = polaPodpowiedzi(podpowiedzDla(rozwiazania(), s));
    int ile = 0;
    for (int c = 1; c <= 9; ++c) {
      ile += (bity >> c) & 1;
    }
    int k = n++ % ile;
    for (int c = 1; c <= 9; ++c) {
      if (((bity >> c) & 1) != 0 && k-- == 0) {
        return c;
      }
    }
    return 0;
  });
  for (const RuchWPrzegladzie& r : p.ruchy) {
    EXPECT_LT(r.koszt, 1e-9);
  }
}

TEST(Przeglad, TheCostliestEntryIsTheDearestOfTheMatch) {
  // The centre at every turn: at the easy level, seed 2, the first entry
  // costs most and later ones cost less, yet over half a point.
  const Przeglad pierwszy = zagraj(Poziom::latwy, 2, [](const Sytuacja&) { return 5; });
  ASSERT_GT(pierwszy.ruchy.size(), 2U);
  EXPECT_EQ(pierwszy.najwiekszyKoszt, 0);
  EXPECT_NEAR(pierwszy.ruchy[0].koszt, 0.219, 0.001);
  EXPECT_GE(pierwszy.ruchy[1].koszt, 0.005);
  EXPECT_LT(pierwszy.ruchy[1].koszt, pierwszy.ruchy[0].koszt);
  for (std::uint32_t ziarno = 1; ziarno <= 6; ++ziarno) {
    const Przeglad p = zagraj(Poziom::latwy, ziarno, [](const Sytuacja&) { return 5; });
    int najdrozszy = -1;
    for (std::size_t i = 0; i < p.ruchy.size(); ++i) {
      if (p.ruchy[i].koszt >= 0.005 &&
          (najdrozszy < 0 ||
           p.ruchy[i].koszt > p.ruchy[static_cast<std::size_t>(najdrozszy)].koszt)) {
        najdrozszy = static_cast<int>(i);
      }
    }
    EXPECT_EQ(p.najwiekszyKoszt, najdrozszy) << ziarno;
  }
}

TEST(Przeglad, AComputerThatCatchesTheWaitingPlayerIsSeen) {
  // At the hard level the player waits on 9 until caught: the waits before
  // hide the computer, the catch shows it on the player's own cell.
  int zlapany = 0;
  for (std::uint32_t ziarno = 1; ziarno <= 20; ++ziarno) {
    const Przeglad p =
        zagraj(Poziom::trudny, ziarno, [](const Sytuacja& s) { return s.runda == 1 ? 0 : 5; });
    for (const RuchWPrzegladzie& r : p.ruchy) {
      if (r.runda == 1) {
        EXPECT_EQ(r.wpis, 0);
        EXPECT_EQ(r.komputer, r.koniecRundy ? 9 : 0) << ziarno;
        zlapany += r.koniecRundy ? 1 : 0;
      }
    }
  }
  EXPECT_EQ(zlapany, 20);
}

TEST(Przeglad, TheEasyComputerDrawsAtRandom) {
  const Przeglad p = zagraj(Poziom::latwy, 2, zaPodpowiedzia);
  for (const RuchWPrzegladzie& r : p.ruchy) {
    EXPECT_TRUE(r.losowal);
    EXPECT_NE(r.komputer, 0);
  }
}

TEST(Przeglad, ADamagedCourseHasNoReview) {
  EXPECT_FALSE(przegladMeczu(rozwiazania(), Poziom::latwy, {{5, 5}}));
  EXPECT_FALSE(przegladMeczu(rozwiazania(), Poziom::latwy, {}));
  // Steps to neighbouring cells that the computer never takes: at the hard
  // level from corner 1 it always goes to the centre, and from corner 9,
  // fleeing a player on 1, to 6 or 8; the master never flees onto the
  // centre from 9 either.
  EXPECT_FALSE(przegladMeczu(rozwiazania(), Poziom::trudny, {{5, 4}, {4, 4}, {5, 5}}));
  EXPECT_FALSE(przegladMeczu(rozwiazania(), Poziom::trudny, {{5, 5}, {5, 5}}));
  EXPECT_FALSE(przegladMeczu(rozwiazania(), Poziom::mistrz, {{5, 5}, {5, 5}}));
  // A course with the computer where it can go is reviewed.
  EXPECT_TRUE(przegladMeczu(rozwiazania(), Poziom::trudny, {{5, 5}, {5, 8}, {5, 5}}));
}

TEST(Przeglad, TheWaitIsListedAmongTheBetterEntries) {
  // At the hard level round 1 lasts two moves (9 to 6, caught back on 9).
  // In round 2, on the centre after one move, the wait wins for sure: it
  // is no move, and the fleeing computer sooner or later steps onto the
  // centre; any step makes two moves, a draw at best. The player steps to 3.
  const auto p = przegladMeczu(rozwiazania(), Poziom::trudny,
                               {{6, 5}, {9, 9}, {5, 8}, {3, 4}, {5, 4}, {4, 4}});
  ASSERT_TRUE(p);
  ASSERT_EQ(p->ruchy.size(), 6u);
  const RuchWPrzegladzie& r = p->ruchy[3];
  EXPECT_EQ(r.runda, 2);
  EXPECT_EQ(r.wpis, 3);
  EXPECT_NEAR(r.przed, 1.0, 1e-9);
  EXPECT_NEAR(r.koszt, 1.0, 1e-9);
  EXPECT_EQ(r.najlepsze, 1);
  EXPECT_TRUE(r.jedyny);
}

TEST(Przeglad, FiguresFollowOnThroughWaitsAndEntriesOutOfReach) {
  // Entries in turn from 0 to 9, the wait and cells out of reach among
  // them: the figure after a turn is the next turn's figure before, but
  // where the win goes out of reach and the figures turn to the draw's.
  for (const Poziom poziom : wszystkiePoziomy) {
    for (std::uint32_t ziarno = 1; ziarno <= 5; ++ziarno) {
      int n = static_cast<int>(ziarno);
      const Przeglad p = zagraj(poziom, ziarno, [&n](const Sytuacja&) { return n++ * 7 % 10; });
      ASSERT_FALSE(p.ruchy.empty());
      EXPECT_EQ(p.poziom, poziom);
      for (std::size_t i = 0; i + 1 < p.ruchy.size(); ++i) {
        if (p.ruchy[i].miara != p.ruchy[i + 1].miara) {
          EXPECT_EQ(p.ruchy[i + 1].miara, Miara::remis);
          EXPECT_NEAR(p.ruchy[i].po, 0.0, 1e-9) << numer(poziom) << " " << ziarno << " turn " << i;
          continue;
        }
        EXPECT_DOUBLE_EQ(p.ruchy[i].po, p.ruchy[i + 1].przed)
            << numer(poziom) << " " << ziarno << " turn " << i;
      }
    }
  }
}

}  // namespace
