// A match as a value that any front end drives, one entry of the player at
// a time: it tells what the player can see now, takes an entry and answers
// with what happened, in the order in which the player is to be shown it.
// It never reads or writes anything itself.
#pragma once

#include "mecz/losowanie.h"
#include "mecz/poziom.h"
#include "mecz/przebieg.h"
#include "mecz/strategia.h"
#include "mecz/sytuacja.h"
#include "mecz/werdykt.h"
#include "mecz/zdarzenie.h"
#include "plansza/gracz.h"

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

  // One entry of the player, a cell or anything else (refused, for
  // `powod`). Returns nothing once the match is over.
  Zdarzenia wpisz(int wpis, Odmowa powod = Odmowa::ruchNiedozwolony);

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
