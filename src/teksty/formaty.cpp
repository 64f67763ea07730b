// What the game's formats need beside the catalog, the same wherever the
// catalog comes from.
#include <cstdarg>
#include <cstdio>

#include "teksty/tlumaczenie.h"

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
  // TRANSLATORS: the decimal separator of your language, one character.
  const char* separator = tlumaczK("separator dziesietny", ",");
  return separator[0] != '\0' ? separator[0] : ',';
}
