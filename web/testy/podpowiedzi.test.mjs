// The hint, followed to a win; the master worked out off the page's
// thread, its hint and its random source; the last level chosen.
import { test } from "node:test";
import assert from "node:assert/strict";
import {
  LIMIT, adres, przegladarka, otworz, komunikaty, pole, wynikStrony, gotowa, watekWolny,
  koniecMeczu, grajDoRaportu,
} from "./wspolne.mjs";

test("the hint marks the best cell and gives the chance, and goes when switched off",
  { timeout: LIMIT }, async () => {
    const { kontekst, karta, bledy } = await otworz("?ziarno=10");
    await karta.keyboard.press("1");
    await karta.getByLabel("Podpowiedzi").check();
    await gotowa(karta);
    assert.equal(await karta.locator("#podpowiedz").textContent(),
      "Podpowiedz: pole 6 (kliknij go albo wcisnij 6); szansa wygranej 92,83%.");
    assert.equal(await karta.locator("#plansza button.najlepsze").getAttribute("data-pole"), "6");
    await karta.getByLabel("Podpowiedzi").uncheck();
    assert.ok(await karta.locator("#podpowiedz").isHidden());
    assert.equal(await karta.locator("#plansza button.najlepsze").count(), 0);
    // Switched on and off in one go: the worker's answer, which comes after,
    // marks nothing.
    await pole(karta, 6).click();
    await gotowa(karta);
    await karta.evaluate(() => {
      document.getElementById("podpowiedzi").click();
      document.getElementById("podpowiedzi").click();
    });
    await watekWolny(karta);
    assert.ok(await karta.locator("#podpowiedz").isHidden());
    assert.equal(await karta.locator("[data-podpowiedz]").count(), 0);
    assert.deepEqual(bledy, []);
    await kontekst.close();
  });

// Following the hints at the hard level wins, as the console's best play
// does: the wait is a button of its own, which the hint names.
for (const ziarno of [3, 7, 42, 4294967295]) {
  test(`level 2, seed ${ziarno}: the hints followed win, the wait by its button`,
    { timeout: LIMIT }, async () => {
      const { kontekst, karta, bledy } = await otworz(`?ziarno=${ziarno}`);
      await karta.locator("#podpowiedzi").check();
      await karta.getByRole("button", { name: /trudny/ }).click();
      let czekania = 0;
      for (let i = 0; i < 200 && !(await koniecMeczu(karta)); ++i) {
        await gotowa(karta);
        const polecany = karta.locator("[data-podpowiedz]");
        assert.equal(await polecany.count(), 1, await karta.locator("#podpowiedz").textContent());
        if ((await polecany.getAttribute("id")) === "czekaj") {
          assert.match(await karta.locator("#podpowiedz").textContent(), /^Podpowiedz: czekaj \(kliknij Czekaj albo wcisnij 0\); /);
          ++czekania;
        }
        await polecany.click();
      }
      assert.ok((await wynikStrony(karta)).includes("Wygrales."), (await wynikStrony(karta)).join("\n"));
      assert.ok(czekania > 0, "the hints never asked for the wait");
      assert.deepEqual(bledy, []);
      await kontekst.close();
    });
}

test("the master level is worked out off the page's thread, and its hint is its strategy",
  { timeout: LIMIT }, async () => {
    const { kontekst, karta, bledy } = await otworz("?ziarno=1");
    await karta.locator("#podpowiedzi").check();
    await karta.getByRole("button", { name: /mistrz/ }).click();
    await karta.waitForSelector("#gra:not([hidden])");
    assert.deepEqual(await komunikaty(karta), ["Mistrz? OK, jedziemy."]);
    assert.equal(await karta.locator("#podpowiedz").textContent(),
      "Podpowiedz: pole 6 (kliknij go albo wcisnij 6); oczekiwany wynik 50,29%.");
    assert.deepEqual(await karta.locator("#plansza button.najlepsze").evaluateAll(
      (p) => p.map((b) => b.dataset.pole)), ["6"]);
    await karta.locator("#analiza summary").click();
    assert.equal(await karta.locator("#analizaSzanse td").first().textContent(), "46,77%");
    assert.deepEqual(bledy, []);
    await kontekst.close();
  });

// Without a seed the master draws its moves from the browser's random
// source, not from one seed a match: the page asks crypto.getRandomValues
// for at least 4 bytes a move (a seed drawn once would be 4 in all), and
// the match plays to its report.
test("without a seed the master's moves come from crypto.getRandomValues", { timeout: LIMIT }, async () => {
  const kontekst = await przegladarka.newContext({ viewport: { width: 1280, height: 800 }, locale: "pl-PL" });
  await kontekst.addInitScript(() => {
    const wlasciwe = crypto.getRandomValues.bind(crypto);
    window.bajtyLosowe = 0;
    crypto.getRandomValues = (tablica) => {
      window.bajtyLosowe += tablica.byteLength;
      return wlasciwe(tablica);
    };
  });
  const karta = await kontekst.newPage();
  const bledy = [];
  karta.on("console", (w) => { if (w.type() === "error") bledy.push(w.text()); });
  karta.on("pageerror", (b) => bledy.push(String(b)));
  await karta.goto(adres);
  await karta.waitForSelector("body[data-gotowe='1']");
  const przed = await karta.evaluate(() => window.bajtyLosowe);
  await karta.getByRole("button", { name: /mistrz/ }).click();
  await karta.waitForSelector("#gra:not([hidden])");
  const wpisy = await grajDoRaportu(karta, [], (w) => pole(karta, w).click());
  const bajty = (await karta.evaluate(() => window.bajtyLosowe)) - przed;
  assert.ok(bajty >= 4 * wpisy.length, `${bajty} random bytes for ${wpisy.length} moves`);
  assert.equal((await wynikStrony(karta)).length, 3);
  assert.deepEqual(bledy, []);
  await kontekst.close();
});

// A level chosen while the master is being worked out wins; the master's
// button shows the work until it is done, and the match chosen stays.
test("the last level chosen wins over the master still being worked out", { timeout: LIMIT }, async () => {
  const { kontekst, karta, bledy } = await otworz("?ziarno=2");
  // Both clicks before the master can be ready.
  const wyglad = await karta.evaluate(() => {
    document.getElementById("poziom3").click();
    const w = [document.getElementById("poziom3").getAttribute("aria-busy"),
      getComputedStyle(document.getElementById("poziom1")).cursor];
    document.getElementById("poziom1").click();
    return w;
  });
  assert.deepEqual(wyglad, ["true", "progress"]);
  await karta.waitForSelector("#gra:not([hidden])");
  await pole(karta, 5).click();
  await gotowa(karta);
  // Until the master is ready, and a moment after.
  await karta.waitForSelector("#poziom3:not([aria-busy])", { state: "attached", timeout: LIMIT });
  await watekWolny(karta);
  assert.equal(await karta.locator("#stan").textContent(), "Poziom 1 (latwy), runda 1: uciekasz, komputer goniRuchy: 1");
  assert.ok(await karta.locator("#wyborPoziomu").isHidden());
  // The master, chosen now, is ready at once.
  await karta.goBack();
  await karta.waitForSelector("#wyborPoziomu:not([hidden])");
  await karta.locator("#poziom3").click();
  await karta.waitForSelector("#gra:not([hidden])");
  assert.match(await karta.locator("#stan").textContent(), /^Poziom 3/);
  assert.deepEqual(bledy, []);
  await kontekst.close();
});
