// Writes into the built page what its first paint needs in the player's
// language: the texts of the first screen (the elements marked data-t in
// index.html, data-k for a context) from every catalog, with its language's
// name and the page's description, into index.html's script; and for each
// language a manifest of its own (manifest.LANG.webmanifest) with the
// description in that language. A text without a translation stays Polish
// and is named on standard error.
//   node web/pierwszyEkran.mjs BUILT-DIR VERSIONED-DIR LANG.json...
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";

const [cel, wersja, ...katalogi] = process.argv.slice(2);
const OPIS = "Gra w berka z komputerem na planszy 3x3";
const strona = path.join(cel, "index.html");
let html = readFileSync(strona, "utf8");
const klucze = [...html.matchAll(/<\w+(\s[^>]*)?>([^<]*)(?=<)/g)]
  .filter(([, atrybuty]) => /\sdata-t(\s|$)/.test(atrybuty ?? ""))
  .map(([, atrybuty, tekst]) => {
    const kontekst = /data-k="([^"]*)"/.exec(atrybuty)?.[1];
    return kontekst ? `${kontekst}\u0004${tekst}` : tekst;
  });
const manifest = JSON.parse(readFileSync(path.join(wersja, "manifest.webmanifest"), "utf8"));
const jezyki = {};
for (const plik of katalogi) {
  const k = JSON.parse(readFileSync(plik, "utf8"));
  const wpisy = {};
  for (const klucz of klucze) {
    if (k.wpisy[klucz]) {
      wpisy[klucz] = k.wpisy[klucz][0];
    } else {
      process.stderr.write(`poscig: ${k.jezyk}: no translation of ${JSON.stringify(klucz)}\n`);
    }
  }
  const opis = k.wpisy[OPIS]?.[0] ?? OPIS;
  jezyki[k.jezyk] = { nazwa: k.nazwa, opis, wpisy };
  writeFileSync(path.join(wersja, `manifest.${k.jezyk}.webmanifest`),
    `${JSON.stringify({ ...manifest, lang: k.jezyk, description: opis }, null, 2)}\n`);
}
html = html.replace("/*@JEZYKI@*/{}", JSON.stringify(jezyki).replace(/</g, "\\u003c"));
writeFileSync(strona, html);
