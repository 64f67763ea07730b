#include "konsola/wczytajPole.h"

#include "konsola/konsola.h"
#include "teksty/teksty.h"

std::optional<int> wczytajPole() {
  zapytajOPole();
  return wczytajLiczbe(std::cin);
}

void zapytajOPole() {
  wypiszWiersz(tekstPytaniaORuch());
}

void odmowRuchu() {
  wypiszWiersz(tekstOdmowy());
}
