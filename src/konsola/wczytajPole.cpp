#include "konsola/wczytajPole.h"

#include "konsola/konsola.h"

std::optional<int> wczytajPole() {
  zapytajOPole();
  return wczytajLiczbe(std::cin);
}

void zapytajOPole() {
  wypiszWiersz("Podaj numer pola, w ktore chcesz sie przesunac.");
}

void odmowRuchu() {
  wypiszWiersz("Ten ruch nie jest dozwolony.");
}
