// The project's own copy of the C library's generator gives the numbers
// that rand() gives here, for many seeds and for long runs.
#include "mecz/generatorGlibc.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(GeneratorGlibc, GivesTheCLibrarysNumbersForManySeeds) {
  for (std::uint32_t ziarno : {0u, 1u, 2u, 5u, 7u, 42u, 127773u, 2147483646u, 2147483647u,
                               2147483648u, 3000000000u, 4294967295u}) {
    GeneratorGlibc g(ziarno);
    std::srand(ziarno);
    for (int i = 0; i < 1000; ++i) {
      ASSERT_EQ(g.losuj(), std::rand()) << "seed " << ziarno << ", result " << i;
    }
  }
  for (std::uint32_t ziarno = 0; ziarno < 100000; ziarno += 97) {
    GeneratorGlibc g(ziarno);
    std::srand(ziarno);
    for (int i = 0; i < 20; ++i) {
      ASSERT_EQ(g.losuj(), std::rand()) << "seed " << ziarno << ", result " << i;
    }
  }
}

TEST(GeneratorGlibc, StaysInStepOverALongRunAndAfterReseeding) {
  GeneratorGlibc g(7);
  std::srand(7);
  for (int i = 0; i < 2000000; ++i) {
    ASSERT_EQ(g.losuj(), std::rand()) << "result " << i;
  }
  g.zasiej(3);
  std::srand(3);
  EXPECT_EQ(g.losuj(), std::rand());
}

}  // namespace
