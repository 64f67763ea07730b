// The page: the level choice, the board, the messages of the dialogue in a
// live region, the hints, the analysis and the history kept in the
// browser. The match itself is the game's core, compiled to WebAssembly.
import utworzModul from "./poscig.mjs";

const KLUCZ_HISTORII = "poscig-wyniki";
const KLUCZ_JEZYKA = "poscig-jezyk";
const NAGLOWEK_HISTORII =
  "# poscig: historia wynikow, format 1 (wersja czas-UTC poziom ruchy-ucieczki ruchy-pogoni)\n";

const $ = (id) => document.getElementById(id);

// The page's own texts go through the same catalogs as the game's: the
// Polish text is the message id, and the catalog of the chosen language
// (po/LANG.po, as JSON) gives its translation.
let katalog = null;

function tlumacz(tekst) {
  return katalog?.wpisy[tekst]?.[0] ?? tekst;
}

function tlumaczK(kontekst, tekst) {
  return katalog?.wpisy[`${kontekst}\u0004${tekst}`]?.[0] ?? tekst;
}

// printf's %s and %d, in order, and %%, as the catalogs' formats have them.
function sformatuj(wzor, ...wartosci) {
  let i = 0;
  return wzor.replace(/%[sd%]/g, (z) => (z === "%%" ? "%" : String(wartosci[i++])));
}

// ?ziarno=N plays every match from seed N, as `poscig --ziarno N` does.
function ziarnoZAdresu() {
  const tekst = new URLSearchParams(location.search).get("ziarno");
  if (tekst === null || !/^[0-9]{1,10}$/.test(tekst) || Number(tekst) > 4294967295) {
    return null;
  }
  return Number(tekst);
}

function losoweZiarno() {
  return crypto.getRandomValues(new Uint32Array(1))[0];
}

// The cell one step from `ty` in a direction, or 0 (out of reach) off the board.
function poleWKierunku(ty, wiersz, kolumna) {
  const w = Math.floor((ty - 1) / 3) + wiersz;
  const k = ((ty - 1) % 3) + kolumna;
  return w < 0 || w > 2 || k < 0 || k > 2 ? 0 : w * 3 + k + 1;
}

const KIERUNKI = {
  ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1],
};

// The history in the browser's storage; a storage that is full or
// forbidden costs one notice, never the game.
class Historia {
  constructor(uwaga) {
    this.uwaga = uwaga;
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
      this.uwaga.hidden = false;
      this.uwaga.textContent =
        tlumacz("Przegladarka nie pozwala zapisac historii wynikow; gra dziala dalej bez niej.");
    }
  }
}

class Strona {
  constructor(modul) {
    this.modul = modul;
    this.teksty = modul.teksty();
    this.rozwiazania = new modul.Rozwiazania();
    this.historia = new Historia($("uwaga"));
    this.ziarno = ziarnoZAdresu();
    this.mecz = null;
    this.mistrz = null;
    this.poziom = 1;
    this.koniec = false;
    this.pola = [];
  }

  // Speaks the language whose catalog is given (null: Polish, the texts
  // themselves).
  ustawJezyk(jezyk, nowyKatalog) {
    katalog = nowyKatalog;
    this.modul.ustawKatalog(katalog);
    this.teksty = this.modul.teksty();
    document.documentElement.lang = katalog ? jezyk : "pl";
    $("jezyk").value = katalog ? jezyk : "pl";
    this.pokazTeksty();
  }

