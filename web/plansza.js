// The board: nine buttons, one per cell, drawn as the dialogue draws the
// board (the computer's piece wins a shared cell, the letters are the
// language's), with the cell the computer has just left, the cells the
// player can reach and the hint's cells marked. When turns have gone by
// unseen (a wait, a refused entry at the hard level), the computer's piece
// is marked as where it was last seen, not where it is.

// Taps on one cell this close together (ms) are one tap, as a phone counts
// a double tap: the ones after the first are dropped, and a dropped tap
// does not start the time again, so that taps in a slow, steady run each
// move. A mouse's double click is one click too (the browser counts it in
// the event's detail).
export const PODWOJNE_DOTKNIECIE = 300;
import { tlumacz, tlumaczK } from "./jezyk.js";

// The arrows' steps: rows down, columns right.
export const KIERUNKI = {
  ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1],
};

export class Plansza {
  // `naPole(n)` is called for a click on cell n.
  constructor(element, naPole) {
    this.element = element;
    this.pola = [];
    this.ostatnia = [1, 9, 0, 0, false];
    // What each cell shows now, as drawn last.
    this.tresci = [];
    // The last tap that counted: its cell and time.
    this.dotkniecie = { pole: 0, czas: -Infinity };
    for (let pole = 1; pole <= 9; ++pole) {
      const przycisk = document.createElement("button");
      przycisk.type = "button";
      przycisk.dataset.pole = String(pole);
      przycisk.addEventListener("click", (e) => {
        if (this.powtorzone(e, pole)) {
          return;
        }
        naPole(pole);
      });
      element.append(przycisk);
      this.pola.push(przycisk);
    }
  }

  // Whether a click repeats the tap or click before it: a touch on the same
  // cell within PODWOJNE_DOTKNIECIE of the last tap that counted, or a
  // mouse's second click of a double click. A click from the keyboard
  // (Enter, Space, no detail) is always a click. A tap while the board is
  // busy counts for nothing, and starts no time of its own.
  powtorzone(e, pole) {
    if (e.detail === 0) {
      return false;
    }
    if (e.pointerType !== "touch" && e.pointerType !== "pen") {
      return e.detail > 1;
    }
    const teraz = performance.now();
    if (this.dotkniecie.pole === pole && teraz - this.dotkniecie.czas <= PODWOJNE_DOTKNIECIE) {
      return true;
    }
    if (!this.zajeta) {
      this.dotkniecie = { pole, czas: teraz };
    }
    return false;
  }

  // A move changes a few cells: only a cell whose pieces or words change is
  // built anew, so that a move lays out little.
  // `zasieg`: the cells the player can reach, bit n for cell n, as the
  // game gives them. `ostatnio`: the computer's piece is where it was last
  // seen, and it has moved since, unseen.
  rysuj(komputer, ty, zasieg, opuszczone = 0, ostatnio = false) {
    this.ostatnia = [komputer, ty, zasieg, opuszczone, ostatnio];
    this.pola.forEach((przycisk, i) => {
      const pole = i + 1;
      // A capture shows both pieces on the cell.
      const pionki = [...(pole === komputer ? ["K"] : []), ...(pole === ty ? ["T"] : [])];
      const litery = pionki.map((p) => tlumaczK("plansza", p) + (p === "K" && ostatnio ? "?" : ""));
      // TRANSLATORS: a square's name as read out, when the computer's piece
      // there is where it was last seen, before turns that went by unseen.
      const opisK = ostatnio ? tlumacz("komputer (K) widziany tu ostatnio") : tlumacz("komputer (K)");
      const opis = pionki.length === 0 ? tlumacz("puste")
        : pionki.map((p) => (p === "K" ? opisK : tlumacz("ty (T)"))).join(", ");
      const tresc = JSON.stringify([pionki, litery, opis]);
      if (this.tresci[i] !== tresc) {
        this.tresci[i] = tresc;
        const numer = document.createElement("span");
        numer.className = "numer";
        numer.textContent = String(pole);
        // The name read out is what the cell shows, and what is on it.
        const opisPola = document.createElement("span");
        opisPola.className = "niewidoczne";
        opisPola.textContent = `: ${opis}`;
        przycisk.replaceChildren(numer, ...pionki.map((pionek, j) => {
          const znak = document.createElement("span");
          znak.className = pionek === "K" && ostatnio ? "K ostatnio" : pionek;
          znak.textContent = litery[j];
          return znak;
        }), opisPola);
      }
      przycisk.classList.toggle("opuszczone", pole === opuszczone && pole !== komputer && !ostatnio);
      przycisk.classList.toggle("zasieg", (zasieg >> pole & 1) === 1);
      przycisk.disabled = false;
    });
  }

  // The same board again, in the language of the moment.
  odswiez() {
    this.rysuj(...this.ostatnia);
  }

  // After a match the cells take nothing.
  zablokuj() {
    this.pola.forEach((p) => { p.disabled = true; });
  }

  // The hint's cells: marked, and carrying data-podpowiedz.
  oznacz(najlepsze) {
    this.pola.forEach((p, i) => {
      p.classList.toggle("najlepsze", najlepsze.includes(i + 1));
      p.toggleAttribute("data-podpowiedz", najlepsze.includes(i + 1));
    });
  }

  // While the computer's move is being shown, the board takes no input.
  set zajeta(tak) {
    if (tak) {
      this.element.setAttribute("aria-busy", "true");
    } else {
      this.element.removeAttribute("aria-busy");
    }
  }

  get zajeta() {
    return this.element.hasAttribute("aria-busy");
  }

  zawiera(element) {
    return this.element.contains(element);
  }

  skupNa(pole) {
    this.pola[pole - 1].focus({ preventScroll: true });
  }
}
