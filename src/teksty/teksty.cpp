#include "teksty/teksty.h"

#include "analiza/tekst.h"
#include "mecz/werdykt.h"

const char* tekstPowitania() {
  return "Hejka. Zasady gry znajdziesz w pliku readme.txt. W pierwszej rundzie uciekasz, w drugiej "
         "gonisz. Wpisujesz numer pola, na ktore chcesz sie ruszyc i wciskasz ENTER. No dobra, "
         "gramy.";
}

const char* tekstPytaniaOPoziom() {
  return "Podaj odpowiednia liczbe: 1, jesli chcesz latwy poziom trudnosci; 2, jesli trudny.";
}

const char* tekstPotwierdzeniaPoziomu(int poziom) {
  return poziom == 1 ? "Latwy? OK, jedziemy." : "Trudny? OK, jedziemy.";
}

const char* tekstBrakuPoziomu() {
  return "Takiego poziomu chyba nie ma.";
}

const char* tekstPytaniaORuch() {
  return "Podaj numer pola, w ktore chcesz sie przesunac.";
}

const char* tekstOdmowy() {
  return "Ten ruch nie jest dozwolony.";
}

std::string wierszKoncaRundy(int runda, int ruchy) {
  return (runda == 1 ? "Zostales zlapany. Ilosc ruchow: " : "Zlapales go. Ilosc ruchow: ") +
         std::to_string(ruchy) + ".";
}

const char* tekstZmianyRol() {
  return "OK. Teraz ty scigasz, a komputer jest sciganym.";
}

std::vector<std::string> wierszeRaportu(int ruchyUcieczki, int ruchyPogoni) {
  std::vector<std::string> wiersze{
      "Zostales zlapany po " + std::to_string(ruchyUcieczki) + " ruchach.",
      "Zlapales go po " + std::to_string(ruchyPogoni) + " ruchach.", "????????????"};
  switch (werdykt(ruchyUcieczki, ruchyPogoni)) {
    case Werdykt::wygrana:
      wiersze.insert(wiersze.end(), {"Wygrales.", "8)"});
      break;
    case Werdykt::przegrana:
      wiersze.insert(wiersze.end(), {"Przegrales.", ":/"});
      break;
    case Werdykt::remis:
      wiersze.insert(wiersze.end(), {"Remis.", ":J"});
      break;
  }
  return wiersze;
}

std::string podpowiedz(const Decyzja& decyzja) {
  const std::string ruch =
      decyzja.ruch == odmowa ? "wpis odrzucony (np. 0)" : "pole " + std::to_string(decyzja.ruch);
  return "Podpowiedz: " + ruch +
         "; wygrana przy najlepszej grze: " + ulamek(100.0 * decyzja.wartosc.wygrana, 2) + "%.";
}