  // Every text of the page in the chosen language.
  pokazTeksty() {
    // The page's own words: no typing, no rules file to open.
    $("powitanie").textContent = tlumacz(
      "W pierwszej rundzie uciekasz przed komputerem, w drugiej go gonisz. Wygrywasz, gdy " +
      "zlapiesz go w mniej ruchach niz on ciebie.");
    $("pytanieOPoziom").textContent = tlumacz("Wybierz poziom:");
    $("zasady").textContent = tlumacz("Zasady gry");
    $("zamknijZasady").textContent = tlumacz("Zamknij");
    $("etykietaJezyka").textContent = tlumacz("Jezyk");
    $("poziom1").textContent = `1: ${tlumaczK("poziom", "latwy")}`;
    $("poziom2").textContent = `2: ${tlumaczK("poziom", "trudny")}`;
    $("poziom3").textContent = `3: ${tlumaczK("poziom", "mistrz")}`;
    $("gra").setAttribute("aria-label", tlumacz("Mecz"));
    $("plansza").setAttribute("aria-label", tlumacz("Plansza 3x3"));
    $("legenda").textContent =
      sformatuj(tlumacz("%s: komputer  %s: ty"), tlumaczK("plansza", "K"), tlumaczK("plansza", "T"));
    $("jeszczeRaz").textContent = tlumacz("Jeszcze raz");
    $("czekaj").textContent = tlumacz("Czekaj");
    $("zmienPoziom").textContent = tlumacz("Zmien poziom");
    $("etykietaPodpowiedzi").textContent = tlumacz("Podpowiedzi");
    $("tytulAnalizy").textContent = tlumacz("Analiza poziomu");
    $("kolSzanse").textContent = tlumacz("Szanse meczu");
    $("kolWygrana").textContent = tlumaczK("wynik", "wygrana");
    $("kolRemis").textContent = tlumaczK("wynik", "remis");
    $("kolPrzegrana").textContent = tlumaczK("wynik", "przegrana");
    $("kolRuchy").textContent = tlumacz("Oczekiwana liczba ruchow");
    $("kolRunda1").textContent = tlumacz("runda 1");
    $("kolRunda2").textContent = tlumacz("runda 2");
    $("tytulHistorii").textContent = tlumacz("Historia wynikow");
    this.pokazHistorie();
    if (this.mecz) {
      this.plansza(...(this.ostatniaPlansza ?? [1, 9]));
      if (this.koniec) {
        this.pola.forEach((p) => { p.disabled = true; });
      }
      this.pokazStan();
      this.pokazPodpowiedz();
      this.pokazAnalize();
    }
    this.komunikaty(this.wiadomosci ?? []);
    this.pokazWynik();
  }

  uruchom(jezyk, katalogJezyka) {
    for (let pole = 1; pole <= 9; ++pole) {
      const przycisk = document.createElement("button");
      przycisk.type = "button";
      przycisk.dataset.pole = String(pole);
      przycisk.addEventListener("click", () => this.wpisz(pole));
      $("plansza").append(przycisk);
      this.pola.push(przycisk);
    }
    for (const id of ["poziom1", "poziom2", "poziom3"]) {
      const przycisk = $(id);
      przycisk.addEventListener("click", () => this.zacznij(Number(przycisk.dataset.poziom)));
    }
    // The wait of the hard level: an entry that is refused, as 0 in the dialogue.
    $("czekaj").addEventListener("click", () => this.wpisz(0));
    // The rules in the page, over the match, which goes on after them.
    $("zasady").addEventListener("click", () => this.pokazZasady());
    $("zamknijZasady").addEventListener("click", () => $("oknoZasad").close());
    $("jeszczeRaz").addEventListener("click", () => this.zacznij(this.poziom));
    $("zmienPoziom").addEventListener("click", () => this.wybierzPoziom());
    $("podpowiedzi").addEventListener("change", () => this.pokazPodpowiedz());
    document.addEventListener("keydown", (e) => this.klawisz(e));
    for (const j of jezyki) {
      const opcja = document.createElement("option");
      opcja.value = j.kod;
      opcja.textContent = j.nazwa;
      $("jezyk").append(opcja);
    }
    $("jezyk").addEventListener("change", async () => {
      const wybrany = $("jezyk").value;
      const nowy = await wczytajKatalog(wybrany);
      if (wybrany !== "pl" && !nowy) {
        // The language could not be had: say so and keep the one in use.
        $("jezyk").value = document.documentElement.lang;
        this.komunikaty([...(this.wiadomosci ?? []),
          () => tlumacz("Nie udalo sie wczytac tego jezyka; strona zostaje przy obecnym.")]);
        return;
      }
      try {
        localStorage.setItem(KLUCZ_JEZYKA, wybrany);
      } catch {
        // the choice holds for this visit only
      }
      this.ustawJezyk(wybrany, nowy);
    });
    // Another tab's records, when this one is seen again or they change.
    window.addEventListener("storage", () => this.pokazHistorie());
    document.addEventListener("visibilitychange", () => {
      if (!document.hidden) {
        this.pokazHistorie();
      }
    });
    const ziarno = new URLSearchParams(location.search).get("ziarno");
    if (ziarno !== null && this.ziarno === null) {
      // The console's words for a bad seed; the matches are then random.
      $("uwaga").hidden = false;
      $("uwaga").textContent = sformatuj(
        tlumacz("niepoprawne ziarno '%s': oczekiwano liczby od 0 do 4294967295"), ziarno);
    }
    this.ustawJezyk(jezyk, katalogJezyka);
    document.body.dataset.gotowe = "1";
    performance.mark("gotowe");
  }

