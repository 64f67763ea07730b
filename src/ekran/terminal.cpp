#include "ekran/terminal.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "teksty/tlumaczenie.h"

std::string bladTerminala() {
  if (isatty(STDIN_FILENO) != 1 || isatty(STDOUT_FILENO) != 1) {
    return tlumacz("tryb pelnoekranowy wymaga terminala na standardowym wejsciu i wyjsciu");
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    return tlumacz("tryb pelnoekranowy wymaga terminala: zmienna TERM nie jest ustawiona");
  }
  int blad = 0;
  bool adresuje = false;
  if (std::strcmp(term, "dumb") != 0 && setupterm(term, STDOUT_FILENO, &blad) == OK) {
    // The screen must be addressable by cursor motion.
    const char* ruch = tigetstr(const_cast<char*>("cup"));
    adresuje = ruch != nullptr && ruch != reinterpret_cast<char*>(-1);
    del_curterm(cur_term);
  }
  if (!adresuje) {
    return sformatuj(tlumacz("terminal '%s' nie obsluguje trybu pelnoekranowego"), term);
  }
  return {};
}

sigset_t sygnalyKonca() {
  sigset_t zbior;
  sigemptyset(&zbior);
  sigaddset(&zbior, SIGINT);
  sigaddset(&zbior, SIGTERM);
  sigaddset(&zbior, SIGHUP);
  return zbior;
}

int czekajacySygnal(const sigset_t& zbior) {
  sigset_t czekajace;
  sigpending(&czekajace);
  for (int numer : {SIGHUP, SIGTERM, SIGINT}) {
    if (sigismember(&zbior, numer) == 1 && sigismember(&czekajace, numer) == 1) {
      return numer;
    }
  }
  return 0;
}
