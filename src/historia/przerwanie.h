// The ending signals of a session: Ctrl-C (SIGINT), Ctrl-\ (SIGQUIT),
// SIGTERM, SIGHUP and SIGPIPE (the reader of the dialogue gone), handled
// alike by the dialogue and the full screen.
// Instead of dying at once, with the records that wait for the history's
// lock lost (and in the full screen the terminal left raw), the game notes
// the first signal, stops asking, writes or counts what waits, leaves the
// terminal as it was and then dies by that signal, as it would have.
#pragma once

class Przerwanie {
 public:
  // How the front end's wait for the player learns of the signal.
  enum class Wejscie {
    // Standard input becomes /dev/null and a read under way is cut
    // (EINTR, no SA_RESTART): the dialogue's blocking read meets the end
    // of its input, even one that the signal beat to it.
    konczy,
    // Standard input stays; the wait polls `deskryptor()` beside it (the
    // full screen), and the rest of the program's calls are restarted.
    zostaje,
  };

  // Catches those of the signals that are at their default action: one
  // that the game was started with ignored (nohup) stays ignored. One at
  // a time in a program.
  explicit Przerwanie(Wejscie wejscie);
  // The signals' earlier actions come back.
  ~Przerwanie();
  Przerwanie(const Przerwanie&) = delete;
  Przerwanie& operator=(const Przerwanie&) = delete;

  // The first signal that came, or 0; 0 too where none is being caught.
  // Static because the dialogue's reads ask it deep down.
  static int sygnal();

  // Whether another ending signal has come since the first: the player
  // insists, and the last try at the waiting records is given up too.
  static bool ponowiony();

  // Readable once a signal has come, for poll(2).
  int deskryptor() const { return odczyt_; }

 private:
  int odczyt_ = -1;
};

// Ends the program by the signal `numer` with its default action, even
// where it is caught or blocked.
[[noreturn]] void zginOdSygnalu(int numer);
