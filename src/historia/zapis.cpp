#include "historia/zapis.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string powod(const std::string& co) {
  return co + ": " + std::strerror(errno);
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

// Appends under the lock, which the caller holds.
std::string dopisz(int deskryptor, const std::string& sciezka, const Rekord& rekord) {
  struct stat opis {};
  if (fstat(deskryptor, &opis) != 0) {
    return powod(sciezka);
  }
  std::string tekst;
  if (opis.st_size == 0) {
    tekst.append(naglowekHistorii).push_back('\n');
  } else {
    // A crash may have left the last line without its end: the new record
    // must not be glued to it.
    char ostatni = '\n';
    if (pread(deskryptor, &ostatni, 1, opis.st_size - 1) != 1) {
      return powod(sciezka);
    }
    if (ostatni != '\n') {
      tekst.push_back('\n');
    }
  }
  tekst += wierszRekordu(rekord);
  if (!piszWszystko(deskryptor, tekst) || fsync(deskryptor) != 0) {
    return powod(sciezka);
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
  const int deskryptor = open(sciezka.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (deskryptor < 0) {
    return powod(sciezka);
  }
  // Games of the same player at once take turns: one record at a time.
  int zamek = 0;
  while ((zamek = flock(deskryptor, LOCK_EX)) != 0 && errno == EINTR) {
  }
  std::string blad = zamek != 0 ? powod(sciezka) : dopisz(deskryptor, sciezka, rekord);
  if (close(deskryptor) != 0 && blad.empty()) {
    blad = powod(sciezka);
  }
  return blad;
}
