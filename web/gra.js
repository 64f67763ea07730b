// The page: the level choice, the match on the board, the hints and the
// panels, the keys and the back button. The match itself is the game's
// core, compiled to WebAssembly; the exact solutions come from a worker.
import utworzModul from "./poscig.mjs";
import {
  jezykGracza, sformatuj, tlumacz, tlumaczK, ustawKatalog, wczytajJezyki, wczytajKatalog,
} from "./jezyk.js";
import { Komunikaty, pokazStan, pokazWynik } from "./komunikaty.js";
import { Historia, zapamietajJezyk, zapamietanyJezyk } from "./pamiec.js";
import { dlaczegoBrak, pokazAnalize, pokazHistorie, tekstZasad, wczytajZasady } from "./panele.js";
import { KIERUNKI, Plansza } from "./plansza.js";
import { Rozwiazania } from "./rozwiazania.js";
import { otworzWpis, wstecz, zamknijWpis, zamykanyEsc } from "./wstecz.js";

const $ = (id) => document.getElementById(id);
// The rest of a piece of work in a task of its own, so that the page's
// thread never stops for long (a slow phone's included).
const dalej = () => new Promise((gotowe) => setTimeout(gotowe));

// How long the computer's move is shown before the page takes input again,
// and how long a capture (with the next board or the result after it).
const POKAZ_RUCHU_MS = 200;
const POKAZ_ZLAPANIA_MS = 800;

// ?ziarno=N (or ?seed=N) plays every match from seed N, as `poscig
// --ziarno N` does: the seed's text as given, or null.
function tekstZiarna() {
  const adres = new URLSearchParams(location.search);
  return adres.get("ziarno") ?? adres.get("seed");
}

function ziarnoZAdresu() {
  const tekst = tekstZiarna();
  if (tekst === null || !/^[0-9]{1,10}$/.test(tekst) || Number(tekst) > 4294967295) {
    return null;
  }
  return Number(tekst);
}

// The buttons that go on after a match brought into view, and with them
// the result, which comes just before them sideways (large text on a phone
// held sideways puts them below the fold).
function pokazWynikWCalosci() {
  $("poMeczu").scrollIntoView({ block: "nearest" });
}

// Upright, the board's height: what the screen leaves beside the status
// above it and the result's buttons and the hints' switch under it (they
// follow it, in this order), so that at large text the card, the messages
// and the rest, which come under them, take nothing from the board. Worked
// out again whenever one of them or the screen changes size.
function ustawWolneMiejsce() {
  const miejsce = $("miejscePlanszy");
  const licz = () => {
    if (document.body.dataset.mecz) {
      const p = $("przelacznikPodpowiedzi");
      const main = getComputedStyle(document.querySelector("main"));
      const reszta = p.getBoundingClientRect().bottom + parseFloat(getComputedStyle(p).marginBottom) -
        $("ekran").getBoundingClientRect().top - miejsce.getBoundingClientRect().height;
      miejsce.style.setProperty("--wolne",
        `${Math.floor(innerHeight - parseFloat(main.paddingTop) - parseFloat(main.paddingBottom) - reszta)}px`);
    }
  };
  const obserwator = new ResizeObserver(licz);
  ["stan", "poMeczu", "przelacznikPodpowiedzi"].forEach((id) => obserwator.observe($(id)));
  window.addEventListener("resize", licz);
  return licz;
}

// Why the review and the history's picture are not there: offline, or
// (this version's files gone, a new version in their place) to be had by
// a reload. The words, in the language of the moment.
const brakPrzegladu = async () => {
  const wersja = await dlaczegoBrak("przeglad.js") === "wersja";
  return () => (wersja
    ? tlumacz("Nie udalo sie wczytac wykresu historii ani przegladu meczu; wczytaj strone ponownie.")
    : tlumacz("Wykres historii i przeglady meczow beda dostepne, gdy strona polaczy sie z siecia."));
};

