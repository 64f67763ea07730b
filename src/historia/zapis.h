#pragma once

#include <string>

#include "historia/rekord.h"

// Appends one record to the history at `sciezka`, making the missing
// directories (mode 0700) and the file with its header line if need be.
// The record is on the disk when this returns: appended under an exclusive
// lock, after a line end if the file's last line was torn, then fsync'd.
// Nothing already in the file is ever rewritten. Returns "" on success, or
// the reason why the record could not be kept.
std::string zapiszRekord(const std::string& sciezka, const Rekord& rekord);
