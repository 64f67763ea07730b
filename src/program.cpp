#include "program.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>

#include "ekran/ekran.h"
#include "historia/historiaSesji.h"
#include "historia/przerwanie.h"
#include "historia/sciezka.h"
#include "historia/wyniki.h"
#include "historia/zapisWynikow.h"
#include "konsola/drugaProba.h"
#include "konsola/graSama.h"
#include "konsola/jezyk.h"
#include "konsola/menu.h"
#include "konsola/podpowiedzi.h"
#include "konsola/przeglad.h"
#include "konsola/raport.h"
#include "mecz/losowanie.h"
#include "mecz/losowanieSystemowe.h"
#include "opcje/opcje.h"
#include "opcje/teksty.h"
#include "opcje/zasady.h"
#include "sesja/sesja.h"
#include "teksty/tlumaczenie.h"

namespace {

constexpr int statusBleduWejsciaWyjscia = 1;
constexpr int statusBlednegoWywolania = 2;

void ostrzez(const std::string& blad) {
  if (!blad.empty()) {
    std::cerr << "poscig: " << blad << "\n";
  }
}

// The status once everything is written: a failed read of standard input
// (not its end) or a failed write of standard output is reported here.
int statusKonca() {
  if (std::ferror(stdin) != 0) {
    const std::string powod = opisBledu(errno);
    std::cerr << "poscig: " << sformatuj(tlumacz("standardowe wejscie: %s"), powod.c_str()) << "\n";
    return statusBleduWejsciaWyjscia;
  }
  std::cout.flush();
  if (!std::cout.good()) {
    const std::string powod = opisBledu(errno);
    std::cerr << "poscig: " << sformatuj(tlumacz("standardowe wyjscie: %s"), powod.c_str()) << "\n";
    return statusBleduWejsciaWyjscia;
  }
  return 0;
}

}  // namespace

int program(int argc, char* argv[]) {
  // A limit on the size of files fails a write to standard output (EFBIG),
  // reported as every failed write is, instead of killing the game.
  std::signal(SIGXFSZ, SIG_IGN);
  ustawJezyk();
  const Opcje opcje = czytajOpcje(argc, argv);
  if (!opcje.blad.empty()) {
    std::cerr << "poscig: " << opcje.blad << "\n" << tlumacz("Sprobuj 'poscig --help'.") << "\n";
    return statusBlednegoWywolania;
  }
  if (opcje.pomoc) {
    pokazPomoc();
    return statusKonca();
  }
  if (opcje.wersja) {
    pokazWersje();
    return statusKonca();
  }
  if (opcje.zasady) {
    pokazZasady();
    return statusKonca();
  }
  if (opcje.wyniki) {
    if (!pokazWyniki(sciezkaHistorii())) {
      return statusBleduWejsciaWyjscia;
    }
    return statusKonca();
  }
  if (opcje.przegladMeczu || opcje.drugaProba) {
    // A session that plays no match: the review of a past match and the
    // second try at its mistakes ask its solutions.
    LosowanieC los;
    LosowanieSystemowe systemowe;
    Sesja sesja({}, {los, systemowe});
    const bool zrobione = opcje.przegladMeczu
                              ? pokazPrzegladMeczu(sesja, sciezkaHistorii(), *opcje.przegladMeczu)
                              : drugaProbaMeczu(sesja, sciezkaHistorii(), *opcje.drugaProba);
    return zrobione ? statusKonca() : statusBleduWejsciaWyjscia;
  }
  if (opcje.analiza) {
    pokazAnalize();
    return statusKonca();
  }
  if (opcje.grajSam) {
    grajSama(*opcje.grajSam, opcje.mecze, opcje.ziarno);
    return statusKonca();
  }
  if (opcje.ekran) {
    return grajNaEkranie({opcje.ziarno, opcje.bezZapisu, opcje.podpowiedzi, opcje.poziom});
  }
  // Levels 1 and 2 seed the C library's generator with the time at every
  // match (or with the seed); the session has the master draw from the
  // system instead, so that its moves cannot be worked out from the clock.
  LosowanieC los(opcje.ziarno);
  LosowanieSystemowe systemowe;
  // A history that cannot take a record costs one warning and nothing else.
  // An ending signal ends the dialogue, not at once but after the records
  // that wait have been tried once more, or counted in a warning.
  std::optional<Przerwanie> przerwanie;
  if (!opcje.bezZapisu) {
    przerwanie.emplace(Przerwanie::Wejscie::konczy);
  }
  ZapisWynikow zapis(sciezkaHistorii(), [] { return Przerwanie::sygnal() != 0; });
  HistoriaSesji historia(zapis, ostrzez, ostrzez);
  // The menu takes the master's level when the command line asked for it.
  UstawieniaSesji ustawienia;
  ustawienia.ziarno = opcje.ziarno;
  if (opcje.poziom == Poziom::mistrz) {
    ustawienia.liczMistrza = mistrzZRozwiazan;
  }
  Sesja sesja(ustawienia, {los, systemowe}, opcje.bezZapisu ? nullptr : &historia);
  std::unique_ptr<ZrodloWpisow> wpisy;
  if (opcje.podpowiedzi) {
    wpisy = std::make_unique<WpisyZPodpowiedziami>(sesja.rozwiazania());
  } else {
    wpisy = std::make_unique<WpisyZKonsoli>();
  }
  // After each report, the review if asked for; the session has kept the
  // match.
  const auto poMeczu = [&](Poziom, const Wynik&, const Przebieg&) {
    if (opcje.przeglad) {
      wypiszPrzeglad(sesja.przeglad());
    }
  };
  const int status = menuGlowne(sesja, *wpisy, poMeczu, opcje.poziom);
  if (const int numer = Przerwanie::sygnal(); numer != 0) {
    ostrzez(zapis.zakonczPoSygnale(ostrzez, [] { return Przerwanie::ponowiony(); }));
    zginOdSygnalu(numer);
  }
  // The records that still wait are waited for; Ctrl-C gives them up.
  ostrzez(zapis.zakoncz(ostrzez));
  if (const int numer = Przerwanie::sygnal(); numer != 0) {
    zginOdSygnalu(numer);
  }
  const int statusStrumieni = statusKonca();
  return statusStrumieni != 0 ? statusStrumieni : status;
}
