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

namespace {

// A source that gives the halves of the seeds it is asked for, in turn.
class Polowki final : public Losowanie {
 public:
  void zasiej() override {}
  int losuj(int modul) override {
    EXPECT_EQ(modul, 1 << 16);
    return polowki_[n_++ % 4];
  }

 private:
  int polowki_[4] = {0x1234, 0x5678, 0x0000, 0xffff};
  int n_ = 0;
};

// The page's generator: with a seed every match replays it; without one
// every match takes a fresh seed from the system's source, its high half
// drawn first.
TEST(LosowanieGlibc, WithoutASeedEachMatchSeedsFromTheSystemsSource) {
  Polowki zrodlo;
  LosowanieGlibc bez(std::nullopt, zrodlo);
  LosowanieGlibc z(std::optional<std::uint32_t>(7u), zrodlo);
  for (const std::uint32_t ziarno : {0x12345678u, 0x0000ffffu, 0x12345678u}) {
    bez.zasiej();
    z.zasiej();
    std::srand(ziarno);
    const int pierwszy = std::rand() % 100;
    std::srand(7u);
    EXPECT_EQ(bez.losuj(100), pierwszy) << std::hex << ziarno;
    EXPECT_EQ(z.losuj(100), std::rand() % 100) << std::hex << ziarno;
  }
}

}  // namespace
