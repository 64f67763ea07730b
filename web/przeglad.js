// The review of a match and the history as a picture: a module of their
// own, which the page loads when a review or the history is first opened,
// so that a first visit does not bring it. The review comes from the
// worker (rozwiazaniaWatek.js): its numbers for the chart, and its summary
// and table worded by the game's own words (src/teksty/przeglad.cpp, as in
// the console) from the page's catalog and the review's own part of it
// (po/LANG.przeglad.json), which the worker is sent. From the review, a
// second try at the match's mistakes: each set again on a board of its
// own, answered in the dialogue's words, the best entries then marked.
import { sformatuj, tlumacz as tlumaczStrony, tlumaczK as tlumaczKStrony } from "./jezyk.js";
import { otworzWpis, zamknijWpis, zamykanyEsc } from "./wstecz.js";

const SVG = "http://www.w3.org/2000/svg";
// The worker's numbers: a head, then each turn's.
const GLOWA = 7;
const POLA_RUCHU = 14;
// The history's chart: the share of wins over this many matches.
const OKNO = 10;
// The recent matches listed, newest first.
const OSTATNIE = 10;

// The review's part of the catalog of each language, once fetched, and
// the whole catalog for the worker, in one text as the core takes it.
const czesci = {};
const katalogi = {};

async function wczytajCzesc() {
  const jezyk = document.documentElement.lang;
  if (jezyk === "pl" || czesci[jezyk]) {
    return;
  }
  try {
    const [czesc, katalog] = await Promise.all([`po/${jezyk}.przeglad.json`, `po/${jezyk}.json`]
      .map(async (plik) => {
        const odpowiedz = await fetch(new URL(plik, import.meta.url));
        return odpowiedz.ok ? (await odpowiedz.json()).wpisy : null;
      }));
    if (czesc && katalog) {
      czesci[jezyk] = czesc;
      katalogi[jezyk] = Object.entries({ ...katalog, ...czesc })
        .map(([id, formy]) => [id, ...formy].join("\x1f")).join("\x1e");
    }
  } catch {
    // offline and not kept: the Polish words meanwhile
  }
}

// The review's words in the page's language, fetched now to be kept for
// the visit; an error if they could not be had.
export async function przygotuj() {
  await wczytajCzesc();
  const jezyk = document.documentElement.lang;
  if (jezyk !== "pl" && !czesci[jezyk]) {
    throw new Error(`no review words in ${jezyk}`);
  }
}

const tlumacz = (tekst) => czesci[document.documentElement.lang]?.[tekst]?.[0] ?? tlumaczStrony(tekst);
const tlumaczK = (kontekst, tekst) =>
  czesci[document.documentElement.lang]?.[`${kontekst}\u0004${tekst}`]?.[0] ?? tlumaczKStrony(kontekst, tekst);

const element = (nazwa, wlasnosci = {}, ...dzieci) => {
  const e = Object.assign(document.createElement(nazwa), wlasnosci);
  e.append(...dzieci);
  return e;
};
const wSvg = (nazwa, atrybuty = {}, ...dzieci) => {
  const e = document.createElementNS(SVG, nazwa);
  for (const [k, v] of Object.entries(atrybuty)) {
    e.setAttribute(k, v);
  }
  e.append(...dzieci);
  return e;
};

// The worker's answer as the review: its head and its turns from its
// numbers, and its words.
export function czytajPrzeglad({ liczby, tytul, tytulWykresu, opisWykresu, naglowki, wiersze, legenda, podsumowanie }) {
  const [poziom, ucieczki, pogoni, start, poRundzie1, koniec, najwiekszy] = liczby;
  const ruchy = [];
  for (let i = GLOWA; i + POLA_RUCHU <= liczby.length; i += POLA_RUCHU) {
    const [runda, numer, wpis, przed, wartosc, koszt, ocena, najlepsze, jedyny, komputer, losowal, po,
      koniecRundy, remis] = liczby.subarray(i, i + POLA_RUCHU);
    ruchy.push({
      runda, numer, wpis, przed, wartosc, koszt, ocena, najlepsze, jedyny: jedyny === 1, komputer,
      losowal: losowal === 1, po, koniecRundy: koniecRundy === 1, remis: remis === 1,
    });
  }
  return {
    poziom, ucieczki, pogoni, start, poRundzie1, koniec, najwiekszy, ruchy, tytul, tytulWykresu, opisWykresu,
    naglowki, wiersze, legenda, podsumowanie,
  };
}

