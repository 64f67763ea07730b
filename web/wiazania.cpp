// The game's core for the page: a match driven one entry at a time, the
// hints, the analysis figures, the words and the history's summary, bound
// to JavaScript with embind. Draws come from the project's own copy of the
// C library's generator, so that a seed gives the console's match.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <memory>
#include <string>

#include "analiza/rownowaga.h"
#include "analiza/rozwiazania.h"
#include "historia/statystyki.h"
#include "mecz/generatorGlibc.h"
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

// Both levels' solutions for the hints, the master's equilibrium once the
// page's worker has handed it over, and the figures of the analysis.
struct AnalizaStrony {
  Rozwiazania rozwiazania;
  std::unique_ptr<Rownowaga> mistrz;

  // Takes the master's equilibrium as the worker worked it out; false if
  // the numbers are not a whole solution.
  bool ustawMistrza(val dane) {
    auto r = std::make_unique<Rownowaga>(emscripten::convertJSArrayToNumberVector<double>(dane));
    if (r->glebokosc() < 1) {
      return false;
    }
    mistrz = std::move(r);
    return true;
  }

  // The figures of the analysis for a level, as `poscig --analiza` gives them.
  val analiza(int poziom) {
    if (poziom == 3) {
      return analizaMistrza();
    }
    const Rozwiazanie& r = rozwiazania.poziomu(poziom);
    const Model& model = r.model;
    const Para najlepsza = szanseMeczu(r);
    const RozkladRuchow losowy1 = rozkladLosowy(model, 1);
    const RozkladRuchow losowy2 = rozkladLosowy(model, 2);
    const Para losowa = szanseZRozkladow(losowy1, losowy2);
    val wynik = val::object();
    auto szanse = [](const Para& p) {
      val s = val::object();
      s.set("wygrana", ulamek(p.wygrana, 9));
      s.set("remis", ulamek(p.remis, 9));
      s.set("przegrana", ulamek(std::max(0.0, 1.0 - p.wygrana - p.remis), 9));
      return s;
    };
    wynik.set("najlepsza", szanse(najlepsza));
    wynik.set("losowa", szanse(losowa));
    val ruchy = val::object();
    ruchy.set("najlepsza1", ulamek(rozkladNajlepszy(r, 1).srednia, 6));
    ruchy.set("najlepsza2", ulamek(rozkladNajlepszy(r, 2).srednia, 6));
    ruchy.set("losowa1", ulamek(losowy1.srednia, 6));
    ruchy.set("losowa2", ulamek(losowy2.srednia, 6));
    wynik.set("ruchy", ruchy);
    return wynik;
  }

  // The master's: both sides playing the equilibrium; there is no random
  // play to set beside it.
  val analizaMistrza() const {
    if (!mistrz) {
      return val::null();
    }
    val wynik = val::object();
    const WynikRownowagi w = wynikRownowagi(*mistrz);
    val szanse = val::object();
    szanse.set("wygrana", ulamek(w.wygrana, 9));
    szanse.set("remis", ulamek(w.remis, 9));
    szanse.set("przegrana", ulamek(std::max(0.0, w.przegrana), 9));
    wynik.set("najlepsza", szanse);
    wynik.set("losowa", val::null());
    val ruchy = val::object();
    ruchy.set("najlepsza1", ulamek(w.ruchy1, 6));
    ruchy.set("najlepsza2", ulamek(w.ruchy2, 6));
    wynik.set("ruchy", ruchy);
    wynik.set("wartosc", ulamek(mistrz->wartosc(), 9));
    return wynik;
  }
};

// The master's equilibrium worked out here, as numbers for the page (the
// worker calls this, off the page's thread).
val rozwiazMistrza() {
  const std::vector<double> dane = Rownowaga().dane();
  return val::global("Float64Array").new_(emscripten::typed_memory_view(dane.size(), dane.data()));
}

// One match of the page.
class MeczStrony {
 public:
  // Level 3 plays the master's equilibrium, which the page must have set.
  MeczStrony(int poziom, unsigned ziarno, const AnalizaStrony& analiza)
      : los_(std::make_unique<LosowanieGlibc>(ziarno)),
        mecz_(poziom, *los_, Gracz(), Gracz(1), poziom == 3 ? analiza.mistrz.get() : nullptr) {}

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

  // The hint: its words, and the cells it names (a list; at the master
  // level every cell of the player's strategy).
  val podpowiedz(AnalizaStrony& analiza) const {
    const Sytuacja& s = mecz_.sytuacja();
    val wynik = val::object();
    val pola = val::array();
    if (s.poziom == 3) {
      const StanRownowagi& stan =
          analiza.mistrz->stan(s.runda, s.komputer, s.ty, s.ruchy, s.ruchyUcieczki);
      for (int c = 1; c <= 9; ++c) {
        if (stan.gracz[static_cast<std::size_t>(c)] > 1e-9) {
          pola.call<void>("push", c);
        }
      }
      wynik.set("tekst", podpowiedzMistrza(stan));
    } else {
      const Decyzja d = analiza.rozwiazania.decyzja(s);
      if (d.ruch != odmowa) {
        pola.call<void>("push", d.ruch);
      }
      // The page words a wait its own way: it has a button for it.
      wynik.set("czekaj", d.ruch == odmowa);
      wynik.set("szansa", ulamek(100.0 * d.wartosc.wygrana, 2));
      wynik.set("tekst", ::podpowiedz(d));
    }
    wynik.set("pola", pola);
    return wynik;
  }

 private:
  std::unique_ptr<LosowanieGlibc> los_;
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
  emscripten::class_<AnalizaStrony>("Rozwiazania")
      .constructor<>()
      .function("analiza", &AnalizaStrony::analiza)
      .function("ustawMistrza", &AnalizaStrony::ustawMistrza);
  emscripten::class_<MeczStrony>("Mecz")
      .constructor<int, unsigned, const AnalizaStrony&>()
      .function("sytuacja", &MeczStrony::sytuacja)
      .function("wpisz", &MeczStrony::wpisz)
      .function("podpowiedz", &MeczStrony::podpowiedz);
  emscripten::function("teksty", &teksty);
  emscripten::function("rozwiazMistrza", &rozwiazMistrza);
  emscripten::function("ustawKatalog", &ustawKatalog);
  emscripten::function("nazwaPoziomu", &nazwa);
  emscripten::function("zlapanie", &zlapanie);
  emscripten::function("wynik", &wynik);
  emscripten::function("podsumowanieHistorii", &podsumowanieHistorii);
  emscripten::function("wierszHistorii", &wierszHistorii);
}
