// The terminal under the full-screen mode: whether there is one to draw
// on, how it is set up and left, and the wait for the next key.
#pragma once

#include <string>

// Why the full screen cannot be drawn here (no terminal on standard input
// and output, TERM unset, dumb or unable to move the cursor), or "".
std::string bladTerminala();

// Sets up the terminal that ncurses has just opened: Esc alone acts after
// the wait for the rest of a sequence (czekanieNaReszteMs), Ctrl-S and Ctrl-Q are keys (no flow
// control that would freeze the screen), and the numeric keypad's keys are known on every terminal,
// in the application mode where the terminal's own description leaves them out. True if that mode
// had to be turned on by hand (and so off at the end).
bool przygotujTerminal();

// Leaves the terminal as it was: the keypad's mode off if it was turned on
// by hand, and on a terminal without an alternate screen the game's screen
// cleared. Called before endwin.
void zostawTerminal(bool trybKlawiatury);

// Sleeps until a key is waiting on standard input or a signal comes (an
// ending one through `deskryptorSygnalow`, or a resize): the game does not
// wake otherwise. False once the terminal has gone (hung up, its SIGHUP
// ignored or never sent): no key will come, and the wait would not sleep.
bool czekajNaWejscie(int deskryptorSygnalow);
