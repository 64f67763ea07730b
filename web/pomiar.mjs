// Measures the page (a benchmark, not a test), with the CPU slowed four
// times as on a slow phone: what a first visit transfers, compressed; the
// time from navigation to a level choice that takes a click, in headless
// chromium; the exact solutions as the page's worker works them out; the
// master's first board; and the main thread's long tasks from navigation
// through a match at each level with hints. Run after `bash scripts/strona`:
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
// Every page measured on a CPU slowed four times.
const SPOWOLNIENIE = 4;
async function spowolnij(kontekst, karta) {
  const cdp = await kontekst.newCDPSession(karta);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: SPOWOLNIENIE });
  return cdp;
}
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

// Each visit's times on the page's own clock, from the start of the
// navigation: the level buttons painted and taking a click (first paint;
// the click catcher in index.html is in place before it), and the game's
// core ready. As a returning browser with its cache disabled (one
// context, the service worker kept out), and as fresh browser contexts
// (which adds the start of a renderer process).
const mediana = (t) => [...t].sort((a, b) => a - b)[5].toFixed(0);
const zakres = (t) => `min ${Math.min(...t).toFixed(0)}, max ${Math.max(...t).toFixed(0)}`;
const czasyWizyty = (karta) => karta.evaluate(() => [
  Math.max(performance.getEntriesByName("wybor")[0].startTime,
    performance.getEntriesByName("first-contentful-paint")[0].startTime),
  performance.getEntriesByName("gotowe")[0].startTime]);
{
  const kontekst = await przegladarka.newContext({ serviceWorkers: "block" });
  const karta = await kontekst.newPage();
  const cdp = await spowolnij(kontekst, karta);
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  const czasy = [];
  const gotowe = [];
  for (let i = 0; i < 12; ++i) {
    await karta.goto(`${adres}?wizyta=${i}`);
    await karta.waitForSelector("body[data-gotowe='1']");
    const [wybor, rdzen] = await czasyWizyty(karta);
    // The first visit starts the renderer; it is not counted.
    if (i > 0) {
      czasy.push(wybor);
      gotowe.push(rdzen);
    }
  }
  console.log(`cache disabled: a level choice that takes a click after median ${mediana(czasy)} ms ` +
    `(${zakres(czasy)}); the core ready after median ${mediana(gotowe)} ms (${zakres(gotowe)}), 11 visits`);
  await kontekst.close();
}
const czasy = [];
const gotowe = [];
for (let i = 0; i < 11; ++i) {
  const kontekst = await przegladarka.newContext();
  const karta = await kontekst.newPage();
  await spowolnij(kontekst, karta);
  await karta.goto(adres);
  await karta.waitForSelector("body[data-gotowe='1']");
  const [wybor, rdzen] = await czasyWizyty(karta);
  czasy.push(wybor);
  gotowe.push(rdzen);
  if (i === 0) {
    // The exact solutions, as the page's worker works them out: each
    // level's first hint (the level solved), its analysis, the master.
    const rozwiazanie = await karta.evaluate(async () => {
      const modul = await (await import(document.querySelector("link[href$='poscig.mjs']").href)).default();
      const l = new modul.Liczenie();
      const czas = (f) => {
        const t = performance.now();
        f();
        return performance.now() - t;
      };
      const sytuacja = (poziom) => ({
        poziom, runda: 1, komputer: 1, ty: 9, odmowyOdPlanszy: 0, ruchy: 0, ruchyUcieczki: 0,
      });
      return [czas(() => l.podpowiedz(sytuacja(1))), czas(() => l.podpowiedz(sytuacja(2))),
        czas(() => l.analiza(1)), czas(() => l.analiza(2)), czas(() => l.wagiMistrza()),
        czas(() => l.analiza(3))];
    });
    const [h1, h2, a1, a2, m, a3] = rozwiazanie.map((t) => t.toFixed(1));
    console.log(`in the worker: first hint easy ${h1} ms, hard ${h2} ms (the level solved); ` +
      `analysis easy ${a1} ms, hard ${a2} ms; the master's equilibrium ${m} ms, its analysis ${a3} ms`);
    // On the page's own clock: from the click to the board shown, in a
    // fresh page (the worker not yet asked).
    await karta.reload();
    await karta.waitForSelector("body[data-gotowe='1']");
    await karta.evaluate(() => {
      window.dlugieMistrza = [];
      new PerformanceObserver((lista) => window.dlugieMistrza.push(...lista.getEntries()
        .map((w) => w.duration))).observe({ type: "longtask" });
    });
    const doPlanszy = await karta.evaluate(() => new Promise((gotowe) => {
      const gra = document.getElementById("gra");
      const start = performance.now();
      new MutationObserver((_, obserwator) => {
        if (!gra.hidden) {
          obserwator.disconnect();
          gotowe(performance.now() - start);
        }
      }).observe(gra, { attributes: true });
      document.getElementById("poziom3").click();
    }));
    await karta.evaluate(() => new Promise((dalej) => setTimeout(dalej, 200)));
    const dlugieMistrza = await karta.evaluate(() => window.dlugieMistrza);
    console.log(`${doPlanszy.toFixed(0)} ms from the click on level 3 to its board (solved in the worker); ` +
      `main-thread tasks over 50 ms meanwhile: ${dlugieMistrza.length ? dlugieMistrza.map((d) => d.toFixed(0)).join(", ") : "none"}`);
  }
  await kontekst.close();
}
console.log(`fresh contexts: a level choice that takes a click after median ${mediana(czasy)} ms ` +
  `(${zakres(czasy)}); the core ready after median ${mediana(gotowe)} ms (${zakres(gotowe)}), 11 visits`);

