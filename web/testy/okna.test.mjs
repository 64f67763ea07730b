// The page's dialogs and its history: the rules, the back button, the
// review, the history's summary and chart, a storage that refuses, the
// languages, the notices and the manifest.
import { test } from "node:test";
import assert from "node:assert/strict";
import path from "node:path";
import { readFile } from "node:fs/promises";
import {
  strona, LIMIT, adres, przegladarka, wersja, otworz, komunikaty, pole, naruszenia,
  raportKonsoli, wynikStrony, gotowa, historiaStoi, grajDoRaportu,
} from "./wspolne.mjs";

// The review of a match, from the result card and from the history. The
// seeded hard match below starts from cell 9; its first figure is the
// hint's chance at the start, to the review's one decimal place.
const przegladGotowy = (karta) => karta.waitForSelector("#oknoPrzegladu[open]:not([aria-busy]) tbody tr");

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
    assert.equal(await karta.locator("#analizaSzanse td").first().textContent(), "92.83%");
    const wpisy = [1, ...(await grajDoRaportu(karta, [], (w) => pole(karta, w).click()))];
    assert.deepEqual(await wynikStrony(karta),
      raportKonsoli(2, 1, wpisy, { LC_ALL: "en_US.UTF-8", LANGUAGE: "en" }));
    assert.ok((await karta.locator("#wyniki").textContent()).startsWith("Level 1 (easy)\n  matches: 1\n"));
    // The switch turns it Polish, and the choice holds after a reload.
    await karta.locator("#jezyk").selectOption("pl");
    assert.equal(await karta.locator("#tytulHistorii").textContent(), "Historia wynikow");
    assert.equal(await karta.locator("#plansza .K").first().textContent(), "K");
    assert.equal(await karta.locator("#analizaSzanse td").first().textContent(), "92,83%");
    // The finished match's result is worded anew too.
    assert.ok((await wynikStrony(karta)).every((w) => !/caught|You/.test(w)), await wynikStrony(karta));
    await karta.reload();
    await karta.waitForSelector("body[data-gotowe='1']");
    assert.equal(await karta.locator("html").getAttribute("lang"), "pl");
    assert.ok(await karta.getByRole("button", { name: /latwy/ }).isVisible());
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
      // Rows of turns alike stand for all of them.
      const tury = (await karta.locator("#oknoPrzegladu tbody tr").evaluateAll((w) => w.map((tr) => Number(tr.dataset.tury))))
        .reduce((a, b) => a + b, 0);
      assert.ok(tury >= 4, String(tury));
      assert.equal(await karta.locator("#oknoPrzegladu svg .punkt").count(), tury + 1);
      assert.ok(await karta.locator("#oknoPrzegladu svg title").textContent());
      // The refused entry 1 is shown as itself: it lost the turn as the wait does.
      assert.equal(pierwszy[0], jezyk === "pl-PL" ? "1 odmowa" : "1 refused");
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
