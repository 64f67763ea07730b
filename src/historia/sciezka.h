#pragma once

#include <chrono>
#include <string>

// Where the history lives: $XDG_STATE_HOME/poscig/wyniki if that variable
// holds an absolute path, else $HOME/.local/state/poscig/wyniki. Empty when
// neither gives an absolute path (no home to keep it in).
std::string sciezkaHistorii();

// How long the history's lock may stay with a holder that changes nothing
// before a match's record waits in the session: 2 s, or as many
// milliseconds (1 to 600000) as POSCIG_CZEKANIE_ZAMKU_MS says, so that the
// tests of the wait need not wait for seconds.
std::chrono::milliseconds czekanieNaZamek();
