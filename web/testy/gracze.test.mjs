// The page as players meet it: the board's colours in every state and
// scheme, large text on a phone upright and sideways, taps, the wait at
// the hard level, the end of a match as a screen reader hears it, a way
// out of a match without a back button, the history on a phone, and the
// review, the history's picture and the rules once the server is gone.
import { test } from "node:test";
import assert from "node:assert/strict";
import path from "node:path";
import {
  zrzuty, LIMIT, wersja, stanSerwera, komunikaty, pole, gotowa, koniecMeczu, otworz as otworzStrone,
} from "./wspolne.mjs";

// The server away: no answer at all ("siec"), or this version's folder
// gone, as after a new version is put in its place ("wersja").
function ustawBrak(powod) {
  stanSerwera.niedostepny = powod === "siec";
  stanSerwera.bezWersji = powod === "wersja";
}

// A fresh page at 1280x800 in Polish unless `opcje` say otherwise.
const otworz = (zapytanie = "", { viewport, locale, ...inne } = {}) =>
  otworzStrone(zapytanie, viewport, locale, inne);

// Cell 5 (always in reach) until the result.
async function grajDoKonca(karta, wprowadz = (w) => pole(karta, w).click()) {
  for (let i = 0; i < 400 && !await koniecMeczu(karta); ++i) {
    await wprowadz(5);
  }
  assert.ok(await koniecMeczu(karta), "the match did not end");
}

// Whether an element's box lies whole within the viewport.
const wWidoku = (lokator) => lokator.evaluate((e) => {
  const r = e.getBoundingClientRect();
  return r.height > 0 && r.top >= -0.5 && r.left >= -0.5 && r.bottom <= innerHeight + 0.5 && r.right <= innerWidth + 0.5;
});

test("every state of a cell reads in both schemes: numbers 4.5:1, pieces and marks 3:1", { timeout: LIMIT }, async () => {
  for (const schemat of ["light", "dark"]) {
    const { kontekst, karta, bledy } = await otworz("?ziarno=2", { colorScheme: schemat });
    await karta.keyboard.press("1");
    await gotowa(karta);
    // Each cell in each state that the board gives it (in reach, just
    // left, the hint's, after the match), with both pieces on it, its
    // colours as the screen shows them: the cell's opacity over the page.
    const slabe = await karta.evaluate(() => {
      const rgb = (c) => c.match(/[\d.]+/g).map(Number);
      const jasnosc = ([r, g, b]) => [r, g, b].map((x) => {
        const c = x / 255;
        return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
      }).reduce((s, c, i) => s + c * [0.2126, 0.7152, 0.0722][i], 0);
      const kontrast = (a, b) => {
        const [j1, j2] = [jasnosc(a), jasnosc(b)].sort((x, y) => y - x);
        return (j1 + 0.05) / (j2 + 0.05);
      };
      const tlo = rgb(getComputedStyle(document.body).backgroundColor);
      const przez = (kolor, krycie) => kolor.slice(0, 3).map((c, i) => krycie * c + (1 - krycie) * tlo[i]);
      const wyniki = [];
      const przycisk = document.querySelector("#plansza button[data-pole='5']");
      przycisk.innerHTML = "<span class='numer'>5</span><span class='K'>K</span><span class='T'>T</span>";
      for (const zasieg of [false, true]) {
        for (const opuszczone of [false, true]) {
          for (const najlepsze of [false, true]) {
            for (const zablokowane of [false, true]) {
              przycisk.className = [zasieg && "zasieg", opuszczone && "opuszczone", najlepsze && "najlepsze"]
                .filter(Boolean).join(" ");
              przycisk.disabled = zablokowane;
              const styl = getComputedStyle(przycisk);
              const krycie = Number(styl.opacity);
              const pod = przez(rgb(styl.backgroundColor), krycie);
              const stan = przycisk.className + (zablokowane ? " disabled" : "");
              const sprawdz = (co, kolor, prog) => {
                const k = kontrast(przez(rgb(kolor), krycie), pod);
                if (k < prog) wyniki.push(`${stan}: ${co} ${k.toFixed(2)}:1`);
              };
              sprawdz("number", getComputedStyle(przycisk.querySelector(".numer")).color, 4.5);
              sprawdz("K", getComputedStyle(przycisk.querySelector(".K")).color, 3);
              sprawdz("T", getComputedStyle(przycisk.querySelector(".T")).color, 3);
              if (opuszczone || najlepsze) {
                sprawdz("mark", styl.borderTopColor, 3);
              }
            }
          }
        }
      }
      return wyniki;
    });
    assert.deepEqual(slabe, [], schemat);
    assert.deepEqual(bledy, []);
    await kontekst.close();
  }
});

