#pragma once

#include <functional>
#include <optional>

#include "konsola/wpisy.h"
#include "mecz/losowanie.h"
#include "mecz/mecz.h"
#include "mecz/strategia.h"

// What becomes of a finished match (its report written) of the given level.
using PoMeczu = std::function<void(Poziom poziom, const Wynik& wynik, const Przebieg& przebieg)>;

// What the command line asked of the menu: the level of the first match,
// played without asking (none: ask), the master level's computer, whose
// level 3 the menu then takes too, and the master's own draws (nullptr:
// the other levels' generator, as with a seed).
struct UstawieniaMenu {
  std::optional<Poziom> pierwszyPoziom;
  const StrategiaKomputera* mistrz = nullptr;
  Losowanie* losowanieMistrza = nullptr;
};

// The main loop: greeting, level menu, one match of the chosen level, and
// again, until the player enters 0 or the input ends. Returns the exit status.
// With the master level given, the menu takes 3 too, which its texts do not
// offer, and its first match may come before any question.
int menuGlowne(Losowanie& los, ZrodloWpisow& wpisy, const PoMeczu& poMeczu = {},
               UstawieniaMenu ustawienia = {});
