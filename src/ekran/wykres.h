// The review's text chart: the player's figure turn by turn, as columns of
// block characters (or plain ASCII), at the width of the terminal.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The chart of `wartosci` (each 0 to 1, one column a point) in `wysokosc`
// rows, every line at most `szerokosc` columns: a label of 100% and 0% and
// an axis on the left, a column of dots before the point `poczatekRundy2`
// (none if 0 or past the end), then the axis below with 1 and 2 under the
// rounds' first columns. Too many points for the width are sampled, each
// round in its share of the columns, its first and last points kept. In
// UTF-8 a row holds eighths (U+2581 to U+2588) and the lines are of box
// drawing; otherwise '.' a half and '#' a whole row, '|', ':', '+' and '-'.
std::vector<std::string> wykresPrzegladu(const std::vector<double>& wartosci,
                                         std::size_t poczatekRundy2, int szerokosc, int wysokosc,
                                         bool utf8);
