// The built game, run on piped input with a time limit: whole transcripts of
// the level menu, and the end of input at every kind of prompt.
#include <gtest/gtest.h>

#include <string>

#include "wspolne/proces.h"
#include "wspolne/teksty.h"

namespace {

const std::string menu = powitanie;
const std::string nieMa = "Takiego poziomu chyba nie ma.\n\n";
const std::string start = "K 2 3\n4 5 6\n7 8 T\n\n";
// Uses start, so it has to stay below it: strings at namespace scope in one file are initialised
// in the order they are defined.
const std::string latwy = "Latwy? OK, jedziemy.\n" + start + pytanie;
const std::string trudny = "Trudny? OK, jedziemy.\n" + start + pytanie;

struct Sesja {
  // Also becomes the end of the test's name, so it must be unique and hold only characters that
  // gtest accepts there.
  const char* nazwa;
  std::string wejscie;
  std::string wyjscie;
};

// gtest finds this by argument type and prints the short name in place of the struct's contents.
void PrintTo(const Sesja& s, std::ostream* os) {
  *os << s.nazwa;
}

class Sesje : public testing::TestWithParam<Sesja> {};

TEST_P(Sesje, WriteExactlyTheTranscriptAndEndWithStatusZero) {
  const WynikProcesu p = uruchom(POSCIG_SCIEZKA, GetParam().wejscie);
  EXPECT_EQ(p.wyjscie, GetParam().wyjscie);
  EXPECT_EQ(p.status, 0);
}

// A refused number brings the menu back, while zero, letters or a lone minus end the game after
// the refusal. Input that runs out at the menu ends it with no refusal: "3" gives menu, refusal,
// menu. Entries are read one by one, not by line, so "5abc" is 5, refused, then letters, refused
// and final.
INSTANTIATE_TEST_SUITE_P(
    Menu, Sesje,
    testing::Values(Sesja{"zero", "0\n", menu + nieMa},
                    Sesja{"trzyPotemZero", "3\n0\n", menu + nieMa + menu + nieMa},
                    Sesja{"trzyIJedenWJednymWierszu", "3 1\n", menu + nieMa + menu + latwy},
                    Sesja{"odstepyPrzedPoziomem", "  \n\n\t 2\n", menu + trudny},
                    Sesja{"piecAbc", "5abc\n", menu + nieMa + menu + nieMa},
                    Sesja{"litery", "abc\n", menu + nieMa}, Sesja{"samMinus", "-\n", menu + nieMa},
                    Sesja{"zaDuzaLiczbaPotemZero", "99999999999\n0\n", menu + nieMa + menu + nieMa},
                    Sesja{"literyNieKoncza", "-7\nx\n", menu + nieMa + menu + nieMa},
                    Sesja{"puste", "", menu}, Sesja{"sameOdstepy", " \n \n", menu},
                    Sesja{"poziomBezKoncaWiersza", "3", menu + nieMa + menu},
                    Sesja{"zeroBezKoncaWiersza", "0", menu + nieMa},
                    Sesja{"crlf", "3\r\n0\r\n", menu + nieMa + menu + nieMa},
                    Sesja{"koniecPrzyPierwszymRuchuLatwym", "1\n", menu + latwy},
                    Sesja{"koniecPrzyPierwszymRuchuTrudnym", "2\n", menu + trudny}),
    [](const auto& przypadek) { return std::string(przypadek.param.nazwa); });

}  // namespace
