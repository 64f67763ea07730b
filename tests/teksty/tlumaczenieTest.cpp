// The game in the player's language: English where the locale asks for it,
// the Polish texts byte for byte where no catalog answers, and no text that
// bypasses the catalog (a pseudo-translation wraps every message in {{ }}).
#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "wspolne/proces.h"
#include "wspolne/teksty.h"

namespace {

// Both variables are needed: LC_ALL picks the locale and LANGUAGE the catalog. The last case of
// the Polish test shows that LANGUAGE=en under the C locale still gives Polish.
const std::vector<std::string> poAngielsku = {"LC_ALL=en_US.UTF-8", "LANGUAGE=en"};

// The English locale is made by the test command; a machine without it
// (a package build, say) skips what needs it.
bool jestLokalAngielski() {
  // Only asks whether the locale can be loaded: newlocale returns null when it can't, and it
  // leaves the locale of the test process as it was.
  const locale_t lokal = newlocale(LC_ALL_MASK, "en_US.UTF-8", static_cast<locale_t>(nullptr));
  if (lokal == static_cast<locale_t>(nullptr)) {
    return false;
  }
  freelocale(lokal);
  return true;
}

// The fixture for each test that needs a translated run. It is also used under a second name, so
// that the pseudo-translation test is reported as a suite of its own while keeping the same skip.
class PoAngielsku : public testing::Test {
 protected:
  void SetUp() override {
    if (!jestLokalAngielski()) {
      // A skip in SetUp keeps the test's body from running, so a missing locale is reported as
      // skipped and not as a wall of wrong texts.
      GTEST_SKIP() << "no en_US.UTF-8 locale here";
    }
  }
};
using PseudoTlumaczenie = PoAngielsku;

// Runs the game once with the given input and returns its output, its errors and its exit status.
// The vectors are taken by value, so the variable added below goes into a copy and the shared
// `poAngielsku` stays as it is. HOME must be set, as a std::string can't be made from a null
// pointer.
WynikProcesu graj(std::vector<std::string> argumenty, const std::string& wejscie,
                  std::vector<std::string> srodowisko) {
  Uruchomienie u;
  u.wywolanie.argumenty = std::move(argumenty);
  u.wywolanie.srodowisko = std::move(srodowisko);
  // No history: a directory of this test's own home that is not there.
  u.wywolanie.srodowisko.push_back("XDG_STATE_HOME=" + std::string(std::getenv("HOME")) + "/brak");
  u.wejscie = wejscie;
  return uruchomZBledami(POSCIG_SCIEZKA, u);
}

// The board's letters are the language's: C for the computer, Y for you.
const std::string powitanieAngielskie =
    "\n\n\n"
    "Hi there. For the rules, run poscig --rules. You are Y and the computer is C. In the first "
    "round you run, in the second you chase. Type the number of the square you want to move to "
    "and press ENTER. Right, let's play.\n"
    "Choose a level: type 1 for easy or 2 for hard.\n";
const std::string ruch = "Type the number of the square to move to.\n";
// What follows a finished match: the greeting and menu come back, and the last entry, 0, is no
// level. It is built from the greeting, so it must stay below it, since objects of one file are
// initialised in the order they are written.
const std::string koniec = powitanieAngielskie + "There's no such level.\n\n";

TEST_F(PoAngielsku, TheHardLevelSeededIsPlayedInEnglish) {
  // The entries are the hard level, one 5 for the round of running, three for the chase, and 0 for
  // the menu. The seed fixes the computer's moves, so another seed would need other entries and
  // boards. The option's Polish name is given on purpose of no language: it works under the
  // English locale as --no-record does.
  const WynikProcesu p = graj({"-r", "2", "--bez-zapisu"}, "2\n5\n5\n5\n5\n0\n", poAngielsku);
  // The whole output is compared, so the order of boards, prompts and banners is held as well as
  // the words. When both stand on one square the board shows only C, as in "1234C6789". One move
  // before being caught against three to catch loses the match.
  EXPECT_EQ(p.wyjscie,
            powitanieAngielskie + "Hard? OK, here we go.\n" + plansza("C2345678Y") + ruch +
                plansza("1234C6789") + wykrzykniki + "You were caught. Moves: 1.\n" + wykrzykniki +
                "OK. Now you're the chaser and the computer runs away.\n\n" + plansza("Y2345678C") +
                ruch + plansza("1234YC789") + ruch + plansza("1234YC789") + ruch +
                plansza("1234C6789") + wykrzykniki + "You caught it. Moves: 3.\n" + wykrzykniki +
                "\n"
                "You were caught after 1 move.\n"
                "You caught it after 3 moves.\n"
                "????????????\n"
                "You lose.\n"
                ":/\n" +
                koniec);
  EXPECT_EQ(p.bledy, "");
  EXPECT_EQ(p.status, 0);
}

TEST_F(PoAngielsku, TheEasyLevelSeededIsPlayedInEnglish) {
  // The 0 after the level is refused and asked for again without counting as a move: the four
  // fives that follow make two moves in each round, hence the draw.
  const WynikProcesu p = graj({"-r", "48", "--bez-zapisu"}, "1\n0\n5\n5\n5\n5\n0\n", poAngielsku);
  // Only the start and the end are compared here; the boards between them are left out.
  EXPECT_TRUE(p.wyjscie.starts_with(powitanieAngielskie + "Easy? OK, here we go.\n" +
                                    plansza("C2345678Y") + ruch + "You can't move there.\n" + ruch))
      << p.wyjscie;
  EXPECT_TRUE(p.wyjscie.ends_with(wykrzykniki + std::string("You caught it. Moves: 2.\n") +
                                  wykrzykniki +
                                  "\n"
                                  "You were caught after 2 moves.\n"
                                  "You caught it after 2 moves.\n"
                                  "????????????\n"
                                  "It's a draw.\n"
                                  ":P\n" +
                                  koniec))
      << p.wyjscie;
}

TEST_F(PoAngielsku, TheReviewsHeadingsStandOverTheirColumnsInEnglish) {
  // "before" is wider than the Polish "przed": its column widens with it.
  const WynikProcesu p =
      graj({"--review", "-r", "2", "--no-record"}, "2\n5\n5\n5\n5\n0\n", poAngielsku);
  // The heading and its first row are sought as one piece, so a shift of either column fails.
  // "before" takes six characters, which puts one more space in front of 100.0 than a heading of
  // five would.
  EXPECT_NE(p.wyjscie.find("turn  entry  before   cost  verdict  better  computer  luck  after\n"
                           "1.1   5       100.0  100.0  blunder  6 8 9   5                 0.0\n"),
            std::string::npos)
      << p.wyjscie;
}

TEST_F(PoAngielsku, HelpErrorsHintsAndNumbersFollowTheLanguage) {
  const WynikProcesu pomoc = graj({"--help"}, "", poAngielsku);
  EXPECT_TRUE(pomoc.wyjscie.starts_with(
      "Usage: poscig [OPTION]...\n"
      "A game of tag against the computer on a 3x3 board: in the first round you\n"
      "run, in the second you chase. With no options, the game asks for a level.\n"
      "\n"
      "  -h, --help                  show this help and exit\n"))
      << pomoc.wyjscie;
  // The English names first.
  EXPECT_NE(pomoc.wyjscie.find("  -z, --rules, --zasady       show the rules and exit\n"),
            std::string::npos);
  // The closing paragraphs are compared with their line breaks, so a change to the list of options
  // or to the wrapping has to be made here too.
  EXPECT_TRUE(pomoc.wyjscie.ends_with(
      "Only one of -V, -z, -s, --review-match, --retry, -a, -g and -e may be\n"
      "given; -h shows this help beside any of them. It is an error to give -r,\n"
      "--no-record, -p, --review, --level or -n where they have no effect.\n"
      "Matches the game plays by itself are not recorded. Your results are kept\n"
      "in $XDG_STATE_HOME/poscig/wyniki (by default ~/.local/state/poscig/wyniki).\n"
      "Exit status: 0 on success, 1 on an input or output error, 2 on a usage\n"
      "error.\n"))
      << pomoc.wyjscie;

  // The message repeats each option in the form it was typed, short or long. Status 2 is the usage
  // error that the help's last lines promise.
  const WynikProcesu blad = graj({"-r", "3", "--scores"}, "", poAngielsku);
  EXPECT_EQ(blad.bledy,
            "poscig: option '-r' cannot be used with '--scores'\nTry 'poscig --help'.\n");
  EXPECT_EQ(blad.status, 2);
  const WynikProcesu bezGrySamej = graj({"--matches", "3"}, "", poAngielsku);
  EXPECT_EQ(bezGrySamej.bledy,
            "poscig: option '--matches' only works with '--autoplay'\nTry 'poscig --help'.\n");

  // The input ends after the level, so the run stops at the first prompt; that is enough to see
  // the hint just above it. Its 92.83% matches the 0.928342595 that the analysis below gives for
  // level 1.
  const WynikProcesu podpowiedz =
      graj({"--hints", "--seed", "10", "--no-record"}, "1\n", poAngielsku);
  EXPECT_NE(podpowiedz.wyjscie.find("Hint: square 6 (type 6); chance of winning 92.83%.\n" + ruch),
            std::string::npos)
      << podpowiedz.wyjscie;

  // The wait is named, with the entry that makes it.
  const WynikProcesu czekanie =
      graj({"--hints", "--seed", "76", "--no-record"}, "2\n6\n5\n5\n0\n0\n", poAngielsku);
  // One piece again, to hold the order: the hint names 0, the prompt follows, and the 0 typed
  // there is answered as a wait and not merely as a refusal.
  EXPECT_NE(czekanie.wyjscie.find("Hint: wait (type 0); chance of winning 100.00%.\n" + ruch +
                                  "You can't move there.\nYou wait; the computer has moved "
                                  "(unseen).\n"),
            std::string::npos)
      << czekanie.wyjscie;
  // After --level 3 the menu's prompt names the master, which it takes.
  const std::string menu = "Choose a level: type 1 for easy or 2 for hard.\n";
  // The two prompts part after "easy", with a comma here and "or" in the other, so neither can be
  // found inside the other and the search for the absent one below is a real check.
  const std::string zMistrzem =
      "Choose a level: type 1 for easy, 2 for hard or 3 for the master.\n";
  // More fives than the match needs, so that it ends whatever its length. Those left over are
  // answers to the menu, which is where the prompt with the master appears.
  std::string piatki;
  for (int i = 0; i < 60; ++i) {
    piatki += "5\n";  // the match to its end, then the menu's prompts
  }
  const WynikProcesu mistrzPoAngielsku =
      graj({"--level", "3", "--seed", "1", "--no-record"}, piatki + "0\n", poAngielsku);
  EXPECT_NE(mistrzPoAngielsku.wyjscie.find(zMistrzem), std::string::npos)
      << mistrzPoAngielsku.wyjscie;
  EXPECT_EQ(mistrzPoAngielsku.wyjscie.find(menu), std::string::npos) << mistrzPoAngielsku.wyjscie;
  // The other half of the check: without --level 3 the menu still offers two levels.
  EXPECT_NE(graj({"--seed", "1", "--no-record"}, "0\n", poAngielsku).wyjscie.find(menu),
            std::string::npos);
  // One match or many, the heading counts them in English.
  EXPECT_TRUE(graj({"-g", "1", "-n", "1", "-r", "1"}, "", poAngielsku)
                  .wyjscie.starts_with(
                      "Level 1 (easy): the game plays for you, best strategy to win, 1 match\n"));
  // Singular and plural are separate forms in the catalog, so both counts are tried. The line
  // break closing the expected text keeps "1 match" from passing on "1 matches".
  EXPECT_TRUE(graj({"-g", "1", "-n", "2", "-r", "1"}, "", poAngielsku)
                  .wyjscie.starts_with(
                      "Level 1 (easy): the game plays for you, best strategy to win, 2 matches\n"));

  const WynikProcesu analiza = graj({"--analysis"}, "", poAngielsku);
  // The padding belongs to the expected text: the English headings must stand over their figures,
  // and the figures have a decimal point where the Polish ones have a comma.
  EXPECT_NE(analiza.wyjscie.find("== Level 1 (easy) ==\n"
                                 "Match chances                 win          draw         loss\n"
                                 "  playing to win              0.928342595  0.014118459  "
                                 "0.057538947\n"),
            std::string::npos)
      << analiza.wyjscie;

  const WynikProcesu zasady = graj({"--rules"}, "", poAngielsku);
  EXPECT_TRUE(zasady.wyjscie.starts_with("POSCIG - the rules\n")) << zasady.wyjscie;
}

// A plain TEST, without the fixture's skip: a machine that lacks these locales must give the same
// Polish texts too.
TEST(PoPolsku, APolishLocaleOrALanguageWithNoCatalogSpeaksAsTheCLocale) {
  // The first four fives are those that end the hard match with this seed above. The 1 after them
  // picks the easy level, so a second match, with a 0 and a 7 among its entries, is compared as
  // well.
  const std::string wejscie = "2\n5\n5\n5\n5\n1\n0\n7\n5\n5\n5\n5\n5\n0\n";
  const WynikProcesu c = graj({"-p", "-r", "2", "--bez-zapisu"}, wejscie, {});
  // An ASSERT, because every comparison below is with this run: if it weren't Polish, their
  // agreement would prove nothing.
  ASSERT_TRUE(c.wyjscie.starts_with(powitanie)) << c.wyjscie;
  // In turn: the Polish locale alone, with its own language, an English locale asking for a
  // language without a catalog, and the C locale, where gettext pays no heed to LANGUAGE.
  for (const std::vector<std::string>& srodowisko :
       {std::vector<std::string>{"LC_ALL=pl_PL.UTF-8"},
        std::vector<std::string>{"LC_ALL=pl_PL.UTF-8", "LANGUAGE=pl"},
        std::vector<std::string>{"LC_ALL=en_US.UTF-8", "LANGUAGE=de"},
        std::vector<std::string>{"LC_ALL=C", "LANGUAGE=en"}}) {
    EXPECT_EQ(graj({"-p", "-r", "2", "--bez-zapisu"}, wejscie, srodowisko).wyjscie, c.wyjscie)
        << srodowisko.back();
    EXPECT_EQ(graj({"--help"}, "", srodowisko).wyjscie, graj({"--help"}, "", {}).wyjscie)
        << srodowisko.back();
  }
}

// What is left of a text once every {{...}} is taken out, innermost first:
// a translated text may hold another.
std::string bezOwinietych(std::string tekst) {
  // With no brace allowed inside, a match is always an innermost pair. The class does take line
  // breaks, so a message of several lines goes as a whole.
  static const std::regex owiniety("\\{\\{[^{}]*\\}\\}");
  // Repeats until a pass changes nothing: "{{a {{b}} c}}" becomes "{{a  c}}", then an empty text.
  // Braces without a partner stay, and the test below then fails on them, as its pattern allows
  // none.
  for (std::string przed; przed != tekst;) {
    przed = tekst;
    tekst = std::regex_replace(tekst, owiniety, "");
  }
  return tekst;
}

TEST_F(PseudoTlumaczenie, NoTextOfTheGameBypassesTheCatalog) {
  // Numbers, boards, banners, times, the program's name and its version
  // are no texts.
  static const std::regex dozwolone(
      "^([ 0-9.,:;%()=x!?/-]|[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}Z|poscig:|poscig [0-9.]+$|"
      "[KT](?= |$))*$");
  struct Tryb {
    std::vector<std::string> argumenty;
    std::string wejscie;
  };
  // The order matters: the games come first and run without --bez-zapisu, so that --wyniki, later
  // in the list, reads the same directory after them. The runs with -g leave nothing there, as
  // matches the game plays by itself are not recorded.
  const std::vector<Tryb> tryby = {
      {{"-r", "2"}, "3\n1\n1\n5\n5\n5\n5\n5\n5\n5\n5\n5\n5\n5\n5\n5\n5\n5\n5\n5\n5\nabc\n"},
      {{"-r", "5", "-p"}, "2\n0\n0\n5\n5\n5\n5\n5\n5\n5\n5\n0\n"},
      {{"-r", "1", "-p", "--poziom", "3"}, "7\n5\n5\n5\n5\n5\n5\n5\n5\n5\n5\n5\n5\nabc\n"},
      {{"-g", "3", "-n", "20", "-r", "1"}, ""},
      {{"--help"}, ""},
      {{"--version"}, ""},
      {{"--wyniki"}, ""},
      {{"--analiza"}, ""},
      {{"-g", "2", "-r", "1"}, ""},
      {{"-g", "1", "-n", "20", "-r", "1"}, ""},
      {{"--kolor"}, ""},
      {{"--z"}, ""},
      {{"-r", "x"}, ""},
      {{"-e"}, ""},
  };
  for (const Tryb& t : tryby) {
    Uruchomienie u;
    // Set up by hand and not through `graj`, which would point the history at a directory that is
    // not there. LANGUAGE=xx asks for the pseudo-translation.
    u.wywolanie.argumenty = t.argumenty;
    u.wywolanie.srodowisko = {"LC_ALL=en_US.UTF-8", "LANGUAGE=xx",
                              "XDG_STATE_HOME=" + std::string(std::getenv("HOME")) + "/pseudo"};
    u.wejscie = t.wejscie;
    const WynikProcesu p = uruchomZBledami(POSCIG_SCIEZKA, u);
    // The wrapped texts are taken out before the cut into lines: a message that spans lines has
    // its opening and closing braces on different ones, and neither line alone would match.
    const std::string reszta = bezOwinietych(p.wyjscie + p.bledy);
    std::size_t poczatek = 0;
    for (std::size_t koniecWiersza;
         (koniecWiersza = reszta.find('\n', poczatek)) != std::string::npos;
         poczatek = koniecWiersza + 1) {
      const std::string wiersz = reszta.substr(poczatek, koniecWiersza - poczatek);
      EXPECT_TRUE(std::regex_match(wiersz, dozwolone))
          << t.argumenty[0] << ": not through the catalog: '" << wiersz << "'";
    }
    // Checks the text as it was printed, since what is left of it may rightly be empty. Without
    // this, a run that printed nothing would pass the loop above with no line looked at.
    EXPECT_NE(p.wyjscie + p.bledy, "") << t.argumenty[0];
  }
}

}  // namespace
