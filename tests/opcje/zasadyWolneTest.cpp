// The rules on a terminal while the pager runs: slow, since the pager
// takes its time.
#include <gtest/gtest.h>
#include <signal.h>

#include <csignal>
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

TEST_F(ZasadyNaTerminalu, SigtermOrSighupWhileThePagerRunsWaitsForThePager) {
  // Sent to the game alone (kill), under a shell that keeps the terminal:
  // the game must not die under the pager and leave it on the terminal
  // beside the shell, but end by the signal once the pager has gone. The
  // pager names the game, its parent.
  for (const int numer : {SIGTERM, SIGHUP}) {
    Proces gra("/bin/sh", true,
               {{"-c", "\"$0\" -z; echo \"status $?\"; cat >/dev/null", POSCIG_SCIEZKA},
                {"PAGER=cat >/dev/null; echo gotowy $PPID; sleep 1; echo koniec-pagera"}});
    std::optional<std::string> wiersz;
    while ((wiersz = gra.czytajWiersz(5s)) && !wiersz->starts_with("gotowy ")) {
    }
    ASSERT_TRUE(wiersz) << numer;
    kill(static_cast<pid_t>(std::stol(wiersz->substr(7))), numer);
    // The pager's end and the game's status, whatever else the shell says.
    std::string reszta;
    while ((wiersz = gra.czytajWiersz(15s))) {
      if (*wiersz == "koniec-pagera" || wiersz->starts_with("status ")) {
        reszta += *wiersz + "\n";
      }
      if (wiersz->starts_with("status ")) {
        break;
      }
    }
    EXPECT_EQ(reszta, "koniec-pagera\nstatus " + std::to_string(128 + numer) + "\n") << numer;
  }
}

}  // namespace