// A line chart of `wartosci` (0 to 1), its points marked, labelled for
// screen readers by a title and a description; `podzialy` are vertical
// lines that mark where a part starts ({i, nazwa}: before the value i,
// named on the chart). With `zakres` the scale is the values' own range
// in steps of 10 %, else 0 to 100 %; `os` names the axis along.
function wykres(id, tytul, opis, wartosci, { podzialy = [], zakres = false, os = "" } = {}) {
  const S = 320;
  const W = 140;
  const L = 40;
  const G = 18;  // above: the parts' names
  const D = os ? 24 : 8;  // below: the turns' numbers and the axis' name
  let od = 0;
  let doGory = 1;
  if (zakres && wartosci.length > 0) {
    od = Math.max(0, Math.floor(Math.min(...wartosci) * 10 - 1e-9) / 10);
    doGory = Math.min(1, Math.ceil(Math.max(...wartosci) * 10 + 1e-9) / 10);
    if (doGory - od < 0.1) {
      od = Math.max(0, doGory - 0.1);
      doGory = od + 0.1;
    }
  }
  const x = (i) => L + ((S - L - 6) * i) / Math.max(1, wartosci.length - 1);
  const y = (v) => G + (W - G - D) * (1 - (v - od) / (doGory - od));
  const svg = wSvg("svg", {
    viewBox: `0 0 ${S} ${W}`, role: "img", class: "wykres", "aria-labelledby": `${id}T ${id}O`,
  }, wSvg("title", { id: `${id}T` }, tytul), wSvg("desc", { id: `${id}O` }, opis));
  const kroki = Math.round((doGory - od) * 10);
  const co = kroki > 5 ? Math.ceil(kroki / 5) : 1;
  for (let k = 0; k <= kroki; k += co) {
    const v = od + k / 10;
    svg.append(wSvg("line", { x1: L, x2: S - 6, y1: y(v), y2: y(v), class: "os" }),
      wSvg("text", { x: L - 4, y: y(v) + 4, "text-anchor": "end" }, `${Math.round(100 * v)}%`));
  }
  svg.append(wSvg("line", { x1: L, x2: L, y1: G, y2: W - D, class: "os osY" }));
  for (const { i, nazwa } of podzialy) {
    svg.append(wSvg("line", { x1: x(i), x2: x(i), y1: G - 4, y2: W - D, class: "podzial" }),
      wSvg("text", { x: x(i) + 2, y: G - 6, class: "nazwaCzesci" }, nazwa));
  }
  if (os) {
    svg.append(wSvg("text", { x: L + (S - L) / 2, y: W - 4, "text-anchor": "middle" }, os));
  }
  svg.append(wSvg("polyline", { points: wartosci.map((v, i) => `${x(i)},${y(v)}`).join(" "), class: "linia" }));
  for (const [i, v] of wartosci.entries()) {
    svg.append(wSvg("circle", { cx: x(i), cy: y(v), r: 3, class: "punkt" }));
  }
  return svg;
}

// A table in a region of its own that scrolls when wider than the screen.
function tabela(id, podpis, naglowki, wiersze) {
  const naglowek = element("tr", {}, ...naglowki.map((n) => element("th", { scope: "col", textContent: n })));
  return element("div", { className: "tabela", tabIndex: 0 },
    element("table", {}, element("caption", { id, textContent: podpis }), element("thead", {}, naglowek),
      element("tbody", {}, ...wiersze)));
}

let okno = null;
// The review being shown (a newer one wins over one still worked out):
// {nr, p, wiersz, strona}, and `proba` while its second try is shown.
let otwarty = null;

