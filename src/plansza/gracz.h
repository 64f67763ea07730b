#pragma once

// One piece on the board: the side it was made for (0 the computer, 1 the
// player) and the cell it stands on. A plain value, copied freely.
class Gracz {
 public:
  // The computer's piece on cell 1.
  Gracz();
  // Side 0 gives the computer's piece on cell 1, side 1 the player's on
  // cell 9; any other side is repaired to the computer's piece.
  explicit Gracz(int x);

  [[nodiscard]] int getNumer() const { return numer; }
  [[nodiscard]] int getPole() const { return pole; }
  // Stores the cell as given; a cell off the board is simply not drawn.
  void setPole(int p) { pole = p; }

 private:
  int numer;
  int pole;
};
