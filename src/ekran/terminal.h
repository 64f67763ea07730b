// The terminal under the full-screen mode: whether there is one to draw
// on, and the signals that end the mode.
#pragma once

#include <csignal>
#include <string>

// Why the full screen cannot be drawn here (no terminal on standard input
// and output, TERM unset, dumb or unable to move the cursor), or "".
std::string bladTerminala();

// Ctrl-C, SIGTERM and SIGHUP: blocked while the mode runs and looked for
// between keys, so that no handler of ours runs amid ncurses' own work.
sigset_t sygnalyKonca();

// The first of `zbior` that is waiting to be delivered, or 0.
int czekajacySygnal(const sigset_t& zbior);
