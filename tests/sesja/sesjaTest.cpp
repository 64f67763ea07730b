// The session that every front end asks: what each thing the player does
// becomes at each level, told once here for the console, the full screen
// and the page alike.
#include "sesja/sesja.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sesja/podpowiedz.h"
#include "teksty/teksty.h"

namespace {

// Draws that go round every remainder in turn from 0 at each match: the
// computer's choices are fixed, and a policy that draws again after a
// refused candidate soon gets another.
class PoKolei final : public Losowanie {
 public:
  void zasiej() override { n_ = 0; }
  int losuj(int modul) override { return n_++ % modul; }

 private:
  int n_ = 0;
};

// The master's strategy for the test: the computer stays where it is.
class Stoi final : public StrategiaKomputera {
 public:
  std::array<std::int32_t, 10> wagi(int, int komputer, int, int, int) const override {
    std::array<std::int32_t, 10> w{};
    w[static_cast<std::size_t>(komputer)] = wagaCala;
    return w;
  }
};

// A generator that counts its seeds, and draws as PoKolei does.
class Liczace final : public Losowanie {
 public:
  void zasiej() override {
    ++zasiewy;
    n_ = 0;
  }
  int losuj(int modul) override { return n_++ % modul; }
  int zasiewy = 0;

 private:
  int n_ = 0;
};

// The finished matches that a session keeps, as a list.
class ListaMeczow final : public MiejsceMeczow {
 public:
  struct Mecz {
    Poziom poziom;
    Wynik wynik;
    std::size_t tur;
  };
  void zachowaj(Poziom poziom, const Wynik& wynik, const Przebieg& przebieg) override {
    mecze.push_back({poziom, wynik, przebieg.size()});
  }
  std::vector<Mecz> mecze;
};

// A session of the tests: every draw from `los` (a seed, so the master's
// too), the master played only with the strategy handed over.
Sesja sesjaTestu(Losowanie& los, const StrategiaKomputera* mistrz = nullptr,
                 MiejsceMeczow* miejsce = nullptr) {
  UstawieniaSesji ustawienia;
  ustawienia.ziarno = 1;
  Sesja sesja(ustawienia, {los, los}, miejsce);
  sesja.ustawMistrza(mistrz);
  return sesja;
}

using R = RodzajZdarzenia;

// What happened, as one line a front end could word: the kinds in order,
// with a refusal's reason and whether it cost the turn.
std::string opisz(const Zdarzenia& wydarzenia) {
  std::string s;
  for (const Zdarzenie& w : wydarzenia) {
    s += s.empty() ? "" : " ";
    switch (w.rodzaj) {
      case R::plansza:
        s += "plansza(" + std::to_string(w.ty) + ",z " + std::to_string(w.opuszczone) + ")";
        break;
      case R::odrzucony:
        s += w.odmowa == Odmowa::czekanie      ? "czekanie"
             : w.odmowa == Odmowa::pozaPlansze ? "pozaPlansze"
                                               : "niedozwolony";
        s += w.turaStracona ? "/tura" : "/ponownie";
        break;
      case R::koniecRundy:
        s += "koniecRundy";
        break;
      case R::zmianaRol:
        s += "zmianaRol";
        break;
      case R::raport:
        s += "raport";
        break;
    }
  }
  return s;
}

TEST(Sesja, EachActionAtEachLevelFromTheStart) {
  const Stoi stoi;
  struct Przypadek {
    Poziom poziom;
    Czynnosc czynnosc;
    const char* wydarzenia;
    int ruchy;            // the round's count after it
    int odmowyOdPlanszy;  // turns lost since the last board
  };
  const Czynnosc czekaj = Czynnosc::czekaj();
  const Czynnosc poza = Czynnosc::pozaPlanszeJest();
  const Czynnosc inna = Czynnosc::zadna();
  const auto pole = Czynnosc::naPole;
  const Poziom latwy = Poziom::latwy;
  const Poziom trudny = Poziom::trudny;
  const Poziom mistrz = Poziom::mistrz;
  for (const Przypadek& p : {
           // Easy: the player first; a refusal only asks again, and the wait
           // is no choice there.
           Przypadek{latwy, pole(5), "plansza(5,z 1)", 1, 0},
           Przypadek{latwy, pole(1), "niedozwolony/ponownie", 0, 0},
           Przypadek{latwy, pole(0), "niedozwolony/ponownie", 0, 0},
           Przypadek{latwy, pole(10), "niedozwolony/ponownie", 0, 0},
           Przypadek{latwy, poza, "pozaPlansze/ponownie", 0, 0},
           Przypadek{latwy, czekaj, "", 0, 0},
           Przypadek{latwy, inna, "", 0, 0},
           // Hard: every refusal, the wait and a step off the board alike,
           // costs the turn; each keeps its own reason.
           Przypadek{trudny, pole(8), "plansza(8,z 1)", 1, 0},
           Przypadek{trudny, pole(1), "niedozwolony/tura", 0, 1},
           Przypadek{trudny, pole(-3), "niedozwolony/tura", 0, 1},
           Przypadek{trudny, czekaj, "czekanie/tura", 0, 1},
           Przypadek{trudny, poza, "pozaPlansze/tura", 0, 1},
           Przypadek{trudny, inna, "", 0, 0},
           // Master: the computer moved first, but a refusal only asks again.
           Przypadek{mistrz, pole(6), "plansza(6,z 1)", 1, 0},
           Przypadek{mistrz, pole(2), "niedozwolony/ponownie", 0, 0},
           Przypadek{mistrz, poza, "pozaPlansze/ponownie", 0, 0},
           Przypadek{mistrz, czekaj, "", 0, 0},
           Przypadek{mistrz, inna, "", 0, 0},
       }) {
    PoKolei los;
    Sesja sesja = sesjaTestu(los, &stoi);
    ASSERT_TRUE(sesja.zacznij(p.poziom));
    const std::string nazwa = std::string(opis(p.poziom).klucz) + " " +
                              std::to_string(static_cast<int>(p.czynnosc.rodzaj)) + "/" +
                              std::to_string(p.czynnosc.pole);
    EXPECT_EQ(opisz(sesja.wykonaj(p.czynnosc)), p.wydarzenia) << nazwa;
    EXPECT_EQ(sesja.sytuacja().ruchy, p.ruchy) << nazwa;
    EXPECT_EQ(sesja.sytuacja().odmowyOdPlanszy, p.odmowyOdPlanszy) << nazwa;
  }
}

TEST(Sesja, AWaitOrAStepOffTheBoardNextToCellOneMovesNoPiece) {
  // The player on 2, beside cell 1, at the hard level: both refusals lose
  // the turn and leave the player where it stands.
  for (const Czynnosc c : {Czynnosc::czekaj(), Czynnosc::pozaPlanszeJest()}) {
    PoKolei los;
    Sesja sesja = sesjaTestu(los);
    Gracz komputer;
    komputer.setPole(7);
    Gracz ty(1);
    ty.setPole(2);
    ASSERT_TRUE(sesja.zacznij(Poziom::trudny, komputer, ty));
    const Zdarzenia w = sesja.wykonaj(c);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].rodzaj, R::odrzucony);
    EXPECT_EQ(sesja.sytuacja().ty, 2);
    EXPECT_EQ(sesja.sytuacja().ruchy, 0);
  }
}

