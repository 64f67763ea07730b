// The page's side of the worker that works out the exact solutions
// (rozwiazaniaWatek.js): each question a promise of its answer. The worker
// starts when the page is idle, or with the first question. The page says
// on <body data-pytania> how many questions wait for their answer, for
// whoever must know that the worker's answers are all in.
export class Rozwiazania {
  constructor() {
    this.watek = null;
    this.nr = 0;
    this.czekajace = new Map();
    this.oglos();
  }

  // The worker, started if it is not.
  uruchom() {
    if (!this.watek) {
      this.watek = new Worker(new URL("rozwiazaniaWatek.js", import.meta.url), { type: "module" });
      this.watek.onmessage = ({ data: { nr, wynik, blad } }) => {
        const obietnica = this.czekajace.get(nr);
        this.czekajace.delete(nr);
        this.oglos();
        if (blad === undefined) {
          obietnica.gotowe(wynik);
        } else {
          obietnica.blad(new Error(blad));
        }
      };
      // A worker that fails to start fails every question, and the next
      // question starts a new one.
      this.watek.onerror = (zdarzenie) => {
        zdarzenie.preventDefault();
        this.watek.terminate();
        this.watek = null;
        for (const obietnica of this.czekajace.values()) {
          obietnica.blad(new Error(zdarzenie.message));
        }
        this.czekajace.clear();
        this.oglos();
      };
    }
  }

  // A question to the worker: {pytanie, ...} with what it needs (a
  // match's review, {pytanie: "przeglad", wiersz, jezyk, katalog}, is asked
  // by web/przeglad.js, which reads the answer).
  zapytaj(pytanie) {
    this.uruchom();
    const nr = ++this.nr;
    return new Promise((gotowe, blad) => {
      this.czekajace.set(nr, { gotowe, blad });
      this.oglos();
      this.watek.postMessage({ nr, ...pytanie });
    });
  }

  oglos() {
    document.body.dataset.pytania = String(this.czekajace.size);
  }

  // The session's hint for a situation, as numbers: {wagi, pola, czekaj,
  // wartosc, wynikMeczu}; the core words it (slowaPodpowiedzi).
  podpowiedz(sytuacja) {
    return this.zapytaj({ pytanie: "podpowiedz", sytuacja });
  }

  // The figures of a level's analysis.
  analiza(poziom) {
    return this.zapytaj({ pytanie: "analiza", poziom });
  }

  // The master's play, the computer's weights in every state, for the core
  // on the page's thread.
  mistrz() {
    return this.zapytaj({ pytanie: "mistrz" });
  }
}
