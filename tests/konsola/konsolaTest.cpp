#include "konsola/konsola.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Stan { dobry, blad, koniec };

Stan stanWejscia(const std::istream& we) {
  if (we.eof()) {
    return Stan::koniec;
  }
  return we.fail() ? Stan::blad : Stan::dobry;
}

struct Odczyt {
  std::string wejscie;
  std::optional<int> pierwszy;
  Stan stanPoPierwszym;
  // What the reads after the first deliver, up to the end of the input.
  std::vector<int> dalsze;
};

void PrintTo(const Odczyt& o, std::ostream* os) {
  *os << testing::PrintToString(o.wejscie);
}

class Odczyty : public testing::TestWithParam<Odczyt> {};

TEST_P(Odczyty, DeliverValuesAndLeaveTheInputAsExpected) {
  const Odczyt& p = GetParam();
  std::istringstream we(p.wejscie);
  EXPECT_EQ(wczytajLiczbe(we), p.pierwszy);
  EXPECT_EQ(stanWejscia(we), p.stanPoPierwszym);
  for (int oczekiwana : p.dalsze) {
    EXPECT_EQ(wczytajLiczbe(we), std::optional<int>(oczekiwana));
  }
  EXPECT_EQ(wczytajLiczbe(we), std::nullopt) << "the input should be over";
  EXPECT_EQ(wczytajLiczbe(we), std::nullopt) << "and stay over";
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Odczyty,
    testing::Values(Odczyt{"7\n", 7, Stan::dobry, {}}, Odczyt{"\n\n  7\n", 7, Stan::dobry, {}},
                    Odczyt{"\t 12 \n", 12, Stan::dobry, {}}, Odczyt{"+3\n", 3, Stan::dobry, {}},
                    Odczyt{"-2\n", -2, Stan::dobry, {}}, Odczyt{"007\n", 7, Stan::dobry, {}},
                    Odczyt{"1 2\n", 1, Stan::dobry, {2}}, Odczyt{"3\r\n4\r\n", 3, Stan::dobry, {4}},
                    Odczyt{"2147483647\n", INT_MAX, Stan::dobry, {}},
                    Odczyt{"-2147483648\n", INT_MIN, Stan::dobry, {}},
                    // The rest of a line stays for the next read; a failed read then
                    // throws the rest of its own line away.
                    Odczyt{"5abc\n4\n", 5, Stan::dobry, {0, 4}},
                    Odczyt{"2.5\n6\n", 2, Stan::dobry, {0, 6}},
                    Odczyt{"abc 3\n8\n", 0, Stan::blad, {8}}, Odczyt{"x5\n", 0, Stan::blad, {}},
                    Odczyt{"-\n4\n", 0, Stan::blad, {4}}, Odczyt{"- 4\n6\n", 0, Stan::blad, {6}},
                    Odczyt{"2147483648 1\n5\n", INT_MAX, Stan::blad, {5}},
                    Odczyt{"-2147483649\n", INT_MIN, Stan::blad, {}},
                    Odczyt{"99999999999\n0\n", INT_MAX, Stan::blad, {0}},
                    // A number that runs into the end of the input still counts.
                    Odczyt{"12", 12, Stan::koniec, {}}, Odczyt{"5abc", 5, Stan::dobry, {0}},
                    Odczyt{"-", 0, Stan::koniec, {}},
                    // Nothing but blanks: the input is over.
                    Odczyt{"", std::nullopt, Stan::koniec, {}},
                    Odczyt{"  \n\t\n", std::nullopt, Stan::koniec, {}}));

TEST(WypiszWiersz, JoinsPiecesAndEndsTheLine) {
  std::ostringstream wy;
  auto* stary = std::cout.rdbuf(wy.rdbuf());
  wypiszWiersz("Ilosc: ", 12, ".");
  wypiszWiersz();
  wypiszWiersz(-3);
  std::cout.rdbuf(stary);
  EXPECT_EQ(wy.str(), "Ilosc: 12.\n\n-3\n");
}

}  // namespace
