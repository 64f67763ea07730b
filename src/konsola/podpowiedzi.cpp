#include "konsola/podpowiedzi.h"

#include "konsola/konsola.h"
#include "sesja/podpowiedz.h"
#include "teksty/teksty.h"

std::optional<int> WpisyZPodpowiedziami::ruch(const Sytuacja& sytuacja) {
  wypiszWiersz(tekstPodpowiedzi(podpowiedzDla(rozwiazania_, sytuacja), Medium::konsola));
  return WpisyZKonsoli::ruch(sytuacja);
}

void WpisyZPodpowiedziami::poCzekaniu() {
  wypiszWiersz(tekstCzekaniaWDialogu());
}
