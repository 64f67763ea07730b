// Lines of text fitted to the terminal's width.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The non-breaking space (UTF-8) that holds an item together, such as a
// cell and its chance in a hint: no line breaks there.
inline constexpr std::string_view twardaSpacja = "\xC2\xA0";

// Splits a text into lines of at most `szerokosc` columns at blanks; a word
// longer than the width is cut between its characters. A non-breaking
// space is no blank to break at, and shows as one.
std::vector<std::string> zawin(const std::string& tekst, int szerokosc);

// A row of a table fitted to the width: broken at a blank where it must
// be, the blanks between its columns kept as they are; every further part
// starts `wciecie` columns in.
std::vector<std::string> zawinWiersz(const std::string& wiersz, int szerokosc, int wciecie);

// The rows of a table fitted to the width, each row in parts cut at the
// same columns, where every row has two blanks or has ended, so that the
// parts stay in their columns under each other; every further part starts
// `wciecie` columns in. A table that fits stays as it is; where no such
// column comes in time, the rows are cut at the width.
std::vector<std::string> zawinTabele(const std::vector<std::string>& wiersze, int szerokosc,
                                     int wciecie);

// A key line, "a: this  b: that", split between its items (two blanks
// apart) so that no item is torn; an item wider than the line wraps as text,
// and the next item may follow on its last line.
std::vector<std::string> zawinKlawisze(const std::string& tekst, int szerokosc);

// The bytes of the first `kolumny` characters of a UTF-8 line (one column
// each): how much of it ncurses is given to draw.
std::size_t bajtyKolumn(std::string_view wiersz, int kolumny);
