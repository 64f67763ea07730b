#include "analiza/rozwiazanie.h"

#include "analiza/dokladnosc.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "plansza/pole.h"

namespace {

constexpr std::size_t limitLancucha = 400;
constexpr int limitZapasow = 20000;
constexpr int limitIteracji = 1000000;
constexpr std::size_t limitRuchow = 200000;

// A cell or a count as an index.
std::size_t nr(int c) {
  return static_cast<std::size_t>(c);
}

bool lepsza(const Para& a, const Para& b) {
  if (a.wygrana > b.wygrana + rowneWartosci) {
    return true;
  }
  if (a.wygrana < b.wygrana - rowneWartosci) {
    return false;
  }
  return a.remis > b.remis + rowneWartosci;
}

void dodaj(Para& suma, double waga, const Para& v) {
  suma.wygrana += waga * v.wygrana;
  suma.remis += waga * v.remis;
}

// What catching the computer in round 2 is worth with `zapasPo` left after
// the catching move (round 1's count minus round 2's, the catch counted):
// a win above 0, a draw at 0.
Para koniec(int zapasPo) {
  if (zapasPo > 0) {
    return {1.0, 0.0};
  }
  return zapasPo == 0 ? Para{0.0, 1.0} : Para{0.0, 0.0};
}

// Where the computer goes this turn, for the player's guess of its cell.
Rozklad mieszanka(const Rozklad& wiara, const Prawa& prawa, int t) {
  Rozklad q{};
  for (int k = 1; k <= 9; ++k) {
    if (wiara[nr(k)] > 0.0) {
      for (int c = 1; c <= 9; ++c) {
        q[nr(c)] += wiara[nr(k)] * prawa[nr(k)][nr(t)][nr(c)];
      }
    }
  }
  return q;
}

// The guess after a turn in which the computer did not land on t.
Rozklad poOdmowie(const Rozklad& q, int t) {
  Rozklad b{};
  const double dalej = 1.0 - q[nr(t)];
  for (int c = 1; c <= 9; ++c) {
    b[nr(c)] = c == t ? 0.0 : q[nr(c)] / dalej;
  }
  return b;
}

// Where the computer goes in the turn after n refused entries, n = 0, 1, ...,
// from its cell k0 on the last board, until the player's guess settles (the
// last entry then stands for all later n) or the computer is sure to land on
// t. Without refused entries as a choice, only n = 0.
std::vector<Rozklad> lancuch(const Prawa& prawa, int k0, int t, bool odmowy) {
  std::vector<Rozklad> q;
  Rozklad wiara{};
  wiara[nr(k0)] = 1.0;
  for (;;) {
    q.push_back(mieszanka(wiara, prawa, t));
    if (!odmowy || q.size() == limitLancucha || q.back()[nr(t)] > 1.0 - zmianaUstalona) {
      return q;
    }
    const Rozklad dalej = poOdmowie(q.back(), t);
    double zmiana = 0.0;
    for (std::size_t c = 1; c <= 9; ++c) {
      zmiana = std::max(zmiana, std::abs(dalej[c] - wiara[c]));
    }
    if (zmiana < zmianaUstalona) {
      return q;
    }
    wiara = dalej;
  }
}

// The entries to try, in the order that settles ties: the preferred one,
// then every cell from 1 up.
std::array<int, 10> kolejnosc(int preferowany) {
  std::array<int, 10> k{};
  std::size_t n = 0;
  if (czyPole(preferowany)) {
    k[n++] = preferowany;
  }
  for (int c = 1; c <= 9; ++c) {
    if (c != preferowany) {
      k[n++] = c;
    }
  }
  for (; n < k.size(); ++n) {
    k[n] = -1;
  }
  return k;
}

// Best play's chances in round 2, from its start, after round 1's count.
Para wartoscPogoni(const Rozwiazanie& r, int ruchyUcieczki) {
  return r
      .mecz2[nr(std::min(ruchyUcieczki, r.zapasy))][nr(startRundy2.komputer)][nr(startRundy2.ty)][0]
      .wartosc;
}

// The best legal move in round 1 with c moves made, for the computer's move q.
Decyzja najlepszyLegalny1(const Rozwiazanie& r, const Rozklad& q, int t, int c,
                          const Tablica<Decyzja>& nastepna, int preferowany) {
  Decyzja najlepsza{-1, {-1.0, -1.0}};
  const Para zlapany = wartoscPogoni(r, c + 1);
  for (int m : kolejnosc(preferowany)) {
    if (m < 0 || !ruchDozwolony(t, m)) {
      continue;
    }
    Para v;
    dodaj(v, q[nr(m)], zlapany);
    for (int kp = 1; kp <= 9; ++kp) {
      if (kp != m && q[nr(kp)] > 0.0) {
        dodaj(v, q[nr(kp)], nastepna[nr(kp)][nr(m)].wartosc);
      }
    }
    if (najlepsza.ruch < 0 || lepsza(v, najlepsza.wartosc)) {
      najlepsza = {m, v};
    }
  }
  return najlepsza;
}

// The best legal move in round 2 with slack d, for the computer's move q.
Decyzja najlepszyLegalny2(const Rozwiazanie& r, const Rozklad& q, int t, int d, int preferowany) {
  Decyzja najlepsza{-1, {-1.0, -1.0}};
  for (int m : kolejnosc(preferowany)) {
    if (m < 0 || !ruchDozwolony(t, m)) {
      continue;
    }
    Para v;
    dodaj(v, q[nr(m)], koniec(d - 1));
    if (d >= 1) {
      for (int kp = 1; kp <= 9; ++kp) {
        if (kp != m && q[nr(kp)] > 0.0) {
          dodaj(v, q[nr(kp)], r.mecz2[nr(d - 1)][nr(kp)][nr(m)][0].wartosc);
        }
      }
    }
    if (najlepsza.ruch < 0 || lepsza(v, najlepsza.wartosc)) {
      najlepsza = {m, v};
    }
  }
  return najlepsza;
}

// Round 2 for the match, slack d, every guess of the computer's cell after
// the board that showed it on k0.
std::vector<Decyzja> decyzjeLancucha2(const Rozwiazanie& r, int k0, int t, int d) {
  const std::vector<Rozklad>& q = r.lancuchy[nr(k0)][nr(t)];
  std::vector<Decyzja> w(q.size());
  for (std::size_t n = q.size(); n-- > 0;) {
    Decyzja najlepsza = najlepszyLegalny2(r, q[n], t, d, n == 0 ? r.ruchy2[nr(k0)][nr(t)][0] : -1);
    const double p = q[n][nr(t)];
    if (r.model.odmowy && (n + 1 < q.size() || p > zmianaUstalona)) {
      Para v;
      if (n + 1 == q.size()) {
        v = koniec(d);  // the guess has settled: refusing until caught
      } else {
        dodaj(v, p, koniec(d));
        dodaj(v, 1.0 - p, w[n + 1].wartosc);
      }
      if (lepsza(v, najlepsza.wartosc)) {
        najlepsza = {wpisOdmowy, v};
      }
    }
    w[n] = najlepsza;
  }
  return w;
}

// The moves expected when the player moves to m, counting that one, with
// `dalej` the moves still expected from each position a board shows.
double ruchyZRuchem(const Rozklad& q, int m, const Tablica<double>& dalej) {
  double v = 1.0;
  for (int kp = 1; kp <= 9; ++kp) {
    if (kp != m) {
      v += q[nr(kp)] * dalej[nr(kp)][nr(m)];
    }
  }
  return v;
}

// Best play for the count of round 1: the most moves.
void oczekiwanaUcieczki(Rozwiazanie& r) {
  const Prawa& prawa = r.model.ucieczka;
  for (int i = 0; i < limitIteracji; ++i) {
    double zmiana = 0.0;
    for (int k = 1; k <= 9; ++k) {
      for (int t = 1; t <= 9; ++t) {
        if (k == t) {
          continue;
        }
        const Rozklad& q = prawa[nr(k)][nr(t)];
        double najlepsza = -1.0;
        int ruch = t;
        for (int m = 1; m <= 9; ++m) {
          if (!ruchDozwolony(t, m)) {
            continue;
          }
          const double v = ruchyZRuchem(q, m, r.oczekiwana1);
          if (v > najlepsza + rowneWartosci) {
            najlepsza = v;
            ruch = m;
          }
        }
        zmiana = std::max(zmiana, std::abs(najlepsza - r.oczekiwana1[nr(k)][nr(t)]));
        r.oczekiwana1[nr(k)][nr(t)] = najlepsza;
        r.ruch1[nr(k)][nr(t)] = ruch;
      }
    }
    if (zmiana < zmianaZnikoma) {
      return;
    }
  }
}

// The fewest moves still needed in round 2 from guess q after n refusals,
// and the entry that gives them.
void oczekiwanaPogoniLancuch(const Rozwiazanie& r, int k0, int t, std::vector<double>& v,
                             std::vector<int>& ruchy) {
  const std::vector<Rozklad>& q = r.lancuchy[nr(k0)][nr(t)];
  v.assign(q.size(), 0.0);
  ruchy.assign(q.size(), t);
  for (std::size_t n = q.size(); n-- > 0;) {
    double najlepsza = -1.0;
    for (int m = 1; m <= 9; ++m) {
      if (!ruchDozwolony(t, m)) {
        continue;
      }
      const double w = ruchyZRuchem(q[n], m, r.oczekiwana2);
      if (najlepsza < 0.0 || w < najlepsza - rowneWartosci) {
        najlepsza = w;
        ruchy[n] = m;
      }
    }
    const double p = q[n][nr(t)];
    if (r.model.odmowy && (n + 1 < q.size() || p > zmianaUstalona)) {
      const double w = n + 1 == q.size() ? 0.0 : (1.0 - p) * v[n + 1];
      if (w < najlepsza - rowneWartosci) {
        najlepsza = w;
        ruchy[n] = wpisOdmowy;
      }
    }
    v[n] = najlepsza;
  }
}

// Best play for the count of round 2: the fewest moves. Refused entries,
// where they are a choice, cost no move.
void oczekiwanaPogoni(Rozwiazanie& r) {
  std::vector<double> v;
  for (int i = 0; i < limitIteracji; ++i) {
    double zmiana = 0.0;
    for (int k = 1; k <= 9; ++k) {
      for (int t = 1; t <= 9; ++t) {
        if (k == t) {
          continue;
        }
        oczekiwanaPogoniLancuch(r, k, t, v, r.ruchy2[nr(k)][nr(t)]);
        zmiana = std::max(zmiana, std::abs(v[0] - r.oczekiwana2[nr(k)][nr(t)]));
        r.oczekiwana2[nr(k)][nr(t)] = v[0];
      }
    }
    if (zmiana < zmianaZnikoma) {
      return;
    }
  }
}

// Round 2 for the match, one slack at a time: a legal move takes the slack
// down by one, so each layer needs only the one before it. Stops once the
// start's value no longer changes with more slack.
void meczPogoni(Rozwiazanie& r) {
  int stale = 0;
  for (int d = 0; d <= limitZapasow; ++d) {
    r.mecz2.emplace_back();
    for (int k = 1; k <= 9; ++k) {
      for (int t = 1; t <= 9; ++t) {
        if (k != t) {
          r.mecz2.back()[nr(k)][nr(t)] = decyzjeLancucha2(r, k, t, d);
        }
      }
    }
    if (d >= 2) {
      const Para a = r.mecz2[nr(d)][nr(startRundy2.komputer)][nr(startRundy2.ty)][0].wartosc;
      const Para b = r.mecz2[nr(d - 1)][nr(startRundy2.komputer)][nr(startRundy2.ty)][0].wartosc;
      // Rounding still moves a settled value a little at every layer.
      const bool staly = std::abs(a.wygrana - b.wygrana) < zmianaZnikoma &&
                         std::abs(a.remis - b.remis) < zmianaZnikoma;
      stale = staly ? stale + 1 : 0;
      if (stale == 3) {
        r.zapasy = d;
        return;
      }
    }
  }
  r.zapasy = limitZapasow;
}

// Round 1 for the match, from the most moves down: being caught after c
// moves is worth round 2 with slack c. Beyond `zapasy` moves every position
// is worth what round 2 is worth with that much slack.
void meczUcieczki(Rozwiazanie& r) {
  Tablica<Decyzja> poza{};
  const Para granica = wartoscPogoni(r, r.zapasy);
  for (auto& wiersz : poza) {
    for (Decyzja& d : wiersz) {
      d.wartosc = granica;
    }
  }
  r.mecz1.resize(nr(r.zapasy + 1));
  for (int c = r.zapasy; c >= 0; --c) {
    const Tablica<Decyzja>& nastepna = c == r.zapasy ? poza : r.mecz1[nr(c + 1)];
    for (int k = 1; k <= 9; ++k) {
      for (int t = 1; t <= 9; ++t) {
        if (k != t) {
          r.mecz1[nr(c)][nr(k)][nr(t)] = najlepszyLegalny1(r, r.model.ucieczka[nr(k)][nr(t)], t, c,
                                                           nastepna, r.ruch1[nr(k)][nr(t)]);
        }
      }
    }
  }
}

// One step of the computer for every position, for a round without refused
// entries as a choice.
Tablica<std::vector<Rozklad>> jedenKrok(const Prawa& prawa) {
  Tablica<std::vector<Rozklad>> kroki{};
  for (int k = 1; k <= 9; ++k) {
    for (int t = 1; t <= 9; ++t) {
      kroki[nr(k)][nr(t)].assign(1, prawa[nr(k)][nr(t)]);
    }
  }
  return kroki;
}

// The entry itself, as a strategy that mixes entries would give it: weight 1.
Rozklad tylko(int ruch) {
  Rozklad w{};
  w[nr(ruch)] = 1.0;
  return w;
}

// The distribution of a round's count from (k0, t0): the chance is moved on
// over the positions a board shows and, after refused entries, the player's
// guesses (lancuchy[k][t][n]). `wybor(k, t, n)` gives the weight of every
// entry there: index 0 a refused entry, 1..9 the cells.
template <typename Wybor>
RozkladRuchow rozklad(const Tablica<std::vector<Rozklad>>& lancuchy, int k0, int t0, Wybor wybor) {
  RozkladRuchow wynik;
  Tablica<std::vector<double>> masa{};
  for (int k = 1; k <= 9; ++k) {
    for (int t = 1; t <= 9; ++t) {
      masa[nr(k)][nr(t)].assign(lancuchy[nr(k)][nr(t)].size(), 0.0);
    }
  }
  auto nastepna = masa;
  masa[nr(k0)][nr(t0)][0] = 1.0;
  wynik.p.assign(1, 0.0);
  for (std::size_t c = 0; c < limitRuchow; ++c) {
    wynik.p.push_back(0.0);
    double zostalo = 0.0;
    for (auto& wiersz : nastepna) {
      for (auto& v : wiersz) {
        std::fill(v.begin(), v.end(), 0.0);
      }
    }
    for (int k = 1; k <= 9; ++k) {
      for (int t = 1; t <= 9; ++t) {
        std::vector<double>& m = masa[nr(k)][nr(t)];
        const std::vector<Rozklad>& q = lancuchy[nr(k)][nr(t)];
        for (std::size_t n = 0; n < m.size() && n < q.size(); ++n) {
          if (m[n] == 0.0) {
            continue;
          }
          const Rozklad wagi = wybor(k, t, n);
          if (wagi[wpisOdmowy] > 0.0) {
            const double w = m[n] * wagi[wpisOdmowy];
            const double p = q[n][nr(t)];
            wynik.p[c] += w * p;
            if (n + 1 == q.size()) {
              wynik.p[c] += w * (1.0 - p);  // refusing until caught
            } else {
              m[n + 1] += w * (1.0 - p);
            }
          }
          for (int ruch = 1; ruch <= 9; ++ruch) {
            const double w = m[n] * wagi[nr(ruch)];
            if (w == 0.0) {
              continue;
            }
            wynik.p[c + 1] += w * q[n][nr(ruch)];
            for (int kp = 1; kp <= 9; ++kp) {
              if (kp != ruch) {
                nastepna[nr(kp)][nr(ruch)][0] += w * q[n][nr(kp)];
                zostalo += w * q[n][nr(kp)];
              }
            }
          }
        }
      }
    }
    std::swap(masa, nastepna);
    if (zostalo < zmianaUstalona) {
      break;
    }
  }
  while (wynik.p.size() > 1 && wynik.p.back() == 0.0) {
    wynik.p.pop_back();
  }
  for (std::size_t n = 0; n < wynik.p.size(); ++n) {
    wynik.srednia += static_cast<double>(n) * wynik.p[n];
  }
  return wynik;
}

}  // namespace

