#include "historia/przerwanie.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace {

constexpr std::array<int, 5> konczace = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE};

// What the handler needs: state of the process, as its signals are. Set
// before the handler is installed, cleared after it is gone.
volatile std::sig_atomic_t nadeszly = 0;
volatile std::sig_atomic_t nastepny = 0;  // another signal since the first
volatile std::sig_atomic_t zapisPotoku = -1;
volatile std::sig_atomic_t konczWejscie = 0;
bool dziala = false;
std::array<struct sigaction, konczace.size()> dawne{};
std::array<bool, konczace.size()> przechwycone{};

void zanotuj(int numer) {
  if (nadeszly != 0) {
    // A broken pipe comes again at each of the game's own writes to it;
    // only another signal from outside insists.
    if (numer != SIGPIPE) {
      nastepny = 1;
    }
    return;
  }
  nadeszly = numer;
  const int numerBledu = errno;
  // Only async-signal-safe calls here: write, open, dup2, close.
  const char bajt = 1;
  [[maybe_unused]] const ssize_t zapisano = write(zapisPotoku, &bajt, 1);
  if (konczWejscie != 0) {
    const int nic = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (nic > STDIN_FILENO) {
      dup2(nic, STDIN_FILENO);
      close(nic);
    }
  }
  errno = numerBledu;
}

// The descriptor moved above standard error if it took the place of a
// closed standard stream, which the program would otherwise read or write
// as that stream; -1 if it cannot be.
int nadStandardowymi(int deskryptor) {
  if (deskryptor > STDERR_FILENO) {
    return deskryptor;
  }
  const int nowy = fcntl(deskryptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  close(deskryptor);
  return nowy;
}

}  // namespace

Przerwanie::Przerwanie(Wejscie wejscie) {
  if (dziala) {
    std::abort();  // a second one would lose the first one's earlier actions
  }
  dziala = true;
  nadeszly = 0;
  nastepny = 0;
  int potok[2];
  if (pipe2(potok, O_CLOEXEC | O_NONBLOCK) == 0) {
    const int odczyt = nadStandardowymi(potok[0]);
    const int zapis = nadStandardowymi(potok[1]);
    if (odczyt >= 0 && zapis >= 0) {
      odczyt_ = odczyt;
      zapisPotoku = zapis;
    } else {
      for (const int d : {odczyt, zapis}) {
        if (d >= 0) {
          close(d);
        }
      }
    }
  }
  konczWejscie = wejscie == Wejscie::konczy ? 1 : 0;
  struct sigaction obsluga {};
  obsluga.sa_handler = zanotuj;
  obsluga.sa_flags = wejscie == Wejscie::zostaje ? SA_RESTART : 0;
  sigemptyset(&obsluga.sa_mask);
  for (const int numer : konczace) {
    sigaddset(&obsluga.sa_mask, numer);
  }
  for (std::size_t i = 0; i < konczace.size(); ++i) {
    przechwycone[i] = sigaction(konczace[i], nullptr, &dawne[i]) == 0 &&
                      dawne[i].sa_handler == SIG_DFL &&
                      sigaction(konczace[i], &obsluga, nullptr) == 0;
  }
}

Przerwanie::~Przerwanie() {
  for (std::size_t i = 0; i < konczace.size(); ++i) {
    if (przechwycone[i]) {
      sigaction(konczace[i], &dawne[i], nullptr);
      przechwycone[i] = false;
    }
  }
  if (odczyt_ >= 0) {
    close(odczyt_);
    close(zapisPotoku);
  }
  zapisPotoku = -1;
  nadeszly = 0;
  nastepny = 0;
  dziala = false;
}

int Przerwanie::sygnal() {
  return nadeszly;
}

bool Przerwanie::ponowiony() {
  return nastepny != 0;
}

void zginOdSygnalu(int numer) {
  std::signal(numer, SIG_DFL);
  sigset_t zbior;
  sigemptyset(&zbior);
  sigaddset(&zbior, numer);
  sigprocmask(SIG_UNBLOCK, &zbior, nullptr);
  raise(numer);
  std::_Exit(128 + numer);  // not reached: the signal's action ends the program
}
