// Numbers as the analysis writes them: a decimal comma, as Polish has it.
#pragma once

#include <string>

// `x` with `miejsca` decimal places: "0,928342595".
std::string ulamek(double x, int miejsca);
