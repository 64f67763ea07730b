/*
 * Starts a program as a child on pipes or in a pseudo-terminal, feeds it input, gathers its output
 * and turns the way it ended into a status. After the fork, both routes hand over to uruchomGre in
 * the child. A Proces keeps unread output in bufor_, which doczytaj fills and the reading methods
 * empty; uruchom takes one through the needed order: write, close the input, read to the end,
 * wait. uruchomZBledami works without the class, since it drains two pipes at once.
 */
#include "wspolne/proces.h"

#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <array>
#include <csignal>
#include <stdexcept>

namespace {

// Milliseconds left for poll, never negative, because poll takes a negative time-out as "wait for
// ever"; past the deadline it gets 0 and only looks.
int pozostalo(std::chrono::steady_clock::time_point koniec) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      koniec - std::chrono::steady_clock::now());
  return ms.count() > 0 ? static_cast<int>(ms.count()) : 0;
}

// In the child: becomes the game, or ends with 127 if it cannot.
[[noreturn]] void uruchomGre(const char* sciezka, const Wywolanie& wywolanie) {
  // The tests ignore SIGPIPE for themselves; the game starts as a shell
  // would start it, with the signals that end it at their default action,
  // however the tests were started.
  sigset_t zbior;
  // Ignored signals and the blocked mask both survive execv, so each has to be undone here.
  sigemptyset(&zbior);
  for (const int numer : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    std::signal(numer, SIG_DFL);
    sigaddset(&zbior, numer);
  }
  sigprocmask(SIG_UNBLOCK, &zbior, nullptr);
  // Ctrl-\ leaves no core file behind.
  const rlimit bezZrzutu{0, 0};
  setrlimit(RLIMIT_CORE, &bezZrzutu);
  for (const std::string& zmiana : wywolanie.srodowisko) {
    // Split at the first '=' only: "A=b=c" sets A to "b=c", and "A=" sets it to an empty text.
    const auto rowna = zmiana.find('=');
    if (rowna == std::string::npos) {
      unsetenv(zmiana.c_str());
    } else {
      setenv(zmiana.substr(0, rowna).c_str(), zmiana.c_str() + rowna + 1, 1);
    }
  }
  // The pointers borrow from sciezka and wywolanie, which stay alive until execv replaces the
  // process.
  std::vector<char*> argv{const_cast<char*>(sciezka)};
  for (const std::string& a : wywolanie.argumenty) {
    argv.push_back(const_cast<char*>(a.c_str()));
  }
  argv.push_back(nullptr);
  execv(sciezka, argv.data());
  // _exit, not exit: this is still a copy of the tests, whose exit handlers and unflushed output
  // must not run twice.
  _exit(127);
}

// Reads whatever is ready on the open descriptors into their buffers; a
// descriptor at its end is closed and set to -1. False on time-out.
bool czytajGotowe(std::array<int, 2>& fd, std::array<std::string*, 2> bufory,
                  std::chrono::steady_clock::time_point koniec) {
  std::array<pollfd, 2> p{};
  for (std::size_t i = 0; i < 2; ++i) {
    // poll skips a negative descriptor and leaves its revents at 0, so a closed stream needs no
    // case of its own.
    p[i] = pollfd{fd[i], POLLIN, 0};
  }
  if (poll(p.data(), p.size(), pozostalo(koniec)) <= 0) {
    return false;
  }
  for (std::size_t i = 0; i < 2; ++i) {
    // Any event leads to a read, not just POLLIN: a hang-up without data shows as read giving 0,
    // which closes the descriptor.
    if (fd[i] < 0 || p[i].revents == 0) {
      continue;
    }
    char kawalek[4096];
    const ssize_t n = read(fd[i], kawalek, sizeof kawalek);
    if (n <= 0) {
      close(fd[i]);
      fd[i] = -1;
    } else {
      bufory[i]->append(kawalek, static_cast<std::size_t>(n));
    }
  }
  return true;
}

}  // namespace

