// The page in Debian's chromium, driven by playwright-core (no browser of
// its own): whole matches by click and by keyboard against the console's
// counts for the same seed and entries, refused entries, the hint, the
// history, offline play, no errors and no overflow on a phone or a desktop.
import { test, before, after, beforeEach } from "node:test";
import assert from "node:assert/strict";
import { createServer } from "node:http";
import { readFile, mkdir } from "node:fs/promises";
import { spawnSync } from "node:child_process";
import { gzipSync } from "node:zlib";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const katalog = path.dirname(fileURLToPath(import.meta.url));
const korzen = path.resolve(katalog, "../..");
const strona = process.env.POSCIG_STRONA ?? path.join(korzen, "build/strona");
const konsola = process.env.POSCIG_GRA ?? path.join(korzen, "build/release/poscig");
const zrzuty = path.join(korzen, "build/strona-testy");
// Each test's time budget: it only catches a hang, so it is seven times
// what the longest test takes on two cores beside two busy processes (17 s),
// and fits a machine three times slower that is busy too. The whole run has
// a limit of its own (scripts/testuj).
const LIMIT = 120000;

const TYPY = {
  ".html": "text/html", ".css": "text/css", ".js": "text/javascript",
  ".mjs": "text/javascript", ".wasm": "application/wasm", ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
};

let serwer;
let adres;
let przegladarka;
// The build's version: the folder v/VERSION/ and the service worker's.
const wersja = /const WERSJA = "([^"]+)"/.exec(await readFile(path.join(strona, "sw.js"), "utf8"))[1];
// A new version of the page, as the server would serve it after a release:
// the version's name replaced (of the same length, so that a weak ETag of
// a file's size and date stays the same), the same files in its folder but
// for the page's module and the rules, which say which version they are.
const NOWA = "nowawersjatestu1";
let nowaWersja = false;
// How the server answers, as the hosts that a page meets do:
//   "stare": old modification dates, no ETag, and "not modified" to a
//     request that gives that date (a plain static server after a build
//     that sets every file's date, or a copy that kept the old ones);
//   "slabe": a weak ETag of the size and the date, and "not modified" to it;
//   "rok": old dates and a year's caching.
// In every mode the dates are old.
let tryb = "stare";
// Each request: its path and the bytes sent (compressed when asked).
let dziennik = [];
let gzip = false;
// The server away (offline as the service worker sees it too: the
// browser's offline mode leaves the worker's own fetches be).
let niedostepny = false;

const DATA = new Date(Date.UTC(2025, 0, 1)).toUTCString();

before(async () => {
  serwer = createServer(async (zadanie, odpowiedz) => {
    if (niedostepny) {
      zadanie.socket.destroy();
      return;
    }
    let sciezka = new URL(zadanie.url, "http://x").pathname;
    if (nowaWersja && sciezka.startsWith(`/v/${NOWA}/`)) {
      sciezka = sciezka.replace(NOWA, wersja);
    }
    const plik = path.join(strona, sciezka.endsWith("/") ? `${sciezka}index.html` : sciezka);
    if (!plik.startsWith(strona)) {
      odpowiedz.writeHead(403).end();
      return;
    }
    try {
      let tresc = await readFile(plik);
      if (nowaWersja) {
        const nazwa = path.basename(plik);
        if (nazwa === "sw.js" || nazwa === "index.html") {
          tresc = Buffer.from(String(tresc).replaceAll(wersja, NOWA));
        } else if (nazwa === "gra.js") {
          tresc = Buffer.concat([tresc, Buffer.from(`\n// ${NOWA}\n`)]);
        } else if (nazwa.startsWith("zasady.")) {
          tresc = Buffer.concat([tresc, Buffer.from(`<p>${NOWA}</p>\n`)]);
        }
      }
      const naglowki = {
        "content-type": TYPY[path.extname(plik)] ?? "application/octet-stream",
        "last-modified": DATA,
      };
      const etag = `W/"${tresc.length}-1735689600"`;
      if (tryb === "slabe") {
        naglowki.etag = etag;
      } else if (tryb === "rok") {
        naglowki["cache-control"] = "public, max-age=31536000";
      }
      if ((tryb === "slabe" && zadanie.headers["if-none-match"] === etag) ||
          (tryb !== "slabe" && zadanie.headers["if-modified-since"] === DATA)) {
        dziennik.push({ sciezka, bajty: 0, status: 304 });
        odpowiedz.writeHead(304, naglowki).end();
        return;
      }
      if (gzip && /\bgzip\b/.test(zadanie.headers["accept-encoding"] ?? "")) {
        tresc = gzipSync(tresc, { level: 9 });
        naglowki["content-encoding"] = "gzip";
      }
      dziennik.push({ sciezka, bajty: tresc.length, status: 200 });
      odpowiedz.writeHead(200, naglowki);
      odpowiedz.end(tresc);
    } catch {
      odpowiedz.writeHead(404).end();
    }
  });
  await new Promise((gotowe) => serwer.listen(0, "127.0.0.1", gotowe));
  adres = `http://127.0.0.1:${serwer.address().port}/`;
  przegladarka = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
  await mkdir(zrzuty, { recursive: true });
});

// A test that failed (or ran out of time) with the server changed leaves
// it as every test expects it.
beforeEach(() => {
  niedostepny = false;
  nowaWersja = false;
  tryb = "stare";
  gzip = false;
});

after(async () => {
  await przegladarka?.close();
  serwer?.close();
});

// A fresh page, with every error of the page kept for the test to check.
async function otworz(zapytanie = "", widok = { width: 1280, height: 800 }, locale = "pl-PL") {
  const kontekst = await przegladarka.newContext({ viewport: widok, locale });
  const karta = await kontekst.newPage();
  const bledy = [];
  karta.on("console", (w) => { if (w.type() === "error") bledy.push(w.text()); });
  karta.on("pageerror", (b) => bledy.push(String(b)));
  await karta.goto(adres + zapytanie);
  await karta.waitForSelector("body[data-gotowe='1']");
  return { kontekst, karta, bledy };
}

const komunikaty = (karta) => karta.locator("#komunikaty p").allTextContents();
const pole = (karta, n) => karta.locator(`#plansza button[data-pole='${n}']`);

// axe-core, from npm beside playwright-core, run in the page in every state
// that a player meets.
const axe = await readFile(path.join(katalog, "../node_modules/axe-core/axe.min.js"), "utf8");

