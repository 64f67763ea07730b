// The game's messages in the player's language. The message ids are the
// Polish texts themselves, so that where no catalog answers (the C locale,
// a Polish one, any language without a catalog) the game speaks as it
// always has. xgettext finds the messages by these names (scripts/tlumaczenia).
#pragma once

#include <string>

// The message in the player's language.
const char* tlumacz(const char* tekst);
// The form of a message for a count `n` (one, or more in English; Polish
// keeps one text for every count).
const char* tlumaczN(const char* jeden, const char* wiele, unsigned long n);
// The message in a context, for a short text that could mean more than one
// thing.
const char* tlumaczK(const char* kontekst, const char* tekst);

// printf into a string: the translated formats carry their own order of words.
std::string sformatuj(const char* wzor, ...) __attribute__((format(printf, 1, 2)));

// The decimal separator of the player's language: ',' in Polish, '.' in English.
char separatorDziesietny();

// The system's description of an error, as the C locale gives it: the
// system's own words are not the game's, and stay as they always were.
std::string opisBledu(int numer);

// The language of the catalog in use ("en"), or "" with none.
std::string jezykKatalogu();
