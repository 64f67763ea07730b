#include "konsola/podpowiedzi.h"

#include "konsola/konsola.h"
#include "teksty/teksty.h"

std::optional<int> WpisyZPodpowiedziami::ruch(const Sytuacja& sytuacja) {
  wypiszWiersz(sytuacja.poziom == 3 ? podpowiedzMistrza(rozwiazania_.stanMistrza(sytuacja))
                                    : podpowiedz(rozwiazania_.decyzja(sytuacja)));
  return WpisyZKonsoli::ruch(sytuacja);
}
