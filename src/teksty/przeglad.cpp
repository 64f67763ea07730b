#include "teksty/przeglad.h"

#include <cmath>
#include <cstdio>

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

std::vector<std::string> tabelaPrzegladu(const Przeglad& p) {
  std::vector<std::string> wiersze;
  // TRANSLATORS: the review's headings, each above its column: the round
  // and move, the entry, the figure before it, after it, what it cost,
  // the verdict, the better entries, the computer's cell, how its move
  // changed the figure (luck), the figure after it. Keep the widths.
  wiersze.emplace_back(
      tlumacz("ruch  wpis    przed  wpisem  koszt  ocena       lepsze  komputer  los        po"));
  for (const RuchWPrzegladzie& r : p.ruchy) {
    const std::array<std::string, 10> k = komorkiPrzegladu(r);
    char wiersz[256];
    std::snprintf(wiersz, sizeof wiersz, "%-4s  %-6s  %5s  %6s  %5s  %-10s  %-6s  %-8s  %-6s  %5s",
                  k[0].c_str(), k[1].c_str(), k[2].c_str(), k[3].c_str(), k[4].c_str(),
                  k[5].c_str(), k[6].c_str(), k[7].c_str(), k[8].c_str(), k[9].c_str());
    std::string s = wiersz;
    while (!s.empty() && s.back() == ' ') {
      s.pop_back();
    }
    wiersze.push_back(s);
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
