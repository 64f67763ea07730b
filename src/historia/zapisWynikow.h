// The records of one session of play: each finished match is appended to
// the history as it ends; one that another program's lock holds back waits
// in the session and goes with the next append, and at the end of the
// session the game waits for whatever still waits, so that nothing is lost
// to other games, and nothing silently.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "historia/rekord.h"
#include "historia/sciezka.h"
#include "historia/zapis.h"
#include "mecz/werdykt.h"

class ZapisWynikow {
 public:
  // `sciezka`: the history's path (empty: there is no place for it).
  // `przerwano`: whether the player has asked the game to end (a signal);
  // it ends a wait for the lock, and a write that hangs or is interrupted
  // gives its records up. `czekanie`: how long the lock may stay with a
  // holder that changes nothing before a record waits in the session.
  // `wywolania`: the calls to the system, in a test ones that fail.
  explicit ZapisWynikow(std::string sciezka, std::function<bool()> przerwano = {},
                        std::chrono::milliseconds czekanie = czekanieNaZamek(),
                        WywolaniaSystemu wywolania = {});

  // Keeps a finished match of `poziom` with its course, stamped with the
  // time now. Returns
  // "" or the warning to show now: a file that cannot take the record, or
  // a write that the player's signal gave up. A lock held by another
  // program warns nobody here; the record waits. A wait that goes on past
  // `czekanie` (a holder that keeps changing the file) is told once by
  // `ostrzez`, as at the end of the session.
  std::string zapisz(Poziom poziom, const Wynik& wynik, const Przebieg& przebieg = {},
                     const std::function<void(const std::string&)>& ostrzez = {});

  // The end of the session: what still waits is written, waiting for the
  // lock as long as it takes; once the wait has lasted `czekanie`,
  // `ostrzez` is given, once, the line that says so. "" or the warning that
  // says how many records were not kept, and why: the file cannot take
  // them, or the player gave up the wait (`przerwano`).
  std::string zakoncz(const std::function<void(const std::string&)>& ostrzez);

  // The end of the session by a signal: what still waits is tried once
  // more with the usual wait, which `przerwano` does not end, but
  // `ponowiono` does (the player's second signal, in a wait behind a queue
  // that goes on, told by `ostrzez` as at the end of the session); a write
  // interrupted then is not made again. "" or the warning that says how
  // many records were not kept.
  std::string zakonczPoSygnale(const std::function<void(const std::string&)>& ostrzez = {},
                               std::function<bool()> ponowiono = {});

 private:
  std::string zapiszCzekajace(const Czekanie& czekanie, bool koniec);
  void ostrzegajOCzekaniu(Czekanie& czekanie,
                          const std::function<void(const std::string&)>& ostrzez) const;

  std::string sciezka_;
  std::function<bool()> przerwano_;
  std::chrono::milliseconds czekanie_;
  WywolaniaSystemu wywolania_;
  std::vector<Rekord> czekajace_;
};
