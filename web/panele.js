// The panels beside the match: the rules in a dialog, the analysis of the
// level and the history of results.
import { tlumacz } from "./jezyk.js";

const $ = (id) => document.getElementById(id);

// The page's rules (zasady.LANG.html, written for the page, not the
// console's), in the page's language, put into `element`. Where that
// language's text cannot be had (offline, never read) the Polish one
// comes, if kept, with a word that the language's own comes once online.
export async function wczytajZasady(jezyk, element) {
  const tresc = async (j) => {
    try {
      const odpowiedz = await fetch(new URL(`zasady.${j}.html`, import.meta.url));
      if (odpowiedz.ok) {
        const czesc = document.createElement("div");
        czesc.lang = j;
        czesc.innerHTML = await odpowiedz.text();
        return czesc;
      }
    } catch {
      // offline and not kept
    }
    return null;
  };
  const akapit = (tekst) => {
    const p = document.createElement("p");
    p.textContent = tekst;
    return p;
  };
  const wlasne = await tresc(jezyk);
  if (wlasne) {
    element.replaceChildren(wlasne);
    return;
  }
  const polskie = jezyk === "pl" ? null : await tresc("pl");
  if (polskie) {
    element.replaceChildren(akapit(tlumacz(
      "Zasady w tym jezyku beda dostepne, gdy strona polaczy sie z siecia; ponizej sa zasady po polsku.")),
    polskie);
    return;
  }
  element.replaceChildren(akapit(tlumacz("Zasady beda dostepne, gdy strona polaczy sie z siecia.")));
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
// separator of the language: chances to 9 places, expected counts to 6.
export function pokazAnalize(a, nazwaPoziomu, ulamek) {
  const szanse = (p) => [p.wygrana, p.remis, p.przegrana].map((x) => ulamek(x, 9));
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
