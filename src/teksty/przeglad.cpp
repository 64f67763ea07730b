#include "teksty/przeglad.h"

#include <algorithm>
#include <array>
#include <cmath>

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

std::string tytulPrzegladu(const Przeglad& p) {
  if (p.poziom == Poziom::mistrz) {
    // TRANSLATORS: the title of the review at level 3: its figures are the
    // match's expected score against the master (a win 1, a draw 1/2).
    return tlumacz("Przeglad meczu (oczekiwany wynik w %, przy najlepszej grze obu stron):");
  }
  // TRANSLATORS: the title of the review at levels 1 and 2.
  return tlumacz("Przeglad meczu (szansa wygranej w %, przy najlepszej grze od tej chwili):");
}

std::array<std::string, 10> komorkiPrzegladu(const RuchWPrzegladzie& r) {
  return {std::to_string(r.runda) + "." + std::to_string(r.numer),
          nazwaWpisu(r.wpis),
          procentPrzegladu(r.przed),
          procentPrzegladu(r.wartosc),
          procentPrzegladu(r.koszt),
          nazwaOceny(r.ocena),
          r.koszt > 0.0 ? najlepszeWpisy(r.najlepsze) : "",
          r.komputer == 0 ? "?" : std::to_string(r.komputer),
          r.losowal ? zmianaPrzegladu(r.po - r.wartosc) : "",
          procentPrzegladu(r.po)};
}

namespace {

// The table's columns: the least width of each, and which are set to the
// right (the figures before, after the entry and its cost, and after).
constexpr std::array<std::size_t, 10> najwezsze = {4, 6, 5, 6, 5, 10, 6, 8, 6, 5};
constexpr std::array<bool, 10> doPrawej = {false, false, true,  true,  true,
                                           false, false, false, false, true};

// A line of the table: its cells at the columns' widths, parted by two
// spaces, without the spaces at its end.
std::string wierszTabeli(const std::array<std::string, 10>& komorki,
                         const std::array<std::size_t, 10>& szerokosci) {
  std::string s;
  for (std::size_t i = 0; i < komorki.size(); ++i) {
    if (i > 0) {
      s += "  ";
    }
    const std::size_t dopelnienie = szerokosci[i] - std::min(szerokosci[i], komorki[i].size());
    if (doPrawej[i]) {
      s.append(dopelnienie, ' ');
    }
    s += komorki[i];
    if (!doPrawej[i]) {
      s.append(dopelnienie, ' ');
    }
  }
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace

std::vector<std::string> tabelaPrzegladu(const Przeglad& p) {
  const std::string naglowek =
      // TRANSLATORS: the review's headings, each above its column: the
      // round and move, the entry, the figure before it, after it, what it
      // cost, the verdict, the better entries, the computer's cell, how its
      // move changed the figure (luck), the figure after it. Two spaces or
      // more part the headings; a single space stays within one.
      tlumacz("ruch  wpis    przed  wpisem  koszt  ocena       lepsze  komputer  los        po");
  // The headings, and each column as wide as its widest cell or heading.
  std::array<std::string, 10> nazwy;
  std::size_t ile = 0;
  for (std::size_t i = 0; i < naglowek.size() && ile <= nazwy.size();) {
    const std::size_t poczatek = naglowek.find_first_not_of(' ', i);
    if (poczatek == std::string::npos) {
      break;
    }
    std::size_t koniec = naglowek.find("  ", poczatek);
    koniec = koniec == std::string::npos ? naglowek.size() : koniec;
    if (ile < nazwy.size()) {
      nazwy[ile] = naglowek.substr(poczatek, koniec - poczatek);
    }
    ++ile;
    i = koniec;
  }
  std::array<std::size_t, 10> szerokosci = najwezsze;
  std::vector<std::array<std::string, 10>> komorki;
  komorki.reserve(p.ruchy.size());
  for (const RuchWPrzegladzie& r : p.ruchy) {
    komorki.push_back(komorkiPrzegladu(r));
    for (std::size_t i = 0; i < szerokosci.size(); ++i) {
      szerokosci[i] = std::max(szerokosci[i], komorki.back()[i].size());
    }
  }
  std::vector<std::string> wiersze;
  if (ile == nazwy.size()) {
    for (std::size_t i = 0; i < szerokosci.size(); ++i) {
      szerokosci[i] = std::max(szerokosci[i], nazwy[i].size());
    }
    wiersze.push_back(wierszTabeli(nazwy, szerokosci));
  } else {
    wiersze.push_back(naglowek);  // a translation of other headings: as it is
  }
  for (const std::array<std::string, 10>& k : komorki) {
    wiersze.push_back(wierszTabeli(k, szerokosci));
  }
  return wiersze;
}

std::vector<std::string> podsumowaniePrzegladu(const Przeglad& p) {
  std::vector<std::string> wiersze;
  // TRANSLATORS: the review's summary: the figure at the start, at the
  // start of round 2 and at the end, in percent.
  wiersze.push_back(sformatuj(tlumacz("Na starcie %s%%, po rundzie 1 %s%%, na koniec %s%%."),
                              procentPrzegladu(p.start).c_str(),
                              procentPrzegladu(p.poRundzie1).c_str(),
                              procentPrzegladu(p.koniec).c_str()));
  if (p.najwiekszyKoszt < 0) {
    wiersze.emplace_back(tlumacz("Zaden ruch nie oddal szansy."));
  } else {
    const RuchWPrzegladzie& r = p.ruchy[static_cast<std::size_t>(p.najwiekszyKoszt)];
    // TRANSLATORS: the costliest entry: its round and move, the entry, the
    // points it gave away and the entries that were best.
    wiersze.push_back(sformatuj(tlumacz("Najdrozszy ruch: %d.%d (%s), koszt %s pkt; lepsze: %s."),
                                r.runda, r.numer, nazwaWpisu(r.wpis).c_str(),
                                procentPrzegladu(r.koszt).c_str(),
                                najlepszeWpisy(r.najlepsze).c_str()));
  }
  std::string jedyne;
  for (const RuchWPrzegladzie& r : p.ruchy) {
    if (r.jedyny) {
      if (!jedyne.empty()) {
        jedyne += ", ";
      }
      jedyne += std::to_string(r.runda);
      jedyne += '.';
      jedyne += std::to_string(r.numer);
      jedyne += " (";
      jedyne += najlepszeWpisy(r.najlepsze);
      jedyne += ')';
    }
  }
  if (!jedyne.empty()) {
    // TRANSLATORS: the turns where only one entry kept the chance, e.g.
    // "1.3 (6), 2.1 (5)": round.move and the entry.
    wiersze.push_back(sformatuj(tlumacz("Tylko jeden dobry wybor: %s."), jedyne.c_str()));
  }
  return wiersze;
}
