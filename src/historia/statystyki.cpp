/*
 * Turns the history's bytes into sums per level and rings of the latest results, and those into
 * text. Pieces enter through dodaj, which cuts them into lines; dodajWiersz judges each line and
 * adds a record both to its level and to the common ring; zakoncz counts a torn tail and hands
 * back the sums. The text functions only read the finished Statystyki. Records are taken in the
 * order of the lines, not sorted by their time, so the streaks and the latest matches follow the
 * file.
 */
#include "historia/statystyki.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "teksty/teksty.h"
#include "teksty/tlumaczenie.h"

namespace {

Werdykt wynikMeczu(const Rekord& r) {
  return werdykt(r.ruchyUcieczki, r.ruchyPogoni);
}

void dodajMecz(StatystykiPoziomu& p, const Rekord& r) {
  const Werdykt wynik = wynikMeczu(r);
  // Until the ++ below, mecze is the count before this match. At 0 it lets the first match set
  // both bests, as a lowest count starting from 0 could not be beaten; it is also the ring's slot,
  // so the 31st match (mecze 30) overwrites slot 0.
  if (p.mecze == 0 || r.ruchyUcieczki > p.najdluzszaUcieczka) {
    p.najdluzszaUcieczka = r.ruchyUcieczki;
  }
  if (p.mecze == 0 || r.ruchyPogoni < p.najszybszeZlapanie) {
    p.najszybszeZlapanie = r.ruchyPogoni;
  }
  p.ostatnie[static_cast<std::size_t>(p.mecze) % p.ostatnie.size()] = wynik;
  ++p.mecze;
  (wynik == Werdykt::wygrana ? p.wygrane
                             : (wynik == Werdykt::przegrana ? p.przegrane : p.remisy)) += 1;
  // Compares with the previous result, so seria may be replaced only afterwards: win, win, loss
  // gives 1, 2, 1.
  p.dlugoscSerii = (p.mecze > 1 && p.seria == wynik) ? p.dlugoscSerii + 1 : 1;
  p.seria = wynik;
}

// A share as a percentage with one decimal: "42,9%".
std::string procent(long long ile, long long zIlu) {
  // Tenths of a percent, rounded half up in whole numbers: 3 of 7 gives 6007 / 14 = 429, so 42 and
  // 9. zIlu must not be 0, which wypiszPoziom ensures by returning early. Each share is rounded
  // alone: three of 1 in 3 add up to 99.9.
  const long long dziesiate = (2 * ile * 1000 + zIlu) / (2 * zIlu);
  return std::to_string(dziesiate / 10) + separatorDziesietny() + std::to_string(dziesiate % 10) +
         "%";
}

void wypiszPoziom(Poziom poziom, const StatystykiPoziomu& p, std::string& wyjscie) {
  if (p.mecze == 0) {
    wyjscie += sformatuj(tlumacz("%s: brak meczow"), nazwaPoziomu(poziom)) + "\n";
    return;
  }
  const auto udzial = [&p](const char* wzor, long long ile) {
    return sformatuj(wzor, ile, procent(ile, p.mecze).c_str()) + "\n";
  };
  wyjscie += std::string(nazwaPoziomu(poziom)) + "\n" +
             sformatuj(tlumacz("  mecze: %lld"), p.mecze) + "\n" +
             udzial(tlumacz("  wygrane: %lld (%s)"), p.wygrane) +
             udzial(tlumacz("  remisy: %lld (%s)"), p.remisy) +
             udzial(tlumacz("  przegrane: %lld (%s)"), p.przegrane) +
             sformatuj(tlumacz("  najdluzsza ucieczka (ruchy): %d"), p.najdluzszaUcieczka) + "\n" +
             sformatuj(tlumacz("  najszybsze zlapanie (ruchy): %d"), p.najszybszeZlapanie) + "\n";
  const unsigned long n = static_cast<unsigned long>(p.dlugoscSerii);
  if (p.seria == Werdykt::remis) {
    wyjscie += tlumacz("  obecna seria: brak (ostatni mecz to remis)");
  } else if (p.seria == Werdykt::wygrana) {
    wyjscie += sformatuj(
        tlumaczN("  obecna seria: %lld wygrana", "  obecna seria: wygrane, %lld z rzedu", n),
        p.dlugoscSerii);
  } else {
    wyjscie += sformatuj(
        tlumaczN("  obecna seria: %lld przegrana", "  obecna seria: przegrane, %lld z rzedu", n),
        p.dlugoscSerii);
  }
  wyjscie += "\n";
  // The latest results as marks, the oldest first.
  std::string znaki;
  const auto mecze = static_cast<std::size_t>(p.mecze);
  // Counts matches, not slots: with 35 played, i runs from 5 to 34, so slots 5 to 29 are read
  // before 0 to 4, which hold the newest.
  for (std::size_t i = mecze - std::min(mecze, p.ostatnie.size()); i < mecze; ++i) {
    const Werdykt w = p.ostatnie[i % p.ostatnie.size()];
    znaki += w == Werdykt::wygrana ? '+' : (w == Werdykt::remis ? '=' : '-');
  }
  // TRANSLATORS: the level's latest results as marks, the oldest first.
  const char* wzor = tlumacz("  ostatnie wyniki (+ wygrana, = remis, - przegrana): %s");
  std::string wiersz = sformatuj(wzor, znaki.c_str());
  // Many marks go on a line of their own, so that the summary keeps within
  // 80 columns as every text of the game does.
  constexpr std::size_t szerokosc = 80;
  if (wiersz.size() > szerokosc) {
    wiersz = sformatuj(wzor, "");
    // Drops the blank that the pattern leaves before the missing marks.
    wiersz.erase(wiersz.find_last_not_of(' ') + 1);
    wiersz += "\n    " + znaki;
  }
  wyjscie += wiersz + "\n";
}

}  // namespace