test("ten taps 250 ms apart on the player's own cell are five moves: a dropped tap starts no window",
  { timeout: LIMIT }, async () => {
    const { kontekst, karta } = await otworz("?ziarno=2", {
      viewport: { width: 360, height: 640 }, hasTouch: true, isMobile: true,
    });
    await karta.clock.install();
    await karta.reload();
    await karta.waitForSelector("body[data-gotowe='1']");
    await karta.clock.pauseAt(Date.now() + 1000);
    await karta.locator("#poziom1").tap();
    await karta.waitForSelector("#gra:not([hidden])");
    await karta.clock.runFor(1000);
    // The player stays on 9 (seed 2: the computer never comes there in
    // these moves); the counted taps are those 500 ms apart.
    const dotknij = async (n) => {
      const r = await pole(karta, n).boundingBox();
      await karta.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
    };
    for (let i = 0; i < 10; ++i) {
      await dotknij(9);
      await karta.clock.runFor(250);
    }
    await karta.clock.runFor(1000);
    assert.match(await karta.locator("#stan").textContent(), /Ruchy: 5$/);
    // A tap while the computer's move is shown counts for nothing, and
    // starts no window: the same cell's next tap, once the board is free,
    // is a move.
    await dotknij(9);
    await karta.clock.runFor(100);
    await dotknij(8);
    await karta.clock.runFor(250);
    await dotknij(8);
    await karta.clock.runFor(1000);
    assert.match(await karta.locator("#stan").textContent(), /Ruchy: 7$/);
    await kontekst.close();
  });

test("after a wait at the hard level the computer is shown as last seen, and where it may be is said; " +
  "a round ended on a wait shows the capture", { timeout: LIMIT }, async () => {
  const { kontekst, karta, bledy } = await otworz("?ziarno=2");
  await karta.clock.install();
  await karta.reload();
  await karta.waitForSelector("body[data-gotowe='1']");
  await karta.clock.pauseAt(Date.now() + 1000);
  await karta.keyboard.press("2");
  await karta.waitForSelector("#gra:not([hidden])");
  await karta.clock.runFor(1000);
  // The board before any move: the computer seen on 1, the player on 9.
  await karta.locator("#czekaj").click();
  await karta.clock.runFor(1000);
  assert.deepEqual(await komunikaty(karta),
    ["Czekasz; komputer sie ruszyl (niewidocznie).", "Komputer moze byc teraz na jednym z pol: 1, 2, 4, 5."]);
  assert.equal(await pole(karta, 1).locator(".K").textContent(), "K?");
  assert.equal(await pole(karta, 1).evaluate((b) => b.classList.contains("opuszczone")), false);
  assert.match(await pole(karta, 1).textContent(), /: komputer \(K\) widziany tu ostatnio$/);
  await karta.screenshot({ path: path.join(zrzuty, "czekanie-ostatnio-widziany.png") });
  // The chaser, seen on 1, has gone to 5 and then to the player's 9: the
  // second wait ends round 1, and the capture is shown on 9 before round
  // 2's board.
  await karta.locator("#czekaj").click();
  await karta.clock.runFor(100);
  assert.deepEqual(await komunikaty(karta),
    ["Czekasz; komputer sie ruszyl (niewidocznie).", "Komputer zlapal cie po 0 ruchach.",
      "OK. Teraz ty scigasz, a komputer jest sciganym."]);
  assert.equal(await pole(karta, 9).locator(".K, .T").count(), 2);
  assert.equal(await pole(karta, 1).locator(".K, .T").count(), 0);
  // Caught, the player reaches nothing; on round 2's board, from 1, the
  // four cells of its corner.
  const zasieg = () => karta.locator("#plansza button.zasieg")
    .evaluateAll((p) => p.map((b) => Number(b.dataset.pole)));
  assert.deepEqual(await zasieg(), []);
  await karta.clock.runFor(1000);
  assert.equal(await pole(karta, 9).locator(".K").textContent(), "K");
  assert.equal(await pole(karta, 1).locator(".T").textContent(), "T");
  assert.deepEqual(await zasieg(), [1, 2, 4, 5]);
  // A move seen again: no mark.
  await pole(karta, 5).click();
  await karta.clock.runFor(1000);
  assert.equal(await karta.locator("#plansza .ostatnio").count(), 0);
  assert.deepEqual(bledy, []);
  await kontekst.close();
});

