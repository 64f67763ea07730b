#include "ekran/terminal.h"

#include <curses.h>
#include <poll.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "ekran/klawisze.h"
#include "teksty/tlumaczenie.h"

namespace {

// The terminfo string `nazwa`, or "" when the terminal has none.
const char* napis(const char* nazwa) {
  const char* s = tigetstr(const_cast<char*>(nazwa));
  return s == nullptr || s == reinterpret_cast<char*>(-1) ? "" : s;
}

}  // namespace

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
    adresuje = *napis("cup") != '\0';
    del_curterm(cur_term);
  }
  if (!adresuje) {
    return sformatuj(tlumacz("terminal '%s' nie obsluguje trybu pelnoekranowego"), term);
  }
  return {};
}

bool przygotujTerminal() {
  // Esc alone is told from the start of a sequence only after as long as
  // the rest of a sequence is waited for, so that a key cut by a pause is
  // still read as that key.
  set_escdelay(czekanieNaReszteMs);
  termios tryb{};
  if (tcgetattr(STDIN_FILENO, &tryb) == 0) {
    tryb.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
    tcsetattr(STDIN_FILENO, TCSANOW, &tryb);
    def_prog_mode();  // ncurses comes back to this mode after endwin
  }
  // The keypad in its application mode (NumLock off): ESC O and a letter,
  // which many terminals' descriptions do not list. 1-9 are directions,
  // 0 the wait, the full stop staying, Enter Enter.
  struct KlawiszNumeryczny {
    const char* sekwencja;
    int klawisz;
  };
  for (const KlawiszNumeryczny& k : {KlawiszNumeryczny{"\033Oq", KEY_C1},
                                     {"\033Or", KEY_DOWN},
                                     {"\033Os", KEY_C3},
                                     {"\033Ot", KEY_LEFT},
                                     {"\033Ou", KEY_B2},
                                     {"\033Ov", KEY_RIGHT},
                                     {"\033Ow", KEY_A1},
                                     {"\033Ox", KEY_UP},
                                     {"\033Oy", KEY_A3},
                                     {"\033Op", '0'},
                                     {"\033On", '.'},
                                     {"\033OM", KEY_ENTER}}) {
    define_key(k.sekwencja, k.klawisz);
  }
  // A terminal whose description does not turn the application keypad on
  // (linux, for one) is asked for it here, so that its keypad sends the
  // keys above and not digits, which are cells.
  if (std::strstr(napis("smkx"), "\033=") == nullptr) {
    putp("\033=");
    std::fflush(stdout);
    return true;
  }
  return false;
}

void zostawTerminal(bool trybKlawiatury) {
  if (*napis("smcup") == '\0') {
    // No alternate screen to go back from: the game's screen goes.
    clear();
    refresh();
  }
  if (trybKlawiatury) {
    putp("\033>");
    std::fflush(stdout);
  }
}

bool czekajNaWejscie(int deskryptorSygnalow) {
  pollfd zrodla[] = {{STDIN_FILENO, POLLIN, 0}, {deskryptorSygnalow, POLLIN, 0}};
  // A resize interrupts the wait (EINTR); ncurses then gives KEY_RESIZE.
  return poll(zrodla, deskryptorSygnalow >= 0 ? 2 : 1, -1) <= 0 ||
         (zrodla[0].revents & (POLLHUP | POLLERR | POLLNVAL)) == 0;
}
