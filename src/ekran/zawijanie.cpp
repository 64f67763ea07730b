/*
 * Fits text to the terminal's width in four ways: running text, key lines, single table rows and
 * whole tables. Lengths are compared in bytes, so a character of several bytes uses up as many
 * places; only bajtyKolumn counts characters. Key items too wide for a line are handed to zawin,
 * which splits words first and turns non-breaking spaces into blanks afterwards. Nothing is kept
 * between calls.
 */
#include "ekran/zawijanie.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace {

// A width below 1 counts as 1, so every cutting loop below takes at least one byte per round and
// ends.
std::size_t szer(int szerokosc) {
  return static_cast<std::size_t>(szerokosc < 1 ? 1 : szerokosc);
}

std::vector<std::string> zawinSlowa(const std::string& tekst, int szerokosc);

// UTF-8 continuation bytes have the form 10xxxxxx.
bool dalszyBajt(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where a word longer than the line (more than `s` bytes) is cut: at most
// `s` bytes in, never inside a UTF-8 character (a path may hold any), and
// after the whole first character where that one alone is longer.
std::size_t ciecie(const std::string& slowo, std::size_t s) {
  std::size_t i = s;
  while (i > 0 && dalszyBajt(slowo[i])) {
    --i;
  }
  if (i == 0) {
    i = s + 1;
    while (i < slowo.size() && dalszyBajt(slowo[i])) {
      ++i;
    }
  }
  return i;
}

}  // namespace

std::vector<std::string> zawin(const std::string& tekst, int szerokosc) {
  // Replacing comes after wrapping, since a plain blank would be a place to break; it can only
  // shorten a line.
  const std::vector<std::string> wiersze = zawinSlowa(tekst, szerokosc);
  std::vector<std::string> wynik;
  for (const std::string& w : wiersze) {
    // A non-breaking space held its neighbours together; on the screen it
    // is a blank.
    std::string wiersz;
    for (std::size_t i = 0; i < w.size();) {
      if (w.compare(i, twardaSpacja.size(), twardaSpacja) == 0) {
        wiersz += ' ';
        i += twardaSpacja.size();
      } else {
        wiersz += w[i++];
      }
    }
    wynik.push_back(std::move(wiersz));
  }
  return wynik;
}

namespace {

std::vector<std::string> zawinSlowa(const std::string& tekst, int szerokosc) {
  const std::size_t s = szer(szerokosc);
  std::vector<std::string> wiersze;
  std::istringstream slowa(tekst);
  std::string wiersz;
  for (std::string slowo; slowa >> slowo;) {
    // The 1 is the joining blank. A word wider than the line always flushes here first, so its
    // pieces come out in order and its remainder starts a fresh line that later words may join.
    if (!wiersz.empty() && wiersz.size() + 1 + slowo.size() > s) {
      wiersze.push_back(wiersz);
      wiersz.clear();
    }
    while (slowo.size() > s) {
      const std::size_t czesc = ciecie(slowo, s);
      wiersze.push_back(slowo.substr(0, czesc));
      slowo.erase(0, czesc);
    }
    wiersz += (wiersz.empty() ? "" : " ") + slowo;
  }
  if (!wiersz.empty()) {
    wiersze.push_back(wiersz);
  }
  return wiersze;
}

}  // namespace

std::vector<std::string> zawinKlawisze(const std::string& tekst, int szerokosc) {
  const std::size_t s = szer(szerokosc);
  std::vector<std::string> wiersze;
  std::string wiersz;
  for (std::size_t poczatek = 0; poczatek < tekst.size();) {
    std::size_t koniec = tekst.find("  ", poczatek);
    if (koniec == std::string::npos) {
      koniec = tekst.size();
    }
    const std::string pozycja = tekst.substr(poczatek, koniec - poczatek);
    // A longer run of blanks still separates just two items.
    poczatek = tekst.find_first_not_of(' ', koniec);
    if (poczatek == std::string::npos) {
      poczatek = tekst.size();
    }
    // Happens when the text begins with two blanks.
    if (pozycja.empty()) {
      continue;
    }
    if (!wiersz.empty() && wiersz.size() + 2 + pozycja.size() > s) {
      wiersze.push_back(wiersz);
      wiersz.clear();
    }
    // The line before was flushed above, so overwriting `wiersz` loses nothing.
    if (pozycja.size() > s) {
      // Wrapped as text; the next item may follow its last line.
      std::vector<std::string> czesci = zawin(pozycja, szerokosc);
      wiersz = std::move(czesci.back());
      czesci.pop_back();
      wiersze.insert(wiersze.end(), czesci.begin(), czesci.end());
      continue;
    }
    wiersz += (wiersz.empty() ? "" : "  ") + pozycja;
  }
  if (!wiersz.empty()) {
    wiersze.push_back(wiersz);
  }
  return wiersze;
}

