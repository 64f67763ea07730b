// One worked example of a hard policy: the cells, the scripted rand()
// results (each of them used, none more) and the cell chosen.
#pragma once

#include <ostream>
#include <vector>

struct PrzykladPolityki {
  int k;
  int t;
  std::vector<int> losowania;
  int pole;
};

inline void PrintTo(const PrzykladPolityki& p, std::ostream* os) {
  *os << "k=" << p.k << " t=" << p.t;
}
