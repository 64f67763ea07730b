#include "ekran/zawijanie.h"

#include <sstream>

namespace {

std::size_t szer(int szerokosc) {
  return static_cast<std::size_t>(szerokosc < 1 ? 1 : szerokosc);
}

}  // namespace

std::vector<std::string> zawin(const std::string& tekst, int szerokosc) {
  const std::size_t s = szer(szerokosc);
  std::vector<std::string> wiersze;
  std::istringstream slowa(tekst);
  std::string wiersz;
  for (std::string slowo; slowa >> slowo;) {
    if (!wiersz.empty() && wiersz.size() + 1 + slowo.size() > s) {
      wiersze.push_back(wiersz);
      wiersz.clear();
    }
    while (slowo.size() > s) {
      wiersze.push_back(slowo.substr(0, s));
      slowo.erase(0, s);
    }
    wiersz += (wiersz.empty() ? "" : " ") + slowo;
  }
  if (!wiersz.empty()) {
    wiersze.push_back(wiersz);
  }
  return wiersze;
}

std::vector<std::string> zawinKlawisze(const std::string& tekst, int szerokosc) {
  const std::size_t s = szer(szerokosc);
  std::vector<std::string> wiersze;
  std::string wiersz;
  for (std::size_t poczatek = 0; poczatek < tekst.size();) {
    std::size_t koniec = tekst.find("  ", poczatek);
    if (koniec == std::string::npos) {
      koniec = tekst.size();
    }
    const std::string pozycja = tekst.substr(poczatek, koniec - poczatek);
    poczatek = tekst.find_first_not_of(' ', koniec);
    if (poczatek == std::string::npos) {
      poczatek = tekst.size();
    }
    if (pozycja.empty()) {
      continue;
    }
    if (!wiersz.empty() && wiersz.size() + 2 + pozycja.size() > s) {
      wiersze.push_back(wiersz);
      wiersz.clear();
    }
    if (pozycja.size() > s) {
      for (const std::string& w : zawin(pozycja, szerokosc)) {
        wiersze.push_back(w);
      }
      continue;
    }
    wiersz += (wiersz.empty() ? "" : "  ") + pozycja;
  }
  if (!wiersz.empty()) {
    wiersze.push_back(wiersz);
  }
  return wiersze;
}
