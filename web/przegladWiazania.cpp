// The review of a match for the page, bound with embind as a module of its
// own: the worker loads it only when a review is first asked for, so that
// a first visit does not bring it. It works out the solutions it needs
// itself, once, in a session of its own that plays no match, as the
// console's --przeglad-meczu does (the master's equilibrium takes some
// 40 ms natively; handing the worker's other copy across would cost the
// first visit the code that packs it), and answers with its numbers and
// its words, the same as the console's (src/teksty/przeglad.cpp), in the
// catalog's language. The second try at a match's mistakes comes from it
// too, worded as the dialogue words it (src/teksty/drugaProba.cpp).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

#include "analiza/drugaProba.h"
#include "historia/przegladRekordu.h"
#include "katalogStrony.h"
#include "mecz/losowanieSystemowe.h"
#include "mecz/werdykt.h"
#include "plansza/pole.h"
#include "sesja/sesja.h"
#include "teksty/drugaProba.h"
#include "teksty/przeglad.h"
#include "teksty/teksty.h"

using emscripten::val;

namespace {

// Texts as a JavaScript array.
template <typename Teksty>
val tekstyJs(const Teksty& teksty) {
  val tablica = val::array();
  for (const std::string& t : teksty) {
    tablica.call<void>("push", t);
  }
  return tablica;
}

class Przegladanie {
 public:
  // The review of the match that a history line tells: `liczby`, the
  // level, both counts, the figure at the start, at round 2's start and
  // at the end, the costliest entry's index (-1: none), then 14 numbers
  // for each turn (as web/przeglad.js reads them); worded: `tytul`,
  // `naglowki` (the table's headings), `wiersze` (the table's rows, turns
  // alike folded: each {komorki, tekst, ocena, pierwszy, ile}),
  // `legenda` ({wstep, kolumny: [[heading, meaning]...]}) and
  // `podsumowanie` (its items). Null for a line without a whole match's
  // course, or one that does not replay to the line's counts.
  val przeglad(const std::string& wiersz) {
    const std::optional<Rekord> rekord = czytajRekord(wiersz);
    if (!rekord) {
      return val::null();
    }
    const std::optional<Przeglad> p = przegladRekordu(sesja_.rozwiazania(), *rekord).przeglad;
    if (!p) {
      return val::null();
    }
    std::vector<double> liczby = {static_cast<double>(numer(p->poziom)),
                                  static_cast<double>(p->wynik.ruchyUcieczki),
                                  static_cast<double>(p->wynik.ruchyPogoni),
                                  p->start,
                                  p->poRundzie1,
                                  p->koniec,
                                  static_cast<double>(p->najwiekszyKoszt)};
    for (const RuchWPrzegladzie& r : p->ruchy) {
      liczby.insert(liczby.end(),
                    {static_cast<double>(r.runda), static_cast<double>(r.numer),
                     static_cast<double>(r.wpis), r.przed, r.wartosc, r.koszt,
                     static_cast<double>(r.ocena), static_cast<double>(r.najlepsze),
                     r.jedyny ? 1.0 : 0.0, static_cast<double>(r.komputer), r.losowal ? 1.0 : 0.0,
                     r.po, r.koniecRundy ? 1.0 : 0.0, r.miara == Miara::remis ? 1.0 : 0.0});
    }
    val wiersze = val::array();
    for (const WierszPrzegladu& w : wierszePrzegladu(*p)) {
      val rzad = val::object();
      rzad.set("komorki", tekstyJs(w.komorki));
      rzad.set("tekst", w.tekst);
      rzad.set("ocena", static_cast<int>(w.ocena));
      rzad.set("pierwszy", static_cast<double>(w.pierwszy));
      rzad.set("ile", static_cast<double>(w.ile));
      wiersze.call<void>("push", rzad);
    }
    const LegendaPrzegladu l = legendaPrzegladu(*p);
    val kolumny = val::array();
    for (const auto& [naglowek, opis] : l.kolumny) {
      kolumny.call<void>("push", tekstyJs(std::vector<std::string>{naglowek, opis}));
    }
    val legenda = val::object();
    legenda.set("wstep", l.wstep);
    legenda.set("kolumny", kolumny);
    val wynik = val::object();
    wynik.set("liczby", val::global("Float64Array")
                            .new_(emscripten::typed_memory_view(liczby.size(), liczby.data())));
    wynik.set("tytul", tytulPrzegladu(*p));
    wynik.set("tytulWykresu", std::string(tytulWykresuStrony(*p)));
    wynik.set("opisWykresu", opisWykresuStrony(*p));
    wynik.set("naglowki", tekstyJs(naglowkiPrzegladu()));
    wynik.set("wiersze", wiersze);
    wynik.set("legenda", legenda);
    wynik.set("podsumowanie", tekstyJs(podsumowaniePrzegladu(*p, 0)));
    return wynik;
  }

