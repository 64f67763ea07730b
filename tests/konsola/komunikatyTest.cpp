/*
 * Pins, byte for byte, the text written at the end of a round, at the change of roles and in the
 * summary of a match. Each test puts a KonsolaTestowa in place before calling the function under
 * test, then compares everything it captured, so a missing or extra line end fails too. The
 * summary runs through a table of Wynik rows, each pairing two move counts with the whole report
 * they must give.
 */
#include "konsola/komunikaty.h"

#include <gtest/gtest.h>

#include <string>

#include "wspolne/konsolaTestowa.h"

namespace {

TEST(KoniecRundy, WritesTheBannerWithTheCount) {
  KonsolaTestowa konsola;
  // The first argument picks the sentence: 1 for the player caught, 2 for the player catching.
  // Both calls write into one capture, so the expected text is two banners back to back, the
  // second showing that a count of 0 is printed like any other.
  koniecRundy(1, 3);
  koniecRundy(2, 0);
  EXPECT_EQ(konsola.wyjscie(),
            "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n"
            "Zostales zlapany. Ilosc ruchow: 3.\n"
            "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n"
            "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n"
            "Zlapales go. Ilosc ruchow: 0.\n"
            "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n");
}

TEST(ZmianaRol, WritesTheLineAndAnEmptyOne) {
  KonsolaTestowa konsola;
  zmianaRol();
  EXPECT_EQ(konsola.wyjscie(), "OK. Teraz ty scigasz, a komputer jest sciganym.\n\n");
}

struct Wynik {
  int ruchyUcieczki;
  int ruchyPogoni;
  const char* raport;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Wynik.
// A failing row is then named by its counts, such as 2/1, instead of by raw bytes.
void PrintTo(const Wynik& w, std::ostream* os) {
  *os << w.ruchyUcieczki << "/" << w.ruchyPogoni;
}

class Podsumowania : public testing::TestWithParam<Wynik> {};

TEST_P(Podsumowania, GiveTheCountsAndTheVerdict) {
  KonsolaTestowa konsola;
  podsumowanie(GetParam().ruchyUcieczki, GetParam().ruchyPogoni);
  EXPECT_EQ(konsola.wyjscie(), GetParam().raport);
}

// The verdict compares the two counts: escaping for longer than the chase took wins (2 against 1),
// the reverse loses (1 against 3), and equal counts draw. The rows with 0 show that a round
// without a counted move is compared in the same way: 0 and 0 draw, 0 against 1 loses.
INSTANTIATE_TEST_SUITE_P(Tabela, Podsumowania,
                         testing::Values(Wynik{2, 1,
                                               "\n"
                                               "Zostales zlapany po 2 ruchach.\n"
                                               "Zlapales go po 1 ruchach.\n"
                                               "????????????\n"
                                               "Wygrales.\n"
                                               "8)\n"},
                                         Wynik{1, 3,
                                               "\n"
                                               "Zostales zlapany po 1 ruchach.\n"
                                               "Zlapales go po 3 ruchach.\n"
                                               "????????????\n"
                                               "Przegrales.\n"
                                               ":/\n"},
                                         Wynik{2, 2,
                                               "\n"
                                               "Zostales zlapany po 2 ruchach.\n"
                                               "Zlapales go po 2 ruchach.\n"
                                               "????????????\n"
                                               "Remis.\n"
                                               ":J\n"},
                                         Wynik{0, 0,
                                               "\n"
                                               "Zostales zlapany po 0 ruchach.\n"
                                               "Zlapales go po 0 ruchach.\n"
                                               "????????????\n"
                                               "Remis.\n"
                                               ":J\n"},
                                         Wynik{0, 1,
                                               "\n"
                                               "Zostales zlapany po 0 ruchach.\n"
                                               "Zlapales go po 1 ruchach.\n"
                                               "????????????\n"
                                               "Przegrales.\n"
                                               ":/\n"}));

}  // namespace
