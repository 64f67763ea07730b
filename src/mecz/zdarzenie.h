// What happened at one entry of the player: the one kind of event that the
// match gives, that the session passes on as it is, and that every front
// end words and draws.
#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>

#include "mecz/werdykt.h"

enum class RodzajZdarzenia {
  plansza,      // a board to show: `komputer` and `ty`
  odrzucony,    // the entry was refused, for `odmowa`
  koniecRundy,  // round `runda` ended after `ruchy` moves
  zmianaRol,    // now the player chases; the board of round 2 follows
  raport,       // the match is over: `wynik`
};

// Why an entry was refused.
enum class Odmowa {
  ruchNiedozwolony,  // a cell out of reach, or a number that is no cell
  czekanie,          // the wait
  pozaPlansze,       // a step off the board
};

struct Zdarzenie {
  RodzajZdarzenia rodzaj = RodzajZdarzenia::plansza;
  int komputer = 0;  // plansza, koniecRundy: both cells
  int ty = 0;
  int opuszczone = 0;  // plansza: the computer's cell on the board before; 0 for a round's first
  Odmowa odmowa = Odmowa::ruchNiedozwolony;  // odrzucony: why
  bool turaStracona = false;  // odrzucony: the turn went by, the computer's move stands
  int runda = 0;              // koniecRundy: the round
  int ruchy = 0;              // plansza, koniecRundy: the round's moves so far
  Wynik wynik;                // raport: both counts
};

// The events of one entry, in order: at most a board or a refusal, the end
// of a round, then the change of sides and the next board, or the report.
// Kept in place, so that a move costs no allocation.
class Zdarzenia {
 public:
  static constexpr std::size_t najwiecej = 4;

  // One more; a fifth would be a fault of the match, which stops here
  // rather than write past the end.
  void dodaj(const Zdarzenie& z) {
    if (ile_ == najwiecej) {
      std::abort();
    }
    lista_[ile_++] = z;
  }
  [[nodiscard]] std::size_t size() const { return ile_; }
  [[nodiscard]] bool empty() const { return ile_ == 0; }
  [[nodiscard]] const Zdarzenie& operator[](std::size_t i) const { return lista_[i]; }
  [[nodiscard]] const Zdarzenie* begin() const { return lista_.data(); }
  [[nodiscard]] const Zdarzenie* end() const { return lista_.data() + ile_; }

 private:
  std::array<Zdarzenie, najwiecej> lista_{};
  std::size_t ile_ = 0;
};
