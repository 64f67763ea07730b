// The game's core for the page: a match driven one entry at a time, the
// hints, the analysis figures, the words and the history's summary, bound
// to JavaScript with embind. Draws come from the project's own copy of the
// C library's generator, so that a seed gives the console's match; the
// master without a seed draws from crypto.getRandomValues, as the
// console's does from the system.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <memory>
#include <string>

#include "analiza/rownowaga.h"
#include "analiza/rozwiazania.h"
#include "historia/statystyki.h"
#include "mecz/generatorGlibc.h"
#include "mecz/losowanieSystemowe.h"
#include "mecz/mecz.h"
#include "teksty/teksty.h"
#include "teksty/ulamek.h"
#include "web/katalogStrony.h"

using emscripten::val;

namespace {

const char* nazwaZdarzenia(RodzajZdarzenia r) {
  switch (r) {
    case RodzajZdarzenia::plansza:
      return "plansza";
    case RodzajZdarzenia::odrzucony:
      return "odrzucony";
    case RodzajZdarzenia::koniecRundy:
      return "koniecRundy";
    case RodzajZdarzenia::zmianaRol:
      return "zmianaRol";
    case RodzajZdarzenia::raport:
      return "raport";
  }
  return "";
}

val tablica(const std::vector<std::string>& wiersze) {
  val wynik = val::array();
  for (const std::string& w : wiersze) {
    wynik.call<void>("push", w);
  }
  return wynik;
}

// The exact solutions, worked out in the page's worker, off the page's
// thread: both levels' best play for the hints, the master's equilibrium,
// and the figures of the analysis. What it gives back is numbers; the page
// words them in its language of the moment.
class Liczenie {
 public:
  // The best entry for a situation of the easy or the hard level.
  val decyzja(val s) {
    Sytuacja sytuacja;
    sytuacja.poziom = s["poziom"].as<int>();
    sytuacja.runda = s["runda"].as<int>();
    sytuacja.komputer = s["komputer"].as<int>();
    sytuacja.ty = s["ty"].as<int>();
    sytuacja.odmowyOdPlanszy = s["odmowyOdPlanszy"].as<int>();
    sytuacja.ruchy = s["ruchy"].as<int>();
    sytuacja.ruchyUcieczki = s["ruchyUcieczki"].as<int>();
    const Decyzja d = rozwiazania_.decyzja(sytuacja);
    val wynik = val::object();
    wynik.set("ruch", d.ruch);
    wynik.set("wygrana", d.wartosc.wygrana);
    wynik.set("remis", d.wartosc.remis);
    return wynik;
  }

  // The figures of the analysis for a level, as `poscig --analiza` gives
  // them; the master's with both sides at their equilibrium, and no random
  // play beside it.
  val analiza(int poziom) {
    val wynik = val::object();
    val ruchy = val::object();
    if (poziom == 3) {
      const WynikRownowagi w = wynikRownowagi(rozwiazania_.mistrza());
      wynik.set("najlepsza", szanse({w.wygrana, w.remis}, w.przegrana));
      wynik.set("losowa", val::null());
      ruchy.set("najlepsza1", w.ruchy1);
      ruchy.set("najlepsza2", w.ruchy2);
      wynik.set("ruchy", ruchy);
      return wynik;
    }
    const Rozwiazanie& r = rozwiazania_.poziomu(poziom);
    const RozkladRuchow losowy1 = rozkladLosowy(r.model, 1);
    const RozkladRuchow losowy2 = rozkladLosowy(r.model, 2);
    wynik.set("najlepsza", szanse(szanseMeczu(r)));
    wynik.set("losowa", szanse(szanseZRozkladow(losowy1, losowy2)));
    ruchy.set("najlepsza1", rozkladNajlepszy(r, 1).srednia);
    ruchy.set("najlepsza2", rozkladNajlepszy(r, 2).srednia);
    ruchy.set("losowa1", losowy1.srednia);
    ruchy.set("losowa2", losowy2.srednia);
    wynik.set("ruchy", ruchy);
    return wynik;
  }

  // The master's equilibrium as numbers, for the page's thread to play from.
  val daneMistrza() {
    const std::vector<double> dane = rozwiazania_.mistrza().dane();
    return val::global("Float64Array")
        .new_(emscripten::typed_memory_view(dane.size(), dane.data()));
  }

