// Plays whole matches through the built game as a player would, on pipes and
// in a pseudo-terminal: every entry is typed only after its prompt is whole
// on the screen and the game waits, every board is read, and
// what the player can see must add up: the computer steps like a king, each
// round's count is its number of boards, the banners and the report carry
// those counts and the verdict follows from them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

#include "plansza/pole.h"
#include "wspolne/proces.h"

namespace {

using namespace std::chrono_literals;

const std::string pytanie = "Podaj numer pola, w ktore chcesz sie przesunac.";
const std::string odmowa = "Ten ruch nie jest dozwolony.";
const std::string wykrzykniki = "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!";
constexpr int limitTur = 5000;

struct Pozycja {
  int k = 0;
  int t = 0;
};

int odleglosc(int a, int b) {
  return std::max(std::abs((a - 1) / 3 - (b - 1) / 3), std::abs((a - 1) % 3 - (b - 1) % 3));
}

class Zawodnik {
 public:
  Zawodnik(int poziom, bool terminal, unsigned ziarno)
      : poziom_(poziom), terminal_(terminal), los_(ziarno), proces_(POSCIG_SCIEZKA, terminal) {}

  std::string wiersz() {
    auto w = proces_.czytajWiersz(5s);
    if (!w) {
      ADD_FAILURE() << "no line came within the time limit";
      throw std::runtime_error("time-out");
    }
    return *w;
  }

  void oczekuj(const std::string& oczekiwany) { ASSERT_EQ(wiersz(), oczekiwany); }

  // Types an entry once the prompt has been read: nothing more may be on
  // its way (the game waits), and a terminal echoes the entry.
  void odpowiedz(const std::string& wpis) {
    if (terminal_) {
      EXPECT_FALSE(proces_.czyCosPrzyszlo(20ms)) << "the game wrote more after its prompt";
    }
    proces_.pisz(wpis + "\n");
    if (terminal_) {
      oczekuj(wpis);
    }
  }

  void menu() {
    for (int i = 0; i < 3; ++i) {
      oczekuj("");
    }
    EXPECT_EQ(wiersz().rfind("Hejka. Zasady gry znajdziesz w pliku readme.txt.", 0), 0u);
    oczekuj("Podaj odpowiednia liczbe: 1, jesli chcesz latwy poziom trudnosci; 2, jesli trudny.");
  }

  // Reads a board whose first row has been read already.
  Pozycja plansza(const std::string& pierwszy) {
    std::string wiersze = pierwszy + " ";
    wiersze += wiersz() + " ";
    wiersze += wiersz();
    EXPECT_EQ(wiersz(), "");
    Pozycja p;
    for (int pole = 1; pole <= 9; ++pole) {
      const char znak = wiersze.at(static_cast<std::size_t>(2 * (pole - 1)));
      if (znak == 'K') {
        EXPECT_EQ(p.k, 0) << wiersze;
        p.k = pole;
      } else if (znak == 'T') {
        EXPECT_EQ(p.t, 0) << wiersze;
        p.t = pole;
      } else {
        EXPECT_EQ(znak, '0' + pole) << wiersze;
      }
    }
    EXPECT_NE(p.k, 0) << wiersze;
    if (p.t == 0) {
      p.t = p.k;  // "K" covers "T" on a shared cell
    }
    return p;
  }

  // The player's entry: a typo at the first prompt of each round, then a
  // random legal step; in round 2 one that does not take the player further
  // from the computer, since the hard computer moves before it is seen.
  std::string wpis(int runda, int tura, Pozycja p) {
    if (tura == 0) {
      return "abc";
    }
    for (;;) {
      const int cel = std::uniform_int_distribution<int>(1, 9)(los_);
      if (ruchDozwolony(p.t, cel) && (runda == 1 || odleglosc(cel, p.k) <= odleglosc(p.t, p.k))) {
        return std::to_string(cel);
      }
    }
  }

