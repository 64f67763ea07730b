#include "opcje/opcje.h"

#include <getopt.h>

#include <cstring>
#include <limits>

namespace {

constexpr int opcjaBezZapisu = 1000;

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
    {nullptr, 0, nullptr, 0},
};
constexpr const char* krotkieOpcje = "+:hVzsr:apg:n:";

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

Opcje czytajOpcje(int argc, char* argv[]) {
  Opcje opcje;
  auto blad = [&opcje](std::string tekst) {
    if (opcje.blad.empty()) {
      opcje.blad = std::move(tekst);
    }
  };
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
    // The word that held the option (for a short option in a group, the group).
    const char* slowo = optind > indeksPrzed ? argv[optind - 1] : argv[indeksPrzed];
    switch (znak) {
      case 'h':
        opcje.pomoc = true;
        break;
      case 'V':
        opcje.wersja = true;
        break;
      case 'z':
        opcje.zasady = true;
        break;
      case 's':
        opcje.wyniki = true;
        break;
      case 'r':
        opcje.ziarno = czytajLiczbeBezZnaku(optarg);
        if (!opcje.ziarno) {
          blad("niepoprawne ziarno '" + std::string(optarg) +
               "': oczekiwano liczby od 0 do 4294967295");
        }
        break;
      case opcjaBezZapisu:
        opcje.bezZapisu = true;
        break;
      case 'a':
        opcje.analiza = true;
        break;
      case 'p':
        opcje.podpowiedzi = true;
        break;
      case 'g':
        if (std::strcmp(optarg, "1") == 0 || std::strcmp(optarg, "2") == 0) {
          opcje.grajSam = optarg[0] - '0';
        } else {
          blad("niepoprawny poziom '" + std::string(optarg) + "': oczekiwano 1 albo 2");
        }
        break;
      case 'n':
        opcje.mecze = czytajLiczbeBezZnaku(optarg);
        if (!opcje.mecze || *opcje.mecze == 0) {
          blad("niepoprawna liczba meczow '" + std::string(optarg) +
               "': oczekiwano liczby od 1 do 4294967295");
        }
        break;
      case ':':
        blad("opcja '" + nazwaOpcji(slowo, optopt) + "' wymaga argumentu");
        break;
      default:
        if (optopt != 0 && std::strncmp(slowo, "--", 2) == 0) {
          blad("opcja '" + nazwaOpcji(slowo, optopt) + "' nie przyjmuje argumentu");
        } else {
          blad("nieznana opcja '" + nazwaOpcji(slowo, optopt) + "'");
        }
        break;
    }
  }
  if (opcje.mecze && opcje.grajSam == 0) {
    blad("opcja '--mecze' dziala tylko z '--graj-sam'");
  }
  if (optind < argc) {
    blad("nieoczekiwany argument '" + std::string(argv[optind]) + "'");
  }
  return opcje;
}
