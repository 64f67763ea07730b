// The exact solution of the game from the player's side: the strategies of
// best play and what they give, for one level (a Model).
//
// A turn, at both levels: the player picks an entry and the computer moves
// by its law from its cell before the turn (at the easy level it moves after
// the player, at the hard level before, unseen; both come to the same). The
// round ends when the computer's new cell is the player's new cell. At the
// hard level a refused entry in round 2 keeps the player on the cell without
// counting the move, and no board is shown: until the next board the player
// knows only the computer's cell on the last one and how many turns it has
// moved since. In round 1 a refused entry is never better than staying put
// (the same turn, one move more counted, the board shown), so it is not
// offered there.
#pragma once

#include <array>
#include <vector>

#include "analiza/prawa.h"
#include "mecz/sytuacja.h"

// The entry that stands for "a refused entry" among the cells 1..9.
inline constexpr int wpisOdmowy = 0;

// The chances of a win and of a draw; best play maximises the first and,
// between equals, the second.
struct Para {
  double wygrana = 0.0;
  double remis = 0.0;
};

// The best entry in a position and what it is worth.
struct Decyzja {
  int ruch = wpisOdmowy;
  Para wartosc;
};

template <typename T>
using Tablica = std::array<std::array<T, 10>, 10>;

struct Rozwiazanie {
  Model model;
  // Round 2 with refused entries: where the computer goes after n of them
  // since the last board, from its cell k on that board: lancuchy[k][t][n].
  // The last entry stands for every later n (the player's guess has settled).
  Tablica<std::vector<Rozklad>> lancuchy;

  // Best play for the count of one round: the most moves in round 1, the
  // fewest in round 2, from every position that a board shows.
  Tablica<double> oczekiwana1{};
  Tablica<double> oczekiwana2{};
  Tablica<int> ruch1{};
  // Round 2 after n refused entries since the board: ruchy2[k][t][n].
  Tablica<std::vector<int>> ruchy2{};

  // Best play for the match. Round 2 by the slack d = round 1's count minus
  // the moves so far, d = 0..zapasy: mecz2[d][k][t][n]; round 1 by the moves
  // so far c = 0..zapasy: mecz1[c][k][t]. Beyond `zapasy` the values no longer
  // change (by zmianaZnikoma), and the last layer stands for all later ones.
  int zapasy = 0;
  std::vector<Tablica<std::vector<Decyzja>>> mecz2;
  std::vector<Tablica<Decyzja>> mecz1;
};

Rozwiazanie rozwiaz(const Model& model);

// The best entry for the match as the player sees it, and the chances of a
// win and a draw with best play from there.
Decyzja najlepszyRuch(const Rozwiazanie& r, const Sytuacja& s);

// Where the player expects the computer to stand once this turn is over,
// from what `s` shows: by its law, and after refused entries at the hard
// level by the guess that they leave.
Rozklad rozkladKomputera(const Rozwiazanie& r, const Sytuacja& s);

// The chances of the whole match with best play.
Para szanseMeczu(const Rozwiazanie& r);

// The distribution of a round's count: p[n] is the chance of n moves.
struct RozkladRuchow {
  std::vector<double> p;
  double srednia = 0.0;
};

// The counts of both rounds under the best strategies for the count.
RozkladRuchow rozkladNajlepszy(const Rozwiazanie& r, int runda);
// The counts when the player picks uniformly among the legal moves.
RozkladRuchow rozkladLosowy(const Model& model, int runda);
// Win, draw (and so loss) when both counts are drawn from these.
Para szanseZRozkladow(const RozkladRuchow& ucieczka, const RozkladRuchow& pogon);
