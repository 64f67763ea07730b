// Where a session keeps its finished matches: the history file at the
// console and in the full screen, the browser's storage in the page, a
// list in the tests.
#pragma once

#include "mecz/poziom.h"
#include "mecz/przebieg.h"
#include "mecz/werdykt.h"

class MiejsceMeczow {
 public:
  MiejsceMeczow() = default;
  MiejsceMeczow(const MiejsceMeczow&) = delete;
  MiejsceMeczow& operator=(const MiejsceMeczow&) = delete;
  virtual ~MiejsceMeczow() = default;

  // A match of `poziom` has ended with `wynik` after `przebieg`; called
  // once, at its report.
  virtual void zachowaj(Poziom poziom, const Wynik& wynik, const Przebieg& przebieg) = 0;
};
