#include "ekran/ekran.h"

#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analiza/drugaProba.h"
#include "analiza/przeglad.h"
#include "ekran/klawisze.h"
#include "ekran/tekstyEkranu.h"
#include "ekran/terminal.h"
#include "ekran/wykres.h"
#include "ekran/zawijanie.h"
#include "historia/historiaSesji.h"
#include "historia/przegladRekordu.h"
#include "historia/przerwanie.h"
#include "historia/sciezka.h"
#include "historia/wyniki.h"
#include "historia/zapisWynikow.h"
#include "mecz/losowanie.h"
#include "mecz/losowanieSystemowe.h"
#include "sesja/podpowiedz.h"
#include "sesja/sesja.h"
#include "teksty/drugaProba.h"
#include "teksty/przeglad.h"
#include "teksty/teksty.h"
#include "teksty/tlumaczenie.h"

namespace {

// The smallest terminal that holds the board, the status and the report
// (the title and the legend above the board give way to them first).
constexpr int minKolumn = 40;
constexpr int minWierszy = 20;
// A cell: 7 columns and 2 rows inside its frame.
constexpr int szerokoscPola = 8;
constexpr int wysokoscPola = 3;
constexpr int szerokoscPlanszy = 3 * szerokoscPola + 1;
// The board's top row below the title and the legend.
constexpr int wierszPlanszy = 2;
constexpr int wysokoscPlanszy = 3 * wysokoscPola + 1;
// From this width on, the text stands beside the board (at least 80
// columns of it); below, it runs under the board across the whole width.
constexpr int kolumnyObok = szerokoscPlanszy + 3 + 80;
// The help's column of keys.
constexpr int szerokoscKlawisza = 12;
// The review's chart: its rows of bars.
// The review chart's rows, the fewest and the most.
constexpr int najnizszyWykres = 4;
constexpr int najwyzszyWykres = 16;

constexpr int ctrlD = 4;
constexpr int ctrlL = 12;

enum class Stan { poziom, gra, potwierdzenie, zlapanie, poMeczu, pomoc, wyniki, przeglad, proba };

enum Kolor : short { kolorK = 1, kolorT, kolorPodpowiedzi };

// Where a round ended: both pieces on one cell, after `ruchy` moves.
struct Zlapanie {
  int pole = 0;
  int runda = 0;
  int ruchy = 0;
};

// The next byte of input for czytajKlawisz: at once, or after waiting up
// to `czekanieMs` for the rest of a sequence.
int nastepnyBajt(int czekanieMs) {
  if (czekanieMs == 0) {
    return getch();
  }
  timeout(czekanieMs);
  const int k = getch();
  nodelay(stdscr, TRUE);
  return k;
}

// A piece's letter takes one column, whatever a catalog gives: the first
// character (of UTF-8, all its bytes).
std::string pierwszyZnak(const char* tekst) {
  std::size_t dlugosc = *tekst == '\0' ? 0 : 1;
  while (tekst[dlugosc] != '\0' && (static_cast<unsigned char>(tekst[dlugosc]) & 0xC0) == 0x80) {
    ++dlugosc;
  }
  return {tekst, dlugosc};
}

class Ekran {
 public:
  explicit Ekran(const UstawieniaEkranu& u)
      : ustawienia_(u), los_(u.ziarno), podpowiedz_(u.podpowiedzi) {}

  // The main loop; returns the signal that ended it, or 0.
  int graj(const Przerwanie& przerwanie);
  // Once the terminal is restored: writes the warnings kept meanwhile, and
  // ends the session's records, after an ending signal (`sygnal`) with one
  // more try, else waiting for the lock as long as it takes (an ending
  // signal gives up); a warning counts what was not kept.
  void zakoncz(int sygnal);

 private:
  void klawisz(int k);
  void klawiszGry(int k);
  void klawiszTekstu(int k);
  void mysz();
  void otworzTekst(Stan ktory);
  // The review of a match: `opis` names it; an empty course is a record
  // kept without one.
  void otworzPrzeglad(std::optional<Przeglad> przeglad, std::string opis);
  // The reviewed match's course and level, kept for its second try.
  void zapamietajMecz(Poziom poziom, std::optional<Przebieg> przebieg);
  // The second try at the reviewed match's mistakes, from the first; a
  // key while it asks or answers.
  void zacznijProbe();
  void klawiszProby(int k);
  // The mistake that the second try sets out, none once it has ended.
  [[nodiscard]] const BladMeczu* biezacyBlad() const {
    return ktoryBlad_ < bledy_.size() ? &bledy_[ktoryBlad_] : nullptr;
  }
  // A key on the history that opens a recent match's review; false if it
  // is no such key.
  bool klawiszHistorii(int k);
  void zacznijMecz(Poziom poziom);
  void wykonaj(Czynnosc czynnosc);
  // A match goes on, on the screen or under the help or the history.
  [[nodiscard]] bool wMeczu() const;
  // Whether the computer's letter stands where it was last seen, turns
  // having gone by without a board (in a match or a second try).
  [[nodiscard]] bool komputerNiewidziany() const {
    const BladMeczu* b = stan_ == Stan::proba ? biezacyBlad() : nullptr;
    return b != nullptr ? b->sytuacja.odmowyOdPlanszy > 0
                        : stan_ == Stan::gra && sesja_.sytuacja().odmowyOdPlanszy > 0;
  }
  // q and Ctrl-D: the question during a match, else the end.
  void koniecLubPytanie();