// The main thread's long tasks (over 50 ms), from navigation through a
// whole match at each level with the hints on, the hinted cell played. The
// page is driven by the browser's own input events and waited for by
// plain evaluation: playwright's locators and waits would run its injected
// script on the page's thread, and its tasks would count among the page's.
{
  const kontekst = await przegladarka.newContext();
  const karta = await kontekst.newPage();
  await spowolnij(kontekst, karta);
  await karta.addInitScript(() => {
    window.dlugie = [];
    new PerformanceObserver((lista) => window.dlugie.push(...lista.getEntries()
      .map((w) => `${w.duration.toFixed(0)} ms at ${w.startTime.toFixed(0)} ms`)))
      .observe({ type: "longtask", buffered: true });
  });
  const czekaj = (warunek) => karta.evaluate(`new Promise((gotowe) => {
    const sprawdz = () => ((${warunek}) ? gotowe() : setTimeout(sprawdz, 20));
    sprawdz();
  })`);
  const kliknij = async (selektor) => {
    const [x, y] = await karta.evaluate((s) => {
      const e = document.querySelector(s);
      let r = e.getBoundingClientRect();
      if (r.top < 0 || r.bottom > innerHeight) {
        e.scrollIntoView({ block: "center" });
        r = e.getBoundingClientRect();
      }
      return [r.left + r.width / 2, r.top + r.height / 2];
    }, selektor);
    await karta.mouse.click(x, y);
  };
  await karta.goto(adres);
  await czekaj("document.body.dataset.gotowe === '1'");
  await kliknij("#podpowiedzi");
  const gotowa = () => czekaj("!document.querySelector('#plansza[aria-busy], #podpowiedz[aria-busy]')");
  const poziomy = [];
  for (const poziom of [1, 2, 3]) {
    poziomy.push(`level ${poziom} at ${(await karta.evaluate(() => performance.now())).toFixed(0)} ms`);
    if (poziom > 1) {
      await kliknij("#zmienPoziom");
      await czekaj("!document.getElementById('wyborPoziomu').hidden");
    }
    await kliknij(`#poziom${poziom}`);
    await czekaj("!document.getElementById('gra').hidden");
    for (;;) {
      await gotowa();
      if (await karta.evaluate(() => !document.getElementById("poMeczu").hidden)) {
        break;
      }
      await kliknij("[data-podpowiedz]");
    }
  }
  const [dlugie, znaki] = await karta.evaluate(() => [window.dlugie,
    performance.getEntriesByType("mark").map((z) => `${z.name} at ${z.startTime.toFixed(0)} ms`)]);
  console.log(`main thread, navigation and a match at each level with hints: ${dlugie.length} tasks ` +
    `over 50 ms${dlugie.length ? `: ${dlugie.join(", ")} (${[...znaki, ...poziomy].join(", ")})` : ""}`);
  await kontekst.close();
}
await przegladarka.close();
serwer.close();
