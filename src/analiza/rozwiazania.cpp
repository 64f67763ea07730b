/*
 * Turns a level's kind of computer play into a model, solves it on first request and keeps the
 * result; the equilibrium is built and kept separately.
 */
#include "analiza/rozwiazania.h"

#include "analiza/prawa.h"

std::unique_ptr<Model> modelPoziomu(Poziom poziom) {
  switch (opis(poziom).komputer) {
    case RuchKomputera::losowy:
      return std::make_unique<Model>(modelLatwy());
    case RuchKomputera::regulami:
      return std::make_unique<Model>(modelTrudny(true));
    case RuchKomputera::rownowaga:
      break;
  }
  return nullptr;
}

const Rozwiazanie* Rozwiazania::poziomu(Poziom poziom) {
  std::unique_ptr<Rozwiazanie>& r = poziomy_[static_cast<std::size_t>(poziom)];
  if (!r) {
    // Without a model the slot stays empty, so the equilibrium level gets null on every call.
    if (const std::unique_ptr<Model> model = modelPoziomu(poziom)) {
      r = std::make_unique<Rozwiazanie>(rozwiaz(*model));
    }
  }
  return r.get();
}

const Rownowaga& Rozwiazania::mistrza() {
  // Filled once and not replaced by later calls, so references returned earlier stay valid.
  if (!mistrz_) {
    mistrz_ = std::make_unique<Rownowaga>();
  }
  return *mistrz_;
}
