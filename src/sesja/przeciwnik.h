#pragma once

#include <optional>

#include "analiza/rozwiazania.h"
#include "mecz/mecz.h"

// The computer of a level; for the master, `mistrz`, its strategy, without
// which there is none (std::nullopt).
std::optional<Przeciwnik> przeciwnikPoziomu(Poziom poziom, const StrategiaKomputera* mistrz);

// The computer of a level, the master with its equilibrium from
// `rozwiazania` (worked out when first asked).
Przeciwnik przeciwnikPoziomu(Poziom poziom, Rozwiazania& rozwiazania);
