#include "konsola/przerwanie.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t sygnal = 0;

void zanotuj(int numer) {
  if (sygnal != 0) {
    return;
  }
  sygnal = numer;
  const int numerBledu = errno;
  // Only async-signal-safe calls here: open, dup2, close.
  const int nic = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (nic > STDIN_FILENO) {
    dup2(nic, STDIN_FILENO);
    close(nic);
  }
  errno = numerBledu;
}

}  // namespace

void przechwycPrzerwanie() {
  struct sigaction obsluga {};
  obsluga.sa_handler = zanotuj;
  sigemptyset(&obsluga.sa_mask);
  for (const int numer : {SIGINT, SIGTERM, SIGHUP}) {
    sigaddset(&obsluga.sa_mask, numer);
  }
  for (const int numer : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction dawna {};
    if (sigaction(numer, nullptr, &dawna) == 0 && dawna.sa_handler == SIG_DFL) {
      sigaction(numer, &obsluga, nullptr);
    }
  }
}

int sygnalPrzerwania() {
  return sygnal;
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
