#include "konsola/menu.h"

#include "konsola/konsola.h"
#include "konsola/pokazPlansze.h"
#include "konsola/rozgrywka.h"
#include "plansza/gracz.h"
#include "teksty/teksty.h"

int menuGlowne(Sesja& sesja, ZrodloWpisow& wpisy, const PoMeczu& poMeczu,
               std::optional<Poziom> pierwszyPoziom) {
  // Made once; every match gets copies, so each starts from cells 1 and 9.
  const Gracz komputer;
  const Gracz ty(1);
  for (bool pierwszy = true;; pierwszy = false) {
    wypiszWiersz();
    wypiszWiersz();
    wypiszWiersz();
    wypiszWiersz(tekstPowitania());
    std::optional<int> wpis;
    if (pierwszy && pierwszyPoziom) {
      wpis = numer(*pierwszyPoziom);
    } else {
      wypiszWiersz(tekstPytaniaOPoziom(sesja.mozna(Poziom::mistrz)));
      wpis = wpisy.poziom();
    }
    if (!wpis) {
      return 0;
    }
    // The level typed, if the session can start it.
    const std::optional<Poziom> poziom = poziomONumerze(*wpis);
    if (poziom && sesja.mozna(*poziom)) {
      wypiszWiersz(tekstPotwierdzeniaPoziomu(*poziom));
      pokazPlansze(komputer, ty);
      sesja.zacznij(*poziom, komputer, ty);
      const std::optional<Wynik> wynik = grajMecz(sesja, wpisy);
      if (!wynik) {
        return 0;
      }
      if (poMeczu) {
        poMeczu(*poziom, *wynik, sesja.przebieg());
      }
    } else {
      wypiszWiersz(tekstBrakuPoziomu());
      wypiszWiersz();
      if (*wpis == 0) {  // the menu's way out
        return 0;
      }
    }
  }
}
