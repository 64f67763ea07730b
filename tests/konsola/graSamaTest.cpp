// Best play through the built game: a match that the game plays by itself,
// and a match played with hints. (The summary of many such matches against
// the exact chances is among the slow tests.)
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "konsola/stanGry.h"
#include "wspolne/proces.h"
#include "wspolne/teksty.h"

namespace {

TEST(GraSama, OneMatchIsTheWholeDialogueWithEveryEntryAsTyped) {
  const StanGry stan;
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

TEST(GraSama, RecordsNothingInTheHistory) {
  const StanGry stan;
  stan.poscig({"-g", "1", "-r", "10"});
  stan.poscig({"-g", "2", "-n", "50"});
  EXPECT_EQ(stan.poscig({"-s"}).wyjscie, "Brak zapisanych wynikow.\n");
}

TEST(Podpowiedzi, ComeBeforeEveryMovePromptAndChangeNothingElse) {
  const StanGry stan;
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

// The hint names the wait and its entry; the entry is refused, as every
// one that lets the turn go by, and then said to have been the wait (here
// the computer steps onto the player's square: the round ends on it).
TEST(Podpowiedzi, AtTheHardLevelNameTheWaitAndTheEntryThatMakesIt) {
  const StanGry stan;
  const WynikProcesu p = stan.poscig({"-p", "-r", "76", "--bez-zapisu"}, "2\n6\n5\n5\n0\n0\n");
  EXPECT_NE(p.wyjscie.find("Podpowiedz: czekaj (wpisz 0); szansa wygranej 100,00%.\n" +
                           std::string(pytanie) + odmowa +
                           "Czekasz; komputer sie ruszyl (niewidocznie).\n"),
            std::string::npos)
      << p.wyjscie;
  // At the easy level a refused entry costs nothing and is no wait: the
  // hints add nothing to the refusal.
  const WynikProcesu latwy = stan.poscig({"-p", "-r", "76", "--bez-zapisu"}, "1\n0\n");
  EXPECT_NE(latwy.wyjscie.find(std::string(pytanie) + odmowa + "Podpowiedz: "), std::string::npos)
      << latwy.wyjscie;
  EXPECT_EQ(latwy.wyjscie.find("Czekasz"), std::string::npos) << latwy.wyjscie;
  // Without the hints the refusal stands alone, as ever.
  const WynikProcesu bez = stan.poscig({"-r", "76", "--bez-zapisu"}, "2\n6\n5\n5\n0\n0\n");
  EXPECT_EQ(bez.wyjscie.find("Czekasz"), std::string::npos) << bez.wyjscie;
  EXPECT_NE(bez.wyjscie.find(std::string(pytanie) + odmowa + wykrzykniki), std::string::npos)
      << bez.wyjscie;
}

TEST(Podpowiedzi, AfterThePlayersOwnRefusedEntriesInRoundOneGuessWhereTheComputerWent) {
  // The computer has moved unseen: the hint weighs where it may stand now.
  const StanGry stan;
  const WynikProcesu p = stan.poscig({"-p", "-r", "5", "--bez-zapisu"}, "2\n0\n0\n");
  const std::string podpowiedz = "Podpowiedz: pole 5 (wpisz 5); szansa wygranej 75,00%.\n";
  const std::string czekanie = "Czekasz; komputer sie ruszyl (niewidocznie).\n";
  EXPECT_TRUE(p.wyjscie.ends_with("Podpowiedz: pole 6 (wpisz 6); szansa wygranej 100,00%.\n" +
                                  std::string(pytanie) + odmowa + czekanie + podpowiedz + pytanie +
                                  odmowa + czekanie + podpowiedz + pytanie))
      << p.wyjscie;
}

}  // namespace
