#include "analiza/rozwiazania.h"

const Rozwiazanie& Rozwiazania::poziomu(int poziom) {
  std::unique_ptr<Rozwiazanie>& r = poziomy_[poziom == 1 ? 0 : 1];
  if (!r) {
    r = std::make_unique<Rozwiazanie>(rozwiaz(poziom == 1 ? modelLatwy() : modelTrudny(true)));
  }
  return *r;
}

const Rownowaga& Rozwiazania::mistrza() {
  if (!mistrz_) {
    mistrz_ = std::make_unique<Rownowaga>();
  }
  return *mistrz_;
}
