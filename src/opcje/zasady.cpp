#include "opcje/zasady.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "opcje/tekstZasad.h"
#include "teksty/tlumaczenie.h"

namespace {

constexpr int nieZnaleziono = 127;

// Writes all of `tekst` to `deskryptor`; a pager that quits early is no error.
void piszDoKonca(int deskryptor, const char* tekst, std::size_t dlugosc) {
  while (dlugosc > 0) {
    const ssize_t n = write(deskryptor, tekst, dlugosc);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return;
    }
    tekst += n;
    dlugosc -= static_cast<std::size_t>(n);
  }
}

// Runs the pager with the text on its standard input. `przezPowloke`: the
// command is $PAGER, which by custom may carry its own options and is run
// by the shell. False if the command could not be started at all.
bool przezPager(const char* polecenie, bool przezPowloke, const char* tekst) {
  int rura[2];
  if (pipe(rura) != 0) {
    return false;
  }
  std::cout.flush();
  // As system() does: while the pager runs, Ctrl-C and Ctrl-\\ are its own,
  // and the game waits for it instead of dying and leaving it orphaned on
  // the terminal. SIGTERM and SIGHUP sent to the game alone wait too, and
  // end it once the pager has gone: passed on, they would end only the
  // shell that runs $PAGER and leave the pager itself behind.
  sigset_t konczace;
  sigemptyset(&konczace);
  sigaddset(&konczace, SIGTERM);
  sigaddset(&konczace, SIGHUP);
  sigset_t maska;
  sigprocmask(SIG_BLOCK, &konczace, &maska);
  struct sigaction ignoruj {};
  ignoruj.sa_handler = SIG_IGN;
  struct sigaction przerwij {};
  struct sigaction zakoncz {};
  sigaction(SIGINT, &ignoruj, &przerwij);
  sigaction(SIGQUIT, &ignoruj, &zakoncz);
  const pid_t pid = fork();
  if (pid < 0) {
    sigaction(SIGINT, &przerwij, nullptr);
    sigaction(SIGQUIT, &zakoncz, nullptr);
    sigprocmask(SIG_SETMASK, &maska, nullptr);
    close(rura[0]);
    close(rura[1]);
    return false;
  }
  if (pid == 0) {
    // The pager takes Ctrl-C as it likes, with the signals as they were.
    sigaction(SIGINT, &przerwij, nullptr);
    sigaction(SIGQUIT, &zakoncz, nullptr);
    sigprocmask(SIG_SETMASK, &maska, nullptr);
    dup2(rura[0], STDIN_FILENO);
    close(rura[0]);
    close(rura[1]);
    if (przezPowloke) {
      execl("/bin/sh", "sh", "-c", polecenie, static_cast<char*>(nullptr));
    } else {
      execlp(polecenie, polecenie, static_cast<char*>(nullptr));
    }
    _exit(nieZnaleziono);
  }
  close(rura[0]);
  // A pager that the player quits before the end closes the pipe.
  struct sigaction poprzednia {};
  sigaction(SIGPIPE, &ignoruj, &poprzednia);
  piszDoKonca(rura[1], tekst, std::strlen(tekst));
  close(rura[1]);
  sigaction(SIGPIPE, &poprzednia, nullptr);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  sigaction(SIGINT, &przerwij, nullptr);
  sigaction(SIGQUIT, &zakoncz, nullptr);
  sigprocmask(SIG_SETMASK, &maska, nullptr);  // a signal held meanwhile acts now
  return !(WIFEXITED(status) && WEXITSTATUS(status) == nieZnaleziono);
}

}  // namespace

bool pokazZasady() {
  const char* tekst = tekstZasad(jezykKatalogu());
  if (isatty(STDOUT_FILENO) == 1) {
    const char* pager = std::getenv("PAGER");
    if (pager != nullptr && *pager != '\0' && przezPager(pager, true, tekst)) {
      return true;
    }
    if (przezPager("pager", false, tekst)) {
      return true;
    }
  }
  std::cout << tekst << std::flush;
  return std::cout.good();
}
