#include "ekran/klawisze.h"

#include <optional>
#include <string>

#include <curses.h>

namespace {

struct Kierunek {
  int wiersz;
  int kolumna;
};

std::optional<Kierunek> kierunek(int klawisz) {
  switch (klawisz) {
    case KEY_UP:
    case 'k':
      return Kierunek{-1, 0};
    case KEY_DOWN:
    case 'j':
      return Kierunek{1, 0};
    case KEY_LEFT:
    case 'h':
      return Kierunek{0, -1};
    case KEY_RIGHT:
    case 'l':
      return Kierunek{0, 1};
    case KEY_A1:
    case KEY_HOME:
    case 'y':
      return Kierunek{-1, -1};
    case KEY_A3:
    case KEY_PPAGE:
    case 'u':
      return Kierunek{-1, 1};
    case KEY_C1:
    case KEY_END:
    case 'b':
      return Kierunek{1, -1};
    case KEY_C3:
    case KEY_NPAGE:
    case 'n':
      return Kierunek{1, 1};
    case KEY_B2:
    case KEY_BEG:
    case '.':
    case ' ':
      return Kierunek{0, 0};
    default:
      return std::nullopt;
  }
}

// The keys that CSI sequences of one number and '~' stand for, as the
// terminals of the VT220 line and their emulators send them (where the
// terminal's description names other sequences, as xterm's does inside
// tmux or screen).
int klawiszTyldy(const std::string& parametry) {
  if (parametry == "1" || parametry == "7") {
    return KEY_HOME;
  }
  if (parametry == "4" || parametry == "8") {
    return KEY_END;
  }
  if (parametry == "5") {
    return KEY_PPAGE;
  }
  if (parametry == "6") {
    return KEY_NPAGE;
  }
  return klawiszPominiety;
}

}  // namespace

int czytajKlawisz(const std::function<int(int)>& nastepny) {
  const int pierwszy = nastepny(0);
  // Find and Select, where a VT220's Home and End are.
  if (pierwszy == KEY_FIND) {
    return KEY_HOME;
  }
  if (pierwszy == KEY_SELECT) {
    return KEY_END;
  }
  if (pierwszy != 27) {
    return pierwszy;
  }
  const int drugi = nastepny(0);
  if (drugi == ERR) {
    return klawiszEsc;
  }
  const auto dalej = [&nastepny] { return nastepny(czekanieNaReszteMs); };
  if (drugi == 'O') {
    // SS3: one byte more.
    switch (dalej()) {
      case 'E':
        return KEY_B2;
      case 'H':
        return KEY_HOME;
      case 'F':
        return KEY_END;
      default:
        return klawiszPominiety;
    }
  }
  if (drugi != '[') {
    return klawiszPominiety;  // Alt with that key
  }
  // CSI: parameter and intermediate bytes up to a final byte, 0x40-0x7e.
  // A sequence cut short (by more than the wait), broken by a control byte
  // or absurdly long ends with what has come.
  std::string parametry;
  for (int dlugosc = 0; dlugosc < 64; ++dlugosc) {
    const int c = dalej();
    if (c == ERR || c < 0x20 || c > 0x7e) {
      break;
    }
    if (c < 0x40) {
      parametry += static_cast<char>(c);
      continue;
    }
    if (c == '~') {
      return klawiszTyldy(parametry);
    }
    if (dlugosc == 0 && c == 'E') {
      return KEY_B2;
    }
    if (dlugosc == 0 && c == 'H') {
      return KEY_HOME;
    }
    if (dlugosc == 0 && c == 'F') {
      return KEY_END;
    }
    if (dlugosc == 0 && c == 'M') {
      // An old-style (X10) mouse report: the button and the two
      // coordinates, one byte each, whatever their values.
      for (int i = 0; i < 3; ++i) {
        if (dalej() == ERR) {
          break;
        }
      }
    }
    break;
  }
  return klawiszPominiety;
}

Czynnosc czynnoscZKlawisza(int klawisz, int ty) {
  if (klawisz >= '1' && klawisz <= '9') {
    return Czynnosc::naPole(klawisz - '0');
  }
  if (klawisz == '0') {
    return Czynnosc::czekaj();
  }
  const std::optional<Kierunek> k = kierunek(klawisz);
  if (!k) {
    return Czynnosc::zadna();
  }
  return krok(ty, k->wiersz, k->kolumna);
}