Rozwiazanie rozwiaz(const Model& model) {
  Rozwiazanie r;
  r.model = model;
  for (int k = 1; k <= 9; ++k) {
    for (int t = 1; t <= 9; ++t) {
      if (k != t) {
        r.lancuchy[nr(k)][nr(t)] = lancuch(model.pogon, k, t, model.odmowy);
      }
    }
  }
  oczekiwanaUcieczki(r);
  oczekiwanaPogoni(r);
  meczPogoni(r);
  meczUcieczki(r);
  return r;
}

Para szanseMeczu(const Rozwiazanie& r) {
  return r.mecz1[0][nr(startRundy1.komputer)][nr(startRundy1.ty)].wartosc;
}

Rozklad rozkladKomputera(const Rozwiazanie& r, const Sytuacja& s) {
  const int n = std::max(s.odmowyOdPlanszy, 0);
  if (s.runda == 2) {
    const std::vector<Rozklad>& q = r.lancuchy[nr(s.komputer)][nr(s.ty)];
    return q[std::min(nr(n), q.size() - 1)];
  }
  // Refused entries in round 1 (a player's own): guess where it went.
  Rozklad wiara{};
  wiara[nr(s.komputer)] = 1.0;
  Rozklad q = mieszanka(wiara, r.model.ucieczka, s.ty);
  const int kroki = std::min(n, static_cast<int>(limitLancucha));
  for (int i = 0; i < kroki && q[nr(s.ty)] < 1.0 - zmianaUstalona; ++i) {
    q = mieszanka(poOdmowie(q, s.ty), r.model.ucieczka, s.ty);
  }
  return q;
}

