#include "konsola/konsola.h"

#include <limits>

#include "historia/przerwanie.h"

void zakonczWiersz() {
  std::cout << '\n' << std::flush;
}

std::optional<int> wczytajLiczbe(std::istream& wejscie) {
  if (wejscie.fail() && !wejscie.eof()) {
    // The last read met letters, a lone sign or an overflow: drop the rest
    // of that line so that the player can type again.
    wejscie.clear();
    wejscie.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  if (!std::cout.good() || Przerwanie::sygnal() != 0) {
    // Nobody sees the dialogue any more: asking would only spin. Or an
    // ending signal came: what is left of the input is not played.
    return std::nullopt;
  }
  wejscie >> std::ws;
  if (!wejscie.good()) {
    return std::nullopt;
  }
  int liczba = 0;
  wejscie >> liczba;
  return liczba;
}
