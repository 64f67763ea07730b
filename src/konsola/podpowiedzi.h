#pragma once

#include "analiza/rozwiazania.h"
#include "konsola/wpisy.h"

// The player at the console, told before every move prompt the best entry
// for the match and the chance of winning it with best play from there;
// after a refused entry at the hard level, that it was the wait that the
// hint may have offered, and the computer has moved.
// The solutions, worked out when first needed, may be shared with the match
// (the master level's computer plays from the same equilibrium).
class WpisyZPodpowiedziami final : public WpisyZKonsoli {
 public:
  explicit WpisyZPodpowiedziami(Rozwiazania& rozwiazania) : rozwiazania_(rozwiazania) {}
  std::optional<int> ruch(const Sytuacja& sytuacja) override;
  void poCzekaniu() override;

 private:
  Rozwiazania& rozwiazania_;
};
