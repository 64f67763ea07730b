#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "historia/rekord.h"

struct flock;

// How an append to the history ended.
enum class StanZapisu {
  zapisany,     // every record is on the disk
  zablokowany,  // the lock stayed with a holder that changed nothing for the whole wait
  przerwany,    // the player ended the wait (`przerwij` said so)
  blad,         // the file cannot take them (the reason is given)
};

struct WynikZapisu {
  StanZapisu stan = StanZapisu::zapisany;
  std::string powod;  // for zablokowany, przerwany and blad: "path: why"
};

// How long an append waits for the lock. Games of poscig queue for it and
// each holds it only to append and fsync, so the file changes with every
// turn of the queue: the wait goes on while it does, however long the queue
// is, and ends only when the lock has stayed `bezZmian` with a holder that
// changes nothing, which is another program (or a game that stalls so long;
// its records then wait in the session, as for another program).
struct Czekanie {
  // 0: the lock is tried once; bezKonca: the wait lasts until the lock is had.
  std::chrono::milliseconds bezZmian{0};
  static constexpr std::chrono::milliseconds bezKonca = std::chrono::milliseconds::max();
  // Asked at every tick of the wait (10 a second, or four times in
  // `bezZmian` or `poIlu` if that is shorter): true ends it.
  std::function<bool()> przerwij;
  // Called once when the wait has lasted `poIlu`, to say that it waits.
  std::function<void()> dlugo;
  std::chrono::milliseconds poIlu{2000};
  // Asked when a write or fsync of the records is interrupted (EINTR), as
  // a write that hangs is at every tick: true gives the records up, so that
  // a player who ends the game is never kept by a file that takes nothing.
  std::function<bool()> przerwijZapis;
};

// The calls to the system that an append makes, each of which a test may
// replace by one that fails as the system may (EINTR, short writes, a lock,
// an fsync or a close that fails). nullptr: the system's own.
struct WywolaniaSystemu {
  ssize_t (*pisz)(int, const void*, std::size_t) = nullptr;  // write(2)
  int (*otworz)(const char*, int, mode_t) = nullptr;         // open(2)
  int (*zamekFlock)(int, int) = nullptr;                     // flock(2)
  int (*zamekFcntl)(int, int, struct flock*) = nullptr;      // fcntl(2) with a lock
  int (*zamknij)(int) = nullptr;                             // close(2)
  int (*utrwal)(int) = nullptr;                              // fsync(2)
};

// Appends the records to the history at `sciezka`, making the missing
// directories (mode 0700) and the file with its header line if need be.
// The records are on the disk when this returns: appended under two
// exclusive locks on the whole file, flock(2) and an fcntl(2) lock of the
// open file (so that flock, fcntl and lockf users elsewhere are all kept
// out), waited for as `czekanie` says, then fsync'd. Records that cannot be
// written whole leave the file as it was (a file and directories made for
// them are removed again, nothing that was there before, and what another
// game removed meanwhile is made again); a torn last line found there is
// closed with `znacznikPrzerwanegoZapisu`, never completed into a record.
// Nothing else already in the file is ever rewritten. The file is checked
// before it is opened for writing: anything but a regular file is refused,
// and a new file is never made through a symbolic link.
WynikZapisu zapiszRekordy(const std::string& sciezka, const std::vector<Rekord>& rekordy,
                          const Czekanie& czekanie, const WywolaniaSystemu& wywolania = {});
