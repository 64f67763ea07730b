// A zero-sum game of one move, both sides choosing at once: the exact
// value and both sides' optimal mixed strategies, by the simplex method.
#pragma once

#include <array>
#include <cstddef>

// At most nine choices a side: the cells that a piece can reach.
inline constexpr std::size_t najwiecejWyborow = 9;

using MacierzGry = std::array<std::array<double, najwiecejWyborow>, najwiecejWyborow>;

struct WynikGry {
  double wartosc = 0.0;                            // what the row side gets with both playing best
  std::array<double, najwiecejWyborow> wiersze{};  // the row side's strategy (maximises)
  std::array<double, najwiecejWyborow> kolumny{};  // the column side's (minimises)
};

// Solves the game whose row side gets a[i][j] when it chooses row i and
// the column side column j, i < wierszy, j < kolumn. Bland's rule keeps
// the simplex from cycling on the ties that these games are full of.
WynikGry rozwiazGre(const MacierzGry& a, int wierszy, int kolumn);
