// What every file of the page's tests shares: a small static server of the
// built page, one chromium (Debian's, driven by playwright-core, no browser
// of its own) and the helpers that open a page, play it and read it. Each
// test file is a process of its own with its own server and browser, so
// the files run side by side; only serwer.test.mjs changes how its server
// answers.
import { before, after, beforeEach } from "node:test";
import assert from "node:assert/strict";
import { createServer } from "node:http";
import { readFile, mkdir } from "node:fs/promises";
import { spawnSync } from "node:child_process";
import { gzipSync } from "node:zlib";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const katalog = path.dirname(fileURLToPath(import.meta.url));
export const korzen = path.resolve(katalog, "../..");
export const strona = process.env.POSCIG_STRONA ?? path.join(korzen, "build/strona");
export const konsola = process.env.POSCIG_GRA ?? path.join(korzen, "build/release/poscig");
export const zrzuty = path.join(korzen, "build/strona-testy");
// Each test's time budget: it only catches a hang, so it is five times
// what the longest test takes on two cores beside two busy processes while
// the fuzzer and the package's build run too (35 s), and fits a machine
// three times slower that is busy as well. The whole run has a limit of its
// own (scripts/testuj).
export const LIMIT = 180000;

export const TYPY = {
  ".html": "text/html", ".css": "text/css", ".js": "text/javascript",
  ".mjs": "text/javascript", ".wasm": "application/wasm", ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json", ".json": "application/json",
};

export let serwer;
export let adres;
export let przegladarka;
// The build's version: the folder v/VERSION/ and the service worker's.
export const wersja = /const WERSJA = "([^"]+)"/.exec(await readFile(path.join(strona, "sw.js"), "utf8"))[1];
// A new version of the page, as the server would serve it after a release:
// the version's name replaced (of the same length, so that a weak ETag of
// a file's size and date stays the same), the same files in its folder but
// for the page's module and the rules, which say which version they are.
export const NOWA = "nowawersjatestu1";
// How the server answers (the tests of serwer.test.mjs change it):
//   nowaWersja: the new version above in place of the old;
//   tryb: as the hosts that a page meets do:
//     "stare": old modification dates, no ETag, and "not modified" to a
//       request that gives that date (a plain static server after a build
//       that sets every file's date, or a copy that kept the old ones);
//     "slabe": a weak ETag of the size and the date, and "not modified" to it;
//     "rok": old dates and a year's caching;
//     in every mode the dates are old;
//   dziennik: each request, its path and the bytes sent (compressed when asked);
//   gzip: whether the server compresses when asked;
//   niedostepny: the server away (offline as the service worker sees it too:
//     the browser's offline mode leaves the worker's own fetches be);
//   bezWersji: this version's folder gone, as after a new version is put in
//     its place.
export const stanSerwera = {
  nowaWersja: false, tryb: "stare", dziennik: [], gzip: false, niedostepny: false, bezWersji: false,
};

export const DATA = new Date(Date.UTC(2025, 0, 1)).toUTCString();