TEST(Sesja, TheWaitIsAChoiceOnlyWhereARefusalCostsTheTurnAndOnlyDuringAMatch) {
  const Stoi stoi;
  PoKolei los;
  Sesja sesja = sesjaTestu(los, &stoi);
  EXPECT_FALSE(sesja.czekanieMozliwe());
  // No match, nothing happens, whatever the player does.
  for (const Czynnosc c : {Czynnosc::naPole(8), Czynnosc::naPole(0), Czynnosc::czekaj(),
                           Czynnosc::pozaPlanszeJest(), Czynnosc::zadna()}) {
    EXPECT_TRUE(sesja.wykonaj(c).empty());
  }
  EXPECT_FALSE(sesja.koniec());
  sesja.zacznij(Poziom::latwy);
  EXPECT_FALSE(sesja.czekanieMozliwe());
  sesja.zacznij(Poziom::mistrz);
  EXPECT_FALSE(sesja.czekanieMozliwe());
  sesja.zacznij(Poziom::trudny);
  EXPECT_TRUE(sesja.czekanieMozliwe());
}

TEST(Sesja, BeforeTheFirstMatchItShowsRoundOnesStartAndNoTurns) {
  PoKolei los;
  const Sesja sesja = sesjaTestu(los);
  EXPECT_EQ(sesja.sytuacja().runda, 1);
  EXPECT_EQ(sesja.sytuacja().komputer, 1);
  EXPECT_EQ(sesja.sytuacja().ty, 9);
  EXPECT_EQ(sesja.sytuacja().ruchy, 0);
  EXPECT_TRUE(sesja.przebieg().empty());
  EXPECT_EQ(sesja.wynik().ruchyUcieczki, 0);
  EXPECT_EQ(sesja.wynik().ruchyPogoni, 0);
  EXPECT_FALSE(sesja.koniec());
}

