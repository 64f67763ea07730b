// Who answers the game's questions: the player at the console, or the game
// itself. The matches tell it what the player can see at every move prompt.
#pragma once

#include <optional>

#include "mecz/sytuacja.h"

class ZrodloWpisow {
 public:
  ZrodloWpisow() = default;
  ZrodloWpisow(const ZrodloWpisow&) = delete;
  ZrodloWpisow& operator=(const ZrodloWpisow&) = delete;
  virtual ~ZrodloWpisow() = default;

  // The answer to the level prompt, which the menu has written.
  // std::nullopt: the input has ended.
  virtual std::optional<int> poziom() = 0;
  // Writes the move prompt and returns the entry, unchecked.
  virtual std::optional<int> ruch(const Sytuacja& sytuacja) = 0;
  // After a refused entry that let the turn go by (a wait): what more the
  // player is told besides the refusal. Nothing, unless the hints are on.
  virtual void poCzekaniu() {}
};

// The player at the console: every answer is read from standard input.
class WpisyZKonsoli : public ZrodloWpisow {
 public:
  std::optional<int> poziom() override;
  std::optional<int> ruch(const Sytuacja& sytuacja) override;
};