async function naruszenia(karta) {
  await karta.addScriptTag({ content: axe });
  return karta.evaluate(async () => (await axe.run()).violations.map(
    (v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`));
}

// The report of the console game for the same seed, level and entries.
// The master level (3) is asked for on the command line.
function raportKonsoli(ziarno, poziom, wpisy, srodowisko = { LC_ALL: "C" }) {
  const mistrz = poziom === 3;
  const wynik = spawnSync(konsola,
    ["--ziarno", String(ziarno), "--bez-zapisu", ...(mistrz ? ["--poziom", "3"] : [])], {
    input: `${mistrz ? "" : `${poziom}\n`}${wpisy.join("\n")}\n0\n`, encoding: "utf8", timeout: 10000,
    env: { ...process.env, LANGUAGE: "", ...srodowisko },
  });
  assert.equal(wynik.status, 0, wynik.stderr);
  const raport = wynik.stdout.split("\n").filter((w) => RAPORT.test(w));
  assert.equal(raport.length, 3, "the console's match did not end");
  // As the page's result card words it.
  return raport.map((w) => w
    .replace(/^Zostales zlapany po/, "Komputer zlapal cie po")
    .replace(/^Zlapales go po/, "Zlapales komputer po")
    .replace(/ 1 ruchach\.$/, " 1 ruchu.")
    .replace(/^You were caught after/, "The computer caught you after")
    .replace(/^You caught it after/, "You caught the computer after"));
}

// The result card, once the computer's last move has been shown.
const wynikStrony = (karta) => karta.locator("#wynik > *").allTextContents();
// Ready for the next entry: the computer's move shown, and the hint (which
// the worker works out) in.
const gotowa = (karta) => karta.waitForFunction(
  () => !document.querySelector("#plansza[aria-busy], #podpowiedz[aria-busy]"));
// The page's own steps in the browser's history have all arrived.
const historiaStoi = (karta) => karta.waitForSelector("body[data-historia='stoi']", { state: "attached" });
// Every question to the worker has had its answer.
const watekWolny = (karta) => karta.waitForSelector("body[data-pytania='0']", { state: "attached" });
const koniecMeczu = async (karta) => {
  await gotowa(karta);
  return karta.locator("#wynik").isVisible();
};

// Enters the given cells, then 5 (always in reach) until the report.
async function grajDoRaportu(karta, poczatek, wprowadz) {
  const wpisy = [];
  for (const w of [...poczatek, ...Array(400).fill(5)]) {
    if (await koniecMeczu(karta)) {
      break;
    }
    await wprowadz(w);
    wpisy.push(w);
  }
  assert.ok(await koniecMeczu(karta), "no report");
  assert.ok(await karta.locator("#poMeczu").isVisible(), "no way on after the report");
  return wpisy;
}

const RAPORT = /^(Zostales zlapany po|Zlapales go po|Wygrales\.|Przegrales\.|Remis\.|You were caught after|You caught it after|You win!|You lose\.|It's a draw\.)/;

const PRZYPADKI = [
  { poziom: 3, ziarno: 1, poczatek: [] },
  { poziom: 3, ziarno: 4294967295, poczatek: [8, 7] },
  { poziom: 1, ziarno: 2, poczatek: [] },
  { poziom: 2, ziarno: 2, poczatek: [] },
  { poziom: 1, ziarno: 7, poczatek: [1, 8, 7, 4] },
  { poziom: 2, ziarno: 5, poczatek: [1, 6, 3] },
  { poziom: 1, ziarno: 0, poczatek: [9, 9, 6] },
  { poziom: 2, ziarno: 4294967295, poczatek: [8, 9] },
];

for (const p of PRZYPADKI) {
  test(`level ${p.poziom}, seed ${p.ziarno}: clicks give the console's counts and result`,
    { timeout: LIMIT }, async () => {
      const { kontekst, karta, bledy } = await otworz(`?ziarno=${p.ziarno}`);
      await karta.getByRole("button", { name: [/latwy/, /trudny/, /mistrz/][p.poziom - 1] }).click();
      await karta.waitForSelector("#gra:not([hidden])");
      const wpisy = await grajDoRaportu(karta, p.poczatek, (w) => pole(karta, w).click());
      assert.deepEqual(await wynikStrony(karta), raportKonsoli(p.ziarno, p.poziom, wpisy));
      assert.deepEqual(bledy, []);
      await kontekst.close();
    });
}

test("the same match by keyboard: digits and arrows", { timeout: LIMIT }, async () => {
  const { kontekst, karta, bledy } = await otworz("?ziarno=3");
  await karta.keyboard.press("1");
  // Arrows first, each the cell next to the player's on the board shown.
  const kierunki = { ArrowLeft: [0, -1], ArrowUp: [-1, 0], ArrowRight: [0, 1], ArrowDown: [1, 0] };
  const wpisy = [];
  for (const k of ["ArrowLeft", "ArrowUp", "ArrowRight", "ArrowDown", "ArrowLeft"]) {
    if (await koniecMeczu(karta)) break;
    await gotowa(karta);
    const ty = Number((await karta.locator("#plansza button", { hasText: "ty (T)" })
      .getAttribute("data-pole")));
    const [w, kol] = kierunki[k];
    wpisy.push((Math.floor((ty - 1) / 3) + w) * 3 + ((ty - 1) % 3) + kol + 1);
    await karta.keyboard.press(k);
  }
  wpisy.push(...(await grajDoRaportu(karta, [], (w) => karta.keyboard.press(String(w)))));
  assert.deepEqual(await wynikStrony(karta), raportKonsoli(3, 1, wpisy));
  assert.deepEqual(bledy, []);
  await kontekst.close();
});

test("a refused entry gives the dialogue's message; at the hard level the board stays",
  { timeout: LIMIT }, async () => {
    for (const poziom of [1, 2]) {
      const { kontekst, karta, bledy } = await otworz("?ziarno=5");
      await karta.keyboard.press(String(poziom));
      await pole(karta, 1).click();
      assert.deepEqual(await komunikaty(karta), ["Ten ruch nie jest dozwolony."]);
      assert.equal(await pole(karta, 1).textContent(), "1K: komputer (K)");
      assert.equal(await pole(karta, 9).textContent(), "9T: ty (T)");
      // An arrow off the board is refused the same way, not taken for the wait.
      await gotowa(karta);
      await karta.keyboard.press("ArrowRight");
      assert.deepEqual(await komunikaty(karta), ["Ten ruch nie jest dozwolony."]);
      assert.equal(await pole(karta, 1).textContent(), "1K: komputer (K)");
      assert.deepEqual(bledy, []);
      await kontekst.close();
    }
  });

test("the hint marks the best cell and gives the chance, and goes when switched off",
  { timeout: LIMIT }, async () => {
    const { kontekst, karta, bledy } = await otworz("?ziarno=10");
    await karta.keyboard.press("1");
    await karta.getByLabel("Podpowiedzi").check();
    await gotowa(karta);
    assert.equal(await karta.locator("#podpowiedz").textContent(),
      "Podpowiedz: pole 6 (dotknij go); szansa wygranej 92,83%.");
    assert.equal(await karta.locator("#plansza button.najlepsze").getAttribute("data-pole"), "6");
    await karta.getByLabel("Podpowiedzi").uncheck();
    assert.ok(await karta.locator("#podpowiedz").isHidden());
    assert.equal(await karta.locator("#plansza button.najlepsze").count(), 0);
    // Switched on and off in one go: the worker's answer, which comes after,
    // marks nothing.
    await pole(karta, 6).click();
    await gotowa(karta);
    await karta.evaluate(() => {
      document.getElementById("podpowiedzi").click();
      document.getElementById("podpowiedzi").click();
    });
    await watekWolny(karta);
    assert.ok(await karta.locator("#podpowiedz").isHidden());
    assert.equal(await karta.locator("[data-podpowiedz]").count(), 0);
    assert.deepEqual(bledy, []);
    await kontekst.close();
  });

const PODSUMOWANIE_DWOCH = "Poziom 1 (latwy)\n" +
  "  mecze: 2\n" +
  "  wygrane: 0 (0,0%)\n" +
  "  remisy: 0 (0,0%)\n" +
  "  przegrane: 2 (100,0%)\n" +
  "  najdluzsza ucieczka (ruchy): 5\n" +
  "  najszybsze zlapanie (ruchy): 12\n" +
  "  obecna seria: przegrane, 2 z rzedu\n" +
  "  ostatnie wyniki (+ wygrana, = remis, - przegrana): --\n" +
  "Poziom 2 (trudny): brak meczow\n";

test("the history sums up two matches as --wyniki does, after a reload too; works offline",
  { timeout: LIMIT }, async () => {
    const { kontekst, karta, bledy } = await otworz("?ziarno=2");
    assert.equal(await karta.locator("#wyniki").textContent(), "Brak zapisanych wynikow.\n");
    for (let mecz = 0; mecz < 2; ++mecz) {
      if (mecz === 0) await karta.keyboard.press("1");
      else await karta.getByRole("button", { name: "Jeszcze raz" }).click();
      await grajDoRaportu(karta, [], (w) => pole(karta, w).click());
    }
    const podsumowanie = await karta.locator("#wyniki").textContent();
    assert.ok(podsumowanie.startsWith(PODSUMOWANIE_DWOCH), podsumowanie);
    await karta.evaluate(() => navigator.serviceWorker.ready);
    await karta.reload();
    await karta.waitForSelector("body[data-gotowe='1']");
    assert.ok((await karta.locator("#wyniki").textContent()).startsWith(PODSUMOWANIE_DWOCH));
    // The Polish rules, read once online, are kept.
    await karta.locator("#zasady").click();
    await karta.waitForSelector("#oknoZasad[open]");
    await karta.locator("#zamknijZasady").click();
    await karta.waitForFunction(() => history.state?.okno !== "zasady");
    // Offline, the page comes from the service worker's cache and plays.
    await kontekst.setOffline(true);
    niedostepny = true;
    await karta.reload();
    await karta.waitForSelector("body[data-gotowe='1']");
    await karta.getByRole("button", { name: /latwy/ }).click();
    await pole(karta, 5).click();
    assert.equal(await pole(karta, 5).textContent().then((a) => a.slice(0, 1)), "5");
    assert.equal(await karta.locator("#stan").textContent().then((s) => s.includes("Ruchy: 1")), true);
    // Every catalog is kept from the first visit: the language switches
    // offline too. The English rules, never read, are said to come once
    // online, and the Polish ones, kept, are shown meanwhile.
    assert.ok(await karta.evaluate(async (w) => Boolean(await caches.match(`v/${w}/po/en.json`)), wersja));
    await karta.locator("#jezyk").selectOption("en");
    await karta.waitForFunction(() => document.documentElement.lang === "en");
    assert.equal(await karta.locator("#stan").textContent(),
      "Level 1 (easy), round 1: you run, the computer chasesMoves: 1");
    await karta.locator("#zasady").click();
    await karta.waitForSelector("#oknoZasad[open]");
    assert.match(await karta.locator("#tekstZasad").textContent(),
      /^The rules in this language will be available once the page is online; below are the rules in Polish\.Poscig to gra w berka/);
    assert.equal(await karta.locator("#tekstZasad > div").getAttribute("lang"), "pl");
    niedostepny = false;
    await kontekst.setOffline(false);
    // Only the English rules, never read, failed to come.
    assert.deepEqual(bledy.filter((b) => !/^Failed to load resource: net::ERR_FAILED$/.test(b)), []);
    await kontekst.close();
  });

test("a storage that refuses costs one notice, never the game", { timeout: LIMIT }, async () => {
  const kontekst = await przegladarka.newContext({ locale: "pl-PL" });
  await kontekst.addInitScript(() => {
    Storage.prototype.setItem = () => { throw new DOMException("pelna", "QuotaExceededError"); };
  });
  const karta = await kontekst.newPage();
  await karta.goto(`${adres}?ziarno=2`);
  await karta.waitForSelector("body[data-gotowe='1']");
  await karta.keyboard.press("2");
  await grajDoRaportu(karta, [], (w) => pole(karta, w).click());
  assert.equal(await karta.locator("#uwaga").textContent(),
    "Przegladarka nie pozwala zapisac historii wynikow; gra dziala dalej bez niej.");
  await karta.getByRole("button", { name: "Jeszcze raz" }).click();
  await grajDoRaportu(karta, [], (w) => pole(karta, w).click());
  assert.equal(await karta.locator("#uwaga").count(), 1);
  await kontekst.close();
});

for (const [nazwa, widok] of [["telefon", { width: 360, height: 640 }], ["komputer", { width: 1280, height: 800 }]]) {
  test(`no element overflows the viewport on a ${widok.width}x${widok.height} screen`,
    { timeout: LIMIT }, async () => {
      const { kontekst, karta, bledy } = await otworz("?ziarno=2", widok);
      await karta.keyboard.press("1");
      await karta.getByLabel("Podpowiedzi").check();
      await karta.locator("#analiza summary").click();
      await karta.locator("#historia summary").click();
      await karta.screenshot({ path: path.join(zrzuty, `${nazwa}.png`), fullPage: true });
      const wystajace = await karta.evaluate(() => {
        const szerokosc = document.documentElement.clientWidth;
        return [...document.querySelectorAll("body *")]
          .filter((e) => e.getBoundingClientRect().right > szerokosc + 0.5)
          .map((e) => e.id || e.tagName);
      });
      assert.deepEqual(wystajace, []);
      assert.ok(await karta.evaluate(() =>
        document.documentElement.scrollWidth <= document.documentElement.clientWidth));
      assert.deepEqual(bledy, []);
      await kontekst.close();
    });
}

// In every state, at 100 % and 200 % text, on a phone either way up and on
// a desktop, light and dark, in both languages: the board and the status
// in view without scrolling (and the result's buttons at the end, at 100 %
// and upright on a phone at 200 % too, where the hints' switch is in view
// in every state of a match), nothing wider than the screen, and no
// violation that axe-core finds. Pictures of the match and of its end are kept in
// build/strona-testy/.
const STANY = [];
for (const widok of [{ width: 360, height: 640 }, { width: 640, height: 360 }, { width: 1280, height: 800 }]) {
  for (const tekst of [100, 200]) {
    for (const schemat of ["light", "dark"]) {
      for (const jezyk of ["pl-PL", "en-US"]) STANY.push({ widok, tekst, schemat, jezyk });
    }
  }
}

// What is out of view: the board, the status, and the elements named.
const pozaWidokiem = (karta, inne = []) => karta.evaluate((inne) => {
  const poza = ["plansza", "stan", ...inne].filter((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return r.height === 0 || r.top < -0.5 || r.left < -0.5 || r.bottom > innerHeight + 0.5 ||
      r.right > innerWidth + 0.5;
  });
  if (scrollY !== 0) poza.push(`scrolled ${scrollY}`);
  if (document.documentElement.scrollWidth > document.documentElement.clientWidth) {
    poza.push(`${document.documentElement.scrollWidth} px wide`);
  }
  return poza;
}, inne);

for (const { widok, tekst, schemat, jezyk } of STANY) {
  const nazwa = `${widok.width}x${widok.height}-${tekst}-${schemat}-${jezyk.slice(0, 2)}`;
  test(`every state in view and without violations: ${nazwa}`, { timeout: LIMIT }, async () => {
    const kontekst = await przegladarka.newContext({ viewport: widok, colorScheme: schemat, locale: jezyk });
    const karta = await kontekst.newPage();
    const bledy = [];
    karta.on("pageerror", (b) => bledy.push(String(b)));
    if (tekst !== 100) {
      await kontekst.addInitScript((r) => {
        document.addEventListener("DOMContentLoaded", () => {
          const styl = document.createElement("style");
          styl.textContent = `html { font-size: ${r}%; }`;
          document.head.append(styl);
        });
      }, tekst);
    }
    await karta.goto(`${adres}?ziarno=2`);
    await karta.waitForSelector("body[data-gotowe='1']");
    const pionowo = widok.height > widok.width;
    const przelacznik = pionowo ? ["podpowiedzi"] : [];
    const sprawdz = async (stan, inne = przelacznik) => {
      assert.deepEqual(await pozaWidokiem(karta, inne), [], stan);
      assert.deepEqual(await naruszenia(karta), [], stan);
    };
    assert.deepEqual(await naruszenia(karta), [], "the level choice");
    await karta.locator("#analiza summary").click();
    await karta.locator("#historia summary").click();
    assert.deepEqual(await naruszenia(karta), [], "the level choice, panels open");
    await karta.locator("#podpowiedzi").check();
    await karta.locator("#poziom1").click();
    await karta.waitForSelector("#gra:not([hidden])");
    await gotowa(karta);
    await sprawdz("a match's start, with hints");
    await karta.screenshot({ path: path.join(zrzuty, `mecz-${nazwa}.png`) });
    await pole(karta, 5).click();
    await gotowa(karta);
    await sprawdz("a move, with hints");
    // The rules over the match; then the level choice, which offers it back.
    await karta.locator("#zasady").click();
    await karta.waitForSelector("#oknoZasad[open]");
    assert.deepEqual(await naruszenia(karta), [], "the rules");
    await karta.keyboard.press("Escape");
    await karta.waitForSelector("#oknoZasad:not([open])", { state: "attached" });
    await karta.goBack();
    await karta.waitForSelector("#wrocDoMeczu:not([hidden])");
    assert.deepEqual(await naruszenia(karta), [], "the level choice with a match to go back to");
    await karta.locator("#wrocDoMeczu").click();
    await gotowa(karta);
    await karta.evaluate(() => new Promise((dalej) => requestAnimationFrame(() => setTimeout(dalej))));
    await sprawdz("back in the match");
    await grajDoRaportu(karta, [], (w) => pole(karta, w).click());
    await karta.evaluate(() => new Promise((dalej) => requestAnimationFrame(() => setTimeout(dalej))));
    await sprawdz("the result",
      tekst === 100 || pionowo ? ["jeszczeRaz", "zmienPoziom", ...przelacznik] : []);
    await karta.screenshot({ path: path.join(zrzuty, `wynik-${nazwa}.png`) });
    assert.deepEqual(bledy, []);
    await kontekst.close();
  });
}

// Following the hints at the hard level wins, as the console's best play
// does: the wait is a button of its own, which the hint names.
for (const ziarno of [3, 7, 42, 4294967295]) {
  test(`level 2, seed ${ziarno}: the hints followed win, the wait by its button`,
    { timeout: LIMIT }, async () => {
      const { kontekst, karta, bledy } = await otworz(`?ziarno=${ziarno}`);
      await karta.locator("#podpowiedzi").check();
      await karta.getByRole("button", { name: /trudny/ }).click();
      let czekania = 0;
      for (let i = 0; i < 200 && !(await koniecMeczu(karta)); ++i) {
        await gotowa(karta);
        const polecany = karta.locator("[data-podpowiedz]");
        assert.equal(await polecany.count(), 1, await karta.locator("#podpowiedz").textContent());
        if ((await polecany.getAttribute("id")) === "czekaj") {
          assert.match(await karta.locator("#podpowiedz").textContent(), /^Podpowiedz: czekaj \(dotknij przycisku Czekaj\); /);
          ++czekania;
        }
        await polecany.click();
      }
      assert.ok((await wynikStrony(karta)).includes("Wygrales."), (await wynikStrony(karta)).join("\n"));
      assert.ok(czekania > 0, "the hints never asked for the wait");
      assert.deepEqual(bledy, []);
      await kontekst.close();
    });
}

// The page's rules, not the console's: no typing, no options, no files;
// they open at their top with the focus on their heading.
test("the rules are the page's, in its language, open at their top, and the match goes on",
  { timeout: LIMIT }, async () => {
    for (const [jezyk, poczatek, tytul, slowa] of [
      ["pl-PL", "Poscig to gra w berka", "Zasady gry",
        ["Dotknij albo kliknij", "cyfry 1-9", "Czekaj", "Jeszcze raz", "Zmien poziom", "Podpowiedzi",
          "w historii wynikow tej przegladarki"]],
      ["en-US", "Poscig is a game of tag", "Rules of the game",
        ["Tap or click", "digits 1-9", "Wait", "Play again", "Change level", "Hints",
          "in this browser's past results"]]]) {
      const { kontekst, karta, bledy } = await otworz("?ziarno=2", { width: 360, height: 640 }, jezyk);
      await karta.locator("#poziom1").click();
      await pole(karta, 5).click();
      await gotowa(karta);
      await karta.locator("#zasady").click();
      await karta.waitForSelector("#oknoZasad[open]");
      const tekst = await karta.locator("#tekstZasad").textContent();
      assert.ok(tekst.startsWith(poczatek), tekst.slice(0, 80));
      for (const s of slowa) assert.ok(tekst.includes(s), s);
      for (const konsoli of [/ENTER/, /Ctrl-D/, /--\w/, /\.local/, /readme/, /wpisz 1 albo 2/, /type 1 or 2/]) {
        assert.doesNotMatch(tekst, konsoli);
      }
      assert.equal(await karta.evaluate(() => document.activeElement.id), "tytulZasad");
      assert.equal(await karta.locator("#tytulZasad").textContent(), tytul);
      assert.equal(await karta.evaluate(() => document.getElementById("oknoZasad").scrollTop), 0);
      const naglowek = await karta.locator("#tytulZasad").boundingBox();
      assert.ok(naglowek.y >= 0 && naglowek.y + naglowek.height <= 640, JSON.stringify(naglowek));
      await karta.locator("#zamknijZasady").click();
      assert.ok((await karta.locator("#stan").textContent()).includes("1"));
      assert.ok(await pole(karta, 5).isVisible());
      assert.deepEqual(bledy, []);
      await kontekst.close();
    }
    // Rules that cannot be had (offline, never read) are said to come later.
    const kontekst = await przegladarka.newContext({ locale: "pl-PL", serviceWorkers: "block" });
    await kontekst.route(/zasady\.\w+\.html$/, (trasa) => trasa.abort());
    const karta = await kontekst.newPage();
    await karta.goto(adres);
    await karta.waitForSelector("body[data-gotowe='1']");
    await karta.locator("#zasady").click();
    await karta.waitForSelector("#oknoZasad[open]");
    assert.equal(await karta.locator("#tekstZasad").textContent(),
      "Zasady beda dostepne, gdy strona polaczy sie z siecia.");
    await kontekst.close();
  });

test("a level clicked before the game's core is ready starts once it is", { timeout: LIMIT }, async () => {
  const kontekst = await przegladarka.newContext({ locale: "pl-PL" });
  const karta = await kontekst.newPage();
  // The core is held back until the level has been clicked.
  let pusc;
  const wstrzymany = new Promise((gotowe) => { pusc = gotowe; });
  await karta.route("**/poscig.wasm", async (trasa) => {
    await wstrzymany;
    await trasa.continue();
  });
  await karta.goto(`${adres}?ziarno=2`, { waitUntil: "domcontentloaded" });
  await karta.locator("#poziom1").click();
  assert.equal(await karta.locator("body").getAttribute("data-gotowe"), null, "the core was ready too soon");
  pusc();
  await karta.waitForSelector("#gra:not([hidden])");
  assert.ok((await karta.locator("#stan").textContent()).includes("Poziom 1 (latwy)"));
  await kontekst.close();
});

test("a language that cannot be had is said so, and the page keeps its own", { timeout: LIMIT }, async () => {
  // No service worker, whose own fetches the route would not see.
  const kontekst = await przegladarka.newContext({ locale: "pl-PL", serviceWorkers: "block" });
  const karta = await kontekst.newPage();
  const bledy = [];
  karta.on("pageerror", (b) => bledy.push(String(b)));
  await karta.route("**/po/en.json", (trasa) => trasa.fulfill({ status: 404 }));
  await karta.goto(`${adres}?ziarno=2`);
  await karta.waitForSelector("body[data-gotowe='1']");
  await karta.locator("#poziom1").click();
  await karta.locator("#jezyk").selectOption("en");
  await karta.waitForFunction(() => document.querySelector("#komunikaty").textContent.includes("jezyka"));
  assert.equal(await karta.locator("#jezyk").inputValue(), "pl");
  assert.equal(await karta.locator("html").getAttribute("lang"), "pl");
  // Arrows on the language list are the list's, not moves.
  await karta.locator("#jezyk").focus();
  await karta.keyboard.press("ArrowUp");
  assert.ok((await karta.locator("#stan").textContent()).includes("Ruchy: 0"));
  assert.deepEqual(bledy, []);
  await kontekst.close();
});

// The icons that the manifest names are there, of the sizes it says (a
// PNG's width and height are in its header), with a maskable one for a
// phone's home screen, and packed small; and the tab's icon, which the page
// names, is such a PNG too (an SVG one is drawn as a document of its own on
// the page's thread while the page loads).
test("the manifest's icons and the tab's are there, of their sizes, with a maskable one", async () => {
  const manifest = JSON.parse(await readFile(path.join(strona, "v", wersja, "manifest.webmanifest"), "utf8"));
  const [, doKarty, rozmiarKarty] = /<link rel="icon" href="([^"]+)" sizes="(\d+x\d+)" type="image\/png">/
    .exec(await readFile(path.join(strona, "index.html"), "utf8"));
  assert.equal(doKarty, `v/${wersja}/ikona-32.png`);
  for (const ikona of [...manifest.icons, { src: "ikona-32.png", sizes: rozmiarKarty, type: "image/png" }]) {
    const plik = await readFile(path.join(strona, "v", wersja, ikona.src));
    if (ikona.type === "image/png") {
      const [szerokosc, wysokosc] = [plik.readUInt32BE(16), plik.readUInt32BE(20)];
      assert.equal(`${szerokosc}x${wysokosc}`, ikona.sizes, ikona.src);
      assert.ok(plik.length < 16 * 1024, `${ikona.src}: ${plik.length} B`);
    }
  }
  assert.deepEqual(manifest.icons.filter((i) => i.purpose === "maskable").map((i) => i.sizes),
    ["192x192", "512x512"]);
});

