#include "opcje/opcje.h"

#include <getopt.h>

#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

#include "historia/statystyki.h"
#include "teksty/tlumaczenie.h"

namespace {

constexpr int opcjaBezZapisu = 1000;
constexpr int opcjaPoziomu = 1001;
constexpr int opcjaPrzegladu = 1002;
constexpr int opcjaPrzegladuMeczu = 1003;
constexpr int opcjaDrugiejProby = 1004;

const option dlugieOpcje[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"zasady", no_argument, nullptr, 'z'},
    {"wyniki", no_argument, nullptr, 's'},
    {"ziarno", required_argument, nullptr, 'r'},
    {"bez-zapisu", no_argument, nullptr, opcjaBezZapisu},
    {"analiza", no_argument, nullptr, 'a'},
    {"podpowiedzi", no_argument, nullptr, 'p'},
    {"graj-sam", required_argument, nullptr, 'g'},
    {"mecze", required_argument, nullptr, 'n'},
    {"ekran", no_argument, nullptr, 'e'},
    {"poziom", required_argument, nullptr, opcjaPoziomu},
    {"przeglad", no_argument, nullptr, opcjaPrzegladu},
    {"przeglad-meczu", required_argument, nullptr, opcjaPrzegladuMeczu},
    {"druga-proba", required_argument, nullptr, opcjaDrugiejProby},
    // The same options by their English names.
    {"rules", no_argument, nullptr, 'z'},
    {"scores", no_argument, nullptr, 's'},
    {"seed", required_argument, nullptr, 'r'},
    {"no-record", no_argument, nullptr, opcjaBezZapisu},
    {"analysis", no_argument, nullptr, 'a'},
    {"hints", no_argument, nullptr, 'p'},
    {"autoplay", required_argument, nullptr, 'g'},
    {"matches", required_argument, nullptr, 'n'},
    {"full-screen", no_argument, nullptr, 'e'},
    {"level", required_argument, nullptr, opcjaPoziomu},
    {"review", no_argument, nullptr, opcjaPrzegladu},
    {"review-match", required_argument, nullptr, opcjaPrzegladuMeczu},
    {"retry", required_argument, nullptr, opcjaDrugiejProby},
    {nullptr, 0, nullptr, 0},
};
constexpr const char* krotkieOpcje = "+:hVzsr:apg:n:e";

// The option as the player typed it: "--name" without "=value", or "-x".
std::string nazwaOpcji(const char* slowo, int znak) {
  if (slowo != nullptr && std::strncmp(slowo, "--", 2) == 0) {
    const char* rowna = std::strchr(slowo, '=');
    return rowna != nullptr ? std::string(slowo, rowna) : std::string(slowo);
  }
  return std::string("-") + static_cast<char>(znak);
}

}  // namespace

std::optional<std::uint32_t> czytajLiczbeBezZnaku(const char* tekst) {
  if (tekst == nullptr || *tekst == '\0') {
    return std::nullopt;
  }
  std::uint64_t liczba = 0;
  for (const char* c = tekst; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') {
      return std::nullopt;
    }
    liczba = liczba * 10 + static_cast<std::uint64_t>(*c - '0');
    if (liczba > std::numeric_limits<std::uint32_t>::max()) {
      return std::nullopt;
    }
  }
  return static_cast<std::uint32_t>(liczba);
}