  wybierzPoziom() {
    $("gra").hidden = true;
    $("wyborPoziomu").hidden = false;
    delete document.body.dataset.mecz;
    this.komunikaty([]);
    this.wynikMeczu = null;
    this.pokazWynik();
    $("podpowiedz").hidden = true;
    if (this.mecz) {
      this.mecz.delete();
      this.mecz = null;
    }
    $("poziom1").focus();
  }

  // The master's equilibrium, worked out by a worker off the page's thread
  // the first time that level is chosen, then kept.
  przygotujMistrza() {
    this.mistrz ??= new Promise((gotowe, blad) => {
      const pracownik = new Worker(new URL("mistrz.js", import.meta.url), { type: "module" });
      pracownik.onmessage = (e) => {
        pracownik.terminate();
        if (this.rozwiazania.ustawMistrza(e.data)) {
          gotowe();
        } else {
          blad(new Error("the master's numbers are incomplete"));
        }
      };
      pracownik.onerror = (e) => {
        pracownik.terminate();
        blad(e);
      };
    });
    return this.mistrz;
  }

  async zacznij(poziom) {
    if (poziom === 3) {
      this.komunikaty([() => tlumacz("Mistrz obmysla swoja strategie...")]);
      try {
        await this.przygotujMistrza();
      } catch {
        this.mistrz = null;
        this.komunikaty([() => tlumacz("Nie udalo sie przygotowac mistrza; sprobuj jeszcze raz.")]);
        return;
      }
    }
    if (this.mecz) {
      this.mecz.delete();
    }
    this.poziom = poziom;
    this.mecz = new this.modul.Mecz(poziom, this.ziarno ?? losoweZiarno(), this.rozwiazania);
    this.koniec = false;
    this.zajete = false;
    this.wynikMeczu = null;
    this.pokazWynik();
    $("wyborPoziomu").hidden = true;
    $("gra").hidden = false;
    document.body.dataset.mecz = "1";
    $("poMeczu").hidden = true;
    this.plansza(1, 9);
    this.komunikaty([() => [this.teksty.latwy, this.teksty.trudny, this.teksty.mistrz][poziom - 1]]);
    this.pokazStan();
    this.pokazPodpowiedz();
    this.pokazAnalize();
    this.pola[8].focus();
  }

