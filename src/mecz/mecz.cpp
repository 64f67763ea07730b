#include "mecz/mecz.h"

#include "mecz/komunikaty.h"
#include "pokazPlansze.h"

std::optional<Wynik> rozegrajMecz(Gracz komputer, Gracz ty, Losowanie& los, Runda ucieczka,
                                  Runda pogon) {
  los.zasiej();
  const std::optional<int> ruchyUcieczki = ucieczka(komputer, ty, los);
  if (!ruchyUcieczki) {
    return std::nullopt;
  }
  koniecRundy("Zostales zlapany. Ilosc ruchow: ", *ruchyUcieczki);
  zmianaRol();

  komputer.setPole(9);
  ty.setPole(1);
  pokazPlansze(komputer, ty);
  const std::optional<int> ruchyPogoni = pogon(komputer, ty, los);
  if (!ruchyPogoni) {
    return std::nullopt;
  }
  koniecRundy("Zlapales go. Ilosc ruchow: ", *ruchyPogoni);
  podsumowanie(*ruchyUcieczki, *ruchyPogoni);
  return Wynik{*ruchyUcieczki, *ruchyPogoni};
}