namespace {

// The long options that begin with `poczatek`, as "--a, --b". An
// abbreviation is ambiguous when they are more than one option: the Polish
// and the English name of one option (--analiza, --analysis) are not.
std::string pasujace(std::string_view poczatek) {
  std::string lista;
  for (const option* o = dlugieOpcje; o->name != nullptr; ++o) {
    if (std::string_view(o->name).starts_with(poczatek)) {
      lista += (lista.empty() ? "--" : ", --") + std::string(o->name);
    }
  }
  return lista;
}

// The level written as one digit, as the menu takes it ("1", "2" or "3");
// std::nullopt for anything else.
std::optional<Poziom> poziomZTekstu(const char* tekst) {
  if (tekst[0] == '\0' || tekst[1] != '\0') {
    return std::nullopt;
  }
  return poziomONumerze(tekst[0] - '0');
}

// An option that changes how a game is played, as typed, and which of them.
struct Modyfikator {
  std::string nazwa;
  int znak;
};

// Whether the option changes anything in the chosen action: the seed acts
// on any game, the hints and the history only on the player's own game,
// the review only on the dialogue's, the number of matches only on the
// game playing by itself.
bool dziala(int znak, const Opcje& o) {
  const bool grajacy =
      !o.wersja && !o.zasady && !o.wyniki && !o.przegladMeczu && !o.drugaProba && !o.analiza;
  switch (znak) {
    case 'r':
      return grajacy;
    case 'n':
      return grajacy && o.grajSam.has_value();
    case opcjaPrzegladu:
      return grajacy && !o.grajSam && !o.ekran;
    default:
      return grajacy && !o.grajSam;
  }
}

}  // namespace