  // The second try at the mistakes of the match that a history line
  // tells: `tytul`, `brak` (the words for a match without a mistake),
  // `odmowa` (an entry refused), `czekanie` (whether the level has the
  // wait), `koniec` (the count at the end, for 0 to all put right) and
  // `bledy`, each {naglowek, sytuacja, miara, niewidoczny, komputer, ty,
  // ostatnio, najlepsze (the best entries' bits, 1 << 0 the wait),
  // odpowiedzi}: the answer to each entry, 0 the wait then the
  // cells 1 to 9, as {tekst, najlepsza}, or null where the entry is refused
  // and asked for again. At a level where a refused entry loses the turn
  // the wait answers for a cell out of reach, after `odmowa`, as in the
  // dialogue. Null where the review is (no whole course, or one that does
  // not replay to the line's counts).
  val drugaProba(const std::string& wiersz) {
    const std::optional<Rekord> rekord = czytajRekord(wiersz);
    if (!rekord || !przegladRekordu(sesja_.rozwiazania(), *rekord).przeglad) {
      return val::null();
    }
    const std::optional<Przebieg> przebieg = przebiegRekordu(*rekord);
    const std::optional<std::vector<BladMeczu>> bledy =
        przebieg ? bledyMeczu(sesja_.rozwiazania(), rekord->poziom, *przebieg) : std::nullopt;
    if (!bledy) {
      return val::null();
    }
    const bool czekanie = opis(rekord->poziom).odmowaKosztujeTure;
    const int ile = static_cast<int>(bledy->size());
    val lista = val::array();
    int ktory = 0;
    for (const BladMeczu& b : *bledy) {
      const Sytuacja& s = b.sytuacja;
      val odpowiedzi = val::array();
      for (int wpis = 0; wpis <= 9; ++wpis) {
        const bool dozwolony = ruchDozwolony(s.ty, wpis);
        if (!dozwolony && !czekanie) {
          odpowiedzi.call<void>("push", val::null());
          continue;
        }
        const int proba = dozwolony ? wpis : 0;
        const Proba o = ocenProbe(sesja_.rozwiazania(), b, proba);
        val odpowiedz = val::object();
        odpowiedz.set("tekst", wierszProby(b, proba, o));
        odpowiedz.set("najlepsza", o.najlepsza);
        odpowiedzi.call<void>("push", odpowiedz);
      }
      val blad = val::object();
      blad.set("naglowek", wierszBledu(++ktory, ile, b.ruch));
      blad.set("sytuacja", wierszSytuacji(s));
      blad.set("miara", std::string(wierszMiary(b.ruch)));
      blad.set("niewidoczny", wierszNiewidocznego(s));
      blad.set("komputer", s.komputer);
      blad.set("ty", s.ty);
      blad.set("ostatnio", s.odmowyOdPlanszy > 0);
      blad.set("najlepsze", b.ruch.najlepsze);
      blad.set("odpowiedzi", odpowiedzi);
      lista.call<void>("push", blad);
    }
    std::vector<std::string> koniec;
    for (int poprawione = 0; poprawione <= ile; ++poprawione) {
      koniec.push_back(wierszPoprawionych(poprawione, ile));
    }
    val wynik = val::object();
    wynik.set("tytul", tytulDrugiejProby(rekord->poziom));
    wynik.set("brak", std::string(tekstBrakuBledow()));
    wynik.set("odmowa", std::string(tekstOdmowy()));
    wynik.set("czekanie", czekanie);
    wynik.set("koniec", tekstyJs(koniec));
    wynik.set("bledy", lista);
    return wynik;
  }

 private:
  // Nothing draws from it: the session plays no match.
  LosowanieSystemowe systemowe_;
  Sesja sesja_{UstawieniaSesji{}, ZrodloLosowan{systemowe_, systemowe_}};
};

// The records of a history's text, as the game reads them (a line's '\r'
// at its end dropped): for each, its line, time, level, both counts, its
// verdict and whether it keeps its course. Headers, comments and damaged lines are not
// among them.
val rekordyHistorii(const std::string& tekst) {
  val rekordy = val::array();
  for (std::size_t poczatek = 0; poczatek < tekst.size();) {
    std::size_t koniec = tekst.find('\n', poczatek);
    koniec = koniec == std::string::npos ? tekst.size() : koniec;
    std::string wiersz = tekst.substr(poczatek, koniec - poczatek);
    poczatek = koniec + 1;
    if (!wiersz.empty() && wiersz.back() == '\r') {
      wiersz.pop_back();
    }
    if (const std::optional<Rekord> r = czytajRekord(wiersz)) {
      val rekord = val::object();
      rekord.set("wiersz", wiersz);
      rekord.set("czas", r->czas);
      rekord.set("poziom", numer(r->poziom));
      rekord.set("ucieczki", r->ruchyUcieczki);
      rekord.set("pogoni", r->ruchyPogoni);
      rekord.set("przebieg", !r->przebieg.empty());
      // Its verdict, as the key of the page's word for it.
      const Werdykt w = werdykt(r->ruchyUcieczki, r->ruchyPogoni);
      rekord.set("wygrana", w == Werdykt::wygrana);
      rekord.set("wynik", std::string(w == Werdykt::wygrana ? "wygrana"
                                      : w == Werdykt::remis ? "remis"
                                                            : "przegrana"));
      rekordy.call<void>("push", rekord);
    }
  }
  return rekordy;
}

}  // namespace

EMSCRIPTEN_BINDINGS(poscig_przeglad) {
  emscripten::class_<Przegladanie>("Przegladanie")
      .constructor<>()
      .function("przeglad", &Przegladanie::przeglad)
      .function("drugaProba", &Przegladanie::drugaProba);
  emscripten::function("ustawKatalog", &ustawKatalogStrony);
  emscripten::function("rekordyHistorii", &rekordyHistorii);
}
