// The history's slow tests: crowds of games at once, on a busy machine or
// queued behind another holder of the lock.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "historia/wspolne.h"

namespace {

using namespace historia;

// Two processes that keep both processors busy while the test lasts.
class Obciazenie {
 public:
  Obciazenie() {
    for (pid_t& p : procesy_) {
      p = fork();
      if (p == 0) {
        alarm(120);  // never outlives a test that dies
        execl("/bin/sh", "sh", "-c", "while :; do :; done", nullptr);
        _exit(127);
      }
    }
  }
  ~Obciazenie() {
    for (const pid_t p : procesy_) {
      if (p > 0) {
        kill(p, SIGKILL);
        waitpid(p, nullptr, 0);
      }
    }
  }
  Obciazenie(const Obciazenie&) = delete;
  Obciazenie& operator=(const Obciazenie&) = delete;

 private:
  pid_t procesy_[2] = {-1, -1};
};

// `gry` games at once, each playing `mecze` hard matches of 4 moves and
// quitting: each ends well, saying nothing but that it waits for the lock.
void tlumGier(int gry, int mecze, const Wywolanie& wywolanie) {
  std::string wejscie;
  for (int i = 0; i < mecze; ++i) {
    wejscie += mecz(2, 4);
  }
  wejscie += "0\n";
  std::vector<std::unique_ptr<Proces>> procesy;
  // All started before any plays, so that they play at once.
  for (int i = 0; i < gry; ++i) {
    procesy.push_back(std::make_unique<Proces>("/bin/sh", false, wywolanie));
  }
  for (auto& p : procesy) {
    p->pisz(wejscie);
    p->zamknijWejscie();
  }
  for (auto& p : procesy) {
    const auto dialog = p->czytajDoKonca(120s);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(ostrzezeniaOproczCzekania(*dialog), "");
    EXPECT_EQ(p->czekaj(30s), 0);
  }
}

TEST_F(Historia, ThirtyGamesAtOnceOnABusyMachineKeepEveryRecord) {
  Obciazenie obciazenie;
  constexpr int gry = 30;
  constexpr int meczeNaGre = 20;
  tlumGier(gry, meczeNaGre, zOstrzezeniami({"XDG_STATE_HOME=" + katalog + "/stan"}, 2));
  std::string oczekiwana = naglowekNowy;
  for (int i = 0; i < gry * meczeNaGre; ++i) {
    oczekiwana += "v2 CZAS 2 1 3 55565655\n";
  }
  EXPECT_EQ(bezCzasu(czytaj(plik)), oczekiwana);
}

// A crowd of games at once.
class HistoriaTlum : public Historia {};

TEST_F(HistoriaTlum, TwentyGamesQueuedBehindAMovingQueueKeepEveryRecord) {
  // The games start while the lock is held for 1.2 s by a queue that
  // moves (kolejkaGier) every 100 ms: every game waits for its turn past the
  // 500 ms that would give a record up to another program's lock.
  constexpr int gry = 20;
  constexpr int meczeNaGre = 5;
  graj({"-r", "1"}, mecz(1, 10) + "0\n");
  const std::string przed = czytaj(plik);
  const pid_t kolejka = kolejkaGier(plik, 12, 100ms);
  ASSERT_GT(kolejka, 0);
  tlumGier(gry, meczeNaGre, zOstrzezeniami(zZamkiem(500ms), 2));
  int status = -1;
  waitpid(kolejka, &status, 0);
  EXPECT_EQ(status, 0);
  const std::string wyniki = czytaj(plik);
  EXPECT_TRUE(wyniki.starts_with(przed));
  std::size_t naszych = 0;
  std::size_t kolejki = 0;
  std::istringstream wiersze(wyniki.substr(przed.size()));
  for (std::string wiersz; std::getline(wiersze, wiersz);) {
    if (wiersz + "\n" == rekordKolejki) {
      ++kolejki;
    } else if (bezCzasu(wiersz) == "v2 CZAS 2 1 3 55565655") {
      ++naszych;
    } else {
      ADD_FAILURE() << wiersz;
    }
  }
  EXPECT_EQ(kolejki, 12u);
  EXPECT_EQ(naszych, std::size_t{gry * meczeNaGre});
}

}  // namespace
