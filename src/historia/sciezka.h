#pragma once

#include <string>

// Where the history lives: $XDG_STATE_HOME/poscig/wyniki if that variable
// holds an absolute path, else $HOME/.local/state/poscig/wyniki. Empty when
// neither gives an absolute path (no home to keep it in).
std::string sciezkaHistorii();
