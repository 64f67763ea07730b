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
#include <optional>

#include "teksty/tlumaczenie.h"

namespace {

using Zegar = std::chrono::steady_clock;
using std::chrono::milliseconds;

std::string powod(const std::string& co) {
  return co + ": " + opisBledu(errno);
}

std::string nieZwykly(const std::string& sciezka) {
  return sciezka + ": " + tlumacz("to nie jest zwykly plik");
}

WynikZapisu blad(std::string powod) {
  return {StanZapisu::blad, std::move(powod)};
}

int otworzSystemowo(const char* sciezka, int flagi, mode_t tryb) {
  return open(sciezka, flagi, tryb);
}

int zamekFcntlSystemowo(int deskryptor, int polecenie, struct flock* zamek) {
  return fcntl(deskryptor, polecenie, zamek);
}

// The calls that an append makes: a test's, or the system's own.
WywolaniaSystemu wywolaniaZSystemem(WywolaniaSystemu w) {
  w.pisz = w.pisz != nullptr ? w.pisz : write;
  w.otworz = w.otworz != nullptr ? w.otworz : otworzSystemowo;
  w.zamekFlock = w.zamekFlock != nullptr ? w.zamekFlock : flock;
  w.zamekFcntl = w.zamekFcntl != nullptr ? w.zamekFcntl : zamekFcntlSystemowo;
  w.zamknij = w.zamknij != nullptr ? w.zamknij : close;
  w.utrwal = w.utrwal != nullptr ? w.utrwal : fsync;
  return w;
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

// Removes what zrobKatalogi made, the deepest first, if nothing else is in
// it. Another game that finds one gone makes it again.
void usunKatalogi(const std::vector<std::string>& zrobione) {
  for (auto katalog = zrobione.rbegin(); katalog != zrobione.rend(); ++katalog) {
    rmdir(katalog->c_str());
  }
}

struct Otwarcie {
  int deskryptor = -1;
  bool utworzony = false;  // this call made the file
  bool ponow = false;      // a directory on the way went meanwhile: make it again
  std::string blad;        // "path: why", when deskryptor is -1
};

// Opens the history for appending. An existing file is checked (stat)
// before it is opened and again (fstat) once it is, so that no device or
// FIFO is ever opened for writing; a missing one is made with O_EXCL, which
// never follows a symbolic link.
Otwarcie otworz(const std::string& sciezka, const WywolaniaSystemu& w) {
  constexpr int tryb = O_RDWR | O_APPEND | O_CLOEXEC | O_NOCTTY;
  Otwarcie o;
  // A file removed or made by another game between two steps: try again.
  for (int proba = 0; proba < 5; ++proba) {
    struct stat opis {};
    if (stat(sciezka.c_str(), &opis) == 0) {
      if (!S_ISREG(opis.st_mode)) {
        o.blad = nieZwykly(sciezka);
        return o;
      }
      o.deskryptor = w.otworz(sciezka.c_str(), tryb | O_NONBLOCK, 0);
      if (o.deskryptor < 0) {
        o.blad = powod(sciezka);
        if (errno == ENOENT) {
          continue;
        }
        return o;
      }
      if (fstat(o.deskryptor, &opis) != 0 || !S_ISREG(opis.st_mode)) {
        o.blad = S_ISREG(opis.st_mode) ? powod(sciezka) : nieZwykly(sciezka);
        w.zamknij(o.deskryptor);
        o.deskryptor = -1;
      }
      return o;
    }
    if (errno != ENOENT) {
      o.blad = powod(sciezka);
      return o;
    }
    o.deskryptor = w.otworz(sciezka.c_str(), tryb | O_CREAT | O_EXCL, 0600);
    if (o.deskryptor >= 0) {
      o.utworzony = true;
      return o;
    }
    o.blad = powod(sciezka);
    if (errno == ENOENT) {
      o.ponow = true;
      return o;
    }
    if (errno != EEXIST) {
      return o;
    }
    // There is a name, but stat found nothing behind it: a symbolic link to
    // nowhere, which is not followed.
    if (struct stat link{}; lstat(sciezka.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      o.blad = nieZwykly(sciezka);
      return o;
    }
  }
  return o;  // the last reason stands
}

void nicNieRob(int) {}

// The ticks of a wait: the timer's signal, caught without SA_RESTART, ends
// a blocked flock or fcntl (or a write that hangs) so that the file and
// `przerwij` can be looked at. Ten a second, or four in the shortest time
// that the wait looks for.
class Budzik {
 public:
  explicit Budzik(const Czekanie& czekanie) {
    milliseconds krok{100};
    for (const milliseconds czas : {czekanie.bezZmian, czekanie.poIlu}) {
      if (czas.count() > 0) {
        krok = std::min(krok, std::max(milliseconds{5}, czas / 4));
      }
    }
    struct sigaction budzik {};
    budzik.sa_handler = nicNieRob;
    sigemptyset(&budzik.sa_mask);
    sigaction(SIGALRM, &budzik, &dawnyBudzik_);
    itimerval czas{};
    czas.it_value.tv_usec = static_cast<suseconds_t>(krok.count() * 1000);
    czas.it_interval = czas.it_value;
    setitimer(ITIMER_REAL, &czas, &dawnyCzas_);
  }
  ~Budzik() {
    setitimer(ITIMER_REAL, &dawnyCzas_, nullptr);
    sigaction(SIGALRM, &dawnyBudzik_, nullptr);
  }
  Budzik(const Budzik&) = delete;
  Budzik& operator=(const Budzik&) = delete;

 private:
  struct sigaction dawnyBudzik_ {};
  itimerval dawnyCzas_{};
};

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
int wezZamki(int deskryptor, bool czekaj, const WywolaniaSystemu& w) {
  if (w.zamekFlock(deskryptor, LOCK_EX | (czekaj ? 0 : LOCK_NB)) != 0) {
    return errno;
  }
  struct flock zamek {};
  zamek.l_type = F_WRLCK;
  zamek.l_whence = SEEK_SET;
  int numer =
      w.zamekFcntl(deskryptor, czekaj ? F_OFD_SETLKW : F_OFD_SETLK, &zamek) == 0 ? 0 : errno;
  if (numer == EINVAL) {
    // A kernel older than OFD locks: the process's own fcntl lock, which
    // conflicts with the same locks of other programs all the same.
    numer = w.zamekFcntl(deskryptor, czekaj ? F_SETLKW : F_SETLK, &zamek) == 0 ? 0 : errno;
  }
  return numer == EAGAIN || numer == EACCES ? EWOULDBLOCK : numer;
}

// Takes the locks, queueing for them in the kernel as `czekanie` says (a
// Budzik ticks meanwhile): the queue wakes its waiters when the lock frees,
// so none loses every round to the others. Returns 0, ECANCELED when
// `przerwij` ended the wait, EWOULDBLOCK when the lock stayed `bezZmian`
// with a holder that changed nothing, or the errno of a failure.
int zablokuj(int deskryptor, const std::string& sciezka, const Czekanie& czekanie,
             const WywolaniaSystemu& w) {
  // A signal may interrupt even a lock that is not waited for.
  int numer = EINTR;
  for (int proba = 0; proba < 5 && numer == EINTR; ++proba) {
    numer = wezZamki(deskryptor, false, w);
  }
  if (numer != EWOULDBLOCK) {
    return numer;
  }
  if (czekanie.bezZmian.count() <= 0) {
    return EWOULDBLOCK;
  }
  const auto poczatek = Zegar::now();
  auto ostatniaZmiana = poczatek;
  StanPliku stan = stanPliku(sciezka);
  bool powiedziane = false;
  int wynik = 0;
  while ((wynik = wezZamki(deskryptor, true, w)) == EINTR) {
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
  return wynik;
}

// Whether an interrupted call (EINTR) is to be made again: not when the
// player has ended the game.
bool ponowPoPrzerwaniu(const Czekanie& czekanie) {
  return !czekanie.przerwijZapis || !czekanie.przerwijZapis();
}

// Writes all of `tekst`, going on after a short write or one that a signal
// interrupted (EINTR), unless the player has ended the game.
bool piszWszystko(int deskryptor, const std::string& tekst, const Czekanie& czekanie,
                  const WywolaniaSystemu& w) {
  std::size_t zapisane = 0;
  while (zapisane < tekst.size()) {
    const ssize_t n = w.pisz(deskryptor, tekst.data() + zapisane, tekst.size() - zapisane);
    if (n < 0 && errno == EINTR && ponowPoPrzerwaniu(czekanie)) {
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
// the write (EFBIG) instead of killing the game in the middle of a record;
// then fsyncs.
bool piszIUtrwal(int deskryptor, const std::string& tekst, const Czekanie& czekanie,
                 const WywolaniaSystemu& w) {
  struct sigaction ignoruj {};
  ignoruj.sa_handler = SIG_IGN;
  sigemptyset(&ignoruj.sa_mask);
  struct sigaction dawna {};
  sigaction(SIGXFSZ, &ignoruj, &dawna);
  bool udane = piszWszystko(deskryptor, tekst, czekanie, w);
  int numer = errno;
  sigaction(SIGXFSZ, &dawna, nullptr);
  while (udane && w.utrwal(deskryptor) != 0) {
    numer = errno;
    udane = numer == EINTR && ponowPoPrzerwaniu(czekanie);
  }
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

// Removes the file that this call made, still empty, with the directories
// made for it: only while no game holds its lock (this one holds it, or the
// lock itself fails, as it does for every game), since a game that holds it
// may be writing there. Another game that opened it before then finds it
// gone once it has the lock, and makes it again.
void usunNowy(int deskryptor, const std::string& sciezka,
              const std::vector<std::string>& zrobione) {
  struct stat opis {};
  if (fstat(deskryptor, &opis) == 0 && opis.st_size == 0 && wciazNaMiejscu(deskryptor, sciezka) &&
      unlink(sciezka.c_str()) == 0) {
    usunKatalogi(zrobione);
  }
}

// Appends under the lock, which the caller holds. Records are written
// whole or not at all: after a failed write the file is cut back to its
// old length, so that no fragment is left to pass for a record later; a
// file that this append made (`utworzony`) goes, with the directories made
// for it. A file that was there before stays, even an empty one.
std::string dopisz(int deskryptor, const std::string& sciezka, const std::vector<Rekord>& rekordy,
                   const Otwarcie& otwarcie, const std::vector<std::string>& zrobione,
                   const Czekanie& czekanie, const WywolaniaSystemu& w) {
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
  if (!piszIUtrwal(deskryptor, tekst, czekanie, w)) {
    const std::string przyczyna = powod(sciezka);
    if (ftruncate(deskryptor, opis.st_size) == 0) {
      if (otwarcie.utworzony && opis.st_size == 0) {
        usunNowy(deskryptor, sciezka, zrobione);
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
                          const Czekanie& czekanie, const WywolaniaSystemu& wywolania) {
  const WywolaniaSystemu w = wywolaniaZSystemem(wywolania);
  // The ticks run through the wait and the write, wherever something may
  // end them.
  std::optional<Budzik> budzik;
  if (czekanie.bezZmian.count() > 0 || czekanie.przerwijZapis) {
    budzik.emplace(czekanie);
  }
  std::vector<std::string> zrobione;
  std::string przyczyna;
  for (int proba = 0; proba < 5; ++proba) {
    if (przyczyna = zrobKatalogi(sciezka, zrobione); !przyczyna.empty()) {
      break;
    }
    const Otwarcie otwarcie = otworz(sciezka, w);
    przyczyna = otwarcie.blad;
    if (otwarcie.deskryptor < 0) {
      if (otwarcie.ponow) {
        continue;
      }
      break;
    }
    const int deskryptor = otwarcie.deskryptor;
    // Games of the same player at once take turns: one append at a time.
    WynikZapisu wynik;
    if (const int numer = zablokuj(deskryptor, sciezka, czekanie, w); numer == EWOULDBLOCK) {
      wynik = {StanZapisu::zablokowany,
               sciezka + ": " + tlumacz("plik zablokowany przez inny program")};
    } else if (numer == ECANCELED) {
      wynik = {StanZapisu::przerwany,
               sciezka + ": " + tlumacz("plik zablokowany przez inny program")};
    } else if (numer != 0) {
      errno = numer;
      wynik = blad(powod(sciezka));
      if (otwarcie.utworzony) {
        usunNowy(deskryptor, sciezka, zrobione);
      }
    } else if (!wciazNaMiejscu(deskryptor, sciezka)) {
      // Another game removed it or put another in its place meanwhile: the
      // records go into what is there now.
      w.zamknij(deskryptor);
      errno = ESTALE;
      przyczyna = powod(sciezka);
      continue;
    } else if (przyczyna = dopisz(deskryptor, sciezka, rekordy, otwarcie, zrobione, czekanie, w);
               !przyczyna.empty()) {
      wynik = blad(std::move(przyczyna));
    }
    // A close that fails loses nothing: the records, if written, are on the
    // disk already (fsync'd), and the locks go with the descriptor anyway.
    w.zamknij(deskryptor);
    return wynik;
  }
  usunKatalogi(zrobione);
  return blad(std::move(przyczyna));
}
