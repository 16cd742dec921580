// What the page's views share: the list of speeds, the fields' values, the
// view's settings, the table shown, the reading; and the events by which a
// change is told. A view that changes something here announces it (oglos);
// the views that show it listen (na), in the order the page wires them.
// No page element: the views own those.
import { t } from './jezyk.js';

export const stan = {
    // The speeds and the forms as the worker lists them, the own curve's item
    // of the list and its speed in a table's settings (-1 until it says).
    lista: [],
    formy: [],
    wyborKrzywej: -1,
    szybkoscKrzywej: -1,
    // The own values' item, the page's own after the curve's (-1 until the
    // list is in): the module takes their table as the own curve's.
    wyborWartosci: -1,
    // The request's fields: the list's item (-1: none chosen), the own
    // curve's formula, the level count, the multiplier, the form, the name,
    // the own values' list.
    pola: { wybor: -1, krzywa: '', poziomy: '', mnoznik: '', forma: 0, nazwa: '', wartosci: '' },
    // How the table is looked at: the log scale, the XP per hour field's text,
    // the speeds compared.
    widok: { log: false, godziny: '', porownaj: false },
    // The number of the page's latest press (0: none yet), and whether it is
    // still to answer (weighed, waiting or running).
    prosba: 0,
    wTrakcie: false,
    // The last press's answer, and the table of the last press that made one:
    // its settings, its length in bytes, and its bytes when the page holds it
    // whole (null: in pieces).
    wynik: null,
    tabela: null,
    // The latest answer about the formula field's text: { wzor, blad ('DOBRY'
    // or why not), znak (1-based), opisy (the words in each language) }.
    wzor: null,
    // The plot's points for the table shown ({ x, y, szerokosc }) and every
    // speed's when compared ({ nacisniecie, serie }; null: not asked for it).
    punkty: null,
    porownanie: null,
    // The level the plot's reading is at (-1: none).
    kursor: -1,
};

const sluchacze = new Map();

// fn(szczegoly) on every announcement of zdarzenie, after those before it.
export function na(zdarzenie, fn) {
    if (!sluchacze.has(zdarzenie))
        sluchacze.set(zdarzenie, []);
    sluchacze.get(zdarzenie).push(fn);
}

// Tells every listener of zdarzenie, one after another, before it returns.
export function oglos(zdarzenie, szczegoly) {
    for (const fn of sluchacze.get(zdarzenie) ?? [])
        fn(szczegoly);
}

// The own curve chosen in the list.
export function wybrana_krzywa() {
    return stan.wyborKrzywej >= 0 && stan.pola.wybor === stan.wyborKrzywej;
}

// The own values chosen in the list.
export function wybrane_wartosci() {
    return stan.wyborWartosci >= 0 && stan.pola.wybor === stan.wyborWartosci;
}

// The formula field's text, as the module read it, when it could (else null).
export function dobry_wzor() {
    const o = stan.wzor;
    return o !== null && o.wzor === stan.pola.krzywa && o.blad === 'DOBRY' ? stan.pola.krzywa : null;
}

// A speed of a table's settings by the name its list item has. The own
// curve's place holds the own values too: the table shown says which.
export function nazwa_szybkosci(szybkosc) {
    if (szybkosc !== stan.szybkoscKrzywej)
        return stan.lista[szybkosc - 1].pozycja;
    const krzywa = stan.tabela?.krzywa ?? null;
    return t(krzywa !== null && typeof krzywa === 'object' ? 'wlasneWartosci' : 'wlasnaKrzywa');
}
