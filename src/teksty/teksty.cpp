#include "teksty/teksty.h"

#include <cmath>

#include "mecz/werdykt.h"
#include "plansza/pole.h"
#include "teksty/tlumaczenie.h"
#include "teksty/ulamek.h"

namespace {

unsigned long liczbaRuchow(int n) {
  return static_cast<unsigned long>(n < 0 ? 0 : n);
}

}  // namespace

const char* nazwaPoziomu(Poziom poziom) {
  switch (poziom) {
    case Poziom::latwy:
      return tlumacz("Poziom 1 (latwy)");
    case Poziom::trudny:
      return tlumacz("Poziom 2 (trudny)");
    case Poziom::mistrz:
      return tlumacz("Poziom 3 (mistrz)");
  }
  return "";
}

const char* krotkaNazwaPoziomu(Poziom poziom) {
  switch (poziom) {
    case Poziom::latwy:
      return tlumaczK("poziom", "latwy");
    case Poziom::trudny:
      return tlumaczK("poziom", "trudny");
    case Poziom::mistrz:
      return tlumaczK("poziom", "mistrz");
  }
  return "";
}

const char* tekstPowitania() {
  return tlumacz(
      "Hejka. Zasady gry znajdziesz w pliku readme.txt. W pierwszej rundzie uciekasz, w drugiej "
      "gonisz. Wpisujesz numer pola, na ktore chcesz sie ruszyc i wciskasz ENTER. No dobra, "
      "gramy.");
}

const char* literaKomputera() {
  // TRANSLATORS: the computer's piece on the board, one letter that your
  // language's word for the computer begins with.
  return tlumaczK("plansza", "K");
}

const char* literaGracza() {
  // TRANSLATORS: the player's piece on the board, one letter for "you",
  // other than the computer's.
  return tlumaczK("plansza", "T");
}

const char* tekstPytaniaOPoziom(bool zMistrzem) {
  if (zMistrzem) {
    return tlumaczK(
        "z mistrzem",
        // TRANSLATORS: the level prompt where the menu takes 3,
        // the master, too: the translation names 3; the original
        // stays the prompt it always was.
        "Podaj odpowiednia liczbe: 1, jesli chcesz latwy poziom trudnosci; 2, jesli trudny.");
  }
  return tlumacz(
      "Podaj odpowiednia liczbe: 1, jesli chcesz latwy poziom trudnosci; 2, jesli trudny.");
}

const char* tekstPotwierdzeniaPoziomu(Poziom poziom) {
  switch (poziom) {
    case Poziom::latwy:
      return tlumacz("Latwy? OK, jedziemy.");
    case Poziom::trudny:
      return tlumacz("Trudny? OK, jedziemy.");
    case Poziom::mistrz:
      return tlumacz("Mistrz? OK, jedziemy.");
  }
  return "";
}

const char* tekstBrakuPoziomu() {
  return tlumacz("Takiego poziomu chyba nie ma.");
}

const char* tekstPytaniaORuch() {
  return tlumacz("Podaj numer pola, w ktore chcesz sie przesunac.");
}

const char* tekstOdmowy() {
  return tlumacz("Ten ruch nie jest dozwolony.");
}

const char* tekstCzekaniaWDialogu() {
  return tlumacz("Czekasz; komputer sie ruszyl (niewidocznie).");
}

std::string tekstOdrzucenia(Odmowa odmowa, bool turaStracona, int odmowyOdPlanszy) {
  if (odmowa == Odmowa::czekanie) {
    if (odmowyOdPlanszy < 2) {
      return tekstCzekaniaWDialogu();
    }
    // TRANSLATORS: %d counts the turns waited in a row, from 2.
    return sformatuj(tlumacz("Czekasz %d. ture z rzedu; komputer znow sie ruszyl (niewidocznie)."),
                     odmowyOdPlanszy);
  }
  if (turaStracona) {
    return tlumacz("Ten ruch nie jest dozwolony; tura przepada, komputer sie ruszyl.");
  }
  return tekstOdmowy();
}

std::string wierszKoncaRundy(int runda, int ruchy) {
  return sformatuj(runda == 1 ? tlumacz("Zostales zlapany. Ilosc ruchow: %d.")
                              : tlumacz("Zlapales go. Ilosc ruchow: %d."),
                   ruchy);
}

const char* tekstZmianyRol() {
  return tlumacz("OK. Teraz ty scigasz, a komputer jest sciganym.");
}

std::string wierszStanuMeczu(Poziom poziom, int runda) {
  return sformatuj(runda == 1 ? tlumacz("%s, runda 1: uciekasz, komputer goni")
                              : tlumacz("%s, runda 2: gonisz, komputer ucieka"),
                   nazwaPoziomu(poziom));
}

std::string wierszRuchow(int runda, int ruchy, int ruchyUcieczki) {
  return runda == 1 ? sformatuj(tlumacz("Ruchy: %d"), ruchy)
                    : sformatuj(tlumacz("Ruchy: %d  (runda 1: %d)"), ruchy, ruchyUcieczki);
}