std::vector<std::string> zawinWiersz(const std::string& wiersz, int szerokosc, int wciecie) {
  const std::size_t s = szer(szerokosc);
  const std::size_t ile = wciecie < 0 ? 0 : static_cast<std::size_t>(wciecie);
  // At most half the width, so each further part has room for text and the remainder keeps
  // shrinking.
  const std::string przed(std::min(ile, s / 2), ' ');
  std::vector<std::string> wiersze;
  std::string reszta = wiersz;
  while (reszta.size() > s) {
    // The last blank that leaves some text before it on this line.
    std::size_t podzial = reszta.rfind(' ', s);
    const std::size_t tekst = reszta.find_first_not_of(' ');
    if (podzial == std::string::npos || tekst == std::string::npos || podzial <= tekst) {
      podzial = s;  // one word wider than the line is cut
    }
    std::string czesc = reszta.substr(0, podzial);
    czesc.erase(czesc.find_last_not_of(' ') + 1);
    wiersze.push_back(std::move(czesc));
    const std::size_t dalej = reszta.find_first_not_of(' ', podzial);
    // Only blanks were left; they make no line of their own.
    if (dalej == std::string::npos) {
      return wiersze;
    }
    reszta = przed + reszta.substr(dalej);
  }
  wiersze.push_back(reszta);
  return wiersze;
}

std::size_t bajtyKolumn(std::string_view wiersz, int kolumny) {
  std::size_t i = 0;
  for (int k = 0; k < kolumny && i < wiersz.size(); ++k) {
    ++i;
    while (i < wiersz.size() && dalszyBajt(wiersz[i])) {
      ++i;
    }
  }
  return i;
}

std::vector<std::string> zawinTabele(const std::vector<std::string>& wiersze, int szerokosc,
                                     int wciecie) {
  const std::size_t s = szer(szerokosc);
  std::size_t dlugosc = 0;
  for (const std::string& w : wiersze) {
    dlugosc = std::max(dlugosc, w.size());
  }
  if (dlugosc <= s) {
    return wiersze;
  }
  const std::size_t wciete = std::min(wciecie < 0 ? 0 : static_cast<std::size_t>(wciecie), s / 2);
  // Blank in every row (or past its end).
  std::vector<bool> pusta(dlugosc + 1, true);
  for (const std::string& w : wiersze) {
    for (std::size_t c = 0; c < w.size(); ++c) {
      pusta[c] = pusta[c] && w[c] == ' ';
    }
  }
  // The parts' columns: [od, do) each.
  std::vector<std::pair<std::size_t, std::size_t>> czesci;
  // Only the first part has the full width; later ones lose the indent. For the single row "ab
  // cdefgh  ij" with width 11 and indent 2, the blanks at 10 and 11 end the first part at 10, and
  // the next covers 12 to 14.
  for (std::size_t od = 0, miejsce = s; od < dlugosc; miejsce = s - wciete) {
    std::size_t koniec = dlugosc;
    if (dlugosc - od > miejsce) {
      koniec = od + miejsce;  // cut at the width unless a gap between columns comes first
      for (std::size_t c = od + miejsce; c > od; --c) {
        if (pusta[c] && pusta[c - 1]) {
          koniec = c - 1;
          break;
        }
      }
    }
    czesci.emplace_back(od, koniec);
    od = koniec;
    while (od < dlugosc && pusta[od]) {
      ++od;
    }
  }
  std::vector<std::string> wynik;
  for (const std::string& w : wiersze) {
    for (std::size_t i = 0; i < czesci.size(); ++i) {
      const auto [od, koniec] = czesci[i];
      std::string czesc = od < w.size() ? w.substr(od, koniec - od) : std::string();
      czesc.erase(czesc.find_last_not_of(' ') + 1);
      // The first part is kept even when empty, so every row yields a line; empty further parts
      // are dropped.
      if (i == 0) {
        wynik.push_back(std::move(czesc));
      } else if (!czesc.empty()) {
        wynik.push_back(std::string(wciete, ' ') + czesc);
      }
    }
  }
  return wynik;
}
