// Lines of the game that many tests expect, each with its line end.
#pragma once

inline const char* const pytanieOPoziom =
    "Podaj odpowiednia liczbe: 1, jesli chcesz latwy poziom trudnosci; 2, jesli trudny.\n";
inline const char* const pytanie = "Podaj numer pola, w ktore chcesz sie przesunac.\n";
inline const char* const odmowa = "Ten ruch nie jest dozwolony.\n";
inline const char* const wykrzykniki = "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n";
inline const char* const zmiana = "OK. Teraz ty scigasz, a komputer jest sciganym.\n\n";
