// What depends on how the server answers: offline play, a new version on
// the hosts that a page meets, and the bytes of a first visit. These tests
// change the server's answers, so they have this file to themselves.
import { test } from "node:test";
import assert from "node:assert/strict";
import {
  LIMIT, wersja, NOWA, stanSerwera, otworz, pole, gotowa, grajDoRaportu,
} from "./wspolne.mjs";

const PODSUMOWANIE_DWOCH = "Poziom 1 (latwy)\n" +
  "  mecze: 2\n" +
  "  wygrane: 0 (0,0%)\n" +
  "  remisy: 0 (0,0%)\n" +
  "  przegrane: 2 (100,0%)\n" +
  "  najdluzsza ucieczka (ruchy): 5\n" +
  "  najszybsze zlapanie (ruchy): 12\n" +
  "  obecna seria: przegrane, 2 z rzedu\n" +
  "  ostatnie wyniki (+ wygrana, = remis, - przegrana): --\n" +
  "Poziom 2 (trudny): brak meczow\n";

test("the history sums up two matches as --wyniki does, after a reload too; works offline",
  { timeout: LIMIT }, async () => {
    const { kontekst, karta, bledy } = await otworz("?ziarno=2");
    assert.equal(await karta.locator("#wyniki").textContent(), "Brak zapisanych wynikow.\n");
    for (let mecz = 0; mecz < 2; ++mecz) {
      if (mecz === 0) await karta.keyboard.press("1");
      else await karta.getByRole("button", { name: "Jeszcze raz" }).click();
      await grajDoRaportu(karta, [], (w) => pole(karta, w).click());
    }
    const podsumowanie = await karta.locator("#wyniki").textContent();
    assert.ok(podsumowanie.startsWith(PODSUMOWANIE_DWOCH), podsumowanie);
    await karta.evaluate(() => navigator.serviceWorker.ready);
    // What the moves fetched for later has come.
    await karta.waitForSelector("body[data-zapas='jest']", { state: "attached" });
    await karta.reload();
    await karta.waitForSelector("body[data-gotowe='1']");
    assert.ok((await karta.locator("#wyniki").textContent()).startsWith(PODSUMOWANIE_DWOCH));
    // The Polish rules, read once online, are kept.
    await karta.locator("#zasady").click();
    await karta.waitForSelector("#oknoZasad[open]");
    await karta.locator("#zamknijZasady").click();
    await karta.waitForFunction(() => history.state?.okno !== "zasady");
    // Offline, the page comes from the service worker's cache and plays.
    await kontekst.setOffline(true);
    stanSerwera.niedostepny = true;
    await karta.reload();
    await karta.waitForSelector("body[data-gotowe='1']");
    await karta.getByRole("button", { name: /latwy/ }).click();
    await pole(karta, 5).click();
    assert.equal(await pole(karta, 5).textContent().then((a) => a.slice(0, 1)), "5");
    assert.equal(await karta.locator("#stan").textContent().then((s) => s.includes("Ruchy: 1")), true);
    // Every catalog is kept once a move was made: the language switches
    // offline too. The English rules, never read, are said to come once
    // online, and the Polish ones, kept, are shown meanwhile.
    assert.ok(await karta.evaluate(async (w) => Boolean(await caches.match(`v/${w}/po/en.json`)), wersja));
    await karta.locator("#jezyk").selectOption("en");
    await karta.waitForFunction(() => document.documentElement.lang === "en");
    assert.equal(await karta.locator("#stan").textContent(),
      "Level 1 (easy), round 1: you run, the computer chasesMoves: 1");
    await karta.locator("#zasady").click();
    await karta.waitForSelector("#oknoZasad[open]");
    assert.match(await karta.locator("#tekstZasad").textContent(),
      /^The rules in this language will be available once the page is online; below are the rules in Polish\.Poscig to gra w berka/);
    assert.equal(await karta.locator("#tekstZasad > div").getAttribute("lang"), "pl");
    stanSerwera.niedostepny = false;
    await kontekst.setOffline(false);
    // Only the English rules, never read, failed to come.
    assert.deepEqual(bledy.filter((b) => !/^Failed to load resource: net::ERR_FAILED$/.test(b)), []);
    await kontekst.close();
  });