  // One entry of the player: a cell, or 0 for a direction off the board or
  // the wait. While the computer's move is being shown, input is ignored
  // (a double tap makes one move).
  wpisz(pole) {
    if (!this.mecz || this.koniec || this.zajete) {
      return;
    }
    const wiadomosci = [];
    const opuszczone = this.mecz.sytuacja().komputer;
    // A legal entry counts one move more in its round.
    const ruchy = this.mecz.sytuacja().ruchy + 1;
    const plansze = [];
    for (const z of this.mecz.wpisz(pole)) {
      switch (z.rodzaj) {
        case "plansza":
          plansze.push([z.komputer, z.ty]);
          if (plansze.length === 1) {
            wiadomosci.push(() => sformatuj(tlumacz("Komputer na polu %d, ty na polu %d; ruchy: %d."),
              z.komputer, z.ty, ruchy));
          }
          break;
        case "odrzucony":
          wiadomosci.push(() => (this.poziom === 2 && pole === 0
            ? tlumacz("Czekasz; komputer sie ruszyl.") : this.teksty.odmowa));
          break;
        case "koniecRundy":
          wiadomosci.push(() => this.modul.zlapanie(z.runda, z.ruchy));
          break;
        case "zmianaRol":
          wiadomosci.push(() => this.teksty.zmianaRol);
          break;
        case "raport":
          this.koniec = true;
          this.wynikMeczu = [z.ruchyUcieczki, z.ruchyPogoni];
          this.historia.dopisz(
            this.modul.wierszHistorii(this.poziom, z.ruchyUcieczki, z.ruchyPogoni, Date.now() / 1000));
          this.pokazHistorie();
          break;
      }
    }
    // The computer's move is seen: the cell it left is marked; a capture
    // that ends round 1 stays a moment before round 2's board.
    if (plansze.length > 0) {
      this.plansza(...plansze[0], opuszczone);
    }
    this.komunikaty(wiadomosci);
    this.pokazStan();
    this.zajete = true;
    $("plansza").setAttribute("aria-busy", "true");
    setTimeout(() => {
      if (plansze.length > 1) {
        this.plansza(...plansze[plansze.length - 1]);
      }
      this.zajete = false;
      $("plansza").removeAttribute("aria-busy");
      this.pokazPodpowiedz();
      this.pokazWynik();
      if (this.koniec) {
        $("poMeczu").hidden = false;
        this.pola.forEach((p) => { p.disabled = true; });
        $("jeszczeRaz").focus();
      }
    }, plansze.length > 1 || this.koniec ? 800 : 200);
  }

  // The board as the dialogue draws it: the computer's piece wins a shared
  // cell; the letters are the language's.
  plansza(komputer, ty, opuszczone = 0) {
    this.ostatniaPlansza = [komputer, ty, opuszczone];
    this.pola.forEach((przycisk, i) => {
      const pole = i + 1;
      przycisk.replaceChildren();
      const numer = document.createElement("span");
      numer.className = "numer";
      numer.textContent = String(pole);
      przycisk.append(numer);
      // A capture shows both pieces on the cell.
      const pionki = [...(pole === komputer ? ["K"] : []), ...(pole === ty ? ["T"] : [])];
      for (const pionek of pionki) {
        const znak = document.createElement("span");
        znak.className = pionek;
        znak.textContent = tlumaczK("plansza", pionek);
        przycisk.append(znak);
      }
      const opis = pionki.length === 0 ? tlumacz("puste")
        : pionki.map((p) => (p === "K" ? tlumacz("komputer (K)") : tlumacz("ty (T)"))).join(", ");
      // The name read out is what the cell shows, and what is on it.
      const opisPola = document.createElement("span");
      opisPola.className = "niewidoczne";
      opisPola.textContent = `: ${opis}`;
      przycisk.append(opisPola);
      // The cell that the computer has just left, and those the player can reach.
      przycisk.classList.toggle("opuszczone", pole === opuszczone && pole !== komputer);
      const zasieg = Math.abs(Math.floor((pole - 1) / 3) - Math.floor((ty - 1) / 3)) <= 1 &&
        Math.abs(((pole - 1) % 3) - ((ty - 1) % 3)) <= 1;
      przycisk.classList.toggle("zasieg", zasieg && komputer !== ty);
      przycisk.disabled = false;
    });
  }

  // The latest messages, each a function that words it in the language of
  // the moment, so that a switch of language words them anew.
  komunikaty(wiadomosci) {
    this.wiadomosci = wiadomosci;
    $("komunikaty").replaceChildren(...wiadomosci.map((w) => {
      const p = document.createElement("p");
      p.textContent = w();
      return p;
    }));
  }

