// The full screen's legend: the long form where the computer was last
// seen and the line fits, else the short one rather than none.
#include "ekran/tekstyEkranu.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Legenda, SaysWhereTheComputerWasLastSeenWhereItFits) {
  struct Przypadek {
    bool podpowiedzi;
    bool niewidziany;
    int szerokosc;
    std::string legenda;
  };
  for (const Przypadek& p : {
           Przypadek{false, false, 80, "K: komputer  T: ty"},
           Przypadek{true, false, 80, "K: komputer  T: ty  *: podpowiedz"},
           Przypadek{false, true, 80, "K: komputer (tu ostatnio)  T: ty"},
           // Beside the board at 80 columns, hint and all.
           Przypadek{true, true, 53, "K: komputer (tu ostatnio)  T: ty  *: podpowiedz"},
           // Under the board at 40 columns.
           Przypadek{false, true, 33, "K: komputer (tu ostatnio)  T: ty"},
           Przypadek{false, true, 31, "K: komputer  T: ty"},
           Przypadek{true, true, 33, "K: komputer  T: ty  *: podpowiedz"},
       }) {
    EXPECT_EQ(legenda(p.podpowiedzi, p.niewidziany, p.szerokosc), p.legenda)
        << p.podpowiedzi << p.niewidziany << p.szerokosc;
  }
}

}  // namespace