// The back button closes the rules, then goes to the level choice, which
// offers the match back as it stood; forward goes back to it too. The page
// is never left.
test("the back button and the rules never lose a match in progress", { timeout: LIMIT }, async () => {
  const { kontekst, karta, bledy } = await otworz("?ziarno=10");
  await karta.keyboard.press("1");
  await pole(karta, 6).click();
  await gotowa(karta);
  const STAN = "Poziom 1 (latwy), runda 1: uciekasz, komputer goniRuchy: 1";
  const stan = () => karta.locator("#stan").textContent();
  assert.equal(await stan(), STAN);
  const w = (selektor) => karta.waitForSelector(selektor);
  // The rules, closed by the back button, then by their own button.
  await karta.locator("#zasady").click();
  await w("#oknoZasad[open]");
  await karta.goBack();
  await karta.waitForSelector("#oknoZasad:not([open])", { state: "attached" });
  assert.ok(await karta.locator("#gra").isVisible());
  await karta.locator("#zasady").click();
  await w("#oknoZasad[open]");
  await karta.locator("#zamknijZasady").click();
  await karta.waitForSelector("#oknoZasad:not([open])", { state: "attached" });
  await historiaStoi(karta);
  assert.equal(await stan(), STAN);
  // Back: the level choice, the match offered back; forward: the match.
  await karta.goBack();
  await w("#wyborPoziomu:not([hidden])");
  assert.ok(await karta.locator("#gra").isHidden());
  assert.equal(await karta.locator("#wrocDoMeczu").textContent(), "Wroc do meczu");
  await karta.goForward();
  await w("#gra:not([hidden])");
  assert.equal(await stan(), STAN);
  // Back again, and the button: the match goes on from where it stood.
  await karta.goBack();
  await w("#wyborPoziomu:not([hidden])");
  await karta.locator("#wrocDoMeczu").click();
  await w("#gra:not([hidden])");
  assert.equal(await stan(), STAN);
  await pole(karta, 3).click();
  await gotowa(karta);
  assert.match(await stan(), /Ruchy: 2$/);
  assert.equal(new URL(karta.url()).search, "?ziarno=10");
  // A new level from the choice replaces the match; nothing is offered back
  // after a match has ended.
  await karta.goBack();
  await w("#wyborPoziomu:not([hidden])");
  await karta.locator("#poziom2").click();
  await w("#gra:not([hidden])");
  assert.equal(await stan(), "Poziom 2 (trudny), runda 1: uciekasz, komputer goniRuchy: 0");
  assert.deepEqual(bledy, []);
  await kontekst.close();
});

