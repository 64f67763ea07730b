// The keys of the full-screen mode: escape sequences read whole, and which
// entry of the dialogue a key stands for.
#pragma once

#include <functional>

#include "sesja/czynnosc.h"

// What czytajKlawisz gives besides a key of ncurses.
inline constexpr int brakKlawisza = -1;      // nothing waits (ncurses' ERR)
inline constexpr int klawiszEsc = -2;        // Esc alone
inline constexpr int klawiszPominiety = -3;  // a sequence that means nothing here

// Reads one key through `nastepny` (ncurses' getch without waiting, ERR when
// nothing more has come). A sequence that ncurses did not know is taken
// whole and ignored: CSI (ESC [ ... final byte), SS3 (ESC O and one byte),
// Alt with a key (ESC and the key), a mouse report in an encoding that the
// game did not ask for; so no byte inside one reaches the game as a key.
int czytajKlawisz(const std::function<int()>& nastepny);

// What `klawisz` does from the player's cell `ty`: a digit 1-9 is that
// cell, a direction (arrows, the keypad, h j k l y u b n) the step that way
// (which may lead off the board), '.', space or the keypad's centre the
// player's own cell, 0 the wait; any other key makes no move.
Czynnosc czynnoscZKlawisza(int klawisz, int ty);
