#include "mecz/losowanie.h"

#include <cstdlib>
#include <ctime>

void zasiejLosowanie() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
}

int losuj() {
  return std::rand();
}
