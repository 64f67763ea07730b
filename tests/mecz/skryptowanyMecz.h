// A fixture for in-process matches: scripts the generator and, after each
// test, checks that the code took every scripted draw and no more.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "mecz/skryptLosowan.h"
#include "wspolne/teksty.h"

class SkryptowanyMecz : public testing::Test {
 protected:
  void losowania(std::vector<int> wyniki) { ustawLosowania(std::move(wyniki)); }
  void SetUp() override { ustawLosowania({}); }
  void TearDown() override {
    EXPECT_EQ(pozostaleLosowania(), 0u) << "scripted draws were left unused";
  }
};
