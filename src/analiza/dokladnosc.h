// The tolerances of the analysis and of what the player is told from it,
// each named once with why it has its size. The figures compared are
// chances (0..1) and expected counts (up to some hundreds of moves); a
// double holds them to about 2e-16 of themselves, and a sum over a few
// hundred layers or sweeps gathers a few hundred such roundings.
#pragma once

// A chance or a mass that moves by less than this in one layer has
// settled: a few roundings of a figure near 1, the smallest change that
// is still a change.
inline constexpr double zmianaUstalona = 1e-15;

// Two sweeps of an iteration (expected counts, or the match's layers one
// after the other) that differ by less than this have converged: a count
// near 100 is held to about 1.4e-14, so a tenth of that would never be
// reached, while no real change of a sweep is as small.
inline constexpr double zmianaZnikoma = 1e-13;

// Two values closer than this are equal when the best move is chosen, and
// a simplex column improves only by more: sums of thousands of products
// round by up to about 1e-13, and no two moves that truly differ come
// within 1e-12 of each other.
inline constexpr double rowneWartosci = 1e-12;

// A chance, or a difference of chances, below this is none in what the
// player is shown (the hint's cells, the review's costs and chances), and a
// simplex pivot must exceed it: well above what the solving leaves behind
// (about 1e-12), and far below the smallest figure the game prints (0.1%).
inline constexpr double znikomaSzansa = 1e-9;