test("the end of a match is announced once, and the result seen once, on its card", { timeout: LIMIT }, async () => {
  const { kontekst, karta, bledy } = await otworz("?ziarno=2");
  await karta.keyboard.press("1");
  await gotowa(karta);
  // Every paragraph that enters the live region from here on, as a screen
  // reader is told of it.
  await karta.evaluate(() => {
    window.ogloszone = [];
    window.zmiany = [];
    new MutationObserver((zmiany) => {
      for (const z of zmiany) {
        for (const w of z.addedNodes) window.ogloszone.push(w.textContent);
        window.zmiany.push([z.addedNodes.length, z.removedNodes.length]);
      }
    }).observe(document.getElementById("komunikaty"), { childList: true });
  });
  await grajDoKonca(karta);
  const wynik = await karta.locator("#wynik > *").allTextContents();
  const ogloszone = await karta.evaluate(() => window.ogloszone);
  const razy = (zdanie) => ogloszone.join(" ").split(zdanie).length - 1;
  assert.equal(razy(wynik[1]), 1, JSON.stringify(ogloszone));
  assert.equal(razy(wynik[2]), 1, JSON.stringify(ogloszone));
  assert.equal(ogloszone.at(-1), wynik.join(" "));
  // The result comes as a paragraph of its own, the messages before it
  // left as they were (rebuilt, a screen reader would hear them again).
  assert.deepEqual(await karta.evaluate(() => window.zmiany.at(-1)), [1, 0]);
  // The messages shown hold no second copy of the card's words.
  const widoczne = await karta.locator("#komunikaty p").evaluateAll((akapity) =>
    akapity.filter((p) => p.getBoundingClientRect().width > 1).map((p) => p.textContent));
  assert.deepEqual(widoczne.filter((t) => t.includes(wynik[2])), []);
  assert.deepEqual(bledy, []);
  await kontekst.close();
});

test("a match can be left and gone back to by a button on the screen, without the browser's Back",
  { timeout: LIMIT }, async () => {
    for (const viewport of [{ width: 390, height: 844 }, { width: 1280, height: 800 }]) {
      const { kontekst, karta, bledy } = await otworz("?ziarno=2", { viewport });
      await karta.keyboard.press("2");
      await gotowa(karta);
      await pole(karta, 6).click();
      await gotowa(karta);
      const stan = await karta.locator("#stan").textContent();
      const wyjscie = karta.getByRole("button", { name: "Zmien poziom" });
      assert.equal(await wyjscie.count(), 1);
      assert.ok(await wWidoku(wyjscie), `${viewport.width}x${viewport.height}`);
      await wyjscie.click();
      await karta.waitForSelector("#wyborPoziomu:not([hidden])");
      await karta.getByRole("button", { name: "Wroc do meczu" }).click();
      await karta.waitForSelector("#gra:not([hidden])");
      assert.equal(await karta.locator("#stan").textContent(), stan);
      // After the match, one button of that name: the result's.
      await grajDoKonca(karta);
      assert.equal(await karta.getByRole("button", { name: "Zmien poziom" }).count(), 1);
      assert.ok(await karta.locator("#poMeczu #zmienPoziom").isVisible());
      assert.deepEqual(bledy, []);
      await kontekst.close();
    }
  });

