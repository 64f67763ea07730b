// The layers of the game, as docs/architecture.md tells them, in every
// include of the sources (where the build's own check tries one header per
// layer): each folder of src/ and the page's bindings include the headers of
// their own library and of the libraries below it, never one above or beside
// it; the core and the session touch no stream, and only the full screen
// includes ncurses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The headers that a source includes, as they are written: "mecz/mecz.h"
// for a header of the game, <ncurses.h> for one of the system.
std::vector<std::string> wlaczenia(const fs::path& plik) {
  std::ifstream wejscie(plik);
  std::vector<std::string> wynik;
  const std::regex wlaczenie(R"(^\s*#\s*include\s*([<"][^>"]+[>"]))");
  std::smatch m;
  for (std::string w; std::getline(wejscie, w);) {
    if (std::regex_search(w, m, wlaczenie)) {
      wynik.push_back(m[1]);
    }
  }
  return wynik;
}

// The sources of a folder of the tree, headers and templates included.
std::vector<fs::path> zrodla(const std::string& folder) {
  std::vector<fs::path> wynik;
  for (const auto& wpis : fs::directory_iterator(fs::path(POSCIG_ZRODLA) / folder)) {
    const std::string nazwa = wpis.path().filename().string();
    if (std::regex_search(nazwa, std::regex(R"(\.(h|cpp|cpp\.in)$)"))) {
      wynik.push_back(wpis.path());
    }
  }
  return wynik;
}

// The folder of a game's header ("mecz" for "mecz/mecz.h", `wlasny` for
// one beside the including file), or nothing for a header of the system.
std::string folderWlaczenia(const std::string& wlaczenie, const std::string& wlasny) {
  if (wlaczenie.front() != '"') {
    return "";
  }
  const std::size_t ukosnik = wlaczenie.find('/');
  return ukosnik == std::string::npos ? wlasny : wlaczenie.substr(1, ukosnik - 1);
}

TEST(Wlaczenia, EachFolderIncludesOnlyItsOwnLibraryAndThoseBelowIt) {
  const std::set<std::string> rdzen = {"plansza", "mecz", "analiza"};
  const std::set<std::string> sesja = {"plansza", "mecz", "analiza", "sesja"};
  const std::set<std::string> teksty = {"plansza", "mecz", "analiza", "sesja", "teksty"};
  const std::set<std::string> historia = {"plansza", "mecz",   "analiza",
                                          "sesja",   "teksty", "historia"};
  std::set<std::string> konsola = historia;
  konsola.insert({"konsola", "opcje"});
  std::set<std::string> ekran = historia;
  ekran.insert("ekran");
  const std::map<std::string, std::set<std::string>> wolno = {
      {"src/plansza", {"plansza"}}, {"src/mecz", {"plansza", "mecz"}},
      {"src/analiza", rdzen},       {"src/sesja", sesja},
      {"src/teksty", teksty},       {"src/historia", historia},
      {"src/konsola", konsola},     {"src/opcje", konsola},
      {"src/ekran", ekran}};
  for (const auto& [folder, dozwolone] : wolno) {
    for (const fs::path& plik : zrodla(folder)) {
      for (const std::string& w : wlaczenia(plik)) {
        const std::string f = folderWlaczenia(w, fs::path(folder).filename().string());
        EXPECT_TRUE(f.empty() || dozwolone.count(f) == 1)
            << folder << "/" << plik.filename().string() << " includes " << w;
      }
    }
  }
}

TEST(Wlaczenia, ThePageTakesOnlyTheHistorysRecordsSummaryAndReviews) {
  const std::set<std::string> dozwolone = {"plansza", "mecz", "analiza", "sesja", "teksty", "web"};
  const std::set<std::string> zHistorii = {"\"historia/rekord.h\"", "\"historia/statystyki.h\"",
                                           "\"historia/przegladRekordu.h\""};
  for (const fs::path& plik : zrodla("web")) {
    for (const std::string& w : wlaczenia(plik)) {
      const std::string f = folderWlaczenia(w, "web");
      EXPECT_TRUE(f.empty() || dozwolone.count(f) == 1 || zHistorii.count(w) == 1)
          << "web/" << plik.filename().string() << " includes " << w;
    }
  }
}

TEST(Wlaczenia, NoStreamBelowTheWordsAndNcursesOnlyInTheFullScreen) {
  const std::regex strumien(
      R"(^<(iostream|istream|ostream|fstream|sstream|iosfwd|cstdio|stdio\.h)>$)");
  const std::regex ncurses(R"(curses)");
  for (const std::string folder :
       {"src/plansza", "src/mecz", "src/analiza", "src/sesja", "src/teksty", "src/historia",
        "src/konsola", "src/opcje", "src/ekran", "web"}) {
    const bool rdzen = folder == "src/plansza" || folder == "src/mecz" || folder == "src/analiza" ||
                       folder == "src/sesja";
    for (const fs::path& plik : zrodla(folder)) {
      for (const std::string& w : wlaczenia(plik)) {
        EXPECT_FALSE(rdzen && std::regex_match(w, strumien))
            << folder << "/" << plik.filename().string() << " includes " << w;
        EXPECT_FALSE(folder != "src/ekran" && std::regex_search(w, ncurses))
            << folder << "/" << plik.filename().string() << " includes " << w;
      }
    }
  }
}

}  // namespace
