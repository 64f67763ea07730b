// How long the exact analysis takes, and how many matches a second the game
// plays by itself with its dialogue discarded.
#include <benchmark/benchmark.h>

#include "analiza/przeglad.h"
#include "analiza/rownowaga.h"
#include "analiza/rozwiazanie.h"
#include "konsola/graSama.h"
#include "mecz/mecz.h"
#include "sesja/podpowiedz.h"
#include "sesja/przeciwnik.h"

namespace {

void prawaObuPoziomow(benchmark::State& stan) {
  for (auto _ : stan) {
    benchmark::DoNotOptimize(modelLatwy());
    benchmark::DoNotOptimize(modelTrudny(true));
  }
}
BENCHMARK(prawaObuPoziomow)->Unit(benchmark::kMillisecond);

// Level 1, level 2 with refused entries, level 2 with legal moves only.
void rozwiazanie(benchmark::State& stan) {
  const Model model = stan.range(0) == 0   ? modelLatwy()
                      : stan.range(0) == 1 ? modelTrudny(true)
                                           : modelTrudny(false);
  for (auto _ : stan) {
    benchmark::DoNotOptimize(rozwiaz(model));
  }
}
BENCHMARK(rozwiazanie)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Everything that --analiza computes: the laws, three solutions, and the
// distributions of best and of random play.
void calaAnaliza(benchmark::State& stan) {
  for (auto _ : stan) {
    for (const Model& m : {modelLatwy(), modelTrudny(true), modelTrudny(false)}) {
      const Rozwiazanie r = rozwiaz(m);
      benchmark::DoNotOptimize(rozkladNajlepszy(r, 1));
      benchmark::DoNotOptimize(rozkladNajlepszy(r, 2));
      benchmark::DoNotOptimize(rozkladLosowy(m, 1));
      benchmark::DoNotOptimize(rozkladLosowy(m, 2));
    }
  }
}
BENCHMARK(calaAnaliza)->Unit(benchmark::kMillisecond);

// The master level's equilibrium, and what both playing it gives.
void rownowagaMistrza(benchmark::State& stan) {
  for (auto _ : stan) {
    const Rownowaga r;
    benchmark::DoNotOptimize(wynikRownowagi(r));
  }
}
BENCHMARK(rownowagaMistrza)->Unit(benchmark::kMillisecond);

// One match a iteration, as --graj-sam with --mecze plays them.
void meczeGrySamej(benchmark::State& stan) {
  const int poziom = static_cast<int>(stan.range(0));
  Rozwiazania rozwiazania;
  const GraPoziomu gra = rozwiazania.gry(poziom == 1 ? Poziom::latwy : Poziom::trudny);
  LosowanieC los(20261215u, true);
  const WyborRuchu wybor = graPoziomu(gra, los);
  for (auto _ : stan) {
    benchmark::DoNotOptimize(
        grajPoCichu(wybor, poziom == 1 ? Przeciwnik::latwy() : Przeciwnik::trudny(), 1, los));
  }
  stan.SetItemsProcessed(stan.iterations());
}
BENCHMARK(meczeGrySamej)->Arg(1)->Arg(2);

// The review of one match from the solutions that the hints already hold:
// a match of each level (0-2) played by its hints, then reviewed again and
// again.
void przegladJednegoMeczu(benchmark::State& stan) {
  static Rozwiazania rozwiazania;
  const Poziom poziom = wszystkiePoziomy[static_cast<std::size_t>(stan.range(0))];
  LosowanieC los(20261216u);
  Mecz mecz(przeciwnikPoziomu(poziom, rozwiazania), los);
  while (!mecz.koniec()) {
    const Podpowiedz p = podpowiedzDla(rozwiazania, mecz.sytuacja());
    int wpis = 0;
    for (int c = 9; c >= 1; --c) {
      wpis = p.pola[static_cast<std::size_t>(c)] > 1e-9 ? c : wpis;
    }
    mecz.wpisz(wpis);
  }
  for (auto _ : stan) {
    benchmark::DoNotOptimize(przegladMeczu(rozwiazania, poziom, mecz.przebieg()));
  }
  stan.counters["tury"] = static_cast<double>(mecz.przebieg().size());
}
BENCHMARK(przegladJednegoMeczu)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
