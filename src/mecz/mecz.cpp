#include "mecz/mecz.h"

#include "mecz/komunikaty.h"
#include "pokazPlansze.h"

std::optional<Wynik> rozegrajMecz(int poziom, Gracz komputer, Gracz ty, Losowanie& los,
                                  ZrodloWpisow& wpisy, Runda ucieczka, Runda pogon) {
  los.zasiej();
  Sytuacja sytuacja;
  sytuacja.poziom = poziom;
  const std::optional<int> ruchyUcieczki = ucieczka(komputer, ty, los, wpisy, sytuacja);
  if (!ruchyUcieczki) {
    return std::nullopt;
  }
  koniecRundy("Zostales zlapany. Ilosc ruchow: ", *ruchyUcieczki);
  zmianaRol();

  komputer.setPole(9);
  ty.setPole(1);
  pokazPlansze(komputer, ty);
  sytuacja.runda = 2;
  sytuacja.ruchyUcieczki = *ruchyUcieczki;
  const std::optional<int> ruchyPogoni = pogon(komputer, ty, los, wpisy, sytuacja);
  if (!ruchyPogoni) {
    return std::nullopt;
  }
  koniecRundy("Zlapales go. Ilosc ruchow: ", *ruchyPogoni);
  podsumowanie(*ruchyUcieczki, *ruchyPogoni);
  return Wynik{*ruchyUcieczki, *ruchyPogoni};
}