 private:
  // A loss is what is left, unless the solution gives it.
  static val szanse(const Para& p, double przegrana = -1.0) {
    val s = val::object();
    s.set("wygrana", p.wygrana);
    s.set("remis", p.remis);
    s.set("przegrana", std::max(0.0, przegrana >= 0.0 ? przegrana : 1.0 - p.wygrana - p.remis));
    return s;
  }

  Rozwiazania rozwiazania_;
};

// The master's equilibrium on the page's thread, as the worker handed it
// over: what a level-3 match plays and hints from. The numbers (about a
// million) come in pieces, each taken in a task of its own, so that the
// page never stops for long.
class MistrzStrony {
 public:
  void przygotuj(std::size_t ile) {
    dane_.clear();
    dane_.reserve(ile);
  }

  void dopisz(val kawalek) {
    const auto ile = kawalek["length"].as<std::size_t>();
    const std::size_t poczatek = dane_.size();
    dane_.resize(poczatek + ile);
    val(emscripten::typed_memory_view(ile, dane_.data() + poczatek)).call<void>("set", kawalek);
  }

  // False if the numbers are not a whole solution.
  bool zakoncz() {
    auto r = std::make_unique<Rownowaga>(dane_);
    dane_ = {};
    if (r->glebokosc() < 1) {
      return false;
    }
    rownowaga = std::move(r);
    return true;
  }

  std::unique_ptr<Rownowaga> rownowaga;

 private:
  std::vector<double> dane_;
};

// The draws of a match: from `ziarno` (a number) as the console's with
// --ziarno; without one (null), levels 1 and 2 from a fresh random seed
// and the master every move from the system's source.
std::unique_ptr<Losowanie> losowanieMeczu(int poziom, const val& ziarno) {
  if (!ziarno.isNull() && !ziarno.isUndefined()) {
    return std::make_unique<LosowanieGlibc>(ziarno.as<unsigned>());
  }
  auto systemowe = std::make_unique<LosowanieSystemowe>();
  if (poziom == 3) {
    return systemowe;
  }
  const int gora = systemowe->losuj(1 << 16);
  const int dol = systemowe->losuj(1 << 16);
  return std::make_unique<LosowanieGlibc>(static_cast<unsigned>(gora) << 16 |
                                          static_cast<unsigned>(dol));
}

// One match of the page.
class MeczStrony {
 public:
  // Level 3 plays the master's equilibrium, which the page must have set.
  MeczStrony(int poziom, const val& ziarno, const MistrzStrony& mistrz)
      : los_(losowanieMeczu(poziom, ziarno)),
        mecz_(poziom, *los_, Gracz(), Gracz(1), poziom == 3 ? mistrz.rownowaga.get() : nullptr) {}

  val sytuacja() const {
    const Sytuacja& s = mecz_.sytuacja();
    val wynik = val::object();
    wynik.set("poziom", s.poziom);
    wynik.set("runda", s.runda);
    wynik.set("komputer", s.komputer);
    wynik.set("ty", s.ty);
    wynik.set("odmowyOdPlanszy", s.odmowyOdPlanszy);
    wynik.set("ruchy", s.ruchy);
    wynik.set("ruchyUcieczki", s.ruchyUcieczki);
    wynik.set("koniec", mecz_.koniec());
    return wynik;
  }

  val wpisz(int wpis) {
    val wynik = val::array();
    for (const Zdarzenie& z : mecz_.wpisz(wpis)) {
      val e = val::object();
      e.set("rodzaj", std::string(nazwaZdarzenia(z.rodzaj)));
      e.set("komputer", z.komputer);
      e.set("ty", z.ty);
      e.set("runda", z.runda);
      e.set("ruchy", z.ruchy);
      e.set("ruchyUcieczki", z.wynik.ruchyUcieczki);
      e.set("ruchyPogoni", z.wynik.ruchyPogoni);
      wynik.call<void>("push", e);
    }
    return wynik;
  }

  // The master's hint: its words, and every cell of the player's strategy.
  val podpowiedzMistrza(const MistrzStrony& mistrz) const {
    const Sytuacja& s = mecz_.sytuacja();
    const StanRownowagi& stan =
        mistrz.rownowaga->stan(s.runda, s.komputer, s.ty, s.ruchy, s.ruchyUcieczki);
    val pola = val::array();
    for (int c = 1; c <= 9; ++c) {
      if (stan.gracz[static_cast<std::size_t>(c)] > 1e-9) {
        pola.call<void>("push", c);
      }
    }
    val wynik = val::object();
    wynik.set("tekst", ::podpowiedzMistrza(stan));
    wynik.set("pola", pola);
    return wynik;
  }

