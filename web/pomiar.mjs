// Measures the page (a benchmark, not a test): what a first visit
// transfers, compressed; the time from navigation to a level choice that
// takes a click, in headless chromium; and the exact solution of each level
// inside the page. Run after `bash scripts/strona`:
//   node web/pomiar.mjs
import { createServer } from "node:http";
import { readFile, readdir } from "node:fs/promises";
import { gzipSync } from "node:zlib";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const strona = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../build/strona");
const TYPY = {
  ".html": "text/html", ".css": "text/css", ".js": "text/javascript", ".mjs": "text/javascript",
  ".wasm": "application/wasm", ".svg": "image/svg+xml", ".webmanifest": "application/manifest+json",
  ".txt": "text/plain",
};

// Every file of the page, compressed.
let razem = 0;
for (const plik of (await readdir(strona, { recursive: true, withFileTypes: true }))
  .filter((w) => w.isFile()).map((w) => path.relative(strona, path.join(w.path, w.name))).sort()) {
  const bajty = gzipSync(await readFile(path.join(strona, plik)), { level: 9 }).length;
  razem += bajty;
  console.log(`${plik.padEnd(22)} ${String(bajty).padStart(7)} B gzip`);
}
console.log(`${"all files".padEnd(22)} ${String(razem).padStart(7)} B gzip`);

const serwer = createServer(async (zadanie, odpowiedz) => {
  const sciezka = new URL(zadanie.url, "http://x").pathname;
  const plik = path.join(strona, sciezka.endsWith("/") ? `${sciezka}index.html` : sciezka);
  try {
    const tresc = gzipSync(await readFile(plik));
    odpowiedz.writeHead(200, { "content-type": TYPY[path.extname(plik)] ?? "application/octet-stream",
      "content-encoding": "gzip" });
    odpowiedz.end(tresc);
  } catch {
    odpowiedz.writeHead(404).end();
  }
});
await new Promise((gotowe) => serwer.listen(0, "127.0.0.1", gotowe));
const adres = `http://127.0.0.1:${serwer.address().port}/`;
const przegladarka = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});
// What a first visit transfers: the files that the service worker keeps
// (the page loads them all, and the worker fetches the rest), and the
// worker itself; a catalog only for a player of another language, and the
// PNG icons only when the page is installed.
{
  const pracownik = await readFile(path.join(strona, "sw.js"), "utf8");
  const pliki = [...new Set([...pracownik.matchAll(/"([^"]+)"/g)].map((m) => m[1])
    .filter((p) => /^(\.\/|[\w/-]+\.\w+)$/.test(p)).map((p) => (p === "./" ? "index.html" : p)))];
  let bajty = gzipSync(pracownik, { level: 9 }).length;
  for (const plik of pliki) {
    bajty += gzipSync(await readFile(path.join(strona, plik)), { level: 9 }).length;
  }
  console.log(`a first visit transfers ${bajty} B gzip (${pliki.length + 1} files: ${pliki.join(" ")} sw.js)`);
}

const czasy = [];
for (let i = 0; i < 11; ++i) {
  const kontekst = await przegladarka.newContext();
  const karta = await kontekst.newPage();
  await karta.goto(adres);
  await karta.waitForSelector("body[data-gotowe='1']");
  // The page's own clock: from the start of the navigation to the mark.
  czasy.push(await karta.evaluate(() => performance.getEntriesByName("gotowe")[0].startTime));
  if (i === 0) {
    const rozwiazanie = await karta.evaluate(async () => {
      const modul = await (await import("./poscig.mjs")).default();
      // What the hints need: the level solved, when the first hint is asked.
      const wynik = [];
      for (const poziom of [1, 2, 1, 2]) {
        const r = new modul.Rozwiazania();
        const mecz = new modul.Mecz(poziom, 1, r);
        const t = performance.now();
        mecz.podpowiedz(r);
        wynik.push(performance.now() - t);
        mecz.delete();
        r.delete();
      }
      return wynik;
    });
    console.log(`exact solution in the page: easy ${rozwiazanie[0].toFixed(1)} ms, ` +
      `hard ${rozwiazanie[1].toFixed(1)} ms (the first hint in a fresh page); again: ` +
      `easy ${rozwiazanie[2].toFixed(1)} ms, hard ${rozwiazanie[3].toFixed(1)} ms`);
    // The master's equilibrium: the solve itself, and from the click on
    // level 3 to its first board, the worker starting, solving and handing
    // the numbers over while the page stays free.
    const mistrz = await karta.evaluate(async () => {
      const modul = await (await import("./poscig.mjs")).default();
      const t = performance.now();
      modul.rozwiazMistrza();
      return performance.now() - t;
    });
    const start = Date.now();
    await karta.locator("#poziom3").click();
    await karta.waitForSelector("#gra:not([hidden])");
    console.log(`the master's equilibrium in the page: ${mistrz.toFixed(0)} ms to solve; ` +
      `${Date.now() - start} ms from the click on level 3 to its board (in a worker)`);
  }
  await kontekst.close();
}
czasy.sort((a, b) => a - b);
console.log(`navigation to a level choice that takes a click: median ${czasy[5].toFixed(0)} ms ` +
  `(min ${czasy[0].toFixed(0)}, max ${czasy[10].toFixed(0)}) over 11 fresh visits`);
await przegladarka.close();
serwer.close();
