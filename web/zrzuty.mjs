// The pictures of the README and the metainfo, made from the real game in
// Debian's chromium (playwright-core): the full screen's terminal, from the
// text and colours that tmux captured of it (capture-pane -e), drawn as a
// terminal draws it; and the page, served from its build, in a match at
// the hard level with hints.
//   node web/zrzuty.mjs ekran CAPTURE.txt OUT.png
//   node web/zrzuty.mjs strona PAGE_DIR OUT.png
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { chromium } from "playwright-core";

const [rodzaj, zrodlo, cel] = process.argv.slice(2);
if (!["ekran", "strona"].includes(rodzaj) || !zrodlo || !cel) {
  console.error("usage: node web/zrzuty.mjs ekran|strona SOURCE OUT.png");
  process.exit(2);
}

// The terminal's colours: xterm's eight, and its light and dark text.
const KOLORY = ["#000000", "#cd0000", "#00cd00", "#cdcd00", "#0000ee", "#cd00cd", "#00cdcd", "#e5e5e5"];
const JASNE = ["#7f7f7f", "#ff0000", "#00ff00", "#ffff00", "#5c5cff", "#ff00ff", "#00ffff", "#ffffff"];
const TLO = "#1c1c1c";
const TEKST = "#d0d0d0";

const html = (t) => t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");

// One line of the capture as spans: the SGR sequences that tmux writes
// (reset, bold, reverse, the eight colours and their defaults).
function wiersz(tekst, stan) {
  let wynik = "";
  for (const kawalek of tekst.split(/(\x1b\[[0-9;]*m)/)) {
    const sgr = /^\x1b\[([0-9;]*)m$/.exec(kawalek);
    if (sgr) {
      for (const kod of (sgr[1] || "0").split(";").map(Number)) {
        if (kod === 0) Object.assign(stan, { gruby: false, odwrocony: false, pismo: null, tlo: null });
        else if (kod === 1) stan.gruby = true;
        else if (kod === 22) stan.gruby = false;
        else if (kod === 7) stan.odwrocony = true;
        else if (kod === 27) stan.odwrocony = false;
        else if (kod >= 30 && kod <= 37) stan.pismo = kod - 30;
        else if (kod === 39) stan.pismo = null;
        else if (kod >= 40 && kod <= 47) stan.tlo = KOLORY[kod - 40];
        else if (kod === 49) stan.tlo = null;
        else if (kod >= 90 && kod <= 97) stan.pismo = kod - 90 + 8;
      }
      continue;
    }
    if (!kawalek) continue;
    let pismo = stan.pismo === null ? TEKST
      : stan.pismo >= 8 || stan.gruby ? JASNE[stan.pismo % 8] : KOLORY[stan.pismo];
    let tlo = stan.tlo ?? TLO;
    if (stan.odwrocony) [pismo, tlo] = [tlo, pismo];
    wynik += `<span style="color:${pismo};background:${tlo};font-weight:${stan.gruby ? 700 : 400}">${html(kawalek)}</span>`;
  }
  return wynik;
}

async function ekran(przegladarka) {
  const wiersze = (await readFile(zrodlo, "utf8")).replace(/\n$/, "").split("\n");
  const stan = { gruby: false, odwrocony: false, pismo: null, tlo: null };
  // Every row as wide as the terminal, so that a reversed row reaches its end.
  const kolumny = Math.max(...wiersze.map((w) => w.replace(/\x1b\[[0-9;]*m/g, "").length));
  const tresc = wiersze.map((w) => {
    const szerokosc = w.replace(/\x1b\[[0-9;]*m/g, "").length;
    return wiersz(w + " ".repeat(kolumny - szerokosc), stan);
  }).join("\n");
  const karta = await przegladarka.newPage({ viewport: { width: 800, height: 600 } });
  await karta.setContent(`<!doctype html><meta charset="utf-8"><style>
    body { margin: 0; background: ${TLO}; display: inline-block; }
    pre { margin: 0; padding: 16px; font: 16px/1.25 "DejaVu Sans Mono", monospace; color: ${TEKST}; }
    </style><pre>${tresc}</pre>`);
  await karta.locator("pre").screenshot({ path: cel });
}

async function strona(przegladarka) {
  const korzen = path.resolve(zrodlo);
  const TYPY = { ".html": "text/html", ".js": "text/javascript", ".mjs": "text/javascript",
    ".wasm": "application/wasm", ".json": "application/json", ".svg": "image/svg+xml",
    ".png": "image/png", ".webmanifest": "application/manifest+json" };
  const serwer = createServer(async (zadanie, odpowiedz) => {
    const sciezka = new URL(zadanie.url, "http://x").pathname;
    const plik = path.join(korzen, sciezka.endsWith("/") ? `${sciezka}index.html` : sciezka);
    try {
      if (!plik.startsWith(korzen)) throw new Error("outside");
      const tresc = await readFile(plik);
      odpowiedz.writeHead(200, { "content-type": TYPY[path.extname(plik)] ?? "application/octet-stream" });
      odpowiedz.end(tresc);
    } catch {
      odpowiedz.writeHead(404).end();
    }
  });
  await new Promise((gotowe) => serwer.listen(0, "127.0.0.1", gotowe));
  try {
    const kontekst = await przegladarka.newContext({ viewport: { width: 1280, height: 800 },
      locale: "en-GB", colorScheme: "light", serviceWorkers: "block" });
    const karta = await kontekst.newPage();
    await karta.goto(`http://127.0.0.1:${serwer.address().port}/?ziarno=42`);
    await karta.waitForSelector("body[data-gotowe='1']");
    await karta.locator("#poziom2").click();
    await karta.locator("#podpowiedzi").check();
    // The computer's move shown and the worker's hint in.
    await karta.waitForFunction(() => !document.querySelector("#plansza[aria-busy], #podpowiedz[aria-busy]")
      && document.querySelector("#podpowiedz")?.textContent);
    await karta.screenshot({ path: cel });
    await kontekst.close();
  } finally {
    serwer.close();
  }
}

const przegladarka = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--font-render-hinting=none"],
});
try {
  await (rodzaj === "ekran" ? ekran(przegladarka) : strona(przegladarka));
} finally {
  await przegladarka.close();
}
