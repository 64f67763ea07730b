#include "konsola/raport.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <string>

#include "analiza/rownowaga.h"
#include "analiza/rozwiazanie.h"
#include "mecz/poziom.h"
#include "teksty/tlumaczenie.h"
#include "teksty/ulamek.h"

namespace {

// A row label in the first column, 30 wide.
std::string etykieta(const char* nazwa) {
  return sformatuj("  %-28s", nazwa);
}

void wierszSzans(const char* nazwa, const Para& p) {
  // Rounding may leave a hair below zero.
  const double przegrana = std::max(0.0, 1.0 - p.wygrana - p.remis);
  std::cout << etykieta(nazwa) << ulamek(p.wygrana, 9) << "  " << ulamek(p.remis, 9) << "  "
            << ulamek(przegrana, 9) << "\n";
}

// The chances of up to 6 moves and of more.
void wierszRozkladu(const char* nazwa, const RozkladRuchow& r) {
  std::cout << "  " << nazwa;
  double dotad = 0.0;
  for (std::size_t n = 0; n <= 6 && n < r.p.size(); ++n) {
    if (n > 0 || r.p[0] > 0.0) {
      std::cout << " " << n << ": " << ulamek(r.p[n], 3);
    }
    dotad += r.p[n];
  }
  std::cout << " " << tlumacz("wiecej:") << " " << ulamek(std::max(0.0, 1.0 - dotad), 3) << "\n";
}

// A count in a column 13 wide.
std::string kolumna(double x) {
  std::string tekst = ulamek(x, 6);
  tekst.resize(std::max<std::size_t>(tekst.size() + 1, 13), ' ');
  return tekst;
}

char znakRuchu(int ruch) {
  return ruch == wpisOdmowy ? 'x' : static_cast<char>('0' + ruch);
}

void tabeleRuchow(const Rozwiazanie& r) {
  std::cout << tlumacz(
                   "Najlepszy ruch (wiersz: pole komputera na planszy, kolumna: twoje pole;\n"
                   "x: czekaj, .: to samo pole, czyli koniec rundy)\n"
                   "      runda 1 (najwiecej ruchow)   runda 2 (najmniej ruchow)\n")
            << "      1 2 3 4 5 6 7 8 9            1 2 3 4 5 6 7 8 9\n";
  for (std::size_t k = 1; k <= 9; ++k) {
    std::string wiersz = "  " + std::to_string(k) + "  ";
    for (std::size_t t = 1; t <= 9; ++t) {
      wiersz += ' ';
      wiersz += k == t ? '.' : znakRuchu(r.ruch1[k][t]);
    }
    wiersz += "          ";
    for (std::size_t t = 1; t <= 9; ++t) {
      wiersz += ' ';
      wiersz += k == t ? '.' : znakRuchu(r.ruchy2[k][t][0]);
    }
    std::cout << wiersz << "\n";
  }
}

void poziom(const char* tytul, const Model& model) {
  const Rozwiazanie r = rozwiaz(model);
  const RozkladRuchow najlepszy1 = rozkladNajlepszy(r, 1);
  const RozkladRuchow najlepszy2 = rozkladNajlepszy(r, 2);
  const RozkladRuchow losowy1 = rozkladLosowy(model, 1);
  const RozkladRuchow losowy2 = rozkladLosowy(model, 2);
  std::cout << "\n== " << tytul << " ==\n"
            << tlumacz("Szanse meczu                  wygrana      remis        przegrana") << "\n";
  wierszSzans(tlumacz("najlepsza gra (na wygrana)"), szanseMeczu(r));
  wierszSzans(tlumacz("gra losowa"), szanseZRozkladow(losowy1, losowy2));
  std::cout << tlumacz("Oczekiwana liczba ruchow      runda 1      runda 2") << "\n"
            << etykieta(tlumacz("najlepsza gra (na ruchy)")) << kolumna(najlepszy1.srednia)
            << ulamek(najlepszy2.srednia, 6) << "\n"
            << etykieta(tlumacz("gra losowa")) << kolumna(losowy1.srednia)
            << ulamek(losowy2.srednia, 6) << "\n"
            << tlumacz("Rozklad liczby ruchow przy najlepszej grze na ruchy:") << "\n";
  wierszRozkladu(tlumacz("runda 1:"), najlepszy1);
  wierszRozkladu(tlumacz("runda 2:"), najlepszy2);
  tabeleRuchow(r);
}

// Level 3: the value of the match and what both sides' equilibrium play
// gives.
void mistrz() {
  const Rownowaga r;
  const WynikRownowagi w = wynikRownowagi(r);
  std::cout << "\n== " << tlumacz("Poziom 3 (mistrz)") << " ==\n"
            << tlumacz(
                   "Obie strony graja strategie rownowagi calego meczu (wygrana 1, remis 1/2,\n"
                   "przegrana 0): zadna nie zyska, zmieniajac swoja, jesli druga jej nie zmieni.\n")
            << etykieta(tlumacz("wartosc meczu")) << ulamek(r.wartosc(), 9) << "\n"
            << tlumacz("Szanse meczu                  wygrana      remis        przegrana") << "\n";
  wierszSzans(tlumacz("najlepsza gra obu stron"), {w.wygrana, w.remis});
  std::cout << tlumacz("Oczekiwana liczba ruchow      runda 1      runda 2") << "\n"
            << etykieta(tlumacz("najlepsza gra obu stron")) << kolumna(w.ruchy1)
            << ulamek(w.ruchy2, 6) << "\n";
}

}  // namespace

void pokazAnalize() {
  std::cout << tlumacz("Analiza najlepszej gry w poscig") << "\n\n"
            << tlumacz(
                   "Kazda reszta z dzielenia wyniku rand() przez 9, 10 lub 100 liczy sie tu jako\n"
                   "rownie prawdopodobna; ruchy komputera sa wziete z jego wlasnych funkcji gry.\n"
                   "Liczby sa dokladne, nie liczac zaokraglen. Najlepsza gra na wygrana\n"
                   "gra o najwieksza szanse wygranej (przy rownych: remisu) i w rundzie 2 zna\n"
                   "wynik rundy 1; najlepsza gra na ruchy daje najwiecej ruchow w rundzie 1 i\n"
                   "najmniej w rundzie 2. Gra losowa wybiera rowno kazdy dozwolony ruch.\n"
                   "Na poziomie trudnym mozna czekac: wpis, ktorego gra nie przyjmuje (np. 0),\n"
                   "zostawia cie na miejscu, a ruch komputera zostaje; twoj licznik stoi, a\n"
                   "plansza sie nie pokazuje. W rundzie 1 czekanie nie jest lepsze niz postoj.\n"
                   "Poziom 3, mistrz, ma swoja analize: wartosc meczu i szanse obu stron.\n");
  // Each level analysed as its computer plays: against chance or rules the
  // best play of its model (at the hard level with the wait and without),
  // against the master both sides' equilibrium.
  for (const Poziom p : wszystkiePoziomy) {
    switch (opis(p).komputer) {
      case RuchKomputera::losowy:
        poziom(tlumacz("Poziom 1 (latwy)"), modelLatwy());
        break;
      case RuchKomputera::regulami:
        poziom(tlumacz("Poziom 2 (trudny), z czekaniem"), modelTrudny(true));
        poziom(tlumacz("Poziom 2 (trudny), bez czekania"), modelTrudny(false));
        break;
      case RuchKomputera::rownowaga:
        mistrz();
        break;
    }
  }
}