// The review's and the history picture's look, with the module: the page's
// style stays as a first visit brings it.
const STYL = `
#oknoPrzegladu { max-width: min(64rem, 96vw); max-height: 90vh; background: var(--tlo); color: var(--tekst); }
#tytulPrzegladu { margin-top: 0; font-size: 1.3rem; }
#tytulPrzegladu:focus { outline: none; }
#oknoPrzegladu p { margin: 0.25rem 0; }
#oknoPrzegladu td, #oknoPrzegladu th, #obrazHistorii td { white-space: nowrap; }
#oknoPrzegladu tr.blad { background: var(--zasieg); }
#oknoPrzegladu tr.gruby { background: var(--opuszczone); font-weight: bold; }
.wykres { width: 100%; max-width: 32rem; height: auto; display: block; margin: 0.5rem 0; }
.wykres text { font-size: 10px; fill: currentColor; }
.wykres .os { stroke: currentColor; stroke-opacity: 0.3; }
.wykres .podzial { stroke: var(--ramka); stroke-dasharray: 4 3; }
.wykres .linia { fill: none; stroke: var(--ramka); stroke-width: 2; }
.wykres .punkt { fill: var(--t); }
#obrazHistorii figure { margin: 0.5rem 0; }
#obrazHistorii figcaption { font-size: 0.8rem; }
#obrazHistorii tr.zPrzegladem { cursor: pointer; }
#obrazHistorii button { padding: 0.2rem 0.6rem; }
#oknoPrzegladu .zamknij { margin-top: 0.5rem; }
#oknoPrzegladu .gora { display: flex; justify-content: space-between; align-items: flex-start; gap: 1rem; }
#oknoPrzegladu .gora .zamknij { margin-top: 0; }
#oknoPrzegladu .tabela { max-height: 60vh; overflow: auto; }
#oknoPrzegladu thead th { position: sticky; top: 0; background: var(--tlo); }
#oknoPrzegladu th[scope="col"]:first-child { width: auto; }
#oknoPrzegladu td.slowa { white-space: normal; font-style: italic; }
#oknoPrzegladu figure { margin: 0.5rem 0; }
#oknoPrzegladu figcaption { font-weight: bold; }
#oknoPrzegladu .obok { display: flex; flex-wrap: wrap; gap: 1rem; align-items: flex-start; }
#oknoPrzegladu .obok > .tabela { flex: 1 1 28rem; min-width: 0; }
#oknoPrzegladu .legenda { flex: 1 1 14rem; font-size: 0.85rem; margin: 0; }
#oknoPrzegladu .legenda dt { font-weight: bold; }
#oknoPrzegladu .legenda dd { margin: 0 0 0.25rem 1rem; }
.wykres .nazwaCzesci { font-size: 9px; }
#oknoPrzegladu .planszaProby { display: grid; grid-template-columns: repeat(3, 3.5rem); gap: 0.3rem; margin: 0.5rem 0; }
#oknoPrzegladu .planszaProby button { aspect-ratio: 1; position: relative; padding: 0; font-size: 1.5rem; font-weight: bold; }
#oknoPrzegladu .planszaProby .numer { position: absolute; top: 0.15rem; left: 0.25rem; font-size: 0.8rem; font-weight: normal; }
#oknoPrzegladu .planszaProby .K { color: var(--k); }
#oknoPrzegladu .planszaProby .T { color: var(--t); }
#oknoPrzegladu .planszaProby button.zasieg { border: 3px solid var(--ramka); }
#oknoPrzegladu .planszaProby button.wybrane, #oknoPrzegladu button.czekajProby.wybrane { outline: 3px dashed currentColor; outline-offset: 2px; }
#oknoPrzegladu .planszaProby button.najlepsze, #oknoPrzegladu button.czekajProby.najlepsze { border: 5px solid var(--podpowiedz); }
#oknoPrzegladu .odpowiedzProby { min-height: 1.5rem; font-weight: bold; }
`;
document.head.append(element("style", { textContent: STYL }));