std::string tekstPlanszy(int komputer, int ty, int ruchy) {
  return sformatuj(tlumacz("Komputer na polu %d, ty na polu %d; ruchy: %d."), komputer, ty, ruchy);
}

std::string tekstNiewidzianego(int widziany, int ty, int ile) {
  // The cells within `ile` steps, but the player's own: there it would
  // have caught the player, or been caught.
  std::string pola;
  for (int c = 1; c <= 9; ++c) {
    if (c != ty && odleglosc(c, widziany) <= ile) {
      pola += (pola.empty() ? "" : ", ") + std::to_string(c);
    }
  }
  // TRANSLATORS: after a wait, the squares where the computer, unseen,
  // may be: a list of numbers, e.g. "1, 2, 4, 5".
  return sformatuj(tlumacz("Komputer moze byc teraz na jednym z pol: %s."), pola.c_str());
}

std::vector<std::string> wierszeRaportu(int ruchyUcieczki, int ruchyPogoni) {
  const auto n = [](int ruchy) { return static_cast<unsigned long>(ruchy < 0 ? 0 : ruchy); };
  std::vector<std::string> wiersze{
      sformatuj(tlumaczN("Zostales zlapany po %d ruchach.", "Zostales zlapany po %d ruchach.",
                         n(ruchyUcieczki)),
                ruchyUcieczki),
      sformatuj(
          tlumaczN("Zlapales go po %d ruchach.", "Zlapales go po %d ruchach.", n(ruchyPogoni)),
          ruchyPogoni),
      "????????????"};
  const SlowaWerdyktu slowa = slowaWerdyktu(werdykt(ruchyUcieczki, ruchyPogoni));
  wiersze.insert(wiersze.end(), {slowa.zdanie, slowa.minka});
  return wiersze;
}

SlowaWerdyktu slowaWerdyktu(Werdykt w) {
  switch (w) {
    case Werdykt::wygrana:
      return {tlumacz("Wygrales."), tlumacz("8)"), tlumaczK("wynik", "wygrana")};
    case Werdykt::przegrana:
      return {tlumacz("Przegrales."), tlumacz(":/"), tlumaczK("wynik", "przegrana")};
    case Werdykt::remis:
      return {tlumacz("Remis."), tlumacz(":J"), tlumaczK("wynik", "remis")};
  }
  return {"", "", ""};
}

std::string tekstZlapania(int runda, int ruchy) {
  return sformatuj(runda == 1 ? tlumaczN("Komputer zlapal cie po %d ruchu.",
                                         "Komputer zlapal cie po %d ruchach.", liczbaRuchow(ruchy))
                              : tlumaczN("Zlapales komputer po %d ruchu.",
                                         "Zlapales komputer po %d ruchach.", liczbaRuchow(ruchy)),
                   ruchy);
}

std::vector<std::string> wierszeWyniku(int ruchyUcieczki, int ruchyPogoni) {
  return {tekstZlapania(1, ruchyUcieczki), tekstZlapania(2, ruchyPogoni),
          slowaWerdyktu(werdykt(ruchyUcieczki, ruchyPogoni)).zdanie};
}

