// Runs the built game as a child process, on pipes or in a pseudo-terminal
// as a player's terminal would run it, with time limits on every wait, so
// that a hang fails the test instead of stalling it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the game is started: its arguments and changes to its environment
// ("NAME=value" sets a variable, a bare "NAME" removes it).
struct Wywolanie {
  std::vector<std::string> argumenty;
  std::vector<std::string> srodowisko;
};

class Proces {
 public:
  // In a terminal the child's output lines end in "\r\n" and what is typed
  // is echoed; czytajWiersz drops the '\r'.
  explicit Proces(const char* sciezka, bool terminal = false, const Wywolanie& wywolanie = {});
  ~Proces();
  Proces(const Proces&) = delete;
  Proces& operator=(const Proces&) = delete;

  // Writes to the child's standard input (ignoring a child that has gone).
  void pisz(std::string_view tekst);
  // Closes the child's standard input (in a terminal, types Ctrl-D at the
  // start of a line): the end of input.
  void zamknijWejscie();
  // The next whole line of the child's output (without its '\n'), or
  // std::nullopt if the output ends or the time runs out first.
  std::optional<std::string> czytajWiersz(std::chrono::milliseconds limit);
  // Everything the child still writes until it closes its output; nullopt on
  // time-out.
  std::optional<std::string> czytajDoKonca(std::chrono::milliseconds limit);
  // The exit status, or std::nullopt if the child does not end in time (it
  // is then killed).
  std::optional<int> czekaj(std::chrono::milliseconds limit);
  // Whether output is waiting to be read within the given time.
  bool czyCosPrzyszlo(std::chrono::milliseconds limit);
  // Sends the child the signal `numer`.
  void wyslij(int numer);

 private:
  bool doczytaj(std::chrono::steady_clock::time_point koniec);

  pid_t pid_ = -1;
  int doDziecka_ = -1;
  int odDziecka_ = -1;
  bool terminal_ = false;
  bool koniecWyjscia_ = false;
  std::string bufor_;
};

// Whether a pseudo-terminal can be opened here (a package build may have
// none); the tests that need one are skipped without it.
bool terminalDostepny();

struct WynikProcesu {
  std::string wyjscie;
  std::optional<int> status;  // nullopt: it did not end in time
  std::string bledy;          // standard error, where uruchomZBledami keeps it apart
};

// Runs the program on the whole given input, closed at its end. The limit
// only catches a hang: the slowest run, --analiza under the sanitizers on a
// busy machine, takes some 6 s here, and a machine may be three times slower.
WynikProcesu uruchom(const char* sciezka, std::string_view wejscie,
                     std::chrono::milliseconds limit = std::chrono::seconds(60));

// The same with arguments and environment, standard error kept apart.
// Standard input or output may come from a file instead (`< plik`, `> plik`).
struct Uruchomienie {
  Wywolanie wywolanie;
  std::string wejscie;
  const char* wejscieZPliku = nullptr;
  const char* wyjscieDoPliku = nullptr;
  std::chrono::milliseconds limit = std::chrono::seconds(60);
};
WynikProcesu uruchomZBledami(const char* sciezka, const Uruchomienie& u);
