// Draws from the system's random source, for the master level without a
// seed: getrandom(2) through getentropy, in the browser
// crypto.getRandomValues. No clock and no earlier match tells the next
// draw, so the master's moves cannot be foreseen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "mecz/losowanie.h"

class LosowanieSystemowe final : public Losowanie {
 public:
  // Nothing to seed: every draw is fresh.
  void zasiej() override {}
  // Uniform on 0 .. modul - 1 (modul > 0), without the bias of a bare
  // remainder.
  int losuj(int modul) override;

 private:
  std::uint32_t slowo();

  // Taken from the system 256 bytes at a time, the most one call gives.
  std::array<std::uint32_t, 64> bufor_{};
  std::size_t uzyte_ = bufor_.size();
};
