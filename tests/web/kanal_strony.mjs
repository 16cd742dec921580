// The page's channel to its worker (web/kanal.js), in node, over a worker
// that records what it is sent and answers when told: requests numbered,
// stale answers dropped, one queued request running and one waiting, the
// worker ended and started afresh to give memory back or to stop a press,
// and the fields' checks on a worker of their own.
//   node --test tests/web/kanal_strony.mjs   (QUORVEL_STRONA: build/web, whose moduly-strony/ holds the page's modules)
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

const MODULY = join(process.env.QUORVEL_STRONA || 'build/web', 'moduly-strony');
// The served folder's case: no worker's code in the page, so watek.js.
const watki = [];
globalThis.document = { getElementById: () => null };
globalThis.Worker = class {
    constructor(adres) {
        this.adres = adres;
        this.wyslane = [];
        this.zakonczony = false;
        watki.push(this);
    }
    postMessage(wiadomosc, przenies) {
        this.wyslane.push({ wiadomosc, przenies });
    }
    terminate() {
        this.zakonczony = true;
    }
};
const { ZWALNIAJ_OD, zacznij_watek, odbieraj, popros, wyslij, zapomnij, zatrzymaj, kolejkuj, oddawaj } =
    await import(pathToFileURL(join(MODULY, 'kanal.js')).href);
zacznij_watek();

// The fields' checks' worker: the one that has been sent a check of a field.
const POLA = new Set(['wzor', 'nazwa', 'koszt']);
const jest_pol = w => w.wyslane.some(m => POLA.has(m.wiadomosc.rodzaj));
// The page's worker: the latest started of the others.
const watek = () => watki.filter(w => !jest_pol(w)).at(-1);
const watekPol = () => watki.find(jest_pol);
// The worker's answer to a request it was sent, as watek.js words it.
const odpowiedz = (prosba, o) => watek().onmessage({ data: { nr: prosba.nr, zrodlo: prosba.rodzaj, ...o } });
const wyslane = () => watek().wyslane.map(w => w.wiadomosc);
const odebrane = rodzaj => {
    const lista = [];
    odbieraj(rodzaj, o => lista.push(o));
    return lista;
};

test('each request numbered; an answer counts only while its request is the latest of its kind', () => {
    const nazwy = odebrane('nazwa');
    const wzory = odebrane('wzor');
    assert.equal(watek().adres, 'watek.js');
    const pierwsza = popros('nazwa', { nazwa: 'A' });
    const wzor = popros('wzor', { wzor: 'i' });
    const druga = popros('nazwa', { nazwa: 'Ab' });
    assert.ok(pierwsza < wzor && wzor < druga);
    const [p, w, d] = watekPol().wyslane.map(m => m.wiadomosc).slice(-3);
    assert.deepEqual([p, w, d], [{ nazwa: 'A', rodzaj: 'nazwa', nr: pierwsza }, { wzor: 'i', rodzaj: 'wzor', nr: wzor },
                                 { nazwa: 'Ab', rodzaj: 'nazwa', nr: druga }]);
    odpowiedz(p, { rodzaj: 'nazwa', poprawna: true });
    odpowiedz(w, { rodzaj: 'wzor', blad: 'DOBRY' });
    odpowiedz(d, { rodzaj: 'nazwa', poprawna: false });
    assert.deepEqual(nazwy.map(o => o.nr), [druga]);
    assert.deepEqual(wzory.map(o => o.nr), [wzor]);
    // Forgotten, the latest is stale too.
    const trzecia = popros('nazwa', { nazwa: 'B' });
    zapomnij('nazwa');
    odpowiedz(watekPol().wyslane.at(-1).wiadomosc, { rodzaj: 'nazwa', poprawna: true });
    assert.deepEqual(nazwy.map(o => o.nr), [druga]);
    assert.ok(trzecia > druga);
});