  [[nodiscard]] bool zaMaly() const { return LINES < minWierszy || COLS < minKolumn; }
  // Where the board and the text go: beside each other when the terminal
  // is wide, the text below the board otherwise.
  [[nodiscard]] bool obok() const { return COLS >= kolumnyObok; }
  [[nodiscard]] int x0Planszy() const { return obok() ? 1 : (COLS - szerokoscPlanszy) / 2; }
  [[nodiscard]] int xTekstu() const { return obok() ? szerokoscPlanszy + 3 : 0; }
  [[nodiscard]] int yTekstu() const { return obok() ? yPlanszy_ : yPlanszy_ + wysokoscPlanszy; }
  // The lines of the help, the history or the review at the terminal's
  // width, each with the number of the paragraph or row it is part of.
  struct Tekst {
    std::vector<std::string> wiersze;
    std::vector<int> akapity;
    void dodaj(std::vector<std::string> czesci);
  };
  [[nodiscard]] Tekst wierszeTekstu() const;
  [[nodiscard]] std::vector<std::string> wierszePrzegladu() const;
  [[nodiscard]] std::string klawiszeTekstu() const {
    if (stan_ == Stan::przeglad && przeglad_ && przebiegPrzegladu_) {
      return klawiszePrzegladu(przewijanie_);
    }
    return stan_ == Stan::wyniki && historia_ && historia_->ileRekordow > 0
               ? klawiszeHistorii(przewijanie_)
               : klawiszePrzewijania(przewijanie_);
  }
  // The rows of the help, the history or the review above its key line.
  [[nodiscard]] int widoczneWierszeTekstu() const {
    return LINES - static_cast<int>(zawinKlawisze(klawiszeTekstu(), COLS).size());
  }
  void rysuj();
  void rysujGre();
  void rysujPlansze();
  // `najlepsze`: the cells that the hint marks, as bits 1 << cell.
  void rysujPole(int pole, int x0, int komputer, int ty, int najlepsze);
  // The lines beside or under the board, and the key line's text.
  [[nodiscard]] std::vector<std::string> wierszeStanu(std::string& klawisze);
  void rysujTekst();

