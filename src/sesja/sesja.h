// A session of play as every front end drives it: it starts the matches,
// takes what the player did and answers with what happened, and gives the
// hint. A front end only reads its input, asks the session, and draws and
// words the answer in its own medium.
#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>
#include <optional>

#include "mecz/mecz.h"
#include "sesja/czynnosc.h"

// Why an entry was refused.
enum class Odmowa {
  ruchNiedozwolony,  // a cell out of reach, or a number that is no cell
  czekanie,          // the wait
  pozaPlansze,       // a step off the board
};

// One thing that happened, with what a front end needs to word and draw it.
struct Wydarzenie {
  RodzajZdarzenia rodzaj = RodzajZdarzenia::plansza;
  int komputer = 0;  // plansza: both cells
  int ty = 0;
  int opuszczone = 0;                        // plansza: the computer's cell on the board before
  Odmowa odmowa = Odmowa::ruchNiedozwolony;  // odrzucony: why
  bool turaStracona = false;  // odrzucony: the turn went by, the computer's move stands
  int runda = 0;              // koniecRundy: the round and its count
  int ruchy = 0;
  Wynik wynik;  // raport: both counts
};

// The events of one action, in order (none for an action that makes no move).
class Wydarzenia {
 public:
  static constexpr std::size_t najwiecej = 4;

  // One more; a fifth would be a fault of the match, which stops here
  // rather than write past the end.
  void dodaj(const Wydarzenie& w) {
    if (ile_ == najwiecej) {
      std::abort();
    }
    lista_[ile_++] = w;
  }
  [[nodiscard]] std::size_t size() const { return ile_; }
  [[nodiscard]] bool empty() const { return ile_ == 0; }
  [[nodiscard]] const Wydarzenie& operator[](std::size_t i) const { return lista_[i]; }
  [[nodiscard]] const Wydarzenie* begin() const { return lista_.data(); }
  [[nodiscard]] const Wydarzenie* end() const { return lista_.data() + ile_; }

 private:
  std::array<Wydarzenie, najwiecej> lista_{};
  std::size_t ile_ = 0;
};

class Sesja {
 public:
  // `los`: the draws of every match; `losowanieMistrza`, if given, those
  // of a computer that plays its equilibrium (the system's source, so that
  // no clock tells its moves), which otherwise draws from `los` too.
  explicit Sesja(Losowanie& los, Losowanie* losowanieMistrza = nullptr)
      : los_(los), losowanieMistrza_(losowanieMistrza) {}

  // A new match against `przeciwnik`, round 1 from the pieces' cells; one
  // in progress is given up.
  void zacznij(Przeciwnik przeciwnik, Gracz komputer = Gracz(), Gracz ty = Gracz(1));

  // What the player can see of the match started last (it may be over);
  // round 1's start before the first.
  [[nodiscard]] const Sytuacja& sytuacja() const;
  // The turns of that match, and its counts once it is over; none before
  // the first.
  [[nodiscard]] const Przebieg& przebieg() const;
  [[nodiscard]] Wynik wynik() const { return mecz_ ? mecz_->wynik() : Wynik{}; }
  [[nodiscard]] Poziom poziom() const { return sytuacja().poziom; }
  [[nodiscard]] bool koniec() const { return mecz_ && mecz_->koniec(); }
  // Whether the wait is one of the player's choices now.
  [[nodiscard]] bool czekanieMozliwe() const;
  // How many matches of this session have ended.
  [[nodiscard]] int rozegrane() const { return rozegrane_; }

  // What the player did, and what happened. Nothing happens without a
  // match in progress, for a key that makes no move, or for the wait at a
  // level that does not offer it.
  Wydarzenia wykonaj(Czynnosc czynnosc);

 private:
  Losowanie& los_;
  Losowanie* losowanieMistrza_;
  std::optional<Mecz> mecz_;
  int rozegrane_ = 0;
};
