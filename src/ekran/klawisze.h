// The keys of the full-screen mode: escape sequences read whole, and which
// entry of the dialogue a key stands for.
#pragma once

#include <functional>

#include "sesja/czynnosc.h"

// What czytajKlawisz gives besides a key of ncurses.
inline constexpr int brakKlawisza = -1;      // nothing waits (ncurses' ERR)
inline constexpr int klawiszEsc = -2;        // Esc alone
inline constexpr int klawiszPominiety = -3;  // a sequence that means nothing here

// How long the rest of an escape sequence is waited for once it has begun:
// a terminal or a connection may cut one anywhere, and a pause this long
// must not make its digits moves.
inline constexpr int czekanieNaReszteMs = 200;

// Reads one key through `nastepny` (ncurses' getch, waiting up to the
// given milliseconds, ERR when nothing has come by then). A sequence that
// ncurses did not know is taken whole: the keypad's centre (NumLock off:
// ESC O E, ESC [ E) is KEY_B2; Home and End as terminals send them
// whatever their description says (ESC [ 1 ~ or 7 ~, ESC [ H, ESC O H;
// ESC [ 4 ~ or 8 ~, ESC [ F, ESC O F, and Find and Select, which a VT220
// has there), PgUp and PgDn (ESC [ 5 ~, 6 ~) are those keys; anything
// else is ignored: CSI (ESC [ ...
// final byte), SS3 (ESC O and one byte), an old-style mouse report (ESC [
// M and exactly three bytes), Alt with a key (ESC and the key), so no byte
// inside one reaches the game as a key. The byte after ESC is not waited
// for (ncurses has waited its ESCDELAY for it); the ones after that are,
// up to czekanieNaReszteMs each.
int czytajKlawisz(const std::function<int(int czekanieMs)>& nastepny);

// What `klawisz` does from the player's cell `ty`: a digit 1-9 is that
// cell, a direction (arrows, the keypad, h j k l y u b n) the step that way
// (which may lead off the board), '.', space or the keypad's centre the
// player's own cell, 0 the wait; any other key makes no move.
Czynnosc czynnoscZKlawisza(int klawisz, int ty);
