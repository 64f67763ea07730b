// A match as a value that any front end drives, one entry of the player at
// a time: it tells what the player can see now, takes an entry and answers
// with what happened, in the order in which the player is to be shown it.
// It never reads or writes anything itself.
#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>

#include "mecz/losowanie.h"
#include "mecz/poziom.h"
#include "mecz/przebieg.h"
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
  [[nodiscard]] const Zdarzenie& operator[](std::size_t i) const { return lista_[i]; }
  [[nodiscard]] const Zdarzenie* begin() const { return lista_.data(); }
  [[nodiscard]] const Zdarzenie* end() const { return lista_.data() + ile_; }

 private:
  std::array<Zdarzenie, najwiecej> lista_{};
  std::size_t ile_ = 0;
};

// The computer of a match: its level and, at the master level, the
// strategy it draws from, without which no master can be made.
class Przeciwnik {
 public:
  static Przeciwnik latwy() { return Przeciwnik(Poziom::latwy, nullptr); }
  static Przeciwnik trudny() { return Przeciwnik(Poziom::trudny, nullptr); }
  static Przeciwnik mistrz(const StrategiaKomputera& strategia) {
    return Przeciwnik(Poziom::mistrz, &strategia);
  }

  [[nodiscard]] Poziom poziom() const { return poziom_; }
  // The master's strategy; null at the other levels.
  [[nodiscard]] const StrategiaKomputera* strategia() const { return strategia_; }

 private:
  Przeciwnik(Poziom poziom, const StrategiaKomputera* strategia)
      : poziom_(poziom), strategia_(strategia) {}

  Poziom poziom_;
  const StrategiaKomputera* strategia_;
};

class Mecz {
 public:
  // Seeds the generator and starts round 1 from the pieces' cells (the
  // computer on 1 and the player on 9 in a real match). Where the computer
  // moves first, it chooses its first move here, unseen, as it does at the
  // start of every turn.
  Mecz(Przeciwnik przeciwnik, Losowanie& los, Gracz komputer = Gracz(), Gracz ty = Gracz(1));

  // What the player can see now.
  [[nodiscard]] const Sytuacja& sytuacja() const { return widok_; }
  // Whether the report has been given: no entry is taken any more.
  [[nodiscard]] bool koniec() const { return koniec_; }
  // Both counts, once the match is over.
  [[nodiscard]] Wynik wynik() const { return wynik_; }

  // One entry of the player, a cell or anything else (refused). Returns
  // nothing once the match is over.
  Zdarzenia wpisz(int wpis);

  // Every turn so far, to keep with the result and to review the match.
  [[nodiscard]] const Przebieg& przebieg() const { return przebieg_; }

 private:
  void nowaTura();
  void koniecRundy(Zdarzenia& zdarzenia);

  Losowanie& los_;
  Przeciwnik przeciwnik_;
  Gracz komputer_;
  Gracz ty_;
  Sytuacja widok_;
  Wynik wynik_;
  bool koniec_ = false;
  Przebieg przebieg_;
};