void ZbieranieHistorii::dodaj(std::string_view kawalek) {
  for (const char c : kawalek) {
    if (c == '\n') {
      dodajWiersz(!zaDlugi_);
    } else if (wiersz_.size() < najdluzszyWiersz) {
      wiersz_.push_back(c);
    } else {
      // The excess is dropped, but the line goes on to its end, so it counts as one damaged line
      // and the next one starts afresh.
      zaDlugi_ = true;
    }
  }
}

Statystyki ZbieranieHistorii::zakoncz() {
  if (!wiersz_.empty() || zaDlugi_) {
    // Damaged even if it would parse: a count of 12 torn to 1 still looks like a whole record.
    dodajWiersz(false);
  }
  return s_;
}

void ZbieranieHistorii::dodajWiersz(bool caly) {
  // Headers and damaged lines are numbered too, so the number reported is the line's place in the
  // file, from 1.
  ++numer_;
  // A file that went through a DOS or Windows editor ends its lines in CR LF,
  // and may begin with UTF-8's byte-order mark.
  if (caly && !wiersz_.empty() && wiersz_.back() == '\r') {
    wiersz_.pop_back();
  }
  // With the mark left in place, a header would not be recognised and would count as damaged.
  if (numer_ == 1 && wiersz_.starts_with("\xEF\xBB\xBF")) {
    wiersz_.erase(0, 3);
  }
  const bool naglowek = caly && czyNaglowek(wiersz_);
  const std::optional<Rekord> rekord = caly && !naglowek ? czytajRekord(wiersz_) : std::nullopt;
  if (rekord) {
    dodajMecz(s_.poziomy[static_cast<std::size_t>(rekord->poziom)], *rekord);
    s_.ostatnie[s_.ileRekordow % s_.ostatnie.size()] = *rekord;
    ++s_.ileRekordow;
  } else if (!naglowek && s_.uszkodzone++ == 0) {
    // Only for the first damaged line, as the ++ yields the count before it. An empty line is
    // damaged too, while a header is passed over wherever it stands.
    s_.pierwszeUszkodzone = numer_;
  }
  wiersz_.clear();
  zaDlugi_ = false;
}

std::string tekstStatystyk(const Statystyki& s) {
  std::string wyjscie;
  if (s.ileRekordow == 0) {
    return std::string(tlumacz("Brak zapisanych wynikow.")) + "\n";
  }
  // The master level only once it has been played: older summaries stay
  // as they were.
  for (const Poziom p : wszystkiePoziomy) {
    const StatystykiPoziomu& sp = s.poziomy[static_cast<std::size_t>(p)];
    if (p != Poziom::mistrz || sp.mecze > 0) {
      wypiszPoziom(p, sp, wyjscie);
    }
  }
  wyjscie += std::string("\n") + tlumacz("Ostatnie mecze (najnowszy na dole):") + "\n";
  for (const std::string& w : tabelaOstatnich(s)) {
    wyjscie += w + "\n";
  }
  return wyjscie;
}

std::string tekstPoziomow(const Statystyki& s) {
  if (s.ileRekordow == 0) {
    return std::string(tlumacz("Brak zapisanych wynikow.")) + "\n";
  }
  std::string wyjscie;
  for (const Poziom p : wszystkiePoziomy) {
    wypiszPoziom(p, s.poziomy[static_cast<std::size_t>(p)], wyjscie);
  }
  return wyjscie;
}

std::vector<std::string> tabelaOstatnich(const Statystyki& s) {
  if (s.ileRekordow == 0) {
    return {};
  }
  // Numbered from the newest, which comes last.
  std::vector<std::string> wiersze{
      tlumacz("  nr  czas (UTC)            poziom  ucieczka  pogon  wynik")};
  const int ile = static_cast<int>(std::min(s.ileRekordow, s.ostatnie.size()));
  for (int numer = ile; numer >= 1; --numer) {
    // Not null here: numer stays within 1 to ile, the same bound that rekordZListy checks.
    const Rekord& r = *rekordZListy(s, numer);
    const Werdykt wynik = wynikMeczu(r);
    char wiersz[128];
    std::snprintf(wiersz, sizeof wiersz, "  %2d  %-20s  %-6s  %8d  %5d  %s", numer, r.czas.c_str(),
                  krotkaNazwaPoziomu(r.poziom), r.ruchyUcieczki, r.ruchyPogoni,
                  slowaWerdyktu(wynik).nazwa);
    wiersze.emplace_back(wiersz);
  }
  return wiersze;
}

const Rekord* rekordZListy(const Statystyki& s, int numer) {
  if (numer < 1 || static_cast<std::size_t>(numer) > std::min(s.ileRekordow, s.ostatnie.size())) {
    return nullptr;
  }
  // After 13 records, number 1 is in slot 12 % 10 = 2 and number 10 in slot 3, the oldest kept.
  // The pointer leads into `s` and lasts no longer than it.
  return &s.ostatnie[(s.ileRekordow - static_cast<std::size_t>(numer)) % s.ostatnie.size()];
}
