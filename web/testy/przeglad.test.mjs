// The review of a match on the page, from records of the history: the
// same rows and words as the game's own (refused entries as themselves,
// turns alike folded, a decided end told once), a legend beside the table
// naming its columns, a chart with its title, its rounds and a scale of the
// match's own range, a heading that stays and a Close at the top.
import { test } from "node:test";
import assert from "node:assert/strict";
import { LIMIT, otworz, pole, naruszenia, grajDoRaportu } from "./wspolne.mjs";

// A hard match: twice 1 from 9 (out of reach), a win thrown away in round
// 2, then a loss that nothing could change. An easy win, seed 7, whose
// figures stay between 46,5 % and 100 %.
const TRUDNY = "v2 2027-01-02T14:59:04Z 2 7 15 151565382513151255585854585454525352565856585655";
const LATWY = "v2 2026-01-01T10:00:00Z 1 8 5 81754356625652555959595855";

// Opens the review of the history's row `nr` (0 the newest) after a match
// of this page, the records above before it.
async function przegladZHistorii(widok, jezyk, nr) {
  const otwarta = await otworz("?ziarno=2", widok, jezyk);
  const { karta } = otwarta;
  await karta.evaluate(([a, b]) => localStorage.setItem("poscig-wyniki",
    "# poscig: historia wynikow, format 2 (wersja czas-UTC poziom ruchy-ucieczki ruchy-pogoni [przebieg])\n" +
    `${a}\n${b}\n`), [LATWY, TRUDNY]);
  await karta.keyboard.press("1");
  await grajDoRaportu(karta, [], (w) => pole(karta, w).click());
  await karta.locator("#zmienPoziom").click();
  await karta.locator("#historia summary").click();
  await karta.waitForSelector("#obrazHistorii tbody tr");
  await karta.locator("#obrazHistorii tbody tr").nth(nr).locator("button").click();
  await karta.waitForSelector("#oknoPrzegladu[open]:not([aria-busy]) tbody tr");
  return otwarta;
}

const komorki = (wiersz) => wiersz.locator("th, td").allTextContents();

test("the review's rows: refused cells as typed, lost turns lettered, turns alike folded, the draw's stretch and the decided end told",
  { timeout: LIMIT }, async () => {
    const { kontekst, karta, bledy } = await przegladZHistorii({ width: 1280, height: 800 }, "pl-PL", 1);
    const okno = karta.locator("#oknoPrzegladu");
    const naglowki = ["tura", "wpis", "przed", "koszt", "ocena", "lepsze", "komputer", "los", "po"];
    assert.deepEqual(await okno.locator("thead th").allTextContents(), naglowki);
    const wiersze = okno.locator("tbody tr");
    assert.deepEqual(await komorki(wiersze.nth(0)),
      ["1.1a", "1 odmowa", "100,0", "25,0", "gruby blad", "6 8 9", "?", "", "75,0"]);
    assert.deepEqual(await komorki(wiersze.nth(1)),
      ["1.1b", "1 odmowa", "75,0", "18,8", "blad", "kazdy inny", "?", "+18,8", "75,0"]);
    assert.deepEqual(await komorki(wiersze.nth(9)), ["2.1-2.2", "2x 5", "100,0", "0,0", "", "", "8", "0,0", "100,0"]);
    const ostatnie = await wiersze.evaluateAll((w) => w.slice(-3).map((tr) =>
      [...tr.children].map((k) => [k.textContent, k.colSpan])));
    assert.deepEqual(ostatnie, [
      [["Od 2.8 wygrana jest poza zasiegiem: dalej liczby to szansa remisu.", 9]],
      [["2.8", 1], ["5", 1], ["100,0", 1], ["100,0", 1], ["gruby blad", 1], ["czekaj", 1], ["3", 1], ["0,0", 1],
        ["0,0", 1]],
      [["2.9-2.15", 1], ["mecz rozstrzygniety: przegrana, cokolwiek wpiszesz (tur: 7)", 8]],
    ]);
    // The rows tell all 24 turns; the chart has a point before them and one
    // after each.
    const tury = (await wiersze.evaluateAll((w) => w.map((tr) => Number(tr.dataset.tury)))).reduce((a, b) => a + b, 0);
    assert.equal(tury, 24);
    assert.equal(await okno.locator("svg .punkt").count(), 25);
    // The summary names each mistake, the entry played and the better ones.
    const podsumowanie = await okno.locator("ul.podsumowanie li").allTextContents();
    assert.deepEqual(podsumowanie.slice(0, 3), [
      "Szansa wygranej: 100,0% na starcie, 100,0% na poczatku rundy 2; wynik: przegrana.",
      "Bledy:",
      "1.1a: wpisales 1, poza zasiegiem pola 9, i tura przepadla, co kosztowalo 25,0 pkt proc. (gruby blad); " +
        "lepsze: 6, 8 albo 9.",
    ]);
    assert.equal(podsumowanie.at(-1), "Najwiekszy wplyw losu: 1.1, komputer poszedl na 5, +25,0 pkt proc.");
    // The legend beside the table: each heading with its meaning.
    assert.deepEqual(await okno.locator(".legenda dt").allTextContents(), naglowki);
    assert.equal(await okno.locator(".legenda dd").nth(4).textContent(), "blad: koszt od 5 punktow; gruby blad: od 20");
    assert.match(await okno.locator("#wstepLegendy").textContent(), /koszt i los sa w punktach procentowych/);
    // The chart: its title shown, the rounds and the draw's stretch marked.
    assert.ok(await okno.locator("figure figcaption").isVisible());
    assert.equal(await okno.locator("figure figcaption").textContent(), "Szansa wygranej po kazdej turze");
    assert.deepEqual(await okno.locator("svg .nazwaCzesci").allTextContents(), ["runda 1", "runda 2", "dalej remis"]);
    assert.deepEqual(await naruszenia(karta), []);
    assert.deepEqual(bledy, []);
    await kontekst.close();
  });

