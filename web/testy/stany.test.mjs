// How the page looks: nothing out of view or wider than the screen, at
// two text sizes, in light and dark, in both languages; no violation that
// axe-core finds; the first paint.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import path from "node:path";
import {
  zrzuty, LIMIT, adres, przegladarka, otworz, pole, axe, naruszenia, gotowa, watekWolny,
  koniecMeczu, grajDoRaportu,
} from "./wspolne.mjs";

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

// Measured with the CPU slowed four times, as on a slow phone.
async function wolnyProcesor(kontekst, karta) {
  const cdp = await kontekst.newCDPSession(karta);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  return cdp;
}

// What is out of view: the board, the status, and the elements named.
// Scrolling counts as out of view while the status is to be in view.
const pozaWidokiem = (karta, inne = [], podstawa = ["plansza", "stan"]) => karta.evaluate(([inne, podstawa]) => {
  const poza = [...podstawa, ...inne].filter((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return r.height === 0 || r.top < -0.5 || r.left < -0.5 || r.bottom > innerHeight + 0.5 ||
      r.right > innerWidth + 0.5;
  });
  if (podstawa.includes("stan") && scrollY !== 0) poza.push(`scrolled ${scrollY}`);
  if (document.documentElement.scrollWidth > document.documentElement.clientWidth) {
    poza.push(`${document.documentElement.scrollWidth} px wide`);
  }
  return poza;
}, [inne, podstawa]);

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
// in view without scrolling (and the result's buttons at the end, where
// sideways at 200 % the page scrolls to them; upright on a phone the hints'
// switch is in view in every state of a match), nothing wider than the screen, and no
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
// Each state's test has a browser context of its own, so a few run at once.
describe("every state of a match", { concurrency: 4 }, () => {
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
      const sprawdz = async (stan, inne = przelacznik, podstawa = undefined) => {
        assert.deepEqual(await pozaWidokiem(karta, inne, podstawa), [], stan);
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
      // Sideways at 200 % the result and its buttons are scrolled to, the
      // board kept in sight beside them.
      await sprawdz("the result", ["jeszczeRaz", "zmienPoziom", ...przelacznik],
        tekst === 100 || pionowo ? undefined : ["plansza"]);
      await karta.screenshot({ path: path.join(zrzuty, `wynik-${nazwa}.png`) });
      assert.deepEqual(bledy, []);
      await kontekst.close();
    });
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
