// The master level (3): an equilibrium of the whole match. In every turn
// the computer chooses its cell first, unseen, and the player then enters
// one; a refused entry is only asked again, so every turn counts a move.
// The match scores 1 for the player's win, 1/2 for a draw and 0 for a loss;
// the player maximises the expected score, the computer minimises it, each
// with a mixed strategy that may depend on the round, both cells, the moves
// of this round and round 1's count.
//
// Backward induction: round 2 by its slack d (round 1's count minus the
// moves so far: a catch with d = 1 left is a draw, with more a win, with
// none a loss) up to the depth where its values no longer change (zmianaUstalona);
// round 1 by the moves made, from that depth down, a catch after n moves
// being worth round 2 from its start with slack n. A small matrix game is
// solved in every state.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "mecz/strategia.h"
#include "plansza/pole.h"

// One state's solution.
struct StanRownowagi {
  double wartosc = 0.0;               // the player's expected score with both playing best
  std::array<double, 10> gracz{};     // the player's strategy, cell by cell
  std::array<double, 10> komputer{};  // the computer's
};

using WarstwaRownowagi = std::array<std::array<StanRownowagi, 10>, 10>;

class Rownowaga final : public StrategiaKomputera {
 public:
  // Solves the whole match.
  Rownowaga();

  // The value of the match, v*: the player's expected score from the start.
  [[nodiscard]] double wartosc() const {
    return runda1_[0][static_cast<std::size_t>(startRundy1.komputer)]
                  [static_cast<std::size_t>(startRundy1.ty)]
                      .wartosc;
  }
  // The depth beyond which the layers no longer change.
  [[nodiscard]] int glebokosc() const { return static_cast<int>(runda2_.size()) - 1; }

  // Round 1 after `ruchy` moves; round 2 with slack `zapas` (round 1's
  // count minus the moves of round 2). Beyond the depth, the last layer; a
  // slack of 0 or less (the match already lost), the last layer's play
  // with the value 0.
  [[nodiscard]] const StanRownowagi& runda1(int ruchy, int k, int t) const;
  [[nodiscard]] const StanRownowagi& runda2(int zapasPrzed, int k, int t) const;
  // The state of a turn as a match knows it.
  [[nodiscard]] const StanRownowagi& stan(int runda, int k, int t, int ruchy,
                                          int ruchyUcieczki) const {
    return runda == 1 ? runda1(ruchy, k, t) : runda2(ruchyUcieczki - ruchy, k, t);
  }

  // The computer's strategy as weights out of wagaCala, for the match.
  [[nodiscard]] std::array<std::int32_t, 10> wagi(int runda, int komputer, int ty, int ruchy,
                                                  int ruchyUcieczki) const override;

 private:
  std::vector<WarstwaRownowagi> runda1_;  // [moves made], 0..depth
  std::vector<WarstwaRownowagi> runda2_;  // [slack], 0..depth
};

// What the match gives when both sides play the equilibrium: the chances
// of the player's win, draw and loss, and the expected count of each round.
struct WynikRownowagi {
  double wygrana = 0.0;
  double remis = 0.0;
  double przegrana = 0.0;
  double ruchy1 = 0.0;
  double ruchy2 = 0.0;
};
WynikRownowagi wynikRownowagi(const Rownowaga& r);

// A strategy as weights out of wagaCala: each rounded down, what rounding
// left given to the likeliest cell.
std::array<std::int32_t, 10> wagiRozkladu(const std::array<double, 10>& rozklad);

// What a catch is worth in round 2 with `zapasPrzed` left before the
// catching move (round 1's count minus round 2's so far): 1 from 2 on, 1/2
// at 1 (the catch makes the counts equal), 0 below. After the move the
// slack is one less: see the hard level's `koniec`.
double wartoscZlapania(int zapasPrzed);

// The image of a cell under one of the board's eight symmetries (0: none;
// then the rotations and the reflections), acting on its row and column.
int obrazPola(int symetria, int pole);

// The cells that a piece on `pole` may move to, in order, and how many.
struct Zasieg {
  std::array<int, 9> pola{};
  int ile = 0;
};
Zasieg zasieg(int pole);
