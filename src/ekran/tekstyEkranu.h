// The words of the full-screen mode: what its player reads and the keys it
// names. The dialogue's prompts to type stay in the dialogue; here the key
// line says what each key does, and the hint names a key.
#pragma once

#include <string>
#include <vector>

#include "analiza/rozwiazanie.h"

// The key line of each screen, and what a key does while a capture shows.
const char* klawiszeWyboru();
const char* klawiszeGry(int poziom);
const char* klawiszeZlapania();
const char* klawiszePoMeczu();
const char* klawiszePrzewijania();

// What the player is asked for on the level choice and on quitting.
const char* tekstWyboruPoziomu();
const char* tekstPytaniaOKoniec();
// The answer to the wait, 0 at the hard level.
const char* tekstCzekania();

// What the letters on the board mean (and the hint's mark, with hints on).
std::string legenda(bool podpowiedzi);

// The level and the round, and the count of the moves.
std::string wierszStanuMeczu(int poziom, int runda);
std::string wierszRuchow(int runda, int ruchy, int ruchyUcieczki);

// The hint: the key to press (a cell's digit, or 0 to wait) and the chance.
std::string podpowiedzEkranu(const Decyzja& decyzja);

// The help: the keys with what they do, and the rules in short.
struct WierszPomocy {
  const char* klawisz;
  const char* opis;
};
std::vector<WierszPomocy> wierszePomocy();
const char* zasadyWSkrocie();

// A terminal too small: the size that the game needs.
std::string prosbaOWiekszyTerminal(int kolumny, int wiersze);