TEST(Sesja, AMatchToItsEndThenNothingMoreAndTheSessionCountsIt) {
  // Against a master that stays where it is: the player walks 9 -> 5 -> 1
  // onto it, which ends round 1 after two moves.
  const Stoi stoi;
  PoKolei los;
  ListaMeczow lista;
  Sesja sesja = sesjaTestu(los, &stoi, &lista);
  sesja.zacznij(Poziom::mistrz);
  EXPECT_EQ(opisz(sesja.wykonaj(Czynnosc::naPole(5))), "plansza(5,z 1)");
  EXPECT_EQ(opisz(sesja.wykonaj(Czynnosc::naPole(1))),
            "plansza(1,z 1) koniecRundy zmianaRol plansza(1,z 0)")
      << "round 2's board starts afresh: no cell was left";
  // Round 2: the computer stays on 9; the player reaches it in two moves.
  EXPECT_EQ(opisz(sesja.wykonaj(Czynnosc::naPole(5))), "plansza(5,z 9)");
  EXPECT_EQ(sesja.rozegrane(), 0);
  EXPECT_TRUE(lista.mecze.empty()) << "kept only at its report";
  const Zdarzenia koniec = sesja.wykonaj(Czynnosc::naPole(9));
  EXPECT_EQ(opisz(koniec), "plansza(9,z 9) koniecRundy raport");
  EXPECT_EQ(koniec[2].wynik.ruchyUcieczki, 2);
  EXPECT_EQ(koniec[2].wynik.ruchyPogoni, 2);
  EXPECT_TRUE(sesja.koniec());
  EXPECT_EQ(sesja.rozegrane(), 1);
  EXPECT_EQ(sesja.wynik().ruchyUcieczki, 2);
  EXPECT_EQ(sesja.wynik().ruchyPogoni, 2);
  EXPECT_EQ(sesja.przebieg().size(), 4U);
  ASSERT_EQ(lista.mecze.size(), 1U) << "kept once, at its report";
  EXPECT_EQ(lista.mecze[0].poziom, Poziom::mistrz);
  EXPECT_EQ(lista.mecze[0].wynik.ruchyUcieczki, 2);
  EXPECT_EQ(lista.mecze[0].wynik.ruchyPogoni, 2);
  EXPECT_EQ(lista.mecze[0].tur, 4U);
  EXPECT_TRUE(sesja.wykonaj(Czynnosc::naPole(8)).empty());
  EXPECT_TRUE(sesja.wykonaj(Czynnosc::czekaj()).empty());
}

