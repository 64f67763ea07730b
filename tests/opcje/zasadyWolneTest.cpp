// The rules on a terminal while the pager runs: slow, since the pager
// takes its time.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "wspolne/proces.h"

namespace {

using namespace std::chrono_literals;

class ZasadyNaTerminalu : public testing::Test {
 protected:
  void SetUp() override {
    if (!terminalDostepny()) {
      GTEST_SKIP() << "no pseudo-terminal can be opened here";
    }
  }
};

TEST_F(ZasadyNaTerminalu, CtrlCWhileThePagerRunsIsThePagers) {
  // The pager ignores Ctrl-C, as a pager does; the game must not die under
  // it and leave it orphaned on the terminal, but wait for it.
  Proces gra(
      POSCIG_SCIEZKA, true,
      {{"-z"}, {"PAGER=trap '' INT; cat >/dev/null; echo gotowy; sleep 1; echo koniec-pagera"}});
  std::optional<std::string> wiersz;
  while ((wiersz = gra.czytajWiersz(5s)) && *wiersz != "gotowy") {
  }
  ASSERT_TRUE(wiersz);
  gra.pisz("\x03");
  std::string reszta;
  while ((wiersz = gra.czytajWiersz(5s))) {
    reszta += *wiersz + "\n";
  }
  EXPECT_NE(reszta.find("koniec-pagera\n"), std::string::npos) << reszta;
  EXPECT_EQ(gra.czekaj(5s), 0);
}

}  // namespace
