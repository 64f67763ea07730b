// What the page keeps in the browser's storage: the history of results, in
// the console's format (each match with its course, for a review), and the
// chosen language. A storage that is full or
// forbidden costs one notice, never the game.
const KLUCZ_HISTORII = "poscig-wyniki";
const KLUCZ_JEZYKA = "poscig-jezyk";
const NAGLOWEK_HISTORII =
  "# poscig: historia wynikow, format 2 (wersja czas-UTC poziom ruchy-ucieczki ruchy-pogoni [przebieg])\n";

export class Historia {
  // `zglos()` gives the notice, once.
  constructor(zglos) {
    this.zglosUwage = zglos;
    this.zgloszono = false;
  }

  czytaj() {
    try {
      return localStorage.getItem(KLUCZ_HISTORII) ?? "";
    } catch {
      this.zglos();
      return "";
    }
  }

  dopisz(wiersz) {
    try {
      const dotad = localStorage.getItem(KLUCZ_HISTORII) || NAGLOWEK_HISTORII;
      localStorage.setItem(KLUCZ_HISTORII, dotad + wiersz);
    } catch {
      this.zglos();
    }
  }

  zglos() {
    if (!this.zgloszono) {
      this.zgloszono = true;
      this.zglosUwage();
    }
  }
}

// The language chosen on an earlier visit, or null.
export function zapamietanyJezyk() {
  try {
    return localStorage.getItem(KLUCZ_JEZYKA);
  } catch {
    return null;
  }
}

export function zapamietajJezyk(jezyk) {
  try {
    localStorage.setItem(KLUCZ_JEZYKA, jezyk);
  } catch {
    // the choice holds for this visit only
  }
}