// A refused entry's words, as the full screen and the page show them, by
// level and action: the same facts of the event give the same message in
// both.
TEST(Sesja, EachRefusalIsWordedByItsReasonAndWhetherTheTurnWentBy) {
  const Stoi stoi;
  const char* const niedozwolony = "Ten ruch nie jest dozwolony.";
  const char* const tura = "Ten ruch nie jest dozwolony; tura przepada, komputer sie ruszyl.";
  struct Przypadek {
    Poziom poziom;
    std::vector<Czynnosc> czynnosci;  // the last one is worded
    const char* tekst;
  };
  const Czynnosc czekaj = Czynnosc::czekaj();
  const Czynnosc poza = Czynnosc::pozaPlanszeJest();
  const Czynnosc obok = Czynnosc::naPole(1);
  for (const Przypadek& p : {
           Przypadek{Poziom::latwy, {obok}, niedozwolony},
           Przypadek{Poziom::latwy, {poza}, niedozwolony},
           Przypadek{Poziom::trudny, {obok}, tura},
           Przypadek{Poziom::trudny, {poza}, tura},
           Przypadek{Poziom::trudny, {czekaj}, "Czekasz; komputer sie ruszyl (niewidocznie)."},
           Przypadek{Poziom::trudny,
                     {czekaj, czekaj},
                     "Czekasz 2. ture z rzedu; komputer znow sie ruszyl (niewidocznie)."},
           Przypadek{Poziom::trudny,
                     {czekaj, obok, czekaj},
                     "Czekasz 3. ture z rzedu; komputer znow sie ruszyl (niewidocznie)."},
           Przypadek{Poziom::mistrz, {obok}, niedozwolony},
           Przypadek{Poziom::mistrz, {poza}, niedozwolony},
       }) {
    PoKolei los;
    Sesja sesja = sesjaTestu(los, &stoi);
    ASSERT_TRUE(sesja.zacznij(p.poziom));
    Zdarzenia z;
    for (const Czynnosc& c : p.czynnosci) {
      z = sesja.wykonaj(c);
    }
    ASSERT_EQ(z.size(), 1U) << p.tekst;
    ASSERT_EQ(z[0].rodzaj, R::odrzucony) << p.tekst;
    EXPECT_EQ(tekstOdrzucenia(z[0].odmowa, z[0].turaStracona, sesja.sytuacja().odmowyOdPlanszy),
              p.tekst);
  }
}

// What the page reads out of the events: each board with the round's
// moves so far (none on a round's first), and each capture where it took
// place, seen or not.
TEST(Sesja, BoardsCarryTheRoundsMovesAndCapturesTheirCell) {
  const Stoi stoi;
  PoKolei los;
  Sesja sesja = sesjaTestu(los, &stoi);
  ASSERT_TRUE(sesja.zacznij(Poziom::mistrz));
  const Zdarzenia pierwszy = sesja.wykonaj(Czynnosc::naPole(5));
  ASSERT_EQ(pierwszy.size(), 1U);
  EXPECT_EQ(pierwszy[0].ruchy, 1);
  EXPECT_EQ(tekstPlanszy(pierwszy[0].komputer, pierwszy[0].ty, pierwszy[0].ruchy),
            "Komputer na polu 1, ty na polu 5; ruchy: 1.");
  const Zdarzenia zlapanie = sesja.wykonaj(Czynnosc::naPole(1));
  ASSERT_EQ(zlapanie.size(), 4U);
  EXPECT_EQ(zlapanie[0].ruchy, 2);
  EXPECT_EQ(zlapanie[1].komputer, 1);
  EXPECT_EQ(zlapanie[1].ty, 1);
  EXPECT_EQ(zlapanie[3].ruchy, 0) << "round 2's first board";

  // At the hard level the computer chases unseen while the player waits
  // on 9: it is caught there.
  PoKolei losTrudny;
  Sesja trudna = sesjaTestu(losTrudny);
  ASSERT_TRUE(trudna.zacznij(Poziom::trudny));
  Zdarzenia z;
  for (int tura = 0; tura < 30 && (z.size() < 2 || z[1].rodzaj != R::koniecRundy); ++tura) {
    z = trudna.wykonaj(Czynnosc::czekaj());
  }
  ASSERT_EQ(opisz(z), "czekanie/tura koniecRundy zmianaRol plansza(1,z 0)");
  EXPECT_EQ(z[1].komputer, 9);
  EXPECT_EQ(z[1].ty, 9);
}

