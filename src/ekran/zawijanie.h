// Lines of text fitted to the terminal's width.
#pragma once

#include <string>
#include <vector>

// Splits a text into lines of at most `szerokosc` columns at blanks; a word
// longer than the width is cut.
std::vector<std::string> zawin(const std::string& tekst, int szerokosc);

// A key line, "a: this  b: that", split between its items (two blanks
// apart) so that no item is torn; an item wider than the line wraps as text.
std::vector<std::string> zawinKlawisze(const std::string& tekst, int szerokosc);
