// Best play through the built game: a match that the game plays by itself,
// the summary of many such matches against the exact chances, and a match
// played with hints.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "wspolne/proces.h"
#include "wspolne/teksty.h"

namespace {

// The game with a state directory of this test's own, so that what it
// records is this test's alone.
class Stan {
 public:
  Stan() {
    std::string wzor = std::string(std::getenv("HOME")) + "-stan-XXXXXX";
    if (mkdtemp(wzor.data()) == nullptr) {
      throw std::runtime_error("mkdtemp");
    }
    katalog_ = wzor;
  }
  ~Stan() { std::system(("rm -rf '" + katalog_ + "'").c_str()); }
  Stan(const Stan&) = delete;
  Stan& operator=(const Stan&) = delete;

  WynikProcesu poscig(std::vector<std::string> argumenty, const std::string& wejscie = "") const {
    Uruchomienie u;
    u.wywolanie.argumenty = std::move(argumenty);
    u.wywolanie.srodowisko = {"XDG_STATE_HOME=" + katalog_};
    u.wejscie = wejscie;
    // 100,000 master's matches take some 13 s under the sanitizers on a
    // busy machine.
    u.limit = std::chrono::seconds(180);
    return uruchomZBledami(POSCIG_SCIEZKA, u);
  }

 private:
  std::string katalog_;
};

TEST(GraSama, OneMatchIsTheWholeDialogueWithEveryEntryAsTyped) {
  const Stan stan;
  // Seed 76 at the hard level: round 1 is lost after 2 moves, which best
  // play makes a sure win: the centre in 1 move, then a refused entry (typed
  // as 0, no board) until the computer steps onto the player.
  const WynikProcesu p = stan.poscig({"--graj-sam", "2", "--ziarno", "76"});
  EXPECT_EQ(p.wyjscie,
            powitanie + "2\n" + "Trudny? OK, jedziemy.\n" + plansza("K2345678T") + pytanie + "6\n" +
                plansza("1234KT789") + pytanie + "5\n" + plansza("1234K6789") + wykrzykniki +
                "Zostales zlapany. Ilosc ruchow: 2.\n" + wykrzykniki + zmiana +
                plansza("T2345678K") + pytanie + "5\n" + plansza("1234TK789") + pytanie + "0\n" +
                odmowa + wykrzykniki + "Zlapales go. Ilosc ruchow: 1.\n" + wykrzykniki +
                "\n"
                "Zostales zlapany po 2 ruchach.\n"
                "Zlapales go po 1 ruchach.\n"
                "????????????\n"
                "Wygrales.\n"
                "8)\n" +
                powitanie + "0\n" + "Takiego poziomu chyba nie ma.\n\n");
  EXPECT_EQ(p.bledy, "");
  EXPECT_EQ(p.status, 0);
  EXPECT_EQ(stan.poscig({"-g", "2", "-r", "76"}).wyjscie, p.wyjscie) << "a seed replays the match";
}

struct Czestosci {
  long long wygrane = -1;
  long long remisy = -1;
  long long przegrane = -1;
};

// The counts from the summary's rows "  wygrane  <count> ...".
Czestosci odczytaj(const std::string& podsumowanie) {
  Czestosci c;
  std::istringstream wiersze(podsumowanie);
  for (std::string w; std::getline(wiersze, w);) {
    std::istringstream pola(w);
    std::string nazwa;
    long long ile = -1;
    pola >> nazwa >> ile;
    if (nazwa == "wygrane") {
      c.wygrane = ile;
    } else if (nazwa == "remisy") {
      c.remisy = ile;
    } else if (nazwa == "przegrane") {
      c.przegrane = ile;
    }
  }
  return c;
}

void zgodneZSzansa(long long ile, long long mecze, double szansa, const char* co) {
  const double czestosc = static_cast<double>(ile) / static_cast<double>(mecze);
  const double blad = std::sqrt(szansa * (1.0 - szansa) / static_cast<double>(mecze));
  EXPECT_LE(std::abs(czestosc - szansa), 4.0 * blad + 1e-12)
      << co << ": " << ile << " of " << mecze << " against " << szansa;
}

TEST(GraSama, ManyMatchesAgreeWithTheExactChancesWithinSamplingError) {
  const Stan stan;
  struct Poziom {
    const char* poziom;
    const char* ziarno;
    double wygrana;
    double remis;
    std::string naglowek;
  };
  constexpr long long mecze = 100000;
  for (const Poziom& p : {
           Poziom{"1", "2026", 0.928342595, 0.014118459,
                  "Poziom 1 (latwy), gra sama najlepsza strategia na wygrana; mecze: 100000\n"},
           Poziom{"2", "1215", 1.0, 0.0,
                  "Poziom 2 (trudny), gra sama najlepsza strategia na wygrana; mecze: 100000\n"},
           // The master: both sides draw from their equilibrium strategies.
           Poziom{"3", "1", 0.467724018, 0.070368479,
                  "Poziom 3 (mistrz), gra sama strategia rownowagi; mecze: 100000\n"},
       }) {
    const WynikProcesu wynik = stan.poscig({"-g", p.poziom, "-n", "100000", "-r", p.ziarno});
    ASSERT_EQ(wynik.status, 0);
    EXPECT_TRUE(wynik.wyjscie.starts_with(p.naglowek)) << wynik.wyjscie;
    const Czestosci c = odczytaj(wynik.wyjscie);
    EXPECT_EQ(c.wygrane + c.remisy + c.przegrane, mecze) << wynik.wyjscie;
    zgodneZSzansa(c.wygrane, mecze, p.wygrana, "wins");
    zgodneZSzansa(c.remisy, mecze, p.remis, "draws");
    zgodneZSzansa(c.przegrane, mecze, 1.0 - p.wygrana - p.remis, "losses");
  }
}

TEST(GraSama, RecordsNothingInTheHistory) {
  const Stan stan;
  stan.poscig({"-g", "1", "-r", "10"});
  stan.poscig({"-g", "2", "-n", "50"});
  EXPECT_EQ(stan.poscig({"-s"}).wyjscie, "Brak zapisanych wynikow.\n");
}

TEST(Podpowiedzi, ComeBeforeEveryMovePromptAndChangeNothingElse) {
  const Stan stan;
  // Seed 10 at the easy level; the player follows the hints. The chances:
  // best play from the start; after round 1's 2 moves, round 2 is won only
  // by a catch at the first move, 1 in 4 from cell 1 when the computer on 9
  // steps to 5, 6, 8 or 9; after that no win is left.
  const std::string wejscie = "1\n6\n5\n5\n5\n5\n5\n0\n";
  const WynikProcesu p = stan.poscig({"--podpowiedzi", "-r", "10"}, wejscie);
  EXPECT_EQ(
      p.wyjscie,
      powitanie + "Latwy? OK, jedziemy.\n" + plansza("K2345678T") +
          "Podpowiedz: pole 6 (wpisz 6); szansa wygranej 92,83%.\n" + pytanie +
          plansza("1234KT789") + "Podpowiedz: pole 5 (wpisz 5); szansa wygranej 87,72%.\n" +
          pytanie + plansza("1234K6789") + wykrzykniki + "Zostales zlapany. Ilosc ruchow: 2.\n" +
          wykrzykniki + zmiana + plansza("T2345678K") +
          "Podpowiedz: pole 5 (wpisz 5); szansa wygranej 25,00%.\n" + pytanie +
          plansza("1234T678K") + "Podpowiedz: pole 5 (wpisz 5); szansa remisu 25,00%.\n" + pytanie +
          plansza("1234T678K") + "Podpowiedz: pole 5 (wpisz 5); przegrana, najmniej ruchow.\n" +
          pytanie + plansza("1234TK789") +
          "Podpowiedz: pole 5 (wpisz 5); przegrana, najmniej ruchow.\n" + pytanie +
          plansza("1234K6789") + wykrzykniki + "Zlapales go. Ilosc ruchow: 4.\n" + wykrzykniki +
          "\n"
          "Zostales zlapany po 2 ruchach.\n"
          "Zlapales go po 4 ruchach.\n"
          "????????????\n"
          "Przegrales.\n"
          ":/\n" +
          powitanie + "Takiego poziomu chyba nie ma.\n\n");
  EXPECT_EQ(p.status, 0);
  EXPECT_NE(stan.poscig({"-s"}).wyjscie.find("  mecze: 1\n"), std::string::npos)
      << "a match played with hints is recorded";

  // Without the hint lines it is the dialogue of the same match without hints.
  std::string bezPodpowiedzi;
  std::istringstream wiersze(p.wyjscie);
  for (std::string w; std::getline(wiersze, w);) {
    if (!w.starts_with("Podpowiedz: ")) {
      bezPodpowiedzi += w + "\n";
    }
  }
  EXPECT_EQ(stan.poscig({"-r", "10", "--bez-zapisu"}, wejscie).wyjscie, bezPodpowiedzi);
}

TEST(Podpowiedzi, AtTheHardLevelNameTheWaitAndTheEntryThatMakesIt) {
  const Stan stan;
  const WynikProcesu p = stan.poscig({"-p", "-r", "76", "--bez-zapisu"}, "2\n6\n5\n5\n0\n0\n");
  EXPECT_NE(p.wyjscie.find("Podpowiedz: czekaj (wpisz 0); szansa wygranej 100,00%.\n" +
                           std::string(pytanie) + odmowa),
            std::string::npos)
      << p.wyjscie;
}

TEST(Podpowiedzi, AfterThePlayersOwnRefusedEntriesInRoundOneGuessWhereTheComputerWent) {
  // The computer has moved unseen: the hint weighs where it may stand now.
  const Stan stan;
  const WynikProcesu p = stan.poscig({"-p", "-r", "5", "--bez-zapisu"}, "2\n0\n0\n");
  const std::string podpowiedz = "Podpowiedz: pole 5 (wpisz 5); szansa wygranej 75,00%.\n";
  EXPECT_TRUE(p.wyjscie.ends_with("Podpowiedz: pole 6 (wpisz 6); szansa wygranej 100,00%.\n" +
                                  std::string(pytanie) + odmowa + podpowiedz + pytanie + odmowa +
                                  podpowiedz + pytanie))
      << p.wyjscie;
}

}  // namespace
