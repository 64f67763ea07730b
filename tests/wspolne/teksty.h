// Lines of the game that many tests expect, each with its line end.
#pragma once

#include <string>

inline const char* const pytanieOPoziom =
    "Podaj odpowiednia liczbe: 1, jesli chcesz latwy poziom trudnosci; 2, jesli trudny.\n";
inline const char* const pytanie = "Podaj numer pola, w ktore chcesz sie przesunac.\n";
inline const char* const odmowa = "Ten ruch nie jest dozwolony.\n";
inline const char* const wykrzykniki = "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n";
inline const char* const zmiana = "OK. Teraz ty scigasz, a komputer jest sciganym.\n\n";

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
