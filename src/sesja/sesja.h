// A session of play as every front end drives it: it starts the matches,
// takes what the player did and answers with what happened, and gives the
// hint. A front end only reads its input, asks the session, and draws and
// words the answer in its own medium.
#pragma once

#include <optional>

#include "mecz/mecz.h"
#include "sesja/czynnosc.h"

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
  Zdarzenia wykonaj(Czynnosc czynnosc);

 private:
  Losowanie& los_;
  Losowanie* losowanieMistrza_;
  std::optional<Mecz> mecz_;
  int rozegrane_ = 0;
};
