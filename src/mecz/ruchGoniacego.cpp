#include "mecz/ruchGoniacego.h"

#include "mecz/losowanie.h"
#include "mecz/ruchZeSrodka.h"
#include "mecz/tabele.h"
#include "plansza/pole.h"

namespace {

// The computer on an edge cell k and the player in a corner beside it:
// k, t, then the candidates accepted. Two rows differ from "cells that both
// can reach": (2, 3) takes 4 and not 2, (4, 1) takes 7 and 8 as well.
constexpr std::array<std::array<int, 8>, 8> tabelaKrawedzi{{
    {2, 1, 1, 2, 4, 5, 0, 0},
    {2, 3, 3, 4, 5, 6, 0, 0},
    {4, 1, 1, 2, 4, 5, 7, 8},
    {4, 7, 4, 5, 7, 8, 0, 0},
    {6, 3, 2, 3, 5, 6, 0, 0},
    {6, 9, 5, 6, 8, 9, 0, 0},
    {8, 7, 4, 5, 7, 8, 0, 0},
    {8, 9, 5, 6, 8, 9, 0, 0},
}};

// The accepted candidates for (k, t), or nullptr if the pair has no row.
const std::array<int, 8>* wierszKrawedzi(int k, int t) {
  for (const auto& wiersz : tabelaKrawedzi) {
    if (wiersz[0] == k && wiersz[1] == t) {
      return &wiersz;
    }
  }
  return nullptr;
}

bool przyjety(const std::array<int, 8>& wiersz, int c) {
  for (std::size_t i = 2; i < wiersz.size(); ++i) {
    if (wiersz[i] == c) {
      return true;
    }
  }
  return false;
}

}  // namespace

int ruchGoniacego(int k, int t, Losowanie& los) {
  if (!czyPole(k) || !czyPole(t) || k == t) {
    return k;
  }
  for (;;) {
    // Every attempt draws a candidate first, even where it is then ignored.
    const int kandydat = los.losuj(9) + 1;
    if (czyNaroznik(k)) {
      return srodek;
    }
    if (czyKrawedz(k)) {
      if (!ruchDozwolony(k, kandydat)) {
        continue;
      }
      const auto* wiersz = wierszKrawedzi(k, t);
      if (wiersz == nullptr) {
        return srodek;
      }
      if (przyjety(*wiersz, kandydat)) {
        return kandydat;
      }
      continue;
    }
    // On the centre: into the player's reach.
    if (czyNaroznik(t)) {
      if (ruchDozwolony(t, kandydat)) {
        return kandydat;
      }
      continue;
    }
    return ruchZeSrodka(t, los.losuj(10));
  }
}
