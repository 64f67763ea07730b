#include "analiza/przeglad.h"

#include "analiza/dokladnosc.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "plansza/pole.h"

namespace {

// Two figures within znikomaSzansa are the same; an entry within
// `progZnaczacy` of the best still keeps the chance.
constexpr double progZnaczacy = 0.005;

std::size_t nr(int c) {
  return static_cast<std::size_t>(c);
}

// A figure in a measure.
double skladnik(const Para& v, Miara miara) {
  return miara == Miara::wygrana ? v.wygrana : v.remis;
}

class Ocenianie {
 public:
  Ocenianie(Rozwiazania& rozwiazania, Poziom poziom)
      : poziom_(poziom), gra_(rozwiazania.gry(poziom)) {}

  // Best play's chances in a situation: what the hint says. The master's
  // expected score stands as the win's, a draw counted in it as half.
  Para wartosc(const Sytuacja& s) const { return gra_.rada(s).wartosc; }

  // Where the computer stands after this turn, as the player can tell.
  Rozklad rozklad(const Sytuacja& s) const { return gra_.rozkladKomputera(s); }

  // The chances once the player entered `wpis` (0: lost the turn) and the
  // computer went to `k`.
  Para poTurze(const Sytuacja& s, int wpis, int k) const {
    Sytuacja dalej = s;
    if (wpis == 0) {
      ++dalej.odmowyOdPlanszy;
    } else {
      dalej.ty = wpis;
      dalej.komputer = k;
      dalej.odmowyOdPlanszy = 0;
      ++dalej.ruchy;
    }
    if (k != dalej.ty) {
      return wartosc(dalej);
    }
    if (s.runda == 2) {
      return wartoscWyniku(werdykt(s.ruchyUcieczki, dalej.ruchy));
    }
    Sytuacja pogon;
    pogon.poziom = s.poziom;
    pogon.runda = 2;
    pogon.komputer = startRundy2.komputer;
    pogon.ty = startRundy2.ty;
    pogon.ruchyUcieczki = dalej.ruchy;
    return wartosc(pogon);
  }

  // What an entry is worth before the computer's move is known.
  Para wartoscWpisu(const Sytuacja& s, const Rozklad& q, int wpis) const {
    Para v;
    for (int k = 1; k <= 9; ++k) {
      if (q[nr(k)] > 0.0) {
        const Para w = poTurze(s, wpis, k);
        v.wygrana += q[nr(k)] * w.wygrana;
        v.remis += q[nr(k)] * w.remis;
      }
    }
    return v;
  }

  Para wartoscWyniku(Werdykt w) const {
    if (w == Werdykt::wygrana) {
      return {1.0, 0.0};
    }
    if (w == Werdykt::remis) {
      return oczekiwanyWynik() ? Para{0.5, 0.0} : Para{0.0, 1.0};
    }
    return {};
  }

  // The win's figure, or the draw's where best play can no longer win.
  Miara miara(const Para& przed) const {
    return oczekiwanyWynik() || przed.wygrana > znikomaSzansa ? Miara::wygrana : Miara::remis;
  }

  [[nodiscard]] Poziom poziom() const { return poziom_; }

 private:
  // The level's figure is the expected score (a draw counts half a win),
  // not the chances of a win and of a draw.
  [[nodiscard]] bool oczekiwanyWynik() const {
    return opis(poziom_).podpowiedz == RodzajPodpowiedzi::oczekiwanyWynik;
  }

