// The panels beside the match: the rules in a dialog, the analysis of the
// level and the history of results.
import { tlumacz } from "./jezyk.js";

const $ = (id) => document.getElementById(id);

// The rules of the game as `poscig --zasady` gives them, in the page's
// language where there is a text of them in it, else in Polish.
export async function wczytajZasady(jezyk) {
  for (const plik of jezyk === "pl" ? ["readme.txt"] : [`zasady.${jezyk}.txt`, "readme.txt"]) {
    try {
      const odpowiedz = await fetch(plik);
      if (odpowiedz.ok) {
        return await odpowiedz.text();
      }
    } catch {
      // offline and not kept: the next text, or none
    }
  }
  return tlumacz("Zasady beda dostepne, gdy strona polaczy sie z siecia.");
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
