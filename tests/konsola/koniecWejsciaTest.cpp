// The end of input at every prompt: a scripted session of both levels, cut
// after each entry in turn, ends at once with status 0, and writes exactly
// what the whole session writes up to the prompt at which the input ended.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "konsola/menu.h"
#include "mecz/sesjaSkryptu.h"
#include "mecz/skryptLosowan.h"
#include "wspolne/konsolaTestowa.h"
#include "wspolne/teksty.h"

namespace {

// An easy match with a typo and a refused move, then a hard match in which a
// typo costs a turn, back to the menu after each, then 0.
const std::vector<std::string> wpisy = {"1", "x 7", "8",   "0", "5", "5", "2",
                                        "9", "6",   "abc", "5", "5", "8", "0"};
const std::vector<int> losowania = {9, 13, 4, 3, 8, 0, 0, 1, 7, 2, 30};

struct WynikProcesu {
  std::string wyjscie;
  int status;
};

WynikProcesu sesja(std::size_t ileWpisow) {
  std::string wejscie;
  for (std::size_t i = 0; i < ileWpisow; ++i) {
    wejscie += wpisy[i] + "\n";
  }
  ustawLosowania(losowania);
  KonsolaTestowa konsola(wejscie);
  Sesja s = sesjaSkryptu();
  const int status = menuGlowne(s, wpisyZKonsoli());
  return {konsola.wyjscie(), status};
}

// The output up to and including the n-th prompt (counted from 1).
std::string doPytania(const std::string& wyjscie, std::size_t n) {
  const std::string pytania[] = {pytanieOPoziom, pytanie};
  std::size_t koniec = 0;
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t najblizszy = std::string::npos;
    std::size_t dlugosc = 0;
    for (const std::string& p : pytania) {
      const std::size_t gdzie = wyjscie.find(p, koniec);
      if (gdzie < najblizszy) {
        najblizszy = gdzie;
        dlugosc = p.size();
      }
    }
    if (najblizszy == std::string::npos) {
      ADD_FAILURE() << "the whole session has fewer than " << n << " prompts";
      return wyjscie;
    }
    koniec = najblizszy + dlugosc;
  }
  return wyjscie.substr(0, koniec);
}

TEST(KoniecWejscia, EndsTheSessionAtEveryPromptWithNothingMore) {
  const WynikProcesu cala = sesja(wpisy.size());
  ASSERT_EQ(cala.status, 0);
  ASSERT_EQ(pozostaleLosowania(), 0u) << "the whole session takes every scripted draw";
  ASSERT_NE(cala.wyjscie.find("Wygrales."), std::string::npos);
  for (std::size_t n = 0; n < wpisy.size(); ++n) {
    const auto start = std::chrono::steady_clock::now();
    const WynikProcesu uciety = sesja(n);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(uciety.status, 0) << "cut after " << n << " entries";
    EXPECT_EQ(uciety.wyjscie, doPytania(cala.wyjscie, n + 1)) << "cut after " << n << " entries";
  }
  ustawLosowania({});
}

}  // namespace
