// Runs the whole dialogue (menu and both levels) on arbitrary bytes as the
// standard input, and checks what must hold for every input: the dialogue
// returns with status 0, every line written is one of the game's own, and
// every board is three rows of three cells and an empty line, with at most
// one "K" and one "T". The same input is then played with hints, which may
// add only hint lines.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "konsola/menu.h"
#include "konsola/podpowiedzi.h"
#include "mecz/losowanie.h"
#include "wspolne/konsolaTestowa.h"

namespace {

[[noreturn]] void blad(const char* co, std::string_view wiersz) {
  std::fprintf(stderr, "%s: \"%.*s\"\n", co, static_cast<int>(wiersz.size()), wiersz.data());
  std::abort();
}

// Whether `wiersz` is `poczatek`, a number of at least one digit, then `koniec`.
bool zLiczba(std::string_view wiersz, std::string_view poczatek, std::string_view koniec) {
  if (wiersz.size() <= poczatek.size() + koniec.size() || !wiersz.starts_with(poczatek) ||
      !wiersz.ends_with(koniec)) {
    return false;
  }
  const std::string_view liczba =
      wiersz.substr(poczatek.size(), wiersz.size() - poczatek.size() - koniec.size());
  for (char c : liczba) {
    if (c < '0' || c > '9') {
      return false;
    }
  }
  return liczba.size() == 1 || liczba[0] != '0';
}

bool tekstGry(std::string_view w) {
  static constexpr std::string_view teksty[] = {
      "",
      "Hejka. Zasady gry znajdziesz w pliku readme.txt. W pierwszej rundzie uciekasz, w drugiej "
      "gonisz. Wpisujesz numer pola, na ktore chcesz sie ruszyc i wciskasz ENTER. No dobra, gramy.",
      "Podaj odpowiednia liczbe: 1, jesli chcesz latwy poziom trudnosci; 2, jesli trudny.",
      "Latwy? OK, jedziemy.",
      "Trudny? OK, jedziemy.",
      "Takiego poziomu chyba nie ma.",
      "Podaj numer pola, w ktore chcesz sie przesunac.",
      "Ten ruch nie jest dozwolony.",
      "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!",
      "OK. Teraz ty scigasz, a komputer jest sciganym.",
      "????????????",
      "Wygrales.",
      "8)",
      "Przegrales.",
      ":/",
      "Remis.",
      ":J",
  };
  for (std::string_view t : teksty) {
    if (w == t) {
      return true;
    }
  }
  return zLiczba(w, "Zostales zlapany. Ilosc ruchow: ", ".") ||
         zLiczba(w, "Zlapales go. Ilosc ruchow: ", ".") ||
         zLiczba(w, "Zostales zlapany po ", " ruchach.") ||
         zLiczba(w, "Zlapales go po ", " ruchach.");
}

// Row `r` (0 to 2) of a board: three cells, each its number, "K" or "T".
bool wierszPlanszy(std::string_view w, int r, int& k, int& t) {
  if (w.size() != 5 || w[1] != ' ' || w[3] != ' ') {
    return false;
  }
  for (int i = 0; i < 3; ++i) {
    const char c = w[static_cast<std::size_t>(2 * i)];
    if (c == 'K') {
      ++k;
    } else if (c == 'T') {
      ++t;
    } else if (c != '1' + 3 * r + i) {
      return false;
    }
  }
  return true;
}

// A hint: "Podpowiedz: pole C; ..." or a refused entry, then the chance.
bool podpowiedz(std::string_view w) {
  constexpr std::string_view koniec = "; wygrana przy najlepszej grze: ";
  const bool ruch =
      (w.size() > 19 && w.starts_with("Podpowiedz: pole ") && w[17] >= '1' && w[17] <= '9' &&
       w.substr(18).starts_with(koniec)) ||
      w.starts_with(std::string("Podpowiedz: wpis odrzucony (np. 0)") + std::string(koniec));
  return ruch && w.ends_with("%.");
}

void sprawdzWyjscie(const std::string& wyjscie, bool zPodpowiedziami) {
  if (!wyjscie.empty() && wyjscie.back() != '\n') {
    blad("output ends inside a line", wyjscie.substr(wyjscie.rfind('\n') + 1));
  }
  std::istringstream wiersze(wyjscie);
  std::string w;
  while (std::getline(wiersze, w)) {
    int k = 0;
    int t = 0;
    if (wierszPlanszy(w, 0, k, t)) {
      for (int r = 1; r < 3; ++r) {
        if (!std::getline(wiersze, w) || !wierszPlanszy(w, r, k, t)) {
          blad("a board row is missing or wrong", w);
        }
      }
      if (!std::getline(wiersze, w) || !w.empty()) {
        blad("a board is not followed by an empty line", w);
      }
      if (k != 1 || t > 1) {
        blad("a board has not one K and at most one T", w);
      }
    } else if (!tekstGry(w) && !(zPodpowiedziami && podpowiedz(w))) {
      blad("a line that is none of the game's", w);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  KonsolaTestowa konsola(std::string(reinterpret_cast<const char*>(dane), rozmiar));
  // A fixed seed at every match, so that a finding replays exactly.
  LosowanieC los(20261215u);
  WpisyZKonsoli wpisy;
  if (menuGlowne(los, wpisy) != 0) {
    blad("the dialogue ended with a status other than 0", "");
  }
  sprawdzWyjscie(konsola.wyjscie(), false);

  // The same input with a hint before every move prompt: the solution is
  // made once, and it holds nothing that a dialogue changes.
  static Rozwiazania rozwiazania;
  static WpisyZPodpowiedziami podpowiedzi(rozwiazania);
  LosowanieC los2(20261215u);
  KonsolaTestowa konsola2(std::string(reinterpret_cast<const char*>(dane), rozmiar));
  if (menuGlowne(los2, podpowiedzi) != 0) {
    blad("the dialogue with hints ended with a status other than 0", "");
  }
  sprawdzWyjscie(konsola2.wyjscie(), true);
  return 0;
}
