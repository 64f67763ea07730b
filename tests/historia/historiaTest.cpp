// The history of results through the built game: matches replayed with a
// seed leave exactly their records, --wyniki sums them up exactly, and no
// failure of the file, nor games at once, nor a torn line spoils anything.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "historia/statystyki.h"
#include "historia/wspolne.h"
#include "historia/zapis.h"
#include "wspolne/katalogStanu.h"
#include "wspolne/proces.h"

namespace {

using namespace historia;

// Each game is played twice from one seed, recorded and unrecorded, so the test sees both that the
// record is right and that recording leaves the dialogue alone. The file then holds 1 + 1 + 1 + 2
// records for the summary to add up.
TEST_F(Historia, SeededMatchesLeaveExactlyTheirRecordsAndTheSummaryAddsThemUp) {
  // Seeds found to give a win, a loss and a draw at level 1, and a loss at
  // level 2 twice in one run (seed 2): every match of the run starts from the seed.
  struct Gra {
    const char* ziarno;
    std::string wejscie;
  };
  // The moves given to mecz are the sum of the two move counts in the record: 10 = 6 + 4 for seed
  // 1, 17 = 5 + 12 for seed 2, 4 = 2 + 2 for seed 48, and 4 = 1 + 3 at level 2. If the game's use
  // of its random numbers changes, the seeds and these lengths have to be found again.
  for (const Gra& g : {Gra{"1", mecz(1, 10) + "0\n"}, Gra{"2", mecz(1, 17) + "0\n"},
                       Gra{"48", mecz(1, 4) + "0\n"}, Gra{"2", mecz(2, 4) + mecz(2, 4) + "0\n"}}) {
    const WynikProcesu zapisany = graj({"--ziarno", g.ziarno}, g.wejscie);
    const WynikProcesu bezZapisu = graj({"--ziarno", g.ziarno, "--bez-zapisu"}, g.wejscie);
    EXPECT_EQ(zapisany.status, 0);
    EXPECT_EQ(zapisany.bledy, "");
    EXPECT_EQ(zapisany.wyjscie, bezZapisu.wyjscie) << "the history changed the dialogue";
  }
  // The last field has two digits for each move of the match: 20 digits for 10 moves, 34 for 17, 8
  // for 4. The first digit of each pair is the 5 that mecz typed. The two last lines are equal
  // because both matches of that run start from seed 2.
  EXPECT_EQ(bezCzasu(czytaj(plik)), naglowekNowy +
                                        "v2 CZAS 1 6 4 52515254575556585655\n"
                                        "v2 CZAS 1 5 12 5251545155595956595659595958545755\n"
                                        "v2 CZAS 1 2 2 52555855\n"
                                        "v2 CZAS 2 1 3 55565655\n"
                                        "v2 CZAS 2 1 3 55565655\n");
  struct stat opis {};
  ASSERT_EQ(stat((katalog + "/stan/poscig").c_str(), &opis), 0);
  // The mask drops the file type from st_mode and leaves the permissions: the directory that the
  // game made is open to its owner alone.
  EXPECT_EQ(opis.st_mode & 0777, 0700u);

  const WynikProcesu wyniki = graj({"-s"}, "");
  EXPECT_EQ(wyniki.status, 0);
  EXPECT_EQ(wyniki.bledy, "");
  // A match is won when the escape lasted more moves than the chase, lost when fewer, and drawn
  // when equal: 6 to 4, 5 to 12 and 2 to 2 at level 1. The longest escape is the largest first
  // number, 6, and the fastest catch the smallest second one, 2. In the list number 1 is the
  // newest match, so the numbers fall while the times rise.
  EXPECT_EQ(bezCzasu(wyniki.wyjscie),
            "Poziom 1 (latwy)\n"
            "  mecze: 3\n"
            "  wygrane: 1 (33,3%)\n"
            "  remisy: 1 (33,3%)\n"
            "  przegrane: 1 (33,3%)\n"
            "  najdluzsza ucieczka (ruchy): 6\n"
            "  najszybsze zlapanie (ruchy): 2\n"
            "  obecna seria: brak (ostatni mecz to remis)\n"
            "  ostatnie wyniki (+ wygrana, = remis, - przegrana): +-=\n"
            "Poziom 2 (trudny)\n"
            "  mecze: 2\n"
            "  wygrane: 0 (0,0%)\n"
            "  remisy: 0 (0,0%)\n"
            "  przegrane: 2 (100,0%)\n"
            "  najdluzsza ucieczka (ruchy): 1\n"
            "  najszybsze zlapanie (ruchy): 3\n"
            "  obecna seria: przegrane, 2 z rzedu\n"
            "  ostatnie wyniki (+ wygrana, = remis, - przegrana): --\n"
            "\n"
            "Ostatnie mecze (najnowszy na dole):\n"
            "  nr  czas (UTC)            poziom  ucieczka  pogon  wynik\n"
            "   5  CZAS  latwy          6      4  wygrana\n"
            "   4  CZAS  latwy          5     12  przegrana\n"
            "   3  CZAS  latwy          2      2  remis\n"
            "   2  CZAS  trudny         1      3  przegrana\n"
            "   1  CZAS  trudny         1      3  przegrana\n"
            "Przeglad meczu z listy: poscig --przeglad-meczu NR\n");
}

TEST_F(Historia, NeitherReadNorWrittenWithoutRecordingOrForACutMatch) {
  // This is a whole match, so only --bez-zapisu can keep it out of the history; the next game
  // records but is one move short. Each cause is thus tried without the other.
  graj({"--bez-zapisu", "-r", "1"}, mecz(1, 10) + "0\n");
  graj({"-r", "1"}, mecz(1, 9));  // the input ends before the last move
  EXPECT_NE(access(plik.c_str(), F_OK), 0);
  // A history that does not exist is a normal answer on standard output, unlike one that exists
  // and cannot be read.
  EXPECT_EQ(graj({"--wyniki"}, "").wyjscie, "Brak zapisanych wynikow.\n");
}

TEST_F(Historia, DamagedLinesAreSkippedWithOneWarningAndLeftAsTheyAre) {
  std::string tresc = naglowek;
  // The chase always takes 5 moves and the escape i, so records 1 to 4 are losses, 5 is a draw and
  // 6 to 11 are wins. Odd ones go to level 1 (two losses, a draw, three wins) and even ones to
  // level 2 (two losses, three wins).
  for (int i = 1; i <= 11; ++i) {
    tresc += "v1 2026-01-" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "T12:00:00Z " +
             (i % 2 ? "1" : "2") + " " + std::to_string(i) + " 5\n";
    if (i == 3) {
      tresc += "smieci\n";
      tresc += "v2 2026-01-03T12:00:00Z 1 9 9 nowe-pole\n";
    }
  }
  const std::string torn = "v1 2026-01-12T12:0";
  mkdir((katalog + "/stan").c_str(), 0700);
  mkdir((katalog + "/stan/poscig").c_str(), 0700);
  zapisz(plik, tresc + torn);

  const WynikProcesu wyniki = graj({"-s"}, "");
  EXPECT_EQ(wyniki.status, 0);
  EXPECT_EQ(wyniki.bledy,
            "poscig: " + plik + ": pominieto uszkodzone wiersze: 3 (pierwszy to wiersz 5)\n");
  // The list stops at ten matches while the totals count all eleven: the record of 1 January is in
  // level 1's six matches but not in the table.
  EXPECT_EQ(wyniki.wyjscie,
            "Poziom 1 (latwy)\n"
            "  mecze: 6\n"
            "  wygrane: 3 (50,0%)\n"
            "  remisy: 1 (16,7%)\n"
            "  przegrane: 2 (33,3%)\n"
            "  najdluzsza ucieczka (ruchy): 11\n"
            "  najszybsze zlapanie (ruchy): 5\n"
            "  obecna seria: wygrane, 3 z rzedu\n"
            "  ostatnie wyniki (+ wygrana, = remis, - przegrana): --=+++\n"
            "Poziom 2 (trudny)\n"
            "  mecze: 5\n"
            "  wygrane: 3 (60,0%)\n"
            "  remisy: 0 (0,0%)\n"
            "  przegrane: 2 (40,0%)\n"
            "  najdluzsza ucieczka (ruchy): 10\n"
            "  najszybsze zlapanie (ruchy): 5\n"
            "  obecna seria: wygrane, 3 z rzedu\n"
            "  ostatnie wyniki (+ wygrana, = remis, - przegrana): --+++\n"
            "\n"
            "Ostatnie mecze (najnowszy na dole):\n"
            "  nr  czas (UTC)            poziom  ucieczka  pogon  wynik\n"
            "  10  2026-01-02T12:00:00Z  trudny         2      5  przegrana\n"
            "   9  2026-01-03T12:00:00Z  latwy          3      5  przegrana\n"
            "   8  2026-01-04T12:00:00Z  trudny         4      5  przegrana\n"
            "   7  2026-01-05T12:00:00Z  latwy          5      5  remis\n"
            "   6  2026-01-06T12:00:00Z  trudny         6      5  wygrana\n"
            "   5  2026-01-07T12:00:00Z  latwy          7      5  wygrana\n"
            "   4  2026-01-08T12:00:00Z  trudny         8      5  wygrana\n"
            "   3  2026-01-09T12:00:00Z  latwy          9      5  wygrana\n"
            "   2  2026-01-10T12:00:00Z  trudny        10      5  wygrana\n"
            "   1  2026-01-11T12:00:00Z  latwy         11      5  wygrana\n"
            "Przeglad meczu z listy: poscig --przeglad-meczu NR\n");
  EXPECT_EQ(czytaj(plik), tresc + torn) << "reading changed the file";

  // The next record starts on a line of its own; the torn line stays, marked.
  graj({"-r", "1"}, mecz(1, 10) + "0\n");
  // The mark is added to the torn line together with its line end, so the line stays damaged for
  // every later reading. The old header is left alone although the new record is in the v2 form.
  EXPECT_EQ(bezCzasu(czytaj(plik)),
            bezCzasu(tresc) + torn + " #przerwany-zapis\nv2 CZAS 1 6 4 52515254575556585655\n");
}

TEST_F(Historia, ATornLastLineIsNeverCompletedIntoARecord) {
  // What is left of "... 1 5 12" (a loss) cut short: completed by a line
  // end, it would read as a win.
  mkdir((katalog + "/stan").c_str(), 0700);
  mkdir((katalog + "/stan/poscig").c_str(), 0700);
  zapisz(plik, naglowek + "v1 2026-01-12T12:00:00Z 1 5 1");
  const WynikProcesu przed = graj({"-s"}, "");
  EXPECT_EQ(przed.wyjscie, "") << "a torn line counted as a match";
  EXPECT_EQ(przed.bledy,
            "poscig: " + plik + ": brak wynikow, wszystkie wiersze sa uszkodzone (1)\n");
  EXPECT_EQ(przed.status, 1);
  graj({"-r", "2"}, mecz(1, 17) + "0\n");
  EXPECT_EQ(
      bezCzasu(czytaj(plik)),
      naglowek +
          "v1 CZAS 1 5 1 #przerwany-zapis\nv2 CZAS 1 5 12 5251545155595956595659595958545755\n");
  const WynikProcesu wyniki = graj({"-s"}, "");
  EXPECT_EQ(wyniki.bledy, "poscig: " + plik + ": pominieto 1 uszkodzony wiersz (wiersz 2)\n");
  EXPECT_TRUE(
      wyniki.wyjscie.starts_with("Poziom 1 (latwy)\n"
                                 "  mecze: 1\n"
                                 "  wygrane: 0 (0,0%)\n"))
      << wyniki.wyjscie;
}

TEST_F(Historia, ARecordCutShortByAFullDiskLeavesTheFileAsItWas) {
  // A limit of one 512-byte block on the file's size (with SIGXFSZ ignored,
  // as a full disk would) lets 29 bytes of the 31-byte record through and
  // refuses the rest.
  mkdir((katalog + "/stan").c_str(), 0700);
  mkdir((katalog + "/stan/poscig").c_str(), 0700);
  std::string tresc = naglowek;
  // The header has 90 bytes, which leaves 483 - 90 = 393 to fill. While the rest is no multiple of
  // 30, a 31-byte record goes in: 393, 362, 331, 300. Ten records of 30 bytes then fill the 300,
  // and the sum is 90 + 93 + 300 = 483.
  while (tresc.size() < 512 - 29) {
    // Records of 30 and 31 bytes, to fill the block up to 29 bytes exactly.
    tresc += (512 - 29 - tresc.size()) % 30 != 0 ? "v1 2026-01-01T12:00:00Z 2 19 9\n"
                                                 : "v1 2026-01-01T12:00:00Z 2 9 9\n";
  }
  ASSERT_EQ(tresc.size(), 512u - 29);
  zapisz(plik, tresc);
  Uruchomienie u;
  // After -c and its script the shell takes the next argument as $0, so "$0" is the path of the
  // game. The limit and the ignored signal both pass through exec to the game, where a write
  // beyond the limit then fails with EFBIG, "File too large", instead of ending the process.
  u.wywolanie.argumenty = {"-c", "trap '' XFSZ; ulimit -f 1; exec \"$0\" -r 2", POSCIG_SCIEZKA};
  u.wywolanie.srodowisko = {"XDG_STATE_HOME=" + katalog + "/stan"};
  u.wejscie = mecz(1, 17) + "0\n";
  const WynikProcesu pelny = uruchomZBledami("/bin/sh", u);
  EXPECT_EQ(pelny.bledy, "poscig: nie zapisano wyniku: " + plik + ": File too large\n");
  EXPECT_EQ(pelny.status, 0);
  // The bytes that did fit must be taken back. Left there, they would be a torn line in a history
  // that had none.
  EXPECT_EQ(czytaj(plik), tresc);

  // With room again, the next record is the whole of the next match alone.
  graj({"-r", "2"}, mecz(1, 17) + "0\n");
  EXPECT_EQ(bezCzasu(czytaj(plik)),
            bezCzasu(tresc) + "v2 CZAS 1 5 12 5251545155595956595659595958545755\n");
  const WynikProcesu wyniki = graj({"-s"}, "");
  EXPECT_EQ(wyniki.bledy, "");
  EXPECT_NE(wyniki.wyjscie.find("Poziom 1 (latwy)\n"
                                "  mecze: 1\n"
                                "  wygrane: 0 (0,0%)\n"
                                "  remisy: 0 (0,0%)\n"
                                "  przegrane: 1 (100,0%)\n"),
            std::string::npos)
      << wyniki.wyjscie;
}

TEST_F(Historia, AFileSizeLimitFailsTheRecordAndTheSessionGoesOn) {
  // A limit of 4 KiB (SIGXFSZ at its default, which kills) and a history
  // 16 bytes short of it: each record is cut short by the limit.
  mkdir((katalog + "/stan").c_str(), 0700);
  mkdir((katalog + "/stan/poscig").c_str(), 0700);
  std::string tresc = naglowek;
  // The header's 90 bytes and 128 records of 31 make 4058; one more record would pass 4080.
  while (tresc.size() + 31 <= 4080) {
    tresc += "v1 2026-01-01T12:00:00Z 2 19 9\n";
  }
  // A line of 21 '#' and its line end fill the last 22 bytes. At least one byte has to be left for
  // the line end after the loop, because the count is unsigned and would wrap around below zero.
  tresc += std::string(4080 - tresc.size() - 1, '#') + "\n";
  ASSERT_EQ(tresc.size(), 4080u);
  zapisz(plik, tresc);
  const std::string wejscie = mecz(1, 10) + mecz(1, 10) + "0\n";
  Uruchomienie u;
  // No trap here, unlike the test above: the game starts with the signal's deadly default and has
  // to deal with it itself to reach the end of the session with status 0.
  u.wywolanie.argumenty = {"-c", "ulimit -f 4; exec \"$0\" -r 1", POSCIG_SCIEZKA};
  u.wywolanie.srodowisko = {"XDG_STATE_HOME=" + katalog + "/stan"};
  u.wejscie = wejscie;
  const WynikProcesu gra = uruchomZBledami("/bin/sh", u);
  const std::string ostrzezenie = "poscig: nie zapisano wyniku: " + plik + ": File too large\n";
  EXPECT_EQ(gra.status, 0);
  // One warning for each of the two matches: the first failure does not stop the game from trying
  // to write the second record.
  EXPECT_EQ(gra.bledy, ostrzezenie + ostrzezenie);
  // The reference run records nothing, so equal output shows that the failed writes left no trace
  // in the dialogue.
  EXPECT_EQ(gra.wyjscie, graj({"-r", "1", "--bez-zapisu"}, wejscie).wyjscie);
  EXPECT_EQ(czytaj(plik), tresc);
}

TEST_F(Historia, ARecordThatCannotBeWrittenRemovesOnlyWhatItsWriteMade) {
  // A limit of 0 bytes on files: no record can be written. What the append
  // made goes again; what the player put there stays as it was.
  const std::string poscig = katalog + "/stan/poscig";
  // One starting state of the history: what to set up before the game, what to check after it, and
  // a name for the failure messages. The functions return void, which the ASSERT macros inside
  // them need.
  struct Przypadek {
    const char* co;
    std::function<void()> przygotuj;
    std::function<void()> sprawdz;
  };
  // The three states differ in what the append had to make: the directories and the file, nothing,
  // or nothing but with a link in between. Cleaning up by removing any empty file would pass the
  // first case and fail the other two.
  const Przypadek przypadki[] = {
      {"nothing there", [] {},
       [&] { EXPECT_NE(access((katalog + "/stan").c_str(), F_OK), 0) << "something was left"; }},
      {"an empty history",
       [&] {
         mkdir((katalog + "/stan").c_str(), 0700);
         mkdir(poscig.c_str(), 0700);
         zapisz(plik, "");
       },
       [&] {
         struct stat opis {};
         ASSERT_EQ(stat(plik.c_str(), &opis), 0) << "the player's empty history went";
         EXPECT_EQ(opis.st_size, 0);
       }},
      {"a link to an empty file",
       [&] {
         mkdir((katalog + "/stan").c_str(), 0700);
         mkdir(poscig.c_str(), 0700);
         zapisz(katalog + "/gdzieindziej", "");
         ASSERT_EQ(symlink((katalog + "/gdzieindziej").c_str(), plik.c_str()), 0);
       },
       [&] {
         struct stat opis {};
         // lstat looks at the link itself; stat would follow it and could not tell a link from a
         // plain file put in its place.
         EXPECT_EQ(lstat(plik.c_str(), &opis), 0) << "the player's link went";
         EXPECT_TRUE(S_ISLNK(opis.st_mode));
         EXPECT_EQ(czytaj(katalog + "/gdzieindziej"), "");
       }},
  };
  for (const Przypadek& p : przypadki) {
    // The order is clear, set up, play, check. The link's target is removed by name, because rm
    // -rf on the directory deletes the link and not what it points to.
    std::system(("rm -rf '" + katalog + "/stan' '" + katalog + "/gdzieindziej'").c_str());
    p.przygotuj();
    Uruchomienie u;
    u.wywolanie.argumenty = {"-c", "ulimit -f 0; exec \"$0\" -r 1", POSCIG_SCIEZKA};
    u.wywolanie.srodowisko = {"XDG_STATE_HOME=" + katalog + "/stan"};
    u.wejscie = mecz(1, 10) + "0\n";
    const WynikProcesu gra = uruchomZBledami("/bin/sh", u);
    EXPECT_EQ(gra.bledy, "poscig: nie zapisano wyniku: " + plik + ": File too large\n") << p.co;
    EXPECT_EQ(gra.status, 0) << p.co;
    p.sprawdz();
  }
}

TEST_F(Historia, NothingIsMadeOrOpenedThroughALinkToWhatIsNoRegularFile) {
  mkdir((katalog + "/stan").c_str(), 0700);
  mkdir((katalog + "/stan/poscig").c_str(), 0700);
  mkdir((katalog + "/cel").c_str(), 0700);
  const std::string nie = ": to nie jest zwykly plik\n";
  for (const std::string& cel : {katalog + "/brak", katalog + "/cel"}) {
    unlink(plik.c_str());
    ASSERT_EQ(symlink(cel.c_str(), plik.c_str()), 0);
    const WynikProcesu gra = graj({"-r", "1"}, mecz(1, 10) + "0\n");
    EXPECT_EQ(gra.bledy, "poscig: nie zapisano wyniku: " + plik + nie) << cel;
    EXPECT_EQ(gra.status, 0);
    EXPECT_NE(access((katalog + "/brak").c_str(), F_OK), 0) << "made through a dangling link";
    // The summary says what is there, as every match does, a link to
    // nowhere too.
    const WynikProcesu wyniki = graj({"-s"}, "");
    EXPECT_EQ(wyniki.wyjscie, "") << cel;
    EXPECT_EQ(wyniki.bledy, "poscig: " + plik + nie) << cel;
    EXPECT_EQ(wyniki.status, 1) << cel;
  }
  // A link to a regular file is followed: the history may live elsewhere.
  zapisz(katalog + "/cel/wyniki", naglowek);
  unlink(plik.c_str());
  ASSERT_EQ(symlink((katalog + "/cel/wyniki").c_str(), plik.c_str()), 0);
  EXPECT_EQ(graj({"-r", "1"}, mecz(1, 10) + "0\n").bledy, "");
  EXPECT_EQ(bezCzasu(czytaj(katalog + "/cel/wyniki")),
            naglowek + "v2 CZAS 1 6 4 52515254575556585655\n");
}

TEST_F(Historia, LinesEndedInCarriageReturnsAndAByteOrderMarkAreReadAndAllDamagedSaysSoOnce) {
  mkdir((katalog + "/stan").c_str(), 0700);
  mkdir((katalog + "/stan/poscig").c_str(), 0700);
  // The header without its line feed, then a carriage return and a line feed, as an editor that
  // writes such line ends would leave it.
  const std::string crlf = naglowek.substr(0, naglowek.size() - 1) + "\r\n";
  zapisz(plik, crlf +
                   "v1 2026-01-01T12:00:00Z 1 4 3\r\n"
                   "v1 2026-01-02T12:00:00Z 2 9 9\r\n");
  const WynikProcesu wyniki = graj({"-s"}, "");
  EXPECT_EQ(wyniki.bledy, "");
  EXPECT_EQ(wyniki.status, 0);
  EXPECT_TRUE(wyniki.wyjscie.starts_with("Poziom 1 (latwy)\n  mecze: 1\n")) << wyniki.wyjscie;
  EXPECT_NE(wyniki.wyjscie.find("Poziom 2 (trudny)\n  mecze: 1\n"), std::string::npos);

  // UTF-8's byte-order mark, which some editors write, before the header.
  zapisz(plik, "\xEF\xBB\xBF" + naglowek + "v1 2026-01-01T12:00:00Z 1 4 3\n");
  const WynikProcesu zBom = graj({"-s"}, "");
  EXPECT_EQ(zBom.bledy, "");
  EXPECT_TRUE(zBom.wyjscie.starts_with("Poziom 1 (latwy)\n  mecze: 1\n")) << zBom.wyjscie;

  // Only one carriage return belongs to the line end. The second one stays in the record and
  // damages it, so with "smieci" and the v9 line there are three damaged lines and no good one.
  zapisz(plik, naglowek + "smieci\nv1 2026-01-01T12:00:00Z 1 4 3\r\r\nv9 2026\n");
  const WynikProcesu zle = graj({"-s"}, "");
  EXPECT_EQ(zle.wyjscie, "");
  EXPECT_EQ(zle.bledy, "poscig: " + plik + ": brak wynikow, wszystkie wiersze sa uszkodzone (3)\n");
  EXPECT_EQ(zle.status, 1);
}

TEST_F(Historia, TheSummaryTakesTheBestOfAllMatchesNotTheLatest) {
  // The longest escape and the fastest catch come in the middle, and the
  // last match is a loss after a win.
  mkdir((katalog + "/stan").c_str(), 0700);
  mkdir((katalog + "/stan/poscig").c_str(), 0700);
  zapisz(plik, naglowek +
                   "v1 2026-01-01T12:00:00Z 1 4 3\n"
                   "v1 2026-01-02T12:00:00Z 1 9 2\n"
                   "v1 2026-01-03T12:00:00Z 1 3 7\n");
  const WynikProcesu wyniki = graj({"-s"}, "");
  EXPECT_EQ(wyniki.bledy, "");
  EXPECT_EQ(wyniki.wyjscie,
            "Poziom 1 (latwy)\n"
            "  mecze: 3\n"
            "  wygrane: 2 (66,7%)\n"
            "  remisy: 0 (0,0%)\n"
            "  przegrane: 1 (33,3%)\n"
            "  najdluzsza ucieczka (ruchy): 9\n"
            "  najszybsze zlapanie (ruchy): 2\n"
            "  obecna seria: 1 przegrana\n"
            "  ostatnie wyniki (+ wygrana, = remis, - przegrana): ++-\n"
            "Poziom 2 (trudny): brak meczow\n"
            "\n"
            "Ostatnie mecze (najnowszy na dole):\n"
            "  nr  czas (UTC)            poziom  ucieczka  pogon  wynik\n"
            "   3  2026-01-01T12:00:00Z  latwy          4      3  wygrana\n"
            "   2  2026-01-02T12:00:00Z  latwy          9      2  wygrana\n"
            "   1  2026-01-03T12:00:00Z  latwy          3      7  przegrana\n"
            "Przeglad meczu z listy: poscig --przeglad-meczu NR\n");
}

TEST_F(Historia, ManyLatestResultsKeepTheSummaryWithin80Columns) {
  // 27 marks end the line at column 80; 28 and more, up to the 30 kept,
  // go on a line of their own.
  struct Przypadek {
    int mecze;
    std::string wiersze;
  };
  for (const Przypadek& p : {
           Przypadek{27,
                     "  ostatnie wyniki (+ wygrana, = remis, - przegrana): "
                     "-++-++-++-++-++-++-++-++-++\n"},
           Przypadek{28,
                     "  ostatnie wyniki (+ wygrana, = remis, - przegrana):\n"
                     "    -++-++-++-++-++-++-++-++-++-\n"},
           Przypadek{40,
                     "  ostatnie wyniki (+ wygrana, = remis, - przegrana):\n"
                     "    ++-++-++-++-++-++-++-++-++-++-\n"},
       }) {
    std::string tresc = naglowek;
    for (int i = 0; i < p.mecze; ++i) {
      tresc += i % 3 == 0 ? "v1 2026-01-01T12:00:00Z 1 1 2\n" : "v1 2026-01-01T12:00:00Z 1 3 2\n";
    }
    mkdir((katalog + "/stan").c_str(), 0700);
    mkdir((katalog + "/stan/poscig").c_str(), 0700);
    zapisz(plik, tresc);
    const WynikProcesu wyniki = graj({"-s"}, "");
    EXPECT_EQ(wyniki.status, 0) << p.mecze;
    EXPECT_NE(wyniki.wyjscie.find("\n" + p.wiersze + "Poziom 2 (trudny): brak meczow\n"),
              std::string::npos)
        << p.mecze << " matches:\n"
        << wyniki.wyjscie;
    std::istringstream wiersze(wyniki.wyjscie);
    for (std::string wiersz; std::getline(wiersze, wiersz);) {
      EXPECT_LE(wiersz.size(), 80u) << wiersz;
    }
  }
}

// The page's summary: every level's lines, the master's before its first
// match too, and no list of the latest matches (the page has a table).
TEST(PodsumowaniePoziomow, EveryLevelWithoutTheListOfTheLatestMatches) {
  ZbieranieHistorii pusta;
  EXPECT_EQ(tekstPoziomow(pusta.zakoncz()), "Brak zapisanych wynikow.\n");
  ZbieranieHistorii zbieranie;
  zbieranie.dodaj("v1 2026-01-01T12:00:00Z 2 4 3\n");
  EXPECT_EQ(tekstPoziomow(zbieranie.zakoncz()),
            "Poziom 1 (latwy): brak meczow\n"
            "Poziom 2 (trudny)\n"
            "  mecze: 1\n"
            "  wygrane: 1 (100,0%)\n"
            "  remisy: 0 (0,0%)\n"
            "  przegrane: 0 (0,0%)\n"
            "  najdluzsza ucieczka (ruchy): 4\n"
            "  najszybsze zlapanie (ruchy): 3\n"
            "  obecna seria: 1 wygrana\n"
            "  ostatnie wyniki (+ wygrana, = remis, - przegrana): +\n"
            "Poziom 3 (mistrz): brak meczow\n");
}

TEST_F(Historia, AnOverlongLineIsDamagedAndCostsNoMemoryOfItsOwn) {
  mkdir((katalog + "/stan").c_str(), 0700);
  mkdir((katalog + "/stan/poscig").c_str(), 0700);
  const std::string rekord = "v1 2026-01-01T12:00:00Z 2 9 9\n";
  // A record at the end of a line far beyond the limit is no record.
  zapisz(plik, naglowek + std::string(20'000'000, '7') + rekord + rekord);
  const WynikProcesu wyniki = graj({"-s"}, "");
  EXPECT_EQ(wyniki.bledy, "poscig: " + plik + ": pominieto 1 uszkodzony wiersz (wiersz 2)\n");
  EXPECT_TRUE(
      wyniki.wyjscie.starts_with("Poziom 1 (latwy): brak meczow\n"
                                 "Poziom 2 (trudny)\n"
                                 "  mecze: 1\n"))
      << wyniki.wyjscie.substr(0, 200);
  EXPECT_EQ(wyniki.status, 0);
}

TEST_F(Historia, AHistoryThatIsNoRegularFileIsRefusedAtOnce) {
  mkdir((katalog + "/stan").c_str(), 0700);
  mkdir((katalog + "/stan/poscig").c_str(), 0700);
  const std::string nie = ": to nie jest zwykly plik\n";
  // Each of the two would hang a reader that simply opened and read it: opening a FIFO waits until
  // somebody opens the other end, and /dev/zero never comes to an end.
  for (const bool fifo : {true, false}) {
    unlink(plik.c_str());
    if (fifo) {
      ASSERT_EQ(mkfifo(plik.c_str(), 0600), 0);
    } else {
      ASSERT_EQ(symlink("/dev/zero", plik.c_str()), 0);
    }
    const WynikProcesu wyniki = graj({"-s"}, "");
    EXPECT_EQ(wyniki.wyjscie, "");
    EXPECT_EQ(wyniki.bledy, "poscig: " + plik + nie);
    EXPECT_EQ(wyniki.status, 1);
    // The writer refuses the same file for the same reason, but to the game that is a warning with
    // status 0, while the summary, which has nothing else to do, fails with status 1.
    const WynikProcesu gra = graj({"-r", "1"}, mecz(1, 10) + "0\n");
    EXPECT_EQ(gra.bledy, "poscig: nie zapisano wyniku: " + plik + nie);
    EXPECT_EQ(gra.status, 0);
  }
}

TEST_F(Historia, RecordsHeldBackByAnotherProgramAreWaitedForAtTheEndTillCtrlCGivesThemUp) {
  graj({"-r", "1"}, mecz(1, 10) + "0\n");
  const std::string przed = czytaj(plik);
  const int inny = zablokuj(plik);
  ASSERT_GE(inny, 0);
  const auto start = std::chrono::steady_clock::now();
  Proces gra("/bin/sh", false, zOstrzezeniami(zZamkiem(200ms)));
  gra.pisz(mecz(1, 10) + mecz(1, 10) + "0\n");
  // The lock's limit (200 ms) after each match, the second too, then as
  // long at the end before the game says that it waits.
  const std::string czekam =
      "poscig: czekam, az zwolni sie zamek historii wynikow: " + plik + " (Ctrl-C przerywa)";
  std::optional<std::string> wiersz;
  while ((wiersz = gra.czytajWiersz(30s)) && *wiersz != czekam) {
    EXPECT_FALSE(wiersz->starts_with("poscig:")) << *wiersz;
  }
  ASSERT_TRUE(wiersz);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 550ms);
  EXPECT_FALSE(gra.czyCosPrzyszlo(500ms)) << "the wait is told once";
  gra.wyslij(SIGINT);
  EXPECT_EQ(gra.czytajDoKonca(10s),
            "poscig: nie zapisano 2 wynikow: " + plik + ": plik zablokowany przez inny program\n");
  EXPECT_EQ(gra.czekaj(10s), 130);
  close(inny);
  EXPECT_EQ(czytaj(plik), przed);
}