Opcje czytajOpcje(int argc, char* argv[]) {
  Opcje opcje;
  auto blad = [&opcje](std::string tekst) {
    if (opcje.blad.empty()) {
      opcje.blad = std::move(tekst);
    }
  };
  // The action options as typed, in the order in which they win.
  std::string wpisaneAkcje[8];
  // Two different actions on one line are a usage error: the first typed,
  // and the error that the next one makes.
  int pierwszaAkcja = -1;
  std::string dwieAkcje;
  std::vector<Modyfikator> modyfikatory;
  // getopt_long keeps its place in globals of the C library; 0 starts it
  // afresh, so that the command line can be read more than once.
  optind = 0;
  opterr = 0;
  for (;;) {
    const int indeksPrzed = optind == 0 ? 1 : optind;
    const int znak = getopt_long(argc, argv, krotkieOpcje, dlugieOpcje, nullptr);
    if (znak == -1) {
      break;
    }
    // The word that held the option (for a short option in a group, the
    // group); its argument may follow in the next word. Nothing is permuted
    // ("+"), so it is the word where getopt_long began.
    const char* slowo = argv[indeksPrzed];
    const std::string nazwa = nazwaOpcji(slowo, znak);
    auto akcja = [&](int ktora) {
      if (wpisaneAkcje[ktora].empty()) {
        wpisaneAkcje[ktora] = nazwa;
      }
      if (pierwszaAkcja < 0) {
        pierwszaAkcja = ktora;
      } else if (ktora != pierwszaAkcja && dwieAkcje.empty()) {
        dwieAkcje = sformatuj(tlumacz("opcja '%s' nie dziala z '%s'"), nazwa.c_str(),
                              wpisaneAkcje[pierwszaAkcja].c_str());
      }
    };
    switch (znak) {
      case 'h':
        opcje.pomoc = true;
        break;
      case 'V':
        opcje.wersja = true;
        akcja(0);
        break;
      case 'z':
        opcje.zasady = true;
        akcja(1);
        break;
      case 's':
        opcje.wyniki = true;
        akcja(2);
        break;
      case 'r':
        opcje.ziarno = czytajLiczbeBezZnaku(optarg);
        if (!opcje.ziarno) {
          blad(sformatuj(tlumacz("niepoprawne ziarno '%s': oczekiwano liczby od 0 do 4294967295"),
                         optarg));
        }
        modyfikatory.push_back({nazwa, znak});
        break;
      case opcjaBezZapisu:
        opcje.bezZapisu = true;
        modyfikatory.push_back({nazwa, znak});
        break;
      case opcjaPrzegladuMeczu:
      case opcjaDrugiejProby: {
        std::optional<int>& mecz =
            znak == opcjaPrzegladuMeczu ? opcje.przegladMeczu : opcje.drugaProba;
        const std::optional<std::uint32_t> n = czytajLiczbeBezZnaku(optarg);
        if (n && *n >= 1 && *n <= ostatnieMecze) {
          mecz = static_cast<int>(*n);
        } else {
          blad(sformatuj(tlumacz("niepoprawny numer meczu '%s': oczekiwano liczby od 1 do %d"),
                         optarg, static_cast<int>(ostatnieMecze)));
        }
        akcja(znak == opcjaPrzegladuMeczu ? 3 : 4);
        break;
      }
      case opcjaPrzegladu:
        opcje.przeglad = true;
        modyfikatory.push_back({nazwa, znak});
        break;
      case 'a':
        opcje.analiza = true;
        akcja(5);
        break;
      case 'p':
        opcje.podpowiedzi = true;
        modyfikatory.push_back({nazwa, znak});
        break;
      case 'g':
        if (const std::optional<Poziom> p = poziomZTekstu(optarg)) {
          opcje.grajSam = p;
        } else {
          blad(sformatuj(tlumacz("niepoprawny poziom '%s': oczekiwano 1, 2 albo 3"), optarg));
        }
        akcja(6);
        break;
      case opcjaPoziomu:
        if (const std::optional<Poziom> p = poziomZTekstu(optarg)) {
          opcje.poziom = p;
        } else {
          blad(sformatuj(tlumacz("niepoprawny poziom '%s': oczekiwano 1, 2 albo 3"), optarg));
        }
        modyfikatory.push_back({nazwa, znak});
        break;
      case 'e':
        opcje.ekran = true;
        akcja(7);
        break;
      case 'n':
        opcje.mecze = czytajLiczbeBezZnaku(optarg);
        if (!opcje.mecze || *opcje.mecze == 0) {
          blad(sformatuj(
              tlumacz("niepoprawna liczba meczow '%s': oczekiwano liczby od 1 do 4294967295"),
              optarg));
        }
        modyfikatory.push_back({nazwa, znak});
        break;
      case ':':
        blad(sformatuj(tlumacz("opcja '%s' wymaga argumentu"), nazwaOpcji(slowo, optopt).c_str()));
        break;
      default:
        if (optopt != 0 && std::strncmp(slowo, "--", 2) == 0) {
          blad(sformatuj(tlumacz("opcja '%s' nie przyjmuje argumentu"),
                         nazwaOpcji(slowo, optopt).c_str()));
        } else if (const std::string dlugie = nazwaOpcji(slowo, optopt);
                   dlugie.starts_with("--") &&
                   pasujace(dlugie.substr(2)).find(',') != std::string::npos) {
          blad(sformatuj(tlumacz("niejednoznaczna opcja '%s': pasuje do %s"), dlugie.c_str(),
                         pasujace(dlugie.substr(2)).c_str()));
        } else {
          blad(sformatuj(tlumacz("nieznana opcja '%s'"), dlugie.c_str()));
        }
        break;
    }
  }
  // One rule for every option that changes how a game is played: given
  // where it changes nothing, it is a usage error, not silently ignored.
  const std::string* wybrana = nullptr;
  for (const std::string& a : wpisaneAkcje) {
    if (wybrana == nullptr && !a.empty()) {
      wybrana = &a;
    }
  }
  for (const Modyfikator& m : modyfikatory) {
    if (dziala(m.znak, opcje)) {
      continue;
    }
    if (wybrana == nullptr) {
      blad(sformatuj(tlumacz("opcja '%s' dziala tylko z '--graj-sam'"), m.nazwa.c_str()));
    } else {
      blad(sformatuj(tlumacz("opcja '%s' nie dziala z '%s'"), m.nazwa.c_str(), wybrana->c_str()));
    }
  }
  if (!dwieAkcje.empty()) {
    blad(dwieAkcje);
  }
  if (optind < argc) {
    blad(sformatuj(tlumacz("nieoczekiwany argument '%s'"), argv[optind]));
  }
  return opcje;
}
