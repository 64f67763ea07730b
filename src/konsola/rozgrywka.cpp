#include "konsola/rozgrywka.h"

#include "konsola/komunikaty.h"
#include "konsola/pokazPlansze.h"
#include "konsola/wczytajPole.h"

namespace {

// Writes one event of the match as the dialogue shows it.
void pokazZdarzenie(const Zdarzenie& z) {
  switch (z.rodzaj) {
    case RodzajZdarzenia::plansza: {
      Gracz komputer;
      Gracz ty(1);
      komputer.setPole(z.komputer);
      ty.setPole(z.ty);
      pokazPlansze(komputer, ty);
      break;
    }
    case RodzajZdarzenia::odrzucony:
      odmowRuchu();
      break;
    case RodzajZdarzenia::koniecRundy:
      koniecRundy(z.runda, z.ruchy);
      break;
    case RodzajZdarzenia::zmianaRol:
      zmianaRol();
      break;
    case RodzajZdarzenia::raport:
      podsumowanie(z.wynik.ruchyUcieczki, z.wynik.ruchyPogoni);
      break;
  }
}

}  // namespace

std::optional<Wynik> grajMecz(Mecz& mecz, ZrodloWpisow& wpisy) {
  while (!mecz.koniec()) {
    const std::optional<int> wpis = wpisy.ruch(mecz.sytuacja());
    if (!wpis) {
      return std::nullopt;
    }
    for (const Zdarzenie& z : mecz.wpisz(*wpis)) {
      pokazZdarzenie(z);
    }
  }
  return mecz.wynik();
}

std::optional<Wynik> grajLatwy(Gracz komputer, Gracz ty, Losowanie& los, ZrodloWpisow& wpisy) {
  Mecz mecz(1, los, komputer, ty);
  return grajMecz(mecz, wpisy);
}

std::optional<Wynik> grajTrudny(Gracz komputer, Gracz ty, Losowanie& los, ZrodloWpisow& wpisy) {
  Mecz mecz(2, los, komputer, ty);
  return grajMecz(mecz, wpisy);
}
