// The words of the game and its documents: one name for each thing in every
// text (the wait above all), one spelling in English, and the documents
// whole: the man pages' sections, the master and the wait in the rules of
// both languages, the package's description; the README and the documents
// of docs/ short enough, linked to one another, and every link leading to
// a file of the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string plik(const std::string& sciezka) {
  std::ifstream wejscie(std::string(POSCIG_ZRODLA) + "/" + sciezka);
  EXPECT_TRUE(wejscie.good()) << sciezka;
  std::stringstream tresc;
  tresc << wejscie.rdbuf();
  return tresc.str();
}

// A message of a catalog: the Polish original and its translation (every
// plural form joined).
struct Wpis {
  std::string id;
  std::string tlumaczenie;
};

// The text of a quoted PO line, its escapes undone.
std::string odcytuj(const std::string& wiersz) {
  const std::size_t poczatek = wiersz.find('"');
  std::string tekst;
  for (std::size_t i = poczatek + 1; i + 1 < wiersz.size(); ++i) {
    if (wiersz[i] == '\\' && i + 2 < wiersz.size()) {
      ++i;
      tekst += wiersz[i] == 'n' ? '\n' : wiersz[i];
    } else {
      tekst += wiersz[i];
    }
  }
  return tekst;
}

std::vector<Wpis> katalog(const std::string& sciezka) {
  std::vector<Wpis> wpisy;
  std::istringstream wiersze(plik(sciezka));
  std::string* pole = nullptr;
  for (std::string w; std::getline(wiersze, w);) {
    if (w.starts_with("msgid ")) {
      wpisy.emplace_back();
      pole = &wpisy.back().id;
    } else if (w.starts_with("msgid_plural ")) {
      pole = nullptr;
      continue;
    } else if (w.starts_with("msgstr") && !wpisy.empty()) {
      pole = &wpisy.back().tlumaczenie;
      if (!pole->empty()) {
        *pole += "\n";
      }
    } else if (!w.starts_with("\"")) {
      pole = nullptr;
      continue;
    }
    if (pole != nullptr) {
      *pole += odcytuj(w);
    }
  }
  // The header is no message.
  if (!wpisy.empty() && wpisy.front().id.empty()) {
    wpisy.erase(wpisy.begin());
  }
  return wpisy;
}

// The documents of the tree in Markdown: the README, the guide for
// contributors and every file of docs/.
std::vector<std::string> dokumenty() {
  std::vector<std::string> sciezki = {"README.md", "CONTRIBUTING.md"};
  for (const auto& wpis :
       std::filesystem::directory_iterator(std::string(POSCIG_ZRODLA) + "/docs")) {
    if (wpis.path().extension() == ".md") {
      sciezki.push_back("docs/" + wpis.path().filename().string());
    }
  }
  std::sort(sciezki.begin() + 2, sciezki.end());
  return sciezki;
}

// A Markdown text without its fenced code blocks, which hold no headings
// and no links (each of their lines left empty, so that lines keep their
// numbers).
std::string bezBlokow(const std::string& tekst) {
  std::string wynik;
  std::istringstream wiersze(tekst);
  bool wBloku = false;
  for (std::string w; std::getline(wiersze, w);) {
    if (w.starts_with("```")) {
      wBloku = !wBloku;
      w.clear();
    }
    wynik += (wBloku ? std::string() : w) + "\n";
  }
  return wynik;
}

// The anchor that a heading's link takes: lower case, spaces as hyphens,
// every other mark but the hyphen and the underscore left out.
std::string kotwica(const std::string& naglowek) {
  std::string wynik;
  for (char znak : naglowek) {
    const auto c = static_cast<unsigned char>(znak);
    if (std::isalnum(c) || c == '-' || c == '_') {
      wynik += static_cast<char>(std::tolower(c));
    } else if (c == ' ') {
      wynik += '-';
    }
  }
  return wynik;
}

// The anchors of a Markdown text's headings; a heading met again takes -1,
// -2 after its anchor.
std::set<std::string> kotwice(const std::string& tekst) {
  std::set<std::string> wynik;
  std::istringstream wiersze(bezBlokow(tekst));
  const std::regex naglowek("^#{1,6} +(.*?) *#* *$");
  std::smatch m;
  for (std::string w; std::getline(wiersze, w);) {
    if (std::regex_match(w, m, naglowek)) {
      const std::string k = kotwica(m[1]);
      std::string wolna = k;
      for (int n = 1; wynik.count(wolna) == 1; ++n) {
        wolna = k + "-" + std::to_string(n);
      }
      wynik.insert(wolna);
    }
  }
  return wynik;
}

