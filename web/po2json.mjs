// Turns a gettext catalog (po/LANG.po) into the JSON that the page loads:
// {"jezyk": "LANG", "nazwa": the language's name (its Language-Team),
//  "wpisy": {"message id": ["translation", ...]}}, a
// context joined to its id by EOT as gettext does. Untranslated and fuzzy
// messages are left out, so that the page shows the Polish text for them,
// and so are the messages that only the console shows. The review's own
// messages (those of web/przeglad.js, src/teksty/przeglad.cpp and
// src/teksty/drugaProba.cpp alone, the second try's words among them)
// are a catalog of their own, which that module loads with it, so that a
// first visit does not bring them.
//   node web/po2json.mjs po/en.po > en.json
//   node web/po2json.mjs po/en.po przeglad > en.przeglad.json
import { readFileSync } from "node:fs";
import path from "node:path";

const ZNAKI = { n: "\n", t: "\t", '"': '"', "\\": "\\", a: "\x07", b: "\b", f: "\f", r: "\r", v: "\v" };
const odcytuj = (tekst) => tekst.replace(/\\(.)/g, (_, z) => ZNAKI[z] ?? z);

function wpisy(tresc) {
  const wynik = [];
  let wpis = null;
  let pole = null;
  const zamknij = () => {
    if (wpis && pole) wynik.push(wpis);
    wpis = null;
    pole = null;
  };
  for (const wiersz of tresc.split("\n")) {
    if (wiersz.trim() === "") {
      zamknij();
      continue;
    }
    if (wiersz.startsWith("#")) {
      if (pole) zamknij();
      wpis ??= { flagi: "", miejsca: "" };
      if (wiersz.startsWith("#,")) wpis.flagi += wiersz;
      if (wiersz.startsWith("#:")) wpis.miejsca += wiersz;
      continue;
    }
    const m = /^(msgctxt|msgid|msgid_plural|msgstr(?:\[(\d+)\])?) "(.*)"$/.exec(wiersz);
    if (m) {
      wpis ??= { flagi: "", miejsca: "" };
      pole = m[1].startsWith("msgstr[") ? `msgstr${m[2]}` : m[1];
      wpis[pole] = odcytuj(m[3]);
      continue;
    }
    const ciag = /^"(.*)"$/.exec(wiersz);
    if (ciag && wpis && pole) {
      wpis[pole] += odcytuj(ciag[1]);
    }
  }
  zamknij();
  return wynik;
}

const [plik, czesc] = process.argv.slice(2);
// A message of the review alone: every place it is used is the review's.
const przegladu = (miejsca) => {
  const gdzie = miejsca.replace(/#:/g, " ").trim().split(/\s+/).map((m) => m.replace(/:\d+$/, ""));
  return gdzie.length > 0 && gdzie.every((m) => ["web/przeglad.js", "src/teksty/przeglad.cpp", "src/teksty/drugaProba.cpp"]
    .includes(m));
};
const katalog = { jezyk: path.basename(plik, ".po"), nazwa: "", wpisy: {} };
for (const w of wpisy(readFileSync(plik, "utf8"))) {
  if (w.msgid === "" && w.msgctxt === undefined) {
    // The header: the language's own name is its team's.
    katalog.nazwa = /^Language-Team: (.*)$/m.exec(w.msgstr ?? "")?.[1] ?? katalog.jezyk;
    continue;
  }
  if (!w.msgid || w.flagi.includes("fuzzy")) continue;
  // Only what the page can show: the game's words, the history's summary
  // and the page's own texts.
  if (!/ (src\/teksty\/|src\/historia\/statystyki|web\/)/.test(w.miejsca)) continue;
  if (przegladu(w.miejsca) !== (czesc === "przeglad")) continue;
  const formy = "msgid_plural" in w
    ? Object.keys(w).filter((k) => /^msgstr\d+$/.test(k)).sort().map((k) => w[k])
    : [w.msgstr];
  if (formy.some((f) => !f)) continue;
  const klucz = w.msgctxt !== undefined ? `${w.msgctxt}\u0004${w.msgid}` : w.msgid;
  katalog.wpisy[klucz] = formy;
}
process.stdout.write(JSON.stringify(katalog));
