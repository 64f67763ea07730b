// A session of play as every front end drives it: made with its settings,
// its source of draws and the place that keeps its finished matches, it
// starts the matches with the draws that each level plays from, takes what
// the player did and answers with what happened, keeps the exact solutions
// for the hints, the master and the review, and keeps every finished match
// at its report. A front end only reads its input, asks the session, and
// draws and words the answer in its own medium.
#pragma once

#include <cstdint>
#include <optional>

#include "analiza/przeglad.h"
#include "analiza/rozwiazania.h"
#include "mecz/mecz.h"
#include "sesja/czynnosc.h"
#include "sesja/miejsceMeczow.h"
#include "sesja/podpowiedz.h"

// How a session works out the master's strategy when it is first played.
using LiczenieMistrza = const StrategiaKomputera* (*)(Rozwiazania& rozwiazania);
// The master's equilibrium from the session's own solutions.
const StrategiaKomputera* mistrzZRozwiazan(Rozwiazania& rozwiazania);

struct UstawieniaSesji {
  // The seed of every match. Without one the levels that play by chance or
  // by rules seed their generator themselves (the time, or a draw from the
  // system) and the master draws every move from the system.
  std::optional<std::uint32_t> ziarno;
  // How the master's strategy is worked out here (mistrzZRozwiazan). None
  // where the master is not offered, or where its strategy is handed over
  // (ustawMistrza) from elsewhere, as on the page, whose worker works it
  // out: a session told no way refers to no solver of its own.
  LiczenieMistrza liczMistrza = nullptr;
};

// Where a session's draws come from: a generator that every match seeds
// (natively the C library's, in the page the project's copy of it), and the
// system's random source (getentropy, in the page crypto.getRandomValues).
struct ZrodloLosowan {
  Losowanie& generator;
  Losowanie& systemowe;
};

class Sesja {
 public:
  // `miejsce`: where finished matches are kept; none, nothing is kept.
  Sesja(UstawieniaSesji ustawienia, ZrodloLosowan los, MiejsceMeczow* miejsce = nullptr)
      : ustawienia_(ustawienia), los_(los), miejsce_(miejsce) {}

  [[nodiscard]] const UstawieniaSesji& ustawienia() const { return ustawienia_; }
  // The master's strategy when it is worked out elsewhere (the page's
  // worker); null takes it back.
  void ustawMistrza(const StrategiaKomputera* strategia) { mistrzZZewnatrz_ = strategia; }
  // Whether a match of `poziom` can start: the master's only with its
  // strategy at hand or to be worked out here.
  [[nodiscard]] bool mozna(Poziom poziom) const;

  // A new match of `poziom`, round 1 from the pieces' cells; one in
  // progress is given up. False, and nothing started, where mozna() is not.
  bool zacznij(Poziom poziom, Gracz komputer = Gracz(), Gracz ty = Gracz(1));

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
  // level that does not offer it. At the report the match is kept.
  Zdarzenia wykonaj(Czynnosc czynnosc);

  // The hint for the situation now, and for any situation.
  Podpowiedz podpowiedz() { return podpowiedzDla(sytuacja()); }
  Podpowiedz podpowiedzDla(const Sytuacja& s) { return ::podpowiedzDla(rozwiazania_, s); }
  // The review of the match started last, once it is over; none before,
  // and none for a course that its level's computer could not have played.
  std::optional<Przeglad> przeglad();
  // The solutions themselves, for the review of a match kept earlier and
  // for what the session does not ask on its own.
  Rozwiazania& rozwiazania() { return rozwiazania_; }

 private:
  // The master's strategy now: handed over, or worked out here if allowed.
  const StrategiaKomputera* mistrz();

  UstawieniaSesji ustawienia_;
  ZrodloLosowan los_;
  MiejsceMeczow* miejsce_;
  const StrategiaKomputera* mistrzZZewnatrz_ = nullptr;
  Rozwiazania rozwiazania_;
  std::optional<Mecz> mecz_;
  int rozegrane_ = 0;
};