Proces::Proces(const char* sciezka, bool terminal, const Wywolanie& wywolanie)
    : terminal_(terminal) {
  // Writing to a child that has gone then fails in pisz instead of killing the tests.
  std::signal(SIGPIPE, SIG_IGN);
  if (terminal) {
    int mistrz = -1;
    pid_ = forkpty(&mistrz, nullptr, nullptr, nullptr);
    if (pid_ < 0) {
      throw std::runtime_error("forkpty");
    }
    if (pid_ == 0) {
      uruchomGre(sciezka, wywolanie);
    }
    doDziecka_ = mistrz;
    // A second descriptor for the same terminal, so that zamknijWejscie can close one while output
    // is still read from the other.
    odDziecka_ = dup(mistrz);
    return;
  }
  int wejscie[2];
  int wyjscie[2];
  if (pipe(wejscie) != 0 || pipe(wyjscie) != 0) {
    throw std::runtime_error("pipe");
  }
  pid_ = fork();
  if (pid_ < 0) {
    throw std::runtime_error("fork");
  }
  if (pid_ == 0) {
    dup2(wejscie[0], 0);
    dup2(wyjscie[1], 1);
    // A child that kept wejscie[1] open would never see the end of its own input.
    close(wejscie[0]);
    close(wejscie[1]);
    close(wyjscie[0]);
    close(wyjscie[1]);
    uruchomGre(sciezka, wywolanie);
  }
  // Likewise the parent drops the child's ends: with wyjscie[1] open here, the output would never
  // come to an end.
  close(wejscie[0]);
  close(wyjscie[1]);
  doDziecka_ = wejscie[1];
  odDziecka_ = wyjscie[0];
}

Proces::~Proces() {
  zamknijWejscie();
  if (odDziecka_ >= 0) {
    close(odDziecka_);
  }
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void Proces::pisz(std::string_view tekst) {
  while (!tekst.empty() && doDziecka_ >= 0) {
    const ssize_t n = write(doDziecka_, tekst.data(), tekst.size());
    if (n <= 0) {
      return;
    }
    tekst.remove_prefix(static_cast<std::size_t>(n));
  }
}

void Proces::zamknijWejscie() {
  if (terminal_ && doDziecka_ >= 0) {
    // Closing doDziecka_ alone tells the child nothing, as odDziecka_ keeps the terminal open; the
    // end has to be typed.
    pisz("\x04");
  }
  if (doDziecka_ >= 0) {
    close(doDziecka_);
    doDziecka_ = -1;
  }
}

// One wait and one read of at most 4096 bytes. False means time-out or end of output;
// koniecWyjscia_ tells which.
bool Proces::doczytaj(std::chrono::steady_clock::time_point koniec) {
  if (koniecWyjscia_) {
    return false;
  }
  pollfd p{odDziecka_, POLLIN, 0};
  if (poll(&p, 1, pozostalo(koniec)) <= 0) {
    return false;
  }
  char kawalek[4096];
  const ssize_t n = read(odDziecka_, kawalek, sizeof kawalek);
  // On Linux a terminal whose child side is closed gives a read error, not 0, so both count as the
  // end.
  if (n <= 0) {
    koniecWyjscia_ = true;
    return false;
  }
  bufor_.append(kawalek, static_cast<std::size_t>(n));
  return true;
}

std::optional<std::string> Proces::czytajWiersz(std::chrono::milliseconds limit) {
  const auto koniec = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // The buffer comes first, as one read may bring several lines: "ab\ncd" gives "ab" and leaves
    // "cd", which without a '\n' only czytajDoKonca returns.
    const auto nl = bufor_.find('\n');
    if (nl != std::string::npos) {
      std::string wiersz = bufor_.substr(0, nl);
      bufor_.erase(0, nl + 1);
      if (terminal_ && !wiersz.empty() && wiersz.back() == '\r') {
        wiersz.pop_back();
      }
      return wiersz;
    }
    if (!doczytaj(koniec)) {
      return std::nullopt;
    }
  }
}

std::optional<std::string> Proces::czytajDoKonca(std::chrono::milliseconds limit) {
  const auto koniec = std::chrono::steady_clock::now() + limit;
  while (doczytaj(koniec)) {
  }
  // On time-out what was read stays in bufor_ for a later call.
  if (!koniecWyjscia_) {
    return std::nullopt;
  }
  std::string reszta;
  reszta.swap(bufor_);
  return reszta;
}