test('a queued kind: one running, one waiting, a newer one replacing the one waiting', () => {
    const wyniki = odebrane('generuj');
    const postepy = odebrane('postep');
    const przed = wyslane().length;
    for (const poziomy of ['1', '2', '3', '4', '5'])
        kolejkuj('generuj', { poziomy });
    // The first goes at once; the others wait, each replacing the one before.
    assert.deepEqual(wyslane().slice(przed).map(w => w.poziomy), ['1']);
    const pierwsza = wyslane().at(-1);
    odpowiedz(pierwsza, { rodzaj: 'postep', zapisane: 1, calosc: 2 });
    odpowiedz(pierwsza, { rodzaj: 'generuj', id: 1 });
    // The running one's answer lets the last one go, and is itself stale.
    assert.deepEqual(wyslane().slice(przed).map(w => w.poziomy), ['1', '5']);
    assert.deepEqual([wyniki.length, postepy.length], [0, 0]);
    const ostatnia = wyslane().at(-1);
    // A report of progress lets nothing go.
    kolejkuj('generuj', { poziomy: '6' });
    odpowiedz(ostatnia, { rodzaj: 'postep', zapisane: 1, calosc: 2 });
    assert.deepEqual(wyslane().slice(przed).map(w => w.poziomy), ['1', '5']);
    odpowiedz(ostatnia, { rodzaj: 'generuj', id: 5 });
    assert.deepEqual(wyslane().slice(przed).map(w => w.poziomy), ['1', '5', '6']);
    const szosta = wyslane().at(-1);
    odpowiedz(szosta, { rodzaj: 'postep', zapisane: 1, calosc: 2 });
    odpowiedz(szosta, { rodzaj: 'generuj', id: 6 });
    assert.deepEqual(postepy.map(o => o.nr), [szosta.nr]);
    assert.deepEqual(wyniki.map(o => o.poziomy ?? o.id), [6]);
    // Forgotten: the one waiting is never sent, the running one's answer dropped.
    kolejkuj('generuj', { poziomy: '7' });
    kolejkuj('generuj', { poziomy: '8' });
    zapomnij('generuj');
    odpowiedz(wyslane().at(-1), { rodzaj: 'generuj', id: 7 });
    assert.deepEqual(wyslane().slice(przed).map(w => w.poziomy), ['1', '5', '6', '7']);
    assert.equal(wyniki.length, 1);
});

test('a failed queued request lets the next go, and is told as an error of its kind', () => {
    const bledy = odebrane('blad');
    kolejkuj('generuj', { poziomy: 'x' });
    const zla = wyslane().at(-1);
    kolejkuj('generuj', { poziomy: 'y' });
    odpowiedz(zla, { rodzaj: 'blad', id: 1, opis: 'RuntimeError' });
    const nastepna = wyslane().at(-1);
    assert.equal(nastepna.poziomy, 'y');
    odpowiedz(nastepna, { rodzaj: 'blad', id: 2, opis: 'RuntimeError' });
    assert.deepEqual(bledy.map(o => [o.zrodlo, o.nr]), [['generuj', nastepna.nr]]);
});

test('memory given back: a worker grown past the bound is ended before the next request', () => {
    kolejkuj('generuj', { poziomy: 'duza' });
    const duza = wyslane().at(-1);
    kolejkuj('generuj', { poziomy: 'po niej' });
    const stary = watek();
    odpowiedz(duza, { rodzaj: 'generuj', pamiec: ZWALNIAJ_OD + 1 });
    assert.equal(stary.zakonczony, true);
    assert.notEqual(watek(), stary);
    assert.deepEqual(wyslane().map(w => w.poziomy), ['po niej']);
    // At the bound it stays.
    odpowiedz(wyslane().at(-1), { rodzaj: 'generuj', pamiec: ZWALNIAJ_OD });
    assert.equal(watek().zakonczony, false);
});

test('a buffer the page gives back goes into the worker as it is ended, for the latest answer only', () => {
    const bufor = new ArrayBuffer(8);
    const oddane = [];
    oddawaj('generuj', o => {
        oddane.push(o.id);
        return o.id === 2 ? bufor : null;
    });
    kolejkuj('generuj', { id: 1 });
    const pierwsza = wyslane().at(-1);
    kolejkuj('generuj', { id: 2 });
    const stary = watek();
    odpowiedz(pierwsza, { rodzaj: 'generuj', id: 1 });
    const druga = wyslane().at(-1);
    odpowiedz(druga, { rodzaj: 'generuj', id: 2 });
    // Asked only of the latest; the buffer moved into the worker, then it ended.
    assert.deepEqual(oddane, [2]);
    const ostatnia = stary.wyslane.at(-1);
    assert.deepEqual(ostatnia.wiadomosc, { rodzaj: 'oddaj' });
    assert.deepEqual(ostatnia.przenies, [bufor]);
    assert.equal(stary.zakonczony, true);
    assert.notEqual(watek(), stary);
    oddawaj('generuj', () => null);
});