  // The rules of the game as `poscig --zasady` gives them, in the page's
  // language where there is a text of them in it, else in Polish.
  async pokazZasady() {
    const jezyk = document.documentElement.lang;
    let tekst = "";
    for (const plik of jezyk === "pl" ? ["readme.txt"] : [`zasady.${jezyk}.txt`, "readme.txt"]) {
      try {
        const odpowiedz = await fetch(plik);
        if (odpowiedz.ok) {
          tekst = await odpowiedz.text();
          break;
        }
      } catch {
        // offline and not kept yet: the Polish text, which is kept
      }
    }
    $("tekstZasad").textContent = tekst;
    $("oknoZasad").showModal();
  }

  // The result as a card: both counts and the verdict.
  pokazWynik() {
    const karta = $("wynik");
    karta.hidden = !this.wynikMeczu;
    if (this.wynikMeczu) {
      const [ucieczka, pogon] = this.wynikMeczu;
      karta.replaceChildren(...this.modul.wynik(ucieczka, pogon).map((w, i, wszystkie) => {
        const p = document.createElement(i === wszystkie.length - 1 ? "strong" : "p");
        p.textContent = w;
        return p;
      }));
    }
  }

  pokazStan() {
    const s = this.mecz.sytuacja();
    const poziom = this.modul.nazwaPoziomu(s.poziom);
    const wiersze = [
      sformatuj(s.runda === 1 ? tlumacz("%s, runda 1: uciekasz, komputer goni")
        : tlumacz("%s, runda 2: gonisz, komputer ucieka"), poziom),
      s.runda === 1 ? sformatuj(tlumacz("Ruchy: %d"), s.ruchy)
        : sformatuj(tlumacz("Ruchy: %d  (runda 1: %d)"), s.ruchy, s.ruchyUcieczki),
    ];
    $("stan").replaceChildren(...wiersze.map((w) => {
      const linia = document.createElement("span");
      linia.textContent = w;
      return linia;
    }));
  }

  pokazPodpowiedz() {
    const wlaczona = $("podpowiedzi").checked && this.mecz && !this.koniec;
    let najlepsze = [];
    let czekaj = false;
    if (wlaczona) {
      const h = this.mecz.podpowiedz(this.rozwiazania);
      najlepsze = h.pola;
      czekaj = Boolean(h.czekaj);
      $("podpowiedz").textContent = czekaj
        ? sformatuj(tlumacz("Podpowiedz: Czekaj; wygrana przy najlepszej grze: %s%%."), h.szansa)
        : h.tekst;
    }
    $("podpowiedz").hidden = !wlaczona;
    // The control that the hint recommends carries data-podpowiedz.
    this.pola.forEach((p, i) => {
      p.classList.toggle("najlepsze", najlepsze.includes(i + 1));
      p.toggleAttribute("data-podpowiedz", najlepsze.includes(i + 1));
    });
    $("czekaj").classList.toggle("najlepsze", czekaj);
    $("czekaj").toggleAttribute("data-podpowiedz", czekaj);
    $("czekaj").hidden = !this.mecz || this.koniec || this.poziom !== 2;
  }

  pokazAnalize() {
    const a = this.rozwiazania.analiza(this.poziom);
    if (!a) {
      return;  // the master's, before its worker has finished
    }
    $("analizaTytul").textContent = this.modul.nazwaPoziomu(this.poziom);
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
    if (!a.losowa) {
      // The master: both sides at their equilibrium.
      $("analizaSzanse").replaceChildren(
        wiersz(tlumacz("najlepsza gra obu stron"), a.najlepsza.wygrana, a.najlepsza.remis,
          a.najlepsza.przegrana));
      $("analizaRuchy").replaceChildren(
        wiersz(tlumacz("najlepsza gra obu stron"), a.ruchy.najlepsza1, a.ruchy.najlepsza2));
      return;
    }
    $("analizaSzanse").replaceChildren(
      wiersz(tlumacz("najlepsza gra (na wygrana)"), a.najlepsza.wygrana, a.najlepsza.remis,
        a.najlepsza.przegrana),
      wiersz(tlumacz("gra losowa"), a.losowa.wygrana, a.losowa.remis, a.losowa.przegrana));
    $("analizaRuchy").replaceChildren(
      wiersz(tlumacz("najlepsza gra (na ruchy)"), a.ruchy.najlepsza1, a.ruchy.najlepsza2),
      wiersz(tlumacz("gra losowa"), a.ruchy.losowa1, a.ruchy.losowa2));
  }

