// One line of the history: what counts as a record and what is skipped.
#include "historia/rekord.h"

#include <gtest/gtest.h>

namespace {

TEST(Rekord, ALineIsWrittenAndReadBack) {
  const Rekord r{"2026-12-15T09:15:55Z", Poziom::trudny, 7, 0, {}};
  EXPECT_EQ(wierszRekordu(r), "v1 2026-12-15T09:15:55Z 2 7 0\n");
  const auto odczyt = czytajRekord("v1 2026-12-15T09:15:55Z 2 7 0");
  ASSERT_TRUE(odczyt);
  EXPECT_EQ(odczyt->czas, "2026-12-15T09:15:55Z");
  EXPECT_EQ(odczyt->poziom, Poziom::trudny);
  EXPECT_EQ(odczyt->ruchyUcieczki, 7);
  EXPECT_EQ(odczyt->ruchyPogoni, 0);
  EXPECT_EQ(czasUtc(0), "1970-01-01T00:00:00Z");
  EXPECT_EQ(czasUtc(1797326155), "2026-12-15T09:15:55Z");
}

TEST(Rekord, TheCourseIsKeptAsDigitPairs) {
  Rekord r{"2026-12-15T09:15:55Z", Poziom::trudny, 1, 1, zapisPrzebiegu({{0, 5}, {5, 5}, {5, 5}})};
  EXPECT_EQ(wierszRekordu(r), "v2 2026-12-15T09:15:55Z 2 1 1 055555\n");
  const auto odczyt = czytajRekord("v2 2026-12-15T09:15:55Z 2 1 1 055555");
  ASSERT_TRUE(odczyt);
  EXPECT_EQ(odczyt->ruchyUcieczki, 1);
  const auto przebieg = przebiegRekordu(*odczyt);
  ASSERT_TRUE(przebieg);
  ASSERT_EQ(przebieg->size(), 3u);
  EXPECT_EQ((*przebieg)[0].wpis, 0);
  EXPECT_EQ((*przebieg)[0].komputer, 5);
  EXPECT_EQ((*przebieg)[2].wpis, 5);
  // A record of version 1 has none.
  EXPECT_FALSE(przebiegRekordu(*czytajRekord("v1 2026-12-15T09:15:55Z 2 1 1")));
  // A course too long to keep leaves a record of version 1.
  r.przebieg = zapisPrzebiegu(Przebieg(najdluzszyPrzebieg + 1, {5, 5}));
  EXPECT_EQ(wierszRekordu(r), "v1 2026-12-15T09:15:55Z 2 1 1\n");
  // The longest that is kept is written as version 2 and read back.
  r.przebieg = zapisPrzebiegu(Przebieg(najdluzszyPrzebieg, {5, 5}));
  const std::string dlugi = wierszRekordu(r);
  EXPECT_EQ(dlugi, "v2 2026-12-15T09:15:55Z 2 1 1 " + std::string(4000, '5') + "\n");
  EXPECT_LE(dlugi.size(), najdluzszyWiersz);
  const auto dlugiOdczyt = czytajRekord(std::string_view(dlugi).substr(0, dlugi.size() - 1));
  ASSERT_TRUE(dlugiOdczyt);
  const auto dlugiPrzebieg = przebiegRekordu(*dlugiOdczyt);
  ASSERT_TRUE(dlugiPrzebieg);
  EXPECT_EQ(dlugiPrzebieg->size(), 2000u);
  // A line with a longer course, which no game writes, is damaged, though
  // it fits in a line that the reader takes in.
  for (const std::size_t tury : {2001u, 2015u}) {
    const std::string wiersz = "v2 2026-12-15T09:15:55Z 2 1 1 " + std::string(2 * tury, '5');
    EXPECT_LE(wiersz.size(), najdluzszyWiersz) << tury;
    EXPECT_FALSE(czytajRekord(wiersz)) << tury;
    EXPECT_FALSE(
        przebiegRekordu({"2026-12-15T09:15:55Z", Poziom::trudny, 1, 1, std::string(2 * tury, '5')}))
        << tury;
  }
}

TEST(Rekord, DamagedLinesAndOtherVersionsAreNotRecords) {
  for (const char* wiersz : {
           "",
           "v1",
           "v1 2026-12-15T09:15:55Z 2 7",             // torn
           "v1 2026-12-15T09:15:5",                   // torn inside the time
           "v1 2026-12-15T09:15:55Z 2 7 5 1",         // a field too many
           "v1 2026-12-15T09:15:55Z 2 7 5 ",          // a trailing blank
           "v1 2026-12-15T09:15:55Z 4 7 5",           // no such level
           "v1 2026-12-15T09:15:55Z 1 -7 5",          // a sign
           "v1 2026-12-15T09:15:55Z 1 7 2147483648",  // beyond int
           "v1 2026-12-15 09:15:55 1 7 5",            // another shape of time
           "v1 2026-12-15T09:15:5x 1 7 5",            // a letter in the last digit
           "v1 2026-12-15T09:15:55+ 1 7 5",           // no Z at the end
           "v1 2026-1a-15T09:15:55Z 1 7 5",           // a letter inside
           "v1  2026-12-15T09:15:55Z 1 7 5",          // two blanks
           "v3 2026-12-15T09:15:55Z 1 7 5",           // a later version
           "v2 2026-12-15T09:15:55Z 1 7 5",           // version 2 without its course
           "v2 2026-12-15T09:15:55Z 1 1 1 555",       // half a turn
           "v2 2026-12-15T09:15:55Z 1 1 1 5550",      // a cell 0
           "v2 2026-12-15T09:15:55Z 1 1 1 55x5",      // a letter
           "v2 2026-12-15T09:15:55Z 1 1 1 5555 ",     // a trailing blank
           "v2 2026-12-15T09:15:55Z 1 1 1 55 55",     // a field too many
           "v1 2026-13-45T25:61:61Z 1 7 5",           // the shape of a time, but none
           "v1 2026-00-15T09:15:55Z 1 7 5",           // no month 0
           "v1 2026-12-00T09:15:55Z 1 7 5",           // no day 0
           "v1 2026-04-31T09:15:55Z 1 7 5",           // April has 30 days
           "v1 2026-02-29T09:15:55Z 1 7 5",           // 2026 is no leap year
           "v1 2100-02-29T09:15:55Z 1 7 5",           // nor is 2100
           "v1 2024-02-30T09:15:55Z 1 7 5",           // nor has a leap year's February 30 days
           "v1 x026-12-15T09:15:55Z 1 7 5",           // a letter in the first digit
           "v1 2026-12-15T24:00:00Z 1 7 5",           // no hour 24
           "v1 2026-12-15T09:60:55Z 1 7 5",           // no minute 60
           "v1 2026-12-15T09:15:61Z 1 7 5",           // nor second 61
           "\x01\xff garbage",
       }) {
    EXPECT_FALSE(czytajRekord(wiersz)) << wiersz;
  }
  for (const char* wiersz : {
           "v1 2026-12-15T09:15:55Z 1 2147483647 0",
           "v1 2024-02-29T00:00:00Z 1 7 5",  // a leap year
           "v1 2000-02-29T23:59:59Z 1 7 5",  // and one of the 400s
           "v1 2026-12-31T23:59:60Z 1 7 5",  // a leap second
           "v1 2026-01-31T00:00:00Z 1 7 5",
       }) {
    EXPECT_TRUE(czytajRekord(wiersz)) << wiersz;
  }
}

}  // namespace
