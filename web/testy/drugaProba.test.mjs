// The second try at a past match's mistakes on the page, from its review:
// each mistake set again on a board of its own as the player met it (the
// computer where it was last seen), the squares and the wait as buttons,
// the answer in the dialogue's words, and the count at the end; Close and
// Esc go back to the review.
import { test } from "node:test";
import assert from "node:assert/strict";
import { LIMIT, otworz, naruszenia } from "./wspolne.mjs";

// Real matches, the newest last. A hard one with a costly wait in round 1
// and a blunder in round 2; a hard one with a blunder after a refused entry
// hid the computer; an easy one with two mistakes in round 1; an easy one
// caught at once, whose round 2 could only be drawn; a hard one won
// without a mistake.
const HISTORIA = [
  "v2 2026-01-01T11:00:00Z 2 20 18 " +
    "6556255225562552255425512551255425532555581458145818581458151256185816561511",
  "v2 2026-01-01T07:00:00Z 1 1 2 552855",
  "v2 2026-01-01T12:00:00Z 1 8 5 81754356625652555959595855",
  "v2 2026-01-01T13:00:00Z 2 2 3 6556050858083658040203030302020405",
  "v2 2026-01-01T14:00:00Z 2 3 3 6509250605115636580405",
];

// Opens the second try of the history's row `nr` (0 the newest) from its
// review, in the colour scheme `schemat`.
async function drugaProba(widok, jezyk, nr, schemat = "light") {
  const otwarta = await otworz("", widok, jezyk);
  const { karta } = otwarta;
  await karta.emulateMedia({ colorScheme: schemat });
  await karta.evaluate((wiersze) => localStorage.setItem("poscig-wyniki",
    "# poscig: historia wynikow, format 2 (wersja czas-UTC poziom ruchy-ucieczki ruchy-pogoni [przebieg])\n" +
    `${wiersze.join("\n")}\n`), HISTORIA);
  await karta.locator("#historia summary").click();
  await karta.waitForSelector("#obrazHistorii tbody tr");
  await karta.locator("#obrazHistorii tbody tr").nth(nr).locator("button").click();
  await karta.waitForSelector("#oknoPrzegladu[open]:not([aria-busy]) tbody tr");
  await karta.locator("#oknoPrzegladu button.drugaProba").click();
  await karta.waitForSelector("#oknoPrzegladu:not([aria-busy]) #bladProby");
  return otwarta;
}

// What the retry shows of a mistake: its heading, the lines about it, the
// squares as read out and the wait's button.
const mistake = (okno) => okno.evaluate((o) => ({
  naglowek: o.querySelector("#bladProby").textContent,
  wiersze: [...o.querySelectorAll(":scope > p")].map((p) => p.textContent).filter((t) => t),
  pola: [...o.querySelectorAll(".planszaProby button")].map((b) => b.textContent),
  czekaj: o.querySelector("button.czekajProby")?.textContent ?? null,
  fokus: document.activeElement.id || document.activeElement.className,
}));
const odpowiedz = (okno) => okno.locator("#odpowiedzProby p").allTextContents();
// The entries marked best once answered: the squares' numbers, and the wait.
const najlepsze = (okno) => okno.locator("button.najlepsze").evaluateAll((b) =>
  b.map((p) => p.dataset.pole ?? "czekaj"));

