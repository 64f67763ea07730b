#include "historia/zapisWynikow.h"

#include <ctime>

#include "historia/zapis.h"
#include "teksty/tlumaczenie.h"

namespace {

// The warning about `ile` records that were not kept, and why.
std::string niezapisane(unsigned long ile, const std::string& powod) {
  return sformatuj(tlumaczN("nie zapisano %lu wyniku: %s", "nie zapisano %lu wynikow: %s", ile),
                   ile, powod.c_str());
}

}  // namespace

ZapisWynikow::ZapisWynikow(std::string sciezka, std::chrono::milliseconds czekanie)
    : sciezka_(std::move(sciezka)), czekanie_(czekanie) {}

std::string ZapisWynikow::zapisz(Poziom poziom, const Wynik& wynik) {
  if (sciezka_.empty()) {
    return tlumacz("nie zapisano wyniku: brak katalogu domowego (HOME)");
  }
  czekajace_.push_back(
      {czasUtc(std::time(nullptr)), poziom, wynik.ruchyUcieczki, wynik.ruchyPogoni});
  return zapiszCzekajace(zamekZajety_ ? std::chrono::milliseconds(0) : czekanie_);
}

std::string ZapisWynikow::zakoncz() {
  if (czekajace_.empty()) {
    return {};
  }
  zapiszCzekajace(czekanie_);
  if (czekajace_.empty()) {
    return {};
  }
  const std::string powod = sciezka_ + ": " + tlumacz("plik zablokowany przez inny program");
  const unsigned long ile = czekajace_.size();
  czekajace_.clear();
  return niezapisane(ile, powod);
}

std::string ZapisWynikow::zapiszCzekajace(std::chrono::milliseconds czekanie) {
  const WynikZapisu wynik = zapiszRekordy(sciezka_, czekajace_, czekanie);
  switch (wynik.stan) {
    case StanZapisu::zapisany:
      czekajace_.clear();
      zamekZajety_ = false;
      return {};
    case StanZapisu::zablokowany:
      zamekZajety_ = true;
      return {};
    case StanZapisu::blad:
      break;
  }
  // The file cannot take records: the newest one is given up with a
  // warning; older ones, held back by the lock before, go with it.
  const unsigned long ile = czekajace_.size();
  czekajace_.clear();
  if (ile == 1) {
    return sformatuj(tlumacz("nie zapisano wyniku: %s"), wynik.powod.c_str());
  }
  return niezapisane(ile, wynik.powod);
}