bool Proces::czyCosPrzyszlo(std::chrono::milliseconds limit) {
  if (!bufor_.empty()) {
    return true;
  }
  return doczytaj(std::chrono::steady_clock::now() + limit);
}

void Proces::wyslij(int numer) {
  if (pid_ > 0) {
    kill(pid_, numer);
  }
}

std::optional<int> Proces::czekaj(std::chrono::milliseconds limit) {
  const auto koniec = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int status = 0;
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      // Once reaped, the number may pass to another process, so wyslij and the destructor must not
      // signal it.
      pid_ = -1;
      if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
      }
      // As a shell reports it: ended by SIGINT (2) gives 130.
      return 128 + WTERMSIG(status);
    }
    if (pozostalo(koniec) == 0) {
      // pid_ is kept, so the destructor still kills and reaps the child.
      return std::nullopt;
    }
    usleep(2000);
  }
}

WynikProcesu uruchom(const char* sciezka, std::string_view wejscie,
                     std::chrono::milliseconds limit) {
  Proces proces(sciezka);
  proces.pisz(wejscie);
  proces.zamknijWejscie();
  WynikProcesu przebieg;
  przebieg.wyjscie = proces.czytajDoKonca(limit).value_or("<nie skonczyl w czasie>");
  przebieg.status = proces.czekaj(limit);
  return przebieg;
}

bool terminalDostepny() {
  const int mistrz = posix_openpt(O_RDWR | O_NOCTTY);
  if (mistrz < 0) {
    return false;
  }
  close(mistrz);
  return true;
}

WynikProcesu uruchomZBledami(const char* sciezka, const Uruchomienie& u) {
  std::signal(SIGPIPE, SIG_IGN);
  int wejscie[2];
  int wyjscie[2];
  int bledy[2];
  if (pipe(wejscie) != 0 || pipe(wyjscie) != 0 || pipe(bledy) != 0) {
    throw std::runtime_error("pipe");
  }
  const pid_t pid = fork();
  if (pid < 0) {
    throw std::runtime_error("fork");
  }
  if (pid == 0) {
    const int we = u.wejscieZPliku ? open(u.wejscieZPliku, O_RDONLY) : wejscie[0];
    // With output sent to a file, no writer is left on the wyjscie pipe, and the parent finds its
    // end at once.
    const int wy = u.wyjscieDoPliku ? open(u.wyjscieDoPliku, O_WRONLY) : wyjscie[1];
    dup2(we, 0);
    dup2(wy, 1);
    dup2(bledy[1], 2);
    for (int fd : {wejscie[0], wejscie[1], wyjscie[0], wyjscie[1], bledy[0], bledy[1]}) {
      close(fd);
    }
    uruchomGre(sciezka, u.wywolanie);
  }
  close(wejscie[0]);
  close(wyjscie[1]);
  close(bledy[1]);
  std::string_view doWpisania = u.wejscie;
  while (!doWpisania.empty()) {
    const ssize_t n = write(wejscie[1], doWpisania.data(), doWpisania.size());
    if (n <= 0) {
      break;
    }
    doWpisania.remove_prefix(static_cast<std::size_t>(n));
  }
  close(wejscie[1]);

  WynikProcesu przebieg;
  std::array<int, 2> fd{wyjscie[0], bledy[0]};
  const auto koniec = std::chrono::steady_clock::now() + u.limit;
  // Both streams are drained together: a child blocked on a full error pipe would otherwise never
  // finish its output.
  while ((fd[0] >= 0 || fd[1] >= 0) &&
         czytajGotowe(fd, {&przebieg.wyjscie, &przebieg.bledy}, koniec)) {
  }
  // A descriptor still open here means the loop stopped early, so the text is marked.
  for (int f : fd) {
    if (f >= 0) {
      close(f);
      przebieg.wyjscie += "<nie skonczyl w czasie>";
    }
  }
  // Waiting shares the deadline with reading; a child still running then is killed and its status
  // stays nullopt.
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      przebieg.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    if (pozostalo(koniec) == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      break;
    }
    usleep(2000);
  }
  return przebieg;
}
