#pragma once

#include <string_view>

// The rules of the game, built into the program so that the installed game
// needs no file to show them: the text of readme.txt, or of their
// translation into `jezyk` where there is one (doc/zasady.en.txt).
const char* tekstZasad(std::string_view jezyk = {});
