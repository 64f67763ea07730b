#include "konsola/podpowiedzi.h"

#include "analiza/tekst.h"
#include "konsola/konsola.h"

WpisyZPodpowiedziami::WpisyZPodpowiedziami()
    : latwy_(rozwiaz(modelLatwy())), trudny_(rozwiaz(modelTrudny(true))) {}

std::string podpowiedz(const Decyzja& decyzja) {
  const std::string ruch =
      decyzja.ruch == odmowa ? "wpis odrzucony (np. 0)" : "pole " + std::to_string(decyzja.ruch);
  return "Podpowiedz: " + ruch +
         "; wygrana przy najlepszej grze: " + ulamek(100.0 * decyzja.wartosc.wygrana, 2) + "%.";
}

std::optional<int> WpisyZPodpowiedziami::ruch(const Sytuacja& sytuacja) {
  wypiszWiersz(podpowiedz(najlepszyRuch(sytuacja.poziom == 1 ? latwy_ : trudny_, sytuacja)));
  return WpisyZKonsoli::ruch(sytuacja);
}
