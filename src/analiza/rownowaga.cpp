#include "analiza/rownowaga.h"

#include <algorithm>
#include <cmath>

#include "analiza/dokladnosc.h"
#include "analiza/graMacierzowa.h"
#include "plansza/pole.h"

namespace {

// Round 2's layers stop once no value moves by zmianaUstalona, and never
// go deeper than the cap.
constexpr int najglebiej = 4000;

// Solves the game of one state: the player on t chooses among its reach
// (rows), the computer on k among its (columns); `wyplata(t', c')` is what
// the pair of choices is worth to the player.
template <typename Wyplata>
StanRownowagi rozwiazStan(int k, int t, Wyplata wyplata) {
  const Zasieg gracz = zasieg(t);
  const Zasieg komputer = zasieg(k);
  MacierzGry a{};
  for (int i = 0; i < gracz.ile; ++i) {
    for (int j = 0; j < komputer.ile; ++j) {
      a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = wyplata(
          gracz.pola[static_cast<std::size_t>(i)], komputer.pola[static_cast<std::size_t>(j)]);
    }
  }
  const WynikGry w = rozwiazGre(a, gracz.ile, komputer.ile);
  StanRownowagi s;
  s.wartosc = w.wartosc;
  for (int i = 0; i < gracz.ile; ++i) {
    s.gracz[static_cast<std::size_t>(gracz.pola[static_cast<std::size_t>(i)])] =
        w.wiersze[static_cast<std::size_t>(i)];
  }
  for (int j = 0; j < komputer.ile; ++j) {
    s.komputer[static_cast<std::size_t>(komputer.pola[static_cast<std::size_t>(j)])] =
        w.kolumny[static_cast<std::size_t>(j)];
  }
  return s;
}

}  // namespace

// The game is the same under each symmetry, so one state of every class is
// solved and the others are its images.
int obrazPola(int symetria, int pole) {
  const int r = (pole - 1) / 3;
  const int q = (pole - 1) % 3;
  const int obrazy[8][2] = {{r, q},     {q, 2 - r}, {2 - r, 2 - q}, {2 - q, r},
                            {r, 2 - q}, {2 - r, q}, {q, r},         {2 - q, 2 - r}};
  return obrazy[symetria][0] * 3 + obrazy[symetria][1] + 1;
}

namespace {

// For each state: the state of its class that is solved (the least pair)
// and the symmetry that takes that one to it.
struct Klasa {
  int k = 0;
  int t = 0;
  int symetria = 0;
};

const std::array<std::array<Klasa, 10>, 10>& klasy() {
  static const auto wszystkie = [] {
    std::array<std::array<Klasa, 10>, 10> w{};
    for (int k = 1; k <= 9; ++k) {
      for (int t = 1; t <= 9; ++t) {
        Klasa& kl = w[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)];
        kl = {k, t, 0};
        for (int s = 0; s < 8; ++s) {
          // The pair whose image under s is (k, t).
          for (int k0 = 1; k0 <= 9; ++k0) {
            for (int t0 = 1; t0 <= 9; ++t0) {
              if (obrazPola(s, k0) == k && obrazPola(s, t0) == t &&
                  (k0 * 10 + t0 < kl.k * 10 + kl.t)) {
                kl = {k0, t0, s};
              }
            }
          }
        }
      }
    }
    return w;
  }();
  return wszystkie;
}

// Every state of a layer, from the values of the layer after it: `zlapanie`
// is what a catch is worth there.
template <typename Nastepna>
WarstwaRownowagi warstwa(double zlapanie, Nastepna nastepna) {
  WarstwaRownowagi w{};
  const auto& kl = klasy();
  for (int k = 1; k <= 9; ++k) {
    for (int t = 1; t <= 9; ++t) {
      const Klasa& c = kl[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)];
      if (k != t && c.k == k && c.t == t) {
        w[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)] = rozwiazStan(
            k, t, [&](int t2, int k2) { return t2 == k2 ? zlapanie : nastepna(k2, t2); });
      }
    }
  }
  for (int k = 1; k <= 9; ++k) {
    for (int t = 1; t <= 9; ++t) {
      const Klasa& c = kl[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)];
      if (k == t || (c.k == k && c.t == t)) {
        continue;
      }
      const StanRownowagi& zrodlo = w[static_cast<std::size_t>(c.k)][static_cast<std::size_t>(c.t)];
      StanRownowagi& s = w[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)];
      s.wartosc = zrodlo.wartosc;
      for (int pole = 1; pole <= 9; ++pole) {
        const auto tu = static_cast<std::size_t>(obrazPola(c.symetria, pole));
        s.gracz[tu] = zrodlo.gracz[static_cast<std::size_t>(pole)];
        s.komputer[tu] = zrodlo.komputer[static_cast<std::size_t>(pole)];
      }
    }
  }
  return w;
}