// The links of the document `sciezka` (relative to `korzen`, the tree) with
// text `tresc` that lead nowhere in the tree, each with why: an address
// outside the tree (no test can follow it), a path that leaves the tree, a
// file that is not there, or an anchor that no heading of its file has.
std::vector<std::string> zleOdnosniki(const std::filesystem::path& korzen,
                                      const std::string& sciezka, const std::string& tresc) {
  namespace fs = std::filesystem;
  std::vector<std::string> zle;
  // Code spans hold no links either.
  const std::string tekst = std::regex_replace(bezBlokow(tresc), std::regex("`[^`]*`"), "``");
  const std::regex odnosnik(R"(\]\(\s*<?([^)\s>]*)>?(?:\s+"[^"]*")?\s*\))");
  for (auto it = std::sregex_iterator(tekst.begin(), tekst.end(), odnosnik);
       it != std::sregex_iterator(); ++it) {
    const std::string cel = (*it)[1];
    const std::size_t krzyzyk = cel.find('#');
    const std::string czescPliku = cel.substr(0, krzyzyk);
    if (cel.empty() || std::regex_search(czescPliku, std::regex("^[A-Za-z][A-Za-z0-9+.-]*:"))) {
      zle.push_back(cel + ": not a file of the tree");
      continue;
    }
    const fs::path wzgledna =
        czescPliku.empty() ? fs::path(sciezka)
                           : (fs::path(sciezka).parent_path() / czescPliku).lexically_normal();
    if (wzgledna.empty() || *wzgledna.begin() == "..") {
      zle.push_back(cel + ": leaves the tree");
      continue;
    }
    if (!czescPliku.empty() && !fs::exists(korzen / wzgledna)) {
      zle.push_back(cel + ": no such file");
      continue;
    }
    if (krzyzyk != std::string::npos) {
      std::string docelowy = tresc;
      if (!czescPliku.empty()) {
        std::ifstream wejscie(korzen / wzgledna);
        std::stringstream t;
        t << wejscie.rdbuf();
        docelowy = t.str();
      }
      if (kotwice(docelowy).count(cel.substr(krzyzyk + 1)) == 0) {
        zle.push_back(cel + ": no such heading");
      }
    }
  }
  return zle;
}

// Every English text that the player reads: the catalog's translations, the
// rules (the page's too), the man page, the package's description, the list of changes, the
// README and the other documents.
std::vector<std::pair<std::string, std::string>> tekstyAngielskie() {
  std::string tlumaczenia;
  for (const Wpis& w : katalog("po/en.po")) {
    tlumaczenia += w.tlumaczenie + "\n";
  }
  std::vector<std::pair<std::string, std::string>> teksty = {
      {"po/en.po", tlumaczenia},
      {"doc/zasady.en.txt", plik("doc/zasady.en.txt")},
      {"web/zasady.en.html", plik("web/zasady.en.html")},
      {"doc/poscig.6", plik("doc/poscig.6")},
      {"debian/control", plik("debian/control")},
      {"NEWS", plik("NEWS")}};
  for (const std::string& d : dokumenty()) {
    teksty.emplace_back(d, plik(d));
  }
  return teksty;
}

// Every Polish text: the catalog's originals, the rules (the page's too)
// and the man page.
std::vector<std::pair<std::string, std::string>> tekstyPolskie() {
  std::string oryginaly;
  for (const Wpis& w : katalog("po/poscig.pot")) {
    oryginaly += w.id + "\n";
  }
  return {{"po/poscig.pot", oryginaly},
          {"readme.txt", plik("readme.txt")},
          {"web/zasady.pl.html", plik("web/zasady.pl.html")},
          {"doc/pl/poscig.6", plik("doc/pl/poscig.6")}};
}

// The lines of `tekst` that match `wzor`, for a failure's message.
std::string trafienia(const std::string& tekst, const std::regex& wzor) {
  std::string wynik;
  std::istringstream wiersze(tekst);
  for (std::string w; std::getline(wiersze, w);) {
    if (std::regex_search(w, wzor)) {
      wynik += "  " + w + "\n";
    }
  }
  return wynik;
}

