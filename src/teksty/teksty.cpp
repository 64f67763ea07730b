#include "teksty/teksty.h"

#include <cmath>

#include "mecz/werdykt.h"
#include "teksty/tlumaczenie.h"
#include "teksty/ulamek.h"

namespace {

unsigned long liczbaRuchow(int n) {
  return static_cast<unsigned long>(n < 0 ? 0 : n);
}

}  // namespace

const char* nazwaPoziomu(Poziom poziom) {
  switch (poziom) {
    case Poziom::latwy:
      return tlumacz("Poziom 1 (latwy)");
    case Poziom::trudny:
      return tlumacz("Poziom 2 (trudny)");
    case Poziom::mistrz:
      return tlumacz("Poziom 3 (mistrz)");
  }
  return "";
}

const char* krotkaNazwaPoziomu(Poziom poziom) {
  switch (poziom) {
    case Poziom::latwy:
      return tlumaczK("poziom", "latwy");
    case Poziom::trudny:
      return tlumaczK("poziom", "trudny");
    case Poziom::mistrz:
      return tlumaczK("poziom", "mistrz");
  }
  return "";
}

const char* tekstPowitania() {
  return tlumacz(
      "Hejka. Zasady gry znajdziesz w pliku readme.txt. W pierwszej rundzie uciekasz, w drugiej "
      "gonisz. Wpisujesz numer pola, na ktore chcesz sie ruszyc i wciskasz ENTER. No dobra, "
      "gramy.");
}

const char* literaKomputera() {
  // TRANSLATORS: the computer's piece on the board, one letter that your
  // language's word for the computer begins with.
  return tlumaczK("plansza", "K");
}

const char* literaGracza() {
  // TRANSLATORS: the player's piece on the board, one letter for "you",
  // other than the computer's.
  return tlumaczK("plansza", "T");
}

const char* tekstPytaniaOPoziom() {
  return tlumacz(
      "Podaj odpowiednia liczbe: 1, jesli chcesz latwy poziom trudnosci; 2, jesli trudny.");
}

const char* tekstPotwierdzeniaPoziomu(Poziom poziom) {
  switch (poziom) {
    case Poziom::latwy:
      return tlumacz("Latwy? OK, jedziemy.");
    case Poziom::trudny:
      return tlumacz("Trudny? OK, jedziemy.");
    case Poziom::mistrz:
      return tlumacz("Mistrz? OK, jedziemy.");
  }
  return "";
}

const char* tekstBrakuPoziomu() {
  return tlumacz("Takiego poziomu chyba nie ma.");
}

const char* tekstPytaniaORuch() {
  return tlumacz("Podaj numer pola, w ktore chcesz sie przesunac.");
}

const char* tekstOdmowy() {
  return tlumacz("Ten ruch nie jest dozwolony.");
}

std::string wierszKoncaRundy(int runda, int ruchy) {
  return sformatuj(runda == 1 ? tlumacz("Zostales zlapany. Ilosc ruchow: %d.")
                              : tlumacz("Zlapales go. Ilosc ruchow: %d."),
                   ruchy);
}

const char* tekstZmianyRol() {
  return tlumacz("OK. Teraz ty scigasz, a komputer jest sciganym.");
}

std::vector<std::string> wierszeRaportu(int ruchyUcieczki, int ruchyPogoni) {
  const auto n = [](int ruchy) { return static_cast<unsigned long>(ruchy < 0 ? 0 : ruchy); };
  std::vector<std::string> wiersze{
      sformatuj(tlumaczN("Zostales zlapany po %d ruchach.", "Zostales zlapany po %d ruchach.",
                         n(ruchyUcieczki)),
                ruchyUcieczki),
      sformatuj(
          tlumaczN("Zlapales go po %d ruchach.", "Zlapales go po %d ruchach.", n(ruchyPogoni)),
          ruchyPogoni),
      "????????????"};
  const SlowaWerdyktu slowa = slowaWerdyktu(werdykt(ruchyUcieczki, ruchyPogoni));
  wiersze.insert(wiersze.end(), {slowa.zdanie, slowa.minka});
  return wiersze;
}

SlowaWerdyktu slowaWerdyktu(Werdykt w) {
  switch (w) {
    case Werdykt::wygrana:
      return {tlumacz("Wygrales."), tlumacz("8)"), tlumaczK("wynik", "wygrana")};
    case Werdykt::przegrana:
      return {tlumacz("Przegrales."), tlumacz(":/"), tlumaczK("wynik", "przegrana")};
    case Werdykt::remis:
      return {tlumacz("Remis."), tlumacz(":J"), tlumaczK("wynik", "remis")};
  }
  return {"", "", ""};
}

