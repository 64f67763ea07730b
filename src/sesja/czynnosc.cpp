/*
 * Steps by row and column, so going right from 3 leaves the board instead of reaching 4.
 */
#include "sesja/czynnosc.h"

Czynnosc krok(int ty, int wiersze, int kolumny) {
  const int wiersz = (ty - 1) / 3 + wiersze;
  const int kolumna = (ty - 1) % 3 + kolumny;
  if (wiersz < 0 || wiersz > 2 || kolumna < 0 || kolumna > 2) {
    return Czynnosc::pozaPlanszeJest();
  }
  return Czynnosc::naPole(wiersz * 3 + kolumna + 1);
}
