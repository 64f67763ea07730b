#include "konsola/graSama.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "konsola/konsola.h"
#include "konsola/menu.h"
#include "konsola/wczytajPole.h"
#include "mecz/mecz.h"
#include "teksty/tlumaczenie.h"
#include "teksty/ulamek.h"

GraSama::GraSama(const Rozwiazanie& rozwiazanie, int poziom, bool wypisujWpisy)
    : rozwiazanie_(rozwiazanie), poziom_(poziom), wypisujWpisy_(wypisujWpisy) {}

std::optional<int> GraSama::poziom() {
  const int wpis = zagrane_ ? 0 : poziom_;
  zagrane_ = true;
  if (wypisujWpisy_) {
    wypiszWiersz(wpis);
  }
  return wpis;
}

std::optional<int> GraSama::ruch(const Sytuacja& sytuacja) {
  zapytajOPole();
  // A refused entry is typed as 0, which is no cell.
  const int wpis = najlepszyRuch(rozwiazanie_, sytuacja).ruch;
  if (wypisujWpisy_) {
    wypiszWiersz(wpis);
  }
  return wpis;
}

namespace {

void wierszPodsumowania(const char* nazwa, std::uint64_t ile, std::uint32_t mecze,
                        double dokladnie) {
  char wiersz[128];
  std::snprintf(wiersz, sizeof wiersz, "  %-10s %10llu   %s   %s\n", nazwa,
                static_cast<unsigned long long>(ile),
                ulamek(static_cast<double>(ile) / mecze, 6).c_str(),
                ulamek(std::max(0.0, dokladnie), 9).c_str());
  std::cout << wiersz;
}

}  // namespace

Zliczenie grajPoCichu(const Rozwiazanie& rozwiazanie, int poziom, std::uint64_t mecze,
                      Losowanie& los) {
  Zliczenie z;
  for (std::uint64_t i = 0; i < mecze; ++i) {
    // The same match as the dialogue's, with nothing shown.
    Mecz mecz(poziom, los);
    while (!mecz.koniec()) {
      mecz.wpisz(najlepszyRuch(rozwiazanie, mecz.sytuacja()).ruch);
    }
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

void grajSama(int poziom, std::optional<std::uint32_t> ileMeczow,
              std::optional<std::uint32_t> ziarno) {
  const Rozwiazanie rozwiazanie = rozwiaz(poziom == 1 ? modelLatwy() : modelTrudny(true));
  // Seeded once, so that a run of matches replays as a whole.
  LosowanieC los(ziarno, true);
  if (!ileMeczow) {
    GraSama gra(rozwiazanie, poziom, true);
    menuGlowne(los, gra);
    return;
  }
  const std::uint32_t mecze = *ileMeczow;
  const Zliczenie z = grajPoCichu(rozwiazanie, poziom, mecze, los);
  const Para szanse = szanseMeczu(rozwiazanie);
  std::cout << sformatuj(tlumacz("%s, gra sama najlepsza strategia na wygrana; mecze: %u"),
                         poziom == 1 ? tlumacz("Poziom 1 (latwy)") : tlumacz("Poziom 2 (trudny)"),
                         mecze)
            << "\n"
            << tlumacz("                  mecze   czestosc   szansa dokladna") << "\n";
  wierszPodsumowania(tlumaczK("podsumowanie", "wygrane"), z.wygrane, mecze, szanse.wygrana);
  wierszPodsumowania(tlumaczK("podsumowanie", "remisy"), z.remisy, mecze, szanse.remis);
  wierszPodsumowania(tlumaczK("podsumowanie", "przegrane"), z.przegrane, mecze,
                     1.0 - szanse.wygrana - szanse.remis);
}
