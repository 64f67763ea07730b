#include "konsola/menu.h"

#include "konsola/konsola.h"
#include "konsola/pokazPlansze.h"
#include "konsola/rozgrywka.h"
#include "plansza/gracz.h"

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
    wypiszWiersz(
        "Hejka. Zasady gry znajdziesz w pliku readme.txt. W pierwszej rundzie uciekasz, w drugiej "
        "gonisz. Wpisujesz numer pola, na ktore chcesz sie ruszyc i wciskasz ENTER. No dobra, "
        "gramy.");
    wypiszWiersz(
        "Podaj odpowiednia liczbe: 1, jesli chcesz latwy poziom trudnosci; 2, jesli trudny.");
    const std::optional<int> poziom = wpisy.poziom();
    if (!poziom) {
      return 0;
    }
    if (*poziom == 1 || *poziom == 2) {
      const bool latwy = *poziom == 1;
      wypiszWiersz(latwy ? "Latwy? OK, jedziemy." : "Trudny? OK, jedziemy.");
      pokazPlansze(komputer, ty);
      const std::optional<Wynik> wynik = grajPoziom(*poziom, komputer, ty, los, wpisy);
      if (!wynik) {
        return 0;
      }
      if (poMeczu) {
        poMeczu(*poziom, *wynik);
      }
    } else {
      wypiszWiersz("Takiego poziomu chyba nie ma.");
      wypiszWiersz();
      if (*poziom == 0) {
        return 0;
      }
    }
  }
}
