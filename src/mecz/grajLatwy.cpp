#include "mecz/grajLatwy.h"

#include "mecz/mecz.h"
#include "plansza/pole.h"
#include "plansza/wczytajPole.h"
#include "pokazPlansze.h"

namespace {

// One easy round; the same in both rounds, only the texts around it differ.
// A refused entry only brings the prompt back: nothing moves, nothing is drawn.
std::optional<int> rundaLatwa(Gracz komputer, Gracz ty, Losowanie& los, ZrodloWpisow& wpisy,
                              Sytuacja sytuacja) {
  int ruchy = 0;
  for (;;) {
    sytuacja.komputer = komputer.getPole();
    sytuacja.ty = ty.getPole();
    sytuacja.ruchy = ruchy;
    const std::optional<int> wpis = wpisy.ruch(sytuacja);
    if (!wpis) {
      return std::nullopt;
    }
    if (!ruchDozwolony(ty.getPole(), *wpis)) {
      odmowRuchu();
      continue;
    }
    ty.setPole(*wpis);
    komputer.setPole(ruchLosowy(komputer.getPole(), los));
    ++ruchy;
    pokazPlansze(komputer, ty);
    // Tested only after both moved: stepping onto the computer catches it
    // only if it then stays.
    if (komputer.getPole() == ty.getPole()) {
      return ruchy;
    }
  }
}

}  // namespace

int ruchLosowy(int k, Losowanie& los) {
  if (!czyPole(k)) {
    return k;  // no candidate would ever be accepted
  }
  for (;;) {
    const int kandydat = los.losuj(9) + 1;
    if (ruchDozwolony(k, kandydat)) {
      return kandydat;
    }
  }
}

std::optional<Wynik> grajLatwy(Gracz komputer, Gracz ty, Losowanie& los, ZrodloWpisow& wpisy) {
  return rozegrajMecz(1, komputer, ty, los, wpisy, rundaLatwa, rundaLatwa);
}
