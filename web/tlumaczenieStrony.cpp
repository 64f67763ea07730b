// The game's messages in the page, from the catalog that the page loaded
// (katalogStrony); with none, the Polish texts as they are. Plural forms
// follow the rule of the languages that the page has catalogs for: one
// form for 1, another for any other count.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "teksty/tlumaczenie.h"
#include "web/katalogStrony.h"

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

std::string sformatuj(const char* wzor, ...) {
  // One pass into a buffer that holds any of the game's lines; a second
  // only for a longer one.
  char bufor[256];
  va_list argumenty;
  va_start(argumenty, wzor);
  va_list kopia;
  va_copy(kopia, argumenty);
  const int dlugosc = std::vsnprintf(bufor, sizeof bufor, wzor, argumenty);
  va_end(argumenty);
  std::string wynik;
  if (dlugosc > 0 && static_cast<std::size_t>(dlugosc) < sizeof bufor) {
    wynik.assign(bufor, static_cast<std::size_t>(dlugosc));
  } else if (dlugosc > 0) {
    wynik.resize(static_cast<std::size_t>(dlugosc));
    std::vsnprintf(wynik.data(), wynik.size() + 1, wzor, kopia);
  }
  va_end(kopia);
  return wynik;
}

char separatorDziesietny() {
  const char* separator = tlumaczK("separator dziesietny", ",");
  return separator[0] != '\0' ? separator[0] : ',';
}

std::string opisBledu(int numer) {
  return std::strerror(numer);
}

std::string jezykKatalogu() {
  return katalogStrony().jezyk;
}
