/*
 * Runs the menu loop: greets, reads a level number, shows the board and plays the match, then
 * starts over. An entry of 0, an empty read or a match that returns false ends it with status 0.
 */
#include "menu.h"

#include "konsola.h"
#include "mecz/grajLatwy.h"
#include "mecz/grajTrudny.h"
#include "plansza/gracz.h"
#include "pokazPlansze.h"

int menuGlowne() {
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
    const std::optional<int> poziom = wczytajLiczbe(std::cin);
    if (!poziom) {
      return 0;
    }
    // Stays true when no match is played, so an unknown number such as 7 brings the menu back.
    bool wejscieTrwa = true;
    if (*poziom == 1) {
      wypiszWiersz("Latwy? OK, jedziemy.");
      pokazPlansze(komputer, ty);
      wejscieTrwa = grajLatwy(komputer, ty);
    } else if (*poziom == 2) {
      wypiszWiersz("Trudny? OK, jedziemy.");
      pokazPlansze(komputer, ty);
      wejscieTrwa = grajTrudny(komputer, ty);
    } else {
      wypiszWiersz("Takiego poziomu chyba nie ma.");
      wypiszWiersz();
    }
    // Dereferencing poziom is valid here because the empty case has already returned.
    if (!wejscieTrwa || *poziom == 0) {
      return 0;
    }
  }
}
