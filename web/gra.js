// The page: the level choice, the board, the messages of the dialogue in a
// live region, the hints, the analysis and the history kept in the
// browser. The match itself is the game's core, compiled to WebAssembly.
import utworzModul from "./poscig.mjs";

const KLUCZ_HISTORII = "poscig-wyniki";
const NAGLOWEK_HISTORII =
  "# poscig: historia wynikow, format 1 (wersja czas-UTC poziom ruchy-ucieczki ruchy-pogoni)\n";

const $ = (id) => document.getElementById(id);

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
        "Przegladarka nie pozwala zapisac historii wynikow; gra dziala dalej bez niej.";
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
    this.poziom = 1;
    this.koniec = false;
    this.pola = [];
  }

  uruchom() {
    $("powitanie").textContent = this.teksty.powitanie;
    $("pytanieOPoziom").textContent = this.teksty.pytanieOPoziom;
    for (let pole = 1; pole <= 9; ++pole) {
      const przycisk = document.createElement("button");
      przycisk.type = "button";
      przycisk.dataset.pole = String(pole);
      przycisk.addEventListener("click", () => this.wpisz(pole));
      $("plansza").append(przycisk);
      this.pola.push(przycisk);
    }
    for (const id of ["poziom1", "poziom2"]) {
      const przycisk = $(id);
      przycisk.addEventListener("click", () => this.zacznij(Number(przycisk.dataset.poziom)));
      przycisk.disabled = false;
    }
    $("jeszczeRaz").addEventListener("click", () => this.zacznij(this.poziom));
    $("zmienPoziom").addEventListener("click", () => this.wybierzPoziom());
    $("podpowiedzi").addEventListener("change", () => this.pokazPodpowiedz());
    document.addEventListener("keydown", (e) => this.klawisz(e));
    this.pokazHistorie();
    document.body.dataset.gotowe = "1";
  }

  wybierzPoziom() {
    $("gra").hidden = true;
    $("wyborPoziomu").hidden = false;
    this.komunikaty([]);
    $("podpowiedz").hidden = true;
    if (this.mecz) {
      this.mecz.delete();
      this.mecz = null;
    }
    $("poziom1").focus();
  }

  zacznij(poziom) {
    if (this.mecz) {
      this.mecz.delete();
    }
    this.poziom = poziom;
    this.mecz = new this.modul.Mecz(poziom, this.ziarno ?? losoweZiarno());
    this.koniec = false;
    $("wyborPoziomu").hidden = true;
    $("gra").hidden = false;
    $("poMeczu").hidden = true;
    this.plansza(1, 9);
    this.komunikaty([poziom === 1 ? this.teksty.latwy : this.teksty.trudny]);
    this.pokazStan();
    this.pokazPodpowiedz();
    this.pokazAnalize();
    this.pola[8].focus();
  }

  // One entry of the player: a cell, or 0 for a direction off the board.
  wpisz(pole) {
    if (!this.mecz || this.koniec) {
      return;
    }
    const wiersze = [];
    for (const z of this.mecz.wpisz(pole)) {
      switch (z.rodzaj) {
        case "plansza":
          this.plansza(z.komputer, z.ty);
          break;
        case "odrzucony":
          wiersze.push(this.teksty.odmowa);
          break;
        case "koniecRundy":
          wiersze.push(this.modul.koniecRundy(z.runda, z.ruchy));
          break;
        case "zmianaRol":
          wiersze.push(this.teksty.zmianaRol);
          break;
        case "raport":
          wiersze.push(...this.modul.raport(z.ruchyUcieczki, z.ruchyPogoni));
          this.koniec = true;
          this.historia.dopisz(
            this.modul.wierszHistorii(this.poziom, z.ruchyUcieczki, z.ruchyPogoni, Date.now() / 1000));
          this.pokazHistorie();
          $("poMeczu").hidden = false;
          break;
      }
    }
    this.komunikaty(wiersze);
    this.pokazStan();
    this.pokazPodpowiedz();
  }

  // The board as the dialogue draws it: "K" wins a shared cell.
  plansza(komputer, ty) {
    this.pola.forEach((przycisk, i) => {
      const pole = i + 1;
      const pionek = pole === komputer ? "K" : pole === ty ? "T" : "";
      przycisk.replaceChildren();
      const numer = document.createElement("span");
      numer.className = "numer";
      numer.textContent = String(pole);
      przycisk.append(numer);
      if (pionek) {
        const znak = document.createElement("span");
        znak.className = pionek;
        znak.textContent = pionek;
        przycisk.append(znak);
      }
      const opis = pionek === "K" ? "komputer (K)" : pionek === "T" ? "ty (T)" : "puste";
      przycisk.setAttribute("aria-label", `${pole}: ${opis}`);
    });
  }

  komunikaty(wiersze) {
    $("komunikaty").replaceChildren(...wiersze.map((w) => {
      const p = document.createElement("p");
      p.textContent = w;
      return p;
    }));
  }

  pokazStan() {
    const s = this.mecz.sytuacja();
    const kto = s.runda === 1 ? "uciekasz, komputer goni" : "gonisz, komputer ucieka";
    let tekst = `Poziom ${s.poziom} (${s.poziom === 1 ? "latwy" : "trudny"}), runda ${s.runda}: ` +
      `${kto}. Ruchy: ${s.ruchy}.`;
    if (s.runda === 2) {
      tekst += ` Runda 1: ${s.ruchyUcieczki}.`;
    }
    if (!this.koniec) {
      tekst += ` ${this.teksty.pytanieORuch}`;
    }
    $("stan").textContent = tekst;
  }

  pokazPodpowiedz() {
    const wlaczona = $("podpowiedzi").checked && this.mecz && !this.koniec;
    let najlepsze = 0;
    if (wlaczona) {
      const h = this.mecz.podpowiedz(this.rozwiazania);
      najlepsze = h.pole;
      $("podpowiedz").textContent = h.tekst;
    }
    $("podpowiedz").hidden = !wlaczona;
    this.pola.forEach((p, i) => p.classList.toggle("najlepsze", i + 1 === najlepsze));
  }

  pokazAnalize() {
    const a = this.rozwiazania.analiza(this.poziom);
    $("analizaTytul").textContent = this.poziom === 1 ? "Poziom 1 (latwy)" : "Poziom 2 (trudny)";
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
    $("analizaSzanse").replaceChildren(
      wiersz("najlepsza gra (na wygrana)", a.najlepsza.wygrana, a.najlepsza.remis, a.najlepsza.przegrana),
      wiersz("gra losowa", a.losowa.wygrana, a.losowa.remis, a.losowa.przegrana));
    $("analizaRuchy").replaceChildren(
      wiersz("najlepsza gra (na ruchy)", a.ruchy.najlepsza1, a.ruchy.najlepsza2),
      wiersz("gra losowa", a.ruchy.losowa1, a.ruchy.losowa2));
  }

  pokazHistorie() {
    $("wyniki").textContent = this.modul.podsumowanieHistorii(this.historia.czytaj());
  }

  klawisz(e) {
    if (e.ctrlKey || e.altKey || e.metaKey) {
      return;
    }
    if (!$("wyborPoziomu").hidden) {
      if (e.key === "1" || e.key === "2") {
        e.preventDefault();
        this.zacznij(Number(e.key));
      }
      return;
    }
    if (!this.mecz || this.koniec) {
      return;
    }
    if (/^[1-9]$/.test(e.key)) {
      e.preventDefault();
      this.wpisz(Number(e.key));
    } else if (e.key in KIERUNKI) {
      e.preventDefault();
      const [w, k] = KIERUNKI[e.key];
      this.wpisz(poleWKierunku(this.mecz.sytuacja().ty, w, k));
    }
  }
}

try {
  const strona = new Strona(await utworzModul());
  strona.uruchom();
} catch (blad) {
  $("uwaga").hidden = false;
  $("uwaga").textContent = "Nie udalo sie uruchomic gry w tej przegladarce.";
  throw blad;
}

if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("sw.js").catch(() => {});
}
