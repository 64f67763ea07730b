#include "konsola/rozgrywka.h"

#include "konsola/komunikaty.h"
#include "konsola/pokazPlansze.h"
#include "konsola/wczytajPole.h"

namespace {

// Writes one event of the match as the dialogue shows it. Every entry at
// the console is a typed number, so a refusal is always the same line.
void pokazZdarzenie(const Zdarzenie& w) {
  switch (w.rodzaj) {
    case RodzajZdarzenia::plansza: {
      Gracz komputer;
      Gracz ty(1);
      komputer.setPole(w.komputer);
      ty.setPole(w.ty);
      pokazPlansze(komputer, ty);
      break;
    }
    case RodzajZdarzenia::odrzucony:
      odmowRuchu();
      break;
    case RodzajZdarzenia::koniecRundy:
      koniecRundy(w.runda, w.ruchy);
      break;
    case RodzajZdarzenia::zmianaRol:
      zmianaRol();
      break;
    case RodzajZdarzenia::raport:
      podsumowanie(w.wynik.ruchyUcieczki, w.wynik.ruchyPogoni);
      break;
  }
}

std::optional<Wynik> grajOd(Poziom poziom, Gracz komputer, Gracz ty, Losowanie& los,
                            ZrodloWpisow& wpisy) {
  Sesja sesja({}, {los, los});
  sesja.zacznij(poziom, komputer, ty);
  return grajMecz(sesja, wpisy);
}

}  // namespace

std::optional<Wynik> grajMecz(Sesja& sesja, ZrodloWpisow& wpisy) {
  while (!sesja.koniec()) {
    const std::optional<int> wpis = wpisy.ruch(sesja.sytuacja());
    if (!wpis) {
      return std::nullopt;
    }
    for (const Zdarzenie& w : sesja.wykonaj(Czynnosc::naPole(*wpis))) {
      pokazZdarzenie(w);
      if (w.rodzaj == RodzajZdarzenia::odrzucony && w.turaStracona) {
        wpisy.poCzekaniu();
      }
    }
  }
  return sesja.wynik();
}

std::optional<Wynik> grajLatwy(Gracz komputer, Gracz ty, Losowanie& los, ZrodloWpisow& wpisy) {
  return grajOd(Poziom::latwy, komputer, ty, los, wpisy);
}

std::optional<Wynik> grajTrudny(Gracz komputer, Gracz ty, Losowanie& los, ZrodloWpisow& wpisy) {
  return grajOd(Poziom::trudny, komputer, ty, los, wpisy);
}