// After turns gone by unseen, the page names the cells where the computer
// may be now: within as many steps of where it was seen, but the player's.
TEST(Sesja, UnseenTurnsNameTheCellsTheComputerMayBeOn) {
  struct Przypadek {
    int widziany;
    int ty;
    int ile;
    const char* pola;
  };
  for (const Przypadek& p : {
           Przypadek{1, 9, 1, "1, 2, 4, 5"},
           Przypadek{1, 5, 1, "1, 2, 4"},
           Przypadek{1, 9, 2, "1, 2, 3, 4, 5, 6, 7, 8"},
           Przypadek{2, 8, 1, "1, 2, 3, 4, 5, 6"},
           Przypadek{5, 6, 1, "1, 2, 3, 4, 5, 7, 8, 9"},
       }) {
    EXPECT_EQ(tekstNiewidzianego(p.widziany, p.ty, p.ile),
              std::string("Komputer moze byc teraz na jednym z pol: ") + p.pola + ".")
        << p.widziany << " " << p.ty << " " << p.ile;
  }
  PoKolei los;
  Sesja sesja = sesjaTestu(los);
  ASSERT_TRUE(sesja.zacznij(Poziom::trudny));
  sesja.wykonaj(Czynnosc::czekaj());
  const Sytuacja& s = sesja.sytuacja();
  EXPECT_EQ(tekstNiewidzianego(s.komputer, s.ty, s.odmowyOdPlanszy),
            "Komputer moze byc teraz na jednym z pol: 1, 2, 4, 5.")
      << "seen last on its start";
}

// Which source each match draws from: with a seed every level replays from
// the generator; without one the master draws from the system, so that no
// clock tells its moves, and the others from the generator, which seeds
// itself.
TEST(Sesja, EachLevelDrawsFromTheSourceItsSeedAsksFor) {
  const Stoi stoi;
  struct Przypadek {
    bool ziarno;
    Poziom poziom;
    int zGeneratora;  // matches seeded on each source
    int zSystemu;
  };
  for (const Przypadek& p : {
           Przypadek{true, Poziom::latwy, 1, 0},
           Przypadek{true, Poziom::trudny, 1, 0},
           Przypadek{true, Poziom::mistrz, 1, 0},
           Przypadek{false, Poziom::latwy, 1, 0},
           Przypadek{false, Poziom::trudny, 1, 0},
           Przypadek{false, Poziom::mistrz, 0, 1},
       }) {
    Liczace generator;
    Liczace systemowe;
    UstawieniaSesji ustawienia;
    if (p.ziarno) {
      ustawienia.ziarno = 7;
    }
    Sesja sesja(ustawienia, {generator, systemowe});
    sesja.ustawMistrza(&stoi);
    ASSERT_TRUE(sesja.zacznij(p.poziom));
    const std::string nazwa = std::string(opis(p.poziom).klucz) + (p.ziarno ? " seeded" : "");
    EXPECT_EQ(generator.zasiewy, p.zGeneratora) << nazwa;
    EXPECT_EQ(systemowe.zasiewy, p.zSystemu) << nazwa;
  }
}

// The master is played only where its strategy is at hand: handed over, or
// worked out by the session where its settings allow.
TEST(Sesja, TheMasterStartsOnlyWithItsStrategyAtHand) {
  const Stoi stoi;
  PoKolei los;
  Sesja sesja = sesjaTestu(los);
  EXPECT_TRUE(sesja.mozna(Poziom::latwy));
  EXPECT_TRUE(sesja.mozna(Poziom::trudny));
  EXPECT_FALSE(sesja.mozna(Poziom::mistrz));
  EXPECT_FALSE(sesja.zacznij(Poziom::mistrz));
  EXPECT_EQ(sesja.poziom(), Poziom::latwy) << "nothing started";
  EXPECT_TRUE(sesja.wykonaj(Czynnosc::naPole(5)).empty());
  sesja.ustawMistrza(&stoi);
  EXPECT_TRUE(sesja.mozna(Poziom::mistrz));
  EXPECT_TRUE(sesja.zacznij(Poziom::mistrz));
  EXPECT_EQ(sesja.poziom(), Poziom::mistrz);
  sesja.ustawMistrza(nullptr);
  EXPECT_FALSE(sesja.mozna(Poziom::mistrz));
  UstawieniaSesji wolno;
  wolno.ziarno = 1;
  wolno.liczMistrza = mistrzZRozwiazan;
  Sesja liczaca(wolno, {los, los});
  EXPECT_TRUE(liczaca.mozna(Poziom::mistrz)) << "worked out when first played";
}

