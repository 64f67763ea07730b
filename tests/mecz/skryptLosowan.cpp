#include "mecz/skryptLosowan.h"

#include "mecz/losowanie.h"

namespace {

struct Skrypt {
  std::vector<int> wyniki;
  std::size_t nastepny = 0;
  int zasiewy = 0;
};

Skrypt& skrypt() {
  static Skrypt s;
  return s;
}

}  // namespace

void ustawLosowania(std::vector<int> wyniki) {
  skrypt() = Skrypt{std::move(wyniki), 0, 0};
}

std::size_t pozostaleLosowania() {
  return skrypt().wyniki.size() - skrypt().nastepny;
}

std::size_t zuzyteLosowania() {
  return skrypt().nastepny;
}

int liczbaZasiewow() {
  return skrypt().zasiewy;
}

void zasiejLosowanie() {
  ++skrypt().zasiewy;
}

int losuj() {
  Skrypt& s = skrypt();
  if (s.nastepny == s.wyniki.size()) {
    throw KoniecSkryptu();
  }
  return s.wyniki[s.nastepny++];
}