test("at 200 % text the board keeps its size upright, and sideways the result and its buttons are in view",
  { timeout: LIMIT }, async () => {
    const { kontekst, karta, bledy } = await otworz("?ziarno=2", { viewport: { width: 390, height: 844 } });
    await karta.keyboard.press("1");
    await gotowa(karta);
    const wymiary = () => karta.evaluate(() => {
      const b = document.querySelector("#plansza button");
      return [b.getBoundingClientRect().width, parseFloat(getComputedStyle(b.querySelector(".numer")).fontSize)];
    });
    const [przy100] = await wymiary();
    await karta.addStyleTag({ content: "html { font-size: 200%; }" });
    const [przy200, numer] = await wymiary();
    assert.ok(przy100 >= 115, `${przy100} px at 100 %`);
    assert.ok(przy200 >= 0.9 * przy100, `${przy200} px at 200 %, ${przy100} px at 100 %`);
    assert.ok(numer >= 16, `the numbers at ${numer} px`);
    await karta.screenshot({ path: path.join(zrzuty, "tekst-200-390x844.png") });
    // Sideways at 200 %: the match's end brings the result and its buttons
    // into view, and the focus is on a button in sight.
    await karta.setViewportSize({ width: 844, height: 390 });
    await grajDoKonca(karta);
    await karta.waitForFunction(() => document.activeElement?.id === "jeszczeRaz");
    assert.ok(await wWidoku(karta.locator("#jeszczeRaz")), "the focused button out of sight");
    assert.ok(await wWidoku(karta.locator("#zmienPoziom")));
    assert.ok(await wWidoku(karta.locator("#wynik strong")), "the verdict out of sight");
    await karta.screenshot({ path: path.join(zrzuty, "tekst-200-844x390-koniec.png") });
    assert.deepEqual(bledy, []);
    await kontekst.close();
  });

test("the rules read at the page's text size, without gaps of the source's layout", { timeout: LIMIT }, async () => {
  const { kontekst, karta, bledy } = await otworz("", { viewport: { width: 360, height: 640 } });
  await karta.locator("#zasady").click();
  await karta.waitForSelector("#oknoZasad[open] #tekstZasad p");
  const [rozmiar, biale, strony] = await karta.evaluate(() => {
    const p = document.querySelector("#tekstZasad p");
    return [parseFloat(getComputedStyle(p).fontSize), getComputedStyle(p).whiteSpace,
      parseFloat(getComputedStyle(document.body).fontSize)];
  });
  assert.ok(rozmiar >= strony, `${rozmiar} px beside the page's ${strony} px`);
  assert.equal(biale, "normal");
  assert.deepEqual(bledy, []);
  await kontekst.close();
});

test("the history on a phone: the summary without the console's columns, every level, " +
  "one list with its review buttons in sight, no chart of one point", { timeout: LIMIT }, async () => {
  const { kontekst, karta, bledy } = await otworz("?ziarno=2", { viewport: { width: 360, height: 640 } });
  await karta.keyboard.press("1");
  await grajDoKonca(karta);
  await karta.locator("#zmienPoziom").click();
  await karta.locator("#historia summary").click();
  await karta.waitForSelector("#obrazHistorii tbody tr");
  const podsumowanie = await karta.locator("#wyniki").textContent();
  assert.match(podsumowanie, /^Poziom 1 \(latwy\)\n {2}mecze: 1\n/);
  assert.ok(podsumowanie.endsWith("Poziom 2 (trudny): brak meczow\nPoziom 3 (mistrz): brak meczow\n"), podsumowanie);
  assert.doesNotMatch(podsumowanie, /Ostatnie mecze/);
  // One match of level 1: its words, no chart.
  assert.equal(await karta.locator("#obrazHistorii svg").count(), 0);
  assert.match(await karta.locator("#obrazHistorii").textContent(), /Meczow: 1; ostatnio 0%/);
  // The row's review button whole in the table's region, which does not
  // scroll.
  const [przycisk, obszar, przewija] = await karta.evaluate(() => {
    const o = document.querySelector("#obrazHistorii .tabela");
    const b = o.querySelector("button").getBoundingClientRect();
    return [b.right, o.getBoundingClientRect().right, o.scrollWidth > o.clientWidth];
  });
  assert.ok(przycisk <= obszar, `${przycisk} past ${obszar}`);
  assert.equal(przewija, false);
  await karta.locator("#historia").screenshot({ path: path.join(zrzuty, "historia-360.png") });
  assert.deepEqual(bledy, []);
  await kontekst.close();
});

