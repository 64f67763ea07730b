#include "ekran/ekran.h"

#include <curses.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analiza/rozwiazania.h"
#include "ekran/klawisze.h"
#include "ekran/terminal.h"
#include "historia/sciezka.h"
#include "historia/wyniki.h"
#include "historia/zapisWynikow.h"
#include "mecz/losowanie.h"
#include "mecz/mecz.h"
#include "teksty/teksty.h"
#include "teksty/tlumaczenie.h"

namespace {

// The smallest terminal that holds the board, the status and the report.
constexpr int minKolumn = 40;
constexpr int minWierszy = 24;
// A cell: 7 columns and 2 rows inside its frame.
constexpr int szerokoscPola = 8;
constexpr int wysokoscPola = 3;
constexpr int szerokoscPlanszy = 3 * szerokoscPola + 1;
constexpr int wierszPlanszy = 2;
constexpr int wierszStanu = wierszPlanszy + 3 * wysokoscPola + 2;
constexpr int czekanieNaKlawiszMs = 100;

const char* const klawiszeGry =
    oznacz("1-9, strzalki, hjklyubn: ruch  .: stoj  p: podpowiedz  ?: pomoc");
const char* const klawiszePoMeczu = oznacz("n: jeszcze raz  z: zmiana poziomu  q: koniec");

const char* const pomoc[] = {
    oznacz("POSCIG - klawisze"),
    "",
    oznacz("  1-9          pole, na ktore chcesz sie ruszyc"),
    oznacz("  strzalki, klawiatura numeryczna, h j k l y u b n"),
    oznacz("               ruch o jedno pole w tym kierunku"),
    oznacz("  . spacja 5 na klaw. numerycznej: zostajesz na miejscu"),
    oznacz("  mysz         klikniecie pola"),
    oznacz("  p            podpowiedz (najlepsze pole i szansa)"),
    oznacz("  s            historia wynikow"),
    oznacz("  q            koniec (w trakcie meczu po potwierdzeniu)"),
};

// The rules in short, wrapped to the terminal's width below the keys.
const char* const zasadyKrotko =
    oznacz("Zasady: pionek rusza sie o jedno pole w dowolnym z osmiu kierunkow albo zostaje. "
           "W rundzie 1 uciekasz (T) przed komputerem (K), w rundzie 2 gonisz go. Wygrywasz, "
           "gdy zlapiesz go w mniej ruchach niz on ciebie. Na poziomie trudnym komputer rusza "
           "sie pierwszy, niewidocznie, a odrzucony wpis kosztuje cie ture.");

enum class Stan { poziom, gra, potwierdzenie, poMeczu, klawisze, wyniki };

enum Kolor : short { kolorK = 1, kolorT, kolorPodpowiedzi };

// Splits a text into lines of at most `szerokosc` columns, at blanks.
std::vector<std::string> zawin(const std::string& tekst, int szerokosc) {
  std::vector<std::string> wiersze;
  std::istringstream slowa(tekst);
  std::string wiersz;
  for (std::string slowo; slowa >> slowo;) {
    if (!wiersz.empty() && static_cast<int>(wiersz.size() + 1 + slowo.size()) > szerokosc) {
      wiersze.push_back(wiersz);
      wiersz.clear();
    }
    wiersz += (wiersz.empty() ? "" : " ") + slowo;
  }
  if (!wiersz.empty()) {
    wiersze.push_back(wiersz);
  }
  return wiersze;
}

class Ekran {
 public:
  explicit Ekran(const UstawieniaEkranu& u)
      : ustawienia_(u), los_(u.ziarno), podpowiedz_(u.podpowiedzi) {}

  // The main loop; returns the signal that ended it, or 0.
  int graj(const sigset_t& sygnaly);
  // The warnings to show once the terminal is restored, the last of them
  // about records that still wait for another program's lock.
  std::vector<std::string> ostrzezenia();

 private:
  void klawisz(int k);
  void klawiszGry(int k);
  void klikniecie();
  void zacznijMecz(int poziom);
  void wpisz(int wpis);
  void rysuj();
  void rysujPlansze(int x0);
  void rysujStan();
  void rysujTekst(const std::vector<std::string>& wiersze);

