// Enumerates every remainder that a computer policy can draw and derives the
// exact probability of each of its answers, so that a policy can be compared
// with the probabilities its rules state.
#pragma once

#include <map>

#include "mecz/losowanie.h"

// How a decision uses the generator.
enum class Rodzaj {
  jedno,    // exactly one draw (% 9), whose value may be ignored
  ponowne,  // one draw (% 9) per attempt, drawn again until one is accepted
  dwaZ10,   // exactly two draws, the first ignored, the second % 10
  dwaZ100,  // exactly two draws, the first ignored, the second % 100
};

using Rozklad = std::map<int, double>;

// The distribution of polityka(k, t, skryptLosowan()), with every draw checked against the
// kind: the number of draws, and that an ignored draw changes nothing. For
// `ponowne`, `przyjete` receives how many of the 9 remainders end the loop.
Rozklad rozklad(int (*polityka)(int, int, Losowanie&), int k, int t, Rodzaj rodzaj,
                int* przyjete = nullptr);

// Whether two distributions agree up to rounding.
bool takieSame(const Rozklad& a, const Rozklad& b);
