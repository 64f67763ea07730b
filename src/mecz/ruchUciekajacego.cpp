#include "mecz/ruchUciekajacego.h"

#include "mecz/losowanie.h"
#include "mecz/ruchZeSrodka.h"
#include "mecz/tabele.h"
#include "plansza/pole.h"

namespace {

// The decision for every pair: rows k = 1..9, columns t = 1..9. A digit is
// the cell to go to; a letter names a draw rule below.
constexpr std::array<std::array<char, 9>, 9> tabelaUcieczki{{
    // 1    2    3    4    5    6    7    8    9
    {'-', 'D', '4', 'D', 'D', '4', '2', '2', 'A'},  // k = 1
    {'6', '-', '4', '6', 'E', '4', '2', '2', '2'},  // k = 2
    {'6', 'D', '-', '6', 'D', 'D', 'A', '2', '2'},  // k = 3
    {'8', '8', '4', '-', 'E', '4', '2', '2', '4'},  // k = 4
    {'B', 'C', 'B', 'C', '-', 'C', 'B', 'C', 'B'},  // k = 5
    {'6', '8', '8', '6', 'E', '-', '6', '2', '2'},  // k = 6
    {'8', '8', 'A', 'D', 'D', '4', '-', 'D', '4'},  // k = 7
    {'8', '8', '8', '6', 'E', '4', '6', '-', '4'},  // k = 8
    {'A', '8', '8', '6', 'D', 'D', '6', 'D', '-'},  // k = 9
}};

// Rule A, a corner against the opposite corner: k, then the candidates
// accepted (its two edge neighbours); other candidates draw again.
constexpr std::array<std::array<int, 3>, 4> regulaA{{
    {1, 2, 4},
    {3, 2, 6},
    {7, 4, 8},
    {9, 6, 8},
}};

// Rule B, the centre against a corner t: t, then the candidates accepted
// (the 2x2 block holding 5 and t); other candidates draw again.
constexpr std::array<std::array<int, 5>, 4> regulaB{{
    {1, 1, 2, 4, 5},
    {3, 2, 3, 5, 6},
    {7, 4, 5, 7, 8},
    {9, 5, 6, 8, 9},
}};

// Rule D, a corner k against its edge neighbours or the centre, second draw
// s = rand() % 10 in bands 0-1 | 2-3 | 4-6 | 7-9: k, then the cell of each band.
constexpr std::array<int, 4> graniceD{2, 4, 7, 10};
constexpr std::array<std::array<int, 5>, 4> regulaD{{
    {1, 1, 5, 2, 4},
    {3, 3, 5, 2, 6},
    {7, 7, 5, 8, 4},
    {9, 9, 5, 8, 6},
}};

// Rule E, an edge cell k against the player on the centre, second draw
// s = rand() % 100 in bands 0-4 | 5-9 | 10-24 | 25-49 | 50-74 | 75-99.
constexpr std::array<int, 6> graniceE{5, 10, 25, 50, 75, 100};
constexpr std::array<std::array<int, 7>, 4> regulaE{{
    {2, 1, 3, 5, 2, 4, 6},
    {4, 1, 7, 5, 2, 4, 8},
    {6, 3, 9, 5, 2, 6, 8},
    {8, 7, 9, 5, 8, 4, 6},
}};

}  // namespace

int ruchUciekajacego(int k, int t, Losowanie& los) {
  if (!czyPole(k) || !czyPole(t) || k == t) {
    return k;
  }
  const char wpis =
      tabelaUcieczki[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(t - 1)];
  for (;;) {
    // Every attempt draws a candidate first, even where it is then ignored.
    const int kandydat = los.losuj(9) + 1;
    switch (wpis) {
      case 'A':
        if (wWierszu(*znajdzWiersz(regulaA, k), kandydat)) {
          return kandydat;
        }
        break;
      case 'B':
        if (wWierszu(*znajdzWiersz(regulaB, t), kandydat)) {
          return kandydat;
        }
        break;
      case 'C':
        return ruchZeSrodka(t, los.losuj(10));
      case 'D':
        return poleWPasmie(graniceD, *znajdzWiersz(regulaD, k), los.losuj(10));
      case 'E':
        return poleWPasmie(graniceE, *znajdzWiersz(regulaE, k), los.losuj(100));
      default:
        return wpis - '0';
    }
  }
}
