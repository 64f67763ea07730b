#include "konsola/menu.h"

#include "konsola/konsola.h"
#include "konsola/pokazPlansze.h"
#include "konsola/rozgrywka.h"
#include "plansza/gracz.h"
#include "sesja/przeciwnik.h"
#include "teksty/teksty.h"

int menuGlowne(Losowanie& los, ZrodloWpisow& wpisy, const PoMeczu& poMeczu,
               UstawieniaMenu ustawienia) {
  // Made once; every match gets copies, so each starts from cells 1 and 9.
  const Gracz komputer;
  const Gracz ty(1);
  Sesja sesja(los, ustawienia.losowanieMistrza);
  for (bool pierwszy = true;; pierwszy = false) {
    wypiszWiersz();
    wypiszWiersz();
    wypiszWiersz();
    wypiszWiersz(tekstPowitania());
    std::optional<int> wpis;
    if (pierwszy && ustawienia.pierwszyPoziom) {
      wpis = numer(*ustawienia.pierwszyPoziom);
    } else {
      wypiszWiersz(tekstPytaniaOPoziom(ustawienia.mistrz != nullptr));
      wpis = wpisy.poziom();
    }
    if (!wpis) {
      return 0;
    }
    // The level typed, if the menu offers it: the master only with its
    // strategy at hand.
    const std::optional<Poziom> poziom = poziomONumerze(*wpis);
    if (const std::optional<Przeciwnik> przeciwnik =
            poziom ? przeciwnikPoziomu(*poziom, ustawienia.mistrz) : std::nullopt) {
      wypiszWiersz(tekstPotwierdzeniaPoziomu(przeciwnik->poziom()));
      pokazPlansze(komputer, ty);
      sesja.zacznij(*przeciwnik, komputer, ty);
      const std::optional<Wynik> wynik = grajMecz(sesja, wpisy);
      if (!wynik) {
        return 0;
      }
      if (poMeczu) {
        poMeczu(przeciwnik->poziom(), *wynik, sesja.przebieg());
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
