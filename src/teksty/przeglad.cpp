#include "teksty/przeglad.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "teksty/teksty.h"
#include "teksty/tlumaczenie.h"
#include "teksty/ulamek.h"

const char* nazwaOceny(Ocena ocena) {
  switch (ocena) {
    case Ocena::dobry:
      return "";
    case Ocena::blad:
      // TRANSLATORS: a move in the review that gave away 5 to 20 points of
      // the chance of winning.
      return tlumacz("blad");
    case Ocena::grubyBlad:
      // TRANSLATORS: a move in the review that gave away 20 points or more.
      return tlumacz("gruby blad");
  }
  return "";
}

std::string nazwaWpisu(int wpis) {
  // TRANSLATORS: the wait (a turn let go by) as the review names the entry.
  return wpis == 0 ? std::string(tlumacz("czekaj")) : std::to_string(wpis);
}

std::string procentPrzegladu(double wartosc) {
  // Never "-0,0": a figure is a chance.
  return ulamek(std::fabs(100.0 * wartosc) < 0.05 ? 0.0 : 100.0 * wartosc, 1);
}

std::string zmianaPrzegladu(double zmiana) {
  const double punkty = 100.0 * zmiana;
  if (std::fabs(punkty) < 0.05) {
    return ulamek(0.0, 1);
  }
  std::string s(1, punkty > 0 ? '+' : '-');
  s += ulamek(std::fabs(punkty), 1);
  return s;
}

std::string najlepszeWpisy(int bity) {
  std::string s;
  for (int wpis = 0; wpis <= 9; ++wpis) {
    if ((bity >> wpis & 1) != 0) {
      if (!s.empty()) {
        s += ' ';
      }
      s += nazwaWpisu(wpis);
    }
  }
  return s;
}

std::string numerTury(const RuchWPrzegladzie& r) {
  std::string s = std::to_string(r.runda) + "." + std::to_string(r.numer);
  std::string litery;
  for (int n = r.czekanie; n > 0; n = (n - 1) / 26) {
    litery.insert(litery.begin(), static_cast<char>('a' + (n - 1) % 26));
  }
  return s + litery;
}

std::string tytulPrzegladu(const Przeglad& p) {
  if (p.poziom == Poziom::mistrz) {
    // TRANSLATORS: the title of the review at level 3: its figures are the
    // match's expected score against the master (a win 1, a draw 1/2).
    return tlumacz("Przeglad meczu (oczekiwany wynik w %, przy najlepszej grze obu stron):");
  }
  // TRANSLATORS: the title of the review at levels 1 and 2.
  return tlumacz("Przeglad meczu (szansa wygranej w %, przy najlepszej grze od tej chwili):");
}

namespace {

bool oczekiwanyWynik(const Przeglad& p) {
  return opis(p.poziom).podpowiedz == RodzajPodpowiedzi::oczekiwanyWynik;
}

}  // namespace

const char* tytulWykresuStrony(const Przeglad& p) {
  // TRANSLATORS: the title of the review's chart, shown above it.
  return oczekiwanyWynik(p) ? tlumacz("Oczekiwany wynik po kazdej turze")
                            : tlumacz("Szansa wygranej po kazdej turze");
}

std::string opisWykresuStrony(const Przeglad& p) {
  return sformatuj(tlumacz("%s przed pierwszym ruchem i po kazdym; liczby sa w tabeli ponizej."),
                   oczekiwanyWynik(p) ? tlumacz("Oczekiwany wynik") : tlumacz("Szansa wygranej"));
}

KomorkiPrzegladu naglowkiPrzegladu() {
  // TRANSLATORS: the review's column headings, each a word or two: the
  // turn (round.move), the entry, the figure before it, what the entry
  // cost, the verdict, the better entries, the computer's cell, how its
  // move changed the figure (luck), the figure after it.
  return {tlumaczK("przeglad", "tura"),     tlumaczK("przeglad", "wpis"),
          tlumaczK("przeglad", "przed"),    tlumaczK("przeglad", "koszt"),
          tlumaczK("przeglad", "ocena"),    tlumaczK("przeglad", "lepsze"),
          tlumaczK("przeglad", "komputer"), tlumaczK("przeglad", "los"),
          tlumaczK("przeglad", "po")};
}

