// Numbers as the reports write them: with the decimal separator of the
// player's language (a comma in Polish).
#pragma once

#include <string>

// `x` with `miejsca` decimal places: "0,928342595".
std::string ulamek(double x, int miejsca);
