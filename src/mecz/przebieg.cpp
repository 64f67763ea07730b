/*
 * Replays a recorded match, checking each turn against the rules before applying it, and gives up
 * at the first that breaks them.
 */
#include "mecz/przebieg.h"

#include "plansza/pole.h"

std::optional<OdtworzonyMecz> odtworzMecz(Poziom poziom, const Przebieg& przebieg) {
  OdtworzonyMecz mecz;
  Sytuacja s;
  s.poziom = poziom;
  int komputer = s.komputer;  // where it really is, seen or not
  for (const Tura& tura : przebieg) {
    // The wait, or a cell out of reach that lost the turn as the wait does.
    const bool czekanie = tura.wpis == 0 || (czyPole(tura.wpis) && !ruchDozwolony(s.ty, tura.wpis));
    // The computer's step is tested from its real cell, since s.komputer still holds the last
    // board seen after a wait.
    if (s.runda > 2 || !czyPole(tura.komputer) || !ruchDozwolony(komputer, tura.komputer) ||
        (czekanie ? !opis(poziom).odmowaKosztujeTure : !ruchDozwolony(s.ty, tura.wpis))) {
      return std::nullopt;
    }
    KrokMeczu krok{s, tura, false};
    komputer = tura.komputer;
    if (czekanie) {
      ++s.odmowyOdPlanszy;
    } else {
      s.ty = tura.wpis;
      s.komputer = komputer;
      s.odmowyOdPlanszy = 0;
      ++s.ruchy;
    }
    // A wait can end the round too, when the computer steps onto the player's cell.
    if (komputer == s.ty) {
      krok.koniecRundy = true;
      if (s.runda == 1) {
        s.ruchyUcieczki = s.ruchy;
        s.ruchy = 0;
        s.komputer = komputer = startRundy2.komputer;
        s.ty = startRundy2.ty;
        s.odmowyOdPlanszy = 0;
      } else {
        mecz.wynik = {s.ruchyUcieczki, s.ruchy};
      }
      // After round 2 this gives 3, which refuses any further turn and marks the match as whole at
      // the end.
      ++s.runda;
    }
    mecz.kroki.push_back(krok);
  }
  if (s.runda != 3) {
    return std::nullopt;
  }
  return mecz;
}
