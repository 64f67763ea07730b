// The game's session for the page: a match driven one action at a time,
// the hints, the analysis figures, the words and the history's summary,
// bound to JavaScript with embind. Draws come from the project's own copy
// of the C library's generator, so that a seed gives the console's match;
// the master without a seed draws from crypto.getRandomValues, as the
// console's does from the system.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analiza/rownowaga.h"
#include "analiza/rozwiazania.h"
#include "historia/rekord.h"
#include "historia/statystyki.h"
#include "katalogStrony.h"
#include "mecz/generatorGlibc.h"
#include "mecz/losowanieSystemowe.h"
#include "mecz/mecz.h"
#include "plansza/pole.h"
#include "sesja/czynnosc.h"
#include "sesja/podpowiedz.h"
#include "sesja/sesja.h"
#include "teksty/teksty.h"
#include "teksty/ulamek.h"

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

const char* nazwaOdmowy(Odmowa o) {
  switch (o) {
    case Odmowa::ruchNiedozwolony:
      return "ruchNiedozwolony";
    case Odmowa::czekanie:
      return "czekanie";
    case Odmowa::pozaPlansze:
      return "pozaPlansze";
  }
  return "";
}

// The situation as the page hands it over; the level by its number.
std::optional<Sytuacja> sytuacjaZeStrony(val s) {
  const std::optional<Poziom> poziom = poziomONumerze(s["poziom"].as<int>());
  if (!poziom) {
    return std::nullopt;
  }
  Sytuacja sytuacja;
  sytuacja.poziom = *poziom;
  sytuacja.runda = s["runda"].as<int>();
  sytuacja.komputer = s["komputer"].as<int>();
  sytuacja.ty = s["ty"].as<int>();
  sytuacja.odmowyOdPlanszy = s["odmowyOdPlanszy"].as<int>();
  sytuacja.ruchy = s["ruchy"].as<int>();
  sytuacja.ruchyUcieczki = s["ruchyUcieczki"].as<int>();
  return sytuacja;
}

// A hint as numbers, to cross to the page's thread: the weight of each
// cell, the cells to mark, the wait, the figure and its kind.
val podpowiedzDoStrony(const Podpowiedz& p) {
  val wynik = val::object();
  val wagi = val::array();
  val zaznaczone = val::array();
  for (int c = 1; c <= 9; ++c) {
    wagi.call<void>("push", p.pola[static_cast<std::size_t>(c)]);
    if ((polaPodpowiedzi(p) >> c & 1) != 0) {
      zaznaczone.call<void>("push", c);
    }
  }
  wynik.set("wagi", wagi);
  wynik.set("pola", zaznaczone);
  wynik.set("czekaj", p.czekaj);
  wynik.set("wartosc", p.wartosc);
  wynik.set("remis", p.remis);
  wynik.set("wynikMeczu", p.rodzaj == RodzajPodpowiedzi::oczekiwanyWynik);
  return wynik;
}

Podpowiedz podpowiedzZeStrony(val h) {
  Podpowiedz p;
  for (unsigned c = 1; c <= 9; ++c) {
    p.pola[c] = h["wagi"][c - 1].as<double>();
  }
  p.czekaj = h["czekaj"].as<bool>();
  p.wartosc = h["wartosc"].as<double>();
  p.remis = h["remis"].as<double>();
  p.rodzaj = h["wynikMeczu"].as<bool>() ? RodzajPodpowiedzi::oczekiwanyWynik
                                        : RodzajPodpowiedzi::szansaWygranej;
  return p;
}

val tablica(const std::vector<std::string>& wiersze) {
  val wynik = val::array();
  for (const std::string& w : wiersze) {
    wynik.call<void>("push", w);
  }
  return wynik;
}