for (const [widok, jezyk] of [[{ width: 360, height: 640 }, "en-US"], [{ width: 1280, height: 800 }, "pl-PL"]]) {
  test(`the review at ${widok.width}x${widok.height} (${jezyk}): a Close at its top, a heading that stays, no wasted column, the chart on the match's range, no violations`,
    { timeout: LIMIT }, async () => {
      const { kontekst, karta, bledy } = await przegladZHistorii(widok, jezyk, 2);
      const okno = karta.locator("#oknoPrzegladu");
      // Close above the table, in sight as the review opens, and one below it.
      const zamknij = okno.locator("button.zamknij");
      assert.equal(await zamknij.count(), 2);
      assert.ok(await zamknij.first().isVisible());
      const gora = (l) => l.evaluate((e) => e.getBoundingClientRect().top);
      assert.ok(await gora(zamknij.first()) < await gora(okno.locator(".tabela")));
      assert.ok(await gora(zamknij.first()) < widok.height);
      // The scale spans 40 % to 100 %: the lowest figure is 46,5 %.
      const etykiety = await okno.locator("svg text[text-anchor='end']").allTextContents();
      assert.equal(etykiety[0], "40%");
      assert.equal(etykiety.at(-1), "100%");
      // The first column as wide as its numbers, not a third of the table.
      const [pierwsza, tabela] = await okno.locator(".tabela").evaluate((e) =>
        [e.querySelector("thead th").getBoundingClientRect().width, e.querySelector("table").getBoundingClientRect().width]);
      assert.ok(pierwsza < tabela / 5, `${pierwsza} of ${tabela}`);
      // Scrolled to its end, the table keeps its heading in sight (its
      // region made short enough to scroll, whatever the screen).
      const [naglowek, region] = await okno.locator(".tabela").evaluate((e) => {
        e.style.maxHeight = "10rem";
        e.scrollTop = e.scrollHeight;
        return [e.querySelector("thead th").getBoundingClientRect().top, e.getBoundingClientRect().top];
      });
      assert.ok(Math.abs(naglowek - region) < 2, `${naglowek} beside ${region}`);
      assert.deepEqual(await naruszenia(karta), []);
      // The top Close closes it.
      await zamknij.first().click();
      await karta.waitForSelector("#oknoPrzegladu:not([open])", { state: "attached" });
      assert.deepEqual(bledy, []);
      await kontekst.close();
    });
}
