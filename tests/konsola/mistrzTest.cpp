// The master level (3) through the built game: asked for on the command
// line, since the level menu's texts stay as they are; its first match at
// once, the menu taking 3 after it; a refused entry only asked again; a
// seed that replays the match; without a seed, matches that no clock
// tells; its records and its row in the summary.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "wspolne/katalogStanu.h"
#include "wspolne/proces.h"
#include "wspolne/teksty.h"

namespace {

std::string piatki(int ile) {
  std::string wejscie;
  for (int i = 0; i < ile; ++i) {
    wejscie += "5\n";
  }
  return wejscie;
}

class Mistrz : public KatalogStanu {
 protected:
  WynikProcesu graj(std::vector<std::string> argumenty, const std::string& wejscie) const {
    return grajZeStanem(std::move(argumenty), wejscie);
  }
};

TEST_F(Mistrz, TheFirstMatchComesAtOnceARefusalIsAskedAgainAndTheMenuThenTakesThree) {
  // Seed 1: the computer catches the player on 5 at once; a refused entry
  // before that changes nothing, not even the draws.
  const std::string mecz = "7\n" + piatki(40);
  const WynikProcesu p = graj({"--poziom", "3", "-r", "1", "--bez-zapisu"}, mecz + "0\n");
  const std::string poczatek =
      "\n\n\n"
      "Hejka. Zasady gry znajdziesz w pliku readme.txt. W pierwszej rundzie uciekasz, w drugiej "
      "gonisz. Wpisujesz numer pola, na ktore chcesz sie ruszyc i wciskasz ENTER. No dobra, "
      "gramy.\n"
      "Mistrz? OK, jedziemy.\n" +
      plansza("K2345678T") + pytanie + odmowa + pytanie + plansza("1234K6789") + wykrzykniki +
      "Zostales zlapany. Ilosc ruchow: 1.\n" + wykrzykniki + zmiana + plansza("T2345678K") +
      pytanie + plansza("1234T678K");
  EXPECT_TRUE(p.wyjscie.starts_with(poczatek)) << p.wyjscie.substr(0, 1200);
  EXPECT_EQ(p.status, 0);
  EXPECT_EQ(p.bledy, "");
  // The same seed and entries replay the same match.
  EXPECT_EQ(graj({"--level", "3", "-r", "1", "--bez-zapisu"}, mecz + "0\n").wyjscie, p.wyjscie);
  // After it the menu, as always, and 3 is a level there: the match took
  // as many entries as it wrote move prompts.
  int wpisy = 0;
  for (std::size_t i = 0; (i = p.wyjscie.find(pytanie, i)) != std::string::npos; ++i) {
    ++wpisy;
  }
  const std::string caly = "7\n" + piatki(wpisy - 1);
  const WynikProcesu dwa =
      graj({"--poziom", "3", "-r", "1", "--bez-zapisu"}, caly + "3\n" + caly + "0\n");
  const std::size_t menu = dwa.wyjscie.find(powitanie);
  ASSERT_NE(menu, std::string::npos) << dwa.wyjscie;
  EXPECT_EQ(dwa.wyjscie.substr(menu + powitanie.size(), 22), "Mistrz? OK, jedziemy.\n");
  // Without the option there is no level 3.
  EXPECT_EQ(graj({"-r", "1"}, "3\n0\n").wyjscie, powitanie + "Takiego poziomu chyba nie ma.\n\n" +
                                                     powitanie +
                                                     "Takiego poziomu chyba nie ma.\n\n");
}

// Without a seed the master draws from the system, not from the time: two
// sessions started in the same second, fed the same entries, play
// different matches. The entries 5 and 3 in turn are moves in a match and,
// between matches, no level and then the master again. Two independent
// sessions fed these write the same transcript with a chance of 6.9e-45
// (the sum over transcripts of their chances squared, worked out from the
// equilibrium's weights), so that every one of three pairs differing is no
// luck; seeded with the time, every pair would be the same.
TEST_F(Mistrz, UnseededSessionsStartedInTheSameSecondPlayDifferentMatches) {
  std::string wejscie;
  for (int i = 0; i < 60; ++i) {
    wejscie += "5\n3\n";
  }
  Wywolanie wywolanie{{"--poziom", "3", "--bez-zapisu"}, {"XDG_STATE_HOME=" + katalog + "/stan"}};
  int pary = 0;
  for (int proba = 0; pary < 3 && proba < 10; ++proba) {
    // Three pairs start just after a second begins, so that one second
    // mostly does for all of them.
    const std::time_t przed = std::time(nullptr);
    for (int i = 0; i < 2000 && std::time(nullptr) == przed; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const std::time_t sekunda = std::time(nullptr);
    std::vector<std::unique_ptr<Proces>> gry;
    std::vector<bool> wJednejSekundzie;
    for (int para = 0; para < 3; ++para) {
      gry.push_back(std::make_unique<Proces>(POSCIG_SCIEZKA, false, wywolanie));
      gry.push_back(std::make_unique<Proces>(POSCIG_SCIEZKA, false, wywolanie));
      wJednejSekundzie.push_back(std::time(nullptr) == sekunda);
    }
    std::vector<std::string> dialogi;
    for (auto& gra : gry) {
      gra->pisz(wejscie);
      gra->zamknijWejscie();
    }
    for (auto& gra : gry) {
      const std::optional<std::string> dialog = gra->czytajDoKonca(std::chrono::seconds(20));
      ASSERT_TRUE(dialog) << "a session did not end";
      EXPECT_EQ(gra->czekaj(std::chrono::seconds(5)), 0);
      ASSERT_NE(dialog->find("Mistrz? OK, jedziemy.\n"), std::string::npos) << *dialog;
      dialogi.push_back(*dialog);
    }
    for (std::size_t para = 0; para < 3 && pary < 3; ++para) {
      if (wJednejSekundzie[para]) {
        ++pary;
        EXPECT_NE(dialogi[2 * para], dialogi[2 * para + 1]) << "a pair played the same matches:\n"
                                                            << dialogi[2 * para];
      }
    }
  }
  EXPECT_EQ(pary, 3) << "too few pairs started in one second";
}

TEST_F(Mistrz, ItsMatchesAreRecordedAndSummedUpOnARowOfTheirOwn) {
  const WynikProcesu p = graj({"--poziom", "3", "-r", "1"}, piatki(60) + "0\n");
  ASSERT_EQ(p.status, 0);
  const WynikProcesu s = graj({"-s"}, "");
  EXPECT_EQ(s.bledy, "");
  EXPECT_NE(s.wyjscie.find("Poziom 2 (trudny): brak meczow\n"
                           "Poziom 3 (mistrz)\n"
                           "  mecze: 1\n"),
            std::string::npos)
      << s.wyjscie;
  EXPECT_TRUE(std::regex_search(s.wyjscie, std::regex("  [0-9T:Z-]{20}  mistrz  "))) << s.wyjscie;
}

TEST_F(Mistrz, HintsGiveThePlayersEquilibriumStrategy) {
  const WynikProcesu p =
      graj({"--poziom", "3", "-r", "1", "-p", "--bez-zapisu"}, piatki(60) + "0\n");
  // The start: cell 6 alone, worth the value of the match.
  EXPECT_NE(p.wyjscie.find(plansza("K2345678T") +
                           "Podpowiedz: pole 6 (wpisz 6); oczekiwany wynik 50,29%.\n" + pytanie),
            std::string::npos)
      << p.wyjscie.substr(0, 1500);
  // Somewhere the strategy is mixed, and said so in words.
  EXPECT_TRUE(
      std::regex_search(p.wyjscie, std::regex("Podpowiedz: losuj pole ([0-9], )*[0-9] albo [0-9] "
                                              "\\(kazde z szansa 1/[0-9]\\)|"
                                              "Podpowiedz: losuj pole: [0-9] \\([0-9,]+%\\)")))
      << p.wyjscie;
}

TEST_F(Mistrz, TheAnalysisGivesTheValueAndTheChancesOfBothPlayingBest) {
  const WynikProcesu p = graj({"--analiza"}, "");
  EXPECT_TRUE(p.wyjscie.ends_with(
      "\n== Poziom 3 (mistrz) ==\n"
      "Obie strony graja strategie rownowagi calego meczu (wygrana 1, remis 1/2,\n"
      "przegrana 0): zadna nie zyska, zmieniajac swoja, jesli druga jej nie zmieni.\n"
      "  wartosc meczu               0,502908257\n"
      "Szanse meczu                  wygrana      remis        przegrana\n"
      "  najlepsza gra obu stron     0,467724018  0,070368479  0,461907503\n"
      "Oczekiwana liczba ruchow      runda 1      runda 2\n"
      "  najlepsza gra obu stron     9,119525     9,213195\n"))
      << p.wyjscie;
}

}  // namespace
