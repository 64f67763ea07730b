/*
 * Solves a level when it is first asked about and keeps the solution for later calls. Rozwiazania
 * owns the solutions, while the GraPoziomu it hands out only points into them and must not outlive
 * them. Each question then goes to the equilibrium or to the best-play tables, as the level's
 * description says.
 */
#include "analiza/rozwiazania.h"

#include <cstdlib>

#include "mecz/strategia.h"

namespace {

std::size_t nr(Poziom poziom) {
  // Indexes poziomy_, so a level's value must stay within its three slots.
  return static_cast<std::size_t>(poziom);
}

}  // namespace

bool GraPoziomu::rownowagi() const {
  return opis(poziom_).komputer == RuchKomputera::rownowaga;
}

const StanRownowagi& GraPoziomu::stan(const Sytuacja& s) const {
  return rownowaga_->stan(s.runda, s.komputer, s.ty, s.ruchy, s.ruchyUcieczki);
}

RadaGry GraPoziomu::rada(const Sytuacja& s) const {
  RadaGry rada;
  if (rownowagi()) {
    const StanRownowagi& st = stan(s);
    rada.wpisy = st.gracz;
    rada.wpisy[0] = 0.0;  // the master offers no wait
    rada.wartosc = {st.wartosc, 0.0};
  } else {
    const Decyzja d = najlepszyRuch(*najlepsza_, s);
    rada.wpisy[static_cast<std::size_t>(d.ruch)] = 1.0;
    rada.wartosc = d.wartosc;
  }
  return rada;
}

Rozklad GraPoziomu::rozkladKomputera(const Sytuacja& s) const {
  // The :: is needed: the member of the same name would hide the free function.
  return rownowagi() ? stan(s).komputer : ::rozkladKomputera(*najlepsza_, s);
}

int GraPoziomu::wpis(const Sytuacja& s, Losowanie& los) const {
  if (rownowagi()) {
    // The whole-number weights add up to exactly wagaCala, the bound given to the draw.
    return wybierzPole(wagiRozkladu(stan(s).gracz), los.losuj(wagaCala));
  }
  return najlepszyRuch(*najlepsza_, s).ruch;
}

GraPoziomu Rozwiazania::gry(Poziom poziom) {
  if (opis(poziom).komputer == RuchKomputera::rownowaga) {
    return GraPoziomu(poziom, nullptr, &mistrza());
  }
  return GraPoziomu(poziom, &najlepszej(poziom), nullptr);
}

const Rozwiazanie& Rozwiazania::najlepszej(Poziom poziom) {
  // A reference to the slot, so that the assignments below fill the cache itself.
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

Para Rozwiazania::szanse(Poziom poziom) {
  if (opis(poziom).komputer == RuchKomputera::rownowaga) {
    // Only the equilibrium is cached; these chances are worked out again on every call.
    const WynikRownowagi w = wynikRownowagi(mistrza());
    return {w.wygrana, w.remis};
  }
  return szanseMeczu(najlepszej(poziom));
}

const Rownowaga& Rozwiazania::mistrza() {
  if (!mistrz_) {
    mistrz_ = std::make_unique<Rownowaga>();
  }
  return *mistrz_;
}
