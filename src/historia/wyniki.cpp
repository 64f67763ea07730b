#include "historia/wyniki.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "teksty/tlumaczenie.h"

namespace {

// Reads the open history in blocks; std::nullopt, with errno set, if
// reading fails.
std::optional<Statystyki> zbierzStatystyki(int deskryptor) {
  ZbieranieHistorii zbieranie;
  char bufor[1 << 16];
  for (;;) {
    const ssize_t n = read(deskryptor, bufor, sizeof bufor);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      return std::nullopt;
    }
    if (n == 0) {
      return zbieranie.zakoncz();
    }
    zbieranie.dodaj(std::string_view(bufor, static_cast<std::size_t>(n)));
  }
}

}  // namespace

std::optional<Statystyki> czytajHistorie(const std::string& sciezka, std::string& blad) {
  if (sciezka.empty()) {
    blad = tlumacz("nie mozna odczytac wynikow: brak katalogu domowego (HOME)");
    return std::nullopt;
  }
  // What is in the history's place is looked at before it is opened: no
  // device is opened, and a FIFO is refused as the game refuses it.
  struct stat opis {};
  if (stat(sciezka.c_str(), &opis) != 0) {
    // Nothing there is an empty history; a symbolic link to nowhere is
    // what the game refuses to write through.
    if (errno == ENOENT && lstat(sciezka.c_str(), &opis) == 0 && S_ISLNK(opis.st_mode)) {
      blad = sciezka + ": " + tlumacz("to nie jest zwykly plik");
      return std::nullopt;
    }
    if (errno == ENOENT) {
      return Statystyki{};
    }
    blad = sciezka + ": " + opisBledu(errno);
    return std::nullopt;
  }
  if (!S_ISREG(opis.st_mode)) {
    blad = sciezka + ": " + tlumacz("to nie jest zwykly plik");
    return std::nullopt;
  }
  // O_NONBLOCK: a FIFO put in the file's place meanwhile must not block the open.
  const int deskryptor = open(sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (deskryptor < 0) {
    if (errno == ENOENT) {
      return Statystyki{};
    }
    blad = sciezka + ": " + opisBledu(errno);
    return std::nullopt;
  }
  std::optional<Statystyki> zebrane;
  if (fstat(deskryptor, &opis) != 0) {
    blad = sciezka + ": " + opisBledu(errno);
  } else if (!S_ISREG(opis.st_mode)) {
    blad = sciezka + ": " + tlumacz("to nie jest zwykly plik");
  } else if (zebrane = zbierzStatystyki(deskryptor); !zebrane) {
    blad = sciezka + ": " + opisBledu(errno);
  }
  close(deskryptor);
  return zebrane;
}

std::string ostrzezenieOUszkodzonych(const std::string& sciezka, const Statystyki& s) {
  if (s.uszkodzone == 0) {
    return {};
  }
  return sciezka + ": " +
         sformatuj(
             tlumaczN("pominieto %zu uszkodzony wiersz (wiersz %zu)",
                      "pominieto uszkodzone wiersze: %zu (pierwszy to wiersz %zu)", s.uszkodzone),
             s.uszkodzone, s.pierwszeUszkodzone);
}

std::string bladWszystkichUszkodzonych(const std::string& sciezka, const Statystyki& s) {
  if (s.ileRekordow > 0 || s.uszkodzone == 0) {
    return {};
  }
  return sciezka + ": " +
         sformatuj(tlumacz("brak wynikow, wszystkie wiersze sa uszkodzone (%zu)"), s.uszkodzone);
}

bool pokazWyniki(const std::string& sciezka) {
  std::string blad;
  const std::optional<Statystyki> s = czytajHistorie(sciezka, blad);
  if (!s) {
    std::cerr << "poscig: " << blad << "\n";
    return false;
  }
  if (const std::string wszystkie = bladWszystkichUszkodzonych(sciezka, *s); !wszystkie.empty()) {
    // Nothing to sum up, and the reason why: one message, not a warning
    // beside "no results".
    std::cerr << "poscig: " << wszystkie << "\n";
    return false;
  }
  if (const std::string ostrzezenie = ostrzezenieOUszkodzonych(sciezka, *s); !ostrzezenie.empty()) {
    std::cerr << "poscig: " << ostrzezenie << "\n";
  }
  std::cout << tekstStatystyk(*s);
  if (s->ileRekordow > 0) {
    // TRANSLATORS: how to review a match of the list; --przeglad-meczu is
    // an option's name and stays as it is.
    std::cout << tlumacz("Przeglad meczu z listy: poscig --przeglad-meczu NR") << "\n";
  }
  return true;
}
