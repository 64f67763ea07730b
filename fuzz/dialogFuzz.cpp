// Runs the whole dialogue (menu and all three levels) on arbitrary bytes as
// the standard input, and checks what must hold for every input: the
// dialogue returns with status 0, every line written is one of the game's
// own, and every board is three rows of three cells and an empty line, with
// at most one "K" and one "T". The same input is then played with hints from
// the same seed: every move prompt must follow one hint line, and without
// those lines the dialogue must be, byte for byte, the one without hints.
// Every match that ends is reviewed: its course replays to its result, and
// the review's figures add up from the hint's at the start to the result's.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "analiza/przeglad.h"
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
      "Mistrz? OK, jedziemy.",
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

// Whether `w` is a percentage as the hints write it: digits, a separator
// and two more, then "%.".
bool procent(std::string_view w) {
  if (w.size() < 6 || !w.ends_with("%.")) {
    return false;
  }
  w.remove_suffix(2);
  const std::size_t przecinek = w.size() - 3;
  if (w[przecinek] != '.' && w[przecinek] != ',') {
    return false;
  }
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (i != przecinek && (w[i] < '0' || w[i] > '9')) {
      return false;
    }
  }
  return true;
}

// Whether `w` starts with a cell (1 to 9); it is then taken off.
bool pole(std::string_view& w) {
  if (w.empty() || w[0] < '1' || w[0] > '9') {
    return false;
  }
  w.remove_prefix(1);
  return true;
}

// Whether `w` starts with `poczatek`; it is then taken off.
bool zdejmij(std::string_view& w, std::string_view poczatek) {
  if (!w.starts_with(poczatek)) {
    return false;
  }
  w.remove_prefix(poczatek.size());
  return true;
}

// A cell as the dialogue's hints name it: "pole C (wpisz C)".
bool poleDoWpisania(std::string_view& w) {
  if (!zdejmij(w, "pole ") || w.empty()) {
    return false;
  }
  const char c = w[0];
  return pole(w) && zdejmij(w, " (wpisz ") && !w.empty() && w[0] == c && pole(w) && zdejmij(w, ")");
}

// The master's advice before its figure: one cell ("pole 5 (wpisz 5)");
// cells of equal chances ("losuj pole 2 albo 4 (kazde z szansa 1/2)"); or
// cells with their chances ("losuj pole: 2 (25,0%) albo 4 (75,0%)").
bool radaMistrza(std::string_view w) {
  if (zdejmij(w, "losuj pole: ")) {
    // Each cell with its chance, the last after " albo ".
    for (bool pierwsze = true;; pierwsze = false) {
      if (!pierwsze && !zdejmij(w, ", ") && !zdejmij(w, " albo ")) {
        return false;
      }
      if (!pole(w) || !zdejmij(w, " (")) {
        return false;
      }
      const std::size_t koniec = w.find("%)");
      if (koniec == std::string_view::npos || koniec == 0) {
        return false;
      }
      w.remove_prefix(koniec + 2);
      if (w.empty()) {
        return !pierwsze;
      }
    }
  }
  if (zdejmij(w, "losuj pole ")) {
    int ile = 1;
    if (!pole(w)) {
      return false;
    }
    while (zdejmij(w, ", ")) {
      if (!pole(w)) {
        return false;
      }
      ++ile;
    }
    if (!zdejmij(w, " albo ") || !pole(w)) {
      return false;
    }
    return w == " (kazde z szansa 1/" + std::to_string(ile + 1) + ")";
  }
  return poleDoWpisania(w) && w.empty();
}

// A hint line: at levels 1 and 2 a cell or the wait, then the chance of a
// win; at the master's, its advice and the expected score.
bool podpowiedz(std::string_view w) {
  constexpr std::string_view wynik = "; oczekiwany wynik ";
  constexpr std::string_view przegrana = "; przegrana, najmniej ruchow.";
  if (!zdejmij(w, "Podpowiedz: ")) {
    return false;
  }
  const auto rada = [](std::string_view r) {
    return r == "czekaj (wpisz 0)" || (poleDoWpisania(r) && r.empty());
  };
  // The chance of a win, or of a draw once the win is out of reach.
  for (const std::string_view szansa : {"; szansa wygranej ", "; szansa remisu "}) {
    if (const std::size_t i = w.find(szansa); i != std::string_view::npos) {
      return procent(w.substr(i + szansa.size())) && rada(w.substr(0, i));
    }
  }
  // A lost match: the entry that ends it soonest.
  if (w.ends_with(przegrana)) {
    return rada(w.substr(0, w.size() - przegrana.size()));
  }
  const std::size_t i = w.find(wynik);
  return i != std::string_view::npos && procent(w.substr(i + wynik.size())) &&
         radaMistrza(w.substr(0, i));
}

void sprawdzWyjscie(const std::string& wyjscie) {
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
    } else if (!tekstGry(w)) {
      blad("a line that is none of the game's", w);
    }
  }
}