// A dialog closed by its button or by Esc takes its entry of the history
// back; a Back pressed at once, before that step has arrived, is one step
// more: the rules over a match leave for the level choice, which offers the
// match back; the review after a match leaves for the level choice.
test("a Back at once after a dialog is closed is one step of its own", { timeout: LIMIT }, async () => {
  // The button, clicked in the page: the step back is asked for in the
  // click itself, not in a later task, which a Back could come before.
  const ZAMKNIECIA = {
    przycisk: async (karta, okno) => assert.equal(await karta.evaluate((o) => {
      document.querySelector(`${o} button:is(#zamknijZasady, .zamknij)`).click();
      return document.body.dataset.historia;
    }, okno), "w-drodze"),
    Esc: (karta) => karta.keyboard.press("Escape"),
  };
  for (const [jak, zamknij] of Object.entries(ZAMKNIECIA)) {
    const { kontekst, karta, bledy } = await otworz("?ziarno=10");
    await karta.keyboard.press("1");
    await pole(karta, 6).click();
    await gotowa(karta);
    await karta.locator("#zasady").click();
    await karta.waitForSelector("#oknoZasad[open]");
    await zamknij(karta, "#oknoZasad");
    await karta.goBack();
    await karta.waitForSelector("#wyborPoziomu:not([hidden])");
    await historiaStoi(karta);
    assert.ok(await karta.locator("#gra").isHidden(), jak);
    assert.ok(await karta.locator("#wrocDoMeczu").isVisible(), jak);
    assert.ok(await karta.locator("#oknoZasad:not([open])").count(), jak);
    // The review of the match once it is over.
    await karta.locator("#wrocDoMeczu").click();
    await grajDoRaportu(karta, [], (w) => pole(karta, w).click());
    await karta.locator("#przegladMeczu").click();
    await karta.waitForSelector("#oknoPrzegladu[open]:not([aria-busy]) tbody tr");
    await zamknij(karta, "#oknoPrzegladu");
    await karta.goBack();
    await karta.waitForSelector("#wyborPoziomu:not([hidden])");
    await historiaStoi(karta);
    assert.ok(await karta.locator("#oknoPrzegladu:not([open])").count(), jak);
    assert.ok(await karta.locator("#wrocDoMeczu").isHidden(), jak);
    assert.deepEqual(bledy, []);
    await kontekst.close();
  }
});

