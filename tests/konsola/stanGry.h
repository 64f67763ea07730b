// A state directory of a test's own for the game that it runs, so that
// what the game records is this test's alone.
#pragma once

#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "wspolne/proces.h"

class StanGry {
 public:
  StanGry() {
    std::string wzor = std::string(std::getenv("HOME")) + "-stan-XXXXXX";
    if (mkdtemp(wzor.data()) == nullptr) {
      throw std::runtime_error("mkdtemp");
    }
    katalog_ = wzor;
  }
  ~StanGry() { std::system(("rm -rf '" + katalog_ + "'").c_str()); }
  StanGry(const StanGry&) = delete;
  StanGry& operator=(const StanGry&) = delete;

  WynikProcesu poscig(std::vector<std::string> argumenty, const std::string& wejscie = "") const {
    Uruchomienie u;
    u.wywolanie.argumenty = std::move(argumenty);
    u.wywolanie.srodowisko = {"XDG_STATE_HOME=" + katalog_};
    u.wejscie = wejscie;
    // 100,000 master's matches take some 13 s under the sanitizers on a
    // busy machine.
    u.limit = std::chrono::seconds(180);
    return uruchomZBledami(POSCIG_SCIEZKA, u);
  }

 private:
  std::string katalog_;
};
