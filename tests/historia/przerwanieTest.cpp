// The ending signals as the dialogue and the full screen catch them. Each
// case runs in a child of its own (a death test), so that a signal that is
// not caught ends the child and not the tests, and an alarm ends a read
// that is not cut.
#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "historia/przerwanie.h"

namespace {

using namespace std::chrono_literals;

// In the child: a check that fails ends it with a line and status 1.
void wymagaj(bool warunek, const char* co) {
  if (!warunek) {
    std::fprintf(stderr, "failed: %s\n", co);
    std::_Exit(1);
  }
}

bool czytelny(int deskryptor) {
  pollfd p{deskryptor, POLLIN, 0};
  return poll(&p, 1, 0) == 1;
}

void (*akcja(int numer))(int) {
  struct sigaction a {};
  sigaction(numer, nullptr, &a);
  return a.sa_handler;
}

// In the child: the ending signals at their default actions, as a shell
// starts the game; the tests' own process ignores SIGPIPE (wspolne/proces).
void jakZPowloki() {
  for (const int numer : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE}) {
    std::signal(numer, SIG_DFL);
  }
}

// Standard input becomes a pipe that nobody writes yet; returns its write end.
int wejscieZPotoku() {
  int potok[2];
  wymagaj(pipe(potok) == 0, "pipe");
  dup2(potok[0], STDIN_FILENO);
  close(potok[0]);
  return potok[1];
}

// The first signal is noted and told through the descriptor; a later one
// is noted only as a second one (`ponowiony`); at the end the signal's
// default action is back, and another catches afresh.
void pierwszyZostaje(int numer, int drugi, bool ponowiony) {
  jakZPowloki();
  {
    const Przerwanie przerwanie(Przerwanie::Wejscie::zostaje);
    wymagaj(Przerwanie::sygnal() == 0, "no signal before one comes");
    wymagaj(!czytelny(przerwanie.deskryptor()), "the descriptor is quiet before a signal");
    raise(numer);
    wymagaj(Przerwanie::sygnal() == numer, "the signal is noted");
    wymagaj(czytelny(przerwanie.deskryptor()), "the descriptor wakes a poll");
    wymagaj(!Przerwanie::ponowiony(), "one signal is no second one");
    raise(drugi);
    wymagaj(Przerwanie::sygnal() == numer, "the first signal stays the one");
    wymagaj(Przerwanie::ponowiony() == ponowiony, "the second signal is noted as one or not");
  }
  wymagaj(!Przerwanie::ponowiony(), "no second signal once none is caught");
  wymagaj(akcja(numer) == SIG_DFL && akcja(drugi) == SIG_DFL, "the default actions are back");
  wymagaj(Przerwanie::sygnal() == 0, "no signal once none is caught");
  {
    const Przerwanie znowu(Przerwanie::Wejscie::zostaje);
    raise(drugi);
    wymagaj(Przerwanie::sygnal() == drugi, "a later one catches afresh");
  }
  std::_Exit(0);
}

TEST(Przerwanie, EachEndingSignalIsNotedOnceAndToldThroughTheDescriptorAndASecondOneToo) {
  struct Przypadek {
    int numer;
    int drugi;
    bool ponowiony;
  };
  // A broken pipe (the reader of the dialogue gone) comes again at the
  // game's next write to it: that is no second signal.
  for (const Przypadek& p :
       {Przypadek{SIGINT, SIGTERM, true}, Przypadek{SIGQUIT, SIGINT, true},
        Przypadek{SIGTERM, SIGHUP, true}, Przypadek{SIGHUP, SIGQUIT, true},
        Przypadek{SIGPIPE, SIGINT, true}, Przypadek{SIGPIPE, SIGPIPE, false}}) {
    EXPECT_EXIT(pierwszyZostaje(p.numer, p.drugi, p.ponowiony), testing::ExitedWithCode(0), "")
        << p.numer << " " << p.drugi;
  }
}

void ignorowanyZostaje() {
  std::signal(SIGHUP, SIG_IGN);
  {
    const Przerwanie przerwanie(Przerwanie::Wejscie::konczy);
    raise(SIGHUP);
    wymagaj(Przerwanie::sygnal() == 0, "an ignored signal is not noted");
    wymagaj(!czytelny(przerwanie.deskryptor()), "an ignored signal wakes nothing");
    raise(SIGTERM);
    wymagaj(Przerwanie::sygnal() == SIGTERM, "the others are caught");
  }
  wymagaj(akcja(SIGHUP) == SIG_IGN, "the ignored signal stays ignored");
  std::_Exit(0);
}

TEST(Przerwanie, ASignalTheGameWasStartedWithIgnoredStaysIgnored) {
  // nohup poscig: the terminal's hangup does not end the game.
  EXPECT_EXIT(ignorowanyZostaje(), testing::ExitedWithCode(0), "");
}

// The signal comes from another thread while the main one reads standard
// input; the alarm ends the child if the read is never cut.
void sygnalWCzasieCzytania(Przerwanie::Wejscie wejscie) {
  const int zapis = wejscieZPotoku();
  struct stat przed {};
  fstat(STDIN_FILENO, &przed);
  const Przerwanie przerwanie(wejscie);
  alarm(20);
  const pthread_t glowny = pthread_self();
  std::thread inny([&] {
    std::this_thread::sleep_for(50ms);
    pthread_kill(glowny, SIGTERM);
    if (wejscie == Przerwanie::Wejscie::zostaje) {
      std::this_thread::sleep_for(50ms);
      wymagaj(write(zapis, "x", 1) == 1, "write");
    }
  });
  char bajt = 0;
  const ssize_t n = read(STDIN_FILENO, &bajt, 1);
  inny.join();
  wymagaj(Przerwanie::sygnal() == SIGTERM, "the signal is noted");
  struct stat po {};
  fstat(STDIN_FILENO, &po);
  if (wejscie == Przerwanie::Wejscie::konczy) {
    wymagaj(n <= 0, "the read under way is cut");
    wymagaj(read(STDIN_FILENO, &bajt, 1) == 0, "the next read meets the end of the input");
  } else {
    wymagaj(n == 1 && bajt == 'x', "the read under way goes on past the signal");
    wymagaj(po.st_ino == przed.st_ino && po.st_dev == przed.st_dev, "standard input stays");
  }
  std::_Exit(0);
}

TEST(Przerwanie, TheDialoguesReadMeetsTheEndOfItsInputAndTheFullScreensGoesOn) {
  EXPECT_EXIT(sygnalWCzasieCzytania(Przerwanie::Wejscie::konczy), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(sygnalWCzasieCzytania(Przerwanie::Wejscie::zostaje), testing::ExitedWithCode(0), "");
}

void zginZlapanym(int numer) {
  jakZPowloki();
  const Przerwanie przerwanie(Przerwanie::Wejscie::zostaje);
  raise(numer);
  sigset_t zbior;
  sigemptyset(&zbior);
  sigaddset(&zbior, numer);
  sigprocmask(SIG_BLOCK, &zbior, nullptr);
  zginOdSygnalu(Przerwanie::sygnal());
}

TEST(Przerwanie, TheGameDiesByTheSignalThatCameThoughItIsCaughtAndBlocked) {
  for (const int numer : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
    EXPECT_EXIT(zginZlapanym(numer), testing::KilledBySignal(numer), "") << numer;
  }
}

}  // namespace