// Text at 200 % (the browser's text size): the cell's number and the pieces'
// letters never overlap, and stay inside their cell, in a capture too. Each
// board is measured as a move draws it, the capture that ends round 1 (kept
// a moment) and the one that ends the match among them; one picture of the
// board at the end, or of the one that failed.
test("text at 200 % never overlaps the cell numbers and letters", { timeout: LIMIT }, async () => {
  for (const widok of [{ width: 360, height: 640 }, { width: 1280, height: 800 }]) {
    const { kontekst, karta, bledy } = await otworz("?ziarno=1", widok);
    await karta.addStyleTag({ content: "html { font-size: 200%; }" });
    await karta.keyboard.press("1");
    await gotowa(karta);
    const nakladki = [];
    let zlapania = 0;
    for (let krok = 0; krok < 100; ++krok) {
      const pola = await karta.evaluate(() => [...document.querySelectorAll("#plansza button")].map((b) => {
        const r = (e) => { const p = e.getBoundingClientRect(); return [p.left, p.top, p.right, p.bottom]; };
        return { pole: r(b), numer: r(b.querySelector(".numer")), litery: [...b.querySelectorAll(".K, .T")].map(r) };
      }));
      const wspolne = (a, b) => a[0] < b[2] - 0.5 && b[0] < a[2] - 0.5 && a[1] < b[3] - 0.5 && b[1] < a[3] - 0.5;
      const wewnatrz = (a, b) => a[0] >= b[0] - 0.5 && a[1] >= b[1] - 0.5 && a[2] <= b[2] + 0.5 && a[3] <= b[3] + 0.5;
      pola.forEach((p, i) => {
        for (const litera of p.litery) {
          if (wspolne(litera, p.numer) || !wewnatrz(litera, p.pole)) nakladki.push(`cell ${i + 1} letter ${JSON.stringify(p)}`);
        }
        if (!wewnatrz(p.numer, p.pole)) nakladki.push(`cell ${i + 1} number`);
      });
      zlapania += pola.some((p) => p.litery.length === 2) ? 1 : 0;
      if (nakladki.length > 0 || await koniecMeczu(karta)) break;
      await karta.keyboard.press("5");
    }
    await karta.locator("#plansza").screenshot({ path: path.join(zrzuty, `tekst-200-${widok.width}x${widok.height}.png`) });
    assert.deepEqual(nakladki, [], `${widok.width}x${widok.height}`);
    assert.ok(await koniecMeczu(karta), "the match did not end");
    assert.equal(zlapania, 2, "both captures measured");
    assert.deepEqual(bledy, []);
    await kontekst.close();
  }
});

test("a double tap makes one move, and the computer's move is seen", { timeout: LIMIT }, async () => {
  const { kontekst, karta, bledy } = await otworz("?ziarno=2");
  await karta.getByRole("button", { name: /latwy/ }).click();
  await pole(karta, 5).dblclick();
  await gotowa(karta);
  assert.ok((await karta.locator("#stan").textContent()).includes("Ruchy: 1"));
  // The live region says where the computer went and the count.
  assert.match((await komunikaty(karta))[0], /^Komputer na polu [1-9], ty na polu 5; ruchy: 1\.$/);
  // The cells the player can reach from 5: all nine; the cell the computer
  // left, unless it stayed, is marked.
  assert.equal(await karta.locator("#plansza button.zasieg").count(), 9);
  assert.ok(await karta.locator("#plansza button.opuszczone").count() <= 1);
  assert.deepEqual(bledy, []);
  await kontekst.close();
});

test("a bad seed gets the console's words, and the matches are random", { timeout: LIMIT }, async () => {
  const { kontekst, karta, bledy } = await otworz("?ziarno=12a");
  assert.equal(await karta.locator("#uwaga").textContent(),
    "niepoprawne ziarno '12a': oczekiwano liczby od 0 do 4294967295");
  await karta.getByRole("button", { name: /latwy/ }).click();
  await grajDoRaportu(karta, [], (w) => pole(karta, w).click());
  assert.deepEqual(bledy, []);
  await kontekst.close();
});

test("the master level is worked out off the page's thread, and its hint is its strategy",
  { timeout: LIMIT }, async () => {
    const { kontekst, karta, bledy } = await otworz("?ziarno=1");
    await karta.locator("#podpowiedzi").check();
    await karta.getByRole("button", { name: /mistrz/ }).click();
    await karta.waitForSelector("#gra:not([hidden])");
    assert.deepEqual(await komunikaty(karta), ["Mistrz? OK, jedziemy."]);
    assert.equal(await karta.locator("#podpowiedz").textContent(),
      "Podpowiedz: pole 6 (dotknij go); oczekiwany wynik 50,29%.");
    assert.deepEqual(await karta.locator("#plansza button.najlepsze").evaluateAll(
      (p) => p.map((b) => b.dataset.pole)), ["6"]);
    await karta.locator("#analiza summary").click();
    assert.equal(await karta.locator("#analizaSzanse td").first().textContent(), "0,467724018");
    assert.deepEqual(bledy, []);
    await kontekst.close();
  });

test("in an English browser the page speaks English from the same catalog, and switches",
  { timeout: LIMIT }, async () => {
    const { kontekst, karta, bledy } = await otworz("?ziarno=2", undefined, "en-US");
    assert.equal(await karta.locator("html").getAttribute("lang"), "en");
    await karta.getByRole("button", { name: /easy/ }).click();
    await pole(karta, 1).click();
    assert.deepEqual(await komunikaty(karta), ["You can't move there."]);
    assert.equal(await pole(karta, 1).textContent(), "1C: computer (C)");
    assert.equal(await pole(karta, 1).locator(".K").textContent(), "C");
    assert.equal(await karta.locator("#legenda").textContent(), "C: computer  Y: you");
    await karta.locator("#analiza summary").click();
    assert.equal(await karta.locator("#analizaSzanse td").first().textContent(), "0.928342595");
    const wpisy = [1, ...(await grajDoRaportu(karta, [], (w) => pole(karta, w).click()))];
    assert.deepEqual(await wynikStrony(karta),
      raportKonsoli(2, 1, wpisy, { LC_ALL: "en_US.UTF-8", LANGUAGE: "en" }));
    assert.ok((await karta.locator("#wyniki").textContent()).startsWith("Level 1 (easy)\n  matches: 1\n"));
    // The switch turns it Polish, and the choice holds after a reload.
    await karta.locator("#jezyk").selectOption("pl");
    assert.equal(await karta.locator("#tytulHistorii").textContent(), "Historia wynikow");
    assert.equal(await karta.locator("#plansza .K").first().textContent(), "K");
    assert.equal(await karta.locator("#analizaSzanse td").first().textContent(), "0,928342595");
    // The finished match's result is worded anew too.
    assert.ok((await wynikStrony(karta)).every((w) => !/caught|You/.test(w)), await wynikStrony(karta));
    await karta.reload();
    await karta.waitForSelector("body[data-gotowe='1']");
    assert.equal(await karta.locator("html").getAttribute("lang"), "pl");
    assert.ok(await karta.getByRole("button", { name: /latwy/ }).isVisible());
    assert.deepEqual(bledy, []);
    await kontekst.close();
  });

for (const [jezyk, schemat, widok] of [["pl-PL", "light", { width: 1280, height: 800 }],
  ["en-US", "dark", { width: 360, height: 640 }]]) {
  test(`axe-core finds no violation in any state (${jezyk}, ${schemat}, ${widok.width}x${widok.height})`,
    { timeout: LIMIT }, async () => {
      const kontekst = await przegladarka.newContext({ viewport: widok, locale: jezyk, colorScheme: schemat });
      const karta = await kontekst.newPage();
      await karta.goto(`${adres}?ziarno=2`);
      await karta.waitForSelector("body[data-gotowe='1']");
      assert.deepEqual(await naruszenia(karta), [], "the level choice");
      await karta.locator("#analiza summary").click();
      await karta.locator("#historia summary").click();
      await karta.locator("#podpowiedzi").check();
      for (const poziom of [1, 2, 3]) {
        await karta.locator(`#poziom${poziom}`).click();
        await karta.waitForSelector("#gra:not([hidden])");
        await gotowa(karta);
        assert.deepEqual(await naruszenia(karta), [], `a match at level ${poziom}, panels open`);
        if (poziom === 1) {
          // Back to the level choice, which offers the match back.
          await karta.goBack();
          await karta.waitForSelector("#wrocDoMeczu:not([hidden])");
          assert.deepEqual(await naruszenia(karta), [], "the level choice with a match to go back to");
          await karta.locator("#wrocDoMeczu").click();
          await gotowa(karta);
        }
        await grajDoRaportu(karta, [], (w) => pole(karta, w).click());
        assert.deepEqual(await naruszenia(karta), [], `after a match at level ${poziom}`);
        await karta.locator("#zmienPoziom").click();
      }
      await kontekst.close();
    });
}

