// How close the analysis' iterations come before they stop: a change
// smaller than this between two sweeps (or two values closer than this)
// is taken as none.
#pragma once

inline constexpr double zmianaZnikoma = 1e-13;
