#pragma once

#include "analiza/rozwiazania.h"
#include "mecz/mecz.h"

// The computer of a level, the master with its equilibrium from
// `rozwiazania` (worked out when first asked).
Przeciwnik przeciwnikPoziomu(Poziom poziom, Rozwiazania& rozwiazania);
