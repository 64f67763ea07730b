#include "wspolne/proces.h"

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace {

int pozostalo(std::chrono::steady_clock::time_point koniec) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      koniec - std::chrono::steady_clock::now());
  return ms.count() > 0 ? static_cast<int>(ms.count()) : 0;
}

// In the child: becomes the game, or ends with 127 if it cannot.
[[noreturn]] void uruchomGre(const char* sciezka) {
  execl(sciezka, sciezka, static_cast<char*>(nullptr));
  _exit(127);
}

}  // namespace

Proces::Proces(const char* sciezka, bool terminal) : terminal_(terminal) {
  std::signal(SIGPIPE, SIG_IGN);
  if (terminal) {
    int mistrz = -1;
    pid_ = forkpty(&mistrz, nullptr, nullptr, nullptr);
    if (pid_ < 0) {
      throw std::runtime_error("forkpty");
    }
    if (pid_ == 0) {
      uruchomGre(sciezka);
    }
    doDziecka_ = mistrz;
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
    close(wejscie[0]);
    close(wejscie[1]);
    close(wyjscie[0]);
    close(wyjscie[1]);
    uruchomGre(sciezka);
  }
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
    pisz("\x04");
  }
  if (doDziecka_ >= 0) {
    close(doDziecka_);
    doDziecka_ = -1;
  }
}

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

std::optional<int> Proces::czekaj(std::chrono::milliseconds limit) {
  const auto koniec = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int status = 0;
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      pid_ = -1;
      if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
      }
      return 128 + WTERMSIG(status);
    }
    if (pozostalo(koniec) == 0) {
      return std::nullopt;
    }
    usleep(2000);
  }
}

Przebieg uruchom(const char* sciezka, std::string_view wejscie, std::chrono::milliseconds limit) {
  Proces proces(sciezka);
  proces.pisz(wejscie);
  proces.zamknijWejscie();
  Przebieg przebieg;
  przebieg.wyjscie = proces.czytajDoKonca(limit).value_or("<nie skonczyl w czasie>");
  przebieg.status = proces.czekaj(limit);
  return przebieg;
}
