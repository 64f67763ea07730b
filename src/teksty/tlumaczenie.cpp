#include "teksty/tlumaczenie.h"

#include <libintl.h>
#include <locale.h>

#include <cstring>
#include <string>

namespace {

constexpr const char* domena = "poscig";

// In the C locale gettext gives every message back as it is, LANGUAGE or
// not; saying so first spares the dialogue gettext's own search at every
// line.
bool lokalC() {
  const char* lokal = setlocale(LC_MESSAGES, nullptr);
  return lokal == nullptr || std::strcmp(lokal, "C") == 0 || std::strcmp(lokal, "POSIX") == 0;
}

}  // namespace

const char* tlumacz(const char* tekst) {
  return lokalC() ? tekst : dgettext(domena, tekst);
}

const char* tlumaczK(const char* kontekst, const char* tekst) {
  // As gettext's own pgettext: the context and the text joined by EOT.
  if (lokalC()) {
    return tekst;
  }
  const std::string klucz = std::string(kontekst) + '\004' + tekst;
  const char* wynik = dgettext(domena, klucz.c_str());
  return wynik == klucz.c_str() || std::strcmp(wynik, klucz.c_str()) == 0 ? tekst : wynik;
}

const char* tlumaczN(const char* jeden, const char* wiele, unsigned long n) {
  if (lokalC()) {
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
