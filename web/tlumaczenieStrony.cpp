// The game's messages in the page, from the catalog that the page loaded
// (katalogStrony); with none, the Polish texts as they are. Plural forms
// follow the rule of the languages that the page has catalogs for: one
// form for 1, another for any other count.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "katalogStrony.h"
#include "teksty/tlumaczenie.h"

KatalogStrony& katalogStrony() {
  // Like gettext's own state in the C library: one per program.
  static KatalogStrony katalog;
  return katalog;
}

namespace {

const std::vector<std::string>* znajdz(const std::string& klucz) {
  const auto& wpisy = katalogStrony().wpisy;
  const auto it = wpisy.find(klucz);
  return it == wpisy.end() || it->second.empty() ? nullptr : &it->second;
}

}  // namespace

const char* tlumacz(const char* tekst) {
  const auto* formy = znajdz(tekst);
  return formy != nullptr ? (*formy)[0].c_str() : tekst;
}

const char* tlumaczK(const char* kontekst, const char* tekst) {
  const auto* formy = znajdz(std::string(kontekst) + '\004' + tekst);
  return formy != nullptr ? (*formy)[0].c_str() : tekst;
}

const char* tlumaczN(const char* jeden, const char* wiele, unsigned long n) {
  const auto* formy = znajdz(jeden);
  if (formy == nullptr) {
    return n == 1 ? jeden : wiele;
  }
  return (*formy)[n != 1 && formy->size() > 1 ? 1 : 0].c_str();
}

std::string opisBledu(int numer) {
  return std::strerror(numer);
}

std::string jezykKatalogu() {
  return katalogStrony().jezyk;
}

void ustawKatalogStrony(const std::string& jezyk, const std::string& wpisy) {
  KatalogStrony& k = katalogStrony();
  k.jezyk = jezyk;
  k.wpisy.clear();
  std::size_t poczatek = 0;
  while (!jezyk.empty() && poczatek < wpisy.size()) {
    std::size_t koniec = wpisy.find('\x1e', poczatek);
    if (koniec == std::string::npos) {
      koniec = wpisy.size();
    }
    std::vector<std::string> pola;
    for (std::size_t i = poczatek;;) {
      const std::size_t j = std::min(wpisy.find('\x1f', i), koniec);
      pola.emplace_back(wpisy, i, j - i);
      if (j == koniec) {
        break;
      }
      i = j + 1;
    }
    std::string klucz = std::move(pola.front());
    pola.erase(pola.begin());
    k.wpisy[std::move(klucz)] = std::move(pola);
    poczatek = koniec + 1;
  }
}