// Whether a key goes to text being typed: digits go to the game anywhere
// else (a checkbox or a list included).
const piszeTekst = (e) => e.target.closest?.("textarea, [contenteditable]") ||
  (e.target.matches?.("input") && !["checkbox", "radio", "button", "submit", "range", "color"]
    .includes(e.target.type));

class Strona {
  constructor(modul, jezyki) {
    this.modul = modul;
    this.jezyki = jezyki;
    this.rozwiazania = new Rozwiazania();
    this.mistrz = new modul.Mistrz();
    this.sesja = new modul.Sesja();
    this.mistrzGotowy = null;
    this.analizy = {};
    // The notices below the match, each a function that words it in the
    // language of the moment.
    this.uwagi = [];
    this.historia = new Historia(() => this.dodajUwage(
      () => tlumacz("Przegladarka nie pozwala zapisac historii wynikow; gra dziala dalej bez niej.")));
    this.komunikaty = new Komunikaty($("komunikaty"));
    this.plansza = new Plansza($("plansza"), (pole) => this.wpisz(pole));
    this.ziarno = ziarnoZAdresu();
    // Whether a match is there to be shown or gone back to.
    this.mecz = false;
    this.stanMeczu = null;
    this.zajete = false;
    this.wynikMeczu = null;
    this.nrPodpowiedzi = 0;
    // Whether the player taps: the hint says "tap" to a touch player, and
    // "click or press" to one with a mouse and keys; the last input tells.
    this.dotyk = matchMedia("(pointer: coarse)").matches;
    // The level chosen last: a level whose preparation ends after another
    // has been chosen does not start.
    this.nrWyboru = 0;
  }

  dodajUwage(uwaga) {
    this.uwagi.push(uwaga);
    this.pokazUwagi();
  }

  pokazUwagi() {
    $("uwaga").hidden = this.uwagi.length === 0;
    $("uwaga").replaceChildren(...this.uwagi.map((u) => {
      const akapit = document.createElement("p");
      akapit.textContent = u();
      return akapit;
    }));
  }

  // Speaks the language whose catalog is given (null: Polish, the texts
  // themselves).
  ustawJezyk(jezyk, katalog) {
    ustawKatalog(katalog);
    // To the core in one text: each entry its id and forms parted by US,
    // the entries by RS.
    this.modul.ustawKatalog(katalog?.jezyk ?? "", Object.entries(katalog?.wpisy ?? {})
      .map(([id, formy]) => [id, ...formy].join("\x1f")).join("\x1e"));
    document.documentElement.lang = katalog ? jezyk : "pl";
    $("jezyk").value = katalog ? jezyk : "pl";
    // The page's description and manifest (the build writes one for each
    // language) in the language too.
    document.querySelector("meta[name=description]").content =
      tlumacz("Gra w berka z komputerem na planszy 3x3");
    document.querySelector("link[rel=manifest]").href =
      new URL(katalog ? `manifest.${jezyk}.webmanifest` : "manifest.webmanifest", import.meta.url);
    this.pokazTeksty();
  }

  // The match as the session tells it, asked once after each change: null
  // before the first.
  get sytuacja() {
    return this.mecz ? this.stanMeczu : null;
  }

  get koniec() {
    return this.sytuacja?.koniec ?? false;
  }

