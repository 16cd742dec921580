// The workers that run the table code (watek.js): the page's own, and the
// ones a download in pieces starts.
import { odbierz } from './nacisniecie.js';

// quorvel.html carries the worker's code in itself; the served folder has watek.js.
export function nowy_watek() {
    const kod = document.getElementById('kod-watku');
    if (kod === null)
        return new Worker('watek.js');
    return new Worker(URL.createObjectURL(new Blob([kod.textContent], { type: 'text/javascript' })));
}

// The worker of the page's requests. A module's memory never shrinks, so a
// worker whose instance grew past ZWALNIAJ_OD bytes for a press is ended
// once it has answered, and a new one (with a memory of its own, small)
// takes the requests after it: the tab gives that memory back at once. A
// table of more bytes than that, once a press replaces it, is moved into the
// worker being ended rather than left for the page's garbage collector,
// which may not run for as long as the page is idle.
export const ZWALNIAJ_OD = 64 * 1024 * 1024;
export let watek = null;

export function nowy_glowny_watek() {
    if (watek !== null)
        watek.terminate();
    watek = nowy_watek();
    watek.onmessage = odbierz;
}
