// The game's levels and what each one is: the one table that the match,
// the hints and every front end read, so that no level is told apart by
// its number anywhere else.
#pragma once

#include <array>
#include <optional>

enum class Poziom { latwy, trudny, mistrz };

inline constexpr std::array<Poziom, 3> wszystkiePoziomy{Poziom::latwy, Poziom::trudny,
                                                        Poziom::mistrz};

// How the computer chooses its cell.
enum class RuchKomputera {
  losowy,     // at random, after the player
  regulami,   // first, unseen, by its fixed rules for each pair of cells
  rownowaga,  // first, unseen, from its equilibrium strategy
};

// What a hint gives as its figure: the chance of a win with best play, or
// the expected score of the match (a win 1, a draw 1/2) with both sides
// playing best.
enum class RodzajPodpowiedzi { szansaWygranej, oczekiwanyWynik };

struct OpisPoziomu {
  Poziom poziom;
  int numer;                // what the player types or presses for it
  RuchKomputera komputer;   // how the computer chooses
  bool odmowaKosztujeTure;  // a refused entry loses the turn (the wait)
  RodzajPodpowiedzi podpowiedz;
  const char* klucz;  // its short name: "latwy", "trudny", "mistrz"
};

const OpisPoziomu& opis(Poziom poziom);

// The level of a number typed or pressed; std::nullopt for any other.
std::optional<Poziom> poziomONumerze(int numer);

inline int numer(Poziom poziom) {
  return opis(poziom).numer;
}