  UstawieniaEkranu ustawienia_;
  LosowanieC los_;
  Stan stan_ = Stan::poziom;
  Stan przedPomoca_ = Stan::poziom;
  int poziom_ = 1;
  std::unique_ptr<Mecz> mecz_;
  std::vector<std::string> komunikaty_;
  std::vector<std::string> ostrzezenia_;
  ZapisWynikow zapis_{sciezkaHistorii()};
  std::vector<std::string> wyniki_;
  bool podpowiedz_;
  Rozwiazania rozwiazania_;
  bool koniec_ = false;
};

std::vector<std::string> Ekran::ostrzezenia() {
  if (const std::string blad = zapis_.zakoncz(); !blad.empty()) {
    ostrzezenia_.push_back("poscig: " + blad);
  }
  return ostrzezenia_;
}

int Ekran::graj(const sigset_t& sygnaly) {
  rysuj();
  while (!koniec_) {
    const int k = getch();
    if (const int numer = czekajacySygnal(sygnaly); numer != 0) {
      return numer;
    }
    if (k == ERR) {
      continue;
    }
    klawisz(k);
    rysuj();
  }
  return 0;
}

void Ekran::zacznijMecz(int poziom) {
  poziom_ = poziom;
  mecz_ = std::make_unique<Mecz>(poziom, los_);
  stan_ = Stan::gra;
  komunikaty_ = {tekstPotwierdzeniaPoziomu(poziom)};
}

void Ekran::klawisz(int k) {
  if (k == KEY_RESIZE) {
    return;  // drawn anew at the new size
  }
  switch (stan_) {
    case Stan::klawisze:
    case Stan::wyniki:
      stan_ = przedPomoca_;
      return;
    case Stan::potwierdzenie:
      if (k == 't' || k == 'T' || k == 'y' || k == 'Y') {
        koniec_ = true;  // the unfinished match is not recorded
      } else {
        stan_ = Stan::gra;
      }
      return;
    default:
      break;
  }
  if (k == '?' || k == 's') {
    przedPomoca_ = stan_;
    if (k == 's') {
      std::string blad;
      const std::string sciezka = sciezkaHistorii();
      const std::optional<Statystyki> s = czytajHistorie(sciezka, blad);
      wyniki_.clear();
      std::istringstream wiersze(s ? tekstStatystyk(*s) : blad + "\n");
      for (std::string w; std::getline(wiersze, w);) {
        wyniki_.push_back(w);
      }
      wyniki_.push_back("");
      wyniki_.push_back(tlumacz("Dowolny klawisz: powrot."));
    }
    stan_ = k == '?' ? Stan::klawisze : Stan::wyniki;
    return;
  }
  if (k == 4) {  // Ctrl-D: the end of input, as in the dialogue
    koniec_ = true;
    return;
  }
  switch (stan_) {
    case Stan::poziom:
      if (k == '1' || k == '2') {
        zacznijMecz(k - '0');
      } else if (k == KEY_MOUSE) {
        klikniecie();
      } else if (k == 'q' || k == '0') {
        koniec_ = true;
      }
      return;
    case Stan::poMeczu:
      if (k == 'n' || k == '\n' || k == KEY_ENTER) {
        zacznijMecz(poziom_);
      } else if (k == 'z') {
        stan_ = Stan::poziom;
        komunikaty_.clear();
      } else if (k == 'q') {
        koniec_ = true;
      }
      return;
    default:
      klawiszGry(k);
  }
}

void Ekran::klawiszGry(int k) {
  if (k == 'q') {
    stan_ = Stan::potwierdzenie;
  } else if (k == 'p') {
    podpowiedz_ = !podpowiedz_;
  } else if (k == KEY_MOUSE) {
    klikniecie();
  } else if (const std::optional<int> wpis = wpisZKlawisza(k, mecz_->sytuacja().ty)) {
    wpisz(*wpis);
  }
}

// A click on a cell is that cell's number; on the level menu, the level.
void Ekran::klikniecie() {
  MEVENT zdarzenie{};
  if (getmouse(&zdarzenie) != OK || (zdarzenie.bstate & (BUTTON1_PRESSED | BUTTON1_CLICKED)) == 0) {
    return;
  }
  const int x0 = (COLS - szerokoscPlanszy) / 2;
  const int kolumna = (zdarzenie.x - x0) / szerokoscPola;
  const int wiersz = (zdarzenie.y - wierszPlanszy) / wysokoscPola;
  const bool naPolu = zdarzenie.x > x0 && zdarzenie.y > wierszPlanszy && kolumna < 3 &&
                      wiersz < 3 && (zdarzenie.x - x0) % szerokoscPola != 0 &&
                      (zdarzenie.y - wierszPlanszy) % wysokoscPola != 0;
  if (!naPolu) {
    return;
  }
  const int pole = wiersz * 3 + kolumna + 1;
  if (stan_ == Stan::poziom) {
    if (pole == 1 || pole == 2) {
      zacznijMecz(pole);
    }
  } else {
    wpisz(pole);
  }
}

void Ekran::wpisz(int wpis) {
  komunikaty_.clear();
  for (const Zdarzenie& z : mecz_->wpisz(wpis)) {
    switch (z.rodzaj) {
      case RodzajZdarzenia::plansza:
        break;  // the board is drawn from what the match says the player sees
      case RodzajZdarzenia::odrzucony:
        komunikaty_.push_back(tekstOdmowy());
        break;
      case RodzajZdarzenia::koniecRundy:
        komunikaty_.push_back(wierszKoncaRundy(z.runda, z.ruchy));
        break;
      case RodzajZdarzenia::zmianaRol:
        komunikaty_.push_back(tekstZmianyRol());
        break;
      case RodzajZdarzenia::raport:
        for (const std::string& w : wierszeRaportu(z.wynik.ruchyUcieczki, z.wynik.ruchyPogoni)) {
          komunikaty_.push_back(w);
        }
        stan_ = Stan::poMeczu;
        if (!ustawienia_.bezZapisu) {
          if (const std::string blad = zapis_.zapisz(poziom_, z.wynik); !blad.empty()) {
            ostrzezenia_.push_back("poscig: " + blad);
            komunikaty_.push_back(blad);
          }
        }
        break;
    }
  }
}

void Ekran::rysuj() {
  erase();
  if (LINES < minWierszy || COLS < minKolumn) {
    const std::string prosba =
        sformatuj(tlumacz("Powieksz terminal do %dx%d."), minKolumn, minWierszy);
    mvaddnstr(0, 0, prosba.c_str(), COLS);
    refresh();
    return;
  }
  if (stan_ == Stan::klawisze) {
    std::vector<std::string> wiersze;
    for (const char* w : pomoc) {
      wiersze.push_back(*w != '\0' ? tlumacz(w) : "");
    }
    wiersze.push_back("");
    for (std::string& w : zawin(tlumacz(zasadyKrotko), COLS)) {
      wiersze.push_back(std::move(w));
    }
    wiersze.push_back("");
    wiersze.push_back(tlumacz("Dowolny klawisz: powrot."));
    rysujTekst(wiersze);
  } else if (stan_ == Stan::wyniki) {
    rysujTekst(wyniki_);
  } else {
    const int x0 = (COLS - szerokoscPlanszy) / 2;
    rysujPlansze(x0);
    rysujStan();
  }
  refresh();
}

void Ekran::rysujTekst(const std::vector<std::string>& wiersze) {
  for (std::size_t i = 0; i < wiersze.size() && static_cast<int>(i) < LINES; ++i) {
    mvaddnstr(static_cast<int>(i), 0, wiersze[i].c_str(), COLS);
  }
}

void Ekran::rysujPlansze(int x0) {
  mvaddstr(0, (COLS - 6) / 2, "POSCIG");
  const bool wybor = stan_ == Stan::poziom;
  int komputer = 0;
  int ty = 0;
  int najlepsze = 0;
  if (!wybor) {
    komputer = mecz_->sytuacja().komputer;
    ty = mecz_->sytuacja().ty;
    if (podpowiedz_ && stan_ == Stan::gra) {
      najlepsze = rozwiazania_.decyzja(mecz_->sytuacja()).ruch;
    }
  }
  for (int r = 0; r <= 3; ++r) {
    for (int x = 0; x < szerokoscPlanszy; ++x) {
      mvaddch(wierszPlanszy + r * wysokoscPola, x0 + x,
              static_cast<chtype>(x % szerokoscPola == 0 ? '+' : '-'));
    }
  }
  for (int pole = 1; pole <= 9; ++pole) {
    const int y = wierszPlanszy + (pole - 1) / 3 * wysokoscPola;
    const int x = x0 + (pole - 1) % 3 * szerokoscPola;
    for (int dy = 1; dy < wysokoscPola; ++dy) {
      mvaddch(y + dy, x, '|');
      mvaddch(y + dy, x + szerokoscPola, '|');
    }
    if (wybor) {
      if (pole <= 2) {
        mvaddstr(y + 1, x + 1, pole == 1 ? "1" : "2");
        mvaddnstr(y + 2, x + 1,
                  pole == 1 ? tlumaczK("poziom", "latwy") : tlumaczK("poziom", "trudny"),
                  szerokoscPola - 1);
      }
      continue;
    }
    mvaddch(y + 1, x + 1, static_cast<chtype>('0' + pole));
    if (pole == komputer || pole == ty) {
      const bool k = pole == komputer;
      attron(A_BOLD | COLOR_PAIR(k ? kolorK : kolorT));
      mvaddstr(y + 2, x + 4, k ? literaKomputera() : literaGracza());
      attroff(A_BOLD | COLOR_PAIR(k ? kolorK : kolorT));
    }
    if (pole == najlepsze) {
      attron(A_BOLD | COLOR_PAIR(kolorPodpowiedzi));
      mvaddch(y + 2, x + 7, '*');
      attroff(A_BOLD | COLOR_PAIR(kolorPodpowiedzi));
    }
  }
}

void Ekran::rysujStan() {
  std::vector<std::string> wiersze;
  if (stan_ == Stan::poziom) {
    wiersze = zawin(tekstPytaniaOPoziom(), COLS);
    wiersze.push_back(tlumacz("Kliknij poziom albo wcisnij 1 lub 2; q: koniec."));
  } else {
    const Sytuacja& s = mecz_->sytuacja();
    wiersze.push_back(
        sformatuj(s.runda == 1 ? tlumacz("%s, runda 1: uciekasz, komputer goni")
                               : tlumacz("%s, runda 2: gonisz, komputer ucieka"),
                  poziom_ == 1 ? tlumacz("Poziom 1 (latwy)") : tlumacz("Poziom 2 (trudny)")));
    wiersze.push_back(
        s.runda == 1 ? sformatuj(tlumacz("Ruchy: %d"), s.ruchy)
                     : sformatuj(tlumacz("Ruchy: %d  (runda 1: %d)"), s.ruchy, s.ruchyUcieczki));
    for (const std::string& k : komunikaty_) {
      for (const std::string& w : zawin(k, COLS)) {
        wiersze.push_back(w);
      }
    }
    if (stan_ == Stan::gra || stan_ == Stan::potwierdzenie) {
      if (podpowiedz_) {
        for (const std::string& w :
             zawin(podpowiedz(rozwiazania_.decyzja(mecz_->sytuacja())), COLS)) {
          wiersze.push_back(w);
        }
      }
      wiersze.push_back(stan_ == Stan::potwierdzenie
                            ? tlumacz("Przerwac mecz? Wynik nie zostanie zapisany. (t/n)")
                            : tekstPytaniaORuch());
    }
  }
  int y = wierszStanu;
  for (const std::string& w : wiersze) {
    if (y >= LINES - 1) {
      break;
    }
    mvaddnstr(y++, 0, w.c_str(), COLS);
  }
  const char* klawisze = tlumacz(stan_ == Stan::poMeczu ? klawiszePoMeczu : klawiszeGry);
  mvaddnstr(LINES - 1, 0, klawisze, COLS);
}

}  // namespace

