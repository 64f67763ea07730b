// Works out the master level's equilibrium off the page's thread, only when
// the player first chooses that level, and hands the numbers over.
import utworzModul from "./poscig.mjs";

const modul = await utworzModul();
const dane = modul.rozwiazMistrza();
postMessage(dane, [dane.buffer]);
