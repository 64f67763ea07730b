// A test with a state directory of its own, beside the tests' HOME: the
// game that it runs keeps its history there, and the directory goes with
// the test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "wspolne/proces.h"

class KatalogStanu : public testing::Test {
 protected:
  void SetUp() override {
    std::string wzor = std::string(std::getenv("HOME")) + "-stan-XXXXXX";
    ASSERT_NE(mkdtemp(wzor.data()), nullptr);
    katalog = wzor;
    plik = katalog + "/stan/poscig/wyniki";
  }
  void TearDown() override {
    std::error_code blad;
    std::filesystem::remove_all(katalog, blad);
  }

  // The game with this test's state directory, and any other changes to
  // its environment.
  WynikProcesu grajZeStanem(std::vector<std::string> argumenty, const std::string& wejscie,
                            std::vector<std::string> srodowisko = {}) const {
    Uruchomienie u;
    u.wywolanie.argumenty = std::move(argumenty);
    u.wywolanie.srodowisko = {"XDG_STATE_HOME=" + katalog + "/stan"};
    for (std::string& zmiana : srodowisko) {
      u.wywolanie.srodowisko.push_back(std::move(zmiana));
    }
    u.wejscie = wejscie;
    return uruchomZBledami(POSCIG_SCIEZKA, u);
  }

  std::string katalog;  // removed at the end
  std::string plik;     // the history file in it
};
