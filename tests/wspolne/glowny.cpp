// The tests' main: every test runs with a home and XDG directories of its
// own, in a fresh temporary directory, so that no test reads or writes the
// real home, and in the C locale; the directory is removed at the end.
#include <ftw.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int usun(const char* sciezka, const struct stat*, int, FTW*) {
  return std::remove(sciezka);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const char* tmp = std::getenv("TMPDIR");
  std::string wzor =
      std::string(tmp != nullptr && *tmp == '/' ? tmp : "/tmp") + "/poscig-testy-XXXXXX";
  if (mkdtemp(wzor.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  setenv("HOME", (wzor + "/dom").c_str(), 1);
  for (const char* zmienna :
       {"XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "LANGUAGE"}) {
    unsetenv(zmienna);
  }
  // The game speaks as the C locale has it unless a test asks otherwise,
  // whatever language the one who runs the tests speaks.
  setenv("LC_ALL", "C", 1);
  const int wynik = RUN_ALL_TESTS();
  nftw(wzor.c_str(), usun, 16, FTW_DEPTH | FTW_PHYS);
  return wynik;
}
