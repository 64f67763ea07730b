#include "mecz/strategia.h"

int wybierzPole(const std::array<std::int32_t, 10>& wagi, int los) {
  int ostatnie = 0;
  for (int pole = 1; pole <= 9; ++pole) {
    if (wagi[static_cast<std::size_t>(pole)] <= 0) {
      continue;
    }
    ostatnie = pole;
    if (los < wagi[static_cast<std::size_t>(pole)]) {
      return pole;
    }
    los -= wagi[static_cast<std::size_t>(pole)];
  }
  return ostatnie;  // weights that fall short of the whole: the last cell
}