function utworzOkno() {
  okno = element("dialog", { id: "oknoPrzegladu" });
  okno.setAttribute("aria-labelledby", "tytulPrzegladu");
  okno.addEventListener("close", () => {
    otwarty = null;
  });
  // Esc in the second try goes back to the review; in the review it closes it.
  okno.addEventListener("keydown", (e) => {
    if (e.key === "Escape" && otwarty?.proba) {
      e.preventDefault();
      wrocDoPrzegladu();
    }
  });
  zamykanyEsc(okno, "przeglad");
  // The back button closes it; in the second try it goes back to the
  // review, which takes its entry again (the second try has none of its
  // own, so that its Close and Esc leave the history be).
  window.addEventListener("popstate", () => {
    if (okno.open && history.state?.okno !== "przeglad") {
      if (otwarty?.proba) {
        wrocDoPrzegladu();
        otworzWpis("przeglad");
        return;
      }
      okno.close();
    }
  });
  document.querySelector("main").append(okno);
}

// Fills the dialog with the review `p` (null: none to be had, undefined:
// still being worked out).
function rysujPrzeglad(strona, p) {
  const tytul = element("h2", { id: "tytulPrzegladu", tabIndex: -1, textContent: tlumacz("Przeglad meczu") });
  const zamknij = element("button", { type: "button", className: "zamknij", textContent: tlumacz("Zamknij") });
  zamknij.addEventListener("click", () => {
    zamknijWpis("przeglad");
    okno.close();
  });
  if (!p) {
    okno.toggleAttribute("aria-busy", p === undefined);
    okno.replaceChildren(tytul, element("p", {
      textContent: p === undefined ? tlumacz("Przeglad sie liczy...") : tlumacz("Tego meczu nie da sie przejrzec."),
    }), zamknij);
    return;
  }
  okno.removeAttribute("aria-busy");
  const wartosci = [p.ruchy[0]?.przed ?? p.start, ...p.ruchy.map((r) => r.po)];
  // The rounds' starts, and where the figures turn to the chance of a draw.
  // TRANSLATORS: marks on the review's chart: where each round starts, and
  // where its figures turn to the chance of a draw (the win out of reach).
  const podzialy = [{ i: 0, nazwa: tlumacz("runda 1") }];
  const runda2 = p.ruchy.findIndex((r) => r.runda === 2);
  if (runda2 > 0) {
    podzialy.push({ i: runda2, nazwa: tlumacz("runda 2") });
  }
  const remis = p.ruchy.findIndex((r) => r.remis);
  if (remis > 0) {
    podzialy.push({ i: remis, nazwa: tlumacz("dalej remis") });
  }
  const { tytulWykresu, opisWykresu: opis } = p;
  const [naglowekTury, ...naglowki] = p.naglowki;
  // Each row keeps how many turns it tells (a line of words across the
  // table: those of a decided end, or none).
  const wiersze = p.wiersze.map((w) => {
    const [tura, ...komorki] = w.komorki;
    const slowa = (kolumny) => element("td", { colSpan: kolumny, className: "slowa", textContent: w.tekst });
    // A line of words with turns of its own names them as its row's
    // heading; one without spans the whole row.
    const tr = w.tekst
      ? element("tr", {}, ...(tura ? [element("th", { scope: "row", textContent: tura }), slowa(naglowki.length)]
        : [slowa(naglowki.length + 1)]))
      : element("tr", { className: ["", "blad", "gruby"][w.ocena] },
        element("th", { scope: "row", textContent: tura }),
        ...komorki.map((tekst) => element("td", { textContent: tekst })));
    tr.dataset.tury = String(w.ile);
    return tr;
  });
  const legenda = element("dl", { className: "legenda", id: "legendaPrzegladu" },
    ...p.legenda.kolumny.flatMap(([naglowek, znaczenie]) =>
      [element("dt", { textContent: naglowek }), element("dd", { textContent: znaczenie })]));
  const tabelaTur = tabela("tabelaPrzegladu", p.tytul, [naglowekTury, ...naglowki], wiersze);
  tabelaTur.setAttribute("role", "region");
  tabelaTur.setAttribute("aria-labelledby", "tabelaPrzegladu");
  tabelaTur.querySelector("table").setAttribute("aria-describedby", "wstepLegendy");
  const gora = element("div", { className: "gora" }, tytul, zamknij);
  const zamknijNaDole = zamknij.cloneNode(true);
  zamknijNaDole.addEventListener("click", () => {
    zamknijWpis("przeglad");
    okno.close();
  });
  // TRANSLATORS: the button of a match's review that sets each of its
  // mistakes before the player again, and the title of what it shows.
  const proba = element("button", { type: "button", className: "drugaProba", textContent: tlumacz("Druga proba") });
  proba.addEventListener("click", () => pokazDrugaProbe(strona));
  okno.replaceChildren(gora,
    element("p", { textContent: `${strona.modul.nazwaPoziomu(p.poziom)}. ${strona.modul.wynik(p.ucieczki, p.pogoni).join(" ")}` }),
    element("ul", { className: "podsumowanie" }, ...p.podsumowanie.map((l) => element("li", { textContent: l }))),
    element("p", {}, proba),
    element("figure", {}, element("figcaption", { textContent: tytulWykresu }),
      wykres("wykresPrzegladu", tytulWykresu, opis, wartosci,
        // TRANSLATORS: the name of the review chart's axis along: the
        // match's turns one after another.
        { podzialy, zakres: true, os: tlumacz("tury kolejno") })),
    element("p", { id: "wstepLegendy", textContent: p.legenda.wstep }),
    element("div", { className: "obok" }, tabelaTur, legenda),
    zamknijNaDole);
}

