// The generator for the fuzzer: the C library's, with a fixed seed at every
// match, so that a finding replays exactly.
#include <cstdlib>

#include "mecz/losowanie.h"

void zasiejLosowanie() {
  std::srand(20261215u);
}

int losuj() {
  return std::rand();
}
