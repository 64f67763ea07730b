/*
 * Runs one match at a time: zacznij builds it from an opponent and a source of draws, and wykonaj
 * turns the player's action into an entry for it. Until the first start the getters answer from
 * default constants. The turn that ends a match also counts it and hands it to miejsce_, if there
 * is one.
 */
#include "sesja/sesja.h"

#include "sesja/przeciwnik.h"

namespace {

const Sytuacja przedMeczem{};
const Przebieg bezRuchow{};

}  // namespace

const StrategiaKomputera* mistrzZRozwiazan(Rozwiazania& rozwiazania) {
  return &rozwiazania.mistrza();
}

bool Sesja::mozna(Poziom poziom) const {
  return opis(poziom).komputer != RuchKomputera::rownowaga || mistrzZZewnatrz_ != nullptr ||
         ustawienia_.liczMistrza != nullptr;
}

const StrategiaKomputera* Sesja::mistrz() {
  // A strategy handed over goes first, so nothing is worked out here while one is set.
  if (mistrzZZewnatrz_ != nullptr) {
    return mistrzZZewnatrz_;
  }
  return ustawienia_.liczMistrza != nullptr ? ustawienia_.liczMistrza(rozwiazania_) : nullptr;
}

bool Sesja::zacznij(Poziom poziom, Gracz komputer, Gracz ty) {
  const bool rownowaga = opis(poziom).komputer == RuchKomputera::rownowaga;
  const std::optional<Przeciwnik> przeciwnik =
      przeciwnikPoziomu(poziom, rownowaga ? mistrz() : nullptr);
  if (!przeciwnik) {
    return false;
  }
  // Reached only with an opponent in hand, so a refused start leaves the match before it as it
  // was.
  mecz_.reset();
  // Without a seed the master draws every move from the system, so that no
  // clock and no earlier match tells them; with one it replays as the
  // other levels do.
  Losowanie& los = rownowaga && !ustawienia_.ziarno ? los_.systemowe : los_.generator;
  mecz_.emplace(*przeciwnik, los, komputer, ty);
  return true;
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
  // The check at the top turns away a match already over, so each one is counted and kept once.
  if (mecz_->koniec()) {
    ++rozegrane_;
    if (miejsce_ != nullptr) {
      miejsce_->zachowaj(poziom(), mecz_->wynik(), mecz_->przebieg());
    }
  }
  return zdarzenia;
}

std::optional<Przeglad> Sesja::przeglad() {
  // koniec() is true only when mecz_ holds a match, so it can be dereferenced below.
  if (!koniec()) {
    return std::nullopt;
  }
  return przegladMeczu(rozwiazania_, poziom(), mecz_->przebieg());
}
