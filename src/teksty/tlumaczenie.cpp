#include "teksty/tlumaczenie.h"

#include <libintl.h>
#include <locale.h>

#include <cstring>
#include <string>
#include <unordered_map>

namespace {

constexpr const char* domena = "poscig";

// In the C locale gettext gives every message back as it is, LANGUAGE or
// not; saying so first spares the dialogue gettext's own search.
bool lokalC() {
  const char* lokal = setlocale(LC_MESSAGES, nullptr);
  return lokal == nullptr || std::strcmp(lokal, "C") == 0 || std::strcmp(lokal, "POSIX") == 0;
}

// Each message as gettext gave it, kept for the rest of the run: the
// language is set once, before the first message (ustawJezyk), and asking
// gettext again at every line of a long dialogue costs a lock and a search
// of the catalogs each time (most in a language without a catalog, where
// the search never ends in one). The texts are copies, so that a message
// given from a temporary string stays right. Like gettext's own state,
// one per program.
class Pamiec {
 public:
  const char* tekst(const std::string& klucz, const char* bezKatalogu) {
    auto it = teksty_.find(klucz);
    if (it == teksty_.end()) {
      const char* wynik = dgettext(domena, klucz.c_str());
      const bool przetlumaczony = wynik != klucz.c_str() && std::strcmp(wynik, klucz.c_str()) != 0;
      it = teksty_.emplace(klucz, przetlumaczony ? wynik : bezKatalogu).first;
    }
    return it->second.c_str();
  }
  const bool c = lokalC();

 private:
  std::unordered_map<std::string, std::string> teksty_;
};

Pamiec& pamiec() {
  static Pamiec p;
  return p;
}

}  // namespace

const char* tlumacz(const char* tekst) {
  Pamiec& p = pamiec();
  return p.c ? tekst : p.tekst(tekst, tekst);
}

const char* tlumaczK(const char* kontekst, const char* tekst) {
  // As gettext's own pgettext: the context and the text joined by EOT.
  Pamiec& p = pamiec();
  return p.c ? tekst : p.tekst(std::string(kontekst) + '\004' + tekst, tekst);
}

const char* tlumaczN(const char* jeden, const char* wiele, unsigned long n) {
  if (pamiec().c) {
    return n == 1 ? jeden : wiele;
  }
  return dngettext(domena, jeden, wiele, n);
}

std::string opisBledu(int numer) {
  const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  if (c == static_cast<locale_t>(nullptr)) {
    return std::strerror(numer);
  }
  std::string opis = strerror_l(numer, c);
  freelocale(c);
  return opis;
}

std::string jezykKatalogu() {
  // The header of the catalog in use is the translation of "".
  const std::string naglowek = dgettext(domena, "");
  const std::string klucz = "Language: ";
  const std::size_t poczatek = naglowek.find(klucz);
  if (poczatek == std::string::npos) {
    return {};
  }
  const std::size_t koniec = naglowek.find('\n', poczatek);
  return naglowek.substr(poczatek + klucz.size(), koniec - poczatek - klucz.size());
}
