#pragma once

// The main loop: greeting, level menu, one match of the chosen level, and
// again, until the player enters 0 or the input ends. Returns the exit status.
int menuGlowne();
