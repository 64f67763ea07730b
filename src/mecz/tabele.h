// Helpers for the decision tables of the hard computer. Each table row
// starts with its key (a cell) and lists cells after it.
#pragma once

#include <array>
#include <cstddef>

// The row whose key is `klucz`, or nullptr if the table has none.
template <std::size_t N, std::size_t M>
const std::array<int, M>* znajdzWiersz(const std::array<std::array<int, M>, N>& tabela, int klucz) {
  for (const auto& wiersz : tabela) {
    if (wiersz[0] == klucz) {
      return &wiersz;
    }
  }
  return nullptr;
}

// Whether cell `c` is listed in the row after its key.
template <std::size_t M>
bool wWierszu(const std::array<int, M>& wiersz, int c) {
  for (std::size_t i = 1; i < M; ++i) {
    if (wiersz[i] == c) {
      return true;
    }
  }
  return false;
}

// The cell for remainder `s` in a row of bands: `granice` holds the end
// (exclusive) of each band, and the row the cell of each band after its key.
template <std::size_t M>
int poleWPasmie(const std::array<int, M - 1>& granice, const std::array<int, M>& wiersz, int s) {
  std::size_t pasmo = 0;
  while (pasmo + 1 < granice.size() && s >= granice[pasmo]) {
    ++pasmo;
  }
  return wiersz[pasmo + 1];
}
