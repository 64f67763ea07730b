// The player's language: the locale's messages, and where the catalogs are.
#pragma once

// Takes the language from the environment (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG) for the game's messages only: numbers, times and everything else
// keep the C locale's form. The catalogs are found beside the program when
// it runs from the build tree, else where they are installed.
void ustawJezyk();