int grajNaEkranie(const UstawieniaEkranu& ustawienia) {
  if (const std::string blad = bladTerminala(); !blad.empty()) {
    std::cerr << "poscig: " << blad << "\n";
    return 1;
  }
  const sigset_t sygnaly = sygnalyKonca();
  sigset_t poprzednie;
  sigprocmask(SIG_BLOCK, &sygnaly, &poprzednie);

  SCREEN* ekran = newterm(nullptr, stdout, stdin);
  if (ekran == nullptr) {
    sigprocmask(SIG_SETMASK, &poprzednie, nullptr);
    std::cerr << "poscig: " << tlumacz("nie mozna otworzyc terminala") << "\n";
    return 1;
  }
  cbreak();
  noecho();
  keypad(stdscr, TRUE);
  curs_set(0);
  timeout(czekanieNaKlawiszMs);
  mouseinterval(0);
  mousemask(BUTTON1_PRESSED | BUTTON1_CLICKED, nullptr);
  const char* bezKolorow = std::getenv("NO_COLOR");
  if (has_colors() && (bezKolorow == nullptr || *bezKolorow == '\0')) {
    start_color();
    use_default_colors();
    init_pair(kolorK, COLOR_RED, -1);
    init_pair(kolorT, COLOR_GREEN, -1);
    init_pair(kolorPodpowiedzi, COLOR_YELLOW, -1);
  }

  Ekran gra(ustawienia);
  const int sygnal = gra.graj(sygnaly);
  endwin();
  delscreen(ekran);
  for (const std::string& o : gra.ostrzezenia()) {
    std::cerr << o << "\n";
  }
  if (sygnal != 0) {
    // The terminal is restored: now the signal may end the program as it
    // would have.
    std::signal(sygnal, SIG_DFL);
  }
  sigprocmask(SIG_SETMASK, &poprzednie, nullptr);
  return 0;
}
