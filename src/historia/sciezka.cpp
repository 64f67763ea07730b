#include "historia/sciezka.h"

#include <cstdlib>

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