// The review comes from the session once its match is over, and tells the
// match that was played.
TEST(Sesja, ReviewsItsLastMatchOnceItIsOver) {
  PoKolei los;
  ListaMeczow lista;
  Sesja sesja = sesjaTestu(los, nullptr, &lista);
  EXPECT_FALSE(sesja.przeglad().has_value()) << "no match yet";
  sesja.zacznij(Poziom::trudny);
  EXPECT_FALSE(sesja.przeglad().has_value()) << "not over yet";
  for (int i = 0; !sesja.koniec() && i < 1000; ++i) {
    const Podpowiedz p = sesja.podpowiedz();
    int wpis = 0;
    for (int c = 1; c <= 9 && !p.czekaj; ++c) {
      if (p.pola[static_cast<std::size_t>(c)] > 0.0) {
        wpis = c;
        break;
      }
    }
    sesja.wykonaj(wpis == 0 ? Czynnosc::czekaj() : Czynnosc::naPole(wpis));
  }
  ASSERT_TRUE(sesja.koniec());
  const std::optional<Przeglad> przeglad = sesja.przeglad();
  ASSERT_TRUE(przeglad.has_value());
  EXPECT_EQ(przeglad->wynik.ruchyUcieczki, sesja.wynik().ruchyUcieczki);
  EXPECT_EQ(przeglad->wynik.ruchyPogoni, sesja.wynik().ruchyPogoni);
  EXPECT_NEAR(przeglad->start, 1.0, 1e-12) << "best play wins for sure at the hard level";
  EXPECT_EQ(przeglad->koniec, 1.0);
  ASSERT_EQ(lista.mecze.size(), 1U);
  EXPECT_EQ(lista.mecze[0].poziom, Poziom::trudny);
}

// Each level's best play is solved as its description says, and the hint,
// the review and the game playing itself take it from there: against chance
// or rules one best entry and the chance of a win, against the master a
// mixed strategy drawn at every turn and the expected score.
TEST(Rozwiazania, EachLevelIsSolvedAsItsDescriptionSays) {
  struct Przypadek {
    Poziom poziom;
    RodzajPodpowiedzi rodzaj;
    double remis;  // what a draw is worth in the level's figure
    int losowan;   // draws that one entry of best play takes
  };
  static Rozwiazania rozwiazania;
  for (const Przypadek& p : {
           Przypadek{Poziom::latwy, RodzajPodpowiedzi::szansaWygranej, 0.0, 0},
           Przypadek{Poziom::trudny, RodzajPodpowiedzi::szansaWygranej, 0.0, 0},
           Przypadek{Poziom::mistrz, RodzajPodpowiedzi::oczekiwanyWynik, 0.5, 1},
       }) {
    const char* nazwa = opis(p.poziom).klucz;
    Sytuacja start;
    start.poziom = p.poziom;
    const GraPoziomu gra = rozwiazania.gry(p.poziom);
    const Podpowiedz rada = podpowiedzDla(rozwiazania, start);
    EXPECT_EQ(rada.rodzaj, p.rodzaj) << nazwa;
    // The hint's figure at the start is the match's, as the analysis has it.
    const Para szanse = rozwiazania.szanse(p.poziom);
    EXPECT_NEAR(rada.wartosc, szanse.wygrana + p.remis * szanse.remis, 1e-9) << nazwa;
    PoKolei los;
    los.zasiej();
    const int wpis = gra.wpis(start, los);
    EXPECT_GT(rada.pola[static_cast<std::size_t>(wpis)], 0.0) << nazwa << ": " << wpis;
    EXPECT_EQ(los.losuj(1000), p.losowan) << nazwa;
  }
  EXPECT_NEAR(rozwiazania.gry(Poziom::trudny).rada(Sytuacja{Poziom::trudny}).wartosc.wygrana, 1.0,
              1e-12)
      << "best play wins for sure at the hard level";
  EXPECT_NEAR(podpowiedzDla(rozwiazania, Sytuacja{Poziom::mistrz}).wartosc,
              rozwiazania.mistrza().wartosc(), 1e-15);
}

