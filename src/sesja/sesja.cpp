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

Zdarzenia Sesja::wykonaj(Czynnosc czynnosc) {
  if (!mecz_ || mecz_->koniec()) {
    return {};
  }
  int wpis = 0;
  Odmowa powod = Odmowa::ruchNiedozwolony;
  switch (czynnosc.rodzaj) {
    case RodzajCzynnosci::pole:
      wpis = czynnosc.pole;
      break;
    case RodzajCzynnosci::czekanie:
      if (!czekanieMozliwe()) {
        return {};
      }
      powod = Odmowa::czekanie;
      break;
    case RodzajCzynnosci::pozaPlansze:
      powod = Odmowa::pozaPlansze;
      break;
    case RodzajCzynnosci::inna:
      return {};
  }
  // Anything but a cell in reach is refused by the match; 0 is never one.
  const Zdarzenia zdarzenia = mecz_->wpisz(wpis, powod);
  if (mecz_->koniec()) {
    ++rozegrane_;
  }
  return zdarzenia;
}