// A release on a host that sends old dates: with no ETag (and "not
// modified" to the old date), with a weak ETag of size and date, or with a
// year's caching. One reload brings the new page, its new worker and its
// files; the new version's cache holds only its own files (the rules read
// before come anew), and the old version's goes.
for (const [nazwa, t] of [["old dates and no ETag", "stare"], ["weak ETags", "slabe"],
  ["a year's caching", "rok"]]) {
  test(`a new version replaces the kept files on a host with ${nazwa}`, { timeout: LIMIT }, async () => {
    stanSerwera.tryb = t;
    try {
      const otwarta = await otworz();
      const { kontekst, bledy } = otwarta;
      let karta = otwarta.karta;
      await karta.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { polling: 100 });
      // The rules, read once, are kept.
      await karta.locator("#zasady").click();
      await karta.waitForSelector("#oknoZasad[open]");
      await karta.locator("#zamknijZasady").click();
      await karta.waitForFunction(() => history.state?.okno !== "zasady");
      assert.ok(await karta.evaluate((w) => caches.match(`v/${w}/zasady.pl.html`).then(Boolean), wersja));
      assert.deepEqual((await karta.evaluate(() => caches.keys())).filter((c) => c !== "poscig-strona"), [`poscig-${wersja}`]);
      // A match with hints, the worker of exact solutions loaded (a reload
      // while that worker is still loading can leave chromium's old service
      // worker busy, and the new one waiting, for minutes).
      await karta.locator("#podpowiedzi").check();
      await karta.keyboard.press("1");
      await gotowa(karta);
      stanSerwera.nowaWersja = true;
      await karta.reload();
      await karta.waitForSelector("body[data-gotowe='1']");
      // The page and its module are the new version's from the first reload.
      assert.match(await karta.evaluate(() => document.querySelector("script[type=module]").src),
        new RegExp(`/v/${NOWA}/gra\\.js$`));
      // The new worker installed: its cache holds the new version's files
      // (until the test's budget runs out).
      const kept = (plik) => karta.evaluate(async ([p, n]) =>
        (await (await caches.open(`poscig-${n}`)).match(p))?.text(), [plik, NOWA]);
      await karta.evaluate(async (n) => {
        for (;;) {
          const r = await navigator.serviceWorker.getRegistration();
          if ((r?.waiting ?? r?.active)?.scriptURL.endsWith(`v=${n}`)) return;
          await new Promise((dalej) => setTimeout(dalej, 100));
        }
      }, NOWA);
      assert.match(await kept(`v/${NOWA}/gra.js`), new RegExp(NOWA));
      assert.match(await kept("./"), new RegExp(`v/${NOWA}/gra\\.js`));
      assert.doesNotMatch(await kept("./"), new RegExp(wersja));
      // Then it takes over, and the old version's files go: at once, or
      // (chromium may keep the old worker busy with this tab, and the new
      // one waiting) once the tab is left and the page opened anew, as a
      // player's next visit would.
      const przejal = (k, czas) => k.waitForFunction(
        (n) => navigator.serviceWorker.controller?.scriptURL.endsWith(`sw.js?v=${n}`),
        NOWA, { polling: 100, timeout: czas });
      try {
        await przejal(karta, 15000);
      } catch {
        const gdzie = karta.url();
        await karta.close();
        karta = await kontekst.newPage();
        await karta.goto(gdzie);
        await karta.waitForSelector("body[data-gotowe='1']");
        await przejal(karta, LIMIT);
      }
      await karta.evaluate(async (n) => {
        while ((await caches.keys()).filter((c) => c !== "poscig-strona").join() !== `poscig-${n}`) {
          await new Promise((dalej) => setTimeout(dalej, 100));
        }
      }, NOWA);
      // The new version's rules, once read, are the new version's.
      await karta.locator("#zasady").click();
      await karta.waitForSelector("#oknoZasad[open]");
      assert.match(await karta.locator("#tekstZasad").textContent(), new RegExp(NOWA));
      assert.match(await kept(`v/${NOWA}/zasady.pl.html`), new RegExp(NOWA));
      // Offline, the new version plays.
      await kontekst.setOffline(true);
      stanSerwera.niedostepny = true;
      await karta.reload();
      await karta.waitForSelector("body[data-gotowe='1']");
      assert.match(await karta.evaluate(() => document.querySelector("script[type=module]").src), new RegExp(NOWA));
      await karta.keyboard.press("1");
      await pole(karta, 5).click();
      assert.match(await karta.locator("#stan").textContent(), /Ruchy: 1$|runda 1: 1\)$/);
      stanSerwera.niedostepny = false;
      await kontekst.setOffline(false);
      assert.deepEqual(bledy, []);
      await kontekst.close();
    } finally {
      stanSerwera.nowaWersja = false;
      stanSerwera.niedostepny = false;
      stanSerwera.tryb = "stare";
    }
  });
}

// A first visit brings each file once, compressed, within its budget: the
// page, its modules, the core, the worker, and what the worker keeps
// besides (the manifest, the icon), as the server's log counts them; the
// catalogs of other languages wait for the first move.
test("a first visit brings each file once, within 64 KB with gzip", { timeout: LIMIT }, async () => {
  stanSerwera.gzip = true;
  stanSerwera.dziennik = [];
  try {
    const { kontekst, karta, bledy } = await otworz();
      await karta.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { polling: 100 });
    // The worker for the exact solutions, started while the page is idle.
    await karta.keyboard.press("1");
    await karta.locator("#podpowiedzi").check();
    await gotowa(karta);
    const razy = {};
    for (const { sciezka } of stanSerwera.dziennik) razy[sciezka] = (razy[sciezka] ?? 0) + 1;
    const bajty = stanSerwera.dziennik.reduce((suma, w) => suma + w.bajty, 0);
    assert.deepEqual(Object.entries(razy).filter(([, n]) => n > 1), [], JSON.stringify(stanSerwera.dziennik));
    assert.ok(bajty <= 64 * 1024, `${bajty} B: ${JSON.stringify(stanSerwera.dziennik)}`);
    for (const plik of ["/", "/sw.js", `/v/${wersja}/poscig.wasm`]) {
      assert.equal(razy[plik], 1, plik);
    }
    // A Polish player's first screen waits for no other language.
    assert.equal(razy[`/v/${wersja}/po/en.json`], undefined);
    console.log(`a first visit: ${bajty} B in ${stanSerwera.dziennik.length} requests`);
    assert.deepEqual(bledy, []);
    await kontekst.close();
  } finally {
    stanSerwera.gzip = false;
  }
});