  // Every text of the page in the chosen language.
  pokazTeksty() {
    // The page's own words: no typing, no rules file to open.
    $("powitanie").textContent = tlumacz(
      "W pierwszej rundzie uciekasz przed komputerem, w drugiej go gonisz. Wygrywasz, gdy " +
      "zlapiesz go w mniej ruchach niz on ciebie.");
    $("pytanieOPoziom").textContent = tlumacz("Wybierz poziom:");
    $("wrocDoMeczu").textContent = tlumacz("Wroc do meczu");
    $("zasady").textContent = tlumacz("Zasady gry");
    $("tytulZasad").textContent = tlumacz("Zasady gry");
    $("zamknijZasady").textContent = tlumacz("Zamknij");
    $("etykietaJezyka").textContent = tlumacz("Jezyk");
    for (const { numer, nazwa } of this.modul.poziomy()) {
      $(`poziom${numer}`).textContent = `${numer}: ${nazwa}`;
    }
    $("gra").setAttribute("aria-label", tlumacz("Mecz"));
    $("plansza").setAttribute("aria-label", tlumacz("Plansza 3x3"));
    $("legenda").textContent =
      sformatuj(tlumacz("%s: komputer  %s: ty"), tlumaczK("plansza", "K"), tlumaczK("plansza", "T"));
    $("jeszczeRaz").textContent = tlumacz("Jeszcze raz");
    $("przegladMeczu").textContent = tlumacz("Przeglad meczu");
    this.opiszJeszczeRaz();
    $("czekaj").textContent = tlumacz("Czekaj");
    $("zmienPoziom").textContent = tlumacz("Zmien poziom");
    $("opuscMecz").textContent = tlumacz("Zmien poziom");
    $("etykietaPodpowiedzi").textContent = tlumacz("Podpowiedzi");
    $("tytulAnalizy").textContent = tlumacz("Analiza poziomu");
    $("analizaPusta").textContent = tlumacz("Analiza pojawi sie, gdy wybierzesz poziom.");
    $("kolSzanse").textContent = tlumacz("Szanse meczu");
    $("kolWygrana").textContent = tlumaczK("wynik", "wygrana");
    $("kolRemis").textContent = tlumaczK("wynik", "remis");
    $("kolPrzegrana").textContent = tlumaczK("wynik", "przegrana");
    $("kolRuchy").textContent = tlumacz("Oczekiwana liczba ruchow");
    $("kolRunda1").textContent = tlumacz("runda 1");
    $("kolRunda2").textContent = tlumacz("runda 2");
    $("tytulHistorii").textContent = tlumacz("Historia wynikow");
    if (document.body.dataset.gotowe) {
      this.pokazHistorie();
    }
    this.pokazUwagi();
    if (this.mecz) {
      this.rysujMecz();
      this.pokazAnalize();
    }
    this.komunikaty.odswiez();
  }

  // What "Jeszcze raz" does, read out with it.
  opiszJeszczeRaz() {
    $("opisJeszczeRaz").textContent = this.mecz
      ? sformatuj(tlumacz("Nowy mecz na tym samym poziomie: %s"), this.modul.nazwaPoziomu(this.sytuacja.poziom))
      : "";
  }

  // The match as it stands: the board, the status, the result, the hint.
  rysujMecz() {
    this.plansza.odswiez();
    if (this.koniec) {
      this.plansza.zablokuj();
    }
    this.pokazStan();
    this.pokazWynik();
    this.pokazPodpowiedz();
  }

