#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "historia/rekord.h"

// How an append to the history ended.
enum class StanZapisu {
  zapisany,     // every record is on the disk
  zablokowany,  // another program held the lock for the whole wait
  blad,         // the file cannot take them (the reason is given)
};

struct WynikZapisu {
  StanZapisu stan = StanZapisu::zapisany;
  std::string powod;  // for zablokowany and blad: "path: why"
};

// Appends the records to the history at `sciezka`, making the missing
// directories (mode 0700) and the file with its header line if need be.
// The records are on the disk when this returns: appended under an
// exclusive lock, waited for at most `czekanie` in the kernel's queue, then
// fsync'd. Records that cannot be written whole leave the file as it was
// (a file made for them is removed again); a torn last line found there is
// closed with `znacznikPrzerwanegoZapisu`, never completed into a record.
// Nothing else already in the file is ever rewritten. The file is checked
// before it is opened for writing: anything but a regular file is refused,
// and a new file is never made through a symbolic link.
WynikZapisu zapiszRekordy(const std::string& sciezka, const std::vector<Rekord>& rekordy,
                          std::chrono::milliseconds czekanie);
