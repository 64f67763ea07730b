// The worker that works out the exact solutions off the page's thread: the
// hint for a situation of any level, the analysis of a level, the master's
// equilibrium (the computer's weights in every state, which a level-3 match
// plays from). Each level is solved when first asked, then kept; the answers
// are numbers, which the page words. A match's review comes worded too, in
// the catalog that the page sends with the question, and the records of the
// history's text as the game reads them ("rekordy"), and the second try at
// a match's mistakes, worded ("drugaProba"); "przygotujPrzeglad"
// loads the review's module, to be kept for the visit.
import utworzModul from "./poscig.mjs";

const liczenie = utworzModul().then((modul) => new modul.Liczenie());
// The review of a match: a module of its own, loaded when first asked for.
let przegladanie = null;

self.onmessage = async ({ data: { nr, pytanie, poziom, sytuacja, wiersz, jezyk, katalog } }) => {
  try {
    if (pytanie === "przeglad" || pytanie === "drugaProba" || pytanie === "rekordy" ||
      pytanie === "przygotujPrzeglad") {
      przegladanie ??= import("./poscigPrzeglad.mjs").then(async (m) => {
        const modul = await m.default();
        return [modul, new modul.Przegladanie()];
      });
      let modul, p;
      try {
        [modul, p] = await przegladanie;
      } catch (blad) {
        // Asked for anew the next time.
        przegladanie = null;
        throw blad;
      }
      if (pytanie === "przygotujPrzeglad") {
        postMessage({ nr, wynik: null });
        return;
      }
      if (pytanie === "rekordy") {
        postMessage({ nr, wynik: modul.rekordyHistorii(wiersz) });
        return;
      }
      modul.ustawKatalog(jezyk, katalog);
      postMessage({ nr, wynik: p[pytanie](wiersz) });
      return;
    }
    const l = await liczenie;
    if (pytanie === "mistrz") {
      const wagi = l.wagiMistrza();
      postMessage({ nr, wynik: wagi }, [wagi.buffer]);
      return;
    }
    postMessage({ nr, wynik: pytanie === "podpowiedz" ? l.podpowiedz(sytuacja) : l.analiza(poziom) });
  } catch (blad) {
    postMessage({ nr, blad: String(blad) });
  }
};