  async uruchom(jezyk, katalog) {
    for (const przycisk of document.querySelectorAll("[data-poziom]")) {
      przycisk.addEventListener("click", () => this.zacznij(Number(przycisk.dataset.poziom)));
    }
    $("wrocDoMeczu").addEventListener("click", () => {
      history.pushState({ ekran: "mecz" }, "");
      this.pokazMecz();
    });
    // The wait, where the level offers it.
    $("czekaj").addEventListener("click", () => this.wykonaj("czekanie"));
    // The rules in the page, over the match, which goes on after them.
    $("zasady").addEventListener("click", () => this.pokazZasady());
    $("zamknijZasady").addEventListener("click", () => {
      zamknijWpis("zasady");
      $("oknoZasad").close();
    });
    zamykanyEsc($("oknoZasad"), "zasady");
    $("jeszczeRaz").addEventListener("click", () => this.zacznij(this.sytuacja.poziom));
    // The review of the match just played, and the history as a picture
    // with a review of each past match: a module of their own, loaded when
    // first opened.
    $("przegladMeczu").addEventListener("click", () => this.przeglad(this.wierszMeczu));
    $("historia").addEventListener("toggle", () => this.pokazHistorie());
    // The level choice, as the back button gives it; during a match too,
    // for a page without a back button (installed, standalone), which
    // keeps the match to go back to.
    const doWyboru = () => {
      if (history.state?.ekran === "mecz") {
        wstecz();
      } else {
        this.pokazWybor();
      }
    };
    $("zmienPoziom").addEventListener("click", doWyboru);
    $("opuscMecz").addEventListener("click", doWyboru);
    // The back button closes the rules, then leaves the match for the level
    // choice, which offers to go back to it; forward goes back to it too.
    window.addEventListener("popstate", () => this.naHistorie(history.state));
    $("podpowiedzi").addEventListener("change", () => this.pokazPodpowiedz());
    document.addEventListener("keydown", (e) => this.klawisz(e));
    document.addEventListener("pointerdown", (e) => {
      this.dotyk = e.pointerType === "touch" || e.pointerType === "pen";
    }, { capture: true, passive: true });
    // The languages' list, unless the page came with it.
    for (const j of this.jezyki) {
      if (![...$("jezyk").options].some((o) => o.value === j.kod)) {
        $("jezyk").add(new Option(j.nazwa, j.kod));
      }
    }
    $("jezyk").addEventListener("change", () => this.zmienJezyk($("jezyk").value));
    // Another tab's records, when this one is seen again or they change.
    window.addEventListener("storage", () => this.pokazHistorie());
    document.addEventListener("visibilitychange", () => {
      if (!document.hidden) {
        this.pokazHistorie();
      }
    });
    const ziarno = tekstZiarna();
    if (ziarno !== null && this.ziarno === null) {
      // The console's words for a bad seed; the matches are then random.
      this.uwagi.push(() => sformatuj(
        tlumacz("niepoprawne ziarno '%s': oczekiwano liczby od 0 do 4294967295"), ziarno));
    }
    // A reload starts at the level choice, whatever entry of the history it is.
    if (history.state !== null) {
      history.replaceState(null, "");
    }
    this.ustawJezyk(jezyk, katalog);
    await dalej();
    this.pokazHistorie();
    await this.rozgrzej();
    document.body.dataset.gotowe = "1";
    performance.mark("gotowe");
  }

  async zmienJezyk(wybrany) {
    const nowy = await wczytajKatalog(wybrany);
    if (wybrany !== "pl" && !nowy) {
      // The language could not be had: say so and keep the one in use.
      $("jezyk").value = document.documentElement.lang;
      this.komunikaty.dodaj(() => tlumacz("Nie udalo sie wczytac tego jezyka; strona zostaje przy obecnym."));
      return;
    }
    zapamietajJezyk(wybrany);
    this.ustawJezyk(wybrany, nowy);
  }

  // The screen that the history's entry stands for: the match or the level
  // choice; a rules dialog of another entry closes.
  naHistorie(stan) {
    if ($("oknoZasad").open && stan?.okno !== "zasady") {
      $("oknoZasad").close();
    }
    if (stan?.ekran === "mecz") {
      if (this.mecz && $("gra").hidden) {
        this.pokazMecz();
      }
    } else if (!$("gra").hidden) {
      this.pokazWybor();
    }
  }

  // The level choice. A match in progress is kept, to be gone back to; a
  // finished one goes.
  pokazWybor() {
    $("gra").hidden = true;
    $("opuscMecz").hidden = true;
    $("wyborPoziomu").hidden = false;
    $("komunikaty").hidden = true;
    $("podpowiedz").hidden = true;
    delete document.body.dataset.mecz;
    if (this.koniec) {
      this.mecz = false;
    }
    const wstrzymany = this.mecz;
    $("wrocDoMeczu").hidden = !wstrzymany;
    (wstrzymany ? $("wrocDoMeczu") : document.querySelector("[data-poziom]")).focus();
  }

  // The match, as it stands.
  pokazMecz() {
    $("wyborPoziomu").hidden = true;
    $("gra").hidden = false;
    $("komunikaty").hidden = false;
    document.body.dataset.mecz = "1";
    // A new screen, seen from its top.
    window.scrollTo(0, 0);
    $("poMeczu").hidden = !this.koniec;
    $("opuscMecz").hidden = this.koniec;
    this.rysujMecz();
    this.wolneMiejsce ??= ustawWolneMiejsce();
    this.wolneMiejsce();
    // The focus once the frame is drawn: moved now, it would make the
    // browser lay the new screen out at once, in this task.
    requestAnimationFrame(() => setTimeout(() => {
      if (this.koniec) {
        $("jeszczeRaz").focus({ preventScroll: true });
        pokazWynikWCalosci();
      } else if (this.mecz && !$("gra").hidden) {
        this.plansza.skupNa(this.sytuacja.ty);
      }
    }));
  }

