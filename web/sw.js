// Keeps the page's files for play offline. The build writes the version of
// the files into WERSJA: every file but the page itself sits in the
// version's own folder (v/WERSJA/), and the page registers this worker with
// the version in its address, so that a new version of the page is a new
// worker, which keeps the new files and drops the old ones.
const WERSJA = "@WERSJA@";
const PAMIEC = `poscig-${WERSJA}`;
// What a first visit keeps: the page (with its style), its modules and the
// core (the build lists them). The catalogs, the rules and the review of a
// match (its module, core and words) are kept once fetched, and the page
// fetches them all at its first move, so that a first visit stays small
// and a switch of language works offline after it.
const PLIKI = [@PLIKI@];

// The page as the server last gave it, to the worker (the next version's
// worker takes its page from here).
const STRONA = "poscig-strona";

// A version's folder holds only that version's files, so what the page
// has just fetched (in the browser's HTTP cache) is taken as it is: a first
// visit brings each file once. The page itself is taken as the last
// worker got it from the server, or from the HTTP cache (a first visit), if
// it is this version's (it names this version's folder), else from the
// server.
const tejWersji = async (odpowiedz) =>
  odpowiedz?.ok && (await odpowiedz.clone().text()).includes(`v/${WERSJA}/`);

async function stronaTejWersji() {
  for (const skad of [() => caches.match("./", { cacheName: STRONA }),
    () => fetch("./", { cache: "force-cache" }), () => fetch("./", { cache: "no-store" })]) {
    const odpowiedz = await skad();
    if (await tejWersji(odpowiedz)) {
      return odpowiedz;
    }
  }
  throw new Error("the page of this version cannot be had");
}

// The new version takes over the open pages as soon as it has its files.
self.addEventListener("install", (zdarzenie) => {
  self.skipWaiting();
  zdarzenie.waitUntil(caches.open(PAMIEC).then((pamiec) => Promise.all(PLIKI.map(async (plik) => {
    const odpowiedz = plik === "./" ? await stronaTejWersji() : await fetch(plik, { cache: "force-cache" });
    if (!odpowiedz.ok) {
      throw new Error(`${plik}: ${odpowiedz.status}`);
    }
    await pamiec.put(plik, odpowiedz);
  }))).then(() => self.skipWaiting()));
});

// A page that finds this version waiting asks it to take over.
self.addEventListener("message", (zdarzenie) => {
  if (zdarzenie.data === "przejmij") {
    self.skipWaiting();
  }
});

self.addEventListener("activate", (zdarzenie) => {
  zdarzenie.waitUntil(
    caches.keys()
      .then((nazwy) => Promise.all(
        nazwy.filter((n) => n.startsWith("poscig-") && n !== PAMIEC && n !== STRONA)
          .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The page from the server, past the HTTP cache (so that a server's old
// dates never answer "not modified" with an old page), kept for the next
// version's worker, or from the cache when offline; this version's files
// from the cache, the catalogs, the rules and the review kept once fetched.
self.addEventListener("fetch", (zdarzenie) => {
  const zadanie = zdarzenie.request;
  if (zadanie.method !== "GET") {
    return;
  }
  if (zadanie.mode === "navigate") {
    zdarzenie.respondWith(fetch(zadanie.url, { cache: "no-store", credentials: "same-origin" })
      .then(async (odpowiedz) => {
        if (odpowiedz.ok && !odpowiedz.redirected) {
          await (await caches.open(STRONA)).put("./", odpowiedz.clone());
        }
        return odpowiedz;
      })
      .catch(async () => (await caches.open(PAMIEC)).match("./")));
    return;
  }
  // Another version's files (a newer page's, before its worker takes over)
  // are the browser's to fetch.
  if (!new URL(zadanie.url).pathname.includes(`/v/${WERSJA}/`)) {
    return;
  }
  zdarzenie.respondWith(caches.open(PAMIEC).then(async (pamiec) => {
    const trafienie = await pamiec.match(zadanie, { ignoreSearch: true });
    if (trafienie) {
      return trafienie;
    }
    const odpowiedz = await fetch(zadanie);
    if (odpowiedz.ok && /(zasady\.|[pP]rzeglad|\/po\/)/.test(new URL(zadanie.url).pathname)) {
      await pamiec.put(zadanie, odpowiedz.clone());
    }
    return odpowiedz;
  }));
});
