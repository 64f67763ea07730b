/*
 * Works out from the environment where the history lives and how long its lock is waited for,
 * reading the variables afresh on each call and creating nothing.
 */
#include "historia/sciezka.h"

#include <cstdlib>
#include <string_view>

namespace {

// The variable's value if it is an absolute path, else empty.
std::string bezwzgledna(const char* nazwa) {
  const char* wartosc = std::getenv(nazwa);
  if (wartosc == nullptr || wartosc[0] != '/') {
    return {};
  }
  return wartosc;
}

}  // namespace

std::string sciezkaHistorii() {
  std::string katalog = bezwzgledna("XDG_STATE_HOME");
  if (katalog.empty()) {
    const std::string dom = bezwzgledna("HOME");
    if (dom.empty()) {
      return {};
    }
    katalog = dom + "/.local/state";
  }
  return katalog + "/poscig/wyniki";
}

std::chrono::milliseconds czekanieNaZamek() {
  constexpr std::chrono::milliseconds zwykle{2000};
  constexpr long najwiecej = 600'000;
  const char* wartosc = std::getenv("POSCIG_CZEKANIE_ZAMKU_MS");
  if (wartosc == nullptr) {
    return zwykle;
  }
  long ms = 0;
  for (const char c : std::string_view(wartosc)) {
    if (c < '0' || c > '9') {
      return zwykle;
    }
    ms = ms * 10 + (c - '0');
    // Checked after each digit, so ms never passes 6000009 and a long run of digits cannot
    // overflow it.
    if (ms > najwiecej) {
      return zwykle;
    }
  }
  // Zeros alone pass the loop but fall back to 2 s here.
  return ms >= 1 ? std::chrono::milliseconds(ms) : zwykle;
}
