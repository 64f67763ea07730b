#include "mecz/mecz.h"

#include "mecz/komunikaty.h"
#include "mecz/losowanie.h"
#include "pokazPlansze.h"

bool rozegrajMecz(Gracz komputer, Gracz ty, Runda ucieczka, Runda pogon) {
  zasiejLosowanie();
  const std::optional<int> ruchyUcieczki = ucieczka(komputer, ty);
  if (!ruchyUcieczki) {
    return false;
  }
  koniecRundy("Zostales zlapany. Ilosc ruchow: ", *ruchyUcieczki);
  zmianaRol();

  komputer.setPole(9);
  ty.setPole(1);
  pokazPlansze(komputer, ty);
  const std::optional<int> ruchyPogoni = pogon(komputer, ty);
  if (!ruchyPogoni) {
    return false;
  }
  koniecRundy("Zlapales go. Ilosc ruchow: ", *ruchyPogoni);
  podsumowanie(*ruchyUcieczki, *ruchyPogoni);
  return true;
}
