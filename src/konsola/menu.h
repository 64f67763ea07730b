#pragma once

#include <functional>
#include <optional>

#include "konsola/wpisy.h"
#include "mecz/mecz.h"
#include "sesja/sesja.h"

// What becomes of a finished match (its report written) of the given
// level, beside its record, which the session keeps.
using PoMeczu = std::function<void(Poziom poziom, const Wynik& wynik, const Przebieg& przebieg)>;

// The main loop: greeting, level menu, one match of the chosen level, and
// again, until the player enters 0 or the input ends. Returns the exit status.
// The menu takes every level that the session can start: the master only
// where the session may play it, which its texts do not offer.
// `pierwszyPoziom`: the level of the first match, played before any
// question (none: ask).
int menuGlowne(Sesja& sesja, ZrodloWpisow& wpisy, const PoMeczu& poMeczu = {},
               std::optional<Poziom> pierwszyPoziom = std::nullopt);
