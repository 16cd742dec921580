// The plot's points, asked of the worker for the table shown and the plot's
// width (at most two a pixel): the chosen speed's, and every speed's for
// "Compare speeds" (with the own curve's when the table is its). Asked again
// when the width changes.
import { $ } from './dom.js';
import { watek } from './watki.js';
import { tabela } from './wynik.js';
import { rysuj } from './wykres.js';
import { zapisz_widok } from './adres.js';
import { kursor, odczytaj } from './odczyt.js';

export const porownaj = $('porownaj');
// Every speed's points for the table shown, when the plot compares them
// (null: not asked for this table).
export let porownanie = null;

export function zapomnij_porownanie() {
    porownanie = null;
}

// The plot's points for its width as it stands: at most two a pixel.
export function kubelki_wykresu() {
    return Math.max(200, Math.floor($('wykres').clientWidth));
}

// The same for a plot still hidden (before the first table).
export function szerokosc_wykresu() {
    const sekcja = $('sekcja-wykresu');
    const ukryta = sekcja.hidden;
    sekcja.hidden = false;
    const kubelki = kubelki_wykresu();
    sekcja.hidden = ukryta;
    return kubelki;
}

// Every speed's points, for the table shown and the plot's width.
export function popros_o_porownanie() {
    if (tabela === null || !porownaj.checked)
        return;
    watek.postMessage({ rodzaj: 'porownanie', id: tabela.nacisniecie, krzywa: tabela.krzywa, n: tabela.n,
                        m: tabela.m, kubelki: kubelki_wykresu() });
}

// The chosen speed's points, for the table shown and the plot's width.
export function popros_o_serie() {
    watek.postMessage({ rodzaj: 'seria', id: tabela.nacisniecie, szybkosc: tabela.szybkosc, krzywa: tabela.krzywa,
                        n: tabela.n, m: tabela.m, kubelki: kubelki_wykresu() });
}

export function po_porownaniu(o) {
    if (tabela === null)
        return;
    porownanie = { nacisniecie: tabela.nacisniecie, serie: o.serie };
    rysuj(null);
}

porownaj.addEventListener('change', () => {
    po_porownaj();
    zapisz_widok();
});

export function po_porownaj() {
    if (porownaj.checked && (porownanie === null || tabela === null || porownanie.nacisniecie !== tabela.nacisniecie))
        popros_o_porownanie();
    else
        rysuj(null);
    // The reading names every speed's value while they are compared.
    if (kursor >= 0)
        odczytaj(kursor);
}

let ostatniaSzerokosc = 0;

// The width the points of a press were asked for.
export function zapamietaj_szerokosc() {
    ostatniaSzerokosc = Math.floor($('wykres').clientWidth);
}

new ResizeObserver(() => {
    const szerokosc = Math.floor($('wykres').clientWidth);
    if (tabela === null || szerokosc === ostatniaSzerokosc || szerokosc === 0)
        return;
    ostatniaSzerokosc = szerokosc;
    popros_o_serie();
    popros_o_porownanie();
}).observe($('wykres'));