Decyzja najlepszyRuch(const Rozwiazanie& r, const Sytuacja& s) {
  const int n = std::max(s.odmowyOdPlanszy, 0);
  if (s.runda == 1) {
    const int c = std::min(s.ruchy, r.zapasy);
    if (n == 0) {
      return r.mecz1[nr(c)][nr(s.komputer)][nr(s.ty)];
    }
    const Tablica<Decyzja>& nastepna = r.mecz1[nr(std::min(c + 1, r.zapasy))];
    return najlepszyLegalny1(r, rozkladKomputera(r, s), s.ty, c, nastepna, -1);
  }
  const int d = s.ruchyUcieczki - s.ruchy;
  if (d < 0) {
    // The match is lost: the move that ends the round in the fewest moves
    // expected. Never the wait, which costs no move but ends nothing: a
    // lost match is not drawn out turn after turn.
    const Rozklad q = rozkladKomputera(r, s);
    int najlepszy = s.ty;
    double najmniej = -1.0;
    for (int m = 1; m <= 9; ++m) {
      if (!ruchDozwolony(s.ty, m)) {
        continue;
      }
      const double w = ruchyZRuchem(q, m, r.oczekiwana2);
      if (najmniej < 0.0 || w < najmniej - rowneWartosci) {
        najmniej = w;
        najlepszy = m;
      }
    }
    return {najlepszy, {0.0, 0.0}};
  }
  const std::vector<Decyzja>& w = r.mecz2[nr(std::min(d, r.zapasy))][nr(s.komputer)][nr(s.ty)];
  return w[std::min(nr(n), w.size() - 1)];
}

