#include "konsola/menu.h"

#include "konsola/konsola.h"
#include "konsola/pokazPlansze.h"
#include "konsola/rozgrywka.h"
#include "plansza/gracz.h"
#include "teksty/teksty.h"

std::optional<Wynik> grajPoziom(int poziom, Gracz komputer, Gracz ty, Losowanie& los,
                                ZrodloWpisow& wpisy, const StrategiaKomputera* strategia) {
  if (poziom == 3) {
    Mecz mecz(3, los, komputer, ty, strategia);
    return grajMecz(mecz, wpisy);
  }
  return poziom == 1 ? grajLatwy(komputer, ty, los, wpisy) : grajTrudny(komputer, ty, los, wpisy);
}

int menuGlowne(Losowanie& los, ZrodloWpisow& wpisy, const PoMeczu& poMeczu,
               UstawieniaMenu ustawienia) {
  // Made once; every match gets copies, so each starts from cells 1 and 9.
  const Gracz komputer;
  const Gracz ty(1);
  for (bool pierwszy = true;; pierwszy = false) {
    wypiszWiersz();
    wypiszWiersz();
    wypiszWiersz();
    wypiszWiersz(tekstPowitania());
    std::optional<int> poziom = ustawienia.pierwszyPoziom;
    if (!pierwszy || ustawienia.pierwszyPoziom == 0) {
      wypiszWiersz(tekstPytaniaOPoziom());
      poziom = wpisy.poziom();
    }
    if (!poziom) {
      return 0;
    }
    if (*poziom == 1 || *poziom == 2 || (*poziom == 3 && ustawienia.mistrz != nullptr)) {
      wypiszWiersz(tekstPotwierdzeniaPoziomu(*poziom));
      pokazPlansze(komputer, ty);
      Losowanie& losowanie = *poziom == 3 && ustawienia.losowanieMistrza != nullptr
                                 ? *ustawienia.losowanieMistrza
                                 : los;
      const std::optional<Wynik> wynik =
          grajPoziom(*poziom, komputer, ty, losowanie, wpisy, ustawienia.mistrz);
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