LegendaPrzegladu legendaPrzegladu(const Przeglad& p) {
  const KomorkiPrzegladu n = naglowkiPrzegladu();
  LegendaPrzegladu l;
  l.wstep = p.poziom == Poziom::mistrz
                // TRANSLATORS: the review's legend, what its figures are at
                // level 3.
                ? tlumacz(
                      "Liczby to oczekiwany wynik przeciw mistrzowi w % (wygrana 100, remis "
                      "50), gdy od tej chwili obie strony graja najlepiej; koszt i los sa w "
                      "punktach procentowych.")
                // TRANSLATORS: the review's legend, what its figures are at
                // levels 1 and 2.
                : tlumacz(
                      "Liczby to szansa wygranej w %, gdy od tej chwili grasz najlepiej (a gdy "
                      "wygrana jest juz poza zasiegiem, szansa remisu); koszt i los sa w "
                      "punktach procentowych.");
  // TRANSLATORS: the review's legend, a line for each column.
  l.kolumny = {
      {n[0], tlumacz("runda.ruch; 1.2a, 1.2b: tury stracone (czekanie, odmowa) przed ruchem "
                     "1.2; 2.3-2.5: takie same tury w jednym wierszu")},
      {n[1], tlumacz("pole, na ktore poszedles, albo czekaj; \"1 odmowa\": pole 1 bylo poza "
                     "zasiegiem i tura przepadla; 3x: trzy takie same tury")},
      {n[2], tlumacz("liczba przed twoim wpisem")},
      {n[3], tlumacz("ile punktow procentowych oddal twoj wpis")},
      {n[4], tlumacz("blad: koszt od 5 punktow; gruby blad: od 20")},
      {n[5], tlumacz("wpisy, ktore nic nie kosztowaly, gdy twoj kosztowal")},
      {n[6], tlumacz("pole komputera po jego ruchu; ?: nie widziales go")},
      {n[7], tlumacz("o ile ruch komputera zmienil liczbe, gdy mial wybor")},
      {n[8], tlumacz("liczba po ruchu komputera")},
  };
  return l;
}

namespace {

bool jestBit(int bity, int wpis) {
  return (bity >> wpis & 1) != 0;
}

// The better entries as the table has them: the list, or "any other".
std::string lepszeWTabeli(const RuchWPrzegladzie& r) {
  if (r.koszt <= 0.0) {
    return "";
  }
  if (r.najlepsze == (r.mozliwe & ~(1 << r.wpis))) {
    // TRANSLATORS: the review's better entries: every entry but the one
    // played.
    return tlumacz("kazdy inny");
  }
  return najlepszeWpisy(r.najlepsze);
}

// The entry of a turn, as the table has it: a refused cell with the word.
std::string wpisWTabeli(const RuchWPrzegladzie& r) {
  if (r.odrzucony != 0) {
    // TRANSLATORS: the review's entry: a cell typed that was out of reach
    // (the turn was lost).
    return sformatuj(tlumacz("%d odmowa"), r.odrzucony);
  }
  return nazwaWpisu(r.wpis);
}

KomorkiPrzegladu komorki(const RuchWPrzegladzie& r) {
  return {numerTury(r),
          wpisWTabeli(r),
          procentPrzegladu(r.przed),
          procentPrzegladu(r.koszt),
          nazwaOceny(r.ocena),
          lepszeWTabeli(r),
          r.komputer == 0 ? "?" : std::to_string(r.komputer),
          r.losowal ? zmianaPrzegladu(r.po - r.wartosc) : "",
          procentPrzegladu(r.po)};
}

// Two turns that read the same but for their number.
bool takieSame(const RuchWPrzegladzie& a, const KomorkiPrzegladu& ka, const RuchWPrzegladzie& b,
               const KomorkiPrzegladu& kb) {
  return a.runda == b.runda && a.miara == b.miara && !a.rozstrzygniety && !b.rozstrzygniety &&
         (a.czekanie == 0) == (b.czekanie == 0) &&
         std::equal(ka.begin() + 1, ka.end(), kb.begin() + 1);
}

// The turns from the first to the last: "2.3-2.6", "2.3a-k".
std::string zakres(const std::string& od, const std::string& doTury) {
  if (od == doTury) {
    return od;
  }
  std::size_t wspolne = 0;
  while (wspolne < od.size() && wspolne < doTury.size() && od[wspolne] == doTury[wspolne]) {
    ++wspolne;
  }
  // Only the letters of lost turns after one move are left off.
  const std::size_t cyfry = od.find_first_not_of("0123456789.");
  if (cyfry != std::string::npos && wspolne >= cyfry && doTury.size() > cyfry &&
      od.compare(0, cyfry, doTury, 0, cyfry) == 0) {
    return od + "-" + doTury.substr(cyfry);
  }
  return od + "-" + doTury;
}

const char* nazwaWyniku(Werdykt w) {
  return slowaWerdyktu(w).nazwa;
}

}  // namespace

