#include "mecz/mecz.h"

#include "mecz/ruchGoniacego.h"
#include "mecz/ruchLosowy.h"
#include "mecz/ruchUciekajacego.h"
#include "plansza/pole.h"

namespace {

Zdarzenie zdarzenie(RodzajZdarzenia rodzaj) {
  Zdarzenie z;
  z.rodzaj = rodzaj;
  return z;
}

// A board, with the computer's cell on the board before (0 for a round's
// first board) and the round's moves so far.
Zdarzenie plansza(const Sytuacja& s, int opuszczone) {
  Zdarzenie z = zdarzenie(RodzajZdarzenia::plansza);
  z.komputer = s.komputer;
  z.ty = s.ty;
  z.opuszczone = opuszczone;
  z.ruchy = s.ruchy;
  return z;
}

}  // namespace

Mecz::Mecz(Przeciwnik przeciwnik, Losowanie& los, Gracz komputer, Gracz ty)
    : los_(los), przeciwnik_(przeciwnik), komputer_(komputer), ty_(ty) {
  los_.zasiej();
  widok_.poziom = przeciwnik.poziom();
  widok_.komputer = komputer_.getPole();
  widok_.ty = ty_.getPole();
  nowaTura();
}

// Where the computer moves first, it does so at the start of every turn,
// unseen: by its rules (chasing in round 1, fleeing in round 2) or by its
// strategy for the whole situation.
void Mecz::nowaTura() {
  const int k = komputer_.getPole();
  const int t = ty_.getPole();
  switch (opis(widok_.poziom).komputer) {
    case RuchKomputera::losowy:
      break;  // it answers the player's move instead
    case RuchKomputera::regulami:
      komputer_.setPole(widok_.runda == 1 ? ruchGoniacego(k, t, los_)
                                          : ruchUciekajacego(k, t, los_));
      break;
    case RuchKomputera::rownowaga: {
      const auto wagi =
          przeciwnik_.strategia()->wagi(widok_.runda, k, t, widok_.ruchy, widok_.ruchyUcieczki);
      komputer_.setPole(wybierzPole(wagi, los_.losuj(wagaCala)));
      break;
    }
  }
}

Zdarzenia Mecz::wpisz(int wpis, Odmowa powod) {
  Zdarzenia zdarzenia;
  if (koniec_) {
    return zdarzenia;
  }
  const OpisPoziomu& poziom = opis(widok_.poziom);
  const bool dozwolony = ruchDozwolony(ty_.getPole(), wpis);
  if (!dozwolony) {
    Zdarzenie z = zdarzenie(RodzajZdarzenia::odrzucony);
    z.odmowa = powod;
    z.turaStracona = poziom.odmowaKosztujeTure;
    zdarzenia.dodaj(z);
    if (!poziom.odmowaKosztujeTure) {
      // Only the prompt comes back: nothing moves (where the computer moved
      // first, its choice of this turn stands, unseen).
      return zdarzenia;
    }
    // The computer's move stands; the board is not shown.
    ++widok_.odmowyOdPlanszy;
  } else {
    const int opuszczone = widok_.komputer;
    ty_.setPole(wpis);
    if (poziom.komputer == RuchKomputera::losowy) {
      komputer_.setPole(ruchLosowy(komputer_.getPole(), los_));
    }
    ++widok_.ruchy;
    widok_.komputer = komputer_.getPole();
    widok_.ty = ty_.getPole();
    widok_.odmowyOdPlanszy = 0;
    zdarzenia.dodaj(plansza(widok_, opuszczone));
  }
  // A refused cell is kept as typed (the review names it); anything else
  // refused as the wait, 0.
  przebieg_.push_back({dozwolony || czyPole(wpis) ? wpis : 0, komputer_.getPole()});
  // Tested once a turn, after both moved: at the easy level, stepping onto
  // the computer catches it only if it then stays.
  if (komputer_.getPole() == ty_.getPole()) {
    koniecRundy(zdarzenia);
  } else {
    nowaTura();
  }
  return zdarzenia;
}

void Mecz::koniecRundy(Zdarzenia& zdarzenia) {
  Zdarzenie koniec = zdarzenie(RodzajZdarzenia::koniecRundy);
  koniec.runda = widok_.runda;
  koniec.ruchy = widok_.ruchy;
  // Where the capture took place, seen or not (after a wait, on the
  // player's cell).
  koniec.komputer = komputer_.getPole();
  koniec.ty = ty_.getPole();
  zdarzenia.dodaj(koniec);
  if (widok_.runda == 2) {
    wynik_ = {widok_.ruchyUcieczki, widok_.ruchy};
    koniec_ = true;
    Zdarzenie raport = zdarzenie(RodzajZdarzenia::raport);
    raport.wynik = wynik_;
    zdarzenia.dodaj(raport);
    return;
  }
  // Round 2 from fixed cells: the computer on 9, the player on 1.
  komputer_.setPole(startRundy2.komputer);
  ty_.setPole(startRundy2.ty);
  widok_.runda = 2;
  widok_.ruchyUcieczki = widok_.ruchy;
  widok_.ruchy = 0;
  widok_.komputer = startRundy2.komputer;
  widok_.ty = startRundy2.ty;
  widok_.odmowyOdPlanszy = 0;
  zdarzenia.dodaj(zdarzenie(RodzajZdarzenia::zmianaRol));
  zdarzenia.dodaj(plansza(widok_, 0));
  nowaTura();
}