// The hint: which cells it marks, and its words in each medium.
TEST(Podpowiedz, MarksTheCellsWorthPlayingAndWordsThemInEachMedium) {
  Podpowiedz pole5;
  pole5.pola[5] = 1.0;
  pole5.wartosc = 0.425;
  Podpowiedz czekaj;
  czekaj.czekaj = true;
  czekaj.wartosc = 0.5;
  Podpowiedz rowne;
  rowne.rodzaj = RodzajPodpowiedzi::oczekiwanyWynik;
  rowne.pola[2] = 0.5;
  rowne.pola[4] = 0.5;
  rowne.pola[7] = 1e-12;  // no chance worth the name
  rowne.wartosc = 0.5;
  Podpowiedz losuj = rowne;
  losuj.pola[2] = 0.25;
  losuj.pola[4] = 0.75;
  Podpowiedz trzy = rowne;
  trzy.pola = {};
  trzy.pola[1] = trzy.pola[3] = trzy.pola[7] = 1.0 / 3;
  Podpowiedz mistrz6 = rowne;
  mistrz6.pola = {};
  mistrz6.pola[6] = 1.0;
  mistrz6.wartosc = 0.502908257;
  struct Przypadek {
    const Podpowiedz* p;
    int pola;
    Medium medium;
    const char* tekst;
  };
  // Within a medium one shape, the action as that medium takes it (typed,
  // pressed, tapped), then what it is worth; the wait is "czekaj" in each.
  for (const Przypadek& p : {
           Przypadek{&pole5, 1 << 5, Medium::konsola,
                     "Podpowiedz: pole 5 (wpisz 5); szansa wygranej 42,50%."},
           Przypadek{&pole5, 1 << 5, Medium::ekran,
                     "Podpowiedz: wcisnij 5; szansa wygranej 42,50%."},
           Przypadek{&pole5, 1 << 5, Medium::strona,
                     "Podpowiedz: pole 5 (dotknij go); szansa wygranej 42,50%."},
           Przypadek{&pole5, 1 << 5, Medium::stronaBezDotyku,
                     "Podpowiedz: pole 5 (kliknij go albo wcisnij 5); szansa wygranej 42,50%."},
           Przypadek{&czekaj, 0, Medium::konsola,
                     "Podpowiedz: czekaj (wpisz 0); szansa wygranej 50,00%."},
           Przypadek{&czekaj, 0, Medium::ekran,
                     "Podpowiedz: wcisnij 0 (czekaj); szansa wygranej 50,00%."},
           Przypadek{&czekaj, 0, Medium::strona,
                     "Podpowiedz: czekaj (dotknij przycisku Czekaj); szansa wygranej 50,00%."},
           Przypadek{&czekaj, 0, Medium::stronaBezDotyku,
                     "Podpowiedz: czekaj (kliknij Czekaj albo wcisnij 0); szansa wygranej 50,00%."},
           Przypadek{&mistrz6, 1 << 6, Medium::konsola,
                     "Podpowiedz: pole 6 (wpisz 6); oczekiwany wynik 50,29%."},
           Przypadek{&mistrz6, 1 << 6, Medium::ekran,
                     "Podpowiedz: wcisnij 6; oczekiwany wynik 50,29%."},
           Przypadek{&rowne, 1 << 2 | 1 << 4, Medium::ekran,
                     "Podpowiedz: losuj pole 2 albo 4 (kazde z szansa 1/2); oczekiwany wynik "
                     "50,00%."},
           Przypadek{&trzy, 1 << 1 | 1 << 3 | 1 << 7, Medium::strona,
                     "Podpowiedz: losuj pole 1, 3 albo 7 (kazde z szansa 1/3); oczekiwany wynik "
                     "50,00%."},
           Przypadek{&losuj, 1 << 2 | 1 << 4, Medium::konsola,
                     "Podpowiedz: losuj pole: 2 (25,0%) albo 4 (75,0%); oczekiwany wynik 50,00%."},
       }) {
    EXPECT_EQ(polaPodpowiedzi(*p.p), p.pola) << p.tekst;
    EXPECT_EQ(tekstPodpowiedzi(*p.p, p.medium), p.tekst);
  }
}

