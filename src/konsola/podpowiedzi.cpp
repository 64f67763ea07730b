#include "konsola/podpowiedzi.h"

#include "konsola/konsola.h"
#include "teksty/teksty.h"

std::optional<int> WpisyZPodpowiedziami::ruch(const Sytuacja& sytuacja) {
  wypiszWiersz(podpowiedz(rozwiazania_.decyzja(sytuacja)));
  return WpisyZKonsoli::ruch(sytuacja);
}