// A release on a host that sends old dates: with no ETag (and "not
// modified" to the old date), with a weak ETag of size and date, or with a
// year's caching. One reload brings the new page, its new worker and its
// files; the new version's cache holds only its own files (the rules read
// before come anew), and the old version's goes.
for (const [nazwa, t] of [["old dates and no ETag", "stare"], ["weak ETags", "slabe"],
  ["a year's caching", "rok"]]) {
  test(`a new version replaces the kept files on a host with ${nazwa}`, { timeout: LIMIT }, async () => {
    tryb = t;
    try {
      const otwarta = await otworz();
      const { kontekst, bledy } = otwarta;
      let karta = otwarta.karta;
      await karta.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { polling: 100 });
      // The rules, read once, are kept.
      await karta.locator("#zasady").click();
      await karta.waitForSelector("#oknoZasad[open]");
      await karta.locator("#zamknijZasady").click();
      await karta.waitForFunction(() => history.state?.okno !== "zasady");
      assert.ok(await karta.evaluate((w) => caches.match(`v/${w}/zasady.pl.html`).then(Boolean), wersja));
      assert.deepEqual((await karta.evaluate(() => caches.keys())).filter((c) => c !== "poscig-strona"), [`poscig-${wersja}`]);
      // A match with hints, the worker of exact solutions loaded (a reload
      // while that worker is still loading can leave chromium's old service
      // worker busy, and the new one waiting, for minutes).
      await karta.locator("#podpowiedzi").check();
      await karta.keyboard.press("1");
      await gotowa(karta);
      nowaWersja = true;
      await karta.reload();
      await karta.waitForSelector("body[data-gotowe='1']");
      // The page and its module are the new version's from the first reload.
      assert.match(await karta.evaluate(() => document.querySelector("script[type=module]").src),
        new RegExp(`/v/${NOWA}/gra\\.js$`));
      // The new worker installed: its cache holds the new version's files
      // (until the test's budget runs out).
      const kept = (plik) => karta.evaluate(async ([p, n]) =>
        (await (await caches.open(`poscig-${n}`)).match(p))?.text(), [plik, NOWA]);
      await karta.evaluate(async (n) => {
        for (;;) {
          const r = await navigator.serviceWorker.getRegistration();
          if ((r?.waiting ?? r?.active)?.scriptURL.endsWith(`v=${n}`)) return;
          await new Promise((dalej) => setTimeout(dalej, 100));
        }
      }, NOWA);
      assert.match(await kept(`v/${NOWA}/gra.js`), new RegExp(NOWA));
      assert.match(await kept("./"), new RegExp(`v/${NOWA}/gra\\.js`));
      assert.doesNotMatch(await kept("./"), new RegExp(wersja));
      // Then it takes over, and the old version's files go: at once, or
      // (chromium may keep the old worker busy with this tab, and the new
      // one waiting) once the tab is left and the page opened anew, as a
      // player's next visit would.
      const przejal = (k, czas) => k.waitForFunction(
        (n) => navigator.serviceWorker.controller?.scriptURL.endsWith(`sw.js?v=${n}`),
        NOWA, { polling: 100, timeout: czas });
      try {
        await przejal(karta, 15000);
      } catch {
        const gdzie = karta.url();
        await karta.close();
        karta = await kontekst.newPage();
        await karta.goto(gdzie);
        await karta.waitForSelector("body[data-gotowe='1']");
        await przejal(karta, LIMIT);
      }
      await karta.evaluate(async (n) => {
        while ((await caches.keys()).filter((c) => c !== "poscig-strona").join() !== `poscig-${n}`) {
          await new Promise((dalej) => setTimeout(dalej, 100));
        }
      }, NOWA);
      // The new version's rules, once read, are the new version's.
      await karta.locator("#zasady").click();
      await karta.waitForSelector("#oknoZasad[open]");
      assert.match(await karta.locator("#tekstZasad").textContent(), new RegExp(NOWA));
      assert.match(await kept(`v/${NOWA}/zasady.pl.html`), new RegExp(NOWA));
      // Offline, the new version plays.
      await kontekst.setOffline(true);
      niedostepny = true;
      await karta.reload();
      await karta.waitForSelector("body[data-gotowe='1']");
      assert.match(await karta.evaluate(() => document.querySelector("script[type=module]").src), new RegExp(NOWA));
      await karta.keyboard.press("1");
      await pole(karta, 5).click();
      assert.match(await karta.locator("#stan").textContent(), /Ruchy: 1$|runda 1: 1\)$/);
      niedostepny = false;
      await kontekst.setOffline(false);
      assert.deepEqual(bledy, []);
      await kontekst.close();
    } finally {
      nowaWersja = false;
      niedostepny = false;
      tryb = "stare";
    }
  });
}

// A first visit brings each file once, compressed, within its budget: the
// page, its modules, the core, the worker, and what the worker keeps
// besides (the other language's catalog and manifest, the icon), as the
// server's log counts them.
test("a first visit brings each file once, within 64 KB with gzip", { timeout: LIMIT }, async () => {
  gzip = true;
  dziennik = [];
  try {
    const { kontekst, karta, bledy } = await otworz();
      await karta.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { polling: 100 });
    // The worker for the exact solutions, started while the page is idle.
    await karta.keyboard.press("1");
    await karta.locator("#podpowiedzi").check();
    await gotowa(karta);
    const razy = {};
    for (const { sciezka } of dziennik) razy[sciezka] = (razy[sciezka] ?? 0) + 1;
    const bajty = dziennik.reduce((suma, w) => suma + w.bajty, 0);
    assert.deepEqual(Object.entries(razy).filter(([, n]) => n > 1), [], JSON.stringify(dziennik));
    assert.ok(bajty <= 64 * 1024, `${bajty} B: ${JSON.stringify(dziennik)}`);
    for (const plik of ["/", "/sw.js", `/v/${wersja}/poscig.wasm`, `/v/${wersja}/po/en.json`]) {
      assert.equal(razy[plik], 1, plik);
    }
    console.log(`a first visit: ${bajty} B in ${dziennik.length} requests`);
    assert.deepEqual(bledy, []);
    await kontekst.close();
  } finally {
    gzip = false;
  }
});

// Without a seed the master draws its moves from the browser's random
// source, not from one seed a match: the page asks crypto.getRandomValues
// for at least 4 bytes a move (a seed drawn once would be 4 in all), and
// the match plays to its report.
test("without a seed the master's moves come from crypto.getRandomValues", { timeout: 60000 }, async () => {
  const kontekst = await przegladarka.newContext({ viewport: { width: 1280, height: 800 }, locale: "pl-PL" });
  await kontekst.addInitScript(() => {
    const wlasciwe = crypto.getRandomValues.bind(crypto);
    window.bajtyLosowe = 0;
    crypto.getRandomValues = (tablica) => {
      window.bajtyLosowe += tablica.byteLength;
      return wlasciwe(tablica);
    };
  });
  const karta = await kontekst.newPage();
  const bledy = [];
  karta.on("console", (w) => { if (w.type() === "error") bledy.push(w.text()); });
  karta.on("pageerror", (b) => bledy.push(String(b)));
  await karta.goto(adres);
  await karta.waitForSelector("body[data-gotowe='1']");
  const przed = await karta.evaluate(() => window.bajtyLosowe);
  await karta.getByRole("button", { name: /mistrz/ }).click();
  await karta.waitForSelector("#gra:not([hidden])");
  const wpisy = await grajDoRaportu(karta, [], (w) => pole(karta, w).click());
  const bajty = (await karta.evaluate(() => window.bajtyLosowe)) - przed;
  assert.ok(bajty >= 4 * wpisy.length, `${bajty} random bytes for ${wpisy.length} moves`);
  assert.equal((await wynikStrony(karta)).length, 3);
  assert.deepEqual(bledy, []);
  await kontekst.close();
});

// The result is read out with both counts (the live region gets the
// card's words), and "Jeszcze raz" says what it does.
test("the result is announced with both counts, and the button says what it does", { timeout: LIMIT }, async () => {
  for (const [jezyk, opis] of [["pl-PL", "Nowy mecz na tym samym poziomie: Poziom 1 (latwy)"],
    ["en-US", "A new match at the same level: Level 1 (easy)"]]) {
    const { kontekst, karta, bledy } = await otworz("?ziarno=2", undefined, jezyk);
    await karta.keyboard.press("1");
    await grajDoRaportu(karta, [], (w) => pole(karta, w).click());
    const wynik = await wynikStrony(karta);
    assert.equal(wynik.length, 3);
    const ogloszone = await karta.locator("#komunikaty[role=status] p").allTextContents();
    assert.equal(ogloszone.at(-1), wynik.join(" "));
    assert.match(ogloszone.at(-1), /\d.*\d/);
    assert.equal(await karta.evaluate(() => document.activeElement.id), "jeszczeRaz");
    assert.equal(await karta.evaluate(() => {
      const b = document.getElementById("jeszczeRaz");
      return document.getElementById(b.getAttribute("aria-describedby")).textContent;
    }), opis);
    assert.deepEqual(bledy, []);
    await kontekst.close();
  }
});

// Measured with the CPU slowed four times, as on a slow phone.
async function wolnyProcesor(kontekst, karta) {
  const cdp = await kontekst.newCDPSession(karta);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  return cdp;
}