double roznica(const WarstwaRownowagi& a, const WarstwaRownowagi& b) {
  double najwieksza = 0.0;
  for (std::size_t k = 1; k <= 9; ++k) {
    for (std::size_t t = 1; t <= 9; ++t) {
      najwieksza = std::max(najwieksza, std::fabs(a[k][t].wartosc - b[k][t].wartosc));
    }
  }
  return najwieksza;
}

// The play of `zrodlo` with every value set to `wartosc`.
WarstwaRownowagi zWartoscia(WarstwaRownowagi zrodlo, double wartosc) {
  for (auto& wiersz : zrodlo) {
    for (StanRownowagi& s : wiersz) {
      s.wartosc = wartosc;
    }
  }
  return zrodlo;
}

}  // namespace

Zasieg zasieg(int pole) {
  Zasieg z;
  for (int c = 1; c <= 9; ++c) {
    if (ruchDozwolony(pole, c)) {
      z.pola[static_cast<std::size_t>(z.ile++)] = c;
    }
  }
  return z;
}

double wartoscZlapania(int zapasPrzed) {
  return zapasPrzed >= 2 ? 1.0 : (zapasPrzed == 1 ? 0.5 : 0.0);
}

Rownowaga::Rownowaga() {
  // Round 2: with no slack left the match is lost whatever happens.
  runda2_.emplace_back();
  for (int d = 1; d <= najglebiej; ++d) {
    const WarstwaRownowagi& poprzednia = runda2_.back();
    runda2_.push_back(warstwa(wartoscZlapania(d), [&](int k, int t) {
      return poprzednia[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)].wartosc;
    }));
    const std::size_t n = runda2_.size();
    if (d > 2 && roznica(runda2_[n - 1], runda2_[n - 2]) < zmianaUstalona) {
      break;
    }
  }
  const int glebokoscRund = glebokosc();
  // Once the match is lost any play is as good; the deepest layer's is the
  // one that plays on as if it were not.
  runda2_[0] = zWartoscia(runda2_.back(), 0.0);

  // Round 1: from the depth on, a catch is worth round 2's converged value
  // whenever it comes, and so is every state.
  const double poKoncu = runda2(glebokoscRund, startRundy2.komputer, startRundy2.ty).wartosc;
  runda1_.resize(static_cast<std::size_t>(glebokoscRund) + 1);
  for (int n = glebokoscRund - 1; n >= 0; --n) {
    const WarstwaRownowagi& nastepna = runda1_[static_cast<std::size_t>(n) + 1];
    const bool ostatnia = n == glebokoscRund - 1;
    runda1_[static_cast<std::size_t>(n)] =
        warstwa(runda2(n + 1, startRundy2.komputer, startRundy2.ty).wartosc, [&](int k, int t) {
          return ostatnia
                     ? poKoncu
                     : nastepna[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)].wartosc;
        });
  }
  runda1_.back() = zWartoscia(runda1_[runda1_.size() - 2], poKoncu);
}

const StanRownowagi& Rownowaga::runda1(int ruchy, int k, int t) const {
  const int n = std::clamp(ruchy, 0, glebokosc());
  return runda1_[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)]
                [static_cast<std::size_t>(t)];
}

const StanRownowagi& Rownowaga::runda2(int zapasPrzed, int k, int t) const {
  const int d = std::clamp(zapasPrzed, 0, glebokosc());
  return runda2_[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)]
                [static_cast<std::size_t>(t)];
}

std::array<std::int32_t, 10> Rownowaga::wagi(int runda, int komputer, int ty, int ruchy,
                                             int ruchyUcieczki) const {
  return wagiRozkladu(stan(runda, komputer, ty, ruchy, ruchyUcieczki).komputer);
}

std::array<std::int32_t, 10> wagiRozkladu(const std::array<double, 10>& rozklad) {
  std::array<std::int32_t, 10> w{};
  std::int64_t suma = 0;
  std::size_t najwieksza = 1;
  for (std::size_t c = 1; c <= 9; ++c) {
    w[c] = static_cast<std::int32_t>(std::floor(std::max(0.0, rozklad[c]) * wagaCala));
    suma += w[c];
    if (rozklad[c] > rozklad[najwieksza]) {
      najwieksza = c;
    }
  }
  w[najwieksza] += static_cast<std::int32_t>(wagaCala - suma);
  return w;
}

