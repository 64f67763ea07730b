#include "ekran/tekstyEkranu.h"

#include "teksty/teksty.h"
#include "teksty/tlumaczenie.h"

const char* klawiszeWyboru() {
  return tlumacz("1: latwy  2: trudny  3: mistrz  s: wyniki  ?: pomoc  q: koniec");
}

const char* klawiszeGry(bool czekanie) {
  return !czekanie ? tlumacz(
                         "1-9, strzalki, hjklyubn: ruch  .: stoj  p: podpowiedz  s: wyniki  "
                         "?: pomoc  q: koniec")
                   : tlumacz(
                         "1-9, strzalki, hjklyubn: ruch  .: stoj  0: czekaj  p: podpowiedz  "
                         "s: wyniki  ?: pomoc  q: koniec");
}

const char* klawiszeZlapania() {
  return tlumacz("Dowolny klawisz: runda 2");
}

const char* klawiszePoMeczu() {
  return tlumacz("n: jeszcze raz  z: zmiana poziomu  r: przeglad  s: wyniki  q: koniec");
}

const char* klawiszePrzewijania() {
  return tlumacz("strzalki, PgUp, PgDn, Home, End: przewijanie  inny klawisz: powrot");
}

const char* klawiszeHistorii() {
  // TRANSLATORS: 1 is the newest of the recent matches, 0 the tenth; Enter
  // the newest.
  return tlumacz(
      "1-9, 0, Enter: przeglad meczu  strzalki, PgUp, PgDn, Home, End: przewijanie  "
      "inny klawisz: powrot");
}

std::string meczZHistorii(const std::string& czas, Poziom poziom) {
  // TRANSLATORS: a past match whose review is shown: its end (UTC) and its
  // level, e.g. "Mecz z 2026-12-15T09:15:55Z, Poziom 2 (trudny)".
  return sformatuj(tlumacz("Mecz z %s, %s"), czas.c_str(), nazwaPoziomu(poziom));
}

const char* opisWykresu() {
  // TRANSLATORS: under the review's chart: a column a turn, the first the
  // start of the match; its scale spans the match's own figures.
  return tlumacz(
      "Kolumna na ture, pierwsza to start meczu; skala siega od najmniejszej do najwiekszej "
      "liczby meczu.");
}

const char* tekstMeczuBezPrzebiegu() {
  return tlumacz("Ten mecz nie ma przegladu: jego zapis nie zawiera przebiegu (starsza wersja).");
}

const char* tekstUszkodzonegoPrzebiegu() {
  return tlumacz("Ten mecz nie ma przegladu: jego zapisany przebieg jest uszkodzony.");
}

const char* tekstWyboruPoziomu() {
  return tlumacz("Wybierz poziom: wcisnij 1, 2 albo 3 albo kliknij pole.");
}

const char* tekstPytaniaOKoniec() {
  return tlumacz("Przerwac mecz? Wynik nie zostanie zapisany. (t/n)");
}

const char* tekstOdmowyZTura() {
  return tlumacz("Ten ruch nie jest dozwolony; tura przepada, komputer sie ruszyl.");
}

std::string tekstCzekania(int ile) {
  if (ile < 2) {
    return tlumacz("Czekasz; komputer sie ruszyl.");
  }
  return sformatuj(tlumacz("Czekasz %d. ture z rzedu; komputer znow sie ruszyl."), ile);
}

std::string legenda(bool podpowiedzi) {
  std::string wiersz =
      sformatuj(tlumacz("%s: komputer  %s: ty"), literaKomputera(), literaGracza());
  if (podpowiedzi) {
    wiersz += tlumacz("  *: podpowiedz");
  }
  return wiersz;
}

std::string wierszStanuMeczu(Poziom poziom, int runda) {
  return sformatuj(runda == 1 ? tlumacz("%s, runda 1: uciekasz, komputer goni")
                              : tlumacz("%s, runda 2: gonisz, komputer ucieka"),
                   nazwaPoziomu(poziom));
}

std::string wierszRuchow(int runda, int ruchy, int ruchyUcieczki) {
  return runda == 1 ? sformatuj(tlumacz("Ruchy: %d"), ruchy)
                    : sformatuj(tlumacz("Ruchy: %d  (runda 1: %d)"), ruchy, ruchyUcieczki);
}

std::vector<WierszPomocy> wierszePomocy() {
  return {
      {"1-9", tlumacz("pole, na ktore chcesz sie ruszyc")},
      {tlumacz("strzalki"), tlumacz("ruch o jedno pole w tym kierunku")},
      {"h j k l", tlumacz("ruch w lewo, w dol, w gore, w prawo")},
      {"y u b n",
       tlumacz("ruch po skosie: w gore w lewo, w gore w prawo, w dol w lewo, w dol w prawo")},
      {tlumacz("klaw. num."), tlumacz("ruch w strone cyfry (NumLock wylaczony); 5 to postoj")},
      {tlumacz(". spacja"), tlumacz("zostajesz na miejscu")},
      {"0", tlumacz("czekaj (poziom trudny): komputer sie rusza, twoj licznik stoi")},
      {tlumacz("mysz"), tlumacz("klikniecie pola")},
      {"p", tlumacz("podpowiedz: klawisz najlepszego ruchu i szansa wygranej")},
      {"r", tlumacz("po meczu: jego przeglad, ruch po ruchu, wedlug dokladnej analizy")},
      {"s", tlumacz("historia wynikow; w niej 1-9, 0 albo Enter: przeglad jednego z ostatnich "
                    "meczow (1 i Enter: najnowszy, 0: dziesiaty)")},
      {"?", tlumacz("ta pomoc")},
      {"Ctrl-L", tlumacz("rysuje ekran od nowa")},
      {"q", tlumacz("koniec (w trakcie meczu po potwierdzeniu)")},
      {"1 2 3",
       tlumacz("przy wyborze poziomu: latwy (komputer losuje po twoim ruchu), trudny (rusza "
               "sie pierwszy, niewidocznie, wedlug swoich regul) albo mistrz (rusza sie "
               "pierwszy, niewidocznie, i gra strategia rownowagi: zadna gra nie da ci wiecej "
               "niz wartosc meczu)")},
  };
}

const char* zasadyWSkrocie() {
  return tlumacz(
      "Zasady: pionek rusza sie o jedno pole w dowolnym z osmiu kierunkow albo zostaje. W rundzie "
      "1 uciekasz przed komputerem, w rundzie 2 gonisz go. Wygrywasz, gdy zlapiesz go w mniej "
      "ruchach niz on ciebie. Na poziomie trudnym komputer rusza sie pierwszy, niewidocznie; 0 "
      "albo pole poza zasiegiem to czekanie: ruch komputera zostaje, a twoj licznik stoi.");
}

std::string prosbaOWiekszyTerminal(int kolumny, int wiersze, int potrzebneKolumny,
                                   int potrzebneWiersze) {
  return sformatuj(tlumacz("Terminal ma %dx%d; gra potrzebuje co najmniej %dx%d. Powieksz go "
                           "albo wyjdz klawiszami Ctrl-C."),
                   kolumny, wiersze, potrzebneKolumny, potrzebneWiersze);
}