TEST(JednoImie, TheWaitIsCalledCzekajInPolishAndWaitInEnglishInEveryMessage) {
  // Wherever the original names the wait, the translation does, and the
  // other way round (the history's lock is waited for too: "czekam").
  const std::regex czeka("czeka", std::regex::icase);
  const std::regex wait("wait", std::regex::icase);
  int czekania = 0;
  for (const Wpis& w : katalog("po/en.po")) {
    const bool poPolsku = std::regex_search(w.id, czeka);
    EXPECT_EQ(poPolsku, std::regex_search(w.tlumaczenie, wait)) << w.id << "\n" << w.tlumaczenie;
    czekania += poPolsku ? 1 : 0;
  }
  EXPECT_GE(czekania, 8) << "the key line, the hints, the report, the page's button...";
}

TEST(JednoImie, NoTextGivesTheWaitAnotherName) {
  struct Zakaz {
    const char* wzor;
    const char* dlaczego;
  };
  // A word as a capital in mid-sentence ("Hint: Wait") is no name either.
  const std::vector<Zakaz> angielskie = {
      {"\\bpass(ing)?\\b", "the wait is not a pass"},
      {"a move you can't make", "a refused entry, at level 2 a wait"},
      {"Hint: [A-Z]", "a hint goes on in lower case"},
      {"\\bcells?\\b", "the board has squares"},
  };
  const std::vector<Zakaz> polskie = {
      {"wpis odrzucony \\(|wpis(em)? odrzucony(m)? jako|wpisem odrzuconym", "czekanie"},
      {"Czekasz w miejscu|komputer wykonal ruch", "one sentence for the wait: Czekasz; ..."},
      {"Podpowiedz: [A-Z]", "a hint goes on in lower case"},
  };
  for (const auto& [nazwa, tekst] : tekstyAngielskie()) {
    for (const Zakaz& z : angielskie) {
      const std::regex wzor(z.wzor);
      EXPECT_FALSE(std::regex_search(tekst, wzor)) << nazwa << ": " << z.dlaczego << "\n"
                                                   << trafienia(tekst, wzor);
    }
  }
  for (const auto& [nazwa, tekst] : tekstyPolskie()) {
    for (const Zakaz& z : polskie) {
      const std::regex wzor(z.wzor);
      EXPECT_FALSE(std::regex_search(tekst, wzor)) << nazwa << ": " << z.dlaczego << "\n"
                                                   << trafienia(tekst, wzor);
    }
  }
}

TEST(JednoImie, NoTextSaysTheWaitLetsTheComputerMoveFirst) {
  // At the hard level the computer moves first in every turn, wait or
  // not: the wait lets a turn go by. Within one sentence (of one message),
  // the wait named before the computer's moving first.
  const std::regex angielski("\\bwait\\b[^.]*moves? first", std::regex::icase);
  const std::regex polski("czeka[^.]*(rusza|ruszyl|ruszy) sie pierwszy", std::regex::icase);
  const auto sprawdz = [](const std::string& nazwa, const std::string& tekst,
                          const std::regex& wzor) {
    EXPECT_FALSE(std::regex_search(tekst, wzor)) << nazwa << ": " << tekst;
  };
  for (const Wpis& w : katalog("po/en.po")) {
    sprawdz("po/en.po", w.tlumaczenie, angielski);
    sprawdz("po/en.po", w.id, polski);
  }
  for (const char* sciezka : {"doc/zasady.en.txt", "web/zasady.en.html", "doc/poscig.6"}) {
    sprawdz(sciezka, plik(sciezka), angielski);
  }
  for (const char* sciezka : {"readme.txt", "web/zasady.pl.html", "doc/pl/poscig.6"}) {
    sprawdz(sciezka, plik(sciezka), polski);
  }
  // The page's rules say what the wait does.
  EXPECT_NE(plik("web/zasady.en.html").find("lets a turn go by: the computer moves, you stay"),
            std::string::npos);
  EXPECT_NE(plik("web/zasady.pl.html").find("przepuszcza ture: komputer sie rusza, ty zostajesz"),
            std::string::npos);
}

TEST(JednoImie, EnglishIsSpeltTheBritishWay) {
  // Lower case only: NO_COLOR and the file LICENSE keep their names.
  const std::regex amerykanskie(
      "\\b(color|colors|center|centered|catalog|catalogs|analyze|analyzed|behavior|favorite|"
      "license|licensed|learned|optimized|canceled)\\b");
  for (const auto& [nazwa, tekst] : tekstyAngielskie()) {
    EXPECT_FALSE(std::regex_search(tekst, amerykanskie)) << nazwa << "\n"
                                                         << trafienia(tekst, amerykanskie);
  }
  EXPECT_NE(plik("docs/translating.md").find("British spelling"), std::string::npos)
      << "the translation notes state the spelling";
}

