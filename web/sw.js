// Keeps the page's files for play offline. The build writes the version of
// the files into WERSJA, so that a new version of the page is a new worker,
// which fetches the new files and drops the old ones.
const WERSJA = "@WERSJA@";
const PAMIEC = `poscig-${WERSJA}`;
// What a first visit brings and keeps: the page, its modules, the core and
// every language's catalog (the build lists the modules in MODULY and the
// catalogs in KATALOGI), so that a switch of language works offline. The rules are kept once first read, so
// that a first visit stays small.
const MODULY = [@MODULY@];
const KATALOGI = [@KATALOGI@];
const PLIKI = [
  "./", "index.html", "styl.css", ...MODULY, "poscig.mjs", "poscig.wasm",
  "manifest.webmanifest", "ikona.svg", "po/jezyki.json", ...KATALOGI,
];

// Each file fetched past the HTTP cache: a server's old modification dates
// would let the browser hand over an older version's file to this one.
self.addEventListener("install", (zdarzenie) => {
  zdarzenie.waitUntil(caches.open(PAMIEC).then((pamiec) => Promise.all(PLIKI.map(async (plik) => {
    const odpowiedz = await fetch(plik, { cache: "reload" });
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

// The page's own files from the cache; the rules are kept once fetched;
// anything else comes from the network.
self.addEventListener("fetch", (zdarzenie) => {
  if (zdarzenie.request.method !== "GET") {
    return;
  }
  zdarzenie.respondWith(caches.open(PAMIEC).then(async (pamiec) => {
    const trafienie = await pamiec.match(zdarzenie.request, { ignoreSearch: true });
    if (trafienie) {
      return trafienie;
    }
    const odpowiedz = await fetch(zdarzenie.request);
    const sciezka = new URL(zdarzenie.request.url).pathname;
    if (odpowiedz.ok && /\/(readme|zasady\.\w+)\.txt$/.test(sciezka)) {
      await pamiec.put(zdarzenie.request, odpowiedz.clone());
    }
    return odpowiedz;
  }));
});
