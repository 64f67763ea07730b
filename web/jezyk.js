// The page's words in the player's language. The page's own texts go
// through the same catalogs as the game's: the Polish text is the message
// id, and the catalog of the chosen language (po/LANG.po, as JSON) gives its
// translation.

let katalog = null;

// The catalog in use: {jezyk, nazwa, wpisy}, or null for Polish.
export function ustawKatalog(nowy) {
  katalog = nowy;
}

export function tlumacz(tekst) {
  return katalog?.wpisy[tekst]?.[0] ?? tekst;
}

export function tlumaczK(kontekst, tekst) {
  return katalog?.wpisy[`${kontekst}\u0004${tekst}`]?.[0] ?? tekst;
}

// printf's %s and %d, in order, and %%, as the catalogs' formats have them.
export function sformatuj(wzor, ...wartosci) {
  let i = 0;
  return wzor.replace(/%[sd%]/g, (z) => (z === "%%" ? "%" : String(wartosci[i++])));
}

// The catalog of a language as JSON, or null for Polish or when it cannot
// be had.
export async function wczytajKatalog(jezyk) {
  if (jezyk === "pl") {
    return null;
  }
  try {
    const odpowiedz = await fetch(new URL(`po/${jezyk}.json`, import.meta.url));
    return odpowiedz.ok ? await odpowiedz.json() : null;
  } catch {
    return null;
  }
}

// The languages that the page has catalogs for, besides Polish: the build
// writes them into the page's list of languages (from po/LINGUAS).
export function wczytajJezyki() {
  return [...document.getElementById("jezyk").options].filter((o) => o.value !== "pl")
    .map((o) => ({ kod: o.value, nazwa: o.textContent }));
}

// The player's choice if made, else the first of the browser's languages
// that the page speaks.
export function jezykGracza(jezyki, wybrany) {
  if (wybrany) {
    return wybrany;
  }
  for (const jezyk of navigator.languages ?? [navigator.language]) {
    const kod = jezyk.toLowerCase().split("-")[0];
    if (kod === "pl" || jezyki.some((j) => j.kod === kod)) {
      return kod;
    }
  }
  return "pl";
}
