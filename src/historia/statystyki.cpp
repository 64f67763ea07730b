#include "historia/statystyki.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

Werdykt wynikMeczu(const Rekord& r) {
  return werdykt(r.ruchyUcieczki, r.ruchyPogoni);
}

void dodaj(StatystykiPoziomu& p, const Rekord& r) {
  const Werdykt wynik = wynikMeczu(r);
  if (p.mecze == 0 || r.ruchyUcieczki > p.najdluzszaUcieczka) {
    p.najdluzszaUcieczka = r.ruchyUcieczki;
  }
  if (p.mecze == 0 || r.ruchyPogoni < p.najszybszeZlapanie) {
    p.najszybszeZlapanie = r.ruchyPogoni;
  }
  ++p.mecze;
  (wynik == Werdykt::wygrana ? p.wygrane
                             : (wynik == Werdykt::przegrana ? p.przegrane : p.remisy)) += 1;
  p.dlugoscSerii = (p.mecze > 1 && p.seria == wynik) ? p.dlugoscSerii + 1 : 1;
  p.seria = wynik;
}

// A share as a percentage with one decimal and a decimal comma: "42,9%".
std::string procent(long long ile, long long zIlu) {
  const long long dziesiate = (2 * ile * 1000 + zIlu) / (2 * zIlu);
  return std::to_string(dziesiate / 10) + "," + std::to_string(dziesiate % 10) + "%";
}

void wypiszPoziom(int poziom, const StatystykiPoziomu& p, std::string& wyjscie) {
  const char* nazwa = poziom == 1 ? "Poziom 1 (latwy)" : "Poziom 2 (trudny)";
  if (p.mecze == 0) {
    wyjscie += std::string(nazwa) + ": brak meczow\n";
    return;
  }
  using std::to_string;
  wyjscie += std::string(nazwa) + "\n" + "  mecze: " + to_string(p.mecze) + "\n" +
             "  wygrane: " + to_string(p.wygrane) + " (" + procent(p.wygrane, p.mecze) + ")\n" +
             "  remisy: " + to_string(p.remisy) + " (" + procent(p.remisy, p.mecze) + ")\n" +
             "  przegrane: " + to_string(p.przegrane) + " (" + procent(p.przegrane, p.mecze) +
             ")\n" + "  najdluzsza ucieczka (ruchy): " + to_string(p.najdluzszaUcieczka) + "\n" +
             "  najszybsze zlapanie (ruchy): " + to_string(p.najszybszeZlapanie) + "\n" +
             "  obecna seria: ";
  if (p.seria == Werdykt::remis) {
    wyjscie += "brak (ostatni mecz to remis)\n";
  } else {
    wyjscie += std::string(p.seria == Werdykt::wygrana ? "wygrane" : "przegrane") + ", " +
               to_string(p.dlugoscSerii) + " z rzedu\n";
  }
}

}  // namespace

void dodajWiersz(Statystyki& s, std::string_view wiersz, bool caly, std::size_t numer) {
  if (caly && czyNaglowek(wiersz)) {
    return;
  }
  const std::optional<Rekord> rekord = caly ? czytajRekord(wiersz) : std::nullopt;
  if (!rekord) {
    if (s.uszkodzone++ == 0) {
      s.pierwszeUszkodzone = numer;
    }
    return;
  }
  dodaj(s.poziomy[static_cast<std::size_t>(rekord->poziom - 1)], *rekord);
  s.ostatnie[s.ileRekordow % s.ostatnie.size()] = *rekord;
  ++s.ileRekordow;
}

std::string tekstStatystyk(const Statystyki& s) {
  std::string wyjscie;
  if (s.ileRekordow == 0) {
    return "Brak zapisanych wynikow.\n";
  }
  wypiszPoziom(1, s.poziomy[0], wyjscie);
  wypiszPoziom(2, s.poziomy[1], wyjscie);
  wyjscie +=
      "\nOstatnie mecze (najnowszy na dole):\n"
      "  czas (UTC)            poziom  ucieczka  pogon  wynik\n";
  const std::size_t ile = std::min(s.ileRekordow, s.ostatnie.size());
  for (std::size_t i = s.ileRekordow - ile; i < s.ileRekordow; ++i) {
    const Rekord& r = s.ostatnie[i % s.ostatnie.size()];
    const Werdykt wynik = wynikMeczu(r);
    char wiersz[128];
    std::snprintf(wiersz, sizeof wiersz, "  %-20s  %-6s  %8d  %5d  %s\n", r.czas.c_str(),
                  r.poziom == 1 ? "latwy" : "trudny", r.ruchyUcieczki, r.ruchyPogoni,
                  wynik == Werdykt::wygrana
                      ? "wygrana"
                      : (wynik == Werdykt::przegrana ? "przegrana" : "remis"));
    wyjscie += wiersz;
  }
  return wyjscie;
}