// The text of a man page's section, from its heading to the next.
std::string sekcja(const std::string& strona, const std::string& naglowek) {
  const std::string poczatek = ".SH " + naglowek + "\n";
  const std::size_t od = strona.find(poczatek);
  if (od == std::string::npos) {
    return "";
  }
  const std::size_t tresc = od + poczatek.size();
  const std::size_t koniec = strona.find("\n.SH ", tresc);
  return strona.substr(tresc, koniec == std::string::npos ? std::string::npos : koniec - tresc);
}

struct StronaPodrecznika {
  const char* sciezka;
  std::vector<const char*> sekcje;
  const char* skladnia;
  const char* opcje;
  const char* przyklady;
  std::vector<const char*> wPrzykladach;  // the commands shown
  std::vector<const char*> wszedzie;      // what the page must carry
};

const std::vector<StronaPodrecznika>& strony() {
  static const std::vector<StronaPodrecznika> s = {
      {"doc/poscig.6",
       {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "RULES", "EXIT STATUS", "ENVIRONMENT",
        "FILES", "EXAMPLES", "SEE ALSO"},
       "SYNOPSIS",
       "OPTIONS",
       "EXAMPLES",
       {"poscig \\-\\-level 3", "\\-\\-autoplay 2 \\-\\-matches 100000", "LANGUAGE=en",
        "\\-\\-seed 42"},
       {"master", "the wait", "poscig.mo", "\\-\\-full\\-screen", "Ctrl\\-L", "PgUp"}},
      {"doc/pl/poscig.6",
       {"NAZWA", "SKLADNIA", "OPIS", "OPCJE", "ZASADY", "KOD WYJSCIA", "SRODOWISKO", "PLIKI",
        "PRZYKLADY", "ZOBACZ TAKZE"},
       "SKLADNIA",
       "OPCJE",
       "PRZYKLADY",
       {"poscig \\-\\-poziom 3", "\\-\\-graj\\-sam 2 \\-\\-mecze 100000", "LANGUAGE=en",
        "\\-\\-ziarno 42"},
       {"mistrz", "czekanie", "poscig.mo", "\\-\\-ekran", "Ctrl\\-L", "PgUp"}},
  };
  return s;
}

TEST(Podrecznik, HasTheSectionsOfAManPageInItsLanguage) {
  for (const StronaPodrecznika& s : strony()) {
    const std::string strona = plik(s.sciezka);
    for (const char* naglowek : s.sekcje) {
      EXPECT_NE(strona.find(std::string(".SH ") + naglowek + "\n"), std::string::npos)
          << s.sciezka << ": no " << naglowek;
    }
    for (const char* przyklad : s.wPrzykladach) {
      EXPECT_NE(sekcja(strona, s.przyklady).find(przyklad), std::string::npos)
          << s.sciezka << ": " << s.przyklady << " lacks " << przyklad;
    }
    for (const char* cecha : s.wszedzie) {
      EXPECT_NE(strona.find(cecha), std::string::npos) << s.sciezka << " lacks " << cecha;
    }
  }
}

TEST(Podrecznik, NamesTheLevelOptionInTheSynopsisAndAmongTheUsageErrors) {
  for (const StronaPodrecznika& s : strony()) {
    const std::string strona = plik(s.sciezka);
    const std::string poziom =
        std::string(s.sciezka) == "doc/poscig.6" ? "\\-\\-level" : "\\-\\-poziom";
    EXPECT_NE(sekcja(strona, s.skladnia).find(poziom), std::string::npos) << s.sciezka;
    // The paragraph before the first option's entry says which options are
    // usage errors where they change nothing.
    const std::string opcje = sekcja(strona, s.opcje);
    const std::string wstep = opcje.substr(0, opcje.find("\n.TP"));
    EXPECT_NE(wstep.find(poziom), std::string::npos) << s.sciezka << "\n" << wstep;
  }
}

