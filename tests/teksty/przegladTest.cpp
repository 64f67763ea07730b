// The review's words: its table lines up under its headings, folds turns
// alike, gives way in its long column within a width, and its summary
// names each mistake with what was better.
#include "teksty/przeglad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds one reviewed turn with fixed surroundings, so that a test states only what it is about.
// The chance before is always 0.9 and after the computer's draw 0.5; the chance after the entry is
// 0.9 less the cost. The luck column comes from that: at no cost 0.5 - 0.9 gives -40,0, at a cost
// of 0.3 it is 0.5 - 0.6, or -10,0.
RuchWPrzegladzie ruch(int numer, int wpis, double koszt, int najlepsze) {
  RuchWPrzegladzie r;
  r.runda = 1;
  r.numer = numer;
  r.wpis = wpis;
  r.zPola = 5;
  r.przed = 0.9;
  r.wartosc = 0.9 - koszt;
  r.koszt = koszt;
  // Both limits belong to the worse verdict: 0.25 is a gruby blad, 0.08 a blad, and 0.01 is still
  // dobry, which keeps such a turn out of the summary's mistakes.
  r.ocena = koszt >= 0.2 ? Ocena::grubyBlad : (koszt >= 0.05 ? Ocena::blad : Ocena::dobry);
  // A set of entries as bits: bit n stands for entry n, and bit 0 for the wait.
  r.najlepsze = najlepsze;
  r.mozliwe = 0x3FE;  // from the centre every cell
  r.komputer = 5;
  r.losowal = true;
  r.po = 0.5;
  return r;
}

TEST(TabelaPrzegladu, ALongListOfBetterEntriesGivesWayWithinTheWidth) {
  Przeglad p;
  // The second mask holds 2 to 9 without 5, a list 13 characters long. The first turn played its
  // own best entry, so its "lepsze" cell stays empty.
  p.ruchy = {ruch(1, 5, 0.0, 1 << 5), ruch(2, 1, 0.3, 0x3FC & ~(1 << 5))};
  // The whole table is 74 characters wide, so 80 leaves every cell on one line.
  EXPECT_EQ(tabelaPrzegladu(p, 80),
            (std::vector<std::string>{
                "tura  wpis  przed  koszt  ocena       lepsze         komputer  los      po",
                "1.1   5      90,0    0,0                             5         -40,0  50,0",
                "1.2   1      90,0   30,0  gruby blad  2 3 4 6 7 8 9  5         -10,0  50,0",
            }));
  // At 70 columns the list gives way and goes on below, under its own
  // column; at 60 that is not enough, and each row goes on in a band
  // below, its columns a space apart, the list whole.
  EXPECT_EQ(tabelaPrzegladu(p, 70),
            (std::vector<std::string>{
                "tura  wpis  przed  koszt  ocena       lepsze     komputer  "
                "los      po",
                "1.1   5      90,0    0,0                         5         "
                "-40,0  50,0",
                "1.2   1      90,0   30,0  gruby blad  2 3 4 6 7  5         "
                "-10,0  50,0",
                "                                      8 9",
            }));
  // The table is 14 characters too wide here, more than the list's 13 could ever give up. With
  // single spaces the columns up to "komputer" take 55 characters; "los" would make 61, so it
  // opens the band below, indented by two.
  EXPECT_EQ(tabelaPrzegladu(p, 60), (std::vector<std::string>{
                                        "tura wpis przed koszt ocena      lepsze        komputer",
                                        "  los     po",
                                        "1.1  5     90,0   0,0                          5",
                                        "  -40,0 50,0",
                                        "1.2  1     90,0  30,0 gruby blad 2 3 4 6 7 8 9 5",
                                        "  -10,0 50,0",
                                    }));
  // Every other entry is said so.
  p.ruchy = {ruch(1, 5, 0.3, 0x3FE & ~(1 << 5))};
  // Row 0 is the heading. The mask holds all that `mozliwe` allows but the 5 that was typed, hence
  // the words in place of eight numbers. In the first table 5 was missing besides the typed 1, so
  // there the list was spelled out.
  EXPECT_EQ(tabelaPrzegladu(p, 80)[1],
            "1.1   5      90,0   30,0  gruby blad  kazdy inny  5         -10,0  50,0");
}