// The first screen in the player's language from the first paint (the
// page's modules held back), and nothing on it moves while the page loads.
test("the first paint is in the browser's language, and nothing moves while the page loads",
  { timeout: LIMIT }, async () => {
    for (const widok of [{ width: 360, height: 640 }, { width: 1280, height: 800 }]) {
      const kontekst = await przegladarka.newContext({ viewport: widok, locale: "en-US", serviceWorkers: "block" });
      const karta = await kontekst.newPage();
      let pusc;
      const wstrzymany = new Promise((gotowe) => { pusc = gotowe; });
      await karta.route("**/gra.js", async (trasa) => {
        await wstrzymany;
        await trasa.continue();
      });
      await karta.addInitScript(() => {
        window.przesuniecia = 0;
        new PerformanceObserver((lista) => {
          for (const w of lista.getEntries()) if (!w.hadRecentInput) window.przesuniecia += w.value;
        }).observe({ type: "layout-shift", buffered: true });
      });
      await wolnyProcesor(kontekst, karta);
      // The page parsed, its modules held back.
      await karta.goto(adres, { waitUntil: "commit" });
      await karta.waitForFunction(() => document.readyState !== "loading", null, { polling: 50 });
      assert.equal(await karta.locator("body").getAttribute("data-gotowe"), null);
      assert.equal(await karta.locator("html").getAttribute("lang"), "en");
      assert.equal(await karta.locator("#poziom1").textContent(), "1: easy");
      assert.match(await karta.locator("#powitanie").textContent(), /^In the first round you run/);
      assert.equal(await karta.locator("#zasady").textContent(), "Rules of the game");
      assert.equal(await karta.locator("#jezyk").inputValue(), "en");
      assert.equal(await karta.locator("meta[name=description]").getAttribute("content"),
        "A game of tag against the computer on a 3x3 board");
      assert.match(await karta.locator("link[rel=manifest]").getAttribute("href"), /manifest\.en\.webmanifest$/);
      const przed = await karta.locator("#poziom1").boundingBox();
      pusc();
      await karta.waitForSelector("body[data-gotowe='1']");
      await watekWolny(karta);
      await karta.evaluate(() => new Promise((dalej) => requestAnimationFrame(() => requestAnimationFrame(dalej))));
      assert.deepEqual(await karta.locator("#poziom1").boundingBox(), przed);
      const cls = await karta.evaluate(() => window.przesuniecia);
      assert.ok(cls < 0.01, `cumulative layout shift ${cls} at ${widok.width}x${widok.height}`);
      await kontekst.close();
    }
  });

// A level chosen while the master is being worked out wins; the master's
// button shows the work until it is done, and the match chosen stays.
test("the last level chosen wins over the master still being worked out", { timeout: LIMIT }, async () => {
  const { kontekst, karta, bledy } = await otworz("?ziarno=2");
  // Both clicks before the master can be ready.
  const wyglad = await karta.evaluate(() => {
    document.getElementById("poziom3").click();
    const w = [document.getElementById("poziom3").getAttribute("aria-busy"),
      getComputedStyle(document.getElementById("poziom1")).cursor];
    document.getElementById("poziom1").click();
    return w;
  });
  assert.deepEqual(wyglad, ["true", "progress"]);
  await karta.waitForSelector("#gra:not([hidden])");
  await pole(karta, 5).click();
  await gotowa(karta);
  // Until the master is ready, and a moment after.
  await karta.waitForSelector("#poziom3:not([aria-busy])", { state: "attached", timeout: LIMIT });
  await watekWolny(karta);
  assert.equal(await karta.locator("#stan").textContent(), "Poziom 1 (latwy), runda 1: uciekasz, komputer goniRuchy: 1");
  assert.ok(await karta.locator("#wyborPoziomu").isHidden());
  // The master, chosen now, is ready at once.
  await karta.locator("#zmienPoziom").click().catch(() => {});
  await karta.goBack();
  await karta.waitForSelector("#wyborPoziomu:not([hidden])");
  await karta.locator("#poziom3").click();
  await karta.waitForSelector("#gra:not([hidden])");
  assert.match(await karta.locator("#stan").textContent(), /^Poziom 3/);
  assert.deepEqual(bledy, []);
  await kontekst.close();
});

// Taps on a phone, on the page's own clock: taps on one cell within 300 ms
// are one move (a phone's double tap), and taps while the computer's move
// is shown go nowhere, which the board shows (dimmed, a busy cursor).
test("a double tap is one move; taps while the computer's move is shown are ignored, and shown so",
  { timeout: LIMIT }, async () => {
    const kontekst = await przegladarka.newContext({
      viewport: { width: 360, height: 640 }, hasTouch: true, isMobile: true, locale: "pl-PL",
    });
    const karta = await kontekst.newPage();
    await karta.clock.install();
    await karta.goto(`${adres}?ziarno=2`);
    await karta.waitForSelector("body[data-gotowe='1']");
    await karta.clock.pauseAt(Date.now() + 1000);
    const dotknij = async (n) => {
      const r = await pole(karta, n).boundingBox();
      await karta.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
    };
    // The moves of both rounds.
    const ruchy = async () => (await karta.locator("#stan").textContent()).match(/\d+/g).slice(2)
      .reduce((a, b) => a + Number(b), 0);
    await karta.locator("#poziom1").tap();
    await karta.waitForSelector("#gra:not([hidden])");
    await karta.clock.runFor(1000);
    // Each run of taps on cell 5 (always in reach), the gaps between them in
    // ms, and the moves it makes.
    let przed = await ruchy();
    for (const [przerwy, oczekiwane] of [[[221], 1], [[285], 1], [[150, 150], 1], [[300], 1], [[600], 2]]) {
      await dotknij(5);
      for (const przerwa of przerwy) {
        await karta.clock.runFor(przerwa);
        await dotknij(5);
      }
      await karta.clock.runFor(1000);
      const po = await ruchy();
      assert.equal(po - przed, oczekiwane, `taps ${przerwy.join(", ")} ms apart`);
      przed = po;
    }
    // A tap on another cell while the move is shown: ignored, and the board
    // looks busy.
    await dotknij(5);
    const wyglad = await pole(karta, 4).evaluate((b) => [getComputedStyle(b).cursor, getComputedStyle(b).opacity]);
    assert.deepEqual(wyglad, ["progress", "0.6"]);
    await dotknij(4);
    await karta.clock.runFor(1000);
    assert.equal(await ruchy(), przed + 1);
    assert.equal(await pole(karta, 4).evaluate((b) => getComputedStyle(b).cursor), "pointer");
    await kontekst.close();
  });

// Digits play whenever no text is typed, the hints' checkbox and the
// languages' list included, and the focus follows the player's piece.
test("digits play from the checkbox and the list; the focus follows the player's piece", { timeout: LIMIT }, async () => {
  const { kontekst, karta, bledy } = await otworz("?ziarno=2");
  const ty = async () => Number(await karta.locator("#plansza button", { hasText: "ty (T)" }).getAttribute("data-pole"));
  const skupione = () => karta.evaluate(() => document.activeElement.dataset.pole ?? document.activeElement.id);
  await karta.locator("#podpowiedzi").focus();
  await karta.keyboard.press("1");
  await karta.waitForSelector("#gra:not([hidden])");
  await gotowa(karta);
  await karta.locator("#podpowiedzi").focus();
  await karta.keyboard.press("Space");
  assert.ok(await karta.locator("#podpowiedzi").isChecked());
  await gotowa(karta);
  await karta.keyboard.press("5");
  await gotowa(karta);
  assert.match(await karta.locator("#stan").textContent(), /Ruchy: 1$/);
  assert.equal(await skupione(), String(await ty()));
  await karta.locator("#jezyk").focus();
  await karta.keyboard.press("6");
  await gotowa(karta);
  assert.match(await karta.locator("#stan").textContent(), /Ruchy: 2$/);
  assert.equal(await ty(), 6);
  assert.equal(await skupione(), "6");
  // The arrows from the board, the focus on the piece each time.
  await karta.keyboard.press("ArrowLeft");
  await gotowa(karta);
  assert.equal(await ty(), 5);
  assert.equal(await skupione(), "5");
  assert.deepEqual(bledy, []);
  await kontekst.close();
});

// English everywhere: the bad seed's notice and the storage's, worded anew
// on a switch; ?seed= as ?ziarno=; the description and the manifest.
test("notices, description and manifest in the player's language; ?seed= as ?ziarno=", { timeout: LIMIT }, async () => {
  const kontekst = await przegladarka.newContext({ locale: "en-US" });
  await kontekst.addInitScript(() => {
    Storage.prototype.setItem = () => { throw new DOMException("pelna", "QuotaExceededError"); };
  });
  const karta = await kontekst.newPage();
  await karta.goto(`${adres}?seed=12a`);
  await karta.waitForSelector("body[data-gotowe='1']");
  assert.equal(await karta.locator("#uwaga").textContent(), "invalid seed '12a': expected a number from 0 to 4294967295");
  await karta.keyboard.press("1");
  await grajDoRaportu(karta, [], (w) => pole(karta, w).click());
  assert.deepEqual(await karta.locator("#uwaga p").allTextContents(), [
    "invalid seed '12a': expected a number from 0 to 4294967295",
    "This browser won't let the page keep your results; you can still play."]);
  await karta.locator("#jezyk").selectOption("pl");
  assert.deepEqual(await karta.locator("#uwaga p").allTextContents(), [
    "niepoprawne ziarno '12a': oczekiwano liczby od 0 do 4294967295",
    "Przegladarka nie pozwala zapisac historii wynikow; gra dziala dalej bez niej."]);
  assert.equal(await karta.locator("meta[name=description]").getAttribute("content"),
    "Gra w berka z komputerem na planszy 3x3");
  await karta.locator("#jezyk").selectOption("en");
  await karta.waitForFunction(() => document.documentElement.lang === "en");
  const manifest = await karta.evaluate(async () => {
    const odnosnik = document.querySelector("link[rel=manifest]").href;
    const m = await (await fetch(odnosnik)).json();
    return [m.lang, m.description, new URL(m.start_url, odnosnik).pathname];
  });
  assert.deepEqual(manifest, ["en", "A game of tag against the computer on a 3x3 board", "/"]);
  await kontekst.close();
  // ?seed=N is the seed's match, as the console's.
  const { kontekst: k2, karta: k, bledy } = await otworz("?seed=7");
  await k.keyboard.press("1");
  const wpisy = await grajDoRaportu(k, [1, 8, 7, 4], (w) => pole(k, w).click());
  assert.deepEqual(await wynikStrony(k), raportKonsoli(7, 1, wpisy));
  assert.deepEqual(bledy, []);
  await k2.close();
});

