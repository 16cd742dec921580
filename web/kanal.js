// The one way to the page's worker (watek.js), which runs the table code.
// Every request is numbered (nr), and every answer carries its request's
// number and kind (zrodlo): an answer to a request that is no longer the
// latest of its kind speaks of something since replaced, and is dropped
// here. A view takes its own kinds of answer (odbieraj); nothing here knows
// what any view does with them.
//
// A module's memory never shrinks, so a worker whose instance grew past
// ZWALNIAJ_OD bytes for a queued request is ended once it has answered, and a
// new one (with a memory of its own, small) takes the requests after it: the
// tab gives that memory back at once.
//
// The field's checks as they are typed (the formula, the name) go to a
// worker of their own, which no press ever holds: they answer at once while
// the page's worker makes a table of minutes. A press can be stopped
// (zatrzymaj): the page's worker is ended and a fresh one takes the
// requests that were still waiting for an answer.
export const ZWALNIAJ_OD = 64 * 1024 * 1024;

let watek = null;
let watekPol = null;
let numer = 0;
// The latest request of each kind (its number; -1: forgotten).
const ostatnie = new Map();
const odbiorcy = new Map();
// Kinds of queued requests: the one the worker is making (its number, 0:
// none), the one that waits for it, and what gives a buffer back first.
const kolejki = new Map();
// The kinds the fields' worker answers.
const RODZAJE_POL = new Set(['wzor', 'nazwa', 'koszt']);
// The page's worker's requests, other than queued ones, not yet answered:
// the latest of each kind, sent again to a worker that takes its place.
const otwarte = new Map();

// A worker of the table code: quorvel.html carries the worker's code in
// itself; the served folder has watek.js. (A download in pieces and the own
// curve's target field start workers of their own.)
export function nowy_watek() {
    const kod = document.getElementById('kod-watku');
    if (kod === null)
        return new Worker('watek.js');
    return new Worker(URL.createObjectURL(new Blob([kod.textContent], { type: 'text/javascript' })));
}

// The page's worker, ended (when there is one) and started afresh; the
// requests still waiting for an answer are sent to the new one.
export function zacznij_watek() {
    if (watek !== null)
        watek.terminate();
    watek = nowy_watek();
    watek.onmessage = e => odbierz(e.data);
    for (const prosba of otwarte.values())
        watek.postMessage(prosba);
}

function watek_dla(rodzaj) {
    if (!RODZAJE_POL.has(rodzaj))
        return watek;
    if (watekPol === null) {
        watekPol = nowy_watek();
        watekPol.onmessage = e => odbierz(e.data);
    }
    return watekPol;
}

// fn(answer) for every answer of this kind that is not stale; 'blad' for a
// request the worker failed on (its kind in zrodlo).
export function odbieraj(rodzaj, fn) {
    if (!odbiorcy.has(rodzaj))
        odbiorcy.set(rodzaj, []);
    odbiorcy.get(rodzaj).push(fn);
}

// A request; any answer to an earlier one of its kind is dropped from now on.
export function popros(rodzaj, dane) {
    const nr = ++numer;
    ostatnie.set(rodzaj, nr);
    const prosba = { ...dane, rodzaj, nr };
    if (!RODZAJE_POL.has(rodzaj))
        otwarte.set(rodzaj, prosba);
    watek_dla(rodzaj).postMessage(prosba);
    return nr;
}

// A message that wants no answer, its buffers moved with it.
export function wyslij(rodzaj, dane, przenies) {
    watek.postMessage({ ...dane, rodzaj }, przenies);
}

// The latest request of a kind forgotten, and a queued one waiting dropped:
// whatever answers them now is stale.
export function zapomnij(rodzaj) {
    ostatnie.set(rodzaj, -1);
    otwarte.delete(rodzaj);
    if (kolejki.has(rodzaj))
        kolejki.get(rodzaj).czeka = null;
}

// The queued request of a kind stopped, the one running and the one
// waiting: the page's worker is ended mid-press and a fresh one started.
// Returns the number of the request stopped (0: none was running or
// waiting, and nothing is ended).
export function zatrzymaj(rodzaj) {
    const kolejka = kolejki.get(rodzaj);
    if (kolejka === undefined || (kolejka.wTrakcie === 0 && kolejka.czeka === null))
        return 0;
    const nr = kolejka.czeka !== null ? kolejka.czeka.nr : kolejka.wTrakcie;
    kolejka.wTrakcie = 0;
    kolejka.czeka = null;
    ostatnie.set(rodzaj, -1);
    zacznij_watek();
    return nr;
}

// A request the worker takes only once the one of its kind before has
// answered: a newer one replaces the one waiting, so quick clicks cost two
// at most, never one for each click.
export function kolejkuj(rodzaj, dane) {
    const kolejka = kolejka_rodzaju(rodzaj);
    const nr = ++numer;
    ostatnie.set(rodzaj, nr);
    kolejka.czeka = { ...dane, rodzaj, nr };
    wyslij_czekajaca(kolejka);
    return nr;
}

// For the latest answer of a queued kind, before the next request is sent:
// oddaj(answer) may give a buffer the page holds (else null), which is moved
// into the worker as it is ended, rather than left for the page's garbage
// collector, which may not run for as long as the page is idle.
export function oddawaj(rodzaj, oddaj) {
    kolejka_rodzaju(rodzaj).oddaj = oddaj;
}

function kolejka_rodzaju(rodzaj) {
    if (!kolejki.has(rodzaj))
        kolejki.set(rodzaj, { wTrakcie: 0, czeka: null, oddaj: () => null });
    return kolejki.get(rodzaj);
}

function wyslij_czekajaca(kolejka) {
    if (kolejka.wTrakcie !== 0 || kolejka.czeka === null)
        return;
    kolejka.wTrakcie = kolejka.czeka.nr;
    watek.postMessage(kolejka.czeka);
    kolejka.czeka = null;
}

function odbierz(o) {
    const aktualna = o.nr === ostatnie.get(o.zrodlo);
    const kolejka = kolejki.get(o.zrodlo);
    const odpowiedz = o.rodzaj === o.zrodlo || o.rodzaj === 'blad';
    if (odpowiedz && otwarte.has(o.zrodlo) && otwarte.get(o.zrodlo).nr === o.nr)
        otwarte.delete(o.zrodlo);
    // The queued request's own answer (not a report of its progress) lets
    // the next one go.
    if (kolejka !== undefined && o.nr === kolejka.wTrakcie && odpowiedz) {
        const stara = aktualna && o.rodzaj !== 'blad' ? kolejka.oddaj(o) : null;
        if (stara !== null)
            watek.postMessage({ rodzaj: 'oddaj' }, [stara]);
        if (o.pamiec > ZWALNIAJ_OD || stara !== null)
            zacznij_watek();
        kolejka.wTrakcie = 0;
        wyslij_czekajaca(kolejka);
    }
    if (!aktualna)
        return;
    for (const fn of odbiorcy.get(o.rodzaj) ?? [])
        fn(o);
}
