#include "historia/zapis.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "teksty/tlumaczenie.h"

namespace {

using Zegar = std::chrono::steady_clock;

std::string powod(const std::string& co) {
  return co + ": " + opisBledu(errno);
}

std::string nieZwykly(const std::string& sciezka) {
  return sciezka + ": " + tlumacz("to nie jest zwykly plik");
}

WynikZapisu blad(std::string powod) {
  return {StanZapisu::blad, std::move(powod)};
}

// Makes every missing directory on the way to the file, each with mode
// 0700; `zrobione` lists those it made, so that they can go again.
std::string zrobKatalogi(const std::string& sciezka, std::vector<std::string>& zrobione) {
  for (std::size_t ukosnik = sciezka.find('/', 1); ukosnik != std::string::npos;
       ukosnik = sciezka.find('/', ukosnik + 1)) {
    const std::string katalog = sciezka.substr(0, ukosnik);
    if (mkdir(katalog.c_str(), 0700) == 0) {
      zrobione.push_back(katalog);
    } else if (errno != EEXIST) {
      return powod(katalog);
    }
  }
  return {};
}

// Removes what zrobKatalogi made, the deepest first, if nothing else is in it.
void usunKatalogi(const std::vector<std::string>& zrobione) {
  for (auto katalog = zrobione.rbegin(); katalog != zrobione.rend(); ++katalog) {
    rmdir(katalog->c_str());
  }
}

// Opens the history for appending. An existing file is checked (stat)
// before it is opened and again (fstat) once it is, so that no device or
// FIFO is ever opened for writing; a missing one is made with O_EXCL, which
// never follows a symbolic link; `utworzony` says whether this call made it.
// -1, with the reason in `bladOtwarcia`, on failure.
int otworz(const std::string& sciezka, std::string& bladOtwarcia, bool& utworzony) {
  utworzony = false;
  constexpr int tryb = O_RDWR | O_APPEND | O_CLOEXEC | O_NOCTTY;
  // A file removed or made by another game between two steps: try again.
  for (int proba = 0; proba < 5; ++proba) {
    struct stat opis {};
    if (stat(sciezka.c_str(), &opis) == 0) {
      if (!S_ISREG(opis.st_mode)) {
        bladOtwarcia = nieZwykly(sciezka);
        return -1;
      }
      const int deskryptor = open(sciezka.c_str(), tryb | O_NONBLOCK);
      if (deskryptor < 0) {
        if (errno == ENOENT) {
          continue;
        }
        bladOtwarcia = powod(sciezka);
        return -1;
      }
      if (fstat(deskryptor, &opis) != 0 || !S_ISREG(opis.st_mode)) {
        bladOtwarcia = S_ISREG(opis.st_mode) ? powod(sciezka) : nieZwykly(sciezka);
        close(deskryptor);
        return -1;
      }
      return deskryptor;
    }
    if (errno != ENOENT) {
      bladOtwarcia = powod(sciezka);
      return -1;
    }
    const int deskryptor = open(sciezka.c_str(), tryb | O_CREAT | O_EXCL, 0600);
    if (deskryptor >= 0) {
      utworzony = true;
      return deskryptor;
    }
    if (errno != EEXIST) {
      bladOtwarcia = powod(sciezka);
      return -1;
    }
    // There is a name, but stat found nothing behind it: a symbolic link to
    // nowhere, which is not followed.
    if (struct stat link{}; lstat(sciezka.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      bladOtwarcia = nieZwykly(sciezka);
      return -1;
    }
  }
  errno = EAGAIN;
  bladOtwarcia = powod(sciezka);
  return -1;
}

void nicNieRob(int) {}

// A tick of the wait: the timer's signal, caught without SA_RESTART, ends a
// blocked flock or fcntl so that the file and `przerwij` can be looked at.
constexpr long tykniecieUs = 100'000;

// What tells a turn of the queue: any append (or an append undone) changes
// the file's size or times, and a file removed or replaced its identity.
struct StanPliku {
  dev_t urzadzenie = 0;
  ino_t wezel = 0;
  off_t rozmiar = -1;
  timespec zmiana{};
  timespec modyfikacja{};

  bool operator==(const StanPliku& s) const {
    return urzadzenie == s.urzadzenie && wezel == s.wezel && rozmiar == s.rozmiar &&
           zmiana.tv_sec == s.zmiana.tv_sec && zmiana.tv_nsec == s.zmiana.tv_nsec &&
           modyfikacja.tv_sec == s.modyfikacja.tv_sec &&
           modyfikacja.tv_nsec == s.modyfikacja.tv_nsec;
  }
};

StanPliku stanPliku(const std::string& sciezka) {
  StanPliku stan;
  if (struct stat opis{}; stat(sciezka.c_str(), &opis) == 0) {
    stan = {opis.st_dev, opis.st_ino, opis.st_size, opis.st_ctim, opis.st_mtim};
  }
  return stan;
}

// Both locks on the whole file, waiting (`czekaj`) or not: flock, which
// other games of poscig and flock(1) take, then a write lock of the open
// file (fcntl's OFD lock), which conflicts with the fcntl and lockf locks of
// other programs. Both belong to the open file, so they never conflict with
// each other, and both go when it is closed. 0, or the errno of the failure.
int wezZamki(int deskryptor, bool czekaj) {
  if (flock(deskryptor, LOCK_EX | (czekaj ? 0 : LOCK_NB)) != 0) {
    return errno;
  }
  struct flock zamek {};
  zamek.l_type = F_WRLCK;
  zamek.l_whence = SEEK_SET;
  int numer = fcntl(deskryptor, czekaj ? F_OFD_SETLKW : F_OFD_SETLK, &zamek) == 0 ? 0 : errno;
  if (numer == EINVAL) {
    // A kernel older than OFD locks: the process's own fcntl lock, which
    // conflicts with the same locks of other programs all the same.
    numer = fcntl(deskryptor, czekaj ? F_SETLKW : F_SETLK, &zamek) == 0 ? 0 : errno;
  }
  return numer == EAGAIN || numer == EACCES ? EWOULDBLOCK : numer;
}

// Takes the locks, queueing for them in the kernel as `czekanie` says: the
// queue wakes its waiters when the lock frees, so none loses every round to
// the others. Returns 0, ECANCELED when `przerwij` ended the wait,
// EWOULDBLOCK when the lock stayed `bezZmian` with a holder that changed
// nothing, or the errno of a failure.
int zablokuj(int deskryptor, const std::string& sciezka, const Czekanie& czekanie) {
  if (const int numer = wezZamki(deskryptor, false); numer != EWOULDBLOCK) {
    return numer;
  }
  if (czekanie.bezZmian.count() <= 0) {
    return EWOULDBLOCK;
  }
  struct sigaction budzik {};
  budzik.sa_handler = nicNieRob;
  sigemptyset(&budzik.sa_mask);
  struct sigaction dawnyBudzik {};
  sigaction(SIGALRM, &budzik, &dawnyBudzik);
  itimerval czas{};
  czas.it_value.tv_usec = tykniecieUs;
  czas.it_interval.tv_usec = tykniecieUs;
  itimerval dawnyCzas{};
  setitimer(ITIMER_REAL, &czas, &dawnyCzas);

  const auto poczatek = Zegar::now();
  auto ostatniaZmiana = poczatek;
  StanPliku stan = stanPliku(sciezka);
  bool powiedziane = false;
  int wynik = 0;
  while ((wynik = wezZamki(deskryptor, true)) == EINTR) {
    if (czekanie.przerwij && czekanie.przerwij()) {
      wynik = ECANCELED;
      break;
    }
    const auto teraz = Zegar::now();
    if (const StanPliku nowy = stanPliku(sciezka); !(nowy == stan)) {
      stan = nowy;
      ostatniaZmiana = teraz;
    } else if (czekanie.bezZmian != Czekanie::bezKonca &&
               teraz - ostatniaZmiana >= czekanie.bezZmian) {
      wynik = EWOULDBLOCK;
      break;
    }
    if (!powiedziane && czekanie.dlugo && teraz - poczatek >= czekanie.poIlu) {
      powiedziane = true;
      czekanie.dlugo();
    }
  }
  setitimer(ITIMER_REAL, &dawnyCzas, nullptr);
  sigaction(SIGALRM, &dawnyBudzik, nullptr);
  return wynik;
}

// Writes all of `tekst`, going on after a short write or one that a signal
// interrupted (EINTR).
bool piszWszystko(int deskryptor, const std::string& tekst, FunkcjaPisania pisz) {
  std::size_t zapisane = 0;
  while (zapisane < tekst.size()) {
    const ssize_t n = pisz(deskryptor, tekst.data() + zapisane, tekst.size() - zapisane);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      if (n == 0) {
        errno = EIO;
      }
      return false;
    }
    zapisane += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes with SIGXFSZ ignored, so that a limit on the size of files fails
// the write (EFBIG) instead of killing the game in the middle of a record.
bool piszBezSygnaluRozmiaru(int deskryptor, const std::string& tekst, FunkcjaPisania pisz) {
  struct sigaction ignoruj {};
  ignoruj.sa_handler = SIG_IGN;
  sigemptyset(&ignoruj.sa_mask);
  struct sigaction dawna {};
  sigaction(SIGXFSZ, &ignoruj, &dawna);
  const bool udane = piszWszystko(deskryptor, tekst, pisz);
  const int numer = errno;
  sigaction(SIGXFSZ, &dawna, nullptr);
  errno = numer;
  return udane;
}

// The directory's entry of a new file must reach the disk too.
void utrwalKatalog(const std::string& sciezka) {
  const std::string katalog = sciezka.substr(0, sciezka.rfind('/'));
  const int deskryptor = open(katalog.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (deskryptor >= 0) {
    fsync(deskryptor);
    close(deskryptor);
  }
}

// Whether the open file is still the one at `sciezka`: another game may
// have removed it (its records failed) while this one waited for the lock.
bool wciazNaMiejscu(int deskryptor, const std::string& sciezka) {
  struct stat otwarty {};
  struct stat naMiejscu {};
  return fstat(deskryptor, &otwarty) == 0 && stat(sciezka.c_str(), &naMiejscu) == 0 &&
         otwarty.st_dev == naMiejscu.st_dev && otwarty.st_ino == naMiejscu.st_ino;
}

// Appends under the lock, which the caller holds. Records are written
// whole or not at all: after a failed write the file is cut back to its
// old length, so that no fragment is left to pass for a record later; a
// file that this append made (`utworzony`) goes, with the directories made
// for it. A file that was there before stays, even an empty one.
std::string dopisz(int deskryptor, const std::string& sciezka, const std::vector<Rekord>& rekordy,
                   bool utworzony, const std::vector<std::string>& zrobione, FunkcjaPisania pisz) {
  struct stat opis {};
  if (fstat(deskryptor, &opis) != 0) {
    return powod(sciezka);
  }
  std::string tekst;
  if (opis.st_size == 0) {
    tekst.append(naglowekHistorii).push_back('\n');
  } else {
    // A last line without its end is what a crash in the middle of an
    // append left: it is closed with a mark that no record ends in, so that
    // it stays a damaged line instead of becoming a record.
    char ostatni = '\n';
    if (pread(deskryptor, &ostatni, 1, opis.st_size - 1) != 1) {
      return powod(sciezka);
    }
    if (ostatni != '\n') {
      tekst.append(znacznikPrzerwanegoZapisu).push_back('\n');
    }
  }
  for (const Rekord& rekord : rekordy) {
    tekst += wierszRekordu(rekord);
  }
  if (!piszBezSygnaluRozmiaru(deskryptor, tekst, pisz) || fsync(deskryptor) != 0) {
    const std::string przyczyna = powod(sciezka);
    if (ftruncate(deskryptor, opis.st_size) == 0) {
      if (utworzony && opis.st_size == 0 && wciazNaMiejscu(deskryptor, sciezka) &&
          unlink(sciezka.c_str()) == 0) {
        usunKatalogi(zrobione);
      }
      fsync(deskryptor);
    }
    return przyczyna;
  }
  if (opis.st_size == 0) {
    utrwalKatalog(sciezka);
  }
  return {};
}

}  // namespace

WynikZapisu zapiszRekordy(const std::string& sciezka, const std::vector<Rekord>& rekordy,
                          const Czekanie& czekanie, FunkcjaPisania pisz) {
  if (pisz == nullptr) {
    pisz = write;
  }
  std::vector<std::string> zrobione;
  if (std::string przyczyna = zrobKatalogi(sciezka, zrobione); !przyczyna.empty()) {
    return blad(std::move(przyczyna));
  }
  for (int proba = 0;; ++proba) {
    std::string przyczyna;
    bool utworzony = false;
    const int deskryptor = otworz(sciezka, przyczyna, utworzony);
    if (deskryptor < 0) {
      usunKatalogi(zrobione);
      return blad(std::move(przyczyna));
    }
    // Games of the same player at once take turns: one append at a time.
    WynikZapisu wynik;
    if (const int numer = zablokuj(deskryptor, sciezka, czekanie); numer == EWOULDBLOCK) {
      wynik = {StanZapisu::zablokowany,
               sciezka + ": " + tlumacz("plik zablokowany przez inny program")};
    } else if (numer == ECANCELED) {
      wynik = {StanZapisu::przerwany,
               sciezka + ": " + tlumacz("plik zablokowany przez inny program")};
    } else if (numer != 0) {
      errno = numer;
      wynik = blad(powod(sciezka));
    } else if (!wciazNaMiejscu(deskryptor, sciezka)) {
      close(deskryptor);
      if (proba < 5) {
        continue;
      }
      errno = ESTALE;
      return blad(powod(sciezka));
    } else if (przyczyna = dopisz(deskryptor, sciezka, rekordy, utworzony, zrobione, pisz);
               !przyczyna.empty()) {
      wynik = blad(std::move(przyczyna));
    }
    if (close(deskryptor) != 0 && wynik.stan == StanZapisu::zapisany) {
      wynik = blad(powod(sciezka));
    }
    return wynik;
  }
}