// The dialogue with hints less its hint lines: the line before every move
// prompt, which must be a hint. Whatever else the hints added stays, for the
// comparison with the dialogue without them to find.
std::string bezPodpowiedzi(const std::string& wyjscie) {
  constexpr std::string_view pytanie = "Podaj numer pola, w ktore chcesz sie przesunac.\n";
  // What the hints add after a refused entry at the hard level.
  constexpr std::string_view czekanie = "Czekasz; komputer sie ruszyl (niewidocznie).\n";
  std::vector<std::string_view> wiersze;  // each with its newline, if it has one
  for (std::size_t poczatek = 0; poczatek < wyjscie.size();) {
    const std::size_t koniec = std::min(wyjscie.find('\n', poczatek), wyjscie.size() - 1) + 1;
    wiersze.emplace_back(wyjscie.data() + poczatek, koniec - poczatek);
    poczatek = koniec;
  }
  std::string reszta;
  reszta.reserve(wyjscie.size());
  for (std::size_t i = 0; i < wiersze.size(); ++i) {
    if (i + 1 < wiersze.size() && wiersze[i + 1] == pytanie) {
      // Followed by a line, so it ends with its newline.
      const std::string_view wiersz = wiersze[i].substr(0, wiersze[i].size() - 1);
      if (!podpowiedz(wiersz)) {
        blad("a move prompt without a hint before it; there", wiersz);
      }
      continue;
    }
    if (wiersze[i] == czekanie) {
      continue;
    }
    reszta += wiersze[i];
  }
  return reszta;
}

// Where the two dialogues part: the first line that differs, from each.
[[noreturn]] void rozne(const std::string& bez, const std::string& zPodpowiedziami) {
  std::size_t i = 0;
  while (i < bez.size() && i < zPodpowiedziami.size() && bez[i] == zPodpowiedziami[i]) {
    ++i;
  }
  const std::size_t poczatek = i == 0 ? 0 : bez.rfind('\n', i - 1) + 1;
  const auto wiersz = [poczatek](const std::string& s) {
    return std::string_view(s).substr(std::min(poczatek, s.size()),
                                      s.find('\n', poczatek) - std::min(poczatek, s.size()));
  };
  std::fprintf(stderr, "without hints, at byte %zu: \"%.*s\"\n", i,
               static_cast<int>(wiersz(bez).size()), wiersz(bez).data());
  blad("the dialogue with hints, less its hint lines, differs; there", wiersz(zPodpowiedziami));
}

// The exact solutions, the master's equilibrium among them (too slow to work
// out for every input): made once, before the first input, and holding
// nothing that a dialogue changes.
Rozwiazania& rozwiazania() {
  static Rozwiazania r;
  return r;
}

// The review of a finished match, checked: each cost between 0 and the
// chance before it, each figure the next one's start, and the last the
// result's.
void sprawdzPrzeglad(Poziom poziom, const Wynik& wynik, const Przebieg& przebieg) {
  const std::optional<Przeglad> p = przegladMeczu(rozwiazania(), poziom, przebieg);
  if (!p || p->wynik.ruchyUcieczki != wynik.ruchyUcieczki ||
      p->wynik.ruchyPogoni != wynik.ruchyPogoni) {
    blad("a finished match's course does not replay to its result", "");
  }
  for (std::size_t i = 0; i < p->ruchy.size(); ++i) {
    const RuchWPrzegladzie& r = p->ruchy[i];
    if (r.koszt < 0.0 || r.koszt > r.przed + 1e-9 ||
        std::abs(r.wartosc + r.koszt - r.przed) > 1e-9 ||
        (i + 1 < p->ruchy.size() && p->ruchy[i + 1].miara == r.miara &&
         r.po != p->ruchy[i + 1].przed)) {
      blad("a review's figures do not add up", "");
    }
  }
  const Werdykt w = werdykt(wynik.ruchyUcieczki, wynik.ruchyPogoni);
  const double koniec = w == Werdykt::wygrana                             ? 1.0
                        : w == Werdykt::remis && poziom == Poziom::mistrz ? 0.5
                                                                          : 0.0;
  if (p->koniec != koniec) {
    blad("a review does not end at the result", "");
  }
}

// The whole dialogue on `wejscie`, with a fixed seed at every match (the
// master's draws too), so that a finding replays exactly and both runs of
// an input meet the same draws. Returns what it wrote.
std::string dialog(const std::string& wejscie, ZrodloWpisow& wpisy) {
  KonsolaTestowa konsola(wejscie);
  LosowanieC los(20261215u);
  UstawieniaSesji ustawienia;
  ustawienia.ziarno = 20261215u;
  Sesja sesja(ustawienia, {los, los});
  sesja.ustawMistrza(&rozwiazania().mistrza());
  if (menuGlowne(sesja, wpisy, sprawdzPrzeglad) != 0) {
    blad("the dialogue ended with a status other than 0", "");
  }
  return konsola.wyjscie();
}

}  // namespace

// The equilibrium is worked out here, before libFuzzer times any input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rozwiazania().mistrza();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  const std::string wejscie(reinterpret_cast<const char*>(dane), rozmiar);
  WpisyZKonsoli wpisy;
  const std::string bez = dialog(wejscie, wpisy);
  sprawdzWyjscie(bez);

  WpisyZPodpowiedziami podpowiedzi(rozwiazania());
  const std::string zPodpowiedziami = bezPodpowiedzi(dialog(wejscie, podpowiedzi));
  if (zPodpowiedziami != bez) {
    rozne(bez, zPodpowiedziami);
  }
  return 0;
}
