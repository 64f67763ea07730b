// Keeps the page's files for play offline. The build writes the version of
// the files into WERSJA: every file but the page itself sits in the
// version's own folder (v/WERSJA/), and the page registers this worker with
// the version in its address, so that a new version of the page is a new
// worker, which keeps the new files and drops the old ones.
const WERSJA = "@WERSJA@";
const PAMIEC = `poscig-${WERSJA}`;
// What a first visit keeps: the page, its style and modules, the core, the
// manifests, the icon and every language's catalog (the build lists them),
// so that a switch of language works offline. The rules are kept once read,
// so that a first visit stays small.
const PLIKI = [@PLIKI@];

// A version's folder holds only that version's files, so what the page
// has just fetched (in the browser's HTTP cache) is taken as it is: a first
// visit brings each file once. The page itself is the one that the browser
// last fetched from the server (every fetch of it goes past the HTTP
// cache, and the browser keeps what it got), which is the page that
// registered this version.
self.addEventListener("install", (zdarzenie) => {
  zdarzenie.waitUntil(caches.open(PAMIEC).then((pamiec) => Promise.all(PLIKI.map(async (plik) => {
    const odpowiedz = await fetch(plik, { cache: "force-cache" });
    if (!odpowiedz.ok) {
      throw new Error(`${plik}: ${odpowiedz.status}`);
    }
    await pamiec.put(plik, odpowiedz);
  }))).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (zdarzenie) => {
  zdarzenie.waitUntil(
    caches.keys()
      .then((nazwy) => Promise.all(
        nazwy.filter((n) => n.startsWith("poscig-") && n !== PAMIEC).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The page from the server, past the HTTP cache (so that a server's old
// dates never answer "not modified" with an old page), or from the cache
// when offline; the version's files from the cache, the rules kept once
// fetched; anything else from the network.
self.addEventListener("fetch", (zdarzenie) => {
  const zadanie = zdarzenie.request;
  if (zadanie.method !== "GET") {
    return;
  }
  if (zadanie.mode === "navigate") {
    zdarzenie.respondWith(fetch(zadanie.url, { cache: "reload", credentials: "same-origin" })
      .catch(async () => (await caches.open(PAMIEC)).match("./")));
    return;
  }
  zdarzenie.respondWith(caches.open(PAMIEC).then(async (pamiec) => {
    const trafienie = await pamiec.match(zadanie, { ignoreSearch: true });
    if (trafienie) {
      return trafienie;
    }
    const odpowiedz = await fetch(zadanie);
    const sciezka = new URL(zadanie.url).pathname;
    if (odpowiedz.ok && sciezka.includes(`/v/${WERSJA}/zasady.`)) {
      await pamiec.put(zadanie, odpowiedz.clone());
    }
    return odpowiedz;
  }));
});
