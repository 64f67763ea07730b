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
std::optional<int> rundaTrudna(Gracz komputer, Gracz ty, Losowanie& los,
                               int (*wybor)(int k, int t, Losowanie& los)) {
  int ruchy = 0;
  for (;;) {
    komputer.setPole(wybor(komputer.getPole(), ty.getPole(), los));
    const std::optional<int> wpis = wczytajPole();
    if (!wpis) {
      return std::nullopt;
    }
    if (ruchDozwolony(ty.getPole(), *wpis)) {
      ty.setPole(*wpis);
      ++ruchy;
      pokazPlansze(komputer, ty);
    } else {
      odmowRuchu();
    }
    if (komputer.getPole() == ty.getPole()) {
      return ruchy;
    }
  }
}

std::optional<int> rundaUcieczki(Gracz komputer, Gracz ty, Losowanie& los) {
  return rundaTrudna(komputer, ty, los, ruchGoniacego);
}

std::optional<int> rundaPogoni(Gracz komputer, Gracz ty, Losowanie& los) {
  return rundaTrudna(komputer, ty, los, ruchUciekajacego);
}

}  // namespace

std::optional<Wynik> grajTrudny(Gracz komputer, Gracz ty, Losowanie& los) {
  return rozegrajMecz(komputer, ty, los, rundaUcieczki, rundaPogoni);
}