// The review of the match that a history line tells, in a dialog over the
// page; the worker works it out meanwhile.
export async function pokazPrzeglad(strona, wiersz) {
  if (!okno) {
    utworzOkno();
  }
  const nr = Symbol("przeglad");
  otwarty = { nr, p: undefined, wiersz: wiersz.trimEnd(), strona };
  await wczytajCzesc();
  rysujPrzeglad(strona, undefined);
  if (!okno.open) {
    okno.showModal();
    otworzWpis("przeglad");
  }
  okno.querySelector("h2").focus();
  let p = null;
  try {
    const jezyk = document.documentElement.lang;
    // Worded in the page's language if its catalog is here, else in Polish.
    const odpowiedz = await strona.rozwiazania.zapytaj({
      pytanie: "przeglad", wiersz: wiersz.trimEnd(), jezyk: katalogi[jezyk] ? jezyk : "", katalog: katalogi[jezyk] ?? "",
    });
    p = odpowiedz ? czytajPrzeglad(odpowiedz) : null;
  } catch {
    // no review this time
  }
  if (otwarty?.nr !== nr) {
    return;
  }
  otwarty.p = p;
  rysujPrzeglad(strona, p);
  okno.querySelector("h2").focus();
}

// From the second try back to the review, the focus on the button that
// led to it.
function wrocDoPrzegladu() {
  otwarty.proba = null;
  rysujPrzeglad(otwarty.strona, otwarty.p);
  okno.querySelector("button.drugaProba").focus();
}

// The second try's top: its title and a Close that goes back to the review.
function goraProby(...dalej) {
  const tytul = element("h2", { id: "tytulPrzegladu", tabIndex: -1, textContent: tlumacz("Druga proba") });
  const zamknij = element("button", { type: "button", className: "zamknij", textContent: tlumacz("Zamknij") });
  zamknij.addEventListener("click", wrocDoPrzegladu);
  okno.replaceChildren(element("div", { className: "gora" }, tytul, zamknij), ...dalej);
  return tytul;
}

// The cells one king step from `ty`, and `ty` itself.
const wZasieguProby = (pole, ty) => Math.abs(Math.floor((pole - 1) / 3) - Math.floor((ty - 1) / 3)) <= 1 &&
  Math.abs(((pole - 1) % 3) - ((ty - 1) % 3)) <= 1;

// The second try at the mistakes of the review being shown: the worker
// words it, then each mistake is set before the player in turn.
async function pokazDrugaProbe(strona) {
  const nr = Symbol("proba");
  otwarty.proba = { nr };
  okno.setAttribute("aria-busy", "");
  // TRANSLATORS: shown while the second try at a match's mistakes is
  // worked out.
  goraProby(element("p", { textContent: tlumacz("Druga proba sie liczy...") })).focus();
  let d = null;
  try {
    const jezyk = document.documentElement.lang;
    d = await strona.rozwiazania.zapytaj({
      pytanie: "drugaProba", wiersz: otwarty.wiersz, jezyk: katalogi[jezyk] ? jezyk : "", katalog: katalogi[jezyk] ?? "",
    });
  } catch {
    // none this time
  }
  if (otwarty?.proba?.nr !== nr) {
    return;
  }
  okno.removeAttribute("aria-busy");
  if (!d || d.bledy.length === 0) {
    // TRANSLATORS: the second try of a match could not be worked out.
    goraProby(element("p", { textContent: d ? d.tytul : tlumacz("Drugiej proby nie udalo sie policzyc.") }),
      ...(d ? [element("p", { textContent: d.brak })] : [])).focus();
    return;
  }
  otwarty.proba = { nr, d, ktory: 0, poprawione: 0 };
  rysujBlad();
}

