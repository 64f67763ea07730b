#include "mecz/grajTrudny.h"

#include "mecz/mecz.h"
#include "mecz/ruchGoniacego.h"
#include "mecz/ruchUciekajacego.h"
#include "plansza/pole.h"
#include "plansza/wczytajPole.h"
#include "pokazPlansze.h"

namespace {

// One hard round. The computer's choice stands whatever the player enters;
// the cells are compared once per turn, after the entry is judged, so a
// round can also end on a refused entry.
std::optional<int> rundaTrudna(Gracz komputer, Gracz ty, Losowanie& los, ZrodloWpisow& wpisy,
                               Sytuacja sytuacja, int (*wybor)(int k, int t, Losowanie& los)) {
  int ruchy = 0;
  // What the player saw last: the computer moves unseen, and only a board
  // after a legal move shows where it went.
  sytuacja.komputer = komputer.getPole();
  sytuacja.odmowyOdPlanszy = 0;
  for (;;) {
    komputer.setPole(wybor(komputer.getPole(), ty.getPole(), los));
    sytuacja.ty = ty.getPole();
    sytuacja.ruchy = ruchy;
    const std::optional<int> wpis = wpisy.ruch(sytuacja);
    if (!wpis) {
      return std::nullopt;
    }
    if (ruchDozwolony(ty.getPole(), *wpis)) {
      ty.setPole(*wpis);
      ++ruchy;
      pokazPlansze(komputer, ty);
      sytuacja.komputer = komputer.getPole();
      sytuacja.odmowyOdPlanszy = 0;
    } else {
      odmowRuchu();
      ++sytuacja.odmowyOdPlanszy;
    }
    if (komputer.getPole() == ty.getPole()) {
      return ruchy;
    }
  }
}

std::optional<int> rundaUcieczki(Gracz komputer, Gracz ty, Losowanie& los, ZrodloWpisow& wpisy,
                                 Sytuacja sytuacja) {
  return rundaTrudna(komputer, ty, los, wpisy, sytuacja, ruchGoniacego);
}

std::optional<int> rundaPogoni(Gracz komputer, Gracz ty, Losowanie& los, ZrodloWpisow& wpisy,
                               Sytuacja sytuacja) {
  return rundaTrudna(komputer, ty, los, wpisy, sytuacja, ruchUciekajacego);
}

}  // namespace

std::optional<Wynik> grajTrudny(Gracz komputer, Gracz ty, Losowanie& los, ZrodloWpisow& wpisy) {
  return rozegrajMecz(2, komputer, ty, los, wpisy, rundaUcieczki, rundaPogoni);
}
