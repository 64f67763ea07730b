#pragma once

// The rules of the game: the text of readme.txt, built into the program so
// that the installed game needs no file to show them.
const char* tekstZasad();