// WCAG's contrast ratio of two colours "rgb(r, g, b)".
function kontrast(a, b) {
  const jasnosc = (kolor) => {
    const [r, g, bl] = kolor.match(/\d+/g).slice(0, 3).map((x) => {
      const c = Number(x) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [j1, j2] = [jasnosc(a), jasnosc(b)].sort((x, y) => y - x);
  return (j1 + 0.05) / (j2 + 0.05);
}

test("smaller things: the analysis before a match, whole words, the cells in reach in dark, a large screen",
  { timeout: LIMIT }, async () => {
    // Before any match the analysis says what it will show, no empty tables.
    const { kontekst, karta } = await otworz("?ziarno=2", { width: 360, height: 640 });
    await karta.locator("#analiza summary").click();
    assert.equal(await karta.locator("#analizaPusta").textContent(), "Analiza pojawi sie, gdy wybierzesz poziom.");
    assert.equal(await karta.locator("#analiza table").first().isVisible(), false);
    await karta.keyboard.press("1");
    await karta.waitForSelector("#analizaSzanse td");
    assert.ok(await karta.locator("#analizaPusta").isHidden());
    // The columns' titles in whole words, at 100 % and 200 %.
    for (const rozmiar of ["100%", "200%"]) {
      await karta.addStyleTag({ content: `html { font-size: ${rozmiar}; }` });
      const linie = await karta.locator("#kolWygrana, #kolRemis, #kolPrzegrana").evaluateAll((kolumny) =>
        kolumny.map((k) => {
          const zakres = document.createRange();
          zakres.selectNodeContents(k);
          return new Set([...zakres.getClientRects()].map((r) => Math.round(r.top))).size;
        }));
      assert.deepEqual(linie, [1, 1, 1], rozmiar);
    }
    await kontekst.close();
    // In dark, the cells in reach stand out from the others (3:1), and
    // their text reads (4.5:1).
    const ciemny = await przegladarka.newContext({ colorScheme: "dark", locale: "pl-PL" });
    const k = await ciemny.newPage();
    await k.goto(`${adres}?ziarno=2`);
    await k.waitForSelector("body[data-gotowe='1']");
    await k.keyboard.press("1");
    await gotowa(k);
    const [wZasiegu, poza, tekst] = await k.evaluate(() => [
      getComputedStyle(document.querySelector("#plansza .zasieg")).backgroundColor,
      getComputedStyle(document.querySelector("#plansza button:not(.zasieg)")).backgroundColor,
      getComputedStyle(document.querySelector("#plansza .zasieg .numer")).color]);
    assert.ok(kontrast(wZasiegu, poza) >= 3, `${wZasiegu} on ${poza}`);
    assert.ok(kontrast(tekst, wZasiegu) >= 4.5, `${tekst} on ${wZasiegu}`);
    await ciemny.close();
    // At 1920x1080 the board takes the screen's height.
    const duzy = await otworz("?ziarno=2", { width: 1920, height: 1080 });
    await duzy.karta.keyboard.press("1");
    await gotowa(duzy.karta);
    const plansza = await duzy.karta.locator("#plansza").boundingBox();
    assert.ok(plansza.height >= 1000 && plansza.y + plansza.height <= 1080, JSON.stringify(plansza));
    await duzy.kontekst.close();
  });

// The review of a match, from the result card and from the history. The
// seeded hard match below starts from cell 9; its first figure is the
// hint's chance at the start, to the review's one decimal place.
const przegladGotowy = (karta) => karta.waitForSelector("#oknoPrzegladu[open]:not([aria-busy]) tbody tr");
for (const [jezyk, szansa] of [["pl-PL", /szansa wygranej ([0-9]+,[0-9]+)%/], ["en-US", /chance of winning ([0-9]+\.[0-9]+)%/]]) {
  test(`the review of a match: the hint's figure first, a point a turn, a table, no violations (${jezyk})`,
    { timeout: LIMIT }, async () => {
      const { kontekst, karta, bledy } = await otworz("?ziarno=5", { width: 360, height: 640 }, jezyk);
      await karta.locator("#podpowiedzi").check();
      await karta.keyboard.press("2");
      await gotowa(karta);
      const podpowiedz = szansa.exec(await karta.locator("#podpowiedz").textContent())[1];
      await karta.locator("#podpowiedzi").uncheck();
      await grajDoRaportu(karta, [1, 6, 3], (w) => pole(karta, w).click());
      await karta.locator("#przegladMeczu").click();
      await przegladGotowy(karta);
      const pierwszy = await karta.locator("#oknoPrzegladu tbody tr").first().locator("td").allTextContents();
      const przecinek = jezyk === "pl-PL" ? "," : ".";
      const naLiczbe = (tekst) => Number(tekst.replace(przecinek, "."));
      assert.equal(naLiczbe(pierwszy[1]).toFixed(1), naLiczbe(podpowiedz).toFixed(1));
      const tury = await karta.locator("#oknoPrzegladu tbody tr").count();
      assert.ok(tury >= 4, String(tury));
      assert.equal(await karta.locator("#oknoPrzegladu svg .punkt").count(), tury + 1);
      assert.ok(await karta.locator("#oknoPrzegladu svg title").textContent());
      // The refused entry 1 is the wait, which lets the computer move.
      assert.equal(pierwszy[0], jezyk === "pl-PL" ? "czekaj" : "wait");
      assert.deepEqual(await naruszenia(karta), []);
      // Keys go to the review, not to the level choice or the board.
      await karta.keyboard.press("Escape");
      await karta.waitForSelector("#oknoPrzegladu:not([open])", { state: "attached" });
      await karta.waitForFunction(() => history.state?.okno !== "przeglad");
      assert.ok(await karta.locator("#wynik").isVisible());
      assert.deepEqual(bledy, []);
      await kontekst.close();
    });
}

test("the history: a chart for each level, a past match reviewed by a click; an old record has no review",
  { timeout: LIMIT }, async () => {
    const { kontekst, karta, bledy } = await otworz("?ziarno=2");
    // An older game's record, damaged lines the game does not read (a
    // date of no calendar, a course of an odd length), a record ended as
    // on Windows, then a match of this one.
    await karta.evaluate(() => localStorage.setItem("poscig-wyniki",
      "# poscig: historia wynikow, format 1 (wersja czas-UTC poziom ruchy-ucieczki ruchy-pogoni)\n" +
      "v1 2020-01-02T03:04:05Z 1 7 5\n" +
      "v2 2026-13-45T99:99:99Z 1 5 3 5555\n" +
      "v2 2020-01-02T03:04:06Z 1 1 2 0566565\n" +
      "v1 2020-01-03T03:04:05Z 1 2 5\r\n"));
    await karta.keyboard.press("1");
    await grajDoRaportu(karta, [], (w) => pole(karta, w).click());
    await karta.locator("#zmienPoziom").click();
    await karta.locator("#historia summary").click();
    await karta.waitForSelector("#obrazHistorii tbody tr");
    const wiersze = karta.locator("#obrazHistorii tbody tr");
    assert.equal(await wiersze.count(), 3);
    assert.equal(await karta.locator("#obrazHistorii figure svg").count(), 1);
    assert.equal(await karta.locator("#obrazHistorii figure svg .punkt").count(), 3);
    // The old records, listed last, have no review.
    assert.deepEqual(await wiersze.locator("td:first-child").allTextContents(),
      [await wiersze.nth(0).locator("td").first().textContent(), "2020-01-03 03:04:05", "2020-01-02 03:04:05"]);
    assert.equal(await wiersze.nth(1).locator("button").count(), 0);
    assert.equal(await wiersze.nth(2).locator("button").count(), 0);
    assert.equal(await wiersze.nth(0).locator("button").count(), 1);
    await wiersze.nth(0).locator("td").first().click();
    await przegladGotowy(karta);
    assert.match(await karta.locator("#oknoPrzegladu").textContent(), /Poziom 1 \(latwy\)/);
    assert.deepEqual(await naruszenia(karta), []);
    // Enter on the row's button opens it again.
    await karta.keyboard.press("Escape");
    await karta.waitForSelector("#oknoPrzegladu:not([open])", { state: "attached" });
    await wiersze.nth(0).locator("button").focus();
    await karta.keyboard.press("Enter");
    await przegladGotowy(karta);
    assert.deepEqual(bledy, []);
    await kontekst.close();
  });
