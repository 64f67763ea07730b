// The second try at a past match's mistakes in the dialogue: each mistake
// set again as the player met it, the entry read as the match reads it and
// answered with its figure beside the best, and the count at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "wspolne/katalogStanu.h"
#include "wspolne/proces.h"

namespace {

// Real matches, the newest last: 1 and 2 at the hard level (1 with a costly
// wait in round 1 and a blunder in round 2, 2 with a blunder after a
// refused entry hid the computer), 3 at the easy level, 4 a hard one
// without a mistake, 5 kept by an older game, 6 a course that never was, 7
// a course that ends with other counts than its record's, 8 an easy match
// caught at once, whose round 2 could only be drawn.
const std::string historia =
    "# poscig: historia wynikow, format 2 (wersja czas-UTC poziom ruchy-ucieczki "
    "ruchy-pogoni [przebieg])\n"
    "v2 2026-01-01T07:00:00Z 1 1 2 552855\n"
    "v2 2026-01-01T08:00:00Z 2 1 3 555855\n"
    "v2 2026-01-01T09:00:00Z 2 1 1 5555\n"
    "v1 2026-01-01T10:00:00Z 1 4 3\n"
    "v2 2026-01-01T11:00:00Z 2 20 18 "
    "6556255225562552255425512551255425532555581458145818581458151256185816561511\n"
    "v2 2026-01-01T12:00:00Z 1 8 5 81754356625652555959595855\n"
    "v2 2026-01-01T13:00:00Z 2 2 3 6556050858083658040203030302020405\n"
    "v2 2026-01-01T14:00:00Z 2 3 3 6509250605115636580405\n";

class DrugaProbaWDialogu : public KatalogStanu {
 protected:
  void SetUp() override {
    KatalogStanu::SetUp();
    std::filesystem::create_directories(katalog + "/stan/poscig");
    std::ofstream(plik) << historia;
  }

