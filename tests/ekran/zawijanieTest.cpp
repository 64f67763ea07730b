// The full screen's text at its width: no item torn, a table's columns kept.
#include "ekran/zawijanie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Wiersze = std::vector<std::string>;

TEST(Zawijanie, ANonBreakingSpaceHoldsAnItemTogetherAndShowsAsABlank) {
  // A master's hint at a narrow column: "5 (8,9%)" stays whole.
  const std::string hint = "losuj pole: 5\xC2\xA0(8,9%), 6\xC2\xA0(91,1%)";
  EXPECT_EQ(zawin(hint, 16), (Wiersze{"losuj pole:", "5 (8,9%),", "6 (91,1%)"}));
  EXPECT_EQ(zawin(hint, 80), (Wiersze{"losuj pole: 5 (8,9%), 6 (91,1%)"}));
  EXPECT_EQ(zawin("a b", 1), (Wiersze{"a", "b"}));
  // A line filled to the last column, blanks and all.
  EXPECT_EQ(zawin("ab cd ef", 5), (Wiersze{"ab cd", "ef"}));
  EXPECT_EQ(zawin("ab c", 0), (Wiersze{"a", "b", "c"})) << "no width is one column";
}

TEST(Zawijanie, AWordWiderThanTheLineIsCutBetweenItsCharacters) {
  // A warning with a long path to the history, at 40 columns.
  EXPECT_EQ(zawin("poscig: nie zapisano wyniku: "
                  "/home/uzytkownik/katalog-z-bardzo-dluga-nazwa/.local/state/poscig/wyniki: "
                  "Brak miejsca na urzadzeniu",
                  40),
            (Wiersze{"poscig: nie zapisano wyniku:", "/home/uzytkownik/katalog-z-bardzo-dluga-",
                     "nazwa/.local/state/poscig/wyniki: Brak", "miejsca na urzadzeniu"}));
  // A path may hold letters of two bytes: a cut never tears one, and a
  // letter wider than the whole line still takes a line of its own.
  const std::string s = "\xC5\x9B";  // U+015B
  const std::string z = "\xC5\xBC";  // U+017C
  EXPECT_EQ(zawin(s + "cie" + z + "ka", 3), (Wiersze{s + "c", "ie", z + "k", "a"}));
  EXPECT_EQ(zawin(z + "a " + z + z, 1), (Wiersze{z, "a", z, z}));
  const std::string euro = "\xE2\x82\xAC";  // U+20AC, three bytes
  EXPECT_EQ(zawin(euro + "a", 1), (Wiersze{euro, "a"}));
}

TEST(Zawijanie, AKeyLineBreaksBetweenItsItemsNeverInsideOne) {
  const std::string klawisze = "q: koniec  h: pomoc  s: wyniki";
  struct Przypadek {
    std::string tekst;
    int szerokosc;
    Wiersze wiersze;
  };
  for (const Przypadek& p : {
           Przypadek{klawisze, 80, {klawisze}},
           // "q: koniec  h: pomoc" is 19 columns.
           Przypadek{klawisze, 19, {"q: koniec  h: pomoc", "s: wyniki"}},
           Przypadek{klawisze, 18, {"q: koniec", "h: pomoc", "s: wyniki"}},
           // Blanks around and between the items count as one gap.
           Przypadek{"  a: b     c: d  ", 80, {"a: b  c: d"}},
           Przypadek{"", 80, {}},
           // An item wider than the line wraps as text; the next item
           // follows on its last line only where it fits there.
           Przypadek{"q: koniec  strzalki: ruch po planszy  x: y",
                     12,
                     {"q: koniec", "strzalki:", "ruch po", "planszy", "x: y"}},
           Przypadek{"strzalki, spacja, PgUp, End: przewijanie  x: y",
                     20,
                     {"strzalki, spacja,", "PgUp, End:", "przewijanie  x: y"}},
       }) {
    EXPECT_EQ(zawinKlawisze(p.tekst, p.szerokosc), p.wiersze)
        << "'" << p.tekst << "' at " << p.szerokosc;
  }
}

TEST(Zawijanie, ATableRowKeepsItsColumnsSpacingWhenItWraps) {
  const std::string wiersz = "  2026-12-03T02:50:00Z  mistrz         2     10  przegrana";
  EXPECT_EQ(zawinWiersz(wiersz, 40, 4),
            (Wiersze{"  2026-12-03T02:50:00Z  mistrz         2", "    10  przegrana"}));
  EXPECT_EQ(zawinWiersz(wiersz, 80, 4), (Wiersze{wiersz}));
  // A word wider than the line is cut, and every part fits.
  for (const std::string& w : zawinWiersz("  abcdefghijklmnopqrstuvwxyz 1", 10, 4)) {
    EXPECT_LE(w.size(), 10u) << w;
  }
  EXPECT_EQ(zawinWiersz("  abcdefghij", 5, 2), (Wiersze{"  abc", "  def", "  ghi", "  j"}));
}

TEST(Zawijanie, ATableTooWideGoesOnInPartsThatKeepItsColumns) {
  const Wiersze tabela = {
      "ruch  wpis    przed  ocena       los     po",
      "1.1   5        92,8  gruby blad  +23,8    94,7",
      "2.1   czekaj    0,0",
  };
  // Cut where every row has two blanks: after "przed", then after "los"
  // (not inside "gruby blad"); a part keeps its place under its heading
  // (94,7 one column further in than "po"); a row that has ended has no
  // further part.
  EXPECT_EQ(zawinTabele(tabela, 22, 2), (Wiersze{
                                            "ruch  wpis    przed",
                                            "  ocena       los",
                                            "  po",
                                            "1.1   5        92,8",
                                            "  gruby blad  +23,8",
                                            "   94,7",
                                            "2.1   czekaj    0,0",
                                        }));
  EXPECT_EQ(zawinTabele(tabela, 80, 2), tabela);
  // No gap in time: cut at the width.
  EXPECT_EQ(zawinTabele({"abcdefgh", "ab"}, 5, 1), (Wiersze{"abcde", " fgh", "ab"}));
  EXPECT_EQ(zawinTabele({"a bcdefgh"}, 5, 1), (Wiersze{"a bcd", " efgh"})) << "one blank is no gap";
  // A last part that fills the width to its end stays whole.
  EXPECT_EQ(zawinTabele({"abcdefgh  ab  cd"}, 8, 2), (Wiersze{"abcdefgh", "  ab  cd"}));
}

TEST(Zawijanie, AUtf8LineIsCutAtACharactersEnd) {
  EXPECT_EQ(bajtyKolumn("ab", 5), 2u);
  EXPECT_EQ(bajtyKolumn("ab", 1), 1u);
  // "│▄█": three columns of three bytes each.
  EXPECT_EQ(bajtyKolumn("\xE2\x94\x82\xE2\x96\x84\xE2\x96\x88", 2), 6u);
  EXPECT_EQ(bajtyKolumn("\xE2\x94\x82x", 0), 0u);
}

}  // namespace
