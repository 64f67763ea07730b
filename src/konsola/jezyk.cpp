/*
 * Binds the game's message catalogs, preferring a `locale` directory beside the executable to the
 * installed one.
 */
#include "konsola/jezyk.h"

#include <libintl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <string>

namespace {

// The catalogs that the build writes beside the program, if it runs there.
std::string katalogObokProgramu() {
  char sciezka[4096];
  // readlink adds no terminating zero, so the string is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", sciezka, sizeof sciezka - 1);
  if (n <= 0) {
    return {};
  }
  std::string katalog(sciezka, static_cast<std::size_t>(n));
  // For example, /a/b/poscig gives /a/b/locale.
  katalog = katalog.substr(0, katalog.rfind('/')) + "/locale";
  struct stat opis {};
  return stat(katalog.c_str(), &opis) == 0 && S_ISDIR(opis.st_mode) ? katalog : std::string{};
}

}  // namespace

void ustawJezyk() {
  // LC_NUMERIC is left alone, so decimals keep their point.
  std::setlocale(LC_MESSAGES, "");
  std::setlocale(LC_CTYPE, "");
  const std::string obok = katalogObokProgramu();
  bindtextdomain("poscig", obok.empty() ? POSCIG_KATALOG_LOKALI : obok.c_str());
}
