// The yardstick of the dialogue's speed: writes the lines of a file as the
// dialogue writes its own, each followed by a flush, so that a dialogue
// measured against it pays only for its game and its words.
//   poscig_petla PLIK
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: poscig_petla FILE\n";
    return 2;
  }
  std::ifstream plik(argv[1]);
  std::vector<std::string> wiersze;
  for (std::string wiersz; std::getline(plik, wiersz);) {
    wiersze.push_back(wiersz);
  }
  for (const std::string& wiersz : wiersze) {
    std::cout << wiersz << '\n' << std::flush;
  }
  return std::cout.good() ? 0 : 1;
}