  Poziom poziom_;
  GraPoziomu gra_;
};

// A turn's review; none for a computer that went where it never could (a
// damaged course: the game's computer has no such move).
std::optional<RuchWPrzegladzie> ocenTure(const Ocenianie& o, const KrokMeczu& krok) {
  const Sytuacja& s = krok.przed;
  const Rozklad q = o.rozklad(s);
  if (q[nr(krok.tura.komputer)] <= znikomaSzansa) {
    return std::nullopt;
  }
  RuchWPrzegladzie r;
  r.runda = s.runda;
  r.numer = s.ruchy + 1;
  r.zPola = s.ty;
  // A cell out of reach loses the turn as the wait does.
  const bool stracona = krok.tura.wpis == 0 || !ruchDozwolony(s.ty, krok.tura.wpis);
  r.wpis = stracona ? 0 : krok.tura.wpis;
  r.odrzucony = stracona ? krok.tura.wpis : 0;
  r.czekanie = stracona ? s.odmowyOdPlanszy + 1 : 0;
  const Para przed = o.wartosc(s);
  r.miara = o.miara(przed);
  r.przed = skladnik(przed, r.miara);
  r.wartosc = skladnik(o.wartoscWpisu(s, q, r.wpis), r.miara);
  r.koszt = r.przed - r.wartosc < znikomaSzansa ? 0.0 : r.przed - r.wartosc;
  r.ocena = r.koszt >= progGrubegoBledu ? Ocena::grubyBlad
                                        : (r.koszt >= progBledu ? Ocena::blad : Ocena::dobry);
  // Every entry the player had: the cells in reach, and the wait where it
  // is one.
  int zachowuja = 0;
  int mozliwe = 0;
  bool wszystkieRowne = true;
  for (int wpis = opis(o.poziom()).odmowaKosztujeTure ? 0 : 1; wpis <= 9; ++wpis) {
    if (wpis != 0 && !ruchDozwolony(s.ty, wpis)) {
      continue;
    }
    ++mozliwe;
    r.mozliwe |= 1 << wpis;
    const double v = wpis == r.wpis ? r.wartosc : skladnik(o.wartoscWpisu(s, q, wpis), r.miara);
    if (v >= r.przed - znikomaSzansa) {
      r.najlepsze |= 1 << wpis;
    } else {
      wszystkieRowne = false;
    }
    zachowuja += v > r.przed - progZnaczacy ? 1 : 0;
  }
  r.jedyny = mozliwe > 1 && zachowuja == 1;
  // Decided: every entry worth the same, and that a sure result (best
  // play's figure of 1 or 0 stays whatever the computer does).
  if (wszystkieRowne && (r.przed <= znikomaSzansa || r.przed >= 1.0 - znikomaSzansa)) {
    r.rozstrzygniety = true;
    r.naWynik = r.przed <= znikomaSzansa  ? Werdykt::przegrana
                : r.miara == Miara::remis ? Werdykt::remis
                                          : Werdykt::wygrana;
  }
  int cele = 0;
  for (int k = 1; k <= 9; ++k) {
    cele += q[nr(k)] > znikomaSzansa ? 1 : 0;
  }
  r.losowal = cele > 1;
  const int ty = r.wpis == 0 ? s.ty : r.wpis;
  r.komputer = r.wpis != 0 || krok.tura.komputer == ty ? krok.tura.komputer : 0;
  r.po = skladnik(o.poTurze(s, r.wpis, krok.tura.komputer), r.miara);
  r.koniecRundy = krok.koniecRundy;
  return r;
}

}  // namespace

std::optional<Przeglad> przegladMeczu(Rozwiazania& rozwiazania, Poziom poziom,
                                      const Przebieg& przebieg) {
  const std::optional<OdtworzonyMecz> mecz = odtworzMecz(poziom, przebieg);
  if (!mecz) {
    return std::nullopt;
  }
  const Ocenianie o(rozwiazania, poziom);
  Przeglad p;
  p.poziom = poziom;
  p.wynik = mecz->wynik;
  p.ruchy.reserve(mecz->kroki.size());
  for (const KrokMeczu& krok : mecz->kroki) {
    const std::optional<RuchWPrzegladzie> r = ocenTure(o, krok);
    if (!r) {
      return std::nullopt;
    }
    p.ruchy.push_back(*r);
    if (krok.koniecRundy && krok.przed.runda == 1) {
      // Round 2's start, as the game shows it after the catch.
      Sytuacja pogon;
      pogon.poziom = poziom;
      pogon.runda = 2;
      pogon.komputer = startRundy2.komputer;
      pogon.ty = startRundy2.ty;
      pogon.ruchyUcieczki = krok.przed.ruchy + (r->wpis != 0 ? 1 : 0);
      const Para v = o.wartosc(pogon);
      p.poRundzie1 = v.wygrana;
      p.remisPoRundzie1 = v.remis;
    }
  }
  // A sure loss stays one whatever comes after; a turn sure of a win or a
  // draw whatever is entered may still be followed by one that throws it
  // away, so only the match's last stretch of them is decided.
  std::size_t ostatnie = p.ruchy.size();
  while (ostatnie > 0 && p.ruchy[ostatnie - 1].rozstrzygniety) {
    --ostatnie;
  }
  for (std::size_t i = 0; i < ostatnie; ++i) {
    RuchWPrzegladzie& r = p.ruchy[i];
    r.rozstrzygniety = r.rozstrzygniety && r.naWynik == Werdykt::przegrana;
  }
  p.start = p.ruchy.front().przed;
  p.koniec = o.wartoscWyniku(werdykt(p.wynik.ruchyUcieczki, p.wynik.ruchyPogoni)).wygrana;
  for (std::size_t i = 0; i < p.ruchy.size(); ++i) {
    const double koszt = p.ruchy[i].koszt;
    if (koszt >= progZnaczacy &&
        (p.najwiekszyKoszt < 0 || koszt > p.ruchy[nr(p.najwiekszyKoszt)].koszt)) {
      p.najwiekszyKoszt = static_cast<int>(i);
    }
    const RuchWPrzegladzie& r = p.ruchy[i];
    const double los = std::fabs(r.po - r.wartosc);
    if (r.losowal && los >= progZnaczacy &&
        (p.najwiekszyLos < 0 ||
         los > std::fabs(p.ruchy[nr(p.najwiekszyLos)].po - p.ruchy[nr(p.najwiekszyLos)].wartosc))) {
      p.najwiekszyLos = static_cast<int>(i);
    }
  }
  return p;
}

double wartoscWpisu(Rozwiazania& rozwiazania, const Sytuacja& s, int wpis) {
  const Ocenianie o(rozwiazania, s.poziom);
  return skladnik(o.wartoscWpisu(s, o.rozklad(s), wpis), o.miara(o.wartosc(s)));
}