TEST(TabelaPrzegladu, TurnsAlikeInARowFoldIntoOneAndLostTurnsHaveLetters) {
  Przeglad p;
  RuchWPrzegladzie odmowa = ruch(1, 0, 0.0, 1);
  // A refused entry: the table shows the 7 that was typed and not the 0 in `wpis`. With no
  // computer's square the cell reads "?", and with no draw the luck stays blank.
  odmowa.odrzucony = 7;
  odmowa.komputer = 0;
  odmowa.losowal = false;
  std::vector<RuchWPrzegladzie> ruchy;
  for (int n = 1; n <= 3; ++n) {
    // The three turns differ only in this count, which gives the letters a, b and c, so they fold
    // into "1.1a-c" with "3x" before the entry.
    odmowa.czekanie = n;
    ruchy.push_back(odmowa);
  }
  ruchy.push_back(ruch(1, 4, 0.0, 1 << 4));
  // Same entry, figures and computer's square as the turn before, so only the number differs and
  // the two become "1.1-1.2".
  ruchy.push_back(ruch(2, 4, 0.0, 1 << 4));
  RuchWPrzegladzie inny = ruch(3, 4, 0.0, 1 << 4);
  inny.komputer = 6;  // the computer elsewhere: a row of its own
  ruchy.push_back(inny);
  p.ruchy = ruchy;
  EXPECT_EQ(tabelaPrzegladu(p, 80),
            (std::vector<std::string>{
                "tura     wpis         przed  koszt  ocena  lepsze  komputer  los      po",
                "1.1a-c   3x 7 odmowa   90,0    0,0                 ?                50,0",
                "1.1-1.2  2x 4          90,0    0,0                 5         -40,0  50,0",
                "1.3      4             90,0    0,0                 6         -40,0  50,0",
            }));
  RuchWPrzegladzie r;
  r.runda = 2;
  r.numer = 4;
  // The letters count like spreadsheet columns, with no sign for zero: 26 is z, 27 starts again at
  // aa, and 53 = 2 * 26 + 1 is ba. A count of 0 adds no letter.
  const std::pair<int, const char*> numery[] = {{0, "2.4"},   {1, "2.4a"},   {2, "2.4b"},
                                                {26, "2.4z"}, {27, "2.4aa"}, {53, "2.4ba"}};
  for (const auto& [czekanie, numer] : numery) {
    r.czekanie = czekanie;
    EXPECT_EQ(numerTury(r), numer) << czekanie;
  }
}

TEST(TabelaPrzegladu, ADecidedEndIsToldOnceAndTheDrawsStretchIsAnnounced) {
  Przeglad p;
  RuchWPrzegladzie remis = ruch(1, 5, 0.0, 1 << 5);
  remis.runda = 2;
  // The first turn measured by the chance of a draw brings the announcing line before it. The lost
  // turns are copies with the same measure, and the line is not repeated for them.
  remis.miara = Miara::remis;
  RuchWPrzegladzie stracony = remis;
  stracony.przed = stracony.wartosc = stracony.po = 0.0;
  stracony.rozstrzygniety = true;
  stracony.naWynik = Werdykt::przegrana;
  p.ruchy = {ruch(1, 5, 0.0, 1 << 5), remis, stracony, stracony, stracony};
  // The list holds copies, so the numbers are changed in it and not in `stracony`. The decided
  // turns become 2.1, 2.2 and 2.3, which the folded row gives as a range with their count.
  p.ruchy[3].numer = 2;
  p.ruchy[4].numer = 3;
  EXPECT_EQ(tabelaPrzegladu(p, 80),
            (std::vector<std::string>{
                "tura  wpis  przed  koszt  ocena  lepsze  komputer  los      po",
                "1.1   5      90,0    0,0                 5         -40,0  50,0",
                "Od 2.1 wygrana jest poza zasiegiem: dalej liczby to szansa remisu.",
                "2.1   5      90,0    0,0                 5         -40,0  50,0",
                "2.1-2.3  mecz rozstrzygniety: przegrana, cokolwiek wpiszesz (tur: 3)",
            }));
}

TEST(ZawinZdanie, BreaksAtSpacesIndentsTheRestAndKeepsLeadingSpaces) {
  const struct {
    const char* tekst;
    // The indent counts towards the width, and a line may fill it exactly: at 8 with an indent of
    // 2, "  kota i" just fits and "psa" goes below. A word longer than the width stays whole, and
    // a width of 0 means no breaking at all.
    std::size_t szerokosc, wciecie;
    std::vector<std::string> linie;
  } przypadki[] = {
      {"krotkie", 20, 2, {"krotkie"}},
      {"ala ma kota i psa", 8, 2, {"ala ma", "  kota i", "  psa"}},
      {"a  bb cc", 4, 1, {"a bb", " cc"}},  // spaces in a row are one
      {"  ab cd ef", 6, 2, {"  ab", "  cd", "  ef"}},
      {"dluuugie slowo", 4, 0, {"dluuugie", "slowo"}},
      {"bez szerokosci", 0, 0, {"bez szerokosci"}},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(zawinZdanie(p.tekst, p.szerokosc, p.wciecie), p.linie) << p.tekst;
  }
}

