// The append to the history in the test's own process, with the system's
// calls replaced by ones that fail as they may: a lock that fails or is
// interrupted, an open that is refused, a close that fails, a write that
// never ends; and other processes that hold the lock, change the file or
// put another in its place while the append waits.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "historia/sciezka.h"
#include "historia/wspolne.h"
#include "historia/wyniki.h"
#include "historia/zapis.h"
#include "historia/zapisWynikow.h"

namespace {

using namespace historia;

const std::vector<Rekord> rekordy{{"2026-01-02T03:04:05Z", Poziom::latwy, 6, 4, {}}};
const std::string wiersz = "v1 2026-01-02T03:04:05Z 1 6 4\n";

// What the replaced calls do: the errno that each fails with (0: the
// system's own call), and how many calls of each were made.
struct Awarie {
  int flock = 0;
  int flockRazy = 1000000;  // fails this many times, then is the system's
  int fcntl = 0;
  int fcntlRazy = 1000000;
  int otworz = 0;
  int otworzRazy = 1000000;
  bool innaGraTworzy = false;  // another game makes the file just before this one's create
  bool katalogZnika = false;   // another game removes the directory just before the create
  bool fifoNaMiejscu = false;  // a FIFO is put in the file's place just before its open
  bool piszNic = false;        // a write that writes nothing and says nothing
  int zamknij = 0;
  int utrwal = 0;
  int utrwalRazy = 1000000;
  int pisz = 0;
  int wywolaniaPisania = 0;
};
Awarie awarie;

int flockZAwaria(int d, int operacja) {
  if (awarie.flock != 0 && awarie.flockRazy-- > 0) {
    errno = awarie.flock;
    return -1;
  }
  return flock(d, operacja);
}

int fcntlZAwaria(int d, int polecenie, struct flock* zamek) {
  if (awarie.fcntl != 0 && awarie.fcntlRazy-- > 0) {
    errno = awarie.fcntl;
    return -1;
  }
  return fcntl(d, polecenie, zamek);
}

const std::string wierszInnejGry = "v1 2026-01-01T12:00:00Z 2 9 9\n";

int otworzZAwaria(const char* sciezka, int flagi, mode_t tryb) {
  if (awarie.katalogZnika && (flagi & O_CREAT) != 0) {
    awarie.katalogZnika = false;
    const std::string s = sciezka;
    rmdir(s.substr(0, s.rfind('/')).c_str());
  }
  if (awarie.fifoNaMiejscu && (flagi & O_CREAT) == 0) {
    awarie.fifoNaMiejscu = false;
    unlink(sciezka);
    mkfifo(sciezka, 0600);
  }
  if (awarie.innaGraTworzy && (flagi & O_CREAT) != 0) {
    awarie.innaGraTworzy = false;
    std::ofstream(sciezka) << naglowekNowy << wierszInnejGry;
    errno = EEXIST;
    return -1;
  }
  if (awarie.otworz != 0 && awarie.otworzRazy-- > 0) {
    errno = awarie.otworz;
    return -1;
  }
  return open(sciezka, flagi, tryb);
}

// Closes, and then says that it failed, as close may after an error that
// the file system reports late.
int zamknijZAwaria(int d) {
  close(d);
  if (awarie.zamknij != 0) {
    errno = awarie.zamknij;
    return -1;
  }
  return 0;
}

// A write that is interrupted every time (a file system that hangs, woken
// by each tick); after a million tries it fails outright, so that an
// append that never gives up shows as a wrong reason, not as a hang.
ssize_t piszPrzerywane(int, const void*, std::size_t) {
  errno = ++awarie.wywolaniaPisania < 1000000 ? EINTR : EIO;
  return -1;
}

int utrwalZAwaria(int d) {
  if (awarie.utrwal != 0 && awarie.utrwalRazy-- > 0) {
    errno = awarie.utrwal;
    return -1;
  }
  return fsync(d);
}

ssize_t piszZAwaria(int d, const void* bufor, std::size_t ile) {
  ++awarie.wywolaniaPisania;
  if (awarie.piszNic) {
    // After a million, a failure of another kind, so that an append that
    // keeps trying shows as a wrong reason, not as a hang.
    if (awarie.wywolaniaPisania > 1000000) {
      errno = ENOSPC;
      return -1;
    }
    return 0;
  }
  if (awarie.pisz != 0) {
    errno = awarie.pisz;
    return -1;
  }
  return write(d, bufor, ile);
}

const WywolaniaSystemu zAwariami{piszZAwaria,  otworzZAwaria,  flockZAwaria,
                                 fcntlZAwaria, zamknijZAwaria, utrwalZAwaria};

// The descriptors open in this process.
int otwarteDeskryptory() {
  int ile = 0;
  if (DIR* katalog = opendir("/proc/self/fd")) {
    while (readdir(katalog) != nullptr) {
      ++ile;
    }
    closedir(katalog);
  }
  return ile;
}

class Zapis : public Historia {
 protected:
  void SetUp() override {
    Historia::SetUp();
    awarie = {};
  }