const PRZYPADKI = [
  {
    jezyk: "pl-PL", widok: { width: 1280, height: 800 }, schemat: "light",
    tytul: "Druga proba (szansa wygranej w %, przy najlepszej grze od tej chwili):",
    pierwszy: {
      naglowek: "Blad 1 z 2: ruch 1.2a; w meczu czekaj, koszt 10,0 pkt (blad).",
      sytuacja: "Runda 1 (uciekasz), ruchy ucieczki: 1.",
      pola: ["1: puste", "2: puste", "3: puste", "4: puste", "5K: komputer (K)", "6T: ty (T)", "7: puste",
        "8: puste", "9: puste"],
      czekaj: "Czekaj",
      // 7 is out of reach: refused, and at the hard level it is the wait.
      wpis: 7,
      odpowiedz: ["Ten ruch nie jest dozwolony.", "Nie najlepiej: czekaj, 90,0%; najlepsze: 2 3 5 6 8 9, 100,0%."],
      najlepsze: ["2", "3", "5", "6", "8", "9"],
    },
    drugi: {
      naglowek: "Blad 2 z 2: ruch 2.2; w meczu 3, koszt 90,0 pkt (gruby blad).",
      sytuacja: "Runda 2 (gonisz), ruchy pogoni: 1, ruchy ucieczki: 3.",
      wpis: 0,
      odpowiedz: ["Dobrze: czekaj, 100,0%, jest wsrod najlepszych (czekaj 5)."],
      najlepsze: ["5", "czekaj"],
    },
    koniec: "Poprawione bledy: 1 z 2.",
  },
  {
    jezyk: "en-US", widok: { width: 360, height: 640 }, schemat: "dark",
    tytul: "Second try (chance of winning in %, with best play from then on):",
    pierwszy: {
      naglowek: "Mistake 1 of 2: move 1.2a; played wait, cost 10.0 points (mistake).",
      sytuacja: "Round 1 (you run), moves so far: 1.",
      pola: ["1: empty", "2: empty", "3: empty", "4: empty", "5C: computer (C)", "6Y: you (Y)", "7: empty",
        "8: empty", "9: empty"],
      czekaj: "Wait",
      wpis: 5,
      odpowiedz: ["Good: 5, 100.0%, is among the best (2 3 5 6 8 9)."],
      najlepsze: ["2", "3", "5", "6", "8", "9"],
    },
    drugi: {
      naglowek: "Mistake 2 of 2: move 2.2; played 3, cost 90.0 points (blunder).",
      sytuacja: "Round 2 (you chase), moves so far: 1; round 1 took 3.",
      wpis: 3,
      odpowiedz: ["Not the best: 3, 10.0%; the best: wait 5, 100.0%."],
      najlepsze: ["5", "czekaj"],
    },
    koniec: "Mistakes put right: 1 of 2.",
  },
];

for (const p of PRZYPADKI) {
  test(`the second try of a hard match (${p.jezyk}, ${p.widok.width}x${p.widok.height}, ${p.schemat}): ` +
    "each mistake as it stood, " +
    "a wrong and a right answer in the dialogue's words, the count, back to the review, no violations",
  { timeout: LIMIT }, async () => {
    const { kontekst, karta, bledy } = await drugaProba(p.widok, p.jezyk, 0, p.schemat);
    const okno = karta.locator("#oknoPrzegladu");
    const wybierz = (wpis) => (wpis === 0 ? okno.locator("button.czekajProby")
      : okno.locator(`.planszaProby button[data-pole='${wpis}']`)).click();
    assert.deepEqual(await mistake(okno), {
      naglowek: p.pierwszy.naglowek, wiersze: [p.tytul, p.pierwszy.sytuacja], pola: p.pierwszy.pola,
      czekaj: p.pierwszy.czekaj, fokus: "bladProby",
    });
    assert.equal(await okno.locator("#odpowiedzProby").getAttribute("aria-live"), "polite");
    assert.deepEqual(await naruszenia(karta), []);
    assert.deepEqual(await najlepsze(okno), []);
    await wybierz(p.pierwszy.wpis);
    assert.deepEqual(await odpowiedz(okno), p.pierwszy.odpowiedz);
    assert.deepEqual(await najlepsze(okno), p.pierwszy.najlepsze);
    // Answered: the squares take no second entry, and Next has the focus.
    assert.equal(await okno.locator(".planszaProby button:disabled").count(), 9);
    assert.ok(await okno.locator("button.dalej").evaluate((b) => b === document.activeElement));
    assert.deepEqual(await naruszenia(karta), []);
    await okno.locator("button.dalej").click();
    const drugi = await mistake(okno);
    assert.deepEqual([drugi.naglowek, drugi.wiersze, drugi.fokus],
      [p.drugi.naglowek, [p.tytul, p.drugi.sytuacja], "bladProby"]);
    await wybierz(p.drugi.wpis);
    assert.deepEqual(await odpowiedz(okno), p.drugi.odpowiedz);
    assert.deepEqual(await najlepsze(okno), p.drugi.najlepsze);
    await okno.locator("button.dalej").click();
    assert.equal(await okno.locator(".koniecProby").textContent(), p.koniec);
    assert.ok(await okno.locator(".koniecProby").evaluate((e) => e === document.activeElement));
    assert.deepEqual(await naruszenia(karta), []);
    // Esc goes back to the review, the focus on the button that led away.
    await karta.keyboard.press("Escape");
    await karta.waitForSelector("#oknoPrzegladu[open] tbody tr");
    assert.ok(await okno.locator("button.drugaProba").evaluate((b) => b === document.activeElement));
    // A second try again, then its Close goes back to the review too.
    await okno.locator("button.drugaProba").click();
    await karta.waitForSelector("#oknoPrzegladu:not([aria-busy]) #bladProby");
    await okno.locator("button.zamknij").click();
    await karta.waitForSelector("#oknoPrzegladu[open] tbody tr");
    // In the review, Esc closes it.
    await karta.keyboard.press("Escape");
    await karta.waitForSelector("#oknoPrzegladu:not([open])", { state: "attached" });
    assert.deepEqual(bledy, []);
    await kontekst.close();
  });
}