// Once a move is made, the review, the history's picture and the rules
// are there for the rest of the visit, whatever becomes of the server: out
// of reach, or this version's folder gone and its cache dropped, as after
// a new version's worker takes over.
for (const [powod, locale, kolumna] of [["siec", "pl-PL", "tura"], ["wersja", "en-US", "turn"]]) {
  test(`the review, the history's picture and the rules work on once the server is gone (${powod})`,
    { timeout: LIMIT }, async () => {
      const { kontekst, karta, bledy } = await otworz("?ziarno=2", { locale });
      await karta.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { polling: 100 });
      await karta.keyboard.press("1");
      await gotowa(karta);
      await pole(karta, 5).click();
      await karta.waitForSelector("body[data-zapas='jest']", { state: "attached" });
      ustawBrak(powod);
      if (powod === "siec") {
        await kontekst.setOffline(true);
      } else {
        await karta.evaluate((w) => caches.delete(`poscig-${w}`), wersja);
      }
      await grajDoKonca(karta);
      await karta.locator("#przegladMeczu").click();
      await karta.waitForSelector("#oknoPrzegladu[open]:not([aria-busy]) tbody tr");
      // In the page's language, the review's own words included.
      assert.equal(await karta.locator("#oknoPrzegladu thead th").first().textContent(), kolumna);
      await karta.keyboard.press("Escape");
      await karta.waitForSelector("#oknoPrzegladu:not([open])", { state: "attached" });
      await karta.locator("#zmienPoziom").click();
      await karta.locator("#historia summary").click();
      await karta.waitForSelector("#obrazHistorii tbody tr");
      await karta.locator("#zasady").click();
      await karta.waitForSelector("#oknoZasad[open] #tekstZasad h3");
      assert.doesNotMatch(await karta.locator("#tekstZasad").textContent(), /online|siecia|version|wersj/);
      await kontekst.setOffline(false);
      // The page's own errors only: the requests that the server refused
      // are the browser's to report.
      assert.deepEqual(bledy.filter((b) => !/Failed to load resource|ERR_INTERNET_DISCONNECTED/.test(b)), []);
      await kontekst.close();
    });
}

test("before any move, with the server gone, the review's picture and the rules say truly why they are not there",
  { timeout: LIMIT }, async () => {
    for (const [powod, zasady, obraz] of [
      ["siec", "Zasady beda dostepne, gdy strona polaczy sie z siecia.",
        "Wykres historii i przeglady meczow beda dostepne, gdy strona polaczy sie z siecia."],
      ["wersja", "Nie udalo sie wczytac zasad; wczytaj strone ponownie.",
        "Nie udalo sie wczytac wykresu historii ani przegladu meczu; wczytaj strone ponownie."]]) {
      const { kontekst, karta } = await otworz();
      await karta.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { polling: 100 });
      ustawBrak(powod);
      if (powod === "siec") {
        await kontekst.setOffline(true);
      }
      await karta.locator("#zasady").click();
      await karta.waitForSelector("#oknoZasad[open]");
      await karta.waitForFunction(() => document.getElementById("tekstZasad").textContent !== "");
      assert.equal(await karta.locator("#tekstZasad").textContent(), zasady, powod);
      await karta.locator("#zamknijZasady").click();
      await karta.locator("#historia summary").click();
      await karta.waitForSelector("#brakObrazuHistorii");
      assert.equal(await karta.locator("#brakObrazuHistorii").textContent(), obraz, powod);
      ustawBrak(null);
      await kontekst.close();
    }
  });

test("the hint says to tap only to a player who taps; to one with a mouse and keys, to click or press",
  { timeout: LIMIT }, async () => {
    for (const [opcje, wybierz, slowa] of [
      [{ viewport: { width: 360, height: 640 }, hasTouch: true, isMobile: true }, (l) => l.tap(),
        /^Podpowiedz: pole (\d) \(dotknij go\); /],
      [{}, (l) => l.click(), /^Podpowiedz: pole (\d) \(kliknij go albo wcisnij \1\); /]]) {
      const { kontekst, karta, bledy } = await otworz("?ziarno=2", opcje);
      await wybierz(karta.locator("#podpowiedzi"));
      await wybierz(karta.locator("#poziom1"));
      await karta.waitForSelector("#gra:not([hidden])");
      await gotowa(karta);
      assert.match(await karta.locator("#podpowiedz").textContent(), slowa);
      // A digit typed makes the player one with keys.
      if (opcje.hasTouch) {
        await karta.keyboard.press("5");
        await gotowa(karta);
        assert.match(await karta.locator("#podpowiedz").textContent(), /\(kliknij go albo wcisnij \d\)/);
      }
      assert.deepEqual(bledy, []);
      await kontekst.close();
    }
  });
