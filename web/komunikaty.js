// What the player is told during a match: the status (level, round, roles,
// counts), the latest messages in a live region, and the result as a card.
const akapity = (element, linie, znacznik = () => "p") => {
  element.replaceChildren(...linie.map((tekst, i) => {
    const akapit = document.createElement(znacznik(i));
    akapit.textContent = tekst;
    return akapit;
  }));
};

// The latest messages, each a function that words it in the language of
// the moment, so that a switch of language words them anew. A message
// added to the ones shown comes as a paragraph of its own, the others
// untouched, so that a screen reader hears only the new one; a message
// that the page shows elsewhere (the result, on its card) is read out only.
export class Komunikaty {
  constructor(element) {
    this.element = element;
    this.wiadomosci = [];
    this.czytane = new Set();
  }

  pokaz(wiadomosci) {
    this.wiadomosci = wiadomosci;
    this.czytane.clear();
    this.odswiez();
  }

  dodaj(wiadomosc, { tylkoCzytana = false } = {}) {
    this.wiadomosci = [...this.wiadomosci, wiadomosc];
    if (tylkoCzytana) {
      this.czytane.add(wiadomosc);
    }
    this.element.append(this.akapit(wiadomosc));
  }

  akapit(wiadomosc) {
    const p = document.createElement("p");
    p.textContent = wiadomosc();
    if (this.czytane.has(wiadomosc)) {
      p.className = "niewidoczne";
    }
    return p;
  }

  odswiez() {
    this.element.replaceChildren(...this.wiadomosci.map((w) => this.akapit(w)));
  }
}

// The status: the level and the roles of the round, and the counts, as
// the game words them.
export function pokazStan(element, wiersze) {
  akapity(element, wiersze, () => "span");
}

// The result as a card: both counts, and the verdict last and strong.
export function pokazWynik(element, linie) {
  element.hidden = linie.length === 0;
  akapity(element, linie, (i) => (i === linie.length - 1 ? "strong" : "p"));
}
