// What the tests of the history share: a state directory of a test's own
// with the game run there, the texts of a file, and other programs that
// hold the history's lock.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "wspolne/katalogStanu.h"
#include "wspolne/proces.h"

namespace historia {

using namespace std::chrono_literals;

// The header of a file that an older game began, and of one begun now.
inline const std::string naglowek =
    "# poscig: historia wynikow, format 1 (wersja czas-UTC poziom ruchy-ucieczki ruchy-pogoni)\n";
inline const std::string naglowekNowy =
    "# poscig: historia wynikow, format 2 (wersja czas-UTC poziom ruchy-ucieczki ruchy-pogoni "
    "[przebieg])\n";

// A level and then the same entry, 5, at every move prompt.
inline std::string mecz(int poziom, int ruchy) {
  std::string wejscie = std::to_string(poziom) + "\n";
  for (int i = 0; i < ruchy; ++i) {
    wejscie += "5\n";
  }
  return wejscie;
}

inline std::string czytaj(const std::string& sciezka) {
  std::ifstream plik(sciezka);
  std::stringstream tresc;
  tresc << plik.rdbuf();
  return tresc.str();
}

inline void zapisz(const std::string& sciezka, const std::string& tresc) {
  std::ofstream(sciezka) << tresc;
}

// Every time in a record or in the summary, as one placeholder.
inline std::string bezCzasu(const std::string& tekst) {
  static const std::regex czas("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z");
  return std::regex_replace(tekst, czas, "CZAS");
}

// Another program's lock on the file `sciezka` (flock), held until the
// descriptor is closed; -1 if it cannot be taken.
inline int zablokuj(const std::string& sciezka) {
  const int d = open(sciezka.c_str(), O_RDONLY | O_CLOEXEC);
  if (d >= 0 && flock(d, LOCK_EX) != 0) {
    close(d);
    return -1;
  }
  return d;
}

class Historia : public KatalogStanu {
 protected:
  WynikProcesu graj(std::vector<std::string> argumenty, const std::string& wejscie,
                    std::vector<std::string> srodowisko = {}) {
    return grajZeStanem(std::move(argumenty), wejscie, std::move(srodowisko));
  }

  // The environment of a game with this test's state directory whose
  // lock's limit (2 s for a player) is `zamek`, so that a wait for another
  // program's lock takes a fraction of a second.
  std::vector<std::string> zZamkiem(std::chrono::milliseconds zamek) const {
    return {"XDG_STATE_HOME=" + katalog + "/stan",
            "POSCIG_CZEKANIE_ZAMKU_MS=" + std::to_string(zamek.count())};
  }

  // A game seeded with `ziarno`, its warnings joined to its dialogue
  // (2>&1), started by a shell as a player would start it.
  static Wywolanie zOstrzezeniami(std::vector<std::string> srodowisko, int ziarno = 1) {
    Wywolanie w;
    w.argumenty = {"-c", "exec \"$0\" -r " + std::to_string(ziarno) + " 2>&1", POSCIG_SCIEZKA};
    w.srodowisko = std::move(srodowisko);
    return w;
  }
};

// The warnings of a game whose standard error joins its dialogue: the lines
// that begin "poscig: ".
inline std::string ostrzezenia(const std::string& wyjscie) {
  std::string wynik;
  std::istringstream wiersze(wyjscie);
  for (std::string wiersz; std::getline(wiersze, wiersz);) {
    if (wiersz.starts_with("poscig: ")) {
      wynik += wiersz + "\n";
    }
  }
  return wynik;
}

// The same without the line that says that the game waits for the lock,
// which a long queue of games may bring, once a wait.
inline std::string ostrzezeniaOproczCzekania(const std::string& wyjscie) {
  std::string wynik;
  std::istringstream wiersze(ostrzezenia(wyjscie));
  for (std::string wiersz; std::getline(wiersze, wiersz);) {
    if (!wiersz.starts_with("poscig: czekam, az zwolni sie zamek historii wynikow: ")) {
      wynik += wiersz + "\n";
    }
  }
  return wynik;
}

// Whether a request for a lock of the file with inode `wezel` waits in the
// kernel: the lock's waiter that the kernel lists in /proc/locks ("->").
inline bool ktosCzeka(ino_t wezel) {
  std::ifstream zamki("/proc/locks");
  std::string koniec(1, ':');
  koniec.append(std::to_string(wezel)).push_back(' ');
  for (std::string w; std::getline(zamki, w);) {
    if (w.find(" -> ") != std::string::npos && w.find(koniec) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// What a long queue of other games looks like from its end: a process that
// holds the history's lock while it appends `ile` records, one every `krok`,
// from when another process waits for the lock if `poCzekajacym` says so
// (and /proc/locks shows it), else at once. Returns once the lock is held,
// with the process's id (-1 on failure).
inline const std::string rekordKolejki = "v1 2026-01-01T12:00:00Z 2 1 3\n";
inline pid_t kolejkaGier(const std::string& plik, int ile, std::chrono::milliseconds krok,
                         bool poCzekajacym = false) {
  int gotowy[2];
  if (pipe(gotowy) != 0) {
    return -1;
  }
  const pid_t kolejka = fork();
  if (kolejka == 0) {
    alarm(60);  // never outlives a test that dies
    struct stat opis {};
    const int d = open(plik.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (d < 0 || flock(d, LOCK_EX) != 0 || fstat(d, &opis) != 0 || write(gotowy[1], "x", 1) != 1) {
      _exit(1);
    }
    while (poCzekajacym && std::ifstream("/proc/locks") && !ktosCzeka(opis.st_ino)) {
      usleep(1000);
    }
    for (int i = 0; i < ile; ++i) {
      usleep(static_cast<useconds_t>(krok.count() * 1000));
      if (write(d, rekordKolejki.data(), rekordKolejki.size()) !=
          static_cast<ssize_t>(rekordKolejki.size())) {
        _exit(1);
      }
    }
    _exit(0);
  }
  close(gotowy[1]);
  char x = 0;
  const bool trzyma = kolejka > 0 && read(gotowy[0], &x, 1) == 1;
  close(gotowy[0]);
  return trzyma ? kolejka : -1;
}

}  // namespace historia
