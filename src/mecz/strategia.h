// The computer's choice at the master level (3): a mixed strategy worked out
// beforehand for every situation of a turn, drawn with one result of the
// game's own generator, so that a seed replays a match in every front end.
#pragma once

#include <array>
#include <cstdint>

// The weights of a strategy add up to this: a draw of the generator
// reduced by it picks a cell with its weight's chance.
inline constexpr int wagaCala = 1 << 30;

class StrategiaKomputera {
 public:
  StrategiaKomputera() = default;
  StrategiaKomputera(const StrategiaKomputera&) = delete;
  StrategiaKomputera& operator=(const StrategiaKomputera&) = delete;
  virtual ~StrategiaKomputera() = default;

  // The weight of each cell c (index c, 1-9) that the computer on
  // `komputer` may move to, in round `runda` with the player on `ty`, after
  // `ruchy` moves of this round and `ruchyUcieczki` of round 1.
  virtual std::array<std::int32_t, 10> wagi(int runda, int komputer, int ty, int ruchy,
                                            int ruchyUcieczki) const = 0;
};

// The cell that a draw `los` (0 <= los < wagaCala) picks.
int wybierzPole(const std::array<std::int32_t, 10>& wagi, int los);