TEST(Podrecznik, GivesEveryLongOptionAnEntryWithBothItsNames) {
  for (const StronaPodrecznika& s : strony()) {
    // The heads of the entries: the lines after .TP.
    std::string glowki;
    std::istringstream wiersze(plik(s.sciezka));
    bool poTP = false;
    for (std::string w; std::getline(wiersze, w);) {
      if (poTP) {
        glowki += w + "\n";
      }
      poTP = w == ".TP";
    }
    for (const std::string opcja :
         {"help",        "version",     "rules",     "zasady",     "scores",   "wyniki",
          "seed",        "ziarno",      "no-record", "bez-zapisu", "analysis", "analiza",
          "hints",       "podpowiedzi", "autoplay",  "graj-sam",   "matches",  "mecze",
          "full-screen", "ekran",       "level",     "poziom"}) {
      // In the page every hyphen is written \-.
      const std::string wzor = std::regex_replace("--" + opcja, std::regex("-"), R"(\\-)");
      EXPECT_TRUE(std::regex_search(glowki, std::regex(wzor + "[ \"\n]")))
          << s.sciezka << ": --" << opcja;
    }
  }
}

TEST(Zasady, TellHowTheMasterIsChosenAndWhatTheWaitIsInBothLanguages) {
  struct Plik {
    const char* sciezka;
    std::vector<const char*> musi;
    const char* nieTylko;  // the master is not "only" an option's
  };
  for (const Plik& p : {
           Plik{"doc/zasady.en.txt",
                {"poscig --level 3", "the key 3", "the button 3", "is a wait", "at levels 1 and 3",
                 "--autoplay P (1, 2 or 3)", "--analysis covers all three", "poscig --full-screen",
                 "Ctrl-L"},
                "only with the option"},
           Plik{"readme.txt",
                {"poscig --poziom 3", "klawisz 3", "przycisk 3", "to czekanie",
                 "na poziomach 1 i 3", "--graj-sam P (1, 2 albo 3)", "--analiza obejmuje wszystkie",
                 "poscig --ekran", "Ctrl-L"},
                "tylko z opcja"},
       }) {
    // Whatever the lines' breaks and indents.
    const std::string tresc = std::regex_replace(plik(p.sciezka), std::regex("\\s+"), " ");
    for (const char* fragment : p.musi) {
      EXPECT_NE(tresc.find(fragment), std::string::npos) << p.sciezka << " lacks: " << fragment;
    }
    EXPECT_EQ(tresc.find(p.nieTylko), std::string::npos) << p.sciezka;
  }
}

TEST(Pakiet, DescribesThreeLevelsBothLanguagesAndTheFullScreen) {
  const std::string kontrola = plik("debian/control");
  const std::string opis = kontrola.substr(kontrola.find("Description:"));
  for (const char* fragment : {"Three levels", "master", "Polish", "English", "full screen"}) {
    EXPECT_NE(opis.find(fragment), std::string::npos) << fragment;
  }
  EXPECT_EQ(opis.find("Two levels"), std::string::npos);
}

TEST(Dokumenty, AFollowedLinkIsFoundWhereverItLeads) {
  // A small tree: a document in docs/ beside one file and one heading.
  namespace fs = std::filesystem;
  const fs::path korzen = fs::path(testing::TempDir()) / "dokumentyDrzewo";
  fs::remove_all(korzen);
  fs::create_directories(korzen / "docs");
  std::ofstream(korzen / "docs" / "inny.md") << "# The other one\n\n## Its `code`, step 2!\n";
  std::ofstream(korzen / "LICENSE") << "x\n";
  const std::string dokument = "docs/ten.md";
  const std::string tekst =
      "# Here\n\n"
      "[good](inny.md) [up](../LICENSE) ![picture](inny.md \"title\")\n"
      "[here](#here) [there](inny.md#its-code-step-2)\n"
      "[split\nover lines](nie.md) [gone](brak/plik.md) [out](../../etc/passwd)\n"
      "[web](https://example.org/) [no heading](inny.md#nothing) [self](#there)\n"
      "`[in code](kod.md)`\n"
      "```\n[in a block](blok.md)\n# Not a heading\n```\n"
      "[block's heading](#not-a-heading)\n";
  const std::vector<std::string> oczekiwane = {"nie.md: no such file",
                                               "brak/plik.md: no such file",
                                               "../../etc/passwd: leaves the tree",
                                               "https://example.org/: not a file of the tree",
                                               "inny.md#nothing: no such heading",
                                               "#there: no such heading",
                                               "#not-a-heading: no such heading"};
  EXPECT_EQ(zleOdnosniki(korzen, dokument, tekst), oczekiwane);
  fs::remove_all(korzen);
}

