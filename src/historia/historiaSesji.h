// The place that keeps a session's finished matches at the console and in
// the full screen: the history file, through the session's records.
#pragma once

#include <functional>
#include <string>

#include "historia/zapisWynikow.h"
#include "sesja/miejsceMeczow.h"

class HistoriaSesji final : public MiejsceMeczow {
 public:
  // `ostrzez`: given the warning of a record that the file cannot take;
  // `czekanie`: told of a wait for the file's lock that goes on, while it
  // lasts.
  HistoriaSesji(ZapisWynikow& zapis, std::function<void(const std::string&)> ostrzez,
                std::function<void(const std::string&)> czekanie = {})
      : zapis_(zapis), ostrzez_(std::move(ostrzez)), czekanie_(std::move(czekanie)) {}

  void zachowaj(Poziom poziom, const Wynik& wynik, const Przebieg& przebieg) override {
    if (const std::string blad = zapis_.zapisz(poziom, wynik, przebieg, czekanie_); !blad.empty()) {
      ostrzez_(blad);
    }
  }

 private:
  ZapisWynikow& zapis_;
  std::function<void(const std::string&)> ostrzez_;
  std::function<void(const std::string&)> czekanie_;
};
