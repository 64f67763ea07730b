// A session for the dialogue's tests in this process.
#pragma once

#include "sesja/sesja.h"

// A session whose every draw is the script's (skryptLosowan), as the
// dialogue's without --poziom 3: the master is not offered.
Sesja sesjaSkryptu();