before(async () => {
  serwer = createServer(async (zadanie, odpowiedz) => {
    if (stanSerwera.niedostepny) {
      zadanie.socket.destroy();
      return;
    }
    let sciezka = new URL(zadanie.url, "http://x").pathname;
    if (stanSerwera.bezWersji && sciezka.startsWith(`/v/${wersja}/`)) {
      odpowiedz.writeHead(404).end();
      return;
    }
    if (stanSerwera.nowaWersja && sciezka.startsWith(`/v/${NOWA}/`)) {
      sciezka = sciezka.replace(NOWA, wersja);
    }
    const plik = path.join(strona, sciezka.endsWith("/") ? `${sciezka}index.html` : sciezka);
    if (!plik.startsWith(strona)) {
      odpowiedz.writeHead(403).end();
      return;
    }
    try {
      let tresc = await readFile(plik);
      if (stanSerwera.nowaWersja) {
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
      if (stanSerwera.tryb === "slabe") {
        naglowki.etag = etag;
      } else if (stanSerwera.tryb === "rok") {
        naglowki["cache-control"] = "public, max-age=31536000";
      }
      if ((stanSerwera.tryb === "slabe" && zadanie.headers["if-none-match"] === etag) ||
          (stanSerwera.tryb !== "slabe" && zadanie.headers["if-modified-since"] === DATA)) {
        stanSerwera.dziennik.push({ sciezka, bajty: 0, status: 304 });
        odpowiedz.writeHead(304, naglowki).end();
        return;
      }
      if (stanSerwera.gzip && /\bgzip\b/.test(zadanie.headers["accept-encoding"] ?? "")) {
        tresc = gzipSync(tresc, { level: 9 });
        naglowki["content-encoding"] = "gzip";
      }
      stanSerwera.dziennik.push({ sciezka, bajty: tresc.length, status: 200 });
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
  // A wait for the page has no clock of its own (playwright's is 30 s): on
  // a slow, busy machine only the test's own limit, which catches a hang,
  // ends it.
  const nowyKontekst = przegladarka.newContext.bind(przegladarka);
  przegladarka.newContext = async (...opcje) => {
    const kontekst = await nowyKontekst(...opcje);
    kontekst.setDefaultTimeout(LIMIT);
    return kontekst;
  };
  await mkdir(zrzuty, { recursive: true });
});

// A test that failed (or ran out of time) with the server changed leaves
// it as every test expects it.
beforeEach(() => {
  stanSerwera.niedostepny = false;
  stanSerwera.bezWersji = false;
  stanSerwera.nowaWersja = false;
  stanSerwera.tryb = "stare";
  stanSerwera.gzip = false;
});

after(async () => {
  await przegladarka?.close();
  serwer?.close();
});

// A fresh page, with every error of the page kept for the test to check;
// `inne`: more of the browser context's options (touch, colour scheme).
export async function otworz(zapytanie = "", widok = { width: 1280, height: 800 }, locale = "pl-PL", inne = {}) {
  const kontekst = await przegladarka.newContext({ viewport: widok, locale, ...inne });
  const karta = await kontekst.newPage();
  const bledy = [];
  karta.on("console", (w) => { if (w.type() === "error") bledy.push(w.text()); });
  karta.on("pageerror", (b) => bledy.push(String(b)));
  await karta.goto(adres + zapytanie);
  await karta.waitForSelector("body[data-gotowe='1']");
  return { kontekst, karta, bledy };
}

export const komunikaty = (karta) => karta.locator("#komunikaty p").allTextContents();
export const pole = (karta, n) => karta.locator(`#plansza button[data-pole='${n}']`);

// axe-core, from npm beside playwright-core, run in the page in every state
// that a player meets.
export const axe = await readFile(path.join(katalog, "../node_modules/axe-core/axe.min.js"), "utf8");

export async function naruszenia(karta) {
  await karta.addScriptTag({ content: axe });
  return karta.evaluate(async () => (await axe.run()).violations.map(
    (v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`));
}

// The report of the console game for the same seed, level and entries.
// The master level (3) is asked for on the command line.
export function raportKonsoli(ziarno, poziom, wpisy, srodowisko = { LC_ALL: "C" }) {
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
export const wynikStrony = (karta) => karta.locator("#wynik > *").allTextContents();
// Ready for the next entry: the computer's move shown, and the hint (which
// the worker works out) in.
export const gotowa = (karta) => karta.waitForFunction(
  () => !document.querySelector("#plansza[aria-busy], #podpowiedz[aria-busy]"));
// The page's own steps in the browser's history have all arrived.
export const historiaStoi = (karta) => karta.waitForSelector("body[data-historia='stoi']", { state: "attached" });
// Every question to the worker has had its answer.
export const watekWolny = (karta) => karta.waitForSelector("body[data-pytania='0']", { state: "attached" });
export const koniecMeczu = async (karta) => {
  await gotowa(karta);
  return karta.locator("#wynik").isVisible();
};

// Enters the given cells, then 5 (always in reach) until the report.
export async function grajDoRaportu(karta, poczatek, wprowadz) {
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

export const RAPORT = /^(Zostales zlapany po|Zlapales go po|Wygrales\.|Przegrales\.|Remis\.|You were caught after|You caught it after|You win!|You lose\.|It's a draw\.)/;

