/*
 * Checks the drawn board, including the empty line after it, for pairs of positions set directly
 * with setPole, with no match being played.
 */
#include "konsola/pokazPlansze.h"

#include <gtest/gtest.h>

#include "wspolne/konsolaTestowa.h"

namespace {

struct Pozycja {
  int komputer;
  int ty;
  const char* rysunek;
};

void PrintTo(const Pozycja& p, std::ostream* os) {
  *os << "K" << p.komputer << " T" << p.ty;
}

class Plansze : public testing::TestWithParam<Pozycja> {};

TEST_P(Plansze, AreThreeRowsAndAnEmptyLine) {
  Gracz komputer;
  Gracz ty(1);
  komputer.setPole(GetParam().komputer);
  ty.setPole(GetParam().ty);
  KonsolaTestowa konsola;
  pokazPlansze(komputer, ty);
  EXPECT_EQ(konsola.wyjscie(), GetParam().rysunek);
}

// On a shared cell the computer's mark hides the player's, as 5 and 5 show. Positions 0 and 10 lie
// just outside cells 1 to 9: no K is drawn then, and the rest of the board stays intact.
INSTANTIATE_TEST_SUITE_P(Tabela, Plansze,
                         testing::Values(Pozycja{1, 9, "K 2 3\n4 5 6\n7 8 T\n\n"},
                                         Pozycja{9, 1, "T 2 3\n4 5 6\n7 8 K\n\n"},
                                         Pozycja{5, 5, "1 2 3\n4 K 6\n7 8 9\n\n"},
                                         Pozycja{0, 3, "1 2 T\n4 5 6\n7 8 9\n\n"},
                                         Pozycja{10, 3, "1 2 T\n4 5 6\n7 8 9\n\n"},
                                         Pozycja{6, 7, "1 2 3\n4 5 K\nT 8 9\n\n"}));

}  // namespace
