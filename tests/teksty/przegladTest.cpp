// The review's table: its columns line up under their headings whatever a
// cell holds, and keep their usual widths where every cell fits.
#include "teksty/przeglad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

RuchWPrzegladzie ruch(int numer, int wpis, double koszt, int najlepsze) {
  RuchWPrzegladzie r;
  r.runda = 1;
  r.numer = numer;
  r.wpis = wpis;
  r.przed = 0.9;
  r.wartosc = 0.9 - koszt;
  r.koszt = koszt;
  r.ocena = koszt >= 0.2 ? Ocena::grubyBlad : (koszt >= 0.05 ? Ocena::blad : Ocena::dobry);
  r.najlepsze = najlepsze;
  r.komputer = 5;
  r.losowal = true;
  r.po = 0.5;
  return r;
}

TEST(TabelaPrzegladu, ColumnsGrowForALongListOfBetterEntries) {
  Przeglad p;
  p.ruchy = {ruch(1, 5, 0.0, 1 << 5), ruch(2, 0, 0.3, 0x3FE)};
  EXPECT_EQ(
      tabelaPrzegladu(p),
      (std::vector<std::string>{
          "ruch  wpis    przed  wpisem  koszt  ocena       lepsze             komputer  los   "
          "     po",
          "1.1   5        90,0    90,0    0,0                                 5         -40,0 "
          "   50,0",
          "1.2   czekaj   90,0    60,0   30,0  gruby blad  1 2 3 4 5 6 7 8 9  5         -10,0 "
          "   50,0",
      }));
  // Short lists keep the usual widths.
  p.ruchy = {ruch(1, 7, 0.1, (1 << 6) | (1 << 8))};
  EXPECT_EQ(tabelaPrzegladu(p),
            (std::vector<std::string>{
                "ruch  wpis    przed  wpisem  koszt  ocena       lepsze  komputer  los        po",
                "1.1   7        90,0    80,0   10,0  blad        6 8     5         -30,0    50,0",
            }));
}

TEST(TabelaPrzegladu, TheBetterEntriesInOrderWithTheWaitFirst) {
  struct Przypadek {
    int bity;
    const char* lista;
  };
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

}  // namespace