// The mistake the second try has come to, or its end.
function rysujBlad() {
  const proba = otwarty.proba;
  const { d, ktory } = proba;
  if (ktory === d.bledy.length) {
    const koniec = element("p", { className: "koniecProby", tabIndex: -1, textContent: d.koniec[proba.poprawione] });
    goraProby(element("p", { textContent: d.tytul }), koniec);
    koniec.focus();
    return;
  }
  const b = d.bledy[ktory];
  const naglowek = element("h3", { id: "bladProby", tabIndex: -1, textContent: b.naglowek });
  const odpowiedz = element("div", { className: "odpowiedzProby", id: "odpowiedzProby" });
  odpowiedz.setAttribute("aria-live", "polite");
  // TRANSLATORS: the button that goes on to the next mistake of a second
  // try, or to its count after the last.
  const dalej = element("button", { type: "button", className: "dalej", hidden: true, textContent: tlumacz("Dalej") });
  dalej.addEventListener("click", () => {
    ++proba.ktory;
    rysujBlad();
  });
  const przyciski = [];
  // An entry tried: refused and asked again, or answered.
  const sprobuj = (wpis, przycisk) => {
    const o = b.odpowiedzi[wpis];
    const odmowa = wpis !== 0 && !wZasieguProby(wpis, b.ty);
    if (!o) {
      odpowiedz.replaceChildren(element("p", { textContent: d.odmowa }));
      return;
    }
    proba.poprawione += o.najlepsza ? 1 : 0;
    for (const p of przyciski) {
      p.disabled = true;
    }
    przycisk.classList.add("wybrane");
    // The best entries marked: the squares in reach and the wait.
    przyciski.forEach((p, i) => p.classList.toggle("najlepsze", (b.najlepsze >> (i < 9 ? i + 1 : 0) & 1) === 1));
    odpowiedz.replaceChildren(...(odmowa ? [element("p", { textContent: d.odmowa })] : []),
      element("p", { textContent: o.tekst }));
    dalej.hidden = false;
    dalej.focus();
  };
  const plansza = element("div", { className: "planszaProby", role: "group" });
  plansza.setAttribute("aria-labelledby", "bladProby");
  for (let pole = 1; pole <= 9; ++pole) {
    const pionki = [...(pole === b.komputer ? ["K"] : []), ...(pole === b.ty ? ["T"] : [])];
    const opisK = b.ostatnio ? tlumacz("komputer (K) widziany tu ostatnio") : tlumacz("komputer (K)");
    const opis = pionki.length === 0 ? tlumacz("puste")
      : pionki.map((p) => (p === "K" ? opisK : tlumacz("ty (T)"))).join(", ");
    const przycisk = element("button", { type: "button", className: wZasieguProby(pole, b.ty) ? "zasieg" : "" },
      element("span", { className: "numer", textContent: String(pole) }),
      ...pionki.map((p) => element("span", {
        className: p,
        textContent: tlumaczK("plansza", p) + (p === "K" && b.ostatnio ? "?" : ""),
      })),
      element("span", { className: "niewidoczne", textContent: `: ${opis}` }));
    przycisk.dataset.pole = String(pole);
    przycisk.addEventListener("click", () => sprobuj(pole, przycisk));
    przyciski.push(przycisk);
    plansza.append(przycisk);
  }
  const czesci = [element("p", { textContent: d.tytul }), naglowek, element("p", { textContent: b.sytuacja }),
    ...(b.miara ? [element("p", { textContent: b.miara })] : []), plansza,
    ...(b.niewidoczny ? [element("p", { textContent: b.niewidoczny })] : [])];
  if (d.czekanie) {
    const czekaj = element("button", { type: "button", className: "czekajProby", textContent: tlumacz("Czekaj") });
    czekaj.addEventListener("click", () => sprobuj(0, czekaj));
    przyciski.push(czekaj);
    czesci.push(element("div", {}, czekaj));
  }
  goraProby(...czesci, odpowiedz, dalej);
  naglowek.focus();
}