RozkladRuchow rozkladNajlepszy(const Rozwiazanie& r, int runda) {
  if (runda == 1) {
    return rozklad(jedenKrok(r.model.ucieczka), 1, 9,
                   [&r](int k, int t, std::size_t) { return tylko(r.ruch1[nr(k)][nr(t)]); });
  }
  return rozklad(r.lancuchy, 9, 1,
                 [&r](int k, int t, std::size_t n) { return tylko(r.ruchy2[nr(k)][nr(t)][n]); });
}

RozkladRuchow rozkladLosowy(const Model& model, int runda) {
  // Each legal move takes an equal share of the chance.
  std::array<Rozklad, 10> rowno{};  // by the player's cell
  for (int t = 1; t <= 9; ++t) {
    double legalne = 0.0;
    for (int ruch = 1; ruch <= 9; ++ruch) {
      legalne += ruchDozwolony(t, ruch) ? 1.0 : 0.0;
    }
    for (int ruch = 1; ruch <= 9; ++ruch) {
      rowno[nr(t)][nr(ruch)] = ruchDozwolony(t, ruch) ? 1.0 / legalne : 0.0;
    }
  }
  const bool ucieczka = runda == 1;
  return rozklad(jedenKrok(ucieczka ? model.ucieczka : model.pogon), ucieczka ? 1 : 9,
                 ucieczka ? 9 : 1, [&rowno](int, int t, std::size_t) { return rowno[nr(t)]; });
}

Para szanseZRozkladow(const RozkladRuchow& ucieczka, const RozkladRuchow& pogon) {
  Para s;
  double mniej = 0.0;  // the chance that round 2 took fewer than u moves
  for (std::size_t u = 0; u < ucieczka.p.size(); ++u) {
    const double rowno = u < pogon.p.size() ? pogon.p[u] : 0.0;
    s.wygrana += ucieczka.p[u] * mniej;
    s.remis += ucieczka.p[u] * rowno;
    mniej += rowno;
  }
  return s;
}
