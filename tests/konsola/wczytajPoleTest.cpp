/*
 * Feeds scripted input to the prompt and refusal functions and compares the return value and the
 * exact text printed.
 */
#include "konsola/wczytajPole.h"

#include <gtest/gtest.h>

#include "wspolne/konsolaTestowa.h"

namespace {

TEST(WczytajPole, PromptsOnceAndReturnsTheNumberUnchecked) {
  // 12 is outside cells 1 to 9 yet must come back as typed, so callers check the range.
  KonsolaTestowa konsola("12\n");
  EXPECT_EQ(wczytajPole(), 12);
  EXPECT_EQ(konsola.wyjscie(), "Podaj numer pola, w ktore chcesz sie przesunac.\n");
}

TEST(WczytajPole, EndOfInputGivesNothingAfterThePrompt) {
  KonsolaTestowa konsola("");
  EXPECT_EQ(wczytajPole(), std::nullopt);
  EXPECT_EQ(konsola.wyjscie(), "Podaj numer pola, w ktore chcesz sie przesunac.\n");
}

TEST(OdmowRuchu, WritesTheRefusalLine) {
  KonsolaTestowa konsola;
  odmowRuchu();
  EXPECT_EQ(konsola.wyjscie(), "Ten ruch nie jest dozwolony.\n");
}

}  // namespace
