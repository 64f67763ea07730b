#include "mecz/losowanieSystemowe.h"

#include <sys/random.h>

#include <cstdlib>
#include <random>

std::uint32_t LosowanieSystemowe::slowo() {
  if (uzyte_ == bufor_.size()) {
    if (getentropy(bufor_.data(), sizeof bufor_) != 0) {
#ifdef __EMSCRIPTEN__
      // The browser's crypto.getRandomValues does not fail; were it to,
      // the master would have nothing fresh to draw.
      std::abort();
#else
      // A kernel without getrandom(2), or a sandbox that refuses it: the
      // C++ library's own device (the CPU's generator or /dev/urandom).
      std::random_device urzadzenie;
      for (std::uint32_t& s : bufor_) {
        s = static_cast<std::uint32_t>(urzadzenie());
      }
#endif
    }
    uzyte_ = 0;
  }
  return bufor_[uzyte_++];
}

int LosowanieSystemowe::losuj(int modul) {
  // Words at or above the last whole multiple of modul are drawn again.
  const auto m = static_cast<std::uint64_t>(modul);
  const std::uint64_t granica = (std::uint64_t{1} << 32) / m * m;
  std::uint64_t s = slowo();
  while (s >= granica) {
    s = slowo();
  }
  return static_cast<int>(s % m);
}
