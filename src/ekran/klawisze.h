// The keys of the full-screen mode: which entry of the dialogue a key
// stands for.
#pragma once

#include <optional>

// The entry that key `klawisz` (as ncurses' getch gives it) makes from the
// player's cell `ty`: a digit is the cell itself, a direction (arrows, the
// keypad with NumLock off, h j k l y u b n) the neighbouring cell that way,
// and '.', space or the keypad's centre the player's own cell. A direction
// that would leave the board gives 0, an entry out of reach, refused as a
// typed one would be. std::nullopt: the key makes no entry.
std::optional<int> wpisZKlawisza(int klawisz, int ty);
