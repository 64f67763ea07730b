// The game playing the player's side with the best strategy for the match,
// from nothing but what the player is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "analiza/rozwiazania.h"
#include "konsola/wpisy.h"
#include "mecz/losowanie.h"
#include "mecz/mecz.h"

// How the game chooses the player's entry in a situation.
using WyborRuchu = std::function<int(const Sytuacja&)>;

// Best play of a level (a refused entry typed as 0), drawn with `los`
// where it mixes.
WyborRuchu graPoziomu(const GraPoziomu& gra, Losowanie& los);

class GraSama final : public ZrodloWpisow {
 public:
  // Plays level `poziom` once, then leaves at the menu; with `wypisujWpisy` every
  // entry is written after its prompt, as if typed.
  GraSama(WyborRuchu wybor, Poziom poziom, bool wypisujWpisy);
  std::optional<int> poziom() override;
  std::optional<int> ruch(const Sytuacja& sytuacja) override;

 private:
  WyborRuchu wybor_;
  Poziom poziom_;
  bool wypisujWpisy_;
  bool zagrane_ = false;
};

struct Zliczenie {
  std::uint64_t wygrane = 0;
  std::uint64_t remisy = 0;
  std::uint64_t przegrane = 0;
};

// Plays `mecze` matches against `przeciwnik` by itself as they are always
// played, with their dialogue discarded, and counts how they ended.
Zliczenie grajPoCichu(const WyborRuchu& wybor, Przeciwnik przeciwnik, std::uint64_t mecze,
                      Losowanie& los);

// Plays `poziom` by itself: with no number of matches, one match as a whole
// dialogue; with one (even 1), that many as a summary of wins, draws and
// losses beside their exact chances. Nothing is recorded in the history.
void grajSama(Poziom poziom, std::optional<std::uint32_t> ileMeczow,
              std::optional<std::uint32_t> ziarno);