  // A history as an older game left it, with one record.
  std::string istniejaca() {
    mkdir((katalog + "/stan").c_str(), 0700);
    mkdir((katalog + "/stan/poscig").c_str(), 0700);
    const std::string tresc = naglowek + "v1 2026-01-01T12:00:00Z 2 9 9\n";
    zapisz(plik, tresc);
    return tresc;
  }
};

TEST_F(Zapis, AFailingLockOrOpenIsReportedWithItsOwnReasonAndLeavesNothingBehind) {
  struct Przypadek {
    const char* co;
    std::function<void()> awaria;
    bool nowa;  // the history is new, else it holds a record
    std::string powod;
  };
  const Przypadek przypadki[] = {
      {"flock fails", [] { awarie.flock = ENOLCK; }, true, "No locks available"},
      {"flock fails", [] { awarie.flock = ENOLCK; }, false, "No locks available"},
      {"fcntl fails", [] { awarie.fcntl = ENOLCK; }, true, "No locks available"},
      {"fcntl fails", [] { awarie.fcntl = EIO; }, false, "Input/output error"},
      {"a signal at every try", [] { awarie.flock = EINTR; }, true, "Interrupted system call"},
      {"open refused", [] { awarie.otworz = EACCES; }, false, "Permission denied"},
      {"no room for a file", [] { awarie.otworz = EDQUOT; }, true, "Disk quota exceeded"},
      {"fsync fails", [] { awarie.utrwal = EIO; }, true, "Input/output error"},
      {"fsync fails", [] { awarie.utrwal = EIO; }, false, "Input/output error"},
      {"a write that writes nothing", [] { awarie.piszNic = true; }, false, "Input/output error"},
      {"a FIFO put in its place", [] { awarie.fifoNaMiejscu = true; }, false,
       "to nie jest zwykly plik"},
  };
  for (const Przypadek& p : przypadki) {
    std::system(("rm -rf '" + katalog + "/stan'").c_str());
    const std::string przed = p.nowa ? "" : istniejaca();
    awarie = {};
    p.awaria();
    const int deskryptory = otwarteDeskryptory();
    const WynikZapisu wynik = zapiszRekordy(plik, rekordy, Czekanie{}, zAwariami);
    EXPECT_EQ(wynik.stan, StanZapisu::blad) << p.co;
    EXPECT_EQ(wynik.powod, plik + ": " + p.powod) << p.co;
    if (p.nowa) {
      EXPECT_NE(access((katalog + "/stan").c_str(), F_OK), 0) << p.co << ": something was left";
    } else if (struct stat opis{}; stat(plik.c_str(), &opis) == 0 && S_ISFIFO(opis.st_mode)) {
      EXPECT_EQ(otwarteDeskryptory(), deskryptory) << p.co << ": the FIFO was left open";
    } else {
      EXPECT_EQ(czytaj(plik), przed) << p.co;
    }
  }
}

TEST_F(Zapis, AnInterruptedLockOrFsyncAndAFileGoneBeforeItsOpenAreTriedAgain) {
  struct Przypadek {
    const char* co;
    std::function<void()> awaria;
    bool nowa;
  };
  const Przypadek przypadki[] = {
      {"flock interrupted", [] { awarie.flock = EINTR, awarie.flockRazy = 1; }, true},
      {"fcntl interrupted", [] { awarie.fcntl = EINTR, awarie.fcntlRazy = 1; }, true},
      {"fsync interrupted", [] { awarie.utrwal = EINTR, awarie.utrwalRazy = 2; }, false},
      // Another game removed the file between its stat and its open.
      {"the file gone", [] { awarie.otworz = ENOENT, awarie.otworzRazy = 1; }, false},
      // Another game made it between this one's stat and its create.
      {"the file made", [] { awarie.innaGraTworzy = true; }, true},
      // Another game removed the directory that this one had just made.
      {"the directory gone", [] { awarie.katalogZnika = true; }, true},
  };
  for (const Przypadek& p : przypadki) {
    std::system(("rm -rf '" + katalog + "/stan'").c_str());
    awarie = {};
    p.awaria();
    const std::string przed =
        p.nowa ? naglowekNowy + (awarie.innaGraTworzy ? wierszInnejGry : "") : istniejaca();
    const WynikZapisu wynik = zapiszRekordy(plik, rekordy, Czekanie{}, zAwariami);
    EXPECT_EQ(wynik.stan, StanZapisu::zapisany) << p.co << ": " << wynik.powod;
    EXPECT_EQ(czytaj(plik), przed + wiersz) << p.co;
  }
  // An fsync that the player's signal interrupts gives the record up.
  awarie = {};
  awarie.utrwal = EINTR;
  Czekanie koniec;
  koniec.przerwijZapis = [] { return true; };
  const std::string przed = czytaj(plik);
  const WynikZapisu wynik = zapiszRekordy(plik, rekordy, koniec, zAwariami);
  EXPECT_EQ(wynik.stan, StanZapisu::blad);
  EXPECT_EQ(wynik.powod, plik + ": Interrupted system call");
  EXPECT_EQ(czytaj(plik), przed);
}

// A kernel older than the locks of the open file (F_OFD_*): they fail with
// EINVAL, the process's own fcntl locks work.
int fcntlBezOfd(int d, int polecenie, struct flock* zamek) {
  if (polecenie == F_OFD_SETLK || polecenie == F_OFD_SETLKW) {
    errno = EINVAL;
    return -1;
  }
  return fcntl(d, polecenie, zamek);
}

TEST_F(Zapis, AKernelWithoutLocksOfTheOpenFileTakesTheProcesssOwn) {
  const std::string przed = istniejaca();
  const WynikZapisu wynik = zapiszRekordy(plik, rekordy, Czekanie{}, {.zamekFcntl = fcntlBezOfd});
  EXPECT_EQ(wynik.stan, StanZapisu::zapisany) << wynik.powod;
  EXPECT_EQ(czytaj(plik), przed + wiersz);
}

TEST_F(Zapis, ACloseThatFailsAfterTheRecordIsOnTheDiskLosesNothing) {
  awarie.zamknij = EIO;
  const WynikZapisu wynik = zapiszRekordy(plik, rekordy, Czekanie{}, zAwariami);
  EXPECT_EQ(wynik.stan, StanZapisu::zapisany) << wynik.powod;
  EXPECT_EQ(czytaj(plik), naglowekNowy + wiersz);
  // After a write that failed, the write's reason is the one told.
  awarie.pisz = ENOSPC;
  const WynikZapisu pelny = zapiszRekordy(plik, rekordy, Czekanie{}, zAwariami);
  EXPECT_EQ(pelny.stan, StanZapisu::blad);
  EXPECT_EQ(pelny.powod, plik + ": No space left on device");
  EXPECT_EQ(czytaj(plik), naglowekNowy + wiersz);

  // Through the session: the record is kept, and no warning says otherwise.
  awarie.pisz = 0;
  ZapisWynikow zapis(plik, {}, 100ms, zAwariami);
  EXPECT_EQ(zapis.zapisz(Poziom::latwy, {6, 4}), "");
  EXPECT_EQ(zapis.zakoncz({}), "");
  EXPECT_EQ(bezCzasu(czytaj(plik)), bezCzasu(naglowekNowy + wiersz) + "v1 CZAS 1 6 4\n");
}

TEST_F(Zapis, EveryMissingDirectoryIsMadeAndAPathThatCannotBeFollowedSaysWhy) {
  // Directories of one letter each on the way.
  const std::string gleboki = katalog + "/a/b/c/poscig/wyniki";
  const WynikZapisu zapisany = zapiszRekordy(gleboki, rekordy, Czekanie{});
  EXPECT_EQ(zapisany.stan, StanZapisu::zapisany) << zapisany.powod;
  EXPECT_EQ(czytaj(gleboki), naglowekNowy + wiersz);
  // A link to itself.
  mkdir((katalog + "/stan").c_str(), 0700);
  mkdir((katalog + "/stan/poscig").c_str(), 0700);
  ASSERT_EQ(symlink(plik.c_str(), plik.c_str()), 0);
  const WynikZapisu petla = zapiszRekordy(plik, rekordy, Czekanie{});
  EXPECT_EQ(petla.stan, StanZapisu::blad);
  EXPECT_EQ(petla.powod, plik + ": Too many levels of symbolic links");
}

TEST_F(Zapis, NoDescriptorIsLeftOpenByANewHistoryOrAnOldOne) {
  const int przed = otwarteDeskryptory();
  for (int i = 0; i < 3; ++i) {
    const std::string nowy = katalog + "/stan" + std::to_string(i) + "/poscig/wyniki";
    EXPECT_EQ(zapiszRekordy(nowy, rekordy, Czekanie{}).stan, StanZapisu::zapisany);
    EXPECT_EQ(zapiszRekordy(nowy, rekordy, Czekanie{}).stan, StanZapisu::zapisany);
  }
  EXPECT_EQ(otwarteDeskryptory(), przed);
}

// Another process that takes the lock of the history and, once an append
// waits for it, does `potem` (in that process) and goes on holding the
// lock if `trzymaj` says so, at most 10 s, then ends and frees it.
class InnyProces {
 public:
  InnyProces(const std::string& plik, const std::function<void()>& potem, bool trzymaj) {
    int gotowy[2];
    if (pipe(gotowy) != 0) {
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {
      alarm(10);
      struct stat opis {};
      const int d = open(plik.c_str(), O_RDONLY | O_CLOEXEC);
      if (d < 0 || flock(d, LOCK_EX) != 0 || fstat(d, &opis) != 0 ||
          write(gotowy[1], "x", 1) != 1) {
        _exit(1);
      }
      while (!ktosCzeka(opis.st_ino)) {
        usleep(1000);
      }
      potem();
      while (trzymaj) {
        pause();
      }
      _exit(0);
    }
    close(gotowy[1]);
    char x = 0;
    trzyma_ = pid_ > 0 && read(gotowy[0], &x, 1) == 1;
    close(gotowy[0]);
  }
  ~InnyProces() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  InnyProces(const InnyProces&) = delete;
  InnyProces& operator=(const InnyProces&) = delete;

  bool trzyma() const { return trzyma_; }

 private:
  pid_t pid_ = -1;
  bool trzyma_ = false;
};

TEST_F(Zapis, AWaitGivesUpOnceTheFileHasStoppedChangingThoughItChangedBefore) {
  if (!std::ifstream("/proc/locks")) {
    GTEST_SKIP() << "no /proc/locks to see a wait for the lock in";
  }
  const std::string przed = istniejaca();
  const std::string obcy = "v1 2026-01-01T12:00:00Z 1 1 1\n";
  // The other program appends a line once the wait has begun, then holds
  // the lock and changes nothing.
  const InnyProces inny(
      plik, [&] { std::ofstream(plik, std::ios::app) << obcy; }, true);
  ASSERT_TRUE(inny.trzyma());
  Czekanie czekanie;
  czekanie.bezZmian = 300ms;
  const WynikZapisu wynik = zapiszRekordy(plik, rekordy, czekanie);
  EXPECT_EQ(wynik.stan, StanZapisu::zablokowany) << wynik.powod;
  EXPECT_EQ(wynik.powod, plik + ": plik zablokowany przez inny program");
  EXPECT_EQ(czytaj(plik), przed + obcy);
}

TEST_F(Zapis, AWaitCountsTheLimitFromTheLastChangeOfTheFile) {
  if (!std::ifstream("/proc/locks")) {
    GTEST_SKIP() << "no /proc/locks to see a wait for the lock in";
  }
  const std::string przed = istniejaca();
  const std::string obcy = "v1 2026-01-01T12:00:00Z 1 1 1\n";
  // With a limit of 1 s, the other program appends a line 0.6 s into the
  // wait and frees the lock 0.6 s after that: the wait, 1 s from the line,
  // lasts till then.
  const InnyProces inny(
      plik,
      [&] {
        usleep(600'000);
        std::ofstream(plik, std::ios::app) << obcy;
        usleep(600'000);
      },
      false);
  ASSERT_TRUE(inny.trzyma());
  Czekanie czekanie;
  czekanie.bezZmian = 1s;
  const WynikZapisu wynik = zapiszRekordy(plik, rekordy, czekanie);
  EXPECT_EQ(wynik.stan, StanZapisu::zapisany) << wynik.powod;
  EXPECT_EQ(czytaj(plik), przed + obcy + wiersz);
}

TEST_F(Zapis, AFileReplacedDuringTheWaitTakesTheRecords) {
  if (!std::ifstream("/proc/locks")) {
    GTEST_SKIP() << "no /proc/locks to see a wait for the lock in";
  }
  istniejaca();
  const std::string nowa = naglowekNowy + "v2 2026-01-01T12:00:00Z 1 1 1 55\n";
  // The other program writes a new history beside the old one and puts it
  // in its place, then frees the old one's lock.
  const InnyProces inny(
      plik,
      [&] {
        std::ofstream(plik + ".nowy") << nowa;
        rename((plik + ".nowy").c_str(), plik.c_str());
      },
      false);
  ASSERT_TRUE(inny.trzyma());
  Czekanie czekanie;
  czekanie.bezZmian = 5s;
  const int deskryptory = otwarteDeskryptory();
  const WynikZapisu wynik = zapiszRekordy(plik, rekordy, czekanie);
  EXPECT_EQ(wynik.stan, StanZapisu::zapisany) << wynik.powod;
  EXPECT_EQ(czytaj(plik), nowa + wiersz);
  // The old file is let go, and its lock with it.
  EXPECT_EQ(otwarteDeskryptory(), deskryptory);
}

// The other game of the next test: told to go by a byte on a pipe, it
// appends its record to the history, waiting for the lock as long as it
// takes; its status says whether the record was kept.
int doGry[2] = {-1, -1};
const std::vector<Rekord> rekordyDrugiej{{"2026-01-02T03:04:06Z", Poziom::trudny, 1, 3, {}}};

// The first game's write: it lets the other game go, waits until that
// game waits for the lock, and then finds the disk full.
ssize_t piszGdyDrugaCzeka(int d, const void*, std::size_t) {
  struct stat opis {};
  fstat(d, &opis);
  if (write(doGry[1], "x", 1) != 1) {
    return -1;
  }
  for (int i = 0; i < 10000 && !ktosCzeka(opis.st_ino); ++i) {
    usleep(1000);
  }
  errno = ENOSPC;
  return -1;
}

TEST_F(Zapis, AGameThatFindsItsNewHistoryGoneMakesItAgain) {
  if (!std::ifstream("/proc/locks")) {
    GTEST_SKIP() << "no /proc/locks to see a wait for the lock in";
  }
  // The first game's record is the first of a new history and fails; it
  // removes the file and the directories that it made, while another game
  // that opened the file waits for its lock. That game makes them again.
  ASSERT_EQ(pipe(doGry), 0);
  const pid_t druga = fork();
  ASSERT_GE(druga, 0);
  if (druga == 0) {
    alarm(20);
    close(doGry[1]);
    char x = 0;
    if (read(doGry[0], &x, 1) != 1) {
      _exit(2);
    }
    Czekanie czekanie;
    czekanie.bezZmian = Czekanie::bezKonca;
    _exit(zapiszRekordy(plik, rekordyDrugiej, czekanie).stan == StanZapisu::zapisany ? 0 : 1);
  }
  close(doGry[0]);
  const WynikZapisu pierwsza =
      zapiszRekordy(plik, rekordy, Czekanie{}, {.pisz = piszGdyDrugaCzeka});
  close(doGry[1]);
  EXPECT_EQ(pierwsza.stan, StanZapisu::blad);
  EXPECT_EQ(pierwsza.powod, plik + ": No space left on device");
  int status = -1;
  ASSERT_EQ(waitpid(druga, &status, 0), druga);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(czytaj(plik), naglowekNowy + "v1 2026-01-02T03:04:06Z 2 1 3\n");
}

TEST_F(Zapis, AWriteThatNeverEndsIsGivenUpWhenThePlayerEndsTheGame) {
  // During play: the signal comes while the write keeps being interrupted.
  int pytania = 0;
  ZapisWynikow zapis(plik, [&] { return ++pytania > 3; }, 100ms, {.pisz = piszPrzerywane});
  EXPECT_EQ(zapis.zapisz(Poziom::latwy, {6, 4}),
            "nie zapisano wyniku: " + plik + ": Interrupted system call");
  EXPECT_LT(awarie.wywolaniaPisania, 100);
  EXPECT_NE(access((katalog + "/stan").c_str(), F_OK), 0) << "the new history was left";
  EXPECT_EQ(zapis.zakonczPoSygnale(), "") << "the record was told lost twice";
}

// Another program's lock, which flock finds held while `zajety` is set.
bool zajety = true;
int flockZajety(int d, int operacja) {
  if (zajety) {
    errno = EWOULDBLOCK;
    return -1;
  }
  return flock(d, operacja);
}

TEST_F(Zapis, AfterASignalAWriteThatNeverEndsIsTriedOnceAndCounted) {
  // The record waits for another program's lock; after the signal the
  // lock is free, but the write keeps being interrupted.
  const std::string przed = istniejaca();
  zajety = true;
  WywolaniaSystemu wywolania{.pisz = piszPrzerywane, .zamekFlock = flockZajety};
  ZapisWynikow zapis(
      plik, [] { return false; }, 100ms, wywolania);
  EXPECT_EQ(zapis.zapisz(Poziom::latwy, {6, 4}), "");
  EXPECT_EQ(awarie.wywolaniaPisania, 0);
  zajety = false;
  EXPECT_EQ(zapis.zakonczPoSygnale(),
            "nie zapisano 1 wyniku: " + plik + ": Interrupted system call");
  EXPECT_LT(awarie.wywolaniaPisania, 100);
  EXPECT_EQ(czytaj(plik), przed);
}

// A lock that another program frees after `zajetyJeszcze` more tries: a
// try without waiting finds it held, a wait is interrupted as by a tick.
int zajetyJeszcze = 0;
int flockZwalniany(int d, int operacja) {
  if (zajetyJeszcze-- > 0) {
    errno = (operacja & LOCK_NB) != 0 ? EWOULDBLOCK : EINTR;
    return -1;
  }
  return flock(d, operacja);
}

TEST_F(Zapis, AfterASignalTheWaitingRecordsWaitForALockThatFreesSoon) {
  const std::string przed = istniejaca();
  ZapisWynikow zapis(plik, [] { return true; }, 200ms, {.zamekFlock = flockZwalniany});
  zajetyJeszcze = 1000000;
  EXPECT_EQ(zapis.zapisz(Poziom::latwy, {6, 4}), "");
  EXPECT_EQ(czytaj(plik), przed);
  // The signal has come (przerwano says so) and the lock frees a moment
  // later: the record is written.
  zajetyJeszcze = 3;
  EXPECT_EQ(zapis.zakonczPoSygnale(), "");
  EXPECT_EQ(bezCzasu(czytaj(plik)), bezCzasu(przed) + "v1 CZAS 1 6 4\n");
}

// A holder that keeps changing the file while the lock is waited for: each
// interrupted wait finds another line appended.
std::string sciezkaZmienianego;
int flockZmieniany(int d, int operacja) {
  if (zajetyJeszcze-- > 0) {
    std::ofstream(sciezkaZmienianego, std::ios::app) << "v1 2026-01-01T12:00:00Z 2 1 3\n";
    errno = (operacja & LOCK_NB) != 0 ? EWOULDBLOCK : EINTR;
    return -1;
  }
  return flock(d, operacja);
}

TEST_F(Zapis, ThePlayersSignalEndsAWaitAndAWriteThatNeverEnd) {
  istniejaca();
  sciezkaZmienianego = plik;
  // During play: the wait behind a holder that keeps changing the file
  // ends with the signal; the record waits in the session.
  int pytania = 0;
  ZapisWynikow zapis(plik, [&] { return ++pytania > 3; }, 200ms, {.zamekFlock = flockZmieniany});
  zajetyJeszcze = 1000000;
  EXPECT_EQ(zapis.zapisz(Poziom::latwy, {6, 4}), "");
  EXPECT_GT(zajetyJeszcze, 1000000 - 100) << "the wait went on after the signal";
  // At the end of the session: the lock is free, the write never ends, and
  // the signal gives the record up.
  zajetyJeszcze = 0;
  pytania = 0;
  zajety = true;
  ZapisWynikow czekajacy(plik, [&] { return ++pytania > 3; }, 200ms,
                         {.pisz = piszPrzerywane, .zamekFlock = flockZajety});
  EXPECT_EQ(czekajacy.zapisz(Poziom::latwy, {6, 4}), "");
  zajety = false;
  pytania = 0;
  const std::string przed = czytaj(plik);
  EXPECT_EQ(czekajacy.zakoncz({}), "nie zapisano 1 wyniku: " + plik + ": Interrupted system call");
  EXPECT_LT(awarie.wywolaniaPisania, 100);
  EXPECT_EQ(czytaj(plik), przed);
}

TEST_F(Zapis, TheSummaryLeavesNoDescriptorOpen) {
  istniejaca();
  const int przed = otwarteDeskryptory();
  for (int i = 0; i < 3; ++i) {
    std::string blad;
    EXPECT_TRUE(czytajHistorie(plik, blad)) << blad;
  }
  EXPECT_EQ(otwarteDeskryptory(), przed);
}

void nicNieRob(int) {}

TEST_F(Zapis, AnAppendLeavesTheProcesssTimerAndSignalsAsTheyWere) {
  // The ticks of the wait must stop with it: a tick after it would end the
  // game (SIGALRM's action) while the player thinks about a move.
  struct sigaction dawna {};
  sigaction(SIGALRM, nullptr, &dawna);
  for (const bool wlasnyBudzik : {false, true}) {
    struct sigaction wlasna {};
    wlasna.sa_handler = wlasnyBudzik ? nicNieRob : SIG_DFL;
    sigemptyset(&wlasna.sa_mask);
    sigaction(SIGALRM, &wlasna, nullptr);
    itimerval wlasny{};
    wlasny.it_value.tv_sec = wlasnyBudzik ? 50 : 0;
    setitimer(ITIMER_REAL, &wlasny, nullptr);
    // Once written at once, once held back by a lock and waited for.
    for (const bool czekal : {false, true}) {
      zajety = czekal;
      ZapisWynikow zapis(plik, {}, 100ms, {.zamekFlock = flockZajety});
      EXPECT_EQ(zapis.zapisz(Poziom::latwy, {6, 4}), "");
      itimerval teraz{};
      getitimer(ITIMER_REAL, &teraz);
      EXPECT_EQ(teraz.it_interval.tv_sec, 0);
      EXPECT_EQ(teraz.it_interval.tv_usec, 0);
      if (wlasnyBudzik) {
        EXPECT_GT(teraz.it_value.tv_sec, 40) << czekal;
      } else {
        EXPECT_EQ(teraz.it_value.tv_sec, 0) << czekal;
        EXPECT_EQ(teraz.it_value.tv_usec, 0) << czekal;
      }
      struct sigaction po {};
      sigaction(SIGALRM, nullptr, &po);
      EXPECT_EQ(po.sa_handler, wlasna.sa_handler) << czekal;
      // SIGXFSZ, ignored during the write, is as it was too.
      sigaction(SIGXFSZ, nullptr, &po);
      EXPECT_EQ(po.sa_handler, SIG_DFL) << czekal;
    }
  }
  itimerval zaden{};
  setitimer(ITIMER_REAL, &zaden, nullptr);
  sigaction(SIGALRM, &dawna, nullptr);
}

TEST(CzekanieNaZamek, IsTwoSecondsUnlessTheVariableGivesAnother) {
  struct Przypadek {
    const char* wartosc;  // nullptr: no variable
    long ms;
  };
  for (const Przypadek& p :
       {Przypadek{nullptr, 2000}, Przypadek{"150", 150}, Przypadek{"1", 1},
        Przypadek{"600000", 600000}, Przypadek{"600001", 2000}, Przypadek{"0", 2000},
        Przypadek{"", 2000}, Przypadek{"-5", 2000}, Przypadek{"15x", 2000},
        Przypadek{"9999999", 2000}, Przypadek{"19", 19}, Przypadek{"0000150", 150},
        Przypadek{"99999999999999999999999", 2000}}) {
    if (p.wartosc == nullptr) {
      unsetenv("POSCIG_CZEKANIE_ZAMKU_MS");
    } else {
      setenv("POSCIG_CZEKANIE_ZAMKU_MS", p.wartosc, 1);
    }
    EXPECT_EQ(czekanieNaZamek().count(), p.ms) << (p.wartosc ? p.wartosc : "none");
  }
  unsetenv("POSCIG_CZEKANIE_ZAMKU_MS");
}

}  // namespace