namespace {

// The chance that the pair of strategies of a state picks (t2, k2).
double szansa(const StanRownowagi& s, int t2, int k2) {
  return s.gracz[static_cast<std::size_t>(t2)] * s.komputer[static_cast<std::size_t>(k2)];
}

// Calls `f(t2, k2, p)` for every pair of choices of a state and its chance.
template <typename F>
void dlaPar(const StanRownowagi& s, int k, int t, F f) {
  const Zasieg zt = zasieg(t);
  const Zasieg zk = zasieg(k);
  for (int i = 0; i < zt.ile; ++i) {
    for (int j = 0; j < zk.ile; ++j) {
      const int t2 = zt.pola[static_cast<std::size_t>(i)];
      const int k2 = zk.pola[static_cast<std::size_t>(j)];
      f(t2, k2, szansa(s, t2, k2));
    }
  }
}

// `f(t2, k2)` averaged over the pairs of choices of a state.
template <typename F>
double srednia(const StanRownowagi& s, int k, int t, F f) {
  double suma = 0.0;
  dlaPar(s, k, t, [&](int t2, int k2, double p) { suma += p * f(t2, k2); });
  return suma;
}

using Liczby = std::array<std::array<double, 10>, 10>;

}  // namespace

WynikRownowagi wynikRownowagi(const Rownowaga& r) {
  const int glebokosc = r.glebokosc();
  const auto i = [](int c) { return static_cast<std::size_t>(c); };
  // Round 2 by slack: the chances of a win and of a draw, and the expected
  // count; with no slack left, the play goes on to a catch that decides
  // nothing, and its expected length is found by iterating to a fixed point.
  std::vector<Liczby> wygrana2(i(glebokosc) + 1, Liczby{});
  std::vector<Liczby> remis2(i(glebokosc) + 1, Liczby{});
  std::vector<Liczby> ruchy2(i(glebokosc) + 1, Liczby{});
  for (int krok = 0; krok < 100000; ++krok) {
    double zmiana = 0.0;
    Liczby nowe{};
    for (int k = 1; k <= 9; ++k) {
      for (int t = 1; t <= 9; ++t) {
        if (k != t) {
          nowe[i(k)][i(t)] = 1.0 + srednia(r.runda2(0, k, t), k, t, [&](int t2, int k2) {
                               return t2 == k2 ? 0.0 : ruchy2[0][i(k2)][i(t2)];
                             });
          zmiana = std::max(zmiana, std::fabs(nowe[i(k)][i(t)] - ruchy2[0][i(k)][i(t)]));
        }
      }
    }
    ruchy2[0] = nowe;
    if (zmiana < zmianaZnikoma) {
      break;
    }
  }
  for (int d = 1; d <= glebokosc; ++d) {
    for (int k = 1; k <= 9; ++k) {
      for (int t = 1; t <= 9; ++t) {
        if (k == t) {
          continue;
        }
        const StanRownowagi& s = r.runda2(d, k, t);
        const auto dalej = [&](const std::vector<Liczby>& v, double przyZlapaniu) {
          return srednia(s, k, t, [&](int t2, int k2) {
            return t2 == k2 ? przyZlapaniu : v[i(d - 1)][i(k2)][i(t2)];
          });
        };
        wygrana2[i(d)][i(k)][i(t)] = dalej(wygrana2, d >= 2 ? 1.0 : 0.0);
        remis2[i(d)][i(k)][i(t)] = dalej(remis2, d == 1 ? 1.0 : 0.0);
        ruchy2[i(d)][i(k)][i(t)] = 1.0 + dalej(ruchy2, 0.0);
      }
    }
  }
  const auto start = [&](const std::vector<Liczby>& v, int zapas) {
    return v[i(std::min(zapas, glebokosc))][i(startRundy2.komputer)][i(startRundy2.ty)];
  };
  // Round 1 forward from its start: where the play stands after n moves,
  // and the chance that it ends with the n-th.
  WynikRownowagi w;
  Liczby masa{};
  masa[i(startRundy1.komputer)][i(startRundy1.ty)] = 1.0;
  for (int n = 0; n < glebokosc; ++n) {
    Liczby dalej{};
    double konczy = 0.0;
    for (int k = 1; k <= 9; ++k) {
      for (int t = 1; t <= 9; ++t) {
        if (k == t || masa[i(k)][i(t)] == 0.0) {
          continue;
        }
        const double tu = masa[i(k)][i(t)];
        dlaPar(r.runda1(n, k, t), k, t, [&](int t2, int k2, double p) {
          (t2 == k2 ? konczy : dalej[i(k2)][i(t2)]) += tu * p;
        });
      }
    }
    const int liczba = n + 1;
    w.wygrana += konczy * start(wygrana2, liczba);
    w.remis += konczy * start(remis2, liczba);
    w.ruchy1 += konczy * liczba;
    w.ruchy2 += konczy * start(ruchy2, liczba);
    masa = dalej;
  }
  w.przegrana = 1.0 - w.wygrana - w.remis;
  return w;
}
