// What the player did, as every front end reads it from its own input: a
// cell, the wait, a step off the board, or a key that is no move at all.
#pragma once

enum class RodzajCzynnosci {
  pole,         // a cell's number typed, pressed or clicked (any number, judged by the match)
  czekanie,     // the wait: the key or button that lets the turn go by
  pozaPlansze,  // a direction that leads off the board
  inna,         // a key that makes no move
};

struct Czynnosc {
  RodzajCzynnosci rodzaj = RodzajCzynnosci::inna;
  int pole = 0;  // the number, for RodzajCzynnosci::pole

  static Czynnosc naPole(int pole) { return {RodzajCzynnosci::pole, pole}; }
  static Czynnosc czekaj() { return {RodzajCzynnosci::czekanie, 0}; }
  static Czynnosc pozaPlanszeJest() { return {RodzajCzynnosci::pozaPlansze, 0}; }
  static Czynnosc zadna() { return {RodzajCzynnosci::inna, 0}; }

  bool operator==(const Czynnosc&) const = default;
};

// A step from cell `ty` by `wiersze` rows down and `kolumny` columns right
// (each -1, 0 or 1): the cell it reaches, or a step off the board.
Czynnosc krok(int ty, int wiersze, int kolumny);
