// Runs a piece of the dialogue in-process: std::cin reads the given text and
// std::cout is captured, both restored when the object goes out of scope.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

class KonsolaTestowa {
 public:
  explicit KonsolaTestowa(const std::string& wejscie = "")
      : wejscie_(wejscie),
        staryCin_(std::cin.rdbuf(wejscie_.rdbuf())),
        staryCout_(std::cout.rdbuf(wyjscie_.rdbuf())) {
    std::cin.clear();
  }
  ~KonsolaTestowa() {
    std::cin.rdbuf(staryCin_);
    std::cout.rdbuf(staryCout_);
    std::cin.clear();
  }
  KonsolaTestowa(const KonsolaTestowa&) = delete;
  KonsolaTestowa& operator=(const KonsolaTestowa&) = delete;

  std::string wyjscie() const { return wyjscie_.str(); }

 private:
  std::istringstream wejscie_;
  std::ostringstream wyjscie_;
  std::streambuf* staryCin_;
  std::streambuf* staryCout_;
};
