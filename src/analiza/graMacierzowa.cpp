#include "analiza/graMacierzowa.h"

#include "analiza/dokladnosc.h"

#include <algorithm>

namespace {

// A column improves when its cost is below -rowneWartosci; a pivot must
// exceed znikomaSzansa, so that no near-zero pivot blows the tableau up.
constexpr std::size_t n = najwiecejWyborow;
constexpr std::size_t brak = 2 * n + 1;

}  // namespace

// The column side's problem as a linear programme: with every payoff made
// 1 to 2 (b = 1 + (a - min) / spread), maximise sum w subject to b w <= 1,
// w >= 0. Then the game of b is worth 1 / sum w, the column side plays
// w / sum w, and the row side the dual prices over sum w.
WynikGry rozwiazGre(const MacierzGry& a, int liczbaWierszy, int liczbaKolumn) {
  const auto wierszy = static_cast<std::size_t>(liczbaWierszy);
  const auto kolumn = static_cast<std::size_t>(liczbaKolumn);
  double najmniejsza = a[0][0];
  double najwieksza = a[0][0];
  for (std::size_t i = 0; i < wierszy; ++i) {
    for (std::size_t j = 0; j < kolumn; ++j) {
      najmniejsza = std::min(najmniejsza, a[i][j]);
      najwieksza = std::max(najwieksza, a[i][j]);
    }
  }
  WynikGry wynik;
  if (najwieksza - najmniejsza <= 0.0) {
    // Every choice is worth the same: any strategy is optimal.
    wynik.wartosc = najmniejsza;
    wynik.wiersze[0] = 1.0;
    wynik.kolumny[0] = 1.0;
    return wynik;
  }
  // The payoffs scaled to 1..2, whatever their spread: games whose
  // payoffs differ only by a hair are as well conditioned as any.
  const double skala = najwieksza - najmniejsza;
  // The tableau: a row for each constraint and one for the objective;
  // columns: the kolumn variables, the wierszy slacks, the right side.
  constexpr std::size_t szerokosc = 2 * n + 1;
  std::array<std::array<double, szerokosc>, n + 1> t{};
  std::array<std::size_t, n> baza{};
  const std::size_t prawa = kolumn + wierszy;
  for (std::size_t i = 0; i < wierszy; ++i) {
    for (std::size_t j = 0; j < kolumn; ++j) {
      t[i][j] = 1.0 + (a[i][j] - najmniejsza) / skala;
    }
    t[i][kolumn + i] = 1.0;
    t[i][prawa] = 1.0;
    baza[i] = kolumn + i;
  }
  for (std::size_t j = 0; j < kolumn; ++j) {
    t[wierszy][j] = -1.0;
  }
  for (;;) {
    // Bland: the first column that improves, the row of the least ratio
    // (between equals, the one whose basic variable comes first).
    std::size_t wchodzi = brak;
    for (std::size_t j = 0; j < prawa; ++j) {
      if (t[wierszy][j] < -rowneWartosci) {
        wchodzi = j;
        break;
      }
    }
    if (wchodzi == brak) {
      break;
    }
    std::size_t wychodzi = brak;
    double najmniejszyIloraz = 0.0;
    for (std::size_t i = 0; i < wierszy; ++i) {
      if (t[i][wchodzi] > znikomaSzansa) {
        const double iloraz = t[i][prawa] / t[i][wchodzi];
        if (wychodzi == brak || iloraz < najmniejszyIloraz - rowneWartosci ||
            (iloraz <= najmniejszyIloraz + rowneWartosci && baza[i] < baza[wychodzi])) {
          wychodzi = i;
          najmniejszyIloraz = iloraz;
        }
      }
    }
    if (wychodzi == brak) {
      break;  // unbounded: cannot happen with every payoff positive
    }
    const double os = t[wychodzi][wchodzi];
    for (std::size_t j = 0; j <= prawa; ++j) {
      t[wychodzi][j] /= os;
    }
    for (std::size_t i = 0; i <= wierszy; ++i) {
      if (i != wychodzi && t[i][wchodzi] != 0.0) {
        const double mnoznik = t[i][wchodzi];
        for (std::size_t j = 0; j <= prawa; ++j) {
          t[i][j] -= mnoznik * t[wychodzi][j];
        }
      }
    }
    baza[wychodzi] = wchodzi;
  }
  const double suma = t[wierszy][prawa];
  wynik.wartosc = najmniejsza + (1.0 / suma - 1.0) * skala;
  for (std::size_t i = 0; i < wierszy; ++i) {
    if (baza[i] < kolumn) {
      wynik.kolumny[baza[i]] = std::max(0.0, t[i][prawa] / suma);
    }
    wynik.wiersze[i] = std::max(0.0, t[wierszy][kolumn + i] / suma);
  }
  return wynik;
}
