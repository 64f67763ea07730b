#include "historia/zapisWynikow.h"

#include <ctime>

#include "teksty/tlumaczenie.h"

namespace {

// The warning about `ile` records that were not kept, and why.
std::string niezapisane(unsigned long ile, const std::string& powod) {
  return sformatuj(tlumaczN("nie zapisano %lu wyniku: %s", "nie zapisano %lu wynikow: %s", ile),
                   ile, powod.c_str());
}

}  // namespace

ZapisWynikow::ZapisWynikow(std::string sciezka, std::function<bool()> przerwano,
                           std::chrono::milliseconds czekanie, WywolaniaSystemu wywolania)
    : sciezka_(std::move(sciezka)),
      przerwano_(std::move(przerwano)),
      czekanie_(czekanie),
      wywolania_(wywolania) {}

void ZapisWynikow::ostrzegajOCzekaniu(
    Czekanie& czekanie, const std::function<void(const std::string&)>& ostrzez) const {
  czekanie.poIlu = czekanie_;
  czekanie.dlugo = [this, &ostrzez] {
    if (ostrzez) {
      ostrzez(
          sformatuj(tlumacz("czekam, az zwolni sie zamek historii wynikow: %s (Ctrl-C przerywa)"),
                    sciezka_.c_str()));
    }
  };
}

std::string ZapisWynikow::zapisz(Poziom poziom, const Wynik& wynik, const Przebieg& przebieg,
                                 const std::function<void(const std::string&)>& ostrzez) {
  if (sciezka_.empty()) {
    return tlumacz("nie zapisano wyniku: brak katalogu domowego (HOME)");
  }
  czekajace_.push_back({czasUtc(std::time(nullptr)), poziom, wynik.ruchyUcieczki, wynik.ruchyPogoni,
                        zapisPrzebiegu(przebieg)});
  // Every match waits as long as the first: a lock that held records back
  // once may be free again, or be the queue of other games.
  Czekanie czekanie;
  czekanie.bezZmian = czekanie_;
  czekanie.przerwij = przerwano_;
  czekanie.przerwijZapis = przerwano_;
  ostrzegajOCzekaniu(czekanie, ostrzez);
  return zapiszCzekajace(czekanie, false);
}

std::string ZapisWynikow::zakoncz(const std::function<void(const std::string&)>& ostrzez) {
  if (czekajace_.empty()) {
    return {};
  }
  Czekanie czekanie;
  czekanie.bezZmian = Czekanie::bezKonca;
  czekanie.przerwij = przerwano_;
  czekanie.przerwijZapis = przerwano_;
  ostrzegajOCzekaniu(czekanie, ostrzez);
  return zapiszCzekajace(czekanie, true);
}

std::string ZapisWynikow::zakonczPoSygnale(const std::function<void(const std::string&)>& ostrzez,
                                           std::function<bool()> ponowiono) {
  if (czekajace_.empty()) {
    return {};
  }
  Czekanie czekanie;
  czekanie.bezZmian = czekanie_;
  czekanie.przerwij = std::move(ponowiono);
  ostrzegajOCzekaniu(czekanie, ostrzez);
  // The signal has come: whatever interrupts the write now is the player
  // (or the wait's tick over a write that hangs).
  czekanie.przerwijZapis = [] { return true; };
  return zapiszCzekajace(czekanie, true);
}

std::string ZapisWynikow::zapiszCzekajace(const Czekanie& czekanie, bool koniec) {
  const WynikZapisu wynik = zapiszRekordy(sciezka_, czekajace_, czekanie, wywolania_);
  if (wynik.stan == StanZapisu::zapisany) {
    czekajace_.clear();
    return {};
  }
  if (!koniec && wynik.stan != StanZapisu::blad) {
    return {};  // held back by a lock: the records wait in the session
  }
  // The file cannot take records, or the session ends without them: what
  // waits is given up with a warning that counts it.
  const unsigned long ile = czekajace_.size();
  czekajace_.clear();
  if (ile == 1 && !koniec) {
    return sformatuj(tlumacz("nie zapisano wyniku: %s"), wynik.powod.c_str());
  }
  return niezapisane(ile, wynik.powod);
}