std::vector<WierszPrzegladu> wierszePrzegladu(const Przeglad& p) {
  std::vector<WierszPrzegladu> wiersze;
  for (std::size_t i = 0; i < p.ruchy.size();) {
    const RuchWPrzegladzie& r = p.ruchy[i];
    if (i > 0 && r.miara == Miara::remis && p.ruchy[i - 1].miara == Miara::wygrana) {
      WierszPrzegladu uwaga;
      uwaga.pierwszy = i;
      uwaga.ile = 0;
      // TRANSLATORS: a line across the review's table: from this turn on,
      // the figures are the chance of a draw.
      uwaga.tekst =
          sformatuj(tlumacz("Od %s wygrana jest poza zasiegiem: dalej liczby to szansa remisu."),
                    numerTury(r).c_str());
      wiersze.push_back(uwaga);
    }
    std::size_t j = i + 1;
    if (r.rozstrzygniety) {
      while (j < p.ruchy.size() && p.ruchy[j].rozstrzygniety && p.ruchy[j].naWynik == r.naWynik) {
        ++j;
      }
      WierszPrzegladu w;
      w.pierwszy = i;
      w.ile = j - i;
      w.komorki[0] = zakres(numerTury(r), numerTury(p.ruchy[j - 1]));
      // TRANSLATORS: a decided stretch of the match in the review, told in
      // one line: its result (wygrana, remis, przegrana) and how many turns.
      w.tekst = sformatuj(tlumacz("mecz rozstrzygniety: %s, cokolwiek wpiszesz (tur: %zu)"),
                          nazwaWyniku(r.naWynik), w.ile);
      wiersze.push_back(w);
      i = j;
      continue;
    }
    WierszPrzegladu w;
    w.komorki = komorki(r);
    w.ocena = r.ocena;
    w.pierwszy = i;
    while (j < p.ruchy.size() && takieSame(r, w.komorki, p.ruchy[j], komorki(p.ruchy[j]))) {
      ++j;
    }
    w.ile = j - i;
    if (w.ile > 1) {
      w.komorki[0] = zakres(w.komorki[0], numerTury(p.ruchy[j - 1]));
      // TRANSLATORS: the review's entry for turns alike folded into one
      // row: how many, and the entry.
      w.komorki[1] = sformatuj(tlumacz("%zux %s"), w.ile, w.komorki[1].c_str());
    }
    wiersze.push_back(w);
    i = j;
  }
  return wiersze;
}