// The exact solutions, worked out in the page's worker, off the page's
// thread: every level's best play for the hints, the master's equilibrium,
// and the figures of the analysis. The worker's own session, which plays
// no match, keeps them and gives the hint, as the console's and the full
// screen's sessions do. What it gives back is numbers; the page words them
// in its language of the moment.
class Liczenie {
 public:
  // The session's hint for a situation; null for a level there is not.
  val podpowiedz(val s) {
    const std::optional<Sytuacja> sytuacja = sytuacjaZeStrony(s);
    if (!sytuacja) {
      return val::null();
    }
    return podpowiedzDoStrony(sesja_.podpowiedzDla(*sytuacja));
  }

  // The figures of the analysis for a level, as `poscig --analiza` gives
  // them; the master's with both sides at their equilibrium, and no random
  // play beside it. Null for a level there is not.
  val analiza(int numerPoziomu) {
    const std::optional<Poziom> poziom = poziomONumerze(numerPoziomu);
    if (!poziom) {
      return val::null();
    }
    val wynik = val::object();
    val ruchy = val::object();
    if (opis(*poziom).komputer == RuchKomputera::rownowaga) {
      const WynikRownowagi w = wynikRownowagi(sesja_.rozwiazania().mistrza());
      wynik.set("najlepsza", szanse({w.wygrana, w.remis}, w.przegrana));
      wynik.set("losowa", val::null());
      ruchy.set("najlepsza1", w.ruchy1);
      ruchy.set("najlepsza2", w.ruchy2);
      wynik.set("ruchy", ruchy);
      return wynik;
    }
    const Rozwiazanie& r = sesja_.rozwiazania().najlepszej(*poziom);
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

  // The master's play as the page's thread needs it, the computer's
  // weights (wagiRozkladu) in every state: the depth, then for round 1 by
  // moves made and round 2 by slack, each 0 to the depth, the computer's
  // cell 1-9, the player's 1-9, the weight of each cell 1-9.
  val wagiMistrza() {
    const Rownowaga& r = sesja_.rozwiazania().mistrza();
    const int glebokosc = r.glebokosc();
    std::vector<std::int32_t> wagi{glebokosc};
    wagi.reserve(1 + 2 * static_cast<std::size_t>(glebokosc + 1) * 729);
    for (int runda = 1; runda <= 2; ++runda) {
      for (int n = 0; n <= glebokosc; ++n) {
        for (int k = 1; k <= 9; ++k) {
          for (int t = 1; t <= 9; ++t) {
            const StanRownowagi& s = runda == 1 ? r.runda1(n, k, t) : r.runda2(n, k, t);
            const std::array<std::int32_t, 10> w = wagiRozkladu(s.komputer);
            wagi.insert(wagi.end(), w.begin() + 1, w.end());
          }
        }
      }
    }
    return val::global("Int32Array").new_(emscripten::typed_memory_view(wagi.size(), wagi.data()));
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

  // Nothing draws from it: the session plays no match.
  LosowanieSystemowe systemowe_;
  Sesja sesja_{UstawieniaSesji{}, ZrodloLosowan{systemowe_, systemowe_}};
};

// The master's play on the page's thread: the computer's weights in every
// state as the worker handed them over (Liczenie::wagiMistrza), kept where
// they came (a JavaScript array, nothing copied), each move's nine taken
// when it is drawn.
class MistrzStrony final : public StrategiaKomputera {
 public:
  // False, and no master, if the numbers are not a whole table.
  bool wez(val tablica) {
    wagi_ = val::null();
    glebokosc_ = 0;
    const auto ile = tablica["length"].as<std::size_t>();
    if (ile < 1 + 2 * 729) {
      return false;
    }
    const int glebokosc = tablica[0].as<int>();
    if (glebokosc < 1 || ile != 1 + 2 * (static_cast<std::size_t>(glebokosc) + 1) * 729) {
      return false;
    }
    wagi_ = std::move(tablica);
    glebokosc_ = glebokosc;
    return true;
  }

  [[nodiscard]] bool gotowy() const { return glebokosc_ > 0; }

  // As the equilibrium's own: round 1 by the moves made, round 2 by the
  // slack, each clamped to 0 and the depth.
  std::array<std::int32_t, 10> wagi(int runda, int komputer, int ty, int ruchy,
                                    int ruchyUcieczki) const override {
    const int n = std::clamp(runda == 1 ? ruchy : ruchyUcieczki - ruchy, 0, glebokosc_);
    const int poczatek =
        1 + (((runda - 1) * (glebokosc_ + 1) + n) * 81 + (komputer - 1) * 9 + ty - 1) * 9;
    std::array<std::int32_t, 10> w{};
    val(emscripten::typed_memory_view(9, w.data() + 1))
        .call<void>("set", wagi_.call<val>("subarray", poczatek, poczatek + 9));
    return w;
  }

 private:
  val wagi_ = val::null();
  int glebokosc_ = 0;
};

// The page's session, driven by what the player did. Its draws: the
// project's copy of glibc's generator, seeded with `ziarno` as the
// console's with --ziarno or else with a seed from the system at every
// match, and the system's source (crypto.getRandomValues), which the
// session has the master draw from without a seed.
// Where the page's session keeps its finished matches: each as the
// history's line, with its course (a record without it when too long to
// keep), which the report's event hands to the page for the browser's
// storage (an event, not a call into the page: no binding of a callback
// weighs on the first visit).
class MiejsceStrony final : public MiejsceMeczow {
 public:
  void zachowaj(Poziom poziom, const Wynik& wynik, const Przebieg& przebieg) override {
    wiersz = wierszRekordu({czasUtc(std::time(nullptr)), poziom, wynik.ruchyUcieczki,
                            wynik.ruchyPogoni, zapisPrzebiegu(przebieg)});
  }

  std::string wiersz;  // the last match's
};

// The cells the player on `ty` can reach, bit n for cell n, for the board
// to mark; none once caught.
int zasieg(int komputer, int ty) {
  int wynik = 0;
  for (int c = 1; c <= 9; ++c) {
    if (komputer != ty && ruchDozwolony(ty, c)) {
      wynik |= 1 << c;
    }
  }
  return wynik;
}

class SesjaStrony {
 public:
  // A match of the level numbered `numerPoziomu`, from seed `ziarno` or
  // (null) from the system's draws; the master plays the equilibrium that
  // the page must have set. False, and the match before kept, if there is
  // no such level, or no equilibrium for the master.
  bool zacznij(int numerPoziomu, const val& ziarno, const MistrzStrony& mistrz) {
    const std::optional<Poziom> poziom = poziomONumerze(numerPoziomu);
    if (!poziom) {
      return false;
    }
    std::optional<std::uint32_t> z;
    if (!ziarno.isNull() && !ziarno.isUndefined()) {
      z = ziarno.as<unsigned>();
    }
    if (!sesja_ || sesja_->ustawienia().ziarno != z) {
      sesja_.reset();
      generator_ = std::make_unique<LosowanieGlibc>(z, systemowe_);
      UstawieniaSesji ustawienia;
      ustawienia.ziarno = z;
      // No solver here: the worker works the master out and hands it over.
      sesja_ =
          std::make_unique<Sesja>(ustawienia, ZrodloLosowan{*generator_, systemowe_}, &miejsce_);
    }
    sesja_->ustawMistrza(mistrz.gotowy() ? &mistrz : nullptr);
    return sesja_->zacznij(*poziom);
  }

  // What the player can see (the cells in reach too), and what the page
  // needs to know of the level: its number, whether the wait is a choice
  // now; null before the first match.
  val sytuacja() const {
    if (!sesja_) {
      return val::null();
    }
    const Sytuacja& s = sesja_->sytuacja();
    val wynik = val::object();
    wynik.set("poziom", numer(s.poziom));
    wynik.set("runda", s.runda);
    wynik.set("komputer", s.komputer);
    wynik.set("ty", s.ty);
    wynik.set("odmowyOdPlanszy", s.odmowyOdPlanszy);
    wynik.set("ruchy", s.ruchy);
    wynik.set("ruchyUcieczki", s.ruchyUcieczki);
    wynik.set("koniec", sesja_->koniec());
    wynik.set("czekanie", sesja_->czekanieMozliwe());
    wynik.set("zasieg", zasieg(s.komputer, s.ty));
    return wynik;
  }

  // The status above the board, as the full screen words it: the level and
  // the round, then the moves.
  val stan() const {
    if (!sesja_) {
      return val::array();
    }
    const Sytuacja& s = sesja_->sytuacja();
    return tablica(
        {wierszStanuMeczu(s.poziom, s.runda), wierszRuchow(s.runda, s.ruchy, s.ruchyUcieczki)});
  }

  // What the player did ("pole" with the cell's number `a`, "krok" by `a`
  // rows down and `b` columns right, "czekanie"), and what happened, each
  // event for `slowa` to word. When turns have gone by unseen, one more,
  // "niewidziany": the cell where the computer was last seen, the player's
  // and the turns since (`ruchy`).
  val wykonaj(const std::string& rodzaj, int a, int b) {
    val wynik = val::array();
    if (!sesja_) {
      return wynik;
    }
    const Czynnosc czynnosc = rodzaj == "pole"       ? Czynnosc::naPole(a)
                              : rodzaj == "krok"     ? krok(sesja_->sytuacja().ty, a, b)
                              : rodzaj == "czekanie" ? Czynnosc::czekaj()
                                                     : Czynnosc::zadna();
    const Zdarzenia zdarzenia = sesja_->wykonaj(czynnosc);
    const Sytuacja& s = sesja_->sytuacja();
    for (const Zdarzenie& w : zdarzenia) {
      val e = val::object();
      e.set("rodzaj", std::string(nazwaZdarzenia(w.rodzaj)));
      e.set("komputer", w.komputer);
      e.set("ty", w.ty);
      e.set("opuszczone", w.opuszczone);
      e.set("odmowa", std::string(nazwaOdmowy(w.odmowa)));
      e.set("turaStracona", w.turaStracona);
      e.set("runda", w.runda);
      e.set("ruchy", w.ruchy);
      e.set("ruchyUcieczki", w.wynik.ruchyUcieczki);
      e.set("ruchyPogoni", w.wynik.ruchyPogoni);
      e.set("zasieg", zasieg(w.komputer, w.ty));
      e.set("odmowyOdPlanszy", s.odmowyOdPlanszy);
      if (w.rodzaj == RodzajZdarzenia::raport) {
        e.set("wiersz", miejsce_.wiersz);
      }
      wynik.call<void>("push", e);
    }
    if (!zdarzenia.empty() && !sesja_->koniec() && s.odmowyOdPlanszy > 0) {
      val e = val::object();
      e.set("rodzaj", std::string("niewidziany"));
      e.set("komputer", s.komputer);
      e.set("ty", s.ty);
      e.set("zasieg", zasieg(s.komputer, s.ty));
      e.set("ruchy", s.odmowyOdPlanszy);
      wynik.call<void>("push", e);
    }
    return wynik;
  }

 private:
  MiejsceStrony miejsce_;
  LosowanieSystemowe systemowe_;
  std::unique_ptr<LosowanieGlibc> generator_;
  std::unique_ptr<Sesja> sesja_;
};

// A hint in words, from the worker's numbers, for a player who taps
// (`dotyk`) or clicks and types.
std::string slowaPodpowiedzi(val h, bool dotyk) {
  return tekstPodpowiedzi(podpowiedzZeStrony(h), dotyk ? Medium::strona : Medium::stronaBezDotyku);
}

std::string ulamekStrony(double x, int miejsca) {
  return ulamek(x, miejsca);
}

std::string nazwa(int numerPoziomu) {
  const std::optional<Poziom> poziom = poziomONumerze(numerPoziomu);
  return poziom ? nazwaPoziomu(*poziom) : "";
}

// The levels, each its number and short name, in the language of the
// moment, for the level choice's buttons and keys.
val poziomy() {
  val wynik = val::array();
  for (const Poziom p : wszystkiePoziomy) {
    val poziom = val::object();
    poziom.set("numer", numer(p));
    poziom.set("nazwa", std::string(krotkaNazwaPoziomu(p)));
    wynik.call<void>("push", poziom);
  }
  return wynik;
}

// Whether the level numbered `numerPoziomu` plays the master's equilibrium,
// which the page must then have worked out first.
bool graRownowage(int numerPoziomu) {
  const std::optional<Poziom> poziom = poziomONumerze(numerPoziomu);
  return poziom && opis(*poziom).komputer == RuchKomputera::rownowaga;
}

// The line that confirms the level numbered `numerPoziomu`.
std::string potwierdzenie(int numerPoziomu) {
  const std::optional<Poziom> poziom = poziomONumerze(numerPoziomu);
  return poziom ? tekstPotwierdzeniaPoziomu(*poziom) : "";
}

// An event of `Sesja.wykonaj` in the page's words, in the language of the
// moment; empty for one the page tells otherwise (a round's first board,
// which follows its banner; the match's last capture, which the result
// tells).
std::string slowa(val e) {
  const auto rodzaj = e["rodzaj"].as<std::string>();
  const int ruchy = e["ruchy"].as<int>();
  if (rodzaj == "plansza") {
    return ruchy == 0 ? "" : tekstPlanszy(e["komputer"].as<int>(), e["ty"].as<int>(), ruchy);
  }
  if (rodzaj == "odrzucony") {
    const auto odmowa = e["odmowa"].as<std::string>();
    return tekstOdrzucenia(odmowa == "czekanie"      ? Odmowa::czekanie
                           : odmowa == "pozaPlansze" ? Odmowa::pozaPlansze
                                                     : Odmowa::ruchNiedozwolony,
                           e["turaStracona"].as<bool>(), e["odmowyOdPlanszy"].as<int>());
  }
  if (rodzaj == "koniecRundy") {
    const int runda = e["runda"].as<int>();
    return runda == 1 ? tekstZlapania(runda, ruchy) : "";
  }
  if (rodzaj == "zmianaRol") {
    return tekstZmianyRol();
  }
  if (rodzaj == "niewidziany") {
    return tekstNiewidzianego(e["komputer"].as<int>(), e["ty"].as<int>(), ruchy);
  }
  return "";
}

// The result's card: both counts and the verdict.
val wynik(int ucieczki, int pogoni) {
  return tablica(wierszeWyniku(ucieczki, pogoni));
}

// The history's lines (as the console keeps them) summed up as `poscig
// --wyniki` writes them, every level's lines, without the list of the
// latest matches, which the page shows in a table of its own.
std::string podsumowanieHistorii(const std::string& historia) {
  ZbieranieHistorii zbieranie;
  zbieranie.dodaj(historia);
  return tekstPoziomow(zbieranie.zakoncz());
}

}  // namespace

EMSCRIPTEN_BINDINGS(poscig) {
  emscripten::class_<Liczenie>("Liczenie")
      .constructor<>()
      .function("podpowiedz", &Liczenie::podpowiedz)
      .function("analiza", &Liczenie::analiza)
      .function("wagiMistrza", &Liczenie::wagiMistrza);
  emscripten::class_<MistrzStrony>("Mistrz").constructor<>().function("wez", &MistrzStrony::wez);
  emscripten::class_<SesjaStrony>("Sesja")
      .constructor<>()
      .function("zacznij", &SesjaStrony::zacznij)
      .function("sytuacja", &SesjaStrony::sytuacja)
      .function("stan", &SesjaStrony::stan)
      .function("wykonaj", &SesjaStrony::wykonaj);
  emscripten::function("slowaPodpowiedzi", &slowaPodpowiedzi);
  emscripten::function("ulamek", &ulamekStrony);
  emscripten::function("ustawKatalog", &ustawKatalogStrony);
  emscripten::function("nazwaPoziomu", &nazwa);
  emscripten::function("poziomy", &poziomy);
  emscripten::function("slowa", &slowa);
  emscripten::function("potwierdzenie", &potwierdzenie);
  emscripten::function("graRownowage", &graRownowage);
  emscripten::function("wynik", &wynik);
  emscripten::function("podsumowanieHistorii", &podsumowanieHistorii);
}
