// The summary of a history of results: per level, the counts, the best
// matches and the current streak, and the last ten matches.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "historia/rekord.h"
#include "mecz/werdykt.h"

// How many of the latest matches the summary lists, numbered from 1 (the
// newest), and how many results of each level it draws as a line of marks.
inline constexpr std::size_t ostatnieMecze = 10;
inline constexpr std::size_t znakiWynikow = 30;

struct StatystykiPoziomu {
  long long mecze = 0;
  long long wygrane = 0;
  long long remisy = 0;
  long long przegrane = 0;
  int najdluzszaUcieczka = 0;                    // the highest round-1 count
  int najszybszeZlapanie = 0;                    // the lowest round-2 count
  Werdykt seria = Werdykt::remis;                // the latest result
  long long dlugoscSerii = 0;                    // how many matches in a row ended so
  std::array<Werdykt, znakiWynikow> ostatnie{};  // a ring of the latest results
};

struct Statystyki {
  std::array<StatystykiPoziomu, 3> poziomy;    // by Poziom: easy, hard, master
  std::array<Rekord, ostatnieMecze> ostatnie;  // a ring of the latest records
  std::size_t ileRekordow = 0;
  std::size_t uszkodzone = 0;          // lines skipped as damaged
  std::size_t pierwszeUszkodzone = 0;  // the number of the first such line
};

// Sums up the history's text as it comes, in pieces of any size, a line at
// a time; memory grows neither with the text nor with its lines. A line
// longer than `najdluzszyWiersz`, a last line without its end (torn by a
// crash) and any line that is no record count as damaged.
class ZbieranieHistorii {
 public:
  void dodaj(std::string_view kawalek);
  // The summary, once the last piece is in.
  Statystyki zakoncz();

 private:
  void dodajWiersz(bool caly);

  Statystyki s_;
  std::string wiersz_;
  bool zaDlugi_ = false;
  std::size_t numer_ = 0;
};

// The summary as `poscig --wyniki` writes it, line ends included. It ends
// with the list of the latest matches: a title, then tabelaOstatnich.
std::string tekstStatystyk(const Statystyki& s);
// The summary's lines of every level, the master's before its first match
// too, without the list of the latest matches: for a front end that lists
// them its own way (the page).
std::string tekstPoziomow(const Statystyki& s);

// The list of the latest matches as a table: its headings, then a row a
// match, the newest last; none without a record.
std::vector<std::string> tabelaOstatnich(const Statystyki& s);

// The record that --wyniki's list numbers `numer` (1 the newest), if the
// summary still holds it.
const Rekord* rekordZListy(const Statystyki& s, int numer);