std::vector<std::string> zawinZdanie(const std::string& tekst, std::size_t szerokosc,
                                     std::size_t wciecie) {
  std::vector<std::string> linie;
  if (szerokosc == 0 || tekst.size() <= szerokosc) {
    linie.push_back(tekst);
    return linie;
  }
  // Leading spaces stay with the first line.
  std::size_t i = tekst.find_first_not_of(' ');
  i = i == std::string::npos ? tekst.size() : i;
  std::string linia = tekst.substr(0, i);
  while (i < tekst.size()) {
    const std::size_t spacja = tekst.find(' ', i);
    const std::size_t koniec = spacja == std::string::npos ? tekst.size() : spacja;
    const std::string slowo = tekst.substr(i, koniec - i);
    if (slowo.empty()) {
      i = koniec + 1;  // spaces in a row
      continue;
    }
    if (linia.find_first_not_of(' ') == std::string::npos) {
      linia += slowo;
    } else if (linia.size() + 1 + slowo.size() <= szerokosc) {
      linia += ' ' + slowo;
    } else {
      linie.push_back(linia);
      linia = std::string(wciecie, ' ') + slowo;
    }
    i = koniec + 1;
  }
  if (!linia.empty()) {
    linie.push_back(linia);
  }
  return linie;
}

namespace {

// `tekst` after `przedrostek`, wrapped within `szerokosc` under itself.
std::vector<std::string> zawinPo(const std::string& przedrostek, const std::string& tekst,
                                 std::size_t szerokosc) {
  const std::size_t reszta =
      szerokosc > przedrostek.size() + 10 ? szerokosc - przedrostek.size() : 10;
  std::vector<std::string> linie = zawinZdanie(tekst, szerokosc == 0 ? 0 : reszta, 0);
  for (std::size_t i = 0; i < linie.size(); ++i) {
    linie[i] = (i == 0 ? przedrostek : std::string(przedrostek.size(), ' ')) + linie[i];
  }
  return linie;
}

// The table's columns set to the right: the figures before, the cost and
// after.
constexpr std::array<bool, kolumnyPrzegladu> doPrawej = {false, false, true,  true, false,
                                                         false, false, false, true};
constexpr std::size_t kolumnaLepszych = 5;

// A line of the table's columns [od, doKolumny): their cells at the
// columns' widths, parted by `odstep` spaces, after `wciecie` spaces,
// without the spaces at its end.
std::string wierszTabeli(const KomorkiPrzegladu& k,
                         const std::array<std::size_t, kolumnyPrzegladu>& szerokosci,
                         std::size_t od, std::size_t doKolumny, std::size_t wciecie,
                         std::size_t odstep) {
  std::string s(wciecie, ' ');
  for (std::size_t i = od; i < doKolumny; ++i) {
    if (i > od) {
      s.append(odstep, ' ');
    }
    const std::size_t dopelnienie = szerokosci[i] - std::min(szerokosci[i], k[i].size());
    if (doPrawej[i]) {
      s.append(dopelnienie, ' ');
    }
    s += k[i];
    if (!doPrawej[i]) {
      s.append(dopelnienie, ' ');
    }
  }
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace

std::vector<std::string> tabelaPrzegladu(const Przeglad& p, std::size_t szerokosc) {
  const KomorkiPrzegladu naglowki = naglowkiPrzegladu();
  const std::vector<WierszPrzegladu> wiersze = wierszePrzegladu(p);
  // Each column as wide as its widest cell or heading.
  std::array<std::size_t, kolumnyPrzegladu> szerokosci{};
  for (std::size_t i = 0; i < szerokosci.size(); ++i) {
    szerokosci[i] = naglowki[i].size();
  }
  for (const WierszPrzegladu& w : wiersze) {
    if (w.tekst.empty()) {
      for (std::size_t i = 0; i < szerokosci.size(); ++i) {
        szerokosci[i] = std::max(szerokosci[i], w.komorki[i].size());
      }
    }
  }
  // Too wide: the better entries' column gives way, down to its heading,
  // and a longer list goes on below.
  std::size_t razem = 2 * (kolumnyPrzegladu - 1);
  for (const std::size_t s : szerokosci) {
    razem += s;
  }
  // Where that is not enough, the rows go in bands (below), their columns
  // a space apart, and the list keeps its width as far as a band holds it.
  std::size_t odstep = 2;
  if (razem > szerokosc) {
    const std::size_t nadmiar = razem - szerokosc;
    const std::size_t najmniej = naglowki[kolumnaLepszych].size();
    const std::size_t ustapi = szerokosci[kolumnaLepszych] - najmniej;
    if (nadmiar <= ustapi) {
      szerokosci[kolumnaLepszych] -= nadmiar;
    } else {
      odstep = 1;
      if (szerokosci[kolumnaLepszych] + 2 > szerokosc) {
        szerokosci[kolumnaLepszych] = std::max(najmniej, szerokosc - 2);
      }
    }
  }
  // Still too wide (a narrow screen): each row in bands of the columns that
  // fit, the later ones indented under the first.
  constexpr std::size_t wciecieDalej = 2;
  std::vector<std::pair<std::size_t, std::size_t>> pasy;
  for (std::size_t od = 0; od < kolumnyPrzegladu;) {
    const std::size_t wciecie = pasy.empty() ? 0 : wciecieDalej;
    std::size_t doKolumny = od + 1;
    std::size_t dlugosc = wciecie + szerokosci[od];
    while (doKolumny < kolumnyPrzegladu && dlugosc + odstep + szerokosci[doKolumny] <= szerokosc) {
      dlugosc += odstep + szerokosci[doKolumny];
      ++doKolumny;
    }
    pasy.emplace_back(od, doKolumny);
    od = doKolumny;
  }
  std::vector<std::string> linie;
  // A row's lines, one a band; `dalszy` (a long list's next line) only
  // those with something in them.
  const auto dodajWiersz = [&linie, &pasy, &szerokosci, odstep](const KomorkiPrzegladu& k,
                                                                bool dalszy) {
    for (std::size_t i = 0; i < pasy.size(); ++i) {
      std::string l = wierszTabeli(k, szerokosci, pasy[i].first, pasy[i].second,
                                   i == 0 ? 0 : wciecieDalej, odstep);
      if ((i == 0 && !dalszy) || l.find_first_not_of(' ') != std::string::npos) {
        linie.push_back(std::move(l));
      }
    }
  };
  dodajWiersz(naglowki, false);
  for (const WierszPrzegladu& w : wiersze) {
    if (!w.tekst.empty()) {
      std::string przedrostek;
      if (!w.komorki[0].empty()) {
        przedrostek = w.komorki[0] + "  ";
        przedrostek.resize(std::max(przedrostek.size(), szerokosci[0] + 2), ' ');
      }
      for (std::string& l : zawinPo(przedrostek, w.tekst, szerokosc)) {
        linie.push_back(std::move(l));
      }
      continue;
    }
    const std::vector<std::string> lepsze =
        zawinZdanie(w.komorki[kolumnaLepszych], szerokosci[kolumnaLepszych], 0);
    KomorkiPrzegladu k = w.komorki;
    k[kolumnaLepszych] = lepsze.front();
    dodajWiersz(k, false);
    for (std::size_t i = 1; i < lepsze.size(); ++i) {
      KomorkiPrzegladu dalej{};
      dalej[kolumnaLepszych] = lepsze[i];
      dodajWiersz(dalej, true);
    }
  }
  return linie;
}

std::vector<std::string> tekstLegendy(const Przeglad& p, std::size_t szerokosc) {
  const LegendaPrzegladu l = legendaPrzegladu(p);
  std::vector<std::string> linie = zawinZdanie(l.wstep, szerokosc, 0);
  std::size_t szeroka = 0;
  for (const auto& [naglowek, opis] : l.kolumny) {
    szeroka = std::max(szeroka, naglowek.size());
  }
  for (const auto& [naglowek, opis] : l.kolumny) {
    std::string linia = "  " + naglowek;
    linia.append(szeroka - naglowek.size() + 2, ' ');
    for (std::string& z : zawinPo(linia, opis, szerokosc)) {
      linie.push_back(std::move(z));
    }
  }
  return linie;
}

namespace {

// Entries in words: "6", "6 albo 8", "4, 7 albo 8"; "kazdy inny wpis"
// where every other would do.
std::string wpisySlowami(const RuchWPrzegladzie& r) {
  if (r.najlepsze == (r.mozliwe & ~(1 << r.wpis))) {
    // TRANSLATORS: the review's summary: every entry but the one played
    // was better.
    return tlumacz("kazdy inny wpis");
  }
  std::vector<std::string> wpisy;
  for (int wpis = 1; wpis <= 10; ++wpis) {
    const int w = wpis % 10;  // the wait last
    if (jestBit(r.najlepsze, w)) {
      // TRANSLATORS: the wait among the better entries of the summary.
      wpisy.emplace_back(w == 0 ? tlumacz("czekanie") : std::to_string(w));
    }
  }
  std::string s;
  for (std::size_t i = 0; i < wpisy.size(); ++i) {
    if (i > 0) {
      // TRANSLATORS: the last "or" of a list of entries, with its spaces.
      s += i + 1 == wpisy.size() ? tlumacz(" albo ") : ", ";
    }
    s += wpisy[i];
  }
  return s;
}

// What the player did in a turn, in words.
std::string coZrobiles(const RuchWPrzegladzie& r) {
  if (r.odrzucony != 0) {
    // TRANSLATORS: a turn of the summary: the cell typed, out of reach of
    // the player's cell, lost the turn.
    return sformatuj(tlumacz("wpisales %d, poza zasiegiem pola %d, i tura przepadla"), r.odrzucony,
                     r.zPola);
  }
  if (r.wpis == 0) {
    // TRANSLATORS: a turn of the summary: the player waited.
    return tlumacz("czekales");
  }
  // TRANSLATORS: a turn of the summary: the player went to the cell.
  return sformatuj(tlumacz("poszedles na %d"), r.wpis);
}

// A row's turns, with their count where folded.
std::string tureWiersza(const WierszPrzegladu& w) {
  if (w.ile > 1) {
    // TRANSLATORS: turns alike named in the summary: their numbers, how
    // many.
    return sformatuj(tlumacz("%s (tur: %zu)"), w.komorki[0].c_str(), w.ile);
  }
  return w.komorki[0];
}

}  // namespace

std::vector<std::string> podsumowaniePrzegladu(const Przeglad& p, std::size_t szerokosc) {
  std::vector<std::string> linie;
  const auto dodaj = [&linie, szerokosc](const std::string& tekst, std::size_t wciecie) {
    for (std::string& l : zawinZdanie(tekst, szerokosc, wciecie)) {
      linie.push_back(std::move(l));
    }
  };
  const std::string wynik = nazwaWyniku(werdykt(p.wynik.ruchyUcieczki, p.wynik.ruchyPogoni));
  if (p.poziom == Poziom::mistrz) {
    // TRANSLATORS: the review's summary at level 3: the expected score at
    // the start and at round 2's start, in percent, and the result.
    dodaj(sformatuj(tlumacz("Oczekiwany wynik: %s%% na starcie, %s%% na poczatku rundy 2; "
                            "wynik: %s."),
                    procentPrzegladu(p.start).c_str(), procentPrzegladu(p.poRundzie1).c_str(),
                    wynik.c_str()),
          2);
  } else if (p.poRundzie1 <= 0.0 && p.remisPoRundzie1 > 0.0) {
    // TRANSLATORS: the review's summary: the chance of a win at the start
    // and at round 2's start, there out of reach, with the chance of a
    // draw instead, in percent, and the result.
    dodaj(sformatuj(tlumacz("Szansa wygranej: %s%% na starcie, %s%% na poczatku rundy 2 "
                            "(szansa remisu %s%%); wynik: %s."),
                    procentPrzegladu(p.start).c_str(), procentPrzegladu(p.poRundzie1).c_str(),
                    procentPrzegladu(p.remisPoRundzie1).c_str(), wynik.c_str()),
          2);
  } else {
    // TRANSLATORS: the review's summary: the chance of a win at the start
    // and at round 2's start, in percent, and the result.
    dodaj(sformatuj(tlumacz("Szansa wygranej: %s%% na starcie, %s%% na poczatku rundy 2; "
                            "wynik: %s."),
                    procentPrzegladu(p.start).c_str(), procentPrzegladu(p.poRundzie1).c_str(),
                    wynik.c_str()),
          2);
  }
  const std::vector<WierszPrzegladu> wiersze = wierszePrzegladu(p);
  bool bledy = false;
  for (const WierszPrzegladu& w : wiersze) {
    if (!w.tekst.empty() || w.ocena == Ocena::dobry) {
      continue;
    }
    if (!bledy) {
      // TRANSLATORS: the review's summary: the heading of its list of
      // mistakes and blunders.
      linie.emplace_back(tlumacz("Bledy:"));
      bledy = true;
    }
    const RuchWPrzegladzie& r = p.ruchy[w.pierwszy];
    // TRANSLATORS: a mistake in the review's summary: its turn, what the
    // player did, what it cost in percentage points, its verdict, the
    // better entries.
    dodaj(
        sformatuj(tlumacz("%s: %s, co kosztowalo %s pkt proc. (%s); lepsze: %s."),
                  tureWiersza(w).c_str(), coZrobiles(r).c_str(), procentPrzegladu(r.koszt).c_str(),
                  nazwaOceny(r.ocena), wpisySlowami(r).c_str()),
        4);
  }
  if (!bledy) {
    // TRANSLATORS: the review's summary when no entry was a mistake.
    linie.emplace_back(tlumacz("Zaden wpis nie byl bledem."));
  }
  if (p.najwiekszyLos >= 0) {
    const RuchWPrzegladzie& r = p.ruchy[static_cast<std::size_t>(p.najwiekszyLos)];
    const std::string zmiana = zmianaPrzegladu(r.po - r.wartosc);
    if (r.komputer == 0) {
      // TRANSLATORS: the review's summary: the turn in which the
      // computer's unseen move changed the figure most, by how many
      // percentage points.
      dodaj(sformatuj(tlumacz("Najwiekszy wplyw losu: %s, niewidoczny ruch komputera, %s pkt "
                              "proc."),
                      numerTury(r).c_str(), zmiana.c_str()),
            2);
    } else {
      // TRANSLATORS: the review's summary: the turn in which the
      // computer's move changed the figure most, its cell, by how many
      // percentage points.
      dodaj(sformatuj(tlumacz("Najwiekszy wplyw losu: %s, komputer poszedl na %d, %s pkt proc."),
                      numerTury(r).c_str(), r.komputer, zmiana.c_str()),
            2);
    }
  }
  std::string jedyne;
  for (const WierszPrzegladu& w : wiersze) {
    const RuchWPrzegladzie& r = p.ruchy[w.pierwszy];
    if (!w.tekst.empty() || w.ocena != Ocena::dobry || !r.jedyny) {
      continue;
    }
    if (!jedyne.empty()) {
      jedyne += ", ";
    }
    const std::string dobry = wpisySlowami(r);
    if (jestBit(r.najlepsze, r.wpis) && r.odrzucony == 0) {
      jedyne += sformatuj("%s (%s)", tureWiersza(w).c_str(), dobry.c_str());
    } else {
      // TRANSLATORS: a turn with one good entry that the player missed, at
      // a small cost: the turn, the good entry, the player's.
      jedyne += sformatuj(tlumacz("%s (%s, ty: %s)"), tureWiersza(w).c_str(), dobry.c_str(),
                          wpisWTabeli(r).c_str());
    }
  }
  if (!jedyne.empty()) {
    // TRANSLATORS: the review's summary: the turns where only one entry
    // kept the chance, e.g. "1.3 (6), 2.1 (5)": the turn and that entry.
    dodaj(sformatuj(tlumacz("Tylko jeden wpis zachowywal szanse: %s."), jedyne.c_str()), 2);
  }
  return linie;
}
