#include "mecz/skryptLosowan.h"

#include "mecz/sesjaSkryptu.h"

namespace {

class Skrypt final : public Losowanie {
 public:
  void zasiej() override { ++zasiewy; }
  int losuj(int modul) override {
    if (nastepny == wyniki.size()) {
      throw KoniecSkryptu();
    }
    return wyniki[nastepny++] % modul;
  }

  std::vector<int> wyniki;
  std::size_t nastepny = 0;
  int zasiewy = 0;
};

Skrypt& skrypt() {
  static Skrypt s;
  return s;
}

}  // namespace

Losowanie& skryptLosowan() {
  return skrypt();
}

Sesja sesjaSkryptu() {
  return Sesja({}, {skrypt(), skrypt()});
}

ZrodloWpisow& wpisyZKonsoli() {
  static WpisyZKonsoli wpisy;
  return wpisy;
}

void ustawLosowania(std::vector<int> wyniki) {
  skrypt().wyniki = std::move(wyniki);
  skrypt().nastepny = 0;
  skrypt().zasiewy = 0;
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
