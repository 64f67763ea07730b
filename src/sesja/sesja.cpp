#include "sesja/sesja.h"

namespace {

const Sytuacja przedMeczem{};
const Przebieg bezRuchow{};

}  // namespace

void Sesja::zacznij(Przeciwnik przeciwnik, Gracz komputer, Gracz ty) {
  mecz_.reset();
  const bool rownowaga = opis(przeciwnik.poziom()).komputer == RuchKomputera::rownowaga;
  Losowanie& los = rownowaga && losowanieMistrza_ != nullptr ? *losowanieMistrza_ : los_;
  mecz_.emplace(przeciwnik, los, komputer, ty);
}

const Sytuacja& Sesja::sytuacja() const {
  return mecz_ ? mecz_->sytuacja() : przedMeczem;
}

const Przebieg& Sesja::przebieg() const {
  return mecz_ ? mecz_->przebieg() : bezRuchow;
}

bool Sesja::czekanieMozliwe() const {
  return mecz_ && !mecz_->koniec() && opis(poziom()).odmowaKosztujeTure;
}

Wydarzenia Sesja::wykonaj(Czynnosc czynnosc) {
  Wydarzenia wydarzenia;
  if (!mecz_ || mecz_->koniec()) {
    return wydarzenia;
  }
  int wpis = 0;
  Odmowa odmowa = Odmowa::ruchNiedozwolony;
  switch (czynnosc.rodzaj) {
    case RodzajCzynnosci::pole:
      wpis = czynnosc.pole;
      break;
    case RodzajCzynnosci::czekanie:
      if (!czekanieMozliwe()) {
        return wydarzenia;
      }
      odmowa = Odmowa::czekanie;
      break;
    case RodzajCzynnosci::pozaPlansze:
      odmowa = Odmowa::pozaPlansze;
      break;
    case RodzajCzynnosci::inna:
      return wydarzenia;
  }
  int opuszczone = mecz_->sytuacja().komputer;
  const bool kosztujeTure = opis(poziom()).odmowaKosztujeTure;
  // Anything but a cell in reach is refused by the match; 0 is never one.
  for (const Zdarzenie& z : mecz_->wpisz(wpis)) {
    Wydarzenie w;
    w.rodzaj = z.rodzaj;
    w.komputer = z.komputer;
    w.ty = z.ty;
    w.runda = z.runda;
    w.ruchy = z.ruchy;
    w.wynik = z.wynik;
    w.opuszczone = opuszczone;
    if (z.rodzaj == RodzajZdarzenia::odrzucony) {
      w.odmowa = odmowa;
      w.turaStracona = kosztujeTure;
    }
    if (z.rodzaj == RodzajZdarzenia::zmianaRol) {
      opuszczone = 0;  // round 2's board starts afresh
    }
    if (z.rodzaj == RodzajZdarzenia::raport) {
      ++rozegrane_;
    }
    wydarzenia.dodaj(w);
  }
  return wydarzenia;
}