TEST_F(Historia, AGameEndedWithRecordsWaitingWritesThemOnceTheLockFrees) {
  graj({"-r", "1"}, mecz(1, 10) + "0\n");
  const std::string przed = czytaj(plik);
  const int inny = zablokuj(plik);
  ASSERT_GE(inny, 0);
  Proces gra("/bin/sh", false, zOstrzezeniami(zZamkiem(200ms)));
  gra.pisz(mecz(1, 10) + "0\n");
  std::string ostrzezenie = "<no warning>";
  while (const std::optional<std::string> wiersz = gra.czytajWiersz(30s)) {
    if (wiersz->starts_with("poscig: ")) {
      ostrzezenie = *wiersz;
      break;
    }
  }
  EXPECT_EQ(ostrzezenie,
            "poscig: czekam, az zwolni sie zamek historii wynikow: " + plik + " (Ctrl-C przerywa)");
  close(inny);
  EXPECT_EQ(gra.czytajDoKonca(10s), "");
  EXPECT_EQ(gra.czekaj(10s), 0);
  EXPECT_EQ(bezCzasu(czytaj(plik)), bezCzasu(przed) + "v2 CZAS 1 6 4 52515254575556585655\n");
}

TEST_F(Historia, AQueueThatKeepsChangingTheFileIsWaitedForPastTheLimit) {
  // The lock held by a queue that moves every 50 ms for 800 ms from when the
  // game waits, with a limit of 400 ms: the game waits its turn at once,
  // saying once that it waits, and its record is in the file before the
  // next match begins.
  graj({"-r", "1"}, mecz(1, 10) + "0\n");
  const std::string przed = czytaj(plik);
  const pid_t kolejka = kolejkaGier(plik, 16, 50ms, true);
  ASSERT_GT(kolejka, 0);
  Proces gra("/bin/sh", false, zOstrzezeniami(zZamkiem(400ms)));
  gra.pisz(mecz(1, 10) + "1\n");
  std::string dialog;
  for (int mecze = 0; mecze < 2;) {
    const auto wiersz = gra.czytajWiersz(30s);
    ASSERT_TRUE(wiersz) << dialog;
    dialog += *wiersz + "\n";
    mecze += *wiersz == "Latwy? OK, jedziemy." ? 1 : 0;
  }
  std::string oczekiwana = bezCzasu(przed);
  for (int i = 0; i < 16; ++i) {
    oczekiwana += bezCzasu(rekordKolejki);
  }
  oczekiwana += "v2 CZAS 1 6 4 52515254575556585655\n";
  EXPECT_EQ(bezCzasu(czytaj(plik)), oczekiwana) << "the record waited in the session";
  EXPECT_EQ(ostrzezenia(dialog), "poscig: czekam, az zwolni sie zamek historii wynikow: " + plik +
                                     " (Ctrl-C przerywa)\n");
  gra.pisz(mecz(1, 10).substr(2) + "0\n");
  const auto reszta = gra.czytajDoKonca(30s);
  ASSERT_TRUE(reszta);
  EXPECT_EQ(ostrzezenia(*reszta), "");
  EXPECT_EQ(gra.czekaj(10s), 0);
  int status = -1;
  waitpid(kolejka, &status, 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(bezCzasu(czytaj(plik)), oczekiwana + "v2 CZAS 1 6 4 52515254575556585655\n");
}

TEST_F(Historia, AnEndingSignalInTheDialogueTriesWaitingRecordsOnceMoreAndCountsTheLost) {
  graj({"-r", "1"}, mecz(1, 10) + "0\n");
  struct Przypadek {
    int sygnal;
    bool zwolniony;  // the lock freed before the signal
    int status;
  };
  for (const Przypadek& p : {Przypadek{SIGTERM, true, 143}, Przypadek{SIGHUP, false, 129},
                             Przypadek{SIGINT, false, 130}, Przypadek{SIGQUIT, false, 131}}) {
    const std::string przed = czytaj(plik);
    const int inny = zablokuj(plik);
    ASSERT_GE(inny, 0);
    Proces gra("/bin/sh", false, zOstrzezeniami(zZamkiem(150ms)));
    gra.pisz(mecz(1, 10) + "1\n");
    // The second match asks for its first move once the first record has
    // stopped waiting for the lock and waits in the session.
    std::string dialog;
    for (int pytania = 0; pytania < 11;) {
      const auto wiersz = gra.czytajWiersz(30s);
      ASSERT_TRUE(wiersz) << p.sygnal;
      dialog += *wiersz + "\n";
      pytania += wiersz->starts_with("Podaj numer pola") ? 1 : 0;
    }
    if (p.zwolniony) {
      close(inny);
    }
    gra.wyslij(p.sygnal);
    dialog += gra.czytajDoKonca(10s).value_or("<nie skonczyl w czasie>");
    EXPECT_EQ(gra.czekaj(10s), p.status) << p.sygnal;
    if (p.zwolniony) {
      EXPECT_EQ(ostrzezenia(dialog), "") << p.sygnal;
      EXPECT_EQ(bezCzasu(czytaj(plik)), bezCzasu(przed) + "v2 CZAS 1 6 4 52515254575556585655\n")
          << p.sygnal;
    } else {
      EXPECT_EQ(ostrzezenia(dialog), "poscig: nie zapisano 1 wyniku: " + plik +
                                         ": plik zablokowany przez inny program\n")
          << p.sygnal;
      EXPECT_EQ(czytaj(plik), przed) << p.sygnal;
      close(inny);
    }
  }
}

TEST_F(Historia, AReaderOfTheDialogueThatLeavesCountsTheWaitingRecordAsAnEndingSignalDoes) {
  // The record waits for another program's lock when the reader of the
  // dialogue leaves after the result; the game's next line meets the
  // broken pipe. What the test sees comes through descriptor 3: the
  // game's warnings, its status, and a line once the reader has gone
  // (its shell too, which held the pipe as well).
  graj({"-r", "1"}, mecz(1, 10) + "0\n");
  const std::string przed = czytaj(plik);
  const int inny = zablokuj(plik);
  ASSERT_GE(inny, 0);
  Wywolanie w;
  w.argumenty = {"-c",
                 "exec 3>&1; { \"$0\" -r 1 2>&3; echo \"status $?\" >&3; } | "
                 "{ sed -n '/^Wygrales/q'; exec 0<&-; echo 'czytelnik odszedl' >&3; }",
                 POSCIG_SCIEZKA};
  w.srodowisko = zZamkiem(150ms);
  Proces gra("/bin/sh", false, w);
  gra.pisz(mecz(1, 10));
  EXPECT_EQ(gra.czytajWiersz(30s), "czytelnik odszedl");
  gra.pisz("1\n");
  EXPECT_EQ(gra.czytajDoKonca(10s), "poscig: nie zapisano 1 wyniku: " + plik +
                                        ": plik zablokowany przez inny program\nstatus 141\n");
  EXPECT_EQ(gra.czekaj(10s), 0);
  close(inny);
  EXPECT_EQ(czytaj(plik), przed);
}

TEST_F(Historia, AfterASignalAQueueThatNeverEndsIsToldAndASecondSignalGivesTheRecordUp) {
  // The lock is held by a queue that keeps changing the file for far longer
  // than the test: the signal ends the match's wait, the last try waits its
  // turn and says so, and the second signal gives the record up.
  graj({"-r", "1"}, mecz(1, 10) + "0\n");
  const pid_t kolejka = kolejkaGier(plik, 4000, 10ms, true);
  ASSERT_GT(kolejka, 0);
  Proces gra("/bin/sh", false, zOstrzezeniami(zZamkiem(200ms)));
  gra.pisz(mecz(1, 10));
  const std::string czekam =
      "poscig: czekam, az zwolni sie zamek historii wynikow: " + plik + " (Ctrl-C przerywa)";
  std::optional<std::string> wiersz;
  while ((wiersz = gra.czytajWiersz(30s)) && *wiersz != czekam) {
  }
  EXPECT_TRUE(wiersz) << "the match's wait is not told";
  gra.wyslij(SIGINT);
  while ((wiersz = gra.czytajWiersz(10s)) && *wiersz != czekam) {
    EXPECT_FALSE(wiersz->starts_with("poscig:")) << *wiersz;
  }
  EXPECT_TRUE(wiersz) << "the last try's wait is not told";
  gra.wyslij(SIGINT);
  const auto reszta = gra.czytajDoKonca(10s);
  const auto status = gra.czekaj(10s);
  kill(kolejka, SIGKILL);
  waitpid(kolejka, nullptr, 0);
  EXPECT_EQ(reszta,
            "poscig: nie zapisano 1 wyniku: " + plik + ": plik zablokowany przez inny program\n");
  EXPECT_EQ(status, 130);
  const std::string tresc = bezCzasu(czytaj(plik));
  std::size_t rekordy = 0;
  for (std::size_t i = 0; (i = tresc.find("v2 CZAS 1 6 4 ", i)) != std::string::npos; ++i) {
    ++rekordy;
  }
  EXPECT_EQ(rekordy, 1U) << "only the first game's record";
}

TEST_F(Historia, AnEndOfSessionWriteThatFailsSaysSo) {
  // The record waits for another program's lock; meanwhile the history
  // becomes a directory.
  graj({"-r", "1"}, mecz(1, 10) + "0\n");
  const int inny = zablokuj(plik);
  ASSERT_GE(inny, 0);
  Proces gra("/bin/sh", false, zOstrzezeniami(zZamkiem(200ms)));
  gra.pisz(mecz(1, 10) + "1\n");
  for (int pytania = 0; pytania < 11;) {
    const auto wiersz = gra.czytajWiersz(30s);
    ASSERT_TRUE(wiersz);
    pytania += wiersz->starts_with("Podaj numer pola") ? 1 : 0;
  }
  ASSERT_EQ(rename(plik.c_str(), (plik + ".stary").c_str()), 0);
  ASSERT_EQ(mkdir(plik.c_str(), 0700), 0);
  close(inny);
  gra.zamknijWejscie();
  const auto reszta = gra.czytajDoKonca(10s);
  ASSERT_TRUE(reszta);
  EXPECT_EQ(ostrzezenia(*reszta),
            "poscig: nie zapisano 1 wyniku: " + plik + ": to nie jest zwykly plik\n");
  EXPECT_EQ(gra.czekaj(10s), 0);
}

TEST_F(Historia, RecordsHeldBackByALockOfAnyKindAreWrittenWhenItFrees) {
  // Another program's lock, taken with flock, lockf or fcntl.
  graj({"-r", "1"}, mecz(1, 10) + "0\n");
  struct Zamek {
    const char* nazwa;
    std::function<int(int)> zablokuj;
  };
  const Zamek zamki[] = {
      {"flock", [](int d) { return flock(d, LOCK_EX); }},
      {"lockf", [](int d) { return lockf(d, F_LOCK, 0); }},
      {"fcntl",
       [](int d) {
         struct flock zamek {};
         zamek.l_type = F_WRLCK;
         zamek.l_whence = SEEK_SET;
         zamek.l_start = 0;
         zamek.l_len = 1;  // its first byte is enough
         return fcntl(d, F_SETLK, &zamek);
       }},
      // A reader's lock too: nothing is appended while another program reads.
      {"fcntl read lock",
       [](int d) {
         struct flock zamek {};
         zamek.l_type = F_RDLCK;
         zamek.l_whence = SEEK_SET;
         return fcntl(d, F_SETLK, &zamek);
       }},
  };
  for (const Zamek& z : zamki) {
    const std::string przed = czytaj(plik);
    const int inny = open(plik.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(inny, 0);
    ASSERT_EQ(z.zablokuj(inny), 0) << z.nazwa;
    Wywolanie w;
    w.argumenty = {"-r", "1"};
    w.srodowisko = zZamkiem(200ms);
    const auto start = std::chrono::steady_clock::now();
    Proces gra(POSCIG_SCIEZKA, false, w);
    gra.pisz(mecz(1, 10) + "1\n");
    // The second match begins once the first record has given up waiting.
    for (int mecze = 0; mecze < 2;) {
      const auto wiersz = gra.czytajWiersz(30s);
      ASSERT_TRUE(wiersz) << z.nazwa;
      mecze += *wiersz == "Latwy? OK, jedziemy." ? 1 : 0;
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, 150ms) << z.nazwa;
    close(inny);
    gra.pisz(mecz(1, 10).substr(2) + "0\n");
    EXPECT_TRUE(gra.czytajDoKonca(10s)) << z.nazwa;
    EXPECT_EQ(gra.czekaj(10s), 0) << z.nazwa;
    EXPECT_EQ(bezCzasu(czytaj(plik)),
              bezCzasu(przed) +
                  "v2 CZAS 1 6 4 52515254575556585655\nv2 CZAS 1 6 4 52515254575556585655\n")
        << z.nazwa;
  }
}

TEST_F(Historia, AGameQueuesForALockThatFreesOnlyForAMoment) {
  // Another program holds the lock half a second at a time and lets go of
  // it for two milliseconds: a game that only looked now and then would
  // almost never find it free; one queued for it is woken when it frees.
  graj({"-r", "1"}, mecz(1, 10) + "0\n");
  const std::string przed = czytaj(plik);
  const pid_t inny = fork();
  ASSERT_GE(inny, 0);
  if (inny == 0) {
    const int d = open(plik.c_str(), O_RDONLY | O_CLOEXEC);
    // Twelve rounds of about half a second make six seconds, longer than the two after which a
    // record is put off. The holder never writes, so an unchanging file cannot pass for a moving
    // queue.
    for (int i = 0; i < 12 && d >= 0; ++i) {
      flock(d, LOCK_EX);
      usleep(500'000);
      flock(d, LOCK_UN);
      usleep(2'000);
    }
    _exit(0);
  }
  // Time for the other process to take the lock first; if the game came before it, there would be
  // no wait to test.
  usleep(100'000);
  const WynikProcesu gra = graj({"-r", "1"}, mecz(1, 10) + "0\n");
  // The holder may still have rounds to go; it is stopped and reaped, so that nothing keeps the
  // lock after the test.
  kill(inny, SIGKILL);
  waitpid(inny, nullptr, 0);
  EXPECT_EQ(gra.bledy, "");
  EXPECT_EQ(bezCzasu(czytaj(plik)), bezCzasu(przed) + "v2 CZAS 1 6 4 52515254575556585655\n");
}

TEST_F(Historia, AClosedStandardInputDoesNotUpsetTheSummary) {
  // The history may then be opened as descriptor 0.
  graj({"-r", "1"}, mecz(1, 10) + "0\n");
  Uruchomienie u;
  u.wywolanie.argumenty = {"-c", "exec 0<&-; exec \"$0\" -s", POSCIG_SCIEZKA};
  u.wywolanie.srodowisko = {"XDG_STATE_HOME=" + katalog + "/stan"};
  const WynikProcesu p = uruchomZBledami("/bin/sh", u);
  EXPECT_EQ(p.bledy, "");
  EXPECT_TRUE(p.wyjscie.starts_with("Poziom 1 (latwy)\n  mecze: 1\n")) << p.wyjscie;
  // One match is a list of one, which can be reviewed.
  EXPECT_TRUE(p.wyjscie.ends_with("Przeglad meczu z listy: poscig --przeglad-meczu NR\n"))
      << p.wyjscie;
  EXPECT_EQ(p.status, 0);
}

TEST_F(Historia, WithNoHomeTheSummaryIsAFailureAsTheGameWarns) {
  const WynikProcesu p = graj({"-s"}, "", {"XDG_STATE_HOME", "HOME"});
  EXPECT_EQ(p.wyjscie, "");
  EXPECT_EQ(p.bledy, "poscig: nie mozna odczytac wynikow: brak katalogu domowego (HOME)\n");
  EXPECT_EQ(p.status, 1);
}

TEST_F(Historia, APlaceThatCannotBeWrittenCostsOneWarningAndNothingElse) {
  const std::string wejscie = mecz(1, 10) + mecz(1, 10) + "0\n";
  // The dialogue every case is compared with, from the same seed and input but with nothing
  // recorded.
  const std::string dialog = graj({"-r", "1", "--bez-zapisu"}, wejscie).wyjscie;
  zapisz(katalog + "/plik", "");
  mkdir((katalog + "/katalog").c_str(), 0700);
  mkdir((katalog + "/katalog/poscig").c_str(), 0700);
  mkdir((katalog + "/katalog/poscig/wyniki").c_str(), 0700);
  mkdir((katalog + "/pelny").c_str(), 0700);
  mkdir((katalog + "/pelny/poscig").c_str(), 0700);
  // Every write to /dev/full fails with "No space left on device". The expected warning is another
  // one: the file is refused for its kind before anything is written to it.
  ASSERT_EQ(symlink("/dev/full", (katalog + "/pelny/poscig/wyniki").c_str()), 0);
  struct Przypadek {
    std::vector<std::string> srodowisko;
    std::string ostrzezenie;
  };
  const std::string nie = "poscig: nie zapisano wyniku: ";
  // The cases are a file where a directory is needed, a directory and a device where the history
  // should be, no variables at all, and relative paths in both. The last two give the same
  // warning, since a relative path counts as none.
  for (const Przypadek& p : {
           Przypadek{{"XDG_STATE_HOME=" + katalog + "/plik"},
                     nie + katalog + "/plik/poscig: Not a directory\n"},
           Przypadek{{"XDG_STATE_HOME=" + katalog + "/katalog"},
                     nie + katalog + "/katalog/poscig/wyniki: to nie jest zwykly plik\n"},
           Przypadek{{"XDG_STATE_HOME=" + katalog + "/pelny"},
                     nie + katalog + "/pelny/poscig/wyniki: to nie jest zwykly plik\n"},
           Przypadek{{"XDG_STATE_HOME", "HOME"}, nie + "brak katalogu domowego (HOME)\n"},
           Przypadek{{"XDG_STATE_HOME=wzgledna", "HOME=wzgledny"},
                     nie + "brak katalogu domowego (HOME)\n"},
       }) {
    Uruchomienie u;
    u.wywolanie.argumenty = {"-r", "1"};
    u.wywolanie.srodowisko = p.srodowisko;
    u.wejscie = wejscie;
    const WynikProcesu gra = uruchomZBledami(POSCIG_SCIEZKA, u);
    EXPECT_EQ(gra.wyjscie, dialog) << p.srodowisko[0];
    EXPECT_EQ(gra.bledy, p.ostrzezenie + p.ostrzezenie) << "one warning for each match";
    EXPECT_EQ(gra.status, 0);
  }
}

TEST_F(Historia, ASummaryOfAPlaceThatCannotHoldAHistorySaysWhy) {
  zapisz(katalog + "/plik", "");
  const WynikProcesu p = graj({"-s"}, "", {"XDG_STATE_HOME=" + katalog + "/plik"});
  EXPECT_EQ(p.wyjscie, "");
  EXPECT_EQ(p.bledy, "poscig: " + katalog + "/plik/poscig/wyniki: Not a directory\n");
  EXPECT_EQ(p.status, 1);
}

TEST_F(Historia, AHistoryThatCannotBeReadIsAFailureNotAnEmptyHistory) {
  ASSERT_EQ(mkdir((katalog + "/stan").c_str(), 0700), 0);
  ASSERT_EQ(mkdir((katalog + "/stan/poscig").c_str(), 0700), 0);
  ASSERT_EQ(mkdir(plik.c_str(), 0700), 0);
  const WynikProcesu p = graj({"--wyniki"}, "");
  EXPECT_EQ(p.wyjscie, "");
  EXPECT_EQ(p.bledy, "poscig: " + plik + ": to nie jest zwykly plik\n");
  EXPECT_EQ(p.status, 1);
  // A regular file whose read fails: the game's own memory at address 0,
  // which has none.
  if (access("/proc/self/mem", R_OK) != 0) {
    GTEST_SKIP() << "no /proc/self/mem to fail a read";
  }
  ASSERT_EQ(rmdir(plik.c_str()), 0);
  ASSERT_EQ(symlink("/proc/self/mem", plik.c_str()), 0);
  const WynikProcesu zly = graj({"--wyniki"}, "");
  EXPECT_EQ(zly.wyjscie, "");
  EXPECT_EQ(zly.bledy, "poscig: " + plik + ": Input/output error\n");
  EXPECT_EQ(zly.status, 1);
}

// The test makes no directory under the home, so the game has to create the whole path down to the
// history by itself.
TEST_F(Historia, ARelativeStateDirectoryDoesNotCountAndHomeIsUsed) {
  graj({"-r", "1"}, mecz(1, 10) + "0\n", {"XDG_STATE_HOME=stan", "HOME=" + katalog + "/dom"});
  EXPECT_EQ(bezCzasu(czytaj(katalog + "/dom/.local/state/poscig/wyniki")),
            naglowekNowy + "v2 CZAS 1 6 4 52515254575556585655\n");
}

TEST_F(Historia, AGameKilledMidMatchLeavesTheEarlierRecordsAsTheyWere) {
  graj({"-r", "1"}, mecz(1, 10) + "0\n");
  const std::string przed = czytaj(plik);
  Wywolanie w;
  w.argumenty = {"-r", "1"};
  w.srodowisko = {"XDG_STATE_HOME=" + katalog + "/stan"};
  {
    Proces gra(POSCIG_SCIEZKA, false, w);
    // The second match gets four of the ten moves it needs and the input stays open, so it can
    // neither finish nor be ended by the end of the input.
    gra.pisz(mecz(1, 10) + mecz(1, 4));
    // The first match (10 move prompts) is over and recorded once the
    // second one asks for its second move.
    for (int pytania = 0; pytania < 12;) {
      const auto wiersz = gra.czytajWiersz(5s);
      ASSERT_TRUE(wiersz);
      pytania += wiersz->starts_with("Podaj numer pola") ? 1 : 0;
    }
  }  // killed with SIGKILL here, in the middle of the second match
  EXPECT_EQ(bezCzasu(czytaj(plik)), bezCzasu(przed) + "v2 CZAS 1 6 4 52515254575556585655\n");
}

// The system's write as it may behave under signals: every other call is
// interrupted before it writes anything (EINTR), the others write 7 bytes.
int wywolaniaPisania = 0;
ssize_t piszZPrzerwami(int deskryptor, const void* bufor, std::size_t ile) {
  // The counter is shared by the whole file and has to be set to 0 before each use. Calls 1, 3, 5
  // and so on fail, the even ones write, so a caller that took EINTR for an error would stop at
  // once.
  if (++wywolaniaPisania % 2 == 1) {
    errno = EINTR;
    return -1;
  }
  return write(deskryptor, bufor, std::min<std::size_t>(ile, 7));
}

// A disk that fills up after 40 bytes of the append.
ssize_t piszDoPelna(int deskryptor, const void* bufor, std::size_t ile) {
  // The same counter serves as a mark that the first call has been made: that one writes up to 40
  // bytes and sets it, and each later one fails with ENOSPC until a test sets it to 0.
  if (wywolaniaPisania > 0) {
    errno = ENOSPC;
    return -1;
  }
  wywolaniaPisania = 40;
  return write(deskryptor, bufor, std::min<std::size_t>(ile, 40));
}

TEST_F(Historia, AnAppendInterruptedBySignalsGoesOnAndOneCutShortLeavesTheFileAsItWas) {
  const std::vector<Rekord> rekordy{{"2026-01-02T03:04:05Z", Poziom::latwy, 6, 4, {}},
                                    {"2026-01-02T03:04:06Z", Poziom::mistrz, 19, 2, {}}};
  const std::string zapisane =
      naglowekNowy + "v1 2026-01-02T03:04:05Z 1 6 4\nv1 2026-01-02T03:04:06Z 3 19 2\n";
  wywolaniaPisania = 0;
  const WynikZapisu przerwany = zapiszRekordy(plik, rekordy, Czekanie{}, {.pisz = piszZPrzerwami});
  EXPECT_EQ(przerwany.stan, StanZapisu::zapisany) << przerwany.powod;
  EXPECT_EQ(czytaj(plik), zapisane);
  EXPECT_GT(wywolaniaPisania, 20) << "written 7 bytes at a time, with interruptions";

  wywolaniaPisania = 0;
  const WynikZapisu pelny = zapiszRekordy(plik, rekordy, Czekanie{}, {.pisz = piszDoPelna});
  EXPECT_EQ(pelny.stan, StanZapisu::blad);
  EXPECT_EQ(pelny.powod, plik + ": No space left on device");
  EXPECT_EQ(czytaj(plik), zapisane);
}

}  // namespace