std::string tekstZlapania(int runda, int ruchy) {
  return sformatuj(runda == 1 ? tlumaczN("Komputer zlapal cie po %d ruchu.",
                                         "Komputer zlapal cie po %d ruchach.", liczbaRuchow(ruchy))
                              : tlumaczN("Zlapales komputer po %d ruchu.",
                                         "Zlapales komputer po %d ruchach.", liczbaRuchow(ruchy)),
                   ruchy);
}

std::vector<std::string> wierszeWyniku(int ruchyUcieczki, int ruchyPogoni) {
  return {tekstZlapania(1, ruchyUcieczki), tekstZlapania(2, ruchyPogoni),
          slowaWerdyktu(werdykt(ruchyUcieczki, ruchyPogoni)).zdanie};
}

namespace {

// The hint of a level with a best entry: the cell or the wait, each named
// as its medium takes it, and the chance of a win.
std::string podpowiedzSzansy(const Podpowiedz& p, Medium medium) {
  const std::string szansa = ulamek(100.0 * p.wartosc, 2);
  int pole = 0;
  for (int c = 1; c <= 9; ++c) {
    if ((polaPodpowiedzi(p) >> c & 1) != 0) {
      pole = c;
    }
  }
  switch (medium) {
    case Medium::ekran:
      return p.czekaj ? sformatuj(tlumacz("Podpowiedz: wcisnij 0 (czekaj); szansa wygranej %s%%."),
                                  szansa.c_str())
                      : sformatuj(tlumacz("Podpowiedz: wcisnij %d; szansa wygranej %s%%."), pole,
                                  szansa.c_str());
    case Medium::strona:
      if (p.czekaj) {
        return sformatuj(tlumacz("Podpowiedz: Czekaj; wygrana przy najlepszej grze: %s%%."),
                         szansa.c_str());
      }
      break;
    case Medium::konsola:
      if (p.czekaj) {
        return sformatuj(
            tlumacz("Podpowiedz: wpis odrzucony (np. 0); wygrana przy najlepszej grze: %s%%."),
            szansa.c_str());
      }
      break;
  }
  return sformatuj(tlumacz("Podpowiedz: pole %d; wygrana przy najlepszej grze: %s%%."), pole,
                   szansa.c_str());
}

// The master's hint: the player's equilibrium strategy in words (the cell,
// or the cells and their chances) and the match's expected score with both
// sides playing best from there.
std::string podpowiedzWyniku(const Podpowiedz& p, Medium medium) {
  // On the full screen a cell and its chance never part at a line's end.
  const char* przedSzansa = medium == Medium::ekran ? "\xC2\xA0(" : " (";
  const std::string wynik = ulamek(100.0 * p.wartosc, 2);
  std::vector<int> pola;
  for (int c = 1; c <= 9; ++c) {
    if ((polaPodpowiedzi(p) >> c & 1) != 0) {
      pola.push_back(c);
    }
  }
  const bool rowne = rowneSzanse(p);
  if (pola.size() == 1) {
    return sformatuj(
        tlumacz("Podpowiedz: pole %d; oczekiwany wynik przy najlepszej grze obu stron: %s%%."),
        pola[0], wynik.c_str());
  }
  std::string lista;
  for (std::size_t i = 0; i < pola.size(); ++i) {
    if (i > 0) {
      lista += i + 1 == pola.size() && rowne ? tlumacz(" albo ") : ", ";
    }
    lista += std::to_string(pola[i]);
    if (!rowne) {
      lista += przedSzansa + ulamek(100.0 * p.pola[static_cast<std::size_t>(pola[i])], 1) + "%)";
    }
  }
  if (rowne) {
    return sformatuj(tlumacz("Podpowiedz: pole %s, kazde z szansa 1/%zu; oczekiwany wynik przy "
                             "najlepszej grze obu stron: %s%%."),
                     lista.c_str(), pola.size(), wynik.c_str());
  }
  return sformatuj(
      tlumacz("Podpowiedz: losuj pole: %s; oczekiwany wynik przy najlepszej grze obu stron: %s%%."),
      lista.c_str(), wynik.c_str());
}

}  // namespace

std::string tekstPodpowiedzi(const Podpowiedz& p, Medium medium) {
  switch (p.rodzaj) {
    case RodzajPodpowiedzi::szansaWygranej:
      return podpowiedzSzansy(p, medium);
    case RodzajPodpowiedzi::oczekiwanyWynik:
      return podpowiedzWyniku(p, medium);
  }
  return "";
}
