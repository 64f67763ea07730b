// Who answers the game's questions: the player at the console, or the game
// itself. The matches tell it what the player can see at every move prompt.
#pragma once

#include <optional>

// What the player knows when asked for a move.
struct Sytuacja {
  int poziom = 1;           // 1 easy, 2 hard
  int runda = 1;            // 1 the player flees, 2 the player chases
  int komputer = 1;         // the computer's cell on the last board shown
  int ty = 9;               // the player's cell
  int odmowyOdPlanszy = 0;  // refused entries since that board (hard level)
  int ruchy = 0;            // the player's legal moves so far in this round
  int ruchyUcieczki = 0;    // round 1's count, once in round 2
};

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
};

// The player at the console: every answer is read from standard input.
class WpisyZKonsoli : public ZrodloWpisow {
 public:
  std::optional<int> poziom() override;
  std::optional<int> ruch(const Sytuacja& sytuacja) override;
};