TEST(Dokumenty, AHeadingMetAgainTakesANumberedAnchor) {
  EXPECT_EQ(kotwice("# A b\n## A b\n### A  b\n#### Kod: `x_y` -- z\n"),
            (std::set<std::string>{"a-b", "a-b-1", "a--b", "kod-x_y----z"}));
}

TEST(Dokumenty, EveryLinkOfTheReadmeAndTheDocumentsLeadsIntoTheTree) {
  for (const std::string& d : dokumenty()) {
    for (const std::string& zly : zleOdnosniki(POSCIG_ZRODLA, d, plik(d))) {
      ADD_FAILURE() << d << ": " << zly;
    }
  }
}

TEST(Dokumenty, TheReadmeFitsAScreenAndLeadsToEveryDocument) {
  const std::string readme = plik("README.md");
  EXPECT_LT(std::count(readme.begin(), readme.end(), '\n'), 200);
  std::vector<std::string> cele = {
      "CONTRIBUTING.md",       "NEWS", "LICENSE", "readme.txt", "docs/obrazy/ekran.png",
      "docs/obrazy/strona.png"};
  for (const std::string& d : dokumenty()) {
    if (d.starts_with("docs/")) {
      cele.push_back(d);
    }
  }
  for (const std::string& cel : cele) {
    EXPECT_NE(readme.find("](" + cel + ")"), std::string::npos) << "the README links no " << cel;
  }
  // The test command of the README is the one that the CI runs.
  EXPECT_NE(plik(".ci/run").find("bash scripts/testuj"), std::string::npos);
  EXPECT_NE(readme.find("    bash scripts/testuj\n"), std::string::npos);
}

TEST(Dokumenty, TheNewsHasEveryVersionOfTheChangelogWithItsDate) {
  // The changelog's versions, newest first, each with the date of its
  // trailer line (" -- NAME <MAIL>  Tue, 15 Dec 2026 09:00:00 +0000").
  const std::vector<std::string> miesiace = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::vector<std::string> dziennik;
  std::istringstream wiersze(plik("debian/changelog"));
  const std::regex wersja(R"(^poscig \(([^)]+)\))");
  const std::regex podpis(R"(^ -- .*  \w{3}, (\d{2}) (\w{3}) (\d{4}) )");
  std::smatch m;
  for (std::string w; std::getline(wiersze, w);) {
    if (std::regex_search(w, m, wersja)) {
      dziennik.push_back(m[1].str() + " (");
    } else if (std::regex_search(w, m, podpis) && !dziennik.empty()) {
      const auto miesiac = std::find(miesiace.begin(), miesiace.end(), m[2].str());
      ASSERT_NE(miesiac, miesiace.end()) << w;
      const int numer = static_cast<int>(miesiac - miesiace.begin()) + 1;
      dziennik.back() += m[3].str() + "-" + (numer < 10 ? "0" : "") + std::to_string(numer) + "-" +
                         m[1].str() + ")";
    }
  }
  ASSERT_FALSE(dziennik.empty());
  std::vector<std::string> wiadomosci;
  std::istringstream news(plik("NEWS"));
  for (std::string w; std::getline(news, w);) {
    if (std::regex_match(w, std::regex(R"(\d+\.\d+\.\d+ \(\d{4}-\d{2}-\d{2}\))"))) {
      wiadomosci.push_back(w);
    }
  }
  EXPECT_EQ(wiadomosci, dziennik);
}

TEST(Dokumenty, TheReadmesTableHasEveryOptionOfTheGame) {
  // The long options of the game's own table, each by its name.
  const std::string opcje = plik("src/opcje/opcje.cpp");
  const std::size_t poczatek = opcje.find("const option dlugieOpcje[] = {");
  ASSERT_NE(poczatek, std::string::npos);
  const std::string tabela = opcje.substr(poczatek, opcje.find("};", poczatek) - poczatek);
  const std::regex nazwa(R"x(\{"([a-z-]+)")x");
  const std::string readme = plik("README.md");
  int nazwy = 0;
  for (auto it = std::sregex_iterator(tabela.begin(), tabela.end(), nazwa);
       it != std::sregex_iterator(); ++it, ++nazwy) {
    EXPECT_NE(readme.find("`--" + (*it)[1].str() + "`"), std::string::npos)
        << "the README's table lacks --" << (*it)[1];
  }
  EXPECT_GE(nazwy, 26) << "the game's table of options was not read";
}

}  // namespace
