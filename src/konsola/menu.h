#pragma once

#include <functional>
#include <optional>

#include "konsola/wpisy.h"
#include "mecz/losowanie.h"
#include "mecz/mecz.h"
#include "mecz/strategia.h"
#include "plansza/gracz.h"

// What becomes of a finished match (its report written) of the given level.
using PoMeczu = std::function<void(int poziom, const Wynik& wynik)>;

// What the command line asked of the menu: the level of the first match,
// played without asking (0: ask), the master level's computer, whose
// level 3 the menu then takes too, and the master's own draws (nullptr:
// the other levels' generator, as with a seed).
struct UstawieniaMenu {
  int pierwszyPoziom = 0;
  const StrategiaKomputera* mistrz = nullptr;
  Losowanie* losowanieMistrza = nullptr;
};

// One match of level 1 (easy), 2 (hard) or 3 (master, with the computer's
// `strategia`), the pieces at their start.
std::optional<Wynik> grajPoziom(int poziom, Gracz komputer, Gracz ty, Losowanie& los,
                                ZrodloWpisow& wpisy, const StrategiaKomputera* strategia = nullptr);

// The main loop: greeting, level menu, one match of the chosen level, and
// again, until the player enters 0 or the input ends. Returns the exit status.
// With the master level given, the menu takes 3 too, which its texts do not
// offer, and its first match may come before any question.
int menuGlowne(Losowanie& los, ZrodloWpisow& wpisy, const PoMeczu& poMeczu = {},
               UstawieniaMenu ustawienia = {});
