#pragma once

#include <string>

#include "historia/rekord.h"
#include "mecz/werdykt.h"

// Appends one record to the history at `sciezka`, making the missing
// directories (mode 0700) and the file with its header line if need be.
// The record is on the disk when this returns: appended under an exclusive
// lock (waited for two seconds at most), then fsync'd. A record that cannot
// be written whole leaves the file as it was; a torn last line found there
// is closed with `znacznikPrzerwanegoZapisu`, never completed into a record.
// Nothing else already in the file is ever rewritten. Anything but a regular
// file is refused. Returns "" on success, or the reason why the record could
// not be kept.
std::string zapiszRekord(const std::string& sciezka, const Rekord& rekord);

// Keeps a finished match of `poziom` in the player's history, stamped with
// the time now. Returns "" or the warning that tells why it was not kept.
std::string zapiszWynikMeczu(int poziom, const Wynik& wynik);