  UstawieniaEkranu ustawienia_;
  LosowanieC los_;
  LosowanieSystemowe systemowe_;  // the master's draws without a seed
  // A wait for the history's lock is cut short by an ending signal.
  ZapisWynikow zapis_{sciezkaHistorii(), [] { return Przerwanie::sygnal() != 0; }};
  // Why the last record could not be kept, told with the result.
  std::string bladZapisu_;
  // A wait for the lock that goes on is told on the screen while it lasts.
  HistoriaSesji historiaSesji_{zapis_, [this](const std::string& blad) { bladZapisu_ = blad; },
                               [this](const std::string& o) {
                                 komunikaty_.push_back(o);
                                 rysuj();
                               }};
  Sesja sesja_{UstawieniaSesji{ustawienia_.ziarno, mistrzZRozwiazan},
               {los_, systemowe_},
               ustawienia_.bezZapisu ? nullptr : &historiaSesji_};
  Stan stan_ = Stan::poziom;
  Stan przedTekstem_ = Stan::poziom;
  Zlapanie zlapanie_;
  std::vector<std::string> komunikaty_;
  std::vector<std::string> ostrzezenia_;
  MEVENT mysz_{};  // the last mouse event, taken when its key came
  std::vector<std::string> wyniki_;
  std::optional<Statystyki> historia_;  // as the history screen read it
  int przesuniecie_ = 0;
  // The review shown: where it goes back to (the result or the history,
  // at its place), the match it is, and its figures or why it has none.
  Stan przedPrzegladem_ = Stan::poMeczu;
  int przesuniecieHistorii_ = 0;
  // Where the help, the history or the review was last drawn: its
  // paragraph at the top, or its end, at that size; a new size keeps it.
  struct Miejsce {
    Stan stan = Stan::poziom;
    int kolumny = 0;
    int wiersze = 0;
    int akapit = 0;
    bool koniec = false;
  };
  Miejsce miejsce_;
  Miejsce miejsceHistorii_;
  std::string opisPrzegladu_;
  std::optional<Przeglad> przeglad_;
  const char* brakPrzegladu_ = nullptr;
  // The second try: the reviewed match's level and course, its mistakes,
  // the one set out, the answer to it ("" while it asks), whether the last
  // key was refused, and how many were put right.
  Poziom poziomPrzegladu_ = Poziom::latwy;
  std::optional<Przebieg> przebiegPrzegladu_;
  std::vector<BladMeczu> bledy_;
  std::size_t ktoryBlad_ = 0;
  std::string odpowiedzProby_;
  bool odmowaProby_ = false;
  int poprawione_ = 0;
  // Block characters where the terminal's characters are UTF-8.
  bool utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  bool podpowiedz_;
  // The scrolling keys that the terminal's description has.
  KlawiszePrzewijania przewijanie_{has_key(KEY_PPAGE) == TRUE, has_key(KEY_NPAGE) == TRUE,
                                   has_key(KEY_HOME) == TRUE, has_key(KEY_END) == TRUE};
  bool koniec_ = false;
  // The last key made a move: an Enter after it is that move's (a digit
  // and Enter, as the dialogue takes them), not a key of its own.
  bool poRuchu_ = false;
  // The board's top row: below the title and the legend where the text
  // under the board leaves room for them.
  int yPlanszy_ = wierszPlanszy;
};

void Ekran::zakoncz(int sygnal) {
  for (const std::string& o : ostrzezenia_) {
    std::cerr << o << "\n";
  }
  const auto ostrzez = [](const std::string& o) {
    if (!o.empty()) {
      std::cerr << "poscig: " << o << "\n";
    }
  };
  ostrzez(sygnal != 0 ? zapis_.zakonczPoSygnale(ostrzez, [] { return Przerwanie::ponowiony(); })
                      : zapis_.zakoncz(ostrzez));
}

int Ekran::graj(const Przerwanie& przerwanie) {
  if (ustawienia_.poziom) {
    zacznijMecz(*ustawienia_.poziom);
  }
  rysuj();
  while (!koniec_) {
    const bool terminal = czekajNaWejscie(przerwanie.deskryptor());
    if (const int numer = Przerwanie::sygnal(); numer != 0) {
      return numer;
    }
    if (!terminal) {
      break;  // as the dialogue ends at the end of its input: a match under way is not kept
    }
    // Everything that has come, then one drawing; but round 1's capture
    // is drawn at once, and the keys typed before it was seen are thrown
    // away, so that none of them takes it off the screen unseen.
    bool cos = false;
    bool zlapanie = false;
    for (int k; !koniec_ && !zlapanie && (k = czytajKlawisz(nastepnyBajt)) != brakKlawisza;) {
      const Stan przed = stan_;
      klawisz(k);
      cos = true;
      zlapanie = stan_ == Stan::zlapanie && przed != Stan::zlapanie;
    }
    if (cos) {
      rysuj();
    }
    if (zlapanie) {
      flushinp();
    }
  }
  return 0;
}

void Ekran::zacznijMecz(Poziom poziom) {
  // The master's equilibrium is worked out when first played; without a
  // seed it draws from the system, as in the dialogue.
  sesja_.zacznij(poziom);
  stan_ = Stan::gra;
  komunikaty_.clear();
}

bool Ekran::wMeczu() const {
  switch (stan_) {
    case Stan::gra:
    case Stan::zlapanie:
    case Stan::potwierdzenie:
      return true;
    case Stan::pomoc:
    case Stan::wyniki:
      return przedTekstem_ == Stan::gra;
    case Stan::przeglad:
      return przedPrzegladem_ == Stan::wyniki && przedTekstem_ == Stan::gra;
    default:
      return false;
  }
}

void Ekran::koniecLubPytanie() {
  if (!wMeczu()) {
    koniec_ = true;
    return;
  }
  if (stan_ == Stan::zlapanie) {
    komunikaty_.clear();  // round 2 is asked about, as it comes next
  }
  stan_ = Stan::potwierdzenie;
}

void Ekran::klawisz(int k) {
  if (k == KEY_RESIZE || k == klawiszPominiety) {
    return;  // drawn anew at the new size; a sequence of no meaning
  }
  const bool poRuchu = std::exchange(poRuchu_, false);
  if (poRuchu && (k == '\n' || k == '\r' || k == KEY_ENTER)) {
    return;
  }
  if (k == ctrlL) {
    clearok(curscr, TRUE);
    return;
  }
  // A mouse event is taken off ncurses' queue once, here, whoever uses it.
  if (k == KEY_MOUSE && getmouse(&mysz_) != OK) {
    return;
  }
  if (stan_ == Stan::potwierdzenie) {
    if (k == 't' || k == 'T' || k == 'y' || k == 'Y') {
      koniec_ = true;  // the unfinished match is not recorded
    } else {
      stan_ = Stan::gra;
    }
    return;
  }
  // The end of input, as in the dialogue; but a match is not lost unasked.
  if (k == ctrlD) {
    koniecLubPytanie();
    return;
  }
  if (zaMaly()) {
    // Nothing moves while the board is not shown; q leaves as the
    // request says.
    if (k == 'q') {
      koniecLubPytanie();
    }
    return;
  }
  switch (stan_) {
    case Stan::wyniki:
      if (!klawiszHistorii(k)) {
        klawiszTekstu(k);
      }
      return;
    case Stan::przeglad:
      if (k == 'd' && przeglad_ && przebiegPrzegladu_) {
        zacznijProbe();
      } else {
        klawiszTekstu(k);
      }
      return;
    case Stan::proba:
      if (k == KEY_MOUSE) {
        mysz();
      } else {
        klawiszProby(k);
      }
      return;
    case Stan::pomoc:
      klawiszTekstu(k);
      return;
    case Stan::zlapanie:
      stan_ = Stan::gra;  // on to round 2
      komunikaty_.clear();
      return;
    default:
      break;
  }
  if (k == '?') {
    otworzTekst(Stan::pomoc);
    return;
  }
  if (k == 's') {
    otworzTekst(Stan::wyniki);
    return;
  }
  switch (stan_) {
    case Stan::poziom:
      if (const std::optional<Poziom> p =
              k >= '1' && k <= '9' ? poziomONumerze(k - '0') : std::nullopt) {
        zacznijMecz(*p);
      } else if (k == KEY_MOUSE) {
        mysz();
      } else if (k == 'q') {
        koniec_ = true;
      }
      return;
    case Stan::poMeczu:
      if (k == 'n' || k == '\n' || k == KEY_ENTER) {
        zacznijMecz(sesja_.poziom());
      } else if (k == 'z') {
        stan_ = Stan::poziom;
        komunikaty_.clear();
      } else if (k == 'r') {
        // From the solutions that the hints use: nothing is solved twice.
        otworzPrzeglad(sesja_.przeglad(), nazwaPoziomu(sesja_.poziom()));
        zapamietajMecz(sesja_.poziom(), sesja_.przebieg());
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
    mysz();
  } else {
    const Czynnosc czynnosc = czynnoscZKlawisza(k, sesja_.sytuacja().ty);
    poRuchu_ = !(czynnosc == Czynnosc::zadna());
    wykonaj(czynnosc);
  }
}

// The help and the history scroll by line and by page; any other key
// goes back.
void Ekran::klawiszTekstu(int k) {
  const int strona = std::max(1, widoczneWierszeTekstu() - 1);
  int krok = 0;
  if (k == KEY_MOUSE) {
    if ((mysz_.bstate & BUTTON4_PRESSED) != 0) {
      krok = -3;
    } else if ((mysz_.bstate & BUTTON5_PRESSED) != 0) {
      krok = 3;
    } else {
      return;  // a click does not leave
    }
  } else if (k == KEY_UP || k == 'k') {
    krok = -1;
  } else if (k == KEY_DOWN || k == 'j') {
    krok = 1;
  } else if (k == KEY_PPAGE) {
    krok = -strona;
  } else if (k == KEY_NPAGE || k == ' ') {
    krok = strona;
  } else if (k == KEY_HOME) {
    przesuniecie_ = 0;
    return;
  } else if (k == KEY_END) {
    przesuniecie_ = 1 << 20;  // brought back to the last page when drawn
    return;
  } else if (stan_ == Stan::przeglad) {
    stan_ = przedPrzegladem_;
    przesuniecie_ = przesuniecieHistorii_;  // the history where it was left
    miejsce_ = miejsceHistorii_;
    return;
  } else {
    stan_ = przedTekstem_;
    return;
  }
  przesuniecie_ = std::max(0, przesuniecie_ + krok);
}

// 1 to 9 name the recent matches from the newest, 0 the tenth; Enter the
// newest. A number past the recent matches does nothing.
bool Ekran::klawiszHistorii(int k) {
  int numer = 0;
  if (k >= '1' && k <= '9') {
    numer = k - '0';
  } else if (k == '0') {
    numer = 10;
  } else if (k == '\n' || k == KEY_ENTER) {
    numer = 1;
  } else {
    return false;
  }
  if (!historia_ || historia_->ileRekordow == 0) {
    return false;  // nothing to review: the key goes back as any other
  }
  const Rekord* r = rekordZListy(*historia_, numer);
  if (r == nullptr) {
    return true;
  }
  PrzegladRekordu p = przegladRekordu(sesja_.rozwiazania(), *r);
  otworzPrzeglad(std::move(p.przeglad), meczZHistorii(r->czas, r->poziom));
  brakPrzegladu_ = p.brak == BrakPrzegladu::bezPrzebiegu ? tekstMeczuBezPrzebiegu()
                   : p.brak == BrakPrzegladu::uszkodzony ? tekstUszkodzonegoPrzebiegu()
                                                         : nullptr;
  zapamietajMecz(r->poziom, przebiegRekordu(*r));
  return true;
}

void Ekran::zapamietajMecz(Poziom poziom, std::optional<Przebieg> przebieg) {
  poziomPrzegladu_ = poziom;
  przebiegPrzegladu_ = std::move(przebieg);
}

void Ekran::zacznijProbe() {
  bledy_ = bledyMeczu(sesja_.rozwiazania(), poziomPrzegladu_, *przebiegPrzegladu_)
               .value_or(std::vector<BladMeczu>{});
  ktoryBlad_ = 0;
  odpowiedzProby_.clear();
  odmowaProby_ = false;
  poprawione_ = 0;
  stan_ = Stan::proba;
}

// While it asks: a cell's digit (or a click) is the entry, 0 the wait
// where the level has one; a cell out of reach is refused as in the match,
// and is the wait where a refusal loses the turn. Once it has answered,
// any key sets out the next mistake, then the count; q goes back to the
// review at any time.
void Ekran::klawiszProby(int k) {
  const BladMeczu* b = biezacyBlad();
  if (k == 'q' || (b == nullptr && odpowiedzProby_.empty())) {
    stan_ = Stan::przeglad;
    return;
  }
  if (!odpowiedzProby_.empty()) {
    ++ktoryBlad_;
    odpowiedzProby_.clear();
    odmowaProby_ = false;
    return;
  }
  if (k < '0' || k > '9') {
    return;
  }
  const bool czekanie = opis(poziomPrzegladu_).odmowaKosztujeTure;
  int wpis = k - '0';
  odmowaProby_ = !ruchDozwolony(b->sytuacja.ty, wpis) && (wpis != 0 || !czekanie);
  if (odmowaProby_ && !czekanie) {
    return;
  }
  wpis = odmowaProby_ ? 0 : wpis;
  const Proba proba = ocenProbe(sesja_.rozwiazania(), *b, wpis);
  poprawione_ += proba.najlepsza ? 1 : 0;
  odpowiedzProby_ = wierszProby(*b, wpis, proba);
}

void Ekran::otworzPrzeglad(std::optional<Przeglad> przeglad, std::string opis) {
  przedPrzegladem_ = stan_;
  przesuniecieHistorii_ = przesuniecie_;
  miejsceHistorii_ = miejsce_;
  miejsce_ = {};
  stan_ = Stan::przeglad;
  przesuniecie_ = 0;
  opisPrzegladu_ = std::move(opis);
  przeglad_ = std::move(przeglad);
  brakPrzegladu_ = przeglad_ ? nullptr : tekstUszkodzonegoPrzebiegu();
}

void Ekran::otworzTekst(Stan ktory) {
  przedTekstem_ = stan_;
  stan_ = ktory;
  przesuniecie_ = 0;
  miejsce_ = {};
  if (ktory == Stan::wyniki) {
    // As --wyniki shows it: its damaged lines said first, or why it has
    // nothing to sum up.
    const std::string sciezka = sciezkaHistorii();
    std::string blad;
    const std::optional<Statystyki> s = czytajHistorie(sciezka, blad);
    wyniki_.clear();
    historia_ = s;
    std::string tekst = blad + "\n";
    if (s) {
      tekst = bladWszystkichUszkodzonych(sciezka, *s) + "\n";
      if (tekst == "\n") {
        tekst = tekstStatystyk(*s);
        if (const std::string o = ostrzezenieOUszkodzonych(sciezka, *s); !o.empty()) {
          tekst = o + "\n\n" + tekst;
        }
      }
    }
    std::istringstream wiersze(tekst);
    for (std::string w; std::getline(wiersze, w);) {
      wyniki_.push_back(w);
    }
    przesuniecie_ = 1 << 20;  // the newest matches, at the end, first
  }
}

// A click on a cell is that cell's number; on the level choice, the level.
void Ekran::mysz() {
  if ((mysz_.bstate & (BUTTON1_PRESSED | BUTTON1_CLICKED)) == 0) {
    return;
  }
  const int x = mysz_.x - x0Planszy();
  const int y = mysz_.y - yPlanszy_;
  // Inside a cell's frame, not on it, and on the board.
  if (x <= 0 || y <= 0 || x >= szerokoscPlanszy - 1 || y >= 3 * wysokoscPola ||
      x % szerokoscPola == 0 || y % wysokoscPola == 0) {
    return;
  }
  const int pole = y / wysokoscPola * 3 + x / szerokoscPola + 1;
  if (stan_ == Stan::poziom) {
    if (const std::optional<Poziom> p = poziomONumerze(pole)) {
      zacznijMecz(*p);
    }
  } else if (stan_ == Stan::proba) {
    klawiszProby('0' + pole);
  } else {
    wykonaj(Czynnosc::naPole(pole));
  }
}

void Ekran::wykonaj(Czynnosc czynnosc) {
  // Where the player stands until a board of this turn says otherwise: a
  // capture on a refused entry or a wait is on this square, while the
  // session has by then set up round 2.
  int poleGracza = sesja_.sytuacja().ty;
  const Zdarzenia wydarzenia = sesja_.wykonaj(czynnosc);
  if (wydarzenia.empty()) {
    return;  // a key of no move leaves the messages as they were
  }
  komunikaty_.clear();
  for (const Zdarzenie& z : wydarzenia) {
    switch (z.rodzaj) {
      case RodzajZdarzenia::plansza:
        poleGracza = z.ty;
        break;
      case RodzajZdarzenia::odrzucony:
        // Waits in a row are counted, so that each one shows (the
        // computer's letter stays, dim, where it was last seen).
        komunikaty_.push_back(
            tekstOdrzucenia(z.odmowa, z.turaStracona, sesja_.sytuacja().odmowyOdPlanszy));
        break;
      case RodzajZdarzenia::koniecRundy:
        // The capture stays on the board until a key (round 1) or with
        // the result (round 2).
        zlapanie_ = {poleGracza, z.runda, z.ruchy};
        komunikaty_.push_back(tekstZlapania(z.runda, z.ruchy));
        if (z.runda == 1) {
          stan_ = Stan::zlapanie;
        }
        break;
      case RodzajZdarzenia::zmianaRol:
        break;  // the status says who chases
      case RodzajZdarzenia::raport:
        komunikaty_ = wierszeWyniku(z.wynik.ruchyUcieczki, z.wynik.ruchyPogoni);
        stan_ = Stan::poMeczu;
        // The session has kept the match, or said why it could not.
        if (!bladZapisu_.empty()) {
          ostrzezenia_.push_back("poscig: " + bladZapisu_);
          komunikaty_.push_back(bladZapisu_);
          bladZapisu_.clear();
        }
        break;
    }
  }
}

void Ekran::rysuj() {
  erase();
  if (zaMaly()) {
    // The request fits the width there is; the question to quit a match
    // comes under it.
    std::string prosba = prosbaOWiekszyTerminal(COLS, LINES, minKolumn, minWierszy);
    if (stan_ == Stan::potwierdzenie) {
      prosba = prosba + " " + tekstPytaniaOKoniec();
    }
    int y = 0;
    for (const std::string& w : zawin(prosba, std::max(COLS, 1))) {
      mvaddnstr(y++, 0, w.c_str(), COLS);
    }
  } else if (stan_ == Stan::pomoc || stan_ == Stan::wyniki || stan_ == Stan::przeglad) {
    rysujTekst();
  } else {
    rysujGre();
  }
  refresh();
}

void Ekran::Tekst::dodaj(std::vector<std::string> czesci) {
  const int akapit = akapity.empty() ? 0 : akapity.back() + 1;
  for (std::string& w : czesci) {
    wiersze.push_back(std::move(w));
    akapity.push_back(akapit);
  }
}

// The lines of the help or the history at the terminal's width: a line too
// long breaks at a blank and goes on indented.
Ekran::Tekst Ekran::wierszeTekstu() const {
  Tekst tekst;
  if (stan_ == Stan::przeglad) {
    for (std::string& w : wierszePrzegladu()) {
      tekst.dodaj({std::move(w)});
    }
    return tekst;
  }
  if (stan_ == Stan::pomoc) {
    tekst.dodaj({tlumacz("POSCIG - klawisze")});
    tekst.dodaj({""});
    const int szerokoscOpisu = COLS - 2 - szerokoscKlawisza;
    for (const WierszPomocy& w : wierszePomocy()) {
      std::string klawisz = w.klawisz;
      klawisz.resize(static_cast<std::size_t>(szerokoscKlawisza - 1), ' ');
      std::vector<std::string> czesci;
      for (const std::string& opis : zawin(w.opis, szerokoscOpisu)) {
        czesci.push_back(
            "  " + (czesci.empty() ? klawisz + " " : std::string(szerokoscKlawisza, ' ')) + opis);
      }
      tekst.dodaj(std::move(czesci));
    }
    tekst.dodaj({""});
    tekst.dodaj(zawin(zasadyWSkrocie(), COLS));
    // What the review's columns and figures mean, for the level played.
    tekst.dodaj({""});
    tekst.dodaj({tlumacz("Przeglad meczu")});
    Przeglad wzor;
    wzor.poziom = sesja_.poziom();
    for (std::string& w : tekstLegendy(wzor, static_cast<std::size_t>(std::max(COLS, 1)))) {
      tekst.dodaj({std::move(w)});
    }
    return tekst;
  }
  // The list of the latest matches ends the history: as a table, too wide
  // it goes on in parts that keep its columns, the rest of its rows after
  // their numbers.
  const std::vector<std::string> tabela =
      historia_ ? tabelaOstatnich(*historia_) : std::vector<std::string>{};
  const std::size_t przedTabela = wyniki_.size() - std::min(wyniki_.size(), tabela.size());
  for (std::size_t i = 0; i < przedTabela; ++i) {
    const std::string& w = wyniki_[i];
    if (static_cast<int>(w.size()) <= COLS) {
      tekst.dodaj({w});
      continue;
    }
    // A line of the summary keeps its indentation; its rest goes on
    // further in.
    const std::size_t wciecie = w.find_first_not_of(' ');
    tekst.dodaj(
        zawinWiersz(w, COLS, static_cast<int>(wciecie == std::string::npos ? 0 : wciecie) + 2));
  }
  // A row and its further parts, which start indented (a row's own start
  // is its number, further left), are one paragraph.
  const std::string wciecie(6, ' ');
  std::vector<std::string> wiersz;
  for (std::string& czesc : zawinTabele(tabela, COLS, static_cast<int>(wciecie.size()))) {
    if (!wiersz.empty() && !czesc.starts_with(wciecie)) {
      tekst.dodaj(std::move(wiersz));
      wiersz.clear();
    }
    wiersz.push_back(std::move(czesc));
  }
  if (!wiersz.empty()) {
    tekst.dodaj(std::move(wiersz));
  }
  return tekst;
}

// The review: the match, the title, the chart of the figure at the start
// and after every turn, the summary and the table of turns.
std::vector<std::string> Ekran::wierszePrzegladu() const {
  std::vector<std::string> wiersze;
  const auto dodaj = [&](const std::string& tekst) {
    for (std::string& w : zawin(tekst, COLS)) {
      wiersze.push_back(std::move(w));
    }
  };
  dodaj(opisPrzegladu_);
  if (!przeglad_) {
    dodaj(brakPrzegladu_);
    return wiersze;
  }
  const Przeglad& p = *przeglad_;
  dodaj(tytulPrzegladu(p));
  wiersze.emplace_back();
  std::vector<double> punkty{p.start};
  std::size_t runda2 = 0;
  for (const RuchWPrzegladzie& r : p.ruchy) {
    if (r.runda == 2 && runda2 == 0) {
      runda2 = punkty.size() - 1;  // the figure before round 2's first entry
    }
    punkty.push_back(r.po);
  }
  // The chart fits the width as it is drawn: no wrapping. It takes half
  // the screen's rows, on the scale of the match's own range.
  Skala skala = skalaWartosci(punkty);
  skala.runda1 = tlumacz("runda 1");
  skala.runda2 = tlumacz("runda 2");
  const int wysokosc = std::clamp(LINES / 2 - 2, najnizszyWykres, najwyzszyWykres);
  for (std::string& w : wykresPrzegladu(punkty, runda2, COLS, wysokosc, utf8_, skala)) {
    wiersze.push_back(std::move(w));
  }
  dodaj(opisWykresu(kolumnyWykresu(punkty.size(), runda2, COLS) == punkty.size()));
  wiersze.emplace_back();
  const std::size_t szerokosc = static_cast<std::size_t>(std::max(COLS, 1));
  for (std::string& w : podsumowaniePrzegladu(p, szerokosc)) {
    wiersze.push_back(std::move(w));
  }
  wiersze.emplace_back();
  // The table within the width: its long column gives way, and on a
  // narrow screen each row goes on in a band below.
  for (std::string& w : tabelaPrzegladu(p, szerokosc)) {
    wiersze.push_back(std::move(w));
  }
  wiersze.emplace_back();
  for (std::string& w : tekstLegendy(p, szerokosc)) {
    wiersze.push_back(std::move(w));
  }
  return wiersze;
}

void Ekran::rysujTekst() {
  const Tekst tekst = wierszeTekstu();
  const int widoczne = widoczneWierszeTekstu();
  const int ile = static_cast<int>(tekst.wiersze.size());
  const int ostatnie = std::max(0, ile - widoczne);
  const bool tenSam = miejsce_.stan == stan_;
  if (tenSam && (miejsce_.kolumny != COLS || miejsce_.wiersze != LINES)) {
    // A new size: the same paragraph at the top, or the end kept in sight.
    const auto akapit =
        std::lower_bound(tekst.akapity.begin(), tekst.akapity.end(), miejsce_.akapit);
    przesuniecie_ = miejsce_.koniec ? ostatnie : static_cast<int>(akapit - tekst.akapity.begin());
  }
  // At the end is where End, the opening of the history or a step past
  // the last line put it, and where it stays until a step back; a line
  // scrolled down to that happens to be the last keeps its paragraph.
  const bool koniec =
      przesuniecie_ > ostatnie || (tenSam && miejsce_.koniec && przesuniecie_ == ostatnie);
  przesuniecie_ = std::clamp(przesuniecie_, 0, ostatnie);
  miejsce_ = {stan_, COLS, LINES,
              przesuniecie_ < ile ? tekst.akapity[static_cast<std::size_t>(przesuniecie_)] : 0,
              koniec};
  for (int i = 0; i < widoczne && przesuniecie_ + i < ile; ++i) {
    const std::string& w = tekst.wiersze[static_cast<std::size_t>(przesuniecie_ + i)];
    mvaddnstr(i, 0, w.c_str(), static_cast<int>(bajtyKolumn(w, COLS)));
  }
  int y = widoczne;
  attron(A_REVERSE);
  for (const std::string& w : zawinKlawisze(klawiszeTekstu(), COLS)) {
    mvaddnstr(y++, 0, w.c_str(), COLS);
  }
  attroff(A_REVERSE);
}

// The board with the title and the legend above it where they fit, the
// status and the messages beside or under it, and the key line.
void Ekran::rysujGre() {
  std::string klawisze;
  const std::vector<std::string> wiersze = wierszeStanu(klawisze);
  const std::vector<std::string> linieKlawiszy = zawinKlawisze(klawisze, COLS);
  const int dol = LINES - static_cast<int>(linieKlawiszy.size());
  // The title gives way first, then the legend, where the text would not
  // fit otherwise.
  yPlanszy_ = wierszPlanszy;
  while (yPlanszy_ > 0 && yTekstu() + static_cast<int>(wiersze.size()) > dol) {
    --yPlanszy_;
  }
  rysujPlansze();
  int y = yTekstu();
  for (const std::string& w : wiersze) {
    if (y >= dol) {
      break;
    }
    mvaddnstr(y++, xTekstu(), w.c_str(), COLS - xTekstu());
  }
  y = dol;
  attron(A_REVERSE);
  for (const std::string& w : linieKlawiszy) {
    mvaddnstr(y++, 0, w.c_str(), COLS);
  }
  attroff(A_REVERSE);
}

void Ekran::rysujPlansze() {
  const int x0 = x0Planszy();
  if (yPlanszy_ >= 2) {
    mvaddstr(yPlanszy_ - 2, obok() ? x0 + (szerokoscPlanszy - 6) / 2 : (COLS - 6) / 2, "POSCIG");
  }
  // The legend, where it fits.
  if (const std::string l =
          legenda(podpowiedz_ && stan_ == Stan::gra, komputerNiewidziany(), COLS - x0);
      stan_ != Stan::poziom && yPlanszy_ >= 1 && static_cast<int>(l.size()) <= COLS - x0) {
    mvaddstr(yPlanszy_ - 1, x0, l.c_str());
  }
  for (int r = 0; r <= 3; ++r) {
    for (int x = 0; x < szerokoscPlanszy; ++x) {
      mvaddch(yPlanszy_ + r * wysokoscPola, x0 + x,
              static_cast<chtype>(x % szerokoscPola == 0 ? '+' : '-'));
    }
  }
  int komputer = 0;
  int ty = 0;
  int najlepsze = 0;
  if (stan_ == Stan::zlapanie || stan_ == Stan::poMeczu) {
    komputer = zlapanie_.pole;
    ty = zlapanie_.pole;
  } else if (stan_ == Stan::proba) {
    if (const BladMeczu* b = biezacyBlad()) {
      komputer = b->sytuacja.komputer;
      ty = b->sytuacja.ty;
    }
  } else if (stan_ != Stan::poziom) {
    komputer = sesja_.sytuacja().komputer;
    ty = sesja_.sytuacja().ty;
    if (podpowiedz_ && stan_ == Stan::gra) {
      // Every cell that best play may choose is marked.
      najlepsze = polaPodpowiedzi(sesja_.podpowiedz());
    }
  }
  for (int pole = 1; pole <= 9; ++pole) {
    rysujPole(pole, x0, komputer, ty, najlepsze);
  }
}

void Ekran::rysujPole(int pole, int x0, int komputer, int ty, int najlepsze) {
  const int y = yPlanszy_ + (pole - 1) / 3 * wysokoscPola;
  const int x = x0 + (pole - 1) % 3 * szerokoscPola;
  for (int dy = 1; dy < wysokoscPola; ++dy) {
    mvaddch(y + dy, x, '|');
    mvaddch(y + dy, x + szerokoscPola, '|');
  }
  if (stan_ == Stan::poziom) {
    // A level's cell: its number, and its name where it fits the cell;
    // the key line has it too.
    if (const std::optional<Poziom> p = poziomONumerze(pole)) {
      mvaddch(y + 1, x + 1, static_cast<chtype>('0' + pole));
      const char* nazwa = krotkaNazwaPoziomu(*p);
      if (std::strlen(nazwa) < szerokoscPola) {
        mvaddstr(y + 2, x + 1, nazwa);
      }
    }
    return;
  }
  mvaddch(y + 1, x + 1, static_cast<chtype>('0' + pole));
  // The computer last seen before turns without a board is drawn dim.
  const attr_t widziany = komputerNiewidziany() ? A_DIM : A_BOLD;
  const auto pionek = [widziany](int kolumna, int wiersz, bool k) {
    attron((k ? widziany : A_BOLD) | COLOR_PAIR(k ? kolorK : kolorT));
    mvaddstr(wiersz, kolumna, pierwszyZnak(k ? literaKomputera() : literaGracza()).c_str());
    attroff((k ? widziany : A_BOLD) | COLOR_PAIR(k ? kolorK : kolorT));
  };
  if (pole == komputer && pole == ty) {
    // A capture: the piece under the other is seen too.
    pionek(x + 3, y + 2, true);
    pionek(x + 5, y + 2, false);
  } else if (pole == komputer || pole == ty) {
    pionek(x + 4, y + 2, pole == komputer);
  }
  if ((najlepsze & (1 << pole)) != 0) {
    attron(A_BOLD | COLOR_PAIR(kolorPodpowiedzi));
    mvaddch(y + 2, x + 7, '*');
    attroff(A_BOLD | COLOR_PAIR(kolorPodpowiedzi));
  }
}

std::vector<std::string> Ekran::wierszeStanu(std::string& klawisze) {
  const int szerokosc = COLS - xTekstu();
  std::vector<std::string> wiersze;
  const auto dodaj = [&](const std::string& tekst) {
    for (std::string& w : zawin(tekst, szerokosc)) {
      wiersze.push_back(std::move(w));
    }
  };
  if (stan_ == Stan::poziom) {
    dodaj(tekstWyboruPoziomu());
    klawisze = klawiszeWyboru();
    return wiersze;
  }
  if (stan_ == Stan::proba) {
    dodaj(tytulDrugiejProby(poziomPrzegladu_));
    const BladMeczu* b = biezacyBlad();
    if (bledy_.empty()) {
      dodaj(tekstBrakuBledow());
    } else if (b == nullptr) {
      dodaj(wierszPoprawionych(poprawione_, static_cast<int>(bledy_.size())));
    } else {
      dodaj(
          wierszBledu(static_cast<int>(ktoryBlad_) + 1, static_cast<int>(bledy_.size()), b->ruch));
      dodaj(wierszSytuacji(b->sytuacja));
      if (const std::string m = wierszMiary(b->ruch); !m.empty()) {
        dodaj(m);
      }
      if (const std::string n = wierszNiewidocznego(b->sytuacja); !n.empty()) {
        dodaj(n);
      }
      if (odmowaProby_) {
        dodaj(tekstOdrzucenia(Odmowa::ruchNiedozwolony, opis(poziomPrzegladu_).odmowaKosztujeTure,
                              0));
      }
      if (!odpowiedzProby_.empty()) {
        dodaj(odpowiedzProby_);
      }
    }
    klawisze = b != nullptr && odpowiedzProby_.empty()
                   ? klawiszeProby(opis(poziomPrzegladu_).odmowaKosztujeTure)
                   : klawiszeDalejProby();
    return wiersze;
  }
  const Sytuacja& s = sesja_.sytuacja();
  const bool koniecRundy = stan_ == Stan::zlapanie || stan_ == Stan::poMeczu;
  dodaj(wierszStanuMeczu(s.poziom, koniecRundy ? zlapanie_.runda : s.runda));
  if (!koniecRundy) {  // at a round's end the capture's line gives the count
    dodaj(wierszRuchow(s.runda, s.ruchy, s.ruchyUcieczki));
  }
  for (const std::string& k : komunikaty_) {
    dodaj(k);
  }
  if (stan_ == Stan::potwierdzenie) {
    dodaj(tekstPytaniaOKoniec());
  } else if (stan_ == Stan::gra && podpowiedz_) {
    dodaj(tekstPodpowiedzi(sesja_.podpowiedzDla(s), Medium::ekran));
  }
  if (stan_ == Stan::zlapanie) {
    // The match's keys stay below, as they will act again in a moment.
    dodaj(klawiszeZlapania());
  }
  klawisze =
      stan_ == Stan::poMeczu ? klawiszePoMeczu() : klawiszeGry(opis(s.poziom).odmowaKosztujeTure);
  return wiersze;
}

}  // namespace

int grajNaEkranie(const UstawieniaEkranu& ustawienia) {
  if (const std::string blad = bladTerminala(); !blad.empty()) {
    std::cerr << "poscig: " << blad << "\n";
    return 1;
  }
  // Caught before ncurses starts, so that it leaves them to the game: the
  // handler only notes the signal, and the loop ends between keys.
  const Przerwanie przerwanie(Przerwanie::Wejscie::zostaje);

  SCREEN* ekran = newterm(nullptr, stdout, stdin);
  if (ekran == nullptr) {
    std::cerr << "poscig: " << tlumacz("nie mozna otworzyc terminala") << "\n";
    return 1;
  }
  cbreak();
  noecho();
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  curs_set(0);
  leaveok(stdscr, TRUE);  // the cursor is hidden: not moved back after each drawing
  const bool trybKlawiatury = przygotujTerminal();
  mouseinterval(0);
  mousemask(BUTTON1_PRESSED | BUTTON1_CLICKED | BUTTON4_PRESSED | BUTTON5_PRESSED, nullptr);
  const char* bezKolorow = std::getenv("NO_COLOR");
  if (has_colors() && (bezKolorow == nullptr || *bezKolorow == '\0')) {
    start_color();
    use_default_colors();
    init_pair(kolorK, COLOR_RED, -1);
    init_pair(kolorT, COLOR_GREEN, -1);
    init_pair(kolorPodpowiedzi, COLOR_YELLOW, -1);
  }

  Ekran gra(ustawienia);
  const int sygnal = gra.graj(przerwanie);
  zostawTerminal(trybKlawiatury);
  endwin();
  delscreen(ekran);
  gra.zakoncz(sygnal);
  // The signal that ended the session, or the wait for its records (Ctrl-C
  // there gives them up): the terminal is restored, so now it may end the
  // program as it would have.
  if (const int konczacy = Przerwanie::sygnal(); konczacy != 0) {
    zginOdSygnalu(konczacy);
  }
  return 0;
}
