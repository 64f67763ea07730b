#include "ekran/wykres.h"

#include <algorithm>
#include <cmath>

namespace {

// The labels and the axis on the left: "100% |".
constexpr int szerokoscOsi = 6;

// The points that `k` columns show of the `m` from `od`: all, or spread
// from the first to the last (one column: the first, where the round's
// mark stands).
void probki(std::size_t od, std::size_t m, std::size_t k, std::vector<std::size_t>& wynik) {
  if (m <= k) {
    for (std::size_t i = 0; i < m; ++i) {
      wynik.push_back(od + i);
    }
    return;
  }
  for (std::size_t c = 0; c < k; ++c) {
    wynik.push_back(od + (k == 1 ? 0 : (c * (m - 1) + (k - 1) / 2) / (k - 1)));
  }
}

// The cell of a column `wypelnienie` parts of `czesci` full.
std::string komorka(int wypelnienie, int czesci, bool utf8) {
  if (wypelnienie <= 0) {
    return " ";
  }
  if (!utf8) {
    return wypelnienie >= czesci ? "#" : ".";
  }
  // U+2581 (one eighth) to U+2588 (the whole).
  std::string s = "\xE2\x96";
  s += static_cast<char>(0x80 + std::min(wypelnienie, czesci));
  return s;
}

void przytnij(std::string& s) {
  s.erase(s.find_last_not_of(' ') + 1);
}

// A label of the scale: "100% ", " 90% ".
std::string etykieta(double v) {
  std::string s = std::to_string(std::lround(100.0 * v)) + "% ";
  s.insert(0, s.size() < 5 ? 5 - s.size() : 0, ' ');
  return s;
}

// The columns for the points: the width less the axis and round 2's mark.
std::size_t miejsceNaPunkty(bool znacznik, int szerokosc) {
  return static_cast<std::size_t>(
      std::max(znacznik ? 2 : 1, szerokosc - szerokoscOsi - (znacznik ? 1 : 0)));
}

bool zeZnacznikiem(std::size_t n, std::size_t poczatekRundy2) {
  return poczatekRundy2 > 0 && poczatekRundy2 < n;
}

}  // namespace

std::size_t kolumnyWykresu(std::size_t punkty, std::size_t poczatekRundy2, int szerokosc) {
  return std::min(punkty, miejsceNaPunkty(zeZnacznikiem(punkty, poczatekRundy2), szerokosc));
}

Skala skalaWartosci(const std::vector<double>& wartosci) {
  Skala s;
  if (wartosci.empty()) {
    return s;
  }
  const auto [najmniej, najwiecej] = std::minmax_element(wartosci.begin(), wartosci.end());
  // A figure on a tenth (of 0.9 printed as 90%) stays on the scale's edge.
  s.od = std::max(0.0, std::floor(*najmniej * 10.0 + 1e-9) / 10.0);
  s.doGory = std::min(1.0, std::ceil(*najwiecej * 10.0 - 1e-9) / 10.0);
  if (s.doGory - s.od < 0.1 - 1e-9) {
    s.od = std::max(0.0, s.doGory - 0.1);
    s.doGory = s.od + 0.1;
  }
  return s;
}

std::vector<std::string> wykresPrzegladu(const std::vector<double>& wartosci,
                                         std::size_t poczatekRundy2, int szerokosc, int wysokosc,
                                         bool utf8, const Skala& skala) {
  const std::size_t n = wartosci.size();
  const bool znacznik = zeZnacznikiem(n, poczatekRundy2);
  const std::size_t miejsce = miejsceNaPunkty(znacznik, szerokosc);
  // Each round its share of the columns, at least one, none left unused.
  std::vector<std::size_t> kolumny;
  if (!znacznik) {
    probki(0, n, miejsce, kolumny);
  } else {
    const std::size_t m1 = poczatekRundy2;
    const std::size_t m2 = n - m1;
    std::size_t k1 = std::clamp<std::size_t>((miejsce * m1 + n / 2) / n, 1, miejsce - 1);
    std::size_t k2 = miejsce - k1;
    if (m1 < k1) {
      k1 = m1;
      k2 = std::min(m2, miejsce - k1);
    } else if (m2 < k2) {
      k2 = m2;
      k1 = std::min(m1, miejsce - k2);
    }
    // A round of many points keeps its first and its last where the other
    // can spare a column: the start of round 2 and the end of the match.
    if (k2 == 1 && m2 > 1 && k1 > 2) {
      --k1;
      ++k2;
    } else if (k1 == 1 && m1 > 1 && k2 > 2) {
      --k2;
      ++k1;
    }
    probki(0, m1, k1, kolumny);
    probki(m1, m2, k2, kolumny);
  }
  const int czesci = utf8 ? 8 : 2;
  const int h = std::max(1, wysokosc);
  const std::string os = utf8 ? "\xE2\x94\x82" : "|";         // U+2502
  const std::string kropki = utf8 ? "\xE2\x94\x8A" : ":";     // U+250A
  const std::string naroznik = utf8 ? "\xE2\x94\x94" : "+";   // U+2514
  const std::string kreska = utf8 ? "\xE2\x94\x80" : "-";     // U+2500
  const std::string podzialka = utf8 ? "\xE2\x94\xB4" : "+";  // U+2534
  std::vector<std::string> wiersze;
  for (int r = 0; r < h; ++r) {
    const int odDolu = h - 1 - r;
    std::string w = r == 0 ? etykieta(skala.doGory) : (r == h - 1 ? etykieta(skala.od) : "     ");
    w += os;
    for (const std::size_t i : kolumny) {
      if (znacznik && i == poczatekRundy2) {  // round 2's first point is always shown
        w += kropki;
      }
      const double czesc = (wartosci[i] - skala.od) / std::max(skala.doGory - skala.od, 1e-9);
      const long poziom = std::lround(std::clamp(czesc, 0.0, 1.0) * h * czesci);
      w += komorka(static_cast<int>(poziom) - odDolu * czesci, czesci, utf8);
    }
    przytnij(w);
    wiersze.push_back(std::move(w));
  }
  std::string osX = "     " + naroznik;
  // Each round named under its start where the name fits before the next
  // one (and the width), else by its number.
  std::size_t druga = 0;  // round 2's mark, in columns from the axis
  int kolumna = 0;
  for (const std::size_t i : kolumny) {
    if (znacznik && i == poczatekRundy2) {
      osX += podzialka;
      druga = static_cast<std::size_t>(kolumna);
      ++kolumna;
    }
    osX += kreska;
    ++kolumna;
  }
  const std::size_t miejsca = static_cast<std::size_t>(std::max(szerokosc, 0));
  std::string rundy(static_cast<std::size_t>(szerokoscOsi), ' ');
  // Round 1's name ends before round 2's mark, or within the width.
  const std::size_t koniec1 = znacznik ? szerokoscOsi + druga : miejsca + 1;
  rundy += rundy.size() + skala.runda1.size() < koniec1 ? skala.runda1 : "1";
  if (znacznik) {
    rundy.resize(std::max(rundy.size(), szerokoscOsi + druga + 1), ' ');
    rundy += szerokoscOsi + druga + skala.runda2.size() <= miejsca ? skala.runda2 : "2";
  }
  if (h > 0 && !kolumny.empty()) {
    wiersze.push_back(std::move(osX));
    wiersze.push_back(std::move(rundy));
  }
  return wiersze;
}