  // Plays one round from the given position; returns its count.
  int runda(int numer, Pozycja p) {
    int plansze = 0;
    bool odmowaOdOstatniejPlanszy = false;
    for (int tura = 0; tura < limitTur; ++tura) {
      std::string w = wiersz();
      if (w == wykrzykniki) {
        EXPECT_EQ(p.k, p.t) << "a round ended without a capture";
        return plansze;
      }
      EXPECT_EQ(w, pytanie);
      odpowiedz(wpis(numer, tura, p));
      w = wiersz();
      if (w == odmowa) {
        EXPECT_EQ(tura, 0) << "only the typo is refused";
        odmowaOdOstatniejPlanszy = true;
        continue;
      }
      const Pozycja nowa = plansza(w);
      ++plansze;
      // At the hard level a refused entry hides one move of the computer.
      if (!(poziom_ == 2 && odmowaOdOstatniejPlanszy)) {
        EXPECT_TRUE(ruchDozwolony(p.k, nowa.k)) << p.k << " -> " << nowa.k;
      }
      odmowaOdOstatniejPlanszy = false;
      p = nowa;
    }
    ADD_FAILURE() << "round " << numer << " did not end in " << limitTur << " turns";
    throw std::runtime_error("too long");
  }

  void mecz() {
    menu();
    odpowiedz(std::to_string(poziom_));
    oczekuj(poziom_ == 1 ? "Latwy? OK, jedziemy." : "Trudny? OK, jedziemy.");
    const Pozycja start = plansza(wiersz());
    EXPECT_EQ(start.k, 1);
    EXPECT_EQ(start.t, 9);

    const int ucieczka = runda(1, start);
    oczekuj("Zostales zlapany. Ilosc ruchow: " + std::to_string(ucieczka) + ".");
    oczekuj(wykrzykniki);
    oczekuj("OK. Teraz ty scigasz, a komputer jest sciganym.");
    oczekuj("");
    const Pozycja drugiStart = plansza(wiersz());
    EXPECT_EQ(drugiStart.k, 9);
    EXPECT_EQ(drugiStart.t, 1);

    const int pogon = runda(2, drugiStart);
    oczekuj("Zlapales go. Ilosc ruchow: " + std::to_string(pogon) + ".");
    oczekuj(wykrzykniki);
    oczekuj("");
    oczekuj("Zostales zlapany po " + std::to_string(ucieczka) + " ruchach.");
    oczekuj("Zlapales go po " + std::to_string(pogon) + " ruchach.");
    oczekuj("????????????");
    if (ucieczka > pogon) {
      oczekuj("Wygrales.");
      oczekuj("8)");
    } else if (ucieczka < pogon) {
      oczekuj("Przegrales.");
      oczekuj(":/");
    } else {
      oczekuj("Remis.");
      oczekuj(":J");
    }
  }

  void wyjdz() {
    menu();
    odpowiedz("0");
    oczekuj("Takiego poziomu chyba nie ma.");
    oczekuj("");
    EXPECT_EQ(proces_.czytajDoKonca(5s), "");
    EXPECT_EQ(proces_.czekaj(5s), 0);
  }

 private:
  int poziom_;
  bool terminal_;
  std::mt19937 los_;
  Proces proces_;
};

struct Ustawienie {
  int poziom;
  bool terminal;
};

void PrintTo(const Ustawienie& u, std::ostream* os) {
  *os << "poziom " << u.poziom << (u.terminal ? " w terminalu" : "");
}

class Rozgrywka : public testing::TestWithParam<Ustawienie> {};

TEST_P(Rozgrywka, TwoMatchesPlayedByReadingTheScreenAddUp) {
  const Ustawienie u = GetParam();
  if (u.terminal && !terminalDostepny()) {
    GTEST_SKIP() << "no pseudo-terminal can be opened here";
  }
  Zawodnik gracz(u.poziom, u.terminal, 20261215u + static_cast<unsigned>(u.poziom));
  gracz.mecz();
  gracz.mecz();
  gracz.wyjdz();
}

// Played on pipes among the quick tests; in a pseudo-terminal, which
// takes longer, among the slow ones (POSCIG_TESTY_WOLNE), which build this
// file again.
#ifdef POSCIG_TESTY_WOLNE
constexpr bool wTerminalu = true;
#else
constexpr bool wTerminalu = false;
#endif
INSTANTIATE_TEST_SUITE_P(Poziomy, Rozgrywka,
                         testing::Values(Ustawienie{1, wTerminalu}, Ustawienie{2, wTerminalu}),
                         [](const auto& u) {
                           return std::string(u.param.poziom == 1 ? "latwy" : "trudny") +
                                  (u.param.terminal ? "WTerminalu" : "");
                         });

}  // namespace
