#include "mecz/ruchZeSrodka.h"

#include "mecz/tabele.h"
#include "plansza/pole.h"

namespace {

// The ends of the bands of s: 0 | 1 | 2-3 | 4-5 | 6-7 | 8-9.
constexpr std::array<int, 6> granice{1, 2, 4, 6, 8, 10};

// t, then the cell for each band. For t = 8 the pairs go 4, 7, 6, 9.
constexpr std::array<std::array<int, 7>, 4> tabelaSrodka{{
    {2, 2, 5, 1, 3, 4, 6},
    {4, 4, 5, 1, 2, 7, 8},
    {6, 6, 5, 2, 3, 8, 9},
    {8, 8, 5, 4, 7, 6, 9},
}};

}  // namespace

int ruchZeSrodka(int t, int s) {
  const auto* wiersz = znajdzWiersz(tabelaSrodka, t);
  if (wiersz == nullptr) {
    return srodek;
  }
  return poleWPasmie(granice, *wiersz, s);
}
