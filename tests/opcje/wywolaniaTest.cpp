// Command lines run through the built game: every option, combinations and
// every kind of usage error, with the exact standard output, standard error
// and exit status.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "opcje/opcje.h"
#include "wspolne/proces.h"
#include "wspolne/teksty.h"

namespace {

const std::string pomoc =
    "Uzycie: poscig [OPCJA]...\n"
    "Gra w berka z komputerem na planszy 3x3: w pierwszej rundzie uciekasz,\n"
    "w drugiej gonisz. Bez opcji gra od razu pyta o poziom.\n"
    "\n"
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
    "                              ktory gra najlepiej, jak sie da\n"
    "\n"
    "Z opcji -V, -z, -s, --przeglad-meczu, --druga-proba, -a, -g i -e wolno\n"
    "podac tylko jedna; -h pokazuje ten opis obok kazdej. Opcje -r,\n"
    "--bez-zapisu, -p, --przeglad, --poziom i -n sa bledem tam, gdzie nic\n"
    "nie zmieniaja.\n"
    "Mecze rozegrane przez gre sama nie trafiaja do historii.\n"
    "Historia wynikow: $XDG_STATE_HOME/poscig/wyniki\n"
    "(domyslnie ~/.local/state/poscig/wyniki).\n"
    "Kod wyjscia: 0, gdy wszystko w porzadku, 1 przy bledzie wejscia\n"
    "lub wyjscia, 2 przy blednym wywolaniu.\n";

const std::string wersja =
    "poscig 1.1.0\n"
    "Copyright (c) 2026 the poscig authors\n"
    "Licencja MIT: wolno uzywac, kopiowac, zmieniac i rozpowszechniac,\n"
    "bez zadnej gwarancji. Pelny tekst licencji jest w pliku LICENSE\n"
    "(w pakiecie: /usr/share/doc/poscig/copyright).\n";

const std::string sprobuj = "Sprobuj 'poscig --help'.\n";
const std::string menu = powitanie + "Takiego poziomu chyba nie ma.\n\n";
const std::string brakWynikow = "Brak zapisanych wynikow.\n";

struct Wiersz {
  const char* nazwa;
  std::vector<std::string> argumenty;
  std::string wyjscie;
  std::string bledy;
  int status;
};

void PrintTo(const Wiersz& w, std::ostream* os) {
  *os << w.nazwa;
}

class Wywolania : public testing::TestWithParam<Wiersz> {};

TEST_P(Wywolania, WriteExactlyWhatTheyShouldAndEndWithTheirStatus) {
  Uruchomienie u;
  u.wywolanie.argumenty = GetParam().argumenty;
  // No match ends here, so nothing is recorded; --wyniki finds no history
  // in a directory of this test's own home that is not there.
  u.wywolanie.srodowisko = {"XDG_STATE_HOME=" + std::string(std::getenv("HOME")) + "/brak"};
  u.wejscie = "0\n";
  const WynikProcesu p = uruchomZBledami(POSCIG_SCIEZKA, u);
  EXPECT_EQ(p.wyjscie, GetParam().wyjscie);
  EXPECT_EQ(p.bledy, GetParam().bledy);
  EXPECT_EQ(p.status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Opcje, Wywolania,
    testing::Values(
        Wiersz{"bezOpcji", {}, menu, "", 0}, Wiersz{"pomocKrotka", {"-h"}, pomoc, "", 0},
        Wiersz{"pomocDluga", {"--help"}, pomoc, "", 0},
        // A usage error wins over the help, wherever either stands.
        Wiersz{"bladWygrywaZPomoca",
               {"--zle", "-h", "smiec"},
               "",
               "poscig: nieznana opcja '--zle'\n" + sprobuj,
               2},
        Wiersz{"nieznanaPrzedPomoca",
               {"--bogus", "--help"},
               "",
               "poscig: nieznana opcja '--bogus'\n" + sprobuj,
               2},
        Wiersz{"zleZiarnoPrzedPomoca",
               {"--ziarno", "x", "--help"},
               "",
               "poscig: niepoprawne ziarno 'x': oczekiwano liczby od 0 do 4294967295\n" + sprobuj,
               2},
        Wiersz{"zbednyModyfikatorPoPomocy",
               {"-h", "-n", "5"},
               "",
               "poscig: opcja '-n' dziala tylko z '--graj-sam'\n" + sprobuj,
               2},
        // The help goes with any one action.
        Wiersz{"pomocPrzedWersja", {"-V", "--help"}, pomoc, "", 0},
        Wiersz{"pomocZGraSama", {"-g", "1", "-h"}, pomoc, "", 0},
        Wiersz{"wersjaKrotka", {"-V"}, wersja, "", 0},
        Wiersz{"wersjaDluga", {"--version"}, wersja, "", 0},
        // Two actions at once: the later one does not go with the first.
        Wiersz{"wersjaIWyniki",
               {"-s", "-V"},
               "",
               "poscig: opcja '-V' nie dziala z '-s'\n" + sprobuj,
               2},
        Wiersz{"wynikiIZasady",
               {"--wyniki", "--zasady"},
               "",
               "poscig: opcja '--zasady' nie dziala z '--wyniki'\n" + sprobuj,
               2},
        Wiersz{"ekranIGraSama",
               {"-e", "-g", "1"},
               "",
               "poscig: opcja '-g' nie dziala z '-e'\n" + sprobuj,
               2},
        Wiersz{"wersjaIZasady",
               {"-V", "--zasady"},
               "",
               "poscig: opcja '--zasady' nie dziala z '-V'\n" + sprobuj,
               2},
        Wiersz{
            "dwieAkcjeWGrupie", {"-za"}, "", "poscig: opcja '-a' nie dziala z '-z'\n" + sprobuj, 2},
        Wiersz{"analizaIPrzegladMeczu",
               {"--analiza", "--przeglad-meczu=1", "-V"},
               "",
               "poscig: opcja '--przeglad-meczu' nie dziala z '--analiza'\n" + sprobuj,
               2},
        // One action twice, by both its names, is one action.
        Wiersz{"wynikiDwaRazy", {"-s", "--scores"}, brakWynikow, "", 0},
        Wiersz{"wynikiBezHistorii", {"-s"}, brakWynikow, "", 0},
        Wiersz{"wynikiDlugie", {"--wyniki"}, brakWynikow, "", 0},
        Wiersz{"ziarnoIBezZapisu", {"-r", "7", "--bez-zapisu"}, menu, "", 0},
        Wiersz{"ziarnoZRownaSie", {"--ziarno=4294967295"}, menu, "", 0},
        Wiersz{"ziarnoSklejone", {"-r0"}, menu, "", 0},
        Wiersz{"skrotOpcji", {"--bez"}, menu, "", 0}, Wiersz{"koniecOpcji", {"--"}, menu, "", 0},
        // The English names, abbreviated as the Polish ones: a prefix of both
        // names of one option is no ambiguity.
        Wiersz{"wynikiPoAngielsku", {"--scores"}, brakWynikow, "", 0},
        Wiersz{"ziarnoIBezZapisuPoAngielsku", {"--seed=7", "--no-rec"}, menu, "", 0},
        Wiersz{"skrotObuNazwJednejOpcji",
               {"--ana", "-p"},
               "",
               "poscig: opcja '-p' nie dziala z '--ana'\n" + sprobuj,
               2},
        Wiersz{"niejednoznacznaPoAngielsku",
               {"--h"},
               "",
               "poscig: niejednoznaczna opcja '--h': pasuje do --help, --hints\n" + sprobuj,
               2},
        Wiersz{"meczeBezGrySamejPoAngielsku",
               {"--matches", "5"},
               "",
               "poscig: opcja '--matches' dziala tylko z '--graj-sam'\n" + sprobuj,
               2},
        Wiersz{"nieznanaKrotka", {"-x"}, "", "poscig: nieznana opcja '-x'\n" + sprobuj, 2},
        Wiersz{"nieznanaWGrupie", {"-sq"}, "", "poscig: nieznana opcja '-q'\n" + sprobuj, 2},
        Wiersz{"nieznanaWGrupiePoDlugiej",
               {"--bez-zapisu", "-xq"},
               "",
               "poscig: nieznana opcja '-x'\n" + sprobuj,
               2},
        Wiersz{"nieznanaDluga", {"--kolor"}, "", "poscig: nieznana opcja '--kolor'\n" + sprobuj, 2},
        // Unknown, though its end is the start of two options.
        Wiersz{"nieznanaZKoncemDwochOpcji",
               {"--xz"},
               "",
               "poscig: nieznana opcja '--xz'\n" + sprobuj,
               2},
        Wiersz{"niejednoznaczna",
               {"--z"},
               "",
               "poscig: niejednoznaczna opcja '--z': pasuje do --zasady, --ziarno\n" + sprobuj,
               2},
        Wiersz{"niejednoznacznaZArgumentem",
               {"--z=3"},
               "",
               "poscig: niejednoznaczna opcja '--z': pasuje do --zasady, --ziarno\n" + sprobuj,
               2},
        Wiersz{
            "brakZiarnaKrotko", {"-r"}, "", "poscig: opcja '-r' wymaga argumentu\n" + sprobuj, 2},
        Wiersz{"brakZiarnaDlugo",
               {"--ziarno"},
               "",
               "poscig: opcja '--ziarno' wymaga argumentu\n" + sprobuj,
               2},
        Wiersz{"ziarnoZaDuze",
               {"-r", "4294967296"},
               "",
               "poscig: niepoprawne ziarno '4294967296': oczekiwano liczby od 0 do "
               "4294967295\n" +
                   sprobuj,
               2},
        Wiersz{"ziarnoUjemne",
               {"--ziarno=-1"},
               "",
               "poscig: niepoprawne ziarno '-1': oczekiwano liczby od 0 do 4294967295\n" + sprobuj,
               2},
        Wiersz{"ziarnoNieLiczba",
               {"-r", "12a"},
               "",
               "poscig: niepoprawne ziarno '12a': oczekiwano liczby od 0 do 4294967295\n" + sprobuj,
               2},
        Wiersz{"ziarnoPuste",
               {"--ziarno="},
               "",
               "poscig: niepoprawne ziarno '': oczekiwano liczby od 0 do 4294967295\n" + sprobuj,
               2},
        Wiersz{"argumentOpcjiBezArgumentu",
               {"--bez-zapisu=tak"},
               "",
               "poscig: opcja '--bez-zapisu' nie przyjmuje argumentu\n" + sprobuj,
               2},
        Wiersz{"zbednyArgument", {"1"}, "", "poscig: nieoczekiwany argument '1'\n" + sprobuj, 2},
        Wiersz{"zbednyArgumentPoOpcji",
               {"-r", "5", "graj"},
               "",
               "poscig: nieoczekiwany argument 'graj'\n" + sprobuj,
               2},
        Wiersz{"podpowiedziBezMeczu", {"-p"}, menu, "", 0},
        Wiersz{"zlyPoziomGrySamej",
               {"-g", "4"},
               "",
               "poscig: niepoprawny poziom '4': oczekiwano 1, 2 albo 3\n" + sprobuj,
               2},
        Wiersz{"poziomZDwochCyfr",
               {"-g", "12"},
               "",
               "poscig: niepoprawny poziom '12': oczekiwano 1, 2 albo 3\n" + sprobuj,
               2},
        Wiersz{"pustyPoziom",
               {"--poziom="},
               "",
               "poscig: niepoprawny poziom '': oczekiwano 1, 2 albo 3\n" + sprobuj,
               2},
        Wiersz{"zlyPoziom",
               {"--poziom=0"},
               "",
               "poscig: niepoprawny poziom '0': oczekiwano 1, 2 albo 3\n" + sprobuj,
               2},
        Wiersz{"poziomPrzyWynikach",
               {"--level", "3", "-s"},
               "",
               "poscig: opcja '--level' nie dziala z '-s'\n" + sprobuj,
               2},
        Wiersz{"poziomPrzyGrzeSamej",
               {"-g", "1", "--poziom", "2"},
               "",
               "poscig: opcja '--poziom' nie dziala z '-g'\n" + sprobuj,
               2},
        Wiersz{"brakPoziomuGrySamej",
               {"--graj-sam"},
               "",
               "poscig: opcja '--graj-sam' wymaga argumentu\n" + sprobuj,
               2},
        Wiersz{"meczeBezGrySamej",
               {"-n", "5"},
               "",
               "poscig: opcja '-n' dziala tylko z '--graj-sam'\n" + sprobuj,
               2},
        Wiersz{"meczeWGrupiePoAnalizie",
               {"-an", "5"},
               "",
               "poscig: opcja '-n' nie dziala z '-a'\n" + sprobuj,
               2},
        Wiersz{"podpowiedziPrzyZasadach",
               {"--zasady", "-p"},
               "",
               "poscig: opcja '-p' nie dziala z '--zasady'\n" + sprobuj,
               2},
        Wiersz{"ziarnoPrzyWynikach",
               {"-r", "3", "-s"},
               "",
               "poscig: opcja '-r' nie dziala z '-s'\n" + sprobuj,
               2},
        Wiersz{"bezZapisuPrzyWynikach",
               {"--wyniki", "--bez-z"},
               "",
               "poscig: opcja '--bez-z' nie dziala z '--wyniki'\n" + sprobuj,
               2},
        Wiersz{"podpowiedziPoZiarnieGrySamej",
               {"--graj-sam=2", "-r", "5", "-p"},
               "",
               "poscig: opcja '-p' nie dziala z '--graj-sam'\n" + sprobuj,
               2},
        Wiersz{"podpowiedziPrzyGrzeSamej",
               {"-p", "--graj-sam=1"},
               "",
               "poscig: opcja '-p' nie dziala z '--graj-sam'\n" + sprobuj,
               2},
        Wiersz{"pierwszyZbednyModyfikatorSieLiczy",
               {"-V", "--bez-zapisu", "-r", "1", "-z"},
               "",
               "poscig: opcja '--bez-zapisu' nie dziala z '-V'\n" + sprobuj,
               2},
        Wiersz{"ekranBezTerminala",
               {"--ekran", "-p", "-r", "3", "--bez-zapisu"},
               "",
               "poscig: tryb pelnoekranowy wymaga terminala na standardowym wejsciu i wyjsciu\n",
               1},
        // An option that changes nothing is named before two actions.
        Wiersz{"podpowiedziPrzyEkranieIGrzeSamej",
               {"-e", "-g", "1", "-p"},
               "",
               "poscig: opcja '-p' nie dziala z '-g'\n" + sprobuj,
               2},
        // Replayed from its seed: wins, draws and losses each counted once.
        Wiersz{"podsumowanieGrySamej",
               {"--graj-sam=1", "--mecze=300", "--ziarno=1"},
               "Poziom 1 (latwy): gra sama za ciebie, najlepiej na wygrana; mecze: 300\n"
               "                  mecze   czestosc   szansa dokladna\n"
               "  wygrane           280   0,933333   0,928342595\n"
               "  remisy              3   0,010000   0,014118459\n"
               "  przegrane          17   0,056667   0,057538947\n",
               "",
               0},
        Wiersz{"jedenMeczGrySamejToPodsumowanie",
               {"-g", "1", "-n", "1", "-r", "1"},
               "Poziom 1 (latwy): gra sama za ciebie, najlepiej na wygrana; mecze: 1\n"
               "                  mecze   czestosc   szansa dokladna\n"
               "  wygrane             1   1,000000   0,928342595\n"
               "  remisy              0   0,000000   0,014118459\n"
               "  przegrane           0   0,000000   0,057538947\n",
               "",
               0},
        Wiersz{"zeroMeczow",
               {"-g", "1", "--mecze=0"},
               "",
               "poscig: niepoprawna liczba meczow '0': oczekiwano liczby od 1 do 4294967295\n" +
                   sprobuj,
               2},
        Wiersz{"pierwszyBladSieLiczy",
               {"-x", "--ziarno"},
               "",
               "poscig: nieznana opcja '-x'\n" + sprobuj,
               2}),
    [](const auto& przypadek) { return std::string(przypadek.param.nazwa); });

// The command line read in the game's own process, twice: the second
// reading starts afresh, whatever the first met.
TEST(CzytajOpcje, EachReadingStartsAfresh) {
  const auto czytaj = [](std::vector<std::string> slowa) {
    std::vector<char*> argv;
    for (std::string& s : slowa) {
      argv.push_back(s.data());
    }
    argv.push_back(nullptr);
    return czytajOpcje(static_cast<int>(slowa.size()), argv.data());
  };
  const Opcje gra = czytaj({"poscig", "-r", "5", "--bez-zapisu"});
  EXPECT_EQ(gra.ziarno, 5u);
  EXPECT_TRUE(gra.bezZapisu);
  EXPECT_EQ(gra.blad, "");
  const Opcje inna = czytaj({"poscig", "-V"});
  EXPECT_TRUE(inna.wersja);
  EXPECT_FALSE(inna.bezZapisu);
  EXPECT_EQ(inna.blad, "");
  EXPECT_NE(czytaj({"poscig", "-sq"}).blad, "");
  const Opcje zasady = czytaj({"poscig", "-z"});
  EXPECT_TRUE(zasady.zasady);
  EXPECT_EQ(zasady.blad, "");
}

TEST(Analiza, ReportsBothLevelsExactlyWithinEightyColumns) {
  Uruchomienie u;
  u.wywolanie.argumenty = {"--analiza"};
  const WynikProcesu p = uruchomZBledami(POSCIG_SCIEZKA, u);
  EXPECT_EQ(p.status, 0);
  EXPECT_EQ(p.bledy, "");
  EXPECT_TRUE(p.wyjscie.starts_with("Analiza najlepszej gry w poscig\n")) << p.wyjscie;
  std::istringstream wiersze(p.wyjscie);
  for (std::string w; std::getline(wiersze, w);) {
    EXPECT_LE(w.size(), 80u) << w;
  }
  for (const char* fragment : {
           "== Poziom 1 (latwy) ==\n"
           "Szanse meczu                  wygrana      remis        przegrana\n"
           "  najlepsza gra (na wygrana)  0,928342595  0,014118459  0,057538947\n"
           "  gra losowa                  0,472714691  0,054570618  0,472714691\n"
           "Oczekiwana liczba ruchow      runda 1      runda 2\n"
           "  najlepsza gra (na ruchy)    53,800000    4,800000\n"
           "  gra losowa                  9,493315     9,493315\n"
           "Rozklad liczby ruchow przy najlepszej grze na ruchy:\n"
           "  runda 1: 1: 0,000 2: 0,028 3: 0,016 4: 0,018 5: 0,018 6: 0,017 wiecej: 0,903\n"
           "  runda 2: 1: 0,250 2: 0,146 3: 0,120 4: 0,096 5: 0,077 6: 0,062 wiecej: 0,250\n",
           "== Poziom 2 (trudny), z czekaniem ==\n"
           "Szanse meczu                  wygrana      remis        przegrana\n"
           "  najlepsza gra (na wygrana)  1,000000000  0,000000000  0,000000000\n"
           "  gra losowa                  0,081282800  0,018832954  0,899884246\n"
           "Oczekiwana liczba ruchow      runda 1      runda 2\n"
           "  najlepsza gra (na ruchy)    20,000000    1,000000\n",
           "Rozklad liczby ruchow przy najlepszej grze na ruchy:\n"
           "  runda 1: 1: 0,000 2: 0,100 3: 0,000 4: 0,090 5: 0,000 6: 0,081 wiecej: 0,729\n"
           "  runda 2: 1: 1,000 wiecej: 0,000\n",
           "Najlepszy ruch (wiersz: pole komputera na planszy, kolumna: twoje pole;\n"
           "x: czekaj, .: to samo pole, czyli koniec rundy)\n"
           "      runda 1 (najwiecej ruchow)   runda 2 (najmniej ruchow)\n"
           "      1 2 3 4 5 6 7 8 9            1 2 3 4 5 6 7 8 9\n"
           "  1   . 6 6 8 6 6 8 6 6           . 5 5 5 5 5 5 5 5\n"
           "  2   5 . 5 8 8 8 8 8 8           5 . 5 5 5 5 5 5 5\n"
           "  3   4 4 . 4 4 8 4 4 8           5 5 . 5 5 5 5 5 5\n"
           "  4   5 6 6 . 6 6 5 6 6           5 5 5 . 5 5 5 5 5\n"
           "  5   5 5 5 5 . 5 5 5 5           5 5 5 5 . 5 5 5 5\n"
           "  6   4 4 5 4 4 . 4 4 5           5 5 5 5 5 . 5 5 5\n"
           "  7   2 2 2 2 2 2 . 6 6           5 5 5 5 5 5 . 5 5\n"
           "  8   2 2 2 2 2 2 5 . 5           5 5 5 5 5 5 5 . 5\n"
           "  9   1 1 2 1 1 2 4 4 .           5 5 5 5 5 5 5 5 .\n"
           "\n"
           "== Poziom 2 (trudny), z czekaniem ==\n",
           "  1   . 2 2 2 2 2 4 4 6           . x 5 x x 5 5 5 5\n"
           "  2   5 . 2 2 2 2 4 4 6           5 . 5 5 x 5 5 5 5\n"
           "  3   2 2 . 2 2 2 4 4 6           5 x . 5 x x 5 5 5\n"
           "  4   5 2 2 . 2 2 5 4 6           5 5 5 . x 5 5 5 5\n"
           "  5   5 5 5 5 . 5 5 5 5           x x x x . x x x x\n"
           "  6   2 2 5 2 2 . 4 4 5           5 5 5 5 x . 5 5 5\n"
           "  7   2 2 2 2 2 2 . 4 6           5 5 5 x x 5 . x 5\n"
           "  8   2 2 2 2 2 2 5 . 5           5 5 5 5 x 5 5 . 5\n"
           "  9   2 2 2 2 2 2 4 4 .           5 5 5 5 x x 5 x .\n",
           "== Poziom 2 (trudny), bez czekania ==\n"
           "Szanse meczu                  wygrana      remis        przegrana\n"
           "  najlepsza gra (na wygrana)  0,744913335  0,038587606  0,216499059\n",
       }) {
    EXPECT_NE(p.wyjscie.find(fragment), std::string::npos) << fragment;
  }
}

// Failures of the standard streams are reported, not passed off as success.
TEST(StrumienieStandardowe, AFailedWriteOfTheDialogueEndsWithStatusOne) {
  Uruchomienie u;
  u.wejscie = "1\n5\n5\n5\n";
  u.wyjscieDoPliku = "/dev/full";
  const WynikProcesu p = uruchomZBledami(POSCIG_SCIEZKA, u);
  EXPECT_EQ(p.bledy, "poscig: standardowe wyjscie: No space left on device\n");
  EXPECT_EQ(p.status, 1);
}

TEST(StrumienieStandardowe, AFailedWriteOfAnOptionsTextEndsWithStatusOne) {
  for (const char* opcja : {"--help", "--version", "--zasady", "--wyniki", "--analiza"}) {
    Uruchomienie u;
    u.wywolanie.argumenty = {opcja};
    u.wyjscieDoPliku = "/dev/full";
    const WynikProcesu p = uruchomZBledami(POSCIG_SCIEZKA, u);
    EXPECT_EQ(p.bledy, "poscig: standardowe wyjscie: No space left on device\n") << opcja;
    EXPECT_EQ(p.status, 1) << opcja;
  }
}

TEST(StrumienieStandardowe, AFileSizeLimitOnStandardOutputEndsWithStatusOneNotBySignal) {
  // A limit of one 512-byte block, which a match's dialogue and the analysis
  // overflow: the write fails (EFBIG), not the game (SIGXFSZ, status 153).
  const std::string plik = std::string(std::getenv("HOME")) + "-wyjscie";
  for (const char* opcje : {"--bez-zapisu -r 1", "--analiza"}) {
    Uruchomienie u;
    u.wywolanie.argumenty = {"-c", std::string("ulimit -f 1; exec \"$0\" ") + opcje + " >\"$1\"",
                             POSCIG_SCIEZKA, plik};
    u.wejscie = "1\n5\n5\n5\n5\n5\n5\n5\n5\n5\n5\n0\n";
    const WynikProcesu p = uruchomZBledami("/bin/sh", u);
    EXPECT_EQ(p.bledy, "poscig: standardowe wyjscie: File too large\n") << opcje;
    EXPECT_EQ(p.status, 1) << opcje;
  }
  std::remove(plik.c_str());
}

TEST(StrumienieStandardowe, AReaderThatLeavesEndsTheGameBySigpipeAsOtherToolsDo) {
  // The shell reports the game's own status on a descriptor of its own.
  Uruchomienie u;
  u.wywolanie.argumenty = {
      "-c",
      "exec 3>&1; yes 5 | { \"$0\" --bez-zapisu; echo \"status $?\" >&3; } | head -c 10 >/dev/null",
      POSCIG_SCIEZKA};
  const WynikProcesu p = uruchomZBledami("/bin/sh", u);
  EXPECT_EQ(p.wyjscie, "status 141\n");
  EXPECT_EQ(p.bledy, "");
}

TEST(StrumienieStandardowe, AReadErrorIsNotTheEndOfInput) {
  Uruchomienie u;
  u.wejscieZPliku = "/";
  const WynikProcesu p = uruchomZBledami(POSCIG_SCIEZKA, u);
  EXPECT_EQ(p.wyjscie,
            menu.substr(0, menu.size() - std::string("Takiego poziomu chyba nie ma.\n\n").size()));
  EXPECT_EQ(p.bledy, "poscig: standardowe wejscie: Is a directory\n");
  EXPECT_EQ(p.status, 1);
}

TEST(StrumienieStandardowe, AClosedStandardInputIsAReadErrorWithOrWithoutAHistory) {
  // Nothing of the game's own may take descriptor 0 meanwhile: the
  // dialogue would read that instead.
  for (const char* opcje : {"-r 1", "--bez-zapisu -r 1"}) {
    Uruchomienie u;
    u.wywolanie.argumenty = {"-c", std::string("exec 0<&-; exec \"$0\" ") + opcje, POSCIG_SCIEZKA};
    const WynikProcesu p = uruchomZBledami("/bin/sh", u);
    EXPECT_EQ(p.wyjscie,
              menu.substr(0, menu.size() - std::string("Takiego poziomu chyba nie ma.\n\n").size()))
        << opcje;
    EXPECT_EQ(p.bledy, "poscig: standardowe wejscie: Bad file descriptor\n") << opcje;
    EXPECT_EQ(p.status, 1) << opcje;
  }
}

TEST(StrumienieStandardowe, TheEndOfInputStillEndsWithStatusZero) {
  for (const char* wejscie : {"", "1\n", "2\n5\n"}) {
    Uruchomienie u;
    u.wejscie = wejscie;
    u.wywolanie.argumenty = {"--bez-zapisu"};
    const WynikProcesu p = uruchomZBledami(POSCIG_SCIEZKA, u);
    EXPECT_EQ(p.bledy, "") << wejscie;
    EXPECT_EQ(p.status, 0) << wejscie;
  }
}

}  // namespace
