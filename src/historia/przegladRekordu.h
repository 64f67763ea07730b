#pragma once
// The review of a past match from its record, for every front end.

#include <optional>

#include "analiza/przeglad.h"
#include "analiza/rozwiazania.h"
#include "historia/rekord.h"

// Why a record has no review.
enum class BrakPrzegladu {
  zaden,         // it has one
  bezPrzebiegu,  // an older record, or a match too long to keep its course
  uszkodzony,    // its course does not replay to the record's result
};

struct PrzegladRekordu {
  std::optional<Przeglad> przeglad;
  BrakPrzegladu brak = BrakPrzegladu::zaden;
};

// Replays the record's course at its level, from the solutions the hints
// use, and checks it ends with the record's counts.
PrzegladRekordu przegladRekordu(Rozwiazania& rozwiazania, const Rekord& rekord);
