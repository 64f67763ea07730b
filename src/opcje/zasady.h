#pragma once

// Shows the rules: on a terminal through the player's pager ($PAGER, else
// `pager`), elsewhere or when no pager starts, written plainly. Returns
// false if they could not be written.
bool pokazZasady();