// The hint from a level's best entry and from the master's equilibrium:
// the cells marked, the wait, the kind of figure, and the words.
TEST(Podpowiedz, FromABestEntryAndFromTheEquilibrium) {
  const auto decyzja = [](int ruch, double wygrana) {
    Decyzja d;
    d.ruch = ruch;
    d.wartosc.wygrana = wygrana;
    d.wartosc.remis = 0.1;
    return podpowiedzZDecyzji(d);
  };
  const auto rownowaga = [](std::array<double, 10> gracz, double wartosc) {
    StanRownowagi s;
    s.gracz = gracz;
    s.komputer[5] = 1.0;
    s.wartosc = wartosc;
    return podpowiedzZRownowagi(s);
  };
  struct Przypadek {
    Podpowiedz p;
    int pola;
    bool czekaj;
    const char* tekst;
  };
  for (const Przypadek& p : {
           // The wait is marked as such, for the page's button too.
           Przypadek{decyzja(wpisOdmowy, 0.5), 0, true,
                     "Podpowiedz: czekaj (wpisz 0); szansa wygranej 50,00%."},
           Przypadek{decyzja(1, 0.25), 1 << 1, false,
                     "Podpowiedz: pole 1 (wpisz 1); szansa wygranej 25,00%."},
           Przypadek{decyzja(9, 1.0), 1 << 9, false,
                     "Podpowiedz: pole 9 (wpisz 9); szansa wygranej 100,00%."},
           // A small chance of a win is still one, not the draw's words.
           Przypadek{decyzja(5, 0.02), 1 << 5, false,
                     "Podpowiedz: pole 5 (wpisz 5); szansa wygranej 2,00%."},
           // A cell under 10 % is still one to draw.
           Przypadek{rownowaga({0, 0.089, 0, 0, 0, 0, 0, 0, 0, 0.911}, 0.5), 1 << 1 | 1 << 9, false,
                     "Podpowiedz: losuj pole: 1 (8,9%) albo 9 (91,1%); oczekiwany wynik 50,00%."},
           Przypadek{rownowaga({0, 0, 0.49, 0, 0, 0, 0, 0, 0.51, 0}, 0.625), 1 << 2 | 1 << 8, false,
                     "Podpowiedz: losuj pole: 2 (49,0%) albo 8 (51,0%); oczekiwany wynik 62,50%."},
           // An even split in the words of an even draw.
           Przypadek{rownowaga({0, 0.5, 0, 0, 0, 0, 0, 0, 0, 0.5}, 0.5), 1 << 1 | 1 << 9, false,
                     "Podpowiedz: losuj pole 1 albo 9 (kazde z szansa 1/2); oczekiwany wynik "
                     "50,00%."},
           Przypadek{rownowaga({0, 0, 0, 1.0 / 3, 0, 1.0 / 3, 0, 1.0 / 3, 0, 0}, 0.4),
                     1 << 3 | 1 << 5 | 1 << 7, false,
                     "Podpowiedz: losuj pole 3, 5 albo 7 (kazde z szansa 1/3); oczekiwany wynik "
                     "40,00%."},
           // A chance of no weight is none.
           Przypadek{rownowaga({0, 0, 0, 0, 0, 0, 0, 0, 1e-12, 1.0 - 1e-12}, 0.75), 1 << 9, false,
                     "Podpowiedz: pole 9 (wpisz 9); oczekiwany wynik 75,00%."},
       }) {
    EXPECT_EQ(polaPodpowiedzi(p.p), p.pola) << p.tekst;
    EXPECT_EQ(p.p.czekaj, p.czekaj) << p.tekst;
    EXPECT_EQ(tekstPodpowiedzi(p.p, Medium::konsola), p.tekst);
  }
}

}  // namespace
