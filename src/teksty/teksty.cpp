#include "teksty/teksty.h"

#include "mecz/werdykt.h"
#include "teksty/tlumaczenie.h"
#include "teksty/ulamek.h"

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
