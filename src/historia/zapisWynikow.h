// The records of one session of play: each finished match is appended to
// the history as it ends; one that another program's lock holds back waits
// in the session and goes with the next append, so that nothing is lost
// while the session lasts.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "historia/rekord.h"
#include "mecz/werdykt.h"

class ZapisWynikow {
 public:
  // `sciezka`: the history's path (empty: there is no place for it).
  explicit ZapisWynikow(std::string sciezka,
                        std::chrono::milliseconds czekanie = std::chrono::seconds(2));

  // Keeps a finished match of `poziom`, stamped with the time now. Returns
  // "" or the warning to show now: a file that cannot take the record. A
  // lock held by another program warns nobody here; the record waits.
  std::string zapisz(Poziom poziom, const Wynik& wynik);

  // The end of the session: what still waits is tried once more, with the
  // full wait for the lock. "" or the warning that says how many records
  // were not kept.
  std::string zakoncz();

  // How many records wait for the lock to free.
  std::size_t czekajace() const { return czekajace_.size(); }

 private:
  std::string zapiszCzekajace(std::chrono::milliseconds czekanie);

  std::string sciezka_;
  std::chrono::milliseconds czekanie_;
  std::vector<Rekord> czekajace_;
  // Once the lock has held a record back, the session waits no more for it
  // after each match (the player would wait each time), only at its end.
  bool zamekZajety_ = false;
};
