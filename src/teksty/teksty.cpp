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

const char* nazwaPoziomu(int poziom) {
  switch (poziom) {
    case 1:
      return tlumacz("Poziom 1 (latwy)");
    case 2:
      return tlumacz("Poziom 2 (trudny)");
    default:
      return tlumacz("Poziom 3 (mistrz)");
  }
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

const char* tekstPotwierdzeniaPoziomu(int poziom) {
  if (poziom == 3) {
    return tlumacz("Mistrz? OK, jedziemy.");
  }
  return poziom == 1 ? tlumacz("Latwy? OK, jedziemy.") : tlumacz("Trudny? OK, jedziemy.");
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
  switch (werdykt(ruchyUcieczki, ruchyPogoni)) {
    case Werdykt::wygrana:
      wiersze.insert(wiersze.end(), {tlumacz("Wygrales."), tlumacz("8)")});
      break;
    case Werdykt::przegrana:
      wiersze.insert(wiersze.end(), {tlumacz("Przegrales."), tlumacz(":/")});
      break;
    case Werdykt::remis:
      wiersze.insert(wiersze.end(), {tlumacz("Remis."), tlumacz(":J")});
      break;
  }
  return wiersze;
}

std::string tekstZlapania(int runda, int ruchy) {
  return sformatuj(runda == 1 ? tlumaczN("Komputer zlapal cie po %d ruchu.",
                                         "Komputer zlapal cie po %d ruchach.", liczbaRuchow(ruchy))
                              : tlumaczN("Zlapales komputer po %d ruchu.",
                                         "Zlapales komputer po %d ruchach.", liczbaRuchow(ruchy)),
                   ruchy);
}

std::vector<std::string> wierszeWyniku(int ruchyUcieczki, int ruchyPogoni) {
  std::vector<std::string> wiersze{tekstZlapania(1, ruchyUcieczki), tekstZlapania(2, ruchyPogoni)};
  switch (werdykt(ruchyUcieczki, ruchyPogoni)) {
    case Werdykt::wygrana:
      wiersze.emplace_back(tlumacz("Wygrales."));
      break;
    case Werdykt::przegrana:
      wiersze.emplace_back(tlumacz("Przegrales."));
      break;
    case Werdykt::remis:
      wiersze.emplace_back(tlumacz("Remis."));
      break;
  }
  return wiersze;
}

std::string podpowiedz(const Decyzja& decyzja) {
  const std::string szansa = ulamek(100.0 * decyzja.wartosc.wygrana, 2);
  if (decyzja.ruch == odmowa) {
    return sformatuj(
        tlumacz("Podpowiedz: wpis odrzucony (np. 0); wygrana przy najlepszej grze: %s%%."),
        szansa.c_str());
  }
  return sformatuj(tlumacz("Podpowiedz: pole %d; wygrana przy najlepszej grze: %s%%."),
                   decyzja.ruch, szansa.c_str());
}

std::string podpowiedzMistrza(const StanRownowagi& stan) {
  const std::string wynik = ulamek(100.0 * stan.wartosc, 2);
  // The cells worth playing; a chance below a billionth is none.
  std::vector<int> pola;
  bool rowne = true;
  for (int c = 1; c <= 9; ++c) {
    if (stan.gracz[static_cast<std::size_t>(c)] > 1e-9) {
      pola.push_back(c);
    }
  }
  for (const int c : pola) {
    rowne = rowne &&
            std::fabs(stan.gracz[static_cast<std::size_t>(c)] * static_cast<double>(pola.size()) -
                      1.0) < 1e-9;
  }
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
      lista += " (" + ulamek(100.0 * stan.gracz[static_cast<std::size_t>(pola[i])], 1) + "%)";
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
