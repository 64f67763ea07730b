/*
 * The stored move counts act as a check on the stored course: a review is handed out only when
 * replaying gives both, otherwise a reason takes its place.
 */
#include "historia/przegladRekordu.h"

PrzegladRekordu przegladRekordu(Rozwiazania& rozwiazania, const Rekord& rekord) {
  const std::optional<Przebieg> przebieg = przebiegRekordu(rekord);
  if (!przebieg) {
    return {std::nullopt, BrakPrzegladu::bezPrzebiegu};
  }
  std::optional<Przeglad> p = przegladMeczu(rozwiazania, rekord.poziom, *przebieg);
  if (!p || p->wynik.ruchyUcieczki != rekord.ruchyUcieczki ||
      p->wynik.ruchyPogoni != rekord.ruchyPogoni) {
    return {std::nullopt, BrakPrzegladu::uszkodzony};
  }
  return {std::move(p), BrakPrzegladu::zaden};
}