  pokazHistorie() {
    $("wyniki").textContent = this.modul.podsumowanieHistorii(this.historia.czytaj());
  }

  // Digits anywhere outside a form control; the arrows only while the
  // board has the focus, so that a list or a control keeps its own.
  klawisz(e) {
    if (e.ctrlKey || e.altKey || e.metaKey || e.target.closest?.("input, select, textarea")) {
      return;
    }
    if (!$("wyborPoziomu").hidden) {
      if (e.key === "1" || e.key === "2" || e.key === "3") {
        e.preventDefault();
        this.zacznij(Number(e.key));
      }
      return;
    }
    if (!this.mecz || this.koniec) {
      return;
    }
    if (/^[1-9]$/.test(e.key) || (e.key === "0" && this.poziom === 2)) {
      e.preventDefault();
      this.wpisz(Number(e.key));
    } else if (e.key in KIERUNKI && $("plansza").contains(document.activeElement)) {
      e.preventDefault();
      const [w, k] = KIERUNKI[e.key];
      this.wpisz(poleWKierunku(this.mecz.sytuacja().ty, w, k));
    }
  }
}

// The languages that the page has catalogs for, besides Polish (po/LINGUAS,
// written by the build as po/jezyki.json).
let jezyki = [];

// The catalog of a language as JSON, or null for Polish or when it cannot
// be had.
async function wczytajKatalog(jezyk) {
  if (jezyk === "pl") {
    return null;
  }
  try {
    const odpowiedz = await fetch(`po/${jezyk}.json`);
    return odpowiedz.ok ? await odpowiedz.json() : null;
  } catch {
    return null;
  }
}

async function wczytajJezyki() {
  try {
    const odpowiedz = await fetch("po/jezyki.json");
    return odpowiedz.ok ? await odpowiedz.json() : [];
  } catch {
    return [];
  }
}

// The player's choice if made, else the first of the browser's languages
// that the page speaks.
function jezykGracza() {
  try {
    const wybrany = localStorage.getItem(KLUCZ_JEZYKA);
    if (wybrany) {
      return wybrany;
    }
  } catch {
    // no storage: the browser's languages decide
  }
  for (const jezyk of navigator.languages ?? [navigator.language]) {
    const kod = jezyk.toLowerCase().split("-")[0];
    if (kod === "pl" || jezyki.some((j) => j.kod === kod)) {
      return kod;
    }
  }
  return "pl";
}

// The level buttons take a click at once: a level chosen before the game's
// core is ready starts as soon as it is.
let wczesnyPoziom = null;
const wczesnyWybor = (e) => {
  const przycisk = e.target.closest?.("[data-poziom]");
  if (przycisk) {
    wczesnyPoziom = Number(przycisk.dataset.poziom);
    przycisk.setAttribute("aria-busy", "true");
  }
};
$("wyborPoziomu").addEventListener("click", wczesnyWybor);

try {
  // The languages and the player's catalog come while the WebAssembly compiles.
  const jezykIKatalog = (async () => {
    jezyki = await wczytajJezyki();
    const jezyk = jezykGracza();
    return [jezyk, await wczytajKatalog(jezyk)];
  })();
  const [modul, [jezyk, katalogJezyka]] = await Promise.all([utworzModul(), jezykIKatalog]);
  const strona = new Strona(modul);
  $("wyborPoziomu").removeEventListener("click", wczesnyWybor);
  strona.uruchom(jezyk, katalogJezyka);
  if (wczesnyPoziom !== null) {
    document.querySelector(`[data-poziom="${wczesnyPoziom}"]`).removeAttribute("aria-busy");
    strona.zacznij(wczesnyPoziom);
  }
} catch (blad) {
  $("uwaga").hidden = false;
  $("uwaga").textContent = tlumacz("Nie udalo sie uruchomic gry w tej przegladarce.");
  throw blad;
}

if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("sw.js").catch(() => {});
}
