/*
 * Prompts for a cell and returns the number read without checking its range.
 */
#include "plansza/wczytajPole.h"

#include "konsola.h"

std::optional<int> wczytajPole() {
  wypiszWiersz("Podaj numer pola, w ktore chcesz sie przesunac.");
  return wczytajLiczbe(std::cin);
}

void odmowRuchu() {
  wypiszWiersz("Ten ruch nie jest dozwolony.");
}