TEST(PodsumowaniePrzegladu, NamesEveryMistakeTheLuckiestTurnAndTheOnlyChoices) {
  Przeglad p;
  p.start = 0.9;
  p.poRundzie1 = 0.5;
  p.wynik = {3, 2};
  // Bits 6 and 8 become "6 albo 8". The cost of 0.25 makes it a gruby blad, and the waiting count
  // set below numbers it 1.1a.
  RuchWPrzegladzie odmowa = ruch(1, 0, 0.25, (1 << 6) | (1 << 8));
  odmowa.odrzucony = 1;
  odmowa.zPola = 9;
  odmowa.czekanie = 1;
  RuchWPrzegladzie jedyny = ruch(1, 6, 0.0, 1 << 6);
  jedyny.jedyny = true;
  // Too cheap to be listed among the mistakes, yet it missed the only saving choice, so the last
  // line names it with what was played, "ty: 4". Bit 0 is worded "czekanie" here and comes last,
  // unlike in the table's list.
  RuchWPrzegladzie chybiony = ruch(2, 4, 0.01, (1 << 2) | 1);
  chybiony.jedyny = true;
  p.ruchy = {odmowa, jedyny, ruch(2, 3, 0.08, (1 << 4) | (1 << 7) | (1 << 8)), chybiony};
  // An index into `ruchy` counted from 0, so it points at `jedyny`, the turn numbered 1.1, whose
  // luck is 0.5 - 0.9.
  p.najwiekszyLos = 1;
  EXPECT_EQ(podsumowaniePrzegladu(p, 80),
            (std::vector<std::string>{
                "Szansa wygranej: 90,0% na starcie, 50,0% na poczatku rundy 2; wynik: wygrana.",
                "Bledy:",
                "1.1a: wpisales 1, poza zasiegiem pola 9, i tura przepadla, co kosztowalo 25,0",
                "    pkt proc. (gruby blad); lepsze: 6 albo 8.",
                "1.2: poszedles na 3, co kosztowalo 8,0 pkt proc. (blad); lepsze: 4, 7 albo 8.",
                "Najwiekszy wplyw losu: 1.1, komputer poszedl na 5, -40,0 pkt proc.",
                "Tylko jeden wpis zachowywal szanse: 1.1 (6), 1.2 (2 albo czekanie, ty: 4).",
            }));
}

TEST(TabelaPrzegladu, TheBetterEntriesInOrderWithTheWaitFirst) {
  struct Przypadek {
    int bity;
    const char* lista;
  };
  // The shift binds tighter than the bar, so `1 | 1 << 9` is bits 0 and 9, the wait and entry 9.
  // An empty set gives an empty text, which is what leaves a table cell blank.
  for (const Przypadek& p : {
           Przypadek{0, ""},
           Przypadek{1, "czekaj"},
           Przypadek{1 | 1 << 9, "czekaj 9"},
           Przypadek{1 << 1 | 1 << 9, "1 9"},
           Przypadek{0x3FF, "czekaj 1 2 3 4 5 6 7 8 9"},
       }) {
    EXPECT_EQ(najlepszeWpisy(p.bity), p.lista) << p.bity;
  }
}

TEST(TabelaPrzegladu, FiguresAndChangesInPercentWithTheirSigns) {
  struct Przypadek {
    double wartosc;
    // Null where the value could not be a chance, so that only the change is checked.
    const char* procent;
    const char* zmiana;
  };
  for (const Przypadek& p : {
           Przypadek{0.25, "25,0", "+25,0"},
           Przypadek{0.005, "0,5", "+0,5"},
           // A change may be a loss; a figure, a chance, never is.
           Przypadek{-0.005, nullptr, "-0,5"},
           Przypadek{-0.125, nullptr, "-12,5"},
           // Less than a twentieth of a point is none, never "-0,0".
           Przypadek{0.0004, "0,0", "0,0"},
           Przypadek{-0.0004, "0,0", "0,0"},
           Przypadek{1.0, "100,0", "+100,0"},
       }) {
    // The null must be caught first: comparing a std::string with a null pointer would read
    // through it.
    if (p.procent != nullptr) {
      EXPECT_EQ(procentPrzegladu(p.wartosc), p.procent) << p.wartosc;
    }
    EXPECT_EQ(zmianaPrzegladu(p.wartosc), p.zmiana) << p.wartosc;
  }
}

}  // namespace