  // The master's play, worked out by the worker the first time that level
  // is chosen, then kept: the computer's weights, taken in one short copy.
  przygotujMistrza() {
    this.mistrzGotowy ??= this.rozwiazania.mistrz().then((wagi) => {
      if (!this.mistrz.wez(wagi)) {
        throw new Error("the master's weights are incomplete");
      }
    });
    return this.mistrzGotowy;
  }

  // Before the first level is started (a click meanwhile is kept): the
  // worker started, and the core's code for a match run once, so that the
  // browser compiles it now rather than on the player's click; each step
  // in a task of its own.
  async rozgrzej() {
    const sesja = new this.modul.Sesja();
    for (const krok of [
      () => this.rozwiazania.uruchom(),
      () => sesja.zacznij(1, 0, this.mistrz),
      () => sesja.wykonaj("pole", 5, 0).map((z) => this.modul.slowa(z)),
      () => [sesja.sytuacja(), sesja.stan()],
      () => [this.modul.potwierdzenie(1), this.modul.nazwaPoziomu(1), this.modul.wynik(3, 2)],
    ]) {
      await dalej();
      krok();
    }
    sesja.delete();
  }

  // Starts a match at a level; the last level chosen wins over one still
  // being prepared, whose button shows the work (aria-busy) until it ends.
  async zacznij(poziom) {
    const nr = ++this.nrWyboru;
    if (this.modul.graRownowage(poziom)) {
      const przycisk = $(`poziom${poziom}`);
      przycisk.setAttribute("aria-busy", "true");
      $("wyborPoziomu").setAttribute("aria-busy", "true");
      this.komunikaty.pokaz([() => tlumacz("Mistrz obmysla swoja strategie...")]);
      $("komunikaty").hidden = false;
      try {
        await this.przygotujMistrza();
      } catch {
        this.mistrzGotowy = null;
        if (nr === this.nrWyboru) {
          this.komunikaty.pokaz([() => tlumacz("Nie udalo sie przygotowac mistrza; sprobuj jeszcze raz.")]);
        }
        return;
      } finally {
        przycisk.removeAttribute("aria-busy");
        $("wyborPoziomu").removeAttribute("aria-busy");
      }
      if (nr !== this.nrWyboru) {
        return;
      }
    }
    // Without a seed (null) the core draws: levels 1 and 2 from a fresh
    // random seed, the master every move from crypto.getRandomValues.
    if (!this.sesja.zacznij(poziom, this.ziarno, this.mistrz)) {
      return;
    }
    this.stanMeczu = this.sesja.sytuacja();
    this.mecz = true;
    this.zajete = false;
    this.wynikMeczu = null;
    if (history.state?.ekran !== "mecz") {
      history.pushState({ ekran: "mecz" }, "");
    }
    this.plansza.rysuj(this.stanMeczu.komputer, this.stanMeczu.ty, this.stanMeczu.zasieg);
    this.komunikaty.pokaz([() => this.modul.potwierdzenie(poziom)]);
    this.pokazMecz();
    this.pokazAnalize();
  }

  // A cell clicked, tapped or typed.
  wpisz(pole) {
    this.wykonaj("pole", pole);
  }

