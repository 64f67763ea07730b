#include "historia/rekord.h"

#include <cstddef>
#include <cstdio>
#include <limits>

namespace {

bool cyfra(char c) {
  return c >= '0' && c <= '9';
}

// A count: 1 to 10 digits, no sign, within int.
std::optional<int> liczba(std::string_view tekst) {
  if (tekst.empty() || tekst.size() > 10) {
    return std::nullopt;
  }
  long long wartosc = 0;
  for (char c : tekst) {
    if (!cyfra(c)) {
      return std::nullopt;
    }
    wartosc = wartosc * 10 + (c - '0');
  }
  if (wartosc > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(wartosc);
}

// The number of the digits t[od, od + ile).
int cyfry(std::string_view t, std::size_t od, std::size_t ile) {
  int wartosc = 0;
  for (std::size_t i = od; i < od + ile; ++i) {
    wartosc = wartosc * 10 + (t[i] - '0');
  }
  return wartosc;
}

// YYYY-MM-DDTHH:MM:SSZ, a date of the calendar and a time of the day (a
// leap second, :60, allowed), so that a damaged digit that still has the
// shape of a time is not taken for one.
bool czyCzas(std::string_view t) {
  constexpr std::string_view wzor = "0000-00-00T00:00:00Z";
  if (t.size() != wzor.size()) {
    return false;
  }
  for (std::size_t i = 0; i < wzor.size(); ++i) {
    if (wzor[i] == '0' ? !cyfra(t[i]) : t[i] != wzor[i]) {
      return false;
    }
  }
  const int rok = cyfry(t, 0, 4);
  const int miesiac = cyfry(t, 5, 2);
  const int dzien = cyfry(t, 8, 2);
  if (miesiac < 1 || miesiac > 12 || dzien < 1) {
    return false;
  }
  constexpr int dni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool przestepny = (rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0;
  const int dniMiesiaca = dni[miesiac - 1] + (miesiac == 2 && przestepny ? 1 : 0);
  return dzien <= dniMiesiaca && cyfry(t, 11, 2) <= 23 && cyfry(t, 14, 2) <= 59 &&
         cyfry(t, 17, 2) <= 60;
}

// Takes the next field up to a space (or the end) off `reszta`.
std::string_view pole(std::string_view& reszta) {
  const std::size_t spacja = reszta.find(' ');
  const std::string_view wynik = reszta.substr(0, spacja);
  reszta = spacja == std::string_view::npos ? std::string_view{} : reszta.substr(spacja + 1);
  return wynik;
}

// A course: pairs of digits, an entry 0-9 and a cell 1-9, at least one
// turn and no more than a record keeps.
bool czyPrzebieg(std::string_view t) {
  if (t.empty() || t.size() % 2 != 0 || t.size() > 2 * najdluzszyPrzebieg) {
    return false;
  }
  for (std::size_t i = 0; i < t.size(); i += 2) {
    if (!cyfra(t[i]) || !cyfra(t[i + 1]) || t[i + 1] == '0') {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string czasUtc(std::time_t czas) {
  std::tm tm{};
  char bufor[80] = "1970-01-01T00:00:00Z";
  // Written out field by field, as strftime's "%Y-%m-%dT%H:%M:%SZ" would
  // write it: the page's WebAssembly then goes without the C library's
  // strftime, whose emscripten version is a large piece of JavaScript.
  if (gmtime_r(&czas, &tm) != nullptr) {
    std::snprintf(bufor, sizeof bufor, "%04d-%02d-%02dT%02d:%02d:%02dZ", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
  }
  return bufor;
}

std::string zapisPrzebiegu(const Przebieg& przebieg) {
  std::string tekst;
  if (przebieg.size() <= najdluzszyPrzebieg) {
    for (const Tura& t : przebieg) {
      tekst += static_cast<char>('0' + t.wpis);
      tekst += static_cast<char>('0' + t.komputer);
    }
  }
  return tekst;
}

std::optional<Przebieg> przebiegRekordu(const Rekord& rekord) {
  if (!czyPrzebieg(rekord.przebieg)) {
    return std::nullopt;
  }
  Przebieg p;
  for (std::size_t i = 0; i < rekord.przebieg.size(); i += 2) {
    p.push_back({rekord.przebieg[i] - '0', rekord.przebieg[i + 1] - '0'});
  }
  return p;
}

std::string wierszRekordu(const Rekord& r) {
  const bool zPrzebiegiem = czyPrzebieg(r.przebieg);
  std::string wiersz = (zPrzebiegiem ? "v2 " : "v1 ") + r.czas + " " +
                       std::to_string(numer(r.poziom)) + " " + std::to_string(r.ruchyUcieczki) +
                       " " + std::to_string(r.ruchyPogoni);
  if (zPrzebiegiem) {
    wiersz += ' ';
    wiersz += r.przebieg;
  }
  return wiersz + "\n";
}

std::optional<Rekord> czytajRekord(std::string_view wiersz) {
  std::string_view reszta = wiersz;
  const std::string_view wersja = pole(reszta);
  if (wersja != "v1" && wersja != "v2") {
    return std::nullopt;
  }
  Rekord r;
  const std::string_view czas = pole(reszta);
  if (!czyCzas(czas)) {
    return std::nullopt;
  }
  r.czas = czas;
  const std::string_view numerPoziomu = pole(reszta);
  const std::optional<Poziom> poziom =
      numerPoziomu.size() == 1 ? poziomONumerze(numerPoziomu[0] - '0') : std::nullopt;
  if (!poziom) {
    return std::nullopt;
  }
  r.poziom = *poziom;
  const auto ucieczka = liczba(pole(reszta));
  const auto pogon = liczba(pole(reszta));
  if (wersja == "v2") {
    const std::string_view przebieg = pole(reszta);
    if (!czyPrzebieg(przebieg)) {
      return std::nullopt;
    }
    r.przebieg = przebieg;
  }
  if (!ucieczka || !pogon || !reszta.empty() || wiersz.back() == ' ') {
    return std::nullopt;
  }
  r.ruchyUcieczki = *ucieczka;
  r.ruchyPogoni = *pogon;
  return r;
}

bool czyNaglowek(std::string_view wiersz) {
  return wiersz.starts_with("# poscig: historia wynikow, format ");
}