test("the second try shows the computer where it was last seen, goes back to the review on the back button, " +
  "and at the easy level a square out of reach is refused and asked for again, with no wait", { timeout: LIMIT }, async () => {
  const { kontekst, karta, bledy } = await drugaProba({ width: 1280, height: 800 }, "pl-PL", 1);
  const okno = karta.locator("#oknoPrzegladu");
  assert.deepEqual(await mistake(okno), {
    naglowek: "Blad 1 z 1: ruch 2.2; w meczu 3, koszt 100,0 pkt (gruby blad).",
    wiersze: ["Druga proba (szansa wygranej w %, przy najlepszej grze od tej chwili):",
      "Runda 2 (gonisz), ruchy pogoni: 1, ruchy ucieczki: 2.",
      "Tury stracone od tej planszy: 1 (komputera nie widac)."],
    pola: ["1: puste", "2: puste", "3: puste", "4: puste", "5T: ty (T)", "6: puste", "7: puste",
      "8K?: komputer (K) widziany tu ostatnio", "9: puste"],
    czekaj: "Czekaj",
    fokus: "bladProby",
  });
  // The back button goes from the second try to the review, and from the
  // review to the page.
  await karta.goBack();
  await karta.waitForSelector("#oknoPrzegladu[open] tbody tr");
  assert.ok(await okno.locator("button.drugaProba").evaluate((b) => b === document.activeElement));
  await karta.waitForSelector("body[data-historia='stoi']", { state: "attached" });
  await karta.goBack();
  await karta.waitForSelector("#oknoPrzegladu:not([open])", { state: "attached" });
  assert.ok(await karta.locator("#wyborPoziomu").isVisible());
  await karta.locator("#obrazHistorii tbody tr").nth(1).locator("button").click();
  await karta.waitForSelector("#oknoPrzegladu[open]:not([aria-busy]) tbody tr");
  await okno.locator("button.drugaProba").click();
  await karta.waitForSelector("#oknoPrzegladu:not([aria-busy]) #bladProby");
  await okno.locator("button.czekajProby").click();
  assert.deepEqual(await odpowiedz(okno), ["Dobrze: czekaj, 100,0%, jest wsrod najlepszych (czekaj)."]);
  await okno.locator("button.dalej").click();
  assert.equal(await okno.locator(".koniecProby").textContent(), "Poprawione bledy: 1 z 1.");
  await okno.locator("button.zamknij").click();
  await okno.locator("button.zamknij").first().click();
  await karta.waitForSelector("#oknoPrzegladu:not([open])", { state: "attached" });

  // The easy match: 9 is out of reach of 4 and asked for again.
  await karta.locator("#obrazHistorii tbody tr").nth(2).locator("button").click();
  await karta.waitForSelector("#oknoPrzegladu[open]:not([aria-busy]) tbody tr");
  await okno.locator("button.drugaProba").click();
  await karta.waitForSelector("#oknoPrzegladu:not([aria-busy]) #bladProby");
  const latwy = await mistake(okno);
  assert.deepEqual([latwy.naglowek, latwy.wiersze.at(-1), latwy.czekaj],
    ["Blad 1 z 2: ruch 1.4; w meczu 5, koszt 10,5 pkt (blad).", "Runda 1 (uciekasz), ruchy ucieczki: 3.", null]);
  await okno.locator(".planszaProby button[data-pole='9']").click();
  assert.deepEqual(await odpowiedz(okno), ["Ten ruch nie jest dozwolony."]);
  assert.equal(await okno.locator(".planszaProby button:disabled").count(), 0);
  assert.ok(await okno.locator("button.dalej").isHidden());
  await okno.locator(".planszaProby button[data-pole='4']").click();
  assert.deepEqual(await odpowiedz(okno), ["Dobrze: 4, 96,3%, jest wsrod najlepszych (4 7 8)."]);
  await okno.locator("button.dalej").click();
  await okno.locator(".planszaProby button[data-pole='7']").click();
  assert.deepEqual(await odpowiedz(okno), ["Nie najlepiej: 7, 96,5%; najlepsze: 4, 97,3%."]);
  await okno.locator("button.dalej").click();
  assert.equal(await okno.locator(".koniecProby").textContent(), "Poprawione bledy: 1 z 2.");
  assert.deepEqual(bledy, []);
  await kontekst.close();
});

