#include "analiza/prawa.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "mecz/ruchGoniacego.h"
#include "mecz/ruchLosowy.h"
#include "mecz/ruchUciekajacego.h"
#include "plansza/pole.h"

namespace {

// How many draws deep the enumeration goes.
constexpr std::size_t glebokosc = 3;

// Hands out the remainders of a script, then notes the modulus of the first
// draw past it; past the script it counts up through every remainder, so
// that a function that draws until it accepts one comes to an end.
class LosowanieWyliczane final : public Losowanie {
 public:
  explicit LosowanieWyliczane(const std::vector<int>& skrypt) : skrypt_(skrypt) {}
  void zasiej() override {}
  int losuj(int modul) override {
    if (pozycja_ < skrypt_.size()) {
      return skrypt_[pozycja_++];
    }
    if (!modulDalej_) {
      modulDalej_ = modul;
    }
    return nadmiar_++ % modul;
  }
  // The modulus of the first draw that the script did not hold.
  std::optional<int> modulDalej() const { return modulDalej_; }

 private:
  const std::vector<int>& skrypt_;
  std::size_t pozycja_ = 0;
  std::optional<int> modulDalej_;
  int nadmiar_ = 0;
};

void wyliczaj(Polityka polityka, int k, int t, std::vector<int>& skrypt, double waga,
              Rozklad& wynik, double& suma) {
  LosowanieWyliczane los(skrypt);
  const int pole = polityka(k, t, los);
  if (!los.modulDalej()) {
    wynik[static_cast<std::size_t>(pole)] += waga;
    suma += waga;
    return;
  }
  if (skrypt.size() == glebokosc) {
    return;
  }
  const int modul = *los.modulDalej();
  for (int r = 0; r < modul; ++r) {
    skrypt.push_back(r);
    wyliczaj(polityka, k, t, skrypt, waga / modul, wynik, suma);
    skrypt.pop_back();
  }
}

int ruchLatwy(int k, int, Losowanie& los) {
  return ruchLosowy(k, los);
}

Prawa prawaPolityki(Polityka polityka) {
  Prawa prawa{};
  for (int k = 1; k <= 9; ++k) {
    for (int t = 1; t <= 9; ++t) {
      if (k != t) {
        prawa[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)] =
            prawoRuchu(polityka, k, t);
      }
    }
  }
  return prawa;
}

}  // namespace

Rozklad prawoRuchu(Polityka polityka, int k, int t) {
  Rozklad wynik{};
  double suma = 0.0;
  std::vector<int> skrypt;
  wyliczaj(polityka, k, t, skrypt, 1.0, wynik, suma);
  for (double& p : wynik) {
    p /= suma;
  }
  return wynik;
}

Model modelLatwy() {
  Model m;
  m.ucieczka = prawaPolityki(ruchLatwy);
  m.pogon = m.ucieczka;
  return m;
}

Model modelTrudny(bool zOdmowami) {
  Model m;
  m.ucieczka = prawaPolityki(ruchGoniacego);
  m.pogon = prawaPolityki(ruchUciekajacego);
  m.odmowy = zOdmowami;
  return m;
}
