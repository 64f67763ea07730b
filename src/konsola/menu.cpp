#include "konsola/menu.h"

#include "konsola/konsola.h"
#include "konsola/pokazPlansze.h"
#include "konsola/rozgrywka.h"
#include "plansza/gracz.h"
#include "teksty/teksty.h"

std::optional<Wynik> grajPoziom(int poziom, Gracz komputer, Gracz ty, Losowanie& los,
                                ZrodloWpisow& wpisy) {
  return poziom == 1 ? grajLatwy(komputer, ty, los, wpisy) : grajTrudny(komputer, ty, los, wpisy);
}

int menuGlowne(Losowanie& los, ZrodloWpisow& wpisy, const PoMeczu& poMeczu) {
  // Made once; every match gets copies, so each starts from cells 1 and 9.
  const Gracz komputer;
  const Gracz ty(1);
  for (;;) {
    wypiszWiersz();
    wypiszWiersz();
    wypiszWiersz();
    wypiszWiersz(tekstPowitania());
    wypiszWiersz(tekstPytaniaOPoziom());
    const std::optional<int> poziom = wpisy.poziom();
    if (!poziom) {
      return 0;
    }
    if (*poziom == 1 || *poziom == 2) {
      wypiszWiersz(tekstPotwierdzeniaPoziomu(*poziom));
      pokazPlansze(komputer, ty);
      const std::optional<Wynik> wynik = grajPoziom(*poziom, komputer, ty, los, wpisy);
      if (!wynik) {
        return 0;
      }
      if (poMeczu) {
        poMeczu(*poziom, *wynik);
      }
    } else {
      wypiszWiersz(tekstBrakuPoziomu());
      wypiszWiersz();
      if (*poziom == 0) {
        return 0;
      }
    }
  }
}