  // What the player did ("pole" with its number `a`, "krok" by `a` rows
  // down and `b` columns right, "czekanie"), told by the session as what
  // happened, worded by the game. While the computer's move is being
  // shown, input is ignored (a double tap makes one move).
  wykonaj(rodzaj, a = 0, b = 0) {
    if (!this.mecz || this.koniec || this.zajete) {
      return;
    }
    // The focus follows the player's piece when the move comes from the
    // board or the keys (not from the wait's button, which keeps it).
    const skupic = rodzaj !== "czekanie" || this.plansza.zawiera(document.activeElement) ||
      !document.activeElement || document.activeElement === document.body;
    const wydarzenia = this.sesja.wykonaj(rodzaj, a, b);
    if (wydarzenia.length === 0) {
      return;
    }
    this.stanMeczu = this.sesja.sytuacja();
    // The files that a review, the history's picture and the rules need,
    // fetched once the player plays, so that they are there for the rest
    // of the visit, offline or after a new version too.
    this.przygotujNaPozniej();
    // Each event's words, worded again in the language of the moment.
    const wiadomosci = wydarzenia.filter((z) => this.modul.slowa(z) !== "")
      .map((z) => () => this.modul.slowa(z));
    let opuszczone = 0;
    const plansze = [];
    // Turns gone by unseen: the board keeps the computer where it was last
    // seen, marked so.
    let niewidziany = null;
    let poprzednie = null;
    for (const z of wydarzenia) {
      switch (z.rodzaj) {
        case "plansza":
          plansze.push([z.komputer, z.ty, z.zasieg]);
          opuszczone ||= z.opuszczone;
          break;
        case "koniecRundy":
          // A round ended by the computer's unseen move (a wait or a
          // refused entry): the capture is shown where it took place.
          if (poprzednie !== "plansza") {
            plansze.push([z.komputer, z.ty, z.zasieg]);
          }
          break;
        case "niewidziany":
          niewidziany = z;
          break;
        case "raport":
          this.wynikMeczu = [z.ruchyUcieczki, z.ruchyPogoni];
          // The session's record of the match, with its course, which the
          // review replays (a course too long to keep leaves a record
          // without it, and no review).
          this.wierszMeczu = z.wiersz;
          this.historia.dopisz(z.wiersz);
          $("przegladMeczu").hidden = !this.wierszMeczu.startsWith("v2 ");
          this.pokazHistorie();
          break;
      }
      poprzednie = z.rodzaj;
    }
    // The computer's move is seen: the cell it left is marked; a capture
    // that ends round 1 stays a moment before round 2's board. The last
    // hint no longer holds.
    ++this.nrPodpowiedzi;
    this.plansza.oznacz([]);
    if (plansze.length > 0) {
      this.plansza.rysuj(...plansze[0], opuszczone);
    } else if (niewidziany) {
      this.plansza.rysuj(niewidziany.komputer, niewidziany.ty, niewidziany.zasieg, 0, true);
    }
    this.komunikaty.pokaz(wiadomosci);
    this.pokazStan();
    this.zajete = true;
    this.plansza.zajeta = true;
    if (skupic && !this.koniec) {
      this.plansza.skupNa(this.sytuacja.ty);
    }
    setTimeout(() => {
      if (plansze.length > 1) {
        this.plansza.rysuj(...plansze[plansze.length - 1]);
      }
      this.zajete = false;
      this.plansza.zajeta = false;
      this.pokazPodpowiedz();
      this.pokazWynik();
      if (this.koniec) {
        // The result, with both counts, is read out once: the card shows it.
        this.komunikaty.dodaj(() => this.modul.wynik(...this.wynikMeczu).join(" "), { tylkoCzytana: true });
        $("poMeczu").hidden = false;
        $("opuscMecz").hidden = true;
        this.plansza.zablokuj();
        this.opiszJeszczeRaz();
        $("jeszczeRaz").focus({ preventScroll: true });
        this.wolneMiejsce?.();
        pokazWynikWCalosci();
      } else if (skupic && plansze.length > 1) {
        this.plansza.skupNa(this.sytuacja.ty);
      }
    }, plansze.length > 1 || this.koniec ? POKAZ_ZLAPANIA_MS : POKAZ_RUCHU_MS);
  }

  // The rules, opened at their top with the focus on their heading.
  async pokazZasady() {
    await wczytajZasady(document.documentElement.lang, $("tekstZasad"));
    $("oknoZasad").showModal();
    $("oknoZasad").scrollTop = 0;
    $("tytulZasad").focus();
    otworzWpis("zasady");
  }

