/*
 * Writes the usage text and the version notice to standard output, in the wording that tlumacz
 * returns. Neither function flushes the stream or looks at its state: program() calls
 * statusKonca() after each, which flushes std::cout and turns a failed write into exit status 1.
 * The blank lines between the translated paragraphs are written separately, outside tlumacz.
 */
#include "opcje/teksty.h"

#include <iostream>

#include "teksty/tlumaczenie.h"

// Nothing ties this text to the parser, so a new or changed option has to be edited here as well
// as in dlugieOpcje and krotkieOpcje. The numbers quoted must follow the code too: 4294967295 is
// the limit of czytajLiczbeBezZnaku, and exit statuses 0, 1 and 2 are those of program(). The
// options said to exclude each other are the ones for which czytajOpcje calls akcja; -h does not
// call it, and program() tests it first, so -h next to -V prints this text.
void pokazPomoc() {
  // Adjacent literals join into one string, so each paragraph reaches tlumacz whole, and a change
  // to one line changes the message of the entire paragraph.
  std::cout << tlumacz(
                   "Uzycie: poscig [OPCJA]...\n"
                   "Gra w berka z komputerem na planszy 3x3: w pierwszej rundzie uciekasz,\n"
                   "w drugiej gonisz. Bez opcji gra od razu pyta o poziom.\n")
            << "\n"
            << tlumacz(
                   "  -h, --help                  pokazuje ten opis i konczy program\n"
                   "  -V, --version               pokazuje wersje i licencje i konczy program\n"
                   "  -z, --zasady, --rules       pokazuje zasady gry i konczy program\n"
                   "  -s, --wyniki, --scores      pokazuje historie wynikow i konczy program\n"
                   "      --przeglad-meczu, --review-match NR\n"
                   "                              pokazuje przeglad meczu NR z listy -s (1 to\n"
                   "                              najnowszy) i konczy program\n"
                   "      --druga-proba, --retry NR\n"
                   "                              stawia cie jeszcze raz przed kazdym bledem\n"
                   "                              meczu NR z listy -s i konczy program\n"
                   "  -r, --ziarno, --seed N      uzywa w kazdym meczu ziarna N (0-4294967295)\n"
                   "                              zamiast zegara, wiec mecz mozna powtorzyc;\n"
                   "                              mistrz z ziarnem gra wciaz tak samo i mozna\n"
                   "                              sie go nauczyc: ziarno jest do powtorek\n"
                   "      --bez-zapisu, --no-record\n"
                   "                              gra bez zapisywania wynikow w historii\n"
                   "  -a, --analiza, --analysis   pokazuje dokladna analize najlepszej gry na\n"
                   "                              wszystkich trzech poziomach i konczy program\n"
                   "  -p, --podpowiedzi, --hints  przed kazdym ruchem podpowiada najlepszy ruch\n"
                   "                              i szanse wygranej przy najlepszej grze\n"
                   "                              (u mistrza: oczekiwany wynik meczu)\n"
                   "      --przeglad, --review    po kazdym meczu pokazuje jego przeglad: ile\n"
                   "                              kazdy ruch dal albo oddal wobec najlepszej gry\n"
                   "  -g, --graj-sam, --autoplay P\n"
                   "                              gra sama za ciebie na poziomie P (1-3)\n"
                   "  -n, --mecze, --matches N    z -g: rozgrywa N meczow i pokazuje ich\n"
                   "                              podsumowanie\n"
                   "  -e, --ekran, --full-screen  gra na calym ekranie terminala, klawiszami\n"
                   "                              i mysza; poziom 1, 2 albo 3 wybiera klawisz\n"
                   "      --poziom, --level P     zaczyna od razu od meczu na poziomie P (1-3);\n"
                   "                              potem menu przyjmuje tez 3; 3 to mistrz,\n"
                   "                              ktory gra najlepiej, jak sie da\n")
            << "\n"
            << tlumacz(
                   "Z opcji -V, -z, -s, --przeglad-meczu, --druga-proba, -a, -g i -e wolno\n"
                   "podac tylko jedna; -h pokazuje ten opis obok kazdej. Opcje -r,\n"
                   "--bez-zapisu, -p, --przeglad, --poziom i -n sa bledem tam, gdzie nic\n"
                   "nie zmieniaja.\n"
                   "Mecze rozegrane przez gre sama nie trafiaja do historii.\n"
                   "Historia wynikow: $XDG_STATE_HOME/poscig/wyniki\n"
                   "(domyslnie ~/.local/state/poscig/wyniki).\n"
                   "Kod wyjscia: 0, gdy wszystko w porzadku, 1 przy bledzie wejscia\n"
                   "lub wyjscia, 2 przy blednym wywolaniu.\n");
}

void pokazWersje() {
  // POSCIG_WERSJA has to expand to a string literal, since it is joined with the literals on both
  // sides; this line stays outside tlumacz and so reads the same in every language.
  std::cout << "poscig " POSCIG_WERSJA "\n"
            << tlumacz("Copyright (c) 2026 the poscig authors") << "\n"
            << tlumacz(
                   "Licencja MIT: wolno uzywac, kopiowac, zmieniac i rozpowszechniac,\n"
                   "bez zadnej gwarancji. Pelny tekst licencji jest w pliku LICENSE\n"
                   "(w pakiecie: /usr/share/doc/poscig/copyright).\n");
}
