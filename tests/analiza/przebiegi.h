// Pieces of the dialogue that the transcripts of the analysis tests share.
#pragma once

#include <string>

#include "wspolne/teksty.h"

// The greeting and the level prompt, after their three empty lines.
inline const std::string powitanie =
    "\n\n\n"
    "Hejka. Zasady gry znajdziesz w pliku readme.txt. W pierwszej rundzie uciekasz, w drugiej "
    "gonisz. Wpisujesz numer pola, na ktore chcesz sie ruszyc i wciskasz ENTER. No dobra, "
    "gramy.\n" +
    std::string(pytanieOPoziom);

// A board from its nine cells in a row, "K2345678T", as the game draws it.
inline std::string plansza(const std::string& pola) {
  std::string wynik;
  for (std::size_t i = 0; i < 9; ++i) {
    wynik += pola.at(i);
    wynik += i % 3 == 2 ? '\n' : ' ';
  }
  return wynik + "\n";
}
