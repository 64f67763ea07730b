#include "mecz/generatorGlibc.h"

void GeneratorGlibc::zasiej(std::uint32_t ziarno) {
  // The state is filled by the minimal standard generator, 16807 * x mod
  // (2^31 - 1), by Schrage's method on 32-bit words, from the seed (0 is
  // taken as 1); the seed is reinterpreted as a signed word, as the C
  // library does.
  std::int32_t slowo = static_cast<std::int32_t>(ziarno == 0 ? 1 : ziarno);
  stan_[0] = slowo;
  for (std::size_t i = 1; i < stan_.size(); ++i) {
    const std::int64_t gora = slowo / 127773;
    const std::int64_t dol = slowo % 127773;
    slowo = static_cast<std::int32_t>(16807 * dol - 2836 * gora);
    if (slowo < 0) {
      slowo += 2147483647;
    }
    stan_[i] = slowo;
  }
  przod_ = 3;
  tyl_ = 0;
  // The first 310 results are thrown away.
  for (int i = 0; i < 310; ++i) {
    losuj();
  }
}

int GeneratorGlibc::losuj() {
  // Each result adds the word 31 places back to the one 3 places back, on
  // 32 bits, and gives all but its lowest bit.
  const std::uint32_t suma =
      static_cast<std::uint32_t>(stan_[przod_]) + static_cast<std::uint32_t>(stan_[tyl_]);
  stan_[przod_] = static_cast<std::int32_t>(suma);
  przod_ = (przod_ + 1) % stan_.size();
  tyl_ = (tyl_ + 1) % stan_.size();
  return static_cast<int>(suma >> 1);
}

void LosowanieGlibc::zasiej() {
  if (ziarno_ || zrodlo_ == nullptr) {
    generator_.zasiej(ziarno_.value_or(1));
    return;
  }
  // The seed in two halves of 16 bits, each well within any source's range.
  const auto gora = static_cast<std::uint32_t>(zrodlo_->losuj(1 << 16));
  const auto dol = static_cast<std::uint32_t>(zrodlo_->losuj(1 << 16));
  generator_.zasiej(gora << 16 | dol);
}
