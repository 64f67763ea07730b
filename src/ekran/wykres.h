// The review's text chart: the player's figure turn by turn, as columns of
// block characters (or plain ASCII), at the width of the terminal.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The chart's scale, from `od` at the bottom to `doGory` at the top, and
// the rounds' names under their starts.
struct Skala {
  double od = 0.0;
  double doGory = 1.0;
  std::string runda1 = "1";
  std::string runda2 = "2";
};

// The scale that shows the range of `wartosci` (each 0 to 1): from the
// tenth below the least to the tenth above the most, a tenth at least.
Skala skalaWartosci(const std::vector<double>& wartosci);

// The point columns that the chart of `punkty` points draws at
// `szerokosc`: one a point, or fewer where the points are sampled.
std::size_t kolumnyWykresu(std::size_t punkty, std::size_t poczatekRundy2, int szerokosc);

// The chart of `wartosci` (each 0 to 1, one column a point) in `wysokosc`
// rows, every line at most `szerokosc` columns: a label of the scale's top
// and bottom and an axis on the left, a column of dots before the point
// `poczatekRundy2` (none if 0 or past the end), then the axis below with
// the rounds' names (or 1 and 2 where a name does not fit) under their
// first columns. Too many points for the width are sampled, each
// round in its share of the columns, its first and last points kept. In
// UTF-8 a row holds eighths (U+2581 to U+2588) and the lines are of box
// drawing; otherwise '.' a half and '#' a whole row, '|', ':', '+' and '-'.
std::vector<std::string> wykresPrzegladu(const std::vector<double>& wartosci,
                                         std::size_t poczatekRundy2, int szerokosc, int wysokosc,
                                         bool utf8, const Skala& skala = {});
