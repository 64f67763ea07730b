// The rules file that the greeting sends every player to: it reads well in
// a terminal of 80 columns, draws the board as the game does, and every text
// it quotes is one that the game writes.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "konsola/menu.h"
#include "mecz/sesjaSkryptu.h"
#include "mecz/skryptLosowan.h"
#include "wspolne/konsolaTestowa.h"

namespace {

std::string readme() {
  std::ifstream plik(POSCIG_README);
  std::stringstream tresc;
  tresc << plik.rdbuf();
  return tresc.str();
}

// Every line of a session with a bad level, refused and legal moves and a
// whole easy match.
std::set<std::string> wierszeGry() {
  ustawLosowania({9, 13, 4});
  KonsolaTestowa konsola("7\n1\n0\n8\n5\n5\n0\n");
  Sesja s = sesjaSkryptu();
  menuGlowne(s, wpisyZKonsoli());
  ustawLosowania({});
  std::set<std::string> wiersze;
  std::istringstream wyjscie(konsola.wyjscie());
  for (std::string w; std::getline(wyjscie, w);) {
    wiersze.insert(w);
  }
  return wiersze;
}

TEST(Readme, IsPlainAsciiWithinEightyColumns) {
  std::istringstream tresc(readme());
  int numer = 0;
  for (std::string w; std::getline(tresc, w);) {
    ++numer;
    EXPECT_LE(w.size(), 80u) << "line " << numer;
    for (char c : w) {
      EXPECT_TRUE(c >= ' ' && c <= '~') << "line " << numer;
    }
  }
  EXPECT_GT(numer, 0) << "readme.txt is missing or empty";
}

TEST(Readme, DrawsTheBoardAsTheGameDoes) {
  const std::string tresc = readme();
  EXPECT_NE(tresc.find("    1 2 3\n    4 5 6\n    7 8 9\n"), std::string::npos);
  EXPECT_NE(tresc.find("    K 2 3\n    4 5 6\n    7 8 T\n"), std::string::npos);
}

TEST(Readme, QuotesOnlyTheGamesOwnTexts) {
  // Quotes may run over a line end; the game's lines do not.
  const std::string tresc = std::regex_replace(readme(), std::regex("\\s*\\n\\s*"), " ");
  const std::set<std::string> gra = wierszeGry();
  const std::regex cytat("\"([^\"]*)\"");
  int cytaty = 0;
  for (auto it = std::sregex_iterator(tresc.begin(), tresc.end(), cytat);
       it != std::sregex_iterator(); ++it) {
    const std::string tekst = (*it)[1];
    ++cytaty;
    const bool pionek = tekst == "K" || tekst == "T";
    EXPECT_TRUE(pionek || gra.count(tekst) == 1) << '"' << tekst << "\" is not the game's";
  }
  EXPECT_GE(cytaty, 3);
  for (const char* werdykt : {"Wygrales.", "Przegrales.", "Remis."}) {
    EXPECT_NE(tresc.find(werdykt), std::string::npos) << werdykt;
  }
}

}  // namespace
