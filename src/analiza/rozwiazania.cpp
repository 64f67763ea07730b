#include "analiza/rozwiazania.h"

#include <cstdlib>

#include "mecz/strategia.h"

namespace {

std::size_t nr(Poziom poziom) {
  return static_cast<std::size_t>(poziom);
}

// Against chance or rules: one best entry in each situation, its figure
// the chance of a win.
class GraNajlepsza final : public GraPoziomu {
 public:
  explicit GraNajlepsza(const Rozwiazanie& r) : r_(r) {}

  RadaGry rada(const Sytuacja& s) const override {
    const Decyzja d = najlepszyRuch(r_, s);
    RadaGry rada;
    rada.wpisy[static_cast<std::size_t>(d.ruch)] = 1.0;
    rada.wartosc = d.wartosc;
    return rada;
  }
  Rozklad rozkladKomputera(const Sytuacja& s) const override { return ::rozkladKomputera(r_, s); }
  int wpis(const Sytuacja& s, Losowanie&) const override { return najlepszyRuch(r_, s).ruch; }
  Para szanse() const override { return szanseMeczu(r_); }

 private:
  const Rozwiazanie& r_;
};

// Against the master: both sides' equilibrium, a mixed strategy in each
// situation, its figure the expected score.
class GraRownowagi final : public GraPoziomu {
 public:
  explicit GraRownowagi(const Rownowaga& r) : r_(r) {}

  RadaGry rada(const Sytuacja& s) const override {
    const StanRownowagi& st = stan(s);
    RadaGry rada;
    rada.wpisy = st.gracz;
    rada.wpisy[0] = 0.0;  // the master offers no wait
    rada.wartosc = {st.wartosc, 0.0};
    return rada;
  }
  Rozklad rozkladKomputera(const Sytuacja& s) const override { return stan(s).komputer; }
  int wpis(const Sytuacja& s, Losowanie& los) const override {
    return wybierzPole(wagiRozkladu(stan(s).gracz), los.losuj(wagaCala));
  }
  Para szanse() const override {
    const WynikRownowagi w = wynikRownowagi(r_);
    return {w.wygrana, w.remis};
  }

 private:
  const StanRownowagi& stan(const Sytuacja& s) const {
    return r_.stan(s.runda, s.komputer, s.ty, s.ruchy, s.ruchyUcieczki);
  }

  const Rownowaga& r_;
};

}  // namespace

const GraPoziomu& Rozwiazania::gry(Poziom poziom) {
  std::unique_ptr<GraPoziomu>& g = gry_[nr(poziom)];
  if (!g) {
    if (opis(poziom).komputer == RuchKomputera::rownowaga) {
      g = std::make_unique<GraRownowagi>(mistrza());
    } else {
      g = std::make_unique<GraNajlepsza>(najlepszej(poziom));
    }
  }
  return *g;
}

const Rozwiazanie& Rozwiazania::najlepszej(Poziom poziom) {
  std::unique_ptr<Rozwiazanie>& r = poziomy_[nr(poziom)];
  if (!r) {
    switch (opis(poziom).komputer) {
      case RuchKomputera::losowy:
        r = std::make_unique<Rozwiazanie>(rozwiaz(modelLatwy()));
        break;
      case RuchKomputera::regulami:
        r = std::make_unique<Rozwiazanie>(rozwiaz(modelTrudny(true)));
        break;
      case RuchKomputera::rownowaga:
        std::abort();  // solved by its equilibrium instead: a fault of the caller
    }
  }
  return *r;
}

const Rownowaga& Rozwiazania::mistrza() {
  if (!mistrz_) {
    mistrz_ = std::make_unique<Rownowaga>();
  }
  return *mistrz_;
}
