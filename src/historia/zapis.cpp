#include "historia/zapis.h"

#include "historia/sciezka.h"
#include "teksty/tlumaczenie.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace {

// How long a game waits for a history locked by someone else before it
// gives up on the record: long enough for another game's append, short
// enough for the player not to wonder why nothing happens.
constexpr int czekanieNaZamekMs = 2000;
constexpr int odstepProbMs = 50;

std::string powod(const std::string& co) {
  return co + ": " + opisBledu(errno);
}

// Makes every missing directory on the way to the file, each with mode 0700.
std::string zrobKatalogi(const std::string& sciezka) {
  for (std::size_t ukosnik = sciezka.find('/', 1); ukosnik != std::string::npos;
       ukosnik = sciezka.find('/', ukosnik + 1)) {
    const std::string katalog = sciezka.substr(0, ukosnik);
    if (mkdir(katalog.c_str(), 0700) != 0 && errno != EEXIST) {
      return powod(katalog);
    }
  }
  return {};
}

bool piszWszystko(int deskryptor, const std::string& tekst) {
  std::size_t zapisane = 0;
  while (zapisane < tekst.size()) {
    const ssize_t n = write(deskryptor, tekst.data() + zapisane, tekst.size() - zapisane);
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

// The directory's entry of a new file must reach the disk too.
void utrwalKatalog(const std::string& sciezka) {
  const std::string katalog = sciezka.substr(0, sciezka.rfind('/'));
  const int deskryptor = open(katalog.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (deskryptor >= 0) {
    fsync(deskryptor);
    close(deskryptor);
  }
}

// Takes the exclusive lock, waiting a bounded time for another program
// that holds it.
std::string zablokuj(int deskryptor, const std::string& sciezka) {
  for (int czekano = 0;; czekano += odstepProbMs) {
    if (flock(deskryptor, LOCK_EX | LOCK_NB) == 0) {
      return {};
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
      return powod(sciezka);
    }
    if (czekano >= czekanieNaZamekMs) {
      return sciezka + ": " + tlumacz("plik zablokowany przez inny program");
    }
    const timespec przerwa{0, odstepProbMs * 1000000L};
    nanosleep(&przerwa, nullptr);
  }
}

// Appends under the lock, which the caller holds. A record is written
// whole or not at all: after a failed write the file is cut back to its
// old length, so that no fragment is left to pass for a record later.
std::string dopisz(int deskryptor, const std::string& sciezka, const Rekord& rekord) {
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
  tekst += wierszRekordu(rekord);
  if (!piszWszystko(deskryptor, tekst) || fsync(deskryptor) != 0) {
    const std::string blad = powod(sciezka);
    if (ftruncate(deskryptor, opis.st_size) == 0) {
      fsync(deskryptor);
    }
    return blad;
  }
  if (opis.st_size == 0) {
    utrwalKatalog(sciezka);
  }
  return {};
}

}  // namespace

std::string zapiszRekord(const std::string& sciezka, const Rekord& rekord) {
  if (std::string blad = zrobKatalogi(sciezka); !blad.empty()) {
    return blad;
  }
  // O_NONBLOCK: a FIFO in the file's place must not block the open.
  const int deskryptor =
      open(sciezka.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
  if (deskryptor < 0) {
    return powod(sciezka);
  }
  std::string blad;
  struct stat opis {};
  if (fstat(deskryptor, &opis) != 0) {
    blad = powod(sciezka);
  } else if (!S_ISREG(opis.st_mode)) {
    blad = sciezka + ": " + tlumacz("to nie jest zwykly plik");
  } else {
    // Games of the same player at once take turns: one record at a time.
    blad = zablokuj(deskryptor, sciezka);
    if (blad.empty()) {
      blad = dopisz(deskryptor, sciezka, rekord);
    }
  }
  if (close(deskryptor) != 0 && blad.empty()) {
    blad = powod(sciezka);
  }
  return blad;
}

std::string zapiszWynikMeczu(int poziom, const Wynik& wynik) {
  const std::string sciezka = sciezkaHistorii();
  if (sciezka.empty()) {
    return tlumacz("nie zapisano wyniku: brak katalogu domowego (HOME)");
  }
  const Rekord rekord{czasUtc(std::time(nullptr)), poziom, wynik.ruchyUcieczki, wynik.ruchyPogoni};
  if (const std::string blad = zapiszRekord(sciezka, rekord); !blad.empty()) {
    return sformatuj(tlumacz("nie zapisano wyniku: %s"), blad.c_str());
  }
  return {};
}
