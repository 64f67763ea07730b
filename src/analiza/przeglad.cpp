#include "analiza/przeglad.h"

#include "analiza/dokladnosc.h"

#include <algorithm>
#include <cstddef>

#include "plansza/pole.h"

namespace {

// Two figures within znikomaSzansa are the same; an entry within
// `progZnaczacy` of the best still keeps the chance.
constexpr double progZnaczacy = 0.005;

std::size_t nr(int c) {
  return static_cast<std::size_t>(c);
}

class Ocenianie {
 public:
  Ocenianie(Rozwiazania& rozwiazania, Poziom poziom)
      : poziom_(poziom),
        gra_(rozwiazania.poziomu(poziom)),
        mistrz_(gra_ == nullptr ? &rozwiazania.mistrza() : nullptr) {}

  // Best play's figure in a situation: what the hint says.
  double wartosc(const Sytuacja& s) const {
    if (gra_ != nullptr) {
      return najlepszyRuch(*gra_, s).wartosc.wygrana;
    }
    return mistrz_->stan(s.runda, s.komputer, s.ty, s.ruchy, s.ruchyUcieczki).wartosc;
  }

  // Where the computer stands after this turn, as the player can tell.
  Rozklad rozklad(const Sytuacja& s) const {
    if (gra_ != nullptr) {
      return rozkladKomputera(*gra_, s);
    }
    return mistrz_->stan(s.runda, s.komputer, s.ty, s.ruchy, s.ruchyUcieczki).komputer;
  }

  // The figure once the player entered `wpis` and the computer went to `k`.
  double poTurze(const Sytuacja& s, int wpis, int k) const {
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
  double wartoscWpisu(const Sytuacja& s, const Rozklad& q, int wpis) const {
    double v = 0.0;
    for (int k = 1; k <= 9; ++k) {
      if (q[nr(k)] > 0.0) {
        v += q[nr(k)] * poTurze(s, wpis, k);
      }
    }
    return v;
  }

  double wartoscWyniku(Werdykt w) const {
    if (w == Werdykt::wygrana) {
      return 1.0;
    }
    return w == Werdykt::remis && mistrz_ != nullptr ? 0.5 : 0.0;
  }

  [[nodiscard]] Poziom poziom() const { return poziom_; }

 private:
  Poziom poziom_;
  const Rozwiazanie* gra_;
  const Rownowaga* mistrz_;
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
  r.wpis = krok.tura.wpis;
  r.przed = o.wartosc(s);
  r.wartosc = o.wartoscWpisu(s, q, r.wpis);
  r.koszt = r.przed - r.wartosc < znikomaSzansa ? 0.0 : r.przed - r.wartosc;
  r.ocena = r.koszt >= progGrubegoBledu ? Ocena::grubyBlad
                                        : (r.koszt >= progBledu ? Ocena::blad : Ocena::dobry);
  // Every entry the player had: the cells in reach, and the wait where it
  // is one.
  int zachowuja = 0;
  int mozliwe = 0;
  for (int wpis = opis(o.poziom()).odmowaKosztujeTure ? 0 : 1; wpis <= 9; ++wpis) {
    if (wpis != 0 && !ruchDozwolony(s.ty, wpis)) {
      continue;
    }
    ++mozliwe;
    const double v = wpis == r.wpis ? r.wartosc : o.wartoscWpisu(s, q, wpis);
    if (v >= r.przed - znikomaSzansa) {
      r.najlepsze |= 1 << wpis;
    }
    zachowuja += v > r.przed - progZnaczacy ? 1 : 0;
  }
  r.jedyny = mozliwe > 1 && zachowuja == 1;
  int cele = 0;
  for (int k = 1; k <= 9; ++k) {
    cele += q[nr(k)] > znikomaSzansa ? 1 : 0;
  }
  r.losowal = cele > 1;
  const int ty = r.wpis == 0 ? s.ty : r.wpis;
  r.komputer = r.wpis != 0 || krok.tura.komputer == ty ? krok.tura.komputer : 0;
  r.po = o.poTurze(s, r.wpis, krok.tura.komputer);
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
      p.poRundzie1 = p.ruchy.back().po;
    }
  }
  p.start = p.ruchy.front().przed;
  p.koniec = p.ruchy.back().po;
  for (std::size_t i = 0; i < p.ruchy.size(); ++i) {
    const double koszt = p.ruchy[i].koszt;
    if (koszt >= progZnaczacy &&
        (p.najwiekszyKoszt < 0 || koszt > p.ruchy[nr(p.najwiekszyKoszt)].koszt)) {
      p.najwiekszyKoszt = static_cast<int>(i);
    }
  }
  return p;
}
