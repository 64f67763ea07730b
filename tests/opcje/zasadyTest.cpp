// --zasady: the rules built into the program are readme.txt itself; on a
// terminal they go through the player's pager, elsewhere they are written
// plainly.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "wspolne/proces.h"

namespace {

using namespace std::chrono_literals;

std::string readme() {
  std::ifstream plik(POSCIG_README);
  std::stringstream tresc;
  tresc << plik.rdbuf();
  return tresc.str();
}

// The lines that a terminal shows, without their "\r".
std::string naTerminalu(const Wywolanie& w) {
  Proces gra(POSCIG_SCIEZKA, true, w);
  std::string ekran;
  while (auto wiersz = gra.czytajWiersz(5s)) {
    ekran += *wiersz + "\n";
  }
  EXPECT_EQ(gra.czekaj(5s), 0);
  return ekran;
}

TEST(Zasady, AreWrittenPlainlyWhereNoTerminalIs) {
  Uruchomienie u;
  u.wywolanie.argumenty = {"--zasady"};
  u.wywolanie.srodowisko = {"PAGER=false"};
  const WynikProcesu p = uruchomZBledami(POSCIG_SCIEZKA, u);
  EXPECT_EQ(p.wyjscie, readme());
  EXPECT_EQ(p.bledy, "");
  EXPECT_EQ(p.status, 0);
}

class ZasadyNaTerminalu : public testing::Test {
 protected:
  void SetUp() override {
    if (!terminalDostepny()) {
      GTEST_SKIP() << "no pseudo-terminal can be opened here";
    }
  }
};

TEST_F(ZasadyNaTerminalu, GoThroughThePager) {
  std::string oczekiwany;
  std::istringstream wiersze(readme());
  for (std::string w; std::getline(wiersze, w);) {
    oczekiwany += "P:" + w + "\n";
  }
  EXPECT_EQ(naTerminalu({{"-z"}, {"PAGER=sed s/^/P:/"}}), oczekiwany);
}

TEST_F(ZasadyNaTerminalu, APagerQuitEarlyEndsTheProgramWell) {
  // The pager closes its input after a line: the rest of the rules has
  // nowhere to go, which is no failure of the game.
  EXPECT_EQ(naTerminalu({{"--zasady"}, {"PAGER=head -n 1"}}), "POSCIG - zasady gry\n");
}

TEST_F(ZasadyNaTerminalu, AreWrittenPlainlyWhenNoPagerStarts) {
  // The shell may say that it found no such command; the rules follow.
  const std::string ekran =
      naTerminalu({{"-z"}, {"PAGER=brak-takiego-pagera", "PATH=/nonexistent"}});
  EXPECT_TRUE(ekran.ends_with(readme())) << ekran;
  EXPECT_EQ(naTerminalu({{"-z"}, {"PAGER", "PATH=/nonexistent"}}), readme());
}

TEST_F(ZasadyNaTerminalu, ThePlayersPagerComesBeforeTheSystemOne) {
  // A `pager` of the system's that marks its lines stands by: the player's
  // own command must be the one that runs.
  char katalog[] = "/tmp/poscig-pager-XXXXXX";
  ASSERT_NE(mkdtemp(katalog), nullptr);
  const std::string systemowy = std::string(katalog) + "/pager";
  std::ofstream(systemowy) << "#!/bin/sh\nsed s/^/SYSTEM:/\n";
  chmod(systemowy.c_str(), 0755);
  const std::string ekran =
      naTerminalu({{"-z"}, {"PAGER=head -n 1", std::string("PATH=") + katalog + ":/usr/bin:/bin"}});
  std::system((std::string("rm -rf ") + katalog).c_str());
  EXPECT_EQ(ekran, "POSCIG - zasady gry\n");
}

}  // namespace
