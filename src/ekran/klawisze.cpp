#include "ekran/klawisze.h"

#include <optional>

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
    case '.':
    case ' ':
      return Kierunek{0, 0};
    default:
      return std::nullopt;
  }
}

}  // namespace

int czytajKlawisz(const std::function<int()>& nastepny) {
  const int pierwszy = nastepny();
  if (pierwszy != 27) {
    return pierwszy;
  }
  const int drugi = nastepny();
  if (drugi == ERR) {
    return klawiszEsc;
  }
  if (drugi == 'O') {
    nastepny();  // SS3: one byte more
  } else if (drugi == '[') {
    // CSI: parameter and intermediate bytes up to a final byte, 0x40-0x7e.
    // A sequence cut short, or absurdly long, ends with what has come.
    for (int dlugosc = 0; dlugosc < 64; ++dlugosc) {
      const int c = nastepny();
      if (c == ERR || (c >= 0x40 && c <= 0x7e) || c < 0x20 || c > 0x7e) {
        break;
      }
    }
  }
  // Anything else after ESC is Alt with that key.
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
