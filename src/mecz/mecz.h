// A match as a value that any front end drives, one entry of the player at
// a time: it tells what the player can see now, takes an entry and answers
// with what happened, in the order in which the player is to be shown it.
// It never reads or writes anything itself.
#pragma once

#include <array>
#include <cstddef>

#include "mecz/losowanie.h"
#include "mecz/strategia.h"
#include "mecz/sytuacja.h"
#include "mecz/werdykt.h"
#include "plansza/gracz.h"

enum class RodzajZdarzenia {
  plansza,      // a board to show: `komputer` and `ty`
  odrzucony,    // the entry was refused
  koniecRundy,  // round `runda` ended after `ruchy` moves
  zmianaRol,    // now the player chases; the board of round 2 follows
  raport,       // the match is over: `wynik`
};

struct Zdarzenie {
  RodzajZdarzenia rodzaj = RodzajZdarzenia::plansza;
  int komputer = 0;
  int ty = 0;
  int runda = 0;
  int ruchy = 0;
  Wynik wynik;
};

// The events of one entry, in order: at most a board or a refusal, the end
// of a round, the change of sides and the next board. Kept in place, so
// that a move costs no allocation.
class Zdarzenia {
 public:
  void dodaj(const Zdarzenie& z) { lista_[ile_++] = z; }
  [[nodiscard]] std::size_t size() const { return ile_; }
  [[nodiscard]] const Zdarzenie& operator[](std::size_t i) const { return lista_[i]; }
  [[nodiscard]] const Zdarzenie* begin() const { return lista_.data(); }
  [[nodiscard]] const Zdarzenie* end() const { return lista_.data() + ile_; }

 private:
  std::array<Zdarzenie, 4> lista_{};
  std::size_t ile_ = 0;
};

class Mecz {
 public:
  // Seeds the generator and starts round 1 from the pieces' cells (the
  // computer on 1 and the player on 9 in a real match). At the hard level
  // the computer chooses its first move here, unseen, as it does at the
  // start of every turn.
  // At the master level (3) the computer draws from `strategia`, which
  // must then be given.
  Mecz(int poziom, Losowanie& los, Gracz komputer = Gracz(), Gracz ty = Gracz(1),
       const StrategiaKomputera* strategia = nullptr);

  // What the player can see now.
  [[nodiscard]] const Sytuacja& sytuacja() const { return widok_; }
  // Whether the report has been given: no entry is taken any more.
  [[nodiscard]] bool koniec() const { return koniec_; }
  // Both counts, once the match is over.
  [[nodiscard]] Wynik wynik() const { return wynik_; }

  // One entry of the player, a cell or anything else (refused). Returns
  // nothing once the match is over.
  Zdarzenia wpisz(int wpis);

 private:
  void nowaTura();
  void koniecRundy(Zdarzenia& zdarzenia);

  Losowanie& los_;
  const StrategiaKomputera* strategia_;
  Gracz komputer_;
  Gracz ty_;
  Sytuacja widok_;
  Wynik wynik_;
  bool koniec_ = false;
};
