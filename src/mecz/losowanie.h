// The one way in which the matches and the computer's policies use a random
// generator. The game plays on the C library's (the master without a seed
// on the system's source, losowanieSystemowe); the tests script the
// results, and the analysis feeds every remainder in turn to the same
// policies.
#pragma once

#include <cstdint>
#include <optional>

class Losowanie {
 public:
  Losowanie() = default;
  Losowanie(const Losowanie&) = delete;
  Losowanie& operator=(const Losowanie&) = delete;
  virtual ~Losowanie() = default;

  // Called once at the start of every match.
  virtual void zasiej() = 0;
  // One result of the generator reduced by `modul`: 9, 10 or 100 for the
  // policies, wagaCala (2^30) for a move drawn from a strategy's weights,
  // 2^16 for each half of the page's seed drawn from the system. Every
  // modul is at most 2^30, within what rand() returns.
  virtual int losuj(int modul) = 0;
};

// The C library's generator: srand at every match, with the time or with a
// fixed seed so that a match can be replayed; rand() % modul for each draw.
class LosowanieC final : public Losowanie {
 public:
  // `raz`: seed only at the first match, so that a run of many matches
  // replays as a whole instead of repeating one match.
  explicit LosowanieC(std::optional<std::uint32_t> ziarno = std::nullopt, bool raz = false)
      : ziarno_(ziarno), raz_(raz) {}
  void zasiej() override;
  int losuj(int modul) override;

 private:
  std::optional<std::uint32_t> ziarno_;
  bool raz_;
  bool zasiane_ = false;
};