  WynikProcesu graj(std::vector<std::string> argumenty, const std::string& wejscie = "",
                    std::vector<std::string> jezyk = {"LANGUAGE=", "LC_ALL=C"}) {
    return grajZeStanem(std::move(argumenty), wejscie, std::move(jezyk));
  }
};

const std::string pytanie = "Podaj numer pola, w ktore chcesz sie przesunac.\n";
const std::string odmowa = "Ten ruch nie jest dozwolony.\n";

const std::string poczatekMeczu1 =
    "Mecz 1: 2026-01-01T14:00:00Z, Poziom 2 (trudny), ucieczka 3, pogon 3: remis.\n"
    "\n"
    "Druga proba (szansa wygranej w %, przy najlepszej grze od tej chwili):\n"
    "\n"
    "Blad 1 z 2: ruch 1.2a; w meczu czekaj, koszt 10,0 pkt (blad).\n"
    "Runda 1 (uciekasz), ruchy ucieczki: 1.\n"
    "1 2 3\n"
    "4 K T\n"
    "7 8 9\n"
    "\n" +
    pytanie;
const std::string drugiBladMeczu1 =
    "\n"
    "Blad 2 z 2: ruch 2.2; w meczu 3, koszt 90,0 pkt (gruby blad).\n"
    "Runda 2 (gonisz), ruchy pogoni: 1, ruchy ucieczki: 3.\n"
    "1 2 3\n"
    "4 T K\n"
    "7 8 9\n"
    "\n" +
    pytanie;

TEST_F(DrugaProbaWDialogu, SetsEachMistakeAgainAndAnswersEveryEntry) {
  struct Przypadek {
    const char* numer;
    const char* wejscie;
    std::string wyjscie;
  };
  const Przypadek przypadki[] = {
      // Both put right; at the hard level an entry out of reach is refused
      // and is the wait.
      {"1", "5\n0\n",
       poczatekMeczu1 + "Dobrze: 5, 100,0%, jest wsrod najlepszych (2 3 5 6 8 9).\n" +
           drugiBladMeczu1 + odmowa +
           "Dobrze: czekaj, 100,0%, jest wsrod najlepszych (czekaj 5).\n" +
           "\n"
           "Poprawione bledy: 2 z 2.\n"},
      // The same mistakes made again.
      {"1", "7\n3\n",
       poczatekMeczu1 + odmowa + "Nie najlepiej: czekaj, 90,0%; najlepsze: 2 3 5 6 8 9, 100,0%.\n" +
           drugiBladMeczu1 +
           "Nie najlepiej: 3, 10,0%; najlepsze: czekaj 5, 100,0%.\n"
           "\n"
           "Poprawione bledy: 0 z 2.\n"},
      // The board is the last one shown, and the turn lost since is said.
      {"2", "0\n",
       "Mecz 2: 2026-01-01T13:00:00Z, Poziom 2 (trudny), ucieczka 2, pogon 3: przegrana.\n"
       "\n"
       "Druga proba (szansa wygranej w %, przy najlepszej grze od tej chwili):\n"
       "\n"
       "Blad 1 z 1: ruch 2.2; w meczu 3, koszt 100,0 pkt (gruby blad).\n"
       "Runda 2 (gonisz), ruchy pogoni: 1, ruchy ucieczki: 2.\n"
       "1 2 3\n"
       "4 T 6\n"
       "7 K 9\n"
       "\n"
       "Tury stracone od tej planszy: 1 (komputera nie widac).\n" +
           pytanie + odmowa +
           "Dobrze: czekaj, 100,0%, jest wsrod najlepszych (czekaj).\n"
           "\n"
           "Poprawione bledy: 1 z 1.\n"},
      // At the easy level a refused entry only asks again; an entry that
      // costs less than a mistake is still not the best.
      {"3", "9\n4\n7\n",
       "Mecz 3: 2026-01-01T12:00:00Z, Poziom 1 (latwy), ucieczka 8, pogon 5: wygrana.\n"
       "\n"
       "Druga proba (szansa wygranej w %, przy najlepszej grze od tej chwili):\n"
       "\n"
       "Blad 1 z 2: ruch 1.4; w meczu 5, koszt 10,5 pkt (blad).\n"
       "Runda 1 (uciekasz), ruchy ucieczki: 3.\n"
       "1 2 K\n"
       "T 5 6\n"
       "7 8 9\n"
       "\n" +
           pytanie + odmowa + pytanie +
           "Dobrze: 4, 96,3%, jest wsrod najlepszych (4 7 8).\n"
           "\n"
           "Blad 2 z 2: ruch 1.5; w meczu 6, koszt 6,1 pkt (blad).\n"
           "Runda 1 (uciekasz), ruchy ucieczki: 4.\n"
           "1 2 3\n"
           "4 T K\n"
           "7 8 9\n"
           "\n" +
           pytanie +
           "Nie najlepiej: 7, 96,5%; najlepsze: 4, 97,3%.\n"
           "\n"
           "Poprawione bledy: 1 z 2.\n"},
      // With the win out of reach the figures are the draw's, and say so.
      {"8", "5\n5\n",
       "Mecz 8: 2026-01-01T07:00:00Z, Poziom 1 (latwy), ucieczka 1, pogon 2: przegrana.\n"
       "\n"
       "Druga proba (szansa wygranej w %, przy najlepszej grze od tej chwili):\n"
       "\n"
       "Blad 1 z 2: ruch 1.1; w meczu 5, koszt 21,9 pkt (gruby blad).\n"
       "Runda 1 (uciekasz), ruchy ucieczki: 0.\n"
       "K 2 3\n"
       "4 5 6\n"
       "7 8 T\n"
       "\n" +
           pytanie +
           "Nie najlepiej: 5, 70,9%; najlepsze: 6 8 9, 92,8%.\n"
           "\n"
           "Blad 2 z 2: ruch 2.1; w meczu 2, koszt 25,0 pkt (gruby blad).\n"
           "Runda 2 (gonisz), ruchy pogoni: 0, ruchy ucieczki: 1.\n"
           "Wygrana jest tu poza zasiegiem: liczby to szansa remisu.\n"
           "T 2 3\n"
           "4 5 6\n"
           "7 8 K\n"
           "\n" +
           pytanie +
           "Dobrze: 5, 25,0%, jest wsrod najlepszych (5).\n"
           "\n"
           "Poprawione bledy: 1 z 2.\n"},
      // The input ends: no more mistakes, no count.
      {"1", "5\n",
       poczatekMeczu1 + "Dobrze: 5, 100,0%, jest wsrod najlepszych (2 3 5 6 8 9).\n" +
           drugiBladMeczu1},
      {"4", "",
       "Mecz 4: 2026-01-01T11:00:00Z, Poziom 2 (trudny), ucieczka 20, pogon 18: wygrana.\n"
       "\n"
       "Druga proba (szansa wygranej w %, przy najlepszej grze od tej chwili):\n"
       "W tym meczu nie bylo bledow do poprawienia.\n"},
  };
  for (const Przypadek& p : przypadki) {
    const WynikProcesu w = graj({"--druga-proba", p.numer}, p.wejscie);
    EXPECT_EQ(w.status, 0) << p.numer << " " << p.wejscie;
    EXPECT_EQ(w.bledy, "") << p.numer << " " << p.wejscie;
    EXPECT_EQ(w.wyjscie, p.wyjscie) << p.numer << " " << p.wejscie;
  }
}

TEST_F(DrugaProbaWDialogu, SpeaksThePlayersLanguage) {
  const WynikProcesu w = graj({"--retry", "1"}, "5\n0\n", {"LC_ALL=en_US.UTF-8", "LANGUAGE=en"});
  EXPECT_EQ(w.status, 0);
  EXPECT_EQ(w.wyjscie,
            "Match 1: 2026-01-01T14:00:00Z, Level 2 (hard), escape 3, chase 3: draw.\n"
            "\n"
            "Second try (chance of winning in %, with best play from then on):\n"
            "\n"
            "Mistake 1 of 2: move 1.2a; played wait, cost 10.0 points (mistake).\n"
            "Round 1 (you run), moves so far: 1.\n"
            "1 2 3\n"
            "4 C Y\n"
            "7 8 9\n"
            "\n"
            "Type the number of the square to move to.\n"
            "Good: 5, 100.0%, is among the best (2 3 5 6 8 9).\n"
            "\n"
            "Mistake 2 of 2: move 2.2; played 3, cost 90.0 points (blunder).\n"
            "Round 2 (you chase), moves so far: 1; round 1 took 3.\n"
            "1 2 3\n"
            "4 Y C\n"
            "7 8 9\n"
            "\n"
            "Type the number of the square to move to.\n"
            "You can't move there.\n"
            "Good: wait, 100.0%, is among the best (wait 5).\n"
            "\n"
            "Mistakes put right: 2 of 2.\n");
}

TEST_F(DrugaProbaWDialogu, AMatchWithoutASecondTryIsSaidAndFails) {
  struct Przypadek {
    std::vector<std::string> argumenty;
    int status;
    const char* bledy;
  };
  const Przypadek przypadki[] = {
      {{"--druga-proba", "5"},
       1,
       "poscig: mecz 5 zapisano bez przebiegu (starsza wersja gry albo bardzo dlugi mecz): nie "
       "ma drugiej proby\n"},
      {{"--druga-proba", "6"},
       1,
       "poscig: przebieg meczu 6 jest uszkodzony: nie ma drugiej proby\n"},
      {{"--druga-proba", "7"},
       1,
       "poscig: przebieg meczu 7 jest uszkodzony: nie ma drugiej proby\n"},
      {{"--druga-proba", "9"}, 1, "poscig: brak meczu 9 na liscie ostatnich meczow (--wyniki)\n"},
      {{"--druga-proba", "0"},
       2,
       "poscig: niepoprawny numer meczu '0': oczekiwano liczby od 1 do 10\n"
       "Sprobuj 'poscig --help'.\n"},
      {{"--retry", "1", "-r", "5"},
       2,
       "poscig: opcja '-r' nie dziala z '--retry'\n"
       "Sprobuj 'poscig --help'.\n"},
      {{"--druga-proba", "1", "--przeglad-meczu", "2"},
       2,
       "poscig: opcja '--przeglad-meczu' nie dziala z '--druga-proba'\n"
       "Sprobuj 'poscig --help'.\n"},
      {{"--druga-proba", "1", "--przeglad"},
       2,
       "poscig: opcja '--przeglad' nie dziala z '--druga-proba'\n"
       "Sprobuj 'poscig --help'.\n"},
  };
  for (const Przypadek& p : przypadki) {
    const WynikProcesu w = graj(p.argumenty, "5\n");
    EXPECT_EQ(w.status, p.status) << p.argumenty[1];
    EXPECT_EQ(w.wyjscie, "") << p.argumenty[1];
    EXPECT_EQ(w.bledy, p.bledy) << p.argumenty[1];
  }
}

TEST_F(DrugaProbaWDialogu, AHistoryThatCannotBeReadIsSaidAndFails) {
  std::filesystem::remove(plik);
  std::filesystem::create_directories(plik);
  const WynikProcesu w = graj({"--druga-proba", "1"}, "5\n");
  EXPECT_EQ(w.status, 1);
  EXPECT_EQ(w.wyjscie, "");
  EXPECT_EQ(w.bledy, "poscig: " + plik + ": to nie jest zwykly plik\n");
}

}  // namespace
