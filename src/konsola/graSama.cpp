/*
 * Plays the player's side with the strategy that the session's solutions give for a level. Without
 * a number of matches, GraSama answers the questions of the ordinary dialogue; with one,
 * grajPoCichu runs the matches without the dialogue and their frequencies are printed beside the
 * exact chances. Both ways take their moves from the same WyborRuchu, and one generator, made
 * first, serves them throughout.
 */
#include "konsola/graSama.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>

#include "konsola/konsola.h"
#include "konsola/menu.h"
#include "konsola/wczytajPole.h"
#include "mecz/mecz.h"
#include "sesja/przeciwnik.h"
#include "teksty/teksty.h"
#include "teksty/tlumaczenie.h"
#include "teksty/ulamek.h"

// The returned function holds its own gra but only a reference to los, so the generator must
// outlive it.
WyborRuchu graPoziomu(const GraPoziomu& gra, Losowanie& los) {
  return [gra, &los](const Sytuacja& s) { return gra.wpis(s, los); };
}

GraSama::GraSama(WyborRuchu wybor, Poziom poziom, bool wypisujWpisy)
    : wybor_(std::move(wybor)), poziom_(poziom), wypisujWpisy_(wypisujWpisy) {}

// The first question gets the level's number and each later one 0; the flag is set by the asking,
// not by a match that ends.
std::optional<int> GraSama::poziom() {
  const int wpis = zagrane_ ? 0 : numer(poziom_);
  zagrane_ = true;
  if (wypisujWpisy_) {
    wypiszWiersz(wpis);
  }
  return wpis;
}

std::optional<int> GraSama::ruch(const Sytuacja& sytuacja) {
  zapytajOPole();
  // A refused entry is typed as 0, which is no cell.
  const int wpis = wybor_(sytuacja);
  if (wypisujWpisy_) {
    wypiszWiersz(wpis);
  }
  return wpis;
}

namespace {

// `mecze` is the divisor and must not be 0: 250 of 1000 matches give the frequency 0.25.
void wierszPodsumowania(const char* nazwa, std::uint64_t ile, std::uint32_t mecze,
                        double dokladnie) {
  char wiersz[128];
  // The cast makes the argument fit %llu on platforms where std::uint64_t is another type. A line
  // too long for the buffer is cut, not written past its end.
  std::snprintf(wiersz, sizeof wiersz, "  %-10s %10llu   %s   %s\n", nazwa,
                static_cast<unsigned long long>(ile),
                ulamek(static_cast<double>(ile) / mecze, 6).c_str(),
                ulamek(std::max(0.0, dokladnie), 9).c_str());
  std::cout << wiersz;
}

}  // namespace

// Each match starts from a new Mecz while los runs on from one to the next, so the order of draws
// decides every result after the first.
Zliczenie grajPoCichu(const WyborRuchu& wybor, Przeciwnik przeciwnik, std::uint64_t mecze,
                      Losowanie& los) {
  Zliczenie z;
  for (std::uint64_t i = 0; i < mecze; ++i) {
    // The same match as the dialogue's, with nothing shown.
    Mecz mecz(przeciwnik, los);
    while (!mecz.koniec()) {
      mecz.wpisz(wybor(mecz.sytuacja()));
    }
    // One match adds one to a single counter, so the three together come to `mecze`.
    switch (werdykt(mecz.wynik().ruchyUcieczki, mecz.wynik().ruchyPogoni)) {
      case Werdykt::wygrana:
        ++z.wygrane;
        break;
      case Werdykt::remis:
        ++z.remisy;
        break;
      case Werdykt::przegrana:
        ++z.przegrane;
        break;
    }
  }
  return z;
}

void grajSama(Poziom poziom, std::optional<std::uint32_t> ileMeczow,
              std::optional<std::uint32_t> ziarno) {
  // Seeded once, and every draw from it, the master's too, so that a run of
  // matches replays as a whole.
  LosowanieC los(ziarno, true);
  UstawieniaSesji ustawienia;
  ustawienia.ziarno = ziarno;
  ustawienia.liczMistrza = mistrzZRozwiazan;
  Sesja sesja(ustawienia, {los, los});
  const GraPoziomu najlepsza = sesja.rozwiazania().gry(poziom);
  const WyborRuchu wybor = graPoziomu(najlepsza, los);
  const Para szanse = sesja.rozwiazania().szanse(poziom);
  // The dialogue prints its entries, since nobody types them, and returns before the summary.
  if (!ileMeczow) {
    GraSama gra(wybor, poziom, true);
    menuGlowne(sesja, gra);
    return;
  }
  const std::uint32_t mecze = *ileMeczow;
  const Zliczenie z =
      grajPoCichu(wybor, przeciwnikPoziomu(poziom, sesja.rozwiazania()), mecze, los);
  // The heading names the count: a plural in languages that have one.
  std::cout << sformatuj(
                   opis(poziom).komputer == RuchKomputera::rownowaga
                       ? tlumaczN("%s: gra sama za ciebie, strategia rownowagi; mecze: %u",
                                  "%s: gra sama za ciebie, strategia rownowagi; mecze: %u", mecze)
                       : tlumaczN("%s: gra sama za ciebie, najlepiej na wygrana; mecze: %u",
                                  "%s: gra sama za ciebie, najlepiej na wygrana; mecze: %u", mecze),
                   nazwaPoziomu(poziom), mecze)
            << "\n"
            << tlumacz("                  mecze   czestosc   szansa dokladna") << "\n";
  wierszPodsumowania(tlumaczK("podsumowanie", "wygrane"), z.wygrane, mecze, szanse.wygrana);
  wierszPodsumowania(tlumaczK("podsumowanie", "remisy"), z.remisy, mecze, szanse.remis);
  // The chance of losing is what the other two leave: 0.5 and 0.2 give 0.3. Rounding may take it
  // just below zero, which wierszPodsumowania raises to 0.
  wierszPodsumowania(tlumaczK("podsumowanie", "przegrane"), z.przegrane, mecze,
                     1.0 - szanse.wygrana - szanse.remis);
}
