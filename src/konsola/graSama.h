// The game playing the player's side with the best strategy for the match,
// from nothing but what the player is shown.
#pragma once

#include <cstdint>
#include <optional>

#include "analiza/rozwiazanie.h"
#include "konsola/wpisy.h"

class GraSama final : public ZrodloWpisow {
 public:
  // Plays level `poziom` once, then leaves at the menu; with `wypisujWpisy` every
  // entry is written after its prompt, as if typed.
  GraSama(const Rozwiazanie& rozwiazanie, int poziom, bool wypisujWpisy);
  std::optional<int> poziom() override;
  std::optional<int> ruch(const Sytuacja& sytuacja) override;

 private:
  const Rozwiazanie& rozwiazanie_;
  int poziom_;
  bool wypisujWpisy_;
  bool zagrane_ = false;
};

struct Zliczenie {
  std::uint64_t wygrane = 0;
  std::uint64_t remisy = 0;
  std::uint64_t przegrane = 0;
};

// Plays `mecze` matches of `poziom` by itself as they are always played,
// with their dialogue discarded, and counts how they ended.
Zliczenie grajPoCichu(const Rozwiazanie& rozwiazanie, int poziom, std::uint64_t mecze,
                      Losowanie& los);

// Plays `poziom` by itself: with no number of matches, one match as a whole
// dialogue; with one (even 1), that many as a summary of wins, draws and
// losses beside their exact chances. Nothing is recorded in the history.
void grajSama(int poziom, std::optional<std::uint32_t> ileMeczow,
              std::optional<std::uint32_t> ziarno);