test("where the win is out of reach the second try says that its figures are the draw's; " +
  "a match without a mistake says it has none", { timeout: LIMIT }, async () => {
  const { kontekst, karta, bledy } = await drugaProba({ width: 1280, height: 800 }, "pl-PL", 3);
  const okno = karta.locator("#oknoPrzegladu");
  const pierwszy = await mistake(okno);
  assert.deepEqual([pierwszy.naglowek, pierwszy.wiersze.slice(1)],
    ["Blad 1 z 2: ruch 1.1; w meczu 5, koszt 21,9 pkt (gruby blad).", ["Runda 1 (uciekasz), ruchy ucieczki: 0."]]);
  await okno.locator(".planszaProby button[data-pole='5']").click();
  assert.deepEqual(await odpowiedz(okno), ["Nie najlepiej: 5, 70,9%; najlepsze: 6 8 9, 92,8%."]);
  await okno.locator("button.dalej").click();
  const drugi = await mistake(okno);
  assert.deepEqual([drugi.naglowek, drugi.wiersze.slice(1), drugi.pola[0], drugi.pola[8]],
    ["Blad 2 z 2: ruch 2.1; w meczu 2, koszt 25,0 pkt (gruby blad).",
      ["Runda 2 (gonisz), ruchy pogoni: 0, ruchy ucieczki: 1.",
        "Wygrana jest tu poza zasiegiem: liczby to szansa remisu."], "1T: ty (T)", "9K: komputer (K)"]);
  await okno.locator(".planszaProby button[data-pole='5']").click();
  assert.deepEqual(await odpowiedz(okno), ["Dobrze: 5, 25,0%, jest wsrod najlepszych (5)."]);
  await okno.locator("button.zamknij").click();
  await okno.locator("button.zamknij").first().click();
  await karta.waitForSelector("#oknoPrzegladu:not([open])", { state: "attached" });

  // A match without a mistake has nothing to try again, and says so.
  await karta.locator("#obrazHistorii tbody tr").nth(4).locator("button").click();
  await karta.waitForSelector("#oknoPrzegladu[open]:not([aria-busy]) tbody tr");
  await okno.locator("button.drugaProba").click();
  await karta.waitForSelector("#oknoPrzegladu:not([aria-busy]):not(:has(tbody)) p + p");
  assert.deepEqual(await okno.locator("p").allTextContents(),
    ["Druga proba (szansa wygranej w %, przy najlepszej grze od tej chwili):",
      "W tym meczu nie bylo bledow do poprawienia."]);
  assert.ok(await okno.locator("h2").evaluate((h) => h === document.activeElement));
  assert.deepEqual(bledy, []);
  await kontekst.close();
});
