// The review in the dialogue: after each report with --przeglad, and of a
// past match of --wyniki's list with --przeglad-meczu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "wspolne/katalogStanu.h"
#include "wspolne/proces.h"

namespace {

// Runs the built game as a separate process and compares its whole output with expected reviews. A
// test either plays a seeded match from typed entries or writes a history file by hand, and then
// asks for a review by number. Both ways meet in the history record, whose last field holds the
// course of the match, so a stored match must give the same review as the one shown after play.
// The state directory is shared within a test: the history has to be in place before the game is
// started on it.
class PrzegladWDialogu : public KatalogStanu {
 protected:
  // The environment pins the language and locale, so the expected texts do not depend on the
  // settings of the machine running the tests.
  WynikProcesu graj(std::vector<std::string> argumenty, const std::string& wejscie = "") {
    return grajZeStanem(std::move(argumenty), wejscie, {"LANGUAGE=", "LC_ALL=C"});
  }

  // The directories come first because an ofstream creates none and would fail silently. Opening
  // truncates, so the given text is the entire history, and the temporary stream closes at the end
  // of its statement, which gets the text to the file before a game process reads it.
  void historia(const std::string& tresc) {
    std::filesystem::create_directories(katalog + "/stan/poscig");
    std::ofstream(plik) << tresc;
  }
};

// A match at level 1, seed 7: a win, 8 moves to 5.
const std::string wejscie = "1\n8\n7\n4\n5\n6\n5\n5\n5\n5\n5\n5\n5\n5\n5\n0\n";
// The legend under every review in the C locale.
const std::string legenda =
    "Liczby to szansa wygranej w %, gdy od tej chwili grasz najlepiej (a gdy wygrana\n"
    "jest juz poza zasiegiem, szansa remisu); koszt i los sa w punktach procentowych.\n"
    "  tura      runda.ruch; 1.2a, 1.2b: tury stracone (czekanie, odmowa) przed\n"
    "            ruchem 1.2; 2.3-2.5: takie same tury w jednym wierszu\n"
    "  wpis      pole, na ktore poszedles, albo czekaj; \"1 odmowa\": pole 1 bylo poza\n"
    "            zasiegiem i tura przepadla; 3x: trzy takie same tury\n"
    "  przed     liczba przed twoim wpisem\n"
    "  koszt     ile punktow procentowych oddal twoj wpis\n"
    "  ocena     blad: koszt od 5 punktow; gruby blad: od 20\n"
    "  lepsze    wpisy, ktore nic nie kosztowaly, gdy twoj kosztowal\n"
    "  komputer  pole komputera po jego ruchu; ?: nie widziales go\n"
    "  los       o ile ruch komputera zmienil liczbe, gdy mial wybor\n"
    "  po        liczba po ruchu komputera\n"
    "\n";

// In a row, before minus cost plus luck gives after, up to rounding: 1.4 goes 96,3 - 10,5 + 11,5 =
// 97,3, which is also the before of 1.5. The list of errors follows the 5-point limit, so 1.5 with
// 6,1 is in it and 1.6 with 4,5 is not.
const std::string przegladMeczu =
    "\n"
    "Przeglad meczu (szansa wygranej w %, przy najlepszej grze od tej chwili):\n"
    "tura  wpis  przed  koszt  ocena  lepsze  komputer  los       po\n"
    "1.1   8      92,8    0,0                 1         +1,4    94,2\n"
    "1.2   7      94,2    2,2         6 8 9   5         -1,9    90,1\n"
    "1.3   4      90,1    0,5         5       3         +6,7    96,3\n"
    "1.4   5      96,3   10,5  blad   4 7 8   6         +11,5   97,3\n"
    "1.5   6      97,3    6,1  blad   4       2         +6,7    97,8\n"
    "1.6   5      97,8    4,5         8       6         +4,9    98,2\n"
    "1.7   5      98,2    3,6         4       2         +4,0    98,6\n"
    "1.8   5      98,6    2,9         8       5         -15,7   80,0\n"
    "2.1   5      80,0    0,0                 9         -4,9    75,0\n"
    "2.2   5      75,0    0,0                 9         -6,2    68,8\n"
    "2.3   5      68,8    0,0                 9         -7,7    61,2\n"
    "2.4   5      61,2    0,0                 8         -14,6   46,5\n"
    "2.5   5      46,5    0,0                 5         +53,5  100,0\n"
    "\n" +
    legenda +
    "Szansa wygranej: 92,8% na starcie, 80,0% na poczatku rundy 2; wynik: wygrana.\n"
    "Bledy:\n"
    "1.4: poszedles na 5, co kosztowalo 10,5 pkt proc. (blad); lepsze: 4, 7 albo 8.\n"
    "1.5: poszedles na 6, co kosztowalo 6,1 pkt proc. (blad); lepsze: 4.\n"
    "Najwiekszy wplyw losu: 2.5, komputer poszedl na 5, +53,5 pkt proc.\n"
    "Tylko jeden wpis zachowywal szanse: 1.3 (5, ty: 4), 1.6 (8, ty: 5), 2.1 (5), 2.3\n"
    "  (5), 2.4 (5), 2.5 (5).\n";

// Every line of a review within 80 columns.
void wSzerokosci(const std::string& tekst) {
  std::istringstream linie(tekst);
  for (std::string l; std::getline(linie, l);) {
    // size() counts bytes, which equal columns here because the expected texts are plain ASCII.
    // EXPECT rather than ASSERT lets one run report several lines that are too long.
    EXPECT_LE(l.size(), 80U) << l;
  }
}

// Plays one match twice with the same seed and entries, with and without the review, so that the
// inserted review is the only difference allowed between the two transcripts.
TEST_F(PrzegladWDialogu, FollowsEachReportAndChangesNothingElseInTheDialogue) {
  // Not saving this run keeps it out of the history, so the record examined below comes from the
  // reviewed run.
  const WynikProcesu bez = graj({"-r", "7", "--bez-zapisu"}, wejscie);
  const WynikProcesu z = graj({"-r", "7", "--przeglad"}, wejscie);
  ASSERT_EQ(z.status, 0) << z.bledy;
  // The review comes right after the report, before the menu's greeting.
  const std::string raport = "Wygrales.\n8)\n";
  const std::size_t poRaporcie = bez.wyjscie.find(raport);
  // Without this stop a missing report would give a misleading comparison: npos plus the 13
  // characters of the report wraps round to 12, and the transcript would be split there.
  ASSERT_NE(poRaporcie, std::string::npos);
  const std::size_t koniec = poRaporcie + raport.size();
  EXPECT_EQ(z.wyjscie, bez.wyjscie.substr(0, koniec) + przegladMeczu + bez.wyjscie.substr(koniec));
  wSzerokosci(przegladMeczu);
  // The record keeps the course that was reviewed, and --przeglad-meczu 1
  // reviews it again.
  std::ifstream f(plik);
  std::stringstream tresc;
  tresc << f.rdbuf();
  // The fields are level 1, 8 moves of escape, 5 of pursuit, then the course as pairs of the
  // player's entry and the computer's cell after its move. 81 is turn 1.1 (player to 8, computer
  // on 1), 75 is turn 1.2, and the closing 55 is the capture in 2.5. That makes 13 pairs for 8 + 5
  // moves. The newline in the pattern makes the course the last field.
  EXPECT_NE(tresc.str().find(" 1 8 5 81754356625652555959595855\n"), std::string::npos)
      << tresc.str();
  const WynikProcesu pozniej = graj({"--review-match", "1"});
  EXPECT_EQ(pozniej.status, 0);
  // A past match gets a title line that the review during play lacks, so the text is compared from
  // just after the first newline.
  EXPECT_EQ(pozniej.wyjscie.substr(pozniej.wyjscie.find('\n') + 1), przegladMeczu);
}

TEST_F(PrzegladWDialogu, APastMatchIsReviewedByItsNumberOrSaysWhyNot) {
  // Matches are numbered from the newest, so number 1 is the last line here and number 4 the
  // first. The course 555855 splits into 55 for round 1 and 58 55 for round 2, which fits the
  // counts 1 and 2 of the last line but not the 1 and 3 of the second.
  historia(
      "# poscig: historia wynikow, format 1 (wersja czas-UTC poziom ruchy-ucieczki "
      "ruchy-pogoni)\n"
      "v2 2026-01-01T09:00:00Z 2 1 1 5555\n"    // a computer's move it never makes
      "v2 2026-01-01T10:00:00Z 2 1 3 555855\n"  // counts the course does not give
      "v1 2026-01-01T11:00:00Z 1 4 3\n"
      "v2 2026-01-01T12:00:00Z 2 1 2 555855\n");
  // What one match number should give. Status 0 comes with a review on standard output, 1 with a
  // match that cannot be reviewed, and 2 with an argument outside the accepted range; in the last
  // two the text goes to the error stream alone.
  struct Przypadek {
    const char* numer;
    int status;
    std::string wyjscie;
    const char* bledy;
  };
  // In match 1 the after of 0,0 is followed by a before of 100,0 because the numbers change from
  // the chance of a win to that of a draw. The escape lasted 1 move, so a second counted move in
  // 2.2 loses the draw, while waiting would keep the count at 1. Number 5 is in range but beyond
  // the four records, hence status 1; 11 is refused as an argument, hence 2.
  const Przypadek przypadki[] = {
      {"1", 0,
       "Mecz 1: 2026-01-01T12:00:00Z, Poziom 2 (trudny), ucieczka 1, pogon 2: przegrana.\n"
       "\n"
       "Przeglad meczu (szansa wygranej w %, przy najlepszej grze od tej chwili):\n"
       "tura  wpis  przed  koszt  ocena       lepsze  komputer  los     po\n"
       "1.1   5     100,0  100,0  gruby blad  6 8 9   5                0,0\n"
       "Od 2.1 wygrana jest poza zasiegiem: dalej liczby to szansa remisu.\n"
       "2.1   5     100,0    0,0                      8         0,0  100,0\n"
       "2.2   5     100,0  100,0  gruby blad  czekaj  5         0,0    0,0\n"
       "\n" +
           legenda +
           "Szansa wygranej: 100,0% na starcie, 0,0% na poczatku rundy 2 (szansa remisu\n"
           "  100,0%); wynik: przegrana.\n"
           "Bledy:\n"
           "1.1: poszedles na 5, co kosztowalo 100,0 pkt proc. (gruby blad); lepsze: 6, 8\n"
           "    albo 9.\n"
           "2.2: poszedles na 5, co kosztowalo 100,0 pkt proc. (gruby blad); lepsze:\n"
           "    czekanie.\n",
       ""},
      {"2", 1, "",
       "poscig: mecz 2 zapisano bez przebiegu (starsza wersja gry albo bardzo dlugi mecz): nie "
       "ma przegladu\n"},
      {"3", 1, "", "poscig: przebieg meczu 3 jest uszkodzony: nie ma przegladu\n"},
      {"4", 1, "", "poscig: przebieg meczu 4 jest uszkodzony: nie ma przegladu\n"},
      {"5", 1, "", "poscig: brak meczu 5 na liscie ostatnich meczow (--wyniki)\n"},
      {"11", 2, "",
       "poscig: niepoprawny numer meczu '11': oczekiwano liczby od 1 do 10\n"
       "Sprobuj 'poscig --help'.\n"},
  };
  for (const Przypadek& p : przypadki) {
    // Each case starts a new process on the same file. The numbers stay valid through the loop
    // only as long as reviewing a match adds no record.
    const WynikProcesu w = graj({"--przeglad-meczu", p.numer});
    EXPECT_EQ(w.status, p.status) << p.numer;
    EXPECT_EQ(w.wyjscie, p.wyjscie) << p.numer;
    EXPECT_EQ(w.bledy, p.bledy) << p.numer;
  }
}

TEST_F(PrzegladWDialogu, ALongTitleIsWrappedWithinTheWidthLikeTheRest) {
  // Two counts of two digits at the hard level: the title's line would
  // take 82 columns.
  historia(
      "# poscig: historia wynikow, format 2 (wersja czas-UTC poziom ruchy-ucieczki "
      "ruchy-pogoni [przebieg])\n"
      "v2 2027-01-02T16:00:01Z 2 12 15 "
      "955645821559256485571515623532222678484696967626467696365618284876869242521535"
      "91\n");
  const WynikProcesu w = graj({"--przeglad-meczu", "1"});
  EXPECT_EQ(w.status, 0) << w.bledy;
  // Cuts the output before the table's heading, which leaves the title and the blank line under
  // it. The title breaks after the colon, and its continuation is indented by two spaces.
  EXPECT_EQ(w.wyjscie.substr(0, w.wyjscie.find("Przeglad meczu")),
            "Mecz 1: 2027-01-02T16:00:01Z, Poziom 2 (trudny), ucieczka 12, pogon 15:\n"
            "  przegrana.\n"
            "\n");
  std::istringstream wiersze(w.wyjscie);
  for (std::string wiersz; std::getline(wiersze, wiersz);) {
    // This covers the full output, title included, so a wrapped title that still ran over the
    // width would fail here too.
    EXPECT_LE(wiersz.size(), 80u) << wiersz;
  }
}

// The record has 24 pairs for 7 + 15 = 22 counted moves; the other two are the refused entries 15
// 15 at its start, which use up a turn but are not counted.
TEST_F(PrzegladWDialogu, AHardMatchTellsRefusedCellsFoldsAlikeTurnsAndTheLostEndOnce) {
  // Twice 1 from 9 (out of reach), a win thrown away in round 2, then a
  // loss that nothing could change.
  historia(
      "# poscig: historia wynikow, format 2 (wersja czas-UTC poziom ruchy-ucieczki "
      "ruchy-pogoni [przebieg])\n"
      "v2 2027-01-02T14:59:04Z 2 7 15 151565382513151255585854585454525352565856585655\n");
  const WynikProcesu w = graj({"--przeglad-meczu", "1"});
  EXPECT_EQ(w.status, 0) << w.bledy;
  // Refused turns show ? although the record has the computer on 5, since no board is shown after
  // a refusal. Equal neighbours fold, as 58 58 does into 2.1-2.2. The escape lasted 7 moves, so
  // the seventh counted move of the pursuit (2.7) gives up the win and the eighth (2.8) the draw.
  // From then on nothing can change the result, and 2.9 to 2.15 become one row of 15 - 9 + 1 = 7
  // turns.
  EXPECT_EQ(w.wyjscie,
            "Mecz 1: 2027-01-02T14:59:04Z, Poziom 2 (trudny), ucieczka 7, pogon 15:\n"
            "  przegrana.\n"
            "\n"
            "Przeglad meczu (szansa wygranej w %, przy najlepszej grze od tej chwili):\n"
            "tura     wpis      przed  koszt  ocena       lepsze      komputer  los       po\n"
            "1.1a     1 odmowa  100,0   25,0  gruby blad  6 8 9       ?                 75,0\n"
            "1.1b     1 odmowa   75,0   18,8  blad        kazdy inny  ?         +18,8   75,0\n"
            "1.1      6          75,0    0,0                          5         +25,0  100,0\n"
            "1.2      3         100,0    0,0                          8         0,0    100,0\n"
            "1.3      2         100,0    0,0                          5                100,0\n"
            "1.4      1         100,0    0,0                          3         0,0    100,0\n"
            "1.5      1         100,0    0,0                          5                100,0\n"
            "1.6      1         100,0    0,0                          2         0,0    100,0\n"
            "1.7      5         100,0    0,0                          5         0,0    100,0\n"
            "2.1-2.2  2x 5      100,0    0,0                          8         0,0    100,0\n"
            "2.3      5         100,0    0,0                          4         0,0    100,0\n"
            "2.4      5         100,0    0,0                          8         0,0    100,0\n"
            "2.5-2.6  2x 5      100,0    0,0                          4         0,0    100,0\n"
            "2.7      5         100,0  100,0  gruby blad  czekaj      2         0,0      0,0\n"
            "Od 2.8 wygrana jest poza zasiegiem: dalej liczby to szansa remisu.\n"
            "2.8      5         100,0  100,0  gruby blad  czekaj      3         0,0      0,0\n"
            "2.9-2.15  mecz rozstrzygniety: przegrana, cokolwiek wpiszesz (tur: 7)\n"
            "\n" +
                legenda +
                "Szansa wygranej: 100,0% na starcie, 100,0% na poczatku rundy 2; wynik:\n"
                "  przegrana.\n"
                "Bledy:\n"
                "1.1a: wpisales 1, poza zasiegiem pola 9, i tura przepadla, co kosztowalo 25,0\n"
                "    pkt proc. (gruby blad); lepsze: 6, 8 albo 9.\n"
                "1.1b: wpisales 1, poza zasiegiem pola 9, i tura przepadla, co kosztowalo 18,8\n"
                "    pkt proc. (blad); lepsze: kazdy inny wpis.\n"
                "2.7: poszedles na 5, co kosztowalo 100,0 pkt proc. (gruby blad); lepsze:\n"
                "    czekanie.\n"
                "2.8: poszedles na 5, co kosztowalo 100,0 pkt proc. (gruby blad); lepsze:\n"
                "    czekanie.\n"
                "Najwiekszy wplyw losu: 1.1, komputer poszedl na 5, +25,0 pkt proc.\n");
  wSzerokosci(w.wyjscie.substr(w.wyjscie.find('\n') + 1));
}

TEST_F(PrzegladWDialogu, AHistoryThatCannotBeReadIsSaidAndFails) {
  // Puts a directory at the history file's own path, so the path exists but cannot be read as a
  // file. Unlike removed permissions, this also works when the tests run as root.
  std::filesystem::create_directories(plik);
  const WynikProcesu w = graj({"--przeglad-meczu", "1"});
  EXPECT_EQ(w.status, 1);
  // Standard output must stay empty, so that a failed reading does not leave part of a review
  // behind.
  EXPECT_EQ(w.wyjscie, "");
  EXPECT_EQ(w.bledy, "poscig: " + plik + ": to nie jest zwykly plik\n");
}

TEST_F(PrzegladWDialogu, TheOptionIsAnErrorWhereItReviewsNothing) {
  // The first element names its type because the loop deduces the list's type from it; bare braces
  // alone would give it nothing to deduce from. Each list has at least two arguments, which the
  // failure message relies on.
  for (const std::vector<std::string>& argumenty : {std::vector<std::string>{"--przeglad", "-e"},
                                                    {"--przeglad", "-s"},
                                                    {"--przeglad", "-g", "1"},
                                                    {"--przeglad-meczu", "1", "-r", "5"}}) {
    const WynikProcesu w = graj(argumenty);
    // Only the status is checked, 2 as for an invalid match number, so the wording of these errors
    // can change without touching this test.
    EXPECT_EQ(w.status, 2) << argumenty[0] << " " << argumenty[1];
  }
}

}  // namespace
