#include "ekran/tekstyEkranu.h"

#include <utility>

#include "teksty/teksty.h"
#include "teksty/tlumaczenie.h"

// Two blanks part the entries of a key line and a single blank stays inside one. zawinKlawisze
// splits on exactly that, so a new entry must keep the spacing.
const char* klawiszeWyboru() {
  return tlumacz("1: latwy  2: trudny  3: mistrz  s: wyniki  ?: pomoc  q: koniec");
}

// Both variants are written out whole instead of inserting the entry for 0, so each is translated
// as one text. A key added to one has to be added to the other.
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

namespace {

// The keys that scroll, as the key lines name them.
std::string nazwyPrzewijania(const KlawiszePrzewijania& k) {
  std::string nazwy = std::string(tlumacz("strzalki")) + ", " + tlumacz("spacja");
  for (const auto& [jest, nazwa] :
       {std::pair{k.pgUp, "PgUp"}, {k.pgDn, "PgDn"}, {k.home, "Home"}, {k.end, "End"}}) {
    if (jest) {
      nazwy += std::string(", ") + nazwa;
    }
  }
  return nazwy;
}

}  // namespace

std::string klawiszePrzewijania(const KlawiszePrzewijania& k) {
  // TRANSLATORS: %s lists the keys that scroll: "strzalki, spacja" and
  // those of PgUp, PgDn, Home, End that the terminal has.
  return sformatuj(tlumacz("%s: przewijanie  inny klawisz: powrot"), nazwyPrzewijania(k).c_str());
}

std::string klawiszeHistorii(const KlawiszePrzewijania& k) {
  // TRANSLATORS: 1 is the newest of the recent matches, 0 the tenth; Enter
  // the newest. %s lists the keys that scroll, as in "%s: przewijanie".
  return sformatuj(tlumacz("1-9, 0, Enter: przeglad meczu  %s: przewijanie  inny klawisz: powrot"),
                   nazwyPrzewijania(k).c_str());
}

std::string klawiszePrzegladu(const KlawiszePrzewijania& k) {
  // TRANSLATORS: d opens the second try at the reviewed match's mistakes;
  // %s lists the keys that scroll, as in "%s: przewijanie".
  return sformatuj(tlumacz("d: druga proba  %s: przewijanie  inny klawisz: powrot"),
                   nazwyPrzewijania(k).c_str());
}

const char* klawiszeProby(bool czekanie) {
  return !czekanie ? tlumacz("1-9: pole  q: powrot do przegladu")
                   : tlumacz("1-9: pole  0: czekaj  q: powrot do przegladu");
}

const char* klawiszeDalejProby() {
  return tlumacz("inny klawisz: dalej  q: powrot do przegladu");
}

std::string meczZHistorii(const std::string& czas, Poziom poziom) {
  // The record's time, 2026-12-15T09:15:55Z, to the minute as people
  // write it: 2026-12-15 09:15 UTC.
  const bool iso = czas.size() == 20 && czas[10] == 'T' && czas[19] == 'Z';
  const std::string kiedy = iso ? czas.substr(0, 10) + " " + czas.substr(11, 5) + " UTC" : czas;
  // TRANSLATORS: a past match whose review is shown: its end and its
  // level, e.g. "Mecz rozegrany 2026-12-15 09:15 UTC, Poziom 2 (trudny)".
  return sformatuj(tlumacz("Mecz rozegrany %s, %s"), kiedy.c_str(), nazwaPoziomu(poziom));
}

const char* opisWykresu(bool kazdaTura) {
  if (!kazdaTura) {
    // TRANSLATORS: under the review's chart when the match has more turns
    // than the screen has columns: the columns show turns at even steps,
    // the first the start of the match, the last its end.
    return tlumacz(
        "Tur jest wiecej niz kolumn: kolumny pokazuja tury co pewien odstep, pierwsza start "
        "meczu, ostatnia jego koniec; skala siega od najmniejszej do najwiekszej liczby meczu.");
  }
  // TRANSLATORS: under the review's chart: a column a turn, the first the
  // start of the match; its scale spans the match's own figures.
  return tlumacz(
      "Kolumna na ture, pierwsza to start meczu; skala siega od najmniejszej do najwiekszej "
      "liczby meczu.");
}

const char* tekstMeczuBezPrzebiegu() {
  return tlumacz(
      "Ten mecz nie ma przegladu: jego zapis nie zawiera ruchow (zapisala go starsza wersja "
      "albo mecz byl bardzo dlugi).");
}

const char* tekstUszkodzonegoPrzebiegu() {
  return tlumacz("Ten mecz nie ma przegladu: jego zapisany przebieg jest uszkodzony.");
}

const char* tekstWyboruPoziomu() {
  return tlumacz("Wybierz poziom: wcisnij 1, 2 lub 3 albo kliknij pole.");
}

const char* tekstPytaniaOKoniec() {
  return tlumacz("Przerwac mecz? Wynik nie zostanie zapisany. (t/n)");
}

std::string legenda(bool podpowiedzi, bool niewidziany, int szerokosc) {
  const std::string podpowiedz = podpowiedzi ? tlumacz("  *: podpowiedz") : "";
  if (niewidziany) {
    // TRANSLATORS: the legend while the computer's letter, drawn dim,
    // stands where it was last seen (turns went by without a board).
    std::string wiersz = sformatuj(tlumacz("%s: komputer (tu ostatnio)  %s: ty"), literaKomputera(),
                                   literaGracza()) +
                         podpowiedz;
    if (static_cast<int>(wiersz.size()) <= szerokosc) {
      return wiersz;
    }
  }
  return sformatuj(tlumacz("%s: komputer  %s: ty"), literaKomputera(), literaGracza()) + podpowiedz;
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
      {"d", tlumacz("w przegladzie: druga proba kazdego bledu meczu, od planszy, ktora wtedy "
                    "widziales")},
      {"s", tlumacz("historia wynikow; w niej 1-9, 0 albo Enter: przeglad jednego z ostatnich "
                    "meczow (1 i Enter: najnowszy, 0: dziesiaty)")},
      {"?", tlumacz("ta pomoc")},
      {"Ctrl-L", tlumacz("rysuje ekran od nowa")},
      {"q, Ctrl-D", tlumacz("koniec (w trakcie meczu po potwierdzeniu)")},
      {"1 2 3",
       tlumacz("przy wyborze poziomu: latwy (komputer losuje po twoim ruchu), trudny (rusza "
               "sie pierwszy, niewidocznie, wedlug swoich regul) albo mistrz (rusza sie "
               "pierwszy, niewidocznie, i gra strategia rownowagi: zadna gra nie da ci wiecej "
               "niz wartosc meczu)")},
  };
}

// The adjacent literals join into one paragraph without line breaks, so each piece but the last
// ends in a blank to keep the words apart.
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
                           "albo wyjdz klawiszem q."),
                   kolumny, wiersze, potrzebneKolumny, potrzebneWiersze);
}
