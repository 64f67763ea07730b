// The dialogue's ending signals (SIGINT, SIGTERM, SIGHUP) while it keeps a
// history: instead of dying at once, with records that wait for the lock
// lost, the game notes the signal, stops asking, writes or counts what
// waits, and then dies by the same signal, as it would have.
#pragma once

// Catches those of the signals that are at their default action (one that
// the game was started with ignored stays ignored). The handler notes the
// first signal and puts /dev/null on standard input, so that the dialogue's
// next read, or the one under way (interrupted: there is no SA_RESTART),
// meets the end of the input; a wait for the history's lock is cut short too.
void przechwycPrzerwanie();

// The signal that came, or 0.
int sygnalPrzerwania();

// Ends the program by the signal `numer` with its default action.
[[noreturn]] void zginOdSygnalu(int numer);
