#include "historia/wyniki.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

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

void wypiszPoziom(int poziom, const StatystykiPoziomu& p, std::ostream& wyjscie) {
  const char* nazwa = poziom == 1 ? "Poziom 1 (latwy)" : "Poziom 2 (trudny)";
  if (p.mecze == 0) {
    wyjscie << nazwa << ": brak meczow\n";
    return;
  }
  wyjscie << nazwa << "\n"
          << "  mecze: " << p.mecze << "\n"
          << "  wygrane: " << p.wygrane << " (" << procent(p.wygrane, p.mecze) << ")\n"
          << "  remisy: " << p.remisy << " (" << procent(p.remisy, p.mecze) << ")\n"
          << "  przegrane: " << p.przegrane << " (" << procent(p.przegrane, p.mecze) << ")\n"
          << "  najdluzsza ucieczka (ruchy): " << p.najdluzszaUcieczka << "\n"
          << "  najszybsze zlapanie (ruchy): " << p.najszybszeZlapanie << "\n"
          << "  obecna seria: ";
  if (p.seria == Werdykt::remis) {
    wyjscie << "brak (ostatni mecz to remis)\n";
  } else {
    wyjscie << (p.seria == Werdykt::wygrana ? "wygrane" : "przegrane") << ", " << p.dlugoscSerii
            << " z rzedu\n";
  }
}

// One line of the history, without its line end. `caly`: the line had its
// end and was not cut at the length limit; anything else is damaged.
void dodajWiersz(Statystyki& s, const std::string& wiersz, bool caly, std::size_t numer) {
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

}  // namespace

std::optional<Statystyki> zbierzStatystyki(int deskryptor) {
  Statystyki s;
  std::string wiersz;
  wiersz.reserve(najdluzszyWiersz);
  bool zaDlugi = false;
  std::size_t numer = 0;
  char bufor[1 << 16];
  for (;;) {
    const ssize_t n = read(deskryptor, bufor, sizeof bufor);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      return std::nullopt;
    }
    if (n == 0) {
      break;
    }
    for (const char* c = bufor; c < bufor + n; ++c) {
      if (*c == '\n') {
        dodajWiersz(s, wiersz, !zaDlugi, ++numer);
        wiersz.clear();
        zaDlugi = false;
      } else if (wiersz.size() < najdluzszyWiersz) {
        wiersz.push_back(*c);
      } else {
        zaDlugi = true;
      }
    }
  }
  // A last line without its end was torn by a crash while being written.
  if (!wiersz.empty() || zaDlugi) {
    dodajWiersz(s, wiersz, false, ++numer);
  }
  return s;
}

void wypiszStatystyki(const Statystyki& s, std::ostream& wyjscie) {
  if (s.ileRekordow == 0) {
    wyjscie << "Brak zapisanych wynikow.\n";
    return;
  }
  wypiszPoziom(1, s.poziomy[0], wyjscie);
  wypiszPoziom(2, s.poziomy[1], wyjscie);
  wyjscie << "\nOstatnie mecze (najnowszy na dole):\n"
          << "  czas (UTC)            poziom  ucieczka  pogon  wynik\n";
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
    wyjscie << wiersz;
  }
}

std::optional<Statystyki> czytajHistorie(const std::string& sciezka, std::string& blad) {
  if (sciezka.empty()) {
    blad = "nie mozna odczytac wynikow: brak katalogu domowego (HOME)";
    return std::nullopt;
  }
  // O_NONBLOCK: a FIFO in the file's place must not block the open.
  const int deskryptor = open(sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (deskryptor < 0) {
    if (errno == ENOENT) {
      return Statystyki{};
    }
    blad = sciezka + ": " + std::strerror(errno);
    return std::nullopt;
  }
  struct stat opis {};
  std::optional<Statystyki> zebrane;
  if (fstat(deskryptor, &opis) != 0) {
    blad = sciezka + ": " + std::strerror(errno);
  } else if (!S_ISREG(opis.st_mode)) {
    blad = sciezka + ": " + std::string(nieZwyklyPlik);
  } else if (zebrane = zbierzStatystyki(deskryptor); !zebrane) {
    blad = sciezka + ": " + std::strerror(errno);
  }
  close(deskryptor);
  return zebrane;
}

std::string ostrzezenieOUszkodzonych(const std::string& sciezka, const Statystyki& s) {
  if (s.uszkodzone == 0) {
    return {};
  }
  return sciezka + ": pominieto uszkodzone wiersze: " + std::to_string(s.uszkodzone) +
         " (pierwszy to wiersz " + std::to_string(s.pierwszeUszkodzone) + ")";
}

bool pokazWyniki(const std::string& sciezka) {
  std::string blad;
  const std::optional<Statystyki> s = czytajHistorie(sciezka, blad);
  if (!s) {
    std::cerr << "poscig: " << blad << "\n";
    return false;
  }
  if (const std::string ostrzezenie = ostrzezenieOUszkodzonych(sciezka, *s); !ostrzezenie.empty()) {
    std::cerr << "poscig: " << ostrzezenie << "\n";
  }
  wypiszStatystyki(*s, std::cout);
  return true;
}
