#include "konsola/podpowiedzi.h"

#include "konsola/konsola.h"
#include "teksty/teksty.h"

WpisyZPodpowiedziami::WpisyZPodpowiedziami()
    : latwy_(rozwiaz(modelLatwy())), trudny_(rozwiaz(modelTrudny(true))) {}

std::optional<int> WpisyZPodpowiedziami::ruch(const Sytuacja& sytuacja) {
  wypiszWiersz(podpowiedz(najlepszyRuch(sytuacja.poziom == 1 ? latwy_ : trudny_, sytuacja)));
  return WpisyZKonsoli::ruch(sytuacja);
}