  pokazWynik() {
    pokazWynik($("wynik"), this.wynikMeczu ? this.modul.wynik(...this.wynikMeczu) : []);
  }

  pokazStan() {
    pokazStan($("stan"), this.sesja.stan());
  }

  // The session's hint, from the worker (the hint stays busy until it
  // answers), with the control it recommends carrying data-podpowiedz.
  async pokazPodpowiedz() {
    const nr = ++this.nrPodpowiedzi;
    const s = this.sytuacja;
    const wlaczona = $("podpowiedzi").checked && s !== null && !s.koniec;
    const podpowiedz = $("podpowiedz");
    $("czekaj").hidden = !s?.czekanie;
    let pola = [];
    let czekaj = false;
    podpowiedz.removeAttribute("aria-busy");
    if (wlaczona) {
      podpowiedz.setAttribute("aria-busy", "true");
      let h = null;
      try {
        h = await this.rozwiazania.podpowiedz(s);
      } catch {
        // no hint this time; the next move asks again
      }
      if (nr !== this.nrPodpowiedzi) {
        return;
      }
      podpowiedz.removeAttribute("aria-busy");
      if (h) {
        czekaj = h.czekaj;
        pola = h.pola;
        podpowiedz.textContent = this.modul.slowaPodpowiedzi(h, this.dotyk);
      }
    }
    podpowiedz.hidden = !wlaczona || $("gra").hidden;
    this.plansza.oznacz(pola);
    $("czekaj").classList.toggle("najlepsze", czekaj);
    $("czekaj").toggleAttribute("data-podpowiedz", czekaj);
  }

  // The level's analysis, worked out by the worker once per level.
  async pokazAnalize() {
    const poziom = this.sytuacja?.poziom;
    if (!poziom) {
      return;
    }
    this.analizy[poziom] ??= this.rozwiazania.analiza(poziom);
    let a;
    try {
      a = await this.analizy[poziom];
    } catch {
      delete this.analizy[poziom];
      return;
    }
    if (poziom === this.sytuacja?.poziom) {
      $("analizaPusta").hidden = true;
      $("analizaTabele").hidden = false;
      pokazAnalize(a, this.modul.nazwaPoziomu(poziom), this.modul.ulamek);
    }
  }

  // The history's summary as `poscig --wyniki` words it, every level's
  // lines, the master's before its first match too; the recent matches
  // are listed below it, in a table of their own (web/przeglad.js), not
  // in the console's columns, which a phone's width breaks.
  pokazHistorie() {
    pokazHistorie(this.modul.podsumowanieHistorii(this.historia.czytaj()));
    if ($("historia").open) {
      this.modulPrzegladu().then((m) => m.pokazObrazHistorii(this), async () => {
        const slowa = await brakPrzegladu();
        $("historia").append($("brakObrazuHistorii") ?? Object.assign(document.createElement("p"),
          { id: "brakObrazuHistorii" }));
        $("brakObrazuHistorii").textContent = slowa();
      });
    }
  }

  // The module of the review and the history's picture, loaded once; one
  // that failed to load is asked for anew the next time.
  modulPrzegladu() {
    this.przegladu ??= import("./przeglad.js").then((m) => {
      $("brakObrazuHistorii")?.remove();
      return m;
    }, (blad) => {
      this.przegladu = null;
      throw blad;
    });
    return this.przegladu;
  }

  // Once a match is played: the review's module and its part of the
  // catalog, the worker's review module, the rules in the page's language
  // and every language's catalog (so that a switch works offline), fetched
  // and kept for the rest of the visit (not on the first screen, whose
  // files stay few). The page says on <body data-zapas>
  // when they have come ("jest") or could not ("brak"), to be asked for
  // again with the next move.
  przygotujNaPozniej() {
    const jezyk = document.documentElement.lang;
    // Offline there is nothing to fetch; the next move asks again.
    if (this.przygotowane !== jezyk && navigator.onLine) {
      this.przygotowane = jezyk;
      document.body.dataset.zapas = "w-drodze";
      Promise.all([this.modulPrzegladu().then((m) => m.przygotuj()),
        this.rozwiazania.zapytaj({ pytanie: "przygotujPrzeglad" }),
        tekstZasad(jezyk).then((z) => z.tekst ?? Promise.reject()),
        ...wczytajJezyki().map((j) => wczytajKatalog(j.kod).then((k) => k ?? Promise.reject()))])
        .then(() => "jest", () => {
          this.przygotowane = null;
          return "brak";
        })
        .then((z) => { document.body.dataset.zapas = z; });
    }
  }

