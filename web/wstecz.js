// The browser's history under the page's dialogs: a dialog that opens takes
// an entry of its own, so that the back button closes it; a dialog closed by
// its button or by Esc takes its entry back.
//
// The step back is asked for at once, in the click or the key's own event,
// never later in the dialog's "close" event: a back pressed between the two
// would meet the dialog's entry still there, the browser would take it as the
// step that the page meant, and the page would then take none, so that one
// press was lost. Asked for at once, the page's step and the player's queue
// up in the browser in the order they came, one entry each.
//
// The page says on <body data-historia> whether its own steps are still on
// their way ("w-drodze") or have all arrived ("stoi"), for whoever must know
// that the history has settled.

let wDrodze = 0;

function oglos() {
  document.body.dataset.historia = wDrodze > 0 ? "w-drodze" : "stoi";
}

window.addEventListener("popstate", () => {
  wDrodze = Math.max(0, wDrodze - 1);
  oglos();
});

// The dialog `nazwa` has opened over the screen of the current entry.
export function otworzWpis(nazwa) {
  history.pushState({ ...history.state, okno: nazwa }, "");
}

// The dialog `nazwa` closes by the page's doing: its entry goes, if the
// history still stands on it (the back button may have taken it already).
export function zamknijWpis(nazwa) {
  if (history.state?.okno === nazwa) {
    wstecz();
  }
}

// One step back by the page's doing, announced until it has arrived.
export function wstecz() {
  ++wDrodze;
  oglos();
  history.back();
}

// The dialog `okno`, whose entry is `nazwa`, closed by Esc: the entry goes
// with it at once, as with its button.
export function zamykanyEsc(okno, nazwa) {
  okno.addEventListener("cancel", () => zamknijWpis(nazwa));
}

oglos();
