#pragma once

#include "analiza/rozwiazania.h"
#include "konsola/wpisy.h"

// The player at the console, told before every move prompt the best entry
// for the match and the chance of winning it with best play from there.
class WpisyZPodpowiedziami final : public WpisyZKonsoli {
 public:
  std::optional<int> ruch(const Sytuacja& sytuacja) override;
  // The solutions that the hints come from, for the match to share.
  Rozwiazania& rozwiazania() { return rozwiazania_; }

 private:
  Rozwiazania rozwiazania_;
};