  // The review of the match that a history line tells, in a dialog; where
  // its module cannot be had, the page says so.
  przeglad(wiersz) {
    this.modulPrzegladu().then((m) => m.pokazPrzeglad(this, wiersz),
      async () => this.komunikaty.dodaj(await brakPrzegladu()));
  }

  // Digits whenever no text is being typed (on the hints' checkbox and the
  // languages' list too); the arrows only while the board has the focus,
  // so that a list or a control keeps its own.
  klawisz(e) {
    if (e.ctrlKey || e.altKey || e.metaKey || piszeTekst(e) || document.querySelector("dialog[open]")) {
      return;
    }
    if (!$("wyborPoziomu").hidden) {
      if (this.modul.poziomy().some((p) => String(p.numer) === e.key)) {
        e.preventDefault();
        this.zacznij(Number(e.key));
      }
      return;
    }
    if (!this.mecz || this.koniec) {
      return;
    }
    this.dotyk &&= !/^[0-9]$|^Arrow/.test(e.key);
    if (/^[1-9]$/.test(e.key)) {
      e.preventDefault();
      this.wpisz(Number(e.key));
    } else if (e.key === "0" && this.sytuacja.czekanie) {
      e.preventDefault();
      this.wykonaj("czekanie");
    } else if (e.key in KIERUNKI && this.plansza.zawiera(document.activeElement)) {
      e.preventDefault();
      this.wykonaj("krok", ...KIERUNKI[e.key]);
    }
  }
}

try {
  // The languages and the player's catalog come while the WebAssembly compiles.
  const jezykIKatalog = (async () => {
    const jezyki = wczytajJezyki();
    const jezyk = jezykGracza(jezyki, zapamietanyJezyk());
    return [jezyki, jezyk, await wczytajKatalog(jezyk)];
  })();
  const [modul, [jezyki, jezyk, katalog]] = await Promise.all([utworzModul(), jezykIKatalog]);
  await dalej();
  const strona = new Strona(modul, jezyki);
  await dalej();
  await strona.uruchom(jezyk, katalog);
  // A level clicked before the core was ready (index.html keeps it) starts now.
  const wczesny = $("wyborPoziomu").dataset.wybrany;
  if (wczesny) {
    $("poziom" + wczesny).removeAttribute("aria-busy");
    strona.zacznij(Number(wczesny));
  }
  // The service worker of this version (the folder v/VERSION/ that the
  // modules come from), its script never taken from the HTTP cache.
  const wersja = /\/v\/([^/]+)\/$/.exec(new URL(".", import.meta.url).pathname)?.[1];
  // What was fetched for later before the worker took the page over went
  // past it: the next move fetches it again, for the worker to keep.
  navigator.serviceWorker?.addEventListener("controllerchange", () => {
    strona.przygotowane = null;
  });
  navigator.serviceWorker?.register(wersja ? `sw.js?v=${wersja}` : "sw.js", { updateViaCache: "none" })
    .then((rejestracja) => {
      // This version's worker, once it has its files, takes over from an
      // older one at once.
      const przejmij = () => rejestracja.waiting?.postMessage("przejmij");
      przejmij();
      rejestracja.addEventListener("updatefound", () => {
        rejestracja.installing?.addEventListener("statechange", przejmij);
      });
    })
    .catch(() => {});
} catch (blad) {
  $("uwaga").hidden = false;
  $("uwaga").textContent = tlumacz("Nie udalo sie uruchomic gry w tej przegladarce.");
  throw blad;
}