test('a message that wants no answer goes as it is, its buffers moved', () => {
    const bufor = new ArrayBuffer(4);
    wyslij('pomiar', { n: 3 }, [bufor]);
    assert.deepEqual(watek().wyslane.at(-1), { wiadomosc: { n: 3, rodzaj: 'pomiar' }, przenies: [bufor] });
});

test('the fields\' checks go to a worker of their own, at once while a press runs', () => {
    kolejkuj('generuj', { poziomy: 'dluga' });
    const naStronie = watek().wyslane.length;
    const wzor = popros('wzor', { wzor: 'i+*2' });
    const nazwa = popros('nazwa', { nazwa: 'X' });
    const koszt = popros('koszt', { krzywa: 'i', n: 3, m: 1 });
    assert.notEqual(watekPol(), watek());
    assert.equal(watek().wyslane.length, naStronie, 'nothing of the fields sent to the page\'s worker');
    assert.deepEqual(watekPol().wyslane.slice(-3).map(m => m.wiadomosc.nr), [wzor, nazwa, koszt]);
    // Its worker is never ended with the page's.
    const pol = watekPol();
    zatrzymaj('generuj');
    assert.equal(pol.zakonczony, false);
    assert.equal(watekPol(), pol);
});

test('a press stopped: its worker ended, a fresh one takes what still waits for an answer', () => {
    const wyniki = odebrane('generuj');
    const serie = odebrane('seria');
    assert.equal(zatrzymaj('generuj'), 0, 'nothing runs: nothing stopped');
    const bezPrasy = watek();
    assert.equal(bezPrasy.zakonczony, false);
    const pierwsza = kolejkuj('generuj', { poziomy: '10000000' });
    const seria = popros('seria', { n: 5 });
    const czekajaca = kolejkuj('generuj', { poziomy: '20000000' });
    const stary = watek();
    const prasa = stary.wyslane.find(m => m.wiadomosc.nr === pierwsza).wiadomosc;
    assert.equal(zatrzymaj('generuj'), czekajaca, 'the latest press is the one stopped');
    assert.equal(stary.zakonczony, true);
    assert.notEqual(watek(), stary);
    // The fresh worker is sent the plot's request again, and neither press.
    assert.deepEqual(wyslane(), [{ n: 5, rodzaj: 'seria', nr: seria }]);
    // Whatever the old one still says of its press is dropped.
    stary.onmessage({ data: { nr: prasa.nr, zrodlo: 'generuj', rodzaj: 'generuj' } });
    assert.equal(wyniki.length, 0);
    // A press after it goes to the fresh worker at once.
    const nowa = kolejkuj('generuj', { poziomy: '10' });
    assert.deepEqual(wyslane().map(w => w.nr), [seria, nowa]);
    odpowiedz(wyslane()[0], { rodzaj: 'seria', x: [] });
    odpowiedz(wyslane()[1], { rodzaj: 'generuj', id: 3 });
    assert.deepEqual([serie.length, wyniki.length], [1, 1]);
    // Answered, the plot's request is not sent again to the worker after.
    kolejkuj('generuj', { poziomy: '11' });
    zatrzymaj('generuj');
    assert.deepEqual(wyslane(), []);
});

test('memory given back: what waited for an answer goes to the new worker', () => {
    kolejkuj('generuj', { poziomy: 'duza' });
    const duza = wyslane().at(-1);
    const wiersze = popros('wiersze', { od: 7 });
    odpowiedz(duza, { rodzaj: 'generuj', pamiec: ZWALNIAJ_OD + 1 });
    assert.deepEqual(wyslane(), [{ od: 7, rodzaj: 'wiersze', nr: wiersze }]);
    odpowiedz(wyslane()[0], { rodzaj: 'wiersze' });
});
