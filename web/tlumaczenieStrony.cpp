// The game's messages in the page, from the catalog that the page loaded
// (katalogStrony); with none, the Polish texts as they are. Plural forms
// follow the rule of the languages that the page has catalogs for: one
// form for 1, another for any other count.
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

std::string opisBledu(int numer) {
  return std::strerror(numer);
}

std::string jezykKatalogu() {
  return katalogStrony().jezyk;
}
