// The generator behind the GNU C library's rand() and srand(), written out
// from its published description (the additive feedback generator of
// random(3) with the default 128-byte state, seeded by a Lehmer generator),
// so that a seed gives the same match where the C library is another one,
// as in the browser.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "mecz/losowanie.h"

class GeneratorGlibc {
 public:
  explicit GeneratorGlibc(std::uint32_t ziarno = 1) { zasiej(ziarno); }
  // As srand(ziarno).
  void zasiej(std::uint32_t ziarno);
  // As rand(): 0 to 2147483647.
  int losuj();

 private:
  std::array<std::int32_t, 31> stan_{};
  std::size_t przod_ = 3;
  std::size_t tyl_ = 0;
};

// Draws for the matches from that generator: seeded at every match with
// the given seed, as LosowanieC does with the C library's; without one,
// with a seed drawn from `zrodlo` (the system's source) at every match.
class LosowanieGlibc final : public Losowanie {
 public:
  explicit LosowanieGlibc(std::uint32_t ziarno) : ziarno_(ziarno) {}
  LosowanieGlibc(std::optional<std::uint32_t> ziarno, Losowanie& zrodlo)
      : ziarno_(ziarno), zrodlo_(&zrodlo) {}
  void zasiej() override;
  int losuj(int modul) override { return generator_.losuj() % modul; }

 private:
  std::optional<std::uint32_t> ziarno_;
  Losowanie* zrodlo_ = nullptr;
  GeneratorGlibc generator_;
};
