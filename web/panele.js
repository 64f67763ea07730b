// The panels beside the match: the rules in a dialog, the analysis of the
// level and the history of results.
import { tlumacz } from "./jezyk.js";

const $ = (id) => document.getElementById(id);

// The rules of each language, once fetched: kept for the visit, so that
// they open offline, or after a new version has taken this one's files.
const zasady = {};

// Why a file of this version cannot be had: "siec" (no answer: offline, or
// the server out of reach) or "wersja" (the server has not this version's
// files: a new version is in their place).
export async function dlaczegoBrak(plik) {
  try {
    await fetch(new URL(plik, import.meta.url), { method: "HEAD", cache: "no-store" });
    return "wersja";
  } catch {
    return "siec";
  }
}

// The rules in a language, fetched unless kept: their text, or why not.
export async function tekstZasad(jezyk) {
  if (!zasady[jezyk]) {
    try {
      const odpowiedz = await fetch(new URL(`zasady.${jezyk}.html`, import.meta.url));
      if (!odpowiedz.ok) {
        return { brak: "wersja" };
      }
      zasady[jezyk] = await odpowiedz.text();
    } catch {
      return { brak: "siec" };
    }
  }
  return { tekst: zasady[jezyk] };
}

// The page's rules (zasady.LANG.html, written for the page, not the
// console's), in the page's language, put into `element`. Where that
// language's text cannot be had the Polish one comes, if kept, with a word
// of when the language's own comes: once online, or (this version's files
// gone, a new version in their place) after a reload.
export async function wczytajZasady(jezyk, element) {
  const tresc = (j, z) => {
    const czesc = document.createElement("div");
    czesc.lang = j;
    czesc.innerHTML = z.tekst ?? "";
    return z.tekst ? czesc : null;
  };
  const akapit = (tekst) => {
    const p = document.createElement("p");
    p.textContent = tekst;
    return p;
  };
  const z = await tekstZasad(jezyk);
  const wlasne = tresc(jezyk, z);
  const polskie = wlasne || jezyk === "pl" ? null : tresc("pl", await tekstZasad("pl"));
  const wersja = z.brak === "wersja";
  element.replaceChildren(...wlasne ? [wlasne] : polskie ? [akapit(wersja
    ? tlumacz("Nie udalo sie wczytac zasad w tym jezyku; wczytaj strone ponownie. Ponizej sa zasady po polsku.")
    : tlumacz("Zasady w tym jezyku beda dostepne, gdy strona polaczy sie z siecia; ponizej sa zasady po polsku.")),
  polskie] : [akapit(wersja ? tlumacz("Nie udalo sie wczytac zasad; wczytaj strone ponownie.")
    : tlumacz("Zasady beda dostepne, gdy strona polaczy sie z siecia."))]);
}

const wiersz = (nazwa, ...liczby) => {
  const tr = document.createElement("tr");
  const th = document.createElement("th");
  th.scope = "row";
  th.textContent = nazwa;
  tr.append(th, ...liczby.map((l) => {
    const td = document.createElement("td");
    td.textContent = l;
    return td;
  }));
  return tr;
};

// The figures of the analysis (numbers from the worker), with the decimal
// separator of the language: chances in percent to 2 places, as the hint
// gives them, expected counts to 6 places.
export function pokazAnalize(a, nazwaPoziomu, ulamek) {
  const szanse = (p) => [p.wygrana, p.remis, p.przegrana].map((x) => `${ulamek(100 * x, 2)}%`);
  $("analizaTytul").textContent = nazwaPoziomu;
  if (!a.losowa) {
    // The master: both sides at their equilibrium.
    $("analizaSzanse").replaceChildren(wiersz(tlumacz("najlepsza gra obu stron"), ...szanse(a.najlepsza)));
    $("analizaRuchy").replaceChildren(wiersz(tlumacz("najlepsza gra obu stron"),
      ulamek(a.ruchy.najlepsza1, 6), ulamek(a.ruchy.najlepsza2, 6)));
    return;
  }
  $("analizaSzanse").replaceChildren(
    wiersz(tlumacz("najlepsza gra (na wygrana)"), ...szanse(a.najlepsza)),
    wiersz(tlumacz("gra losowa"), ...szanse(a.losowa)));
  $("analizaRuchy").replaceChildren(
    wiersz(tlumacz("najlepsza gra (na ruchy)"), ulamek(a.ruchy.najlepsza1, 6), ulamek(a.ruchy.najlepsza2, 6)),
    wiersz(tlumacz("gra losowa"), ulamek(a.ruchy.losowa1, 6), ulamek(a.ruchy.losowa2, 6)));
}

export function pokazHistorie(podsumowanie) {
  $("wyniki").textContent = podsumowanie;
}
