// The version is held in CMake's project() and, for the package, in the
// first entry of debian/changelog; the two must agree.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

TEST(Wersja, TheChangelogNamesTheProgramsVersion) {
  std::ifstream changelog(POSCIG_CHANGELOG);
  std::string pierwszy;
  ASSERT_TRUE(std::getline(changelog, pierwszy)) << POSCIG_CHANGELOG;
  EXPECT_EQ(pierwszy.substr(0, pierwszy.find(')') + 1), "poscig (" POSCIG_WERSJA ")");
}

}  // namespace