// Under the history's summary: each level's share of wins over the last
// OKNO matches as a chart, and the recent matches, each with a review
// where its course is kept (a click on the row, or its button).
export async function pokazObrazHistorii(strona) {
  await wczytajCzesc();
  let obraz = document.getElementById("obrazHistorii");
  if (!obraz) {
    obraz = element("div", { id: "obrazHistorii" });
    document.getElementById("historia").append(obraz);
  }
  // The records, oldest first, as the game reads them (in the worker):
  // {wiersz, czas, poziom, ucieczki, pogoni, wygrana, wynik, przebieg}.
  let wszystkie = [];
  try {
    wszystkie = await strona.rozwiazania.zapytaj({ pytanie: "rekordy", wiersz: strona.historia.czytaj() });
  } catch {
    // no picture this time
  }
  const bloki = [];
  // Each level played, in the order of their numbers.
  for (const poziom of [...new Set(wszystkie.map((r) => r.poziom))].sort((a, b) => a - b)) {
    const mecze = wszystkie.filter((r) => r.poziom === poziom);
    const udzialy = mecze.map((_, i) => {
      const okno = mecze.slice(Math.max(0, i + 1 - OKNO), i + 1);
      return okno.filter((r) => r.wygrana).length / okno.length;
    });
    const nazwa = strona.modul.nazwaPoziomu(poziom);
    const tytul = sformatuj(tlumacz("%s: udzial wygranych w ostatnich %d meczach"), nazwa, OKNO);
    const opis = sformatuj(tlumacz("Meczow: %d; ostatnio %s%% (najmniej %s%%, najwiecej %s%%)."), mecze.length,
      strona.modul.ulamek(100 * udzialy.at(-1), 0), strona.modul.ulamek(100 * Math.min(...udzialy), 0),
      strona.modul.ulamek(100 * Math.max(...udzialy), 0));
    // A single match makes no line: its words alone.
    bloki.push(mecze.length > 1
      ? element("figure", {}, wykres(`wykresHistorii${poziom}`, tytul, opis, udzialy),
        element("figcaption", { textContent: `${tytul}. ${opis}` }))
      : element("p", { textContent: `${tytul}. ${opis}` }));
  }
  const wiersze = wszystkie.slice(-OSTATNIE).reverse().map((r) => {
    const komorka = element("td");
    const tr = element("tr", {},
      element("td", { textContent: r.czas.replace("T", " ").replace("Z", "") }),
      element("td", { textContent: String(r.poziom) }),
      element("td", { textContent: `${r.ucieczki}:${r.pogoni}` }),
      element("td", { textContent: tlumaczK("wynik", r.wynik) }), komorka);
    if (r.przebieg) {
      const przycisk = element("button", { type: "button", textContent: tlumacz("Przeglad") });
      przycisk.setAttribute("aria-label", sformatuj(tlumacz("Przeglad meczu z %s"), r.czas));
      przycisk.addEventListener("click", (e) => {
        e.stopPropagation();
        strona.przeglad(r.wiersz);
      });
      komorka.append(przycisk);
      tr.classList.add("zPrzegladem");
      tr.addEventListener("click", () => strona.przeglad(r.wiersz));
    }
    return tr;
  });
  if (wiersze.length > 0) {
    bloki.push(tabela("ostatnieMecze", tlumacz("Ostatnie mecze"),
      [tlumacz("czas (UTC)"), tlumacz("poziom"), tlumacz("ruchy"), tlumacz("wynik"), tlumacz("przeglad")], wiersze));
    bloki.at(-1).setAttribute("role", "region");
    bloki.at(-1).setAttribute("aria-labelledby", "ostatnieMecze");
  }
  obraz.replaceChildren(...bloki);
}
