// Whole matches by click and by keyboard against the console's counts for
// the same seed and entries, refused entries, taps, and the result's words.
import { test } from "node:test";
import assert from "node:assert/strict";
import {
  LIMIT, adres, przegladarka, otworz, komunikaty, pole, raportKonsoli, wynikStrony, gotowa,
  koniecMeczu, grajDoRaportu,
} from "./wspolne.mjs";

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

test("a refused entry gives the full screen's message; at the hard level the turn goes by and the board stays",
  { timeout: LIMIT }, async () => {
    // At the hard level the turn goes by, as the message says: the computer
    // is marked as last seen, and where it may be is said, wider with each
    // turn unseen.
    const tura = "Ten ruch nie jest dozwolony; tura przepada, komputer sie ruszyl.";
    for (const [poziom, odmowa, raz, dwa, komputer] of [
      [1, "Ten ruch nie jest dozwolony.", [], [], "1K: komputer (K)"],
      [2, tura, ["Komputer moze byc teraz na jednym z pol: 1, 2, 4, 5."],
        ["Komputer moze byc teraz na jednym z pol: 1, 2, 3, 4, 5, 6, 7, 8."], "1K?: komputer (K) widziany tu ostatnio"]]) {
      const { kontekst, karta, bledy } = await otworz("?ziarno=5");
      await karta.keyboard.press(String(poziom));
      await pole(karta, 1).click();
      assert.deepEqual(await komunikaty(karta), [odmowa, ...raz]);
      assert.equal(await pole(karta, 1).textContent(), komputer);
      assert.equal(await pole(karta, 9).textContent(), "9T: ty (T)");
      // An arrow off the board is refused the same way, not taken for the wait.
      await gotowa(karta);
      await karta.keyboard.press("ArrowRight");
      assert.deepEqual(await komunikaty(karta), [odmowa, ...dwa]);
      assert.equal(await pole(karta, 1).textContent(), komputer);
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
