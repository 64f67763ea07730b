// A fixture for in-process matches: scripts the generator and, after each
// test, checks that the code took every scripted draw and no more.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "mecz/skryptLosowan.h"

class SkryptowanyMecz : public testing::Test {
 protected:
  void losowania(std::vector<int> wyniki) { ustawLosowania(std::move(wyniki)); }
  void SetUp() override { ustawLosowania({}); }
  void TearDown() override {
    EXPECT_EQ(pozostaleLosowania(), 0u) << "scripted draws were left unused";
  }
};

// Lines that every match writes.
inline const char* const pytanie = "Podaj numer pola, w ktore chcesz sie przesunac.\n";
inline const char* const odmowa = "Ten ruch nie jest dozwolony.\n";
inline const char* const wykrzykniki = "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n";
inline const char* const zmiana = "OK. Teraz ty scigasz, a komputer jest sciganym.\n\n";