 private:
  std::unique_ptr<Losowanie> los_;
  Mecz mecz_;
};

// The texts of the dialogue that the page shows as they are.
val teksty() {
  val t = val::object();
  t.set("latwy", std::string(tekstPotwierdzeniaPoziomu(1)));
  t.set("trudny", std::string(tekstPotwierdzeniaPoziomu(2)));
  t.set("mistrz", std::string(tekstPotwierdzeniaPoziomu(3)));
  t.set("odmowa", std::string(tekstOdmowy()));
  t.set("zmianaRol", std::string(tekstZmianyRol()));
  return t;
}

// A hint of the easy or the hard level in words, from the worker's numbers.
std::string slowaPodpowiedzi(int ruch, double wygrana, double remis) {
  return podpowiedz(Decyzja{ruch, {wygrana, remis}});
}

std::string ulamekStrony(double x, int miejsca) {
  return ulamek(x, miejsca);
}

std::string nazwa(int poziom) {
  return nazwaPoziomu(poziom);
}

// The page's own words for a capture and for the result.
std::string zlapanie(int runda, int ruchy) {
  return tekstZlapania(runda, ruchy);
}

val wynik(int ucieczki, int pogoni) {
  return tablica(wierszeWyniku(ucieczki, pogoni));
}

// The history's lines (as the console keeps them) summed up as `poscig
// --wyniki` writes them.
std::string podsumowanieHistorii(const std::string& historia) {
  ZbieranieHistorii zbieranie;
  zbieranie.dodaj(historia);
  return tekstStatystyk(zbieranie.zakoncz());
}

std::string wierszHistorii(int poziom, int ucieczki, int pogoni, double sekundy) {
  return wierszRekordu({czasUtc(static_cast<std::time_t>(sekundy)), poziom, ucieczki, pogoni});
}

// Takes the catalog that the page loaded: {jezyk, wpisy: {id: [forms]}}, or
// null for the Polish texts.
void ustawKatalog(val katalog) {
  KatalogStrony& k = katalogStrony();
  k.jezyk.clear();
  k.wpisy.clear();
  if (katalog.isNull() || katalog.isUndefined()) {
    return;
  }
  k.jezyk = katalog["jezyk"].as<std::string>();
  const val wpisy = katalog["wpisy"];
  const val klucze = val::global("Object").call<val>("keys", wpisy);
  const unsigned ile = klucze["length"].as<unsigned>();
  for (unsigned i = 0; i < ile; ++i) {
    const std::string klucz = klucze[i].as<std::string>();
    const val formy = wpisy[klucz];
    std::vector<std::string>& cel = k.wpisy[klucz];
    for (unsigned f = 0; f < formy["length"].as<unsigned>(); ++f) {
      cel.push_back(formy[f].as<std::string>());
    }
  }
}

}  // namespace

EMSCRIPTEN_BINDINGS(poscig) {
  emscripten::class_<Liczenie>("Liczenie")
      .constructor<>()
      .function("decyzja", &Liczenie::decyzja)
      .function("analiza", &Liczenie::analiza)
      .function("daneMistrza", &Liczenie::daneMistrza);
  emscripten::class_<MistrzStrony>("Mistrz")
      .constructor<>()
      .function("przygotuj", &MistrzStrony::przygotuj)
      .function("dopisz", &MistrzStrony::dopisz)
      .function("zakoncz", &MistrzStrony::zakoncz);
  emscripten::class_<MeczStrony>("Mecz")
      .constructor<int, const val&, const MistrzStrony&>()
      .function("sytuacja", &MeczStrony::sytuacja)
      .function("wpisz", &MeczStrony::wpisz)
      .function("podpowiedzMistrza", &MeczStrony::podpowiedzMistrza);
  emscripten::function("teksty", &teksty);
  emscripten::function("slowaPodpowiedzi", &slowaPodpowiedzi);
  emscripten::function("ulamek", &ulamekStrony);
  emscripten::function("ustawKatalog", &ustawKatalog);
  emscripten::function("nazwaPoziomu", &nazwa);
  emscripten::function("zlapanie", &zlapanie);
  emscripten::function("wynik", &wynik);
  emscripten::function("podsumowanieHistorii", &podsumowanieHistorii);
  emscripten::function("wierszHistorii", &wierszHistorii);
}