namespace {

// The cell that a hint recommends, named with the way its medium takes it:
// typed in the dialogue, tapped in the page (clicked or typed there by a
// player without touch); in the full screen the key alone, which is the
// cell's digit.
std::string akcjaPola(int pole, Medium medium) {
  switch (medium) {
    case Medium::konsola:
      // TRANSLATORS: a hint's action in the dialogue, where the player
      // types the cell's number: the cell, then the entry that takes it.
      return sformatuj(tlumacz("pole %d (wpisz %d)"), pole, pole);
    case Medium::ekran:
      // TRANSLATORS: a hint's action in the full screen, where the key is
      // the cell's digit: the key alone, to keep the narrow screen's lines.
      return sformatuj(tlumacz("wcisnij %d"), pole);
    case Medium::strona:
      // TRANSLATORS: a hint's action in the web page: the cell, which the
      // player taps (or clicks).
      return sformatuj(tlumacz("pole %d (dotknij go)"), pole);
    case Medium::stronaBezDotyku:
      // TRANSLATORS: as "pole %d (dotknij go)", for a player with a mouse
      // and keys: the cell, clicked or chosen by its digit.
      return sformatuj(tlumacz("pole %d (kliknij go albo wcisnij %d)"), pole, pole);
  }
  return "";
}

// The wait that a hint recommends (level 2): one word, and how to make it.
const char* akcjaCzekania(Medium medium) {
  switch (medium) {
    case Medium::konsola:
      // TRANSLATORS: a hint's action in the dialogue: the wait, made by
      // typing 0 (which the game refuses, so that the turn goes by).
      return tlumacz("czekaj (wpisz 0)");
    case Medium::ekran:
      // TRANSLATORS: as "wcisnij %d": the key, then the action it takes.
      return tlumacz("wcisnij 0 (czekaj)");
    case Medium::strona:
      // TRANSLATORS: "Czekaj" is the page's button of the wait, translated
      // as the button's own label ("Czekaj" elsewhere in this catalogue).
      return tlumacz("czekaj (dotknij przycisku Czekaj)");
    case Medium::stronaBezDotyku:
      // TRANSLATORS: as "czekaj (dotknij przycisku Czekaj)", for a player
      // with a mouse and keys: the button clicked, or the key 0.
      return tlumacz("czekaj (kliknij Czekaj albo wcisnij 0)");
  }
  return "";
}

// The cells worth playing, in order.
std::vector<int> polaWarte(const Podpowiedz& p) {
  std::vector<int> pola;
  for (int c = 1; c <= 9; ++c) {
    if ((polaPodpowiedzi(p) >> c & 1) != 0) {
      pola.push_back(c);
    }
  }
  return pola;
}

// The hint of a level with a best entry: the cell or the wait and the
// chance of a win with best play from here.
std::string podpowiedzSzansy(const Podpowiedz& p, Medium medium) {
  const std::vector<int> pola = polaWarte(p);
  const std::string akcja =
      p.czekaj || pola.empty() ? akcjaCzekania(medium) : akcjaPola(pola.back(), medium);
  constexpr double zadna = 1e-9;  // a chance below this shows as none
  if (p.wartosc < zadna && p.remis >= zadna) {
    // TRANSLATORS: the hint at levels 1 and 2 once the win is out of reach:
    // the action, then the chance of a draw with best play, in percent.
    return sformatuj(tlumacz("Podpowiedz: %s; szansa remisu %s%%."), akcja.c_str(),
                     ulamek(100.0 * p.remis, 2).c_str());
  }
  if (p.wartosc < zadna) {
    // TRANSLATORS: the hint at levels 1 and 2 once the match is lost: the
    // move that ends it in the fewest moves.
    return sformatuj(tlumacz("Podpowiedz: %s; przegrana, najmniej ruchow."), akcja.c_str());
  }
  // TRANSLATORS: the hint at levels 1 and 2: the action, then the chance of
  // winning the match with best play from here, in percent.
  return sformatuj(tlumacz("Podpowiedz: %s; szansa wygranej %s%%."), akcja.c_str(),
                   ulamek(100.0 * p.wartosc, 2).c_str());
}

// The master's hint: the player's equilibrium strategy in words (the cell,
// or the cells to draw from with their chances) and the match's expected
// score with both sides playing best from there.
std::string podpowiedzWyniku(const Podpowiedz& p, Medium medium) {
  // On the full screen a cell and its chance never part at a line's end.
  const char* przedSzansa = medium == Medium::ekran ? "\xC2\xA0(" : " (";
  const std::vector<int> pola = polaWarte(p);
  const bool rowne = rowneSzanse(p);
  std::string akcja;
  if (pola.size() == 1) {
    akcja = akcjaPola(pola[0], medium);
  } else {
    std::string lista;
    for (std::size_t i = 0; i < pola.size(); ++i) {
      if (i > 0) {
        lista += i + 1 == pola.size() ? tlumacz(" albo ") : ", ";
      }
      lista += std::to_string(pola[i]);
      if (!rowne) {
        lista += przedSzansa + ulamek(100.0 * p.pola[static_cast<std::size_t>(pola[i])], 1) + "%)";
      }
    }
    if (rowne) {
      // TRANSLATORS: an even draw, e.g. "losuj pole 2 albo 4 (kazde z
      // szansa 1/2)": pick square 2 or 4 at random (1/2 each).
      const char* wzor = tlumacz("losuj pole %s (kazde z szansa 1/%zu)");
      akcja = sformatuj(wzor, lista.c_str(), pola.size());
    } else {
      // TRANSLATORS: an uneven draw, e.g. "losuj pole: 2 (25,0%) albo
      // 4 (75,0%)", each cell with its chance.
      akcja = sformatuj(tlumacz("losuj pole: %s"), lista.c_str());
    }
  }
  // TRANSLATORS: the hint at level 3: the action, then the match's expected
  // score (a win 1, a draw 1/2) with both sides playing best, in percent.
  return sformatuj(tlumacz("Podpowiedz: %s; oczekiwany wynik %s%%."), akcja.c_str(),
                   ulamek(100.0 * p.wartosc, 2).c_str());
}

}  // namespace

std::string tekstPodpowiedzi(const Podpowiedz& p, Medium medium) {
  switch (p.rodzaj) {
    case RodzajPodpowiedzi::szansaWygranej:
      return podpowiedzSzansy(p, medium);
    case RodzajPodpowiedzi::oczekiwanyWynik:
      return podpowiedzWyniku(p, medium);
  }
  return "";
}
