// The plot's points, asked of the worker for the table shown and the plot's
// width (at most two a pixel): the chosen speed's, and every speed's for
// "Compare speeds" (with the own curve's when the table is its). Asked again
// when the width changes. The points are asked for the table shown, under
// its press's number: drawn while that table is shown, even with a newer
// press on its way, and never over the table of a press that has answered
// since.
import { stan, na, oglos } from '../stan.js';
import { popros, odbieraj } from '../kanal.js';

const $ = id => document.getElementById(id);
let porownaj = null;

// The plot's points for its width as it stands: at most two a pixel.
function kubelki_wykresu() {
    return Math.max(200, Math.floor($('wykres').clientWidth));
}

// The same for a plot still hidden (before the first table).
function szerokosc_wykresu() {
    const sekcja = $('sekcja-wykresu');
    const ukryta = sekcja.hidden;
    sekcja.hidden = false;
    const kubelki = kubelki_wykresu();
    sekcja.hidden = ukryta;
    return kubelki;
}

// Every speed's points, for the table shown and the plot's width.
function popros_o_porownanie() {
    const tabela = stan.tabela;
    if (tabela === null || !stan.widok.porownaj)
        return;
    popros('porownanie', { id: tabela.nacisniecie, krzywa: tabela.krzywa, n: tabela.n, m: tabela.m,
                           kubelki: kubelki_wykresu() });
}

// The chosen speed's points, for the table shown and the plot's width.
function popros_o_serie() {
    const tabela = stan.tabela;
    popros('seria', { id: tabela.nacisniecie, szybkosc: tabela.szybkosc, krzywa: tabela.krzywa, n: tabela.n,
                      m: tabela.m, kubelki: kubelki_wykresu() });
}

const dla_tabeli = o => stan.tabela !== null && o.id === stan.tabela.nacisniecie;

function po_serii(o) {
    if (!dla_tabeli(o))
        return;
    stan.punkty = { x: o.x, y: o.y, szerokosc: o.x.length };
    oglos('punkty');
}

function po_porownaniu(o) {
    if (!dla_tabeli(o))
        return;
    stan.porownanie = { nacisniecie: stan.tabela.nacisniecie, serie: o.serie };
    oglos('punkty');
}

function po_porownaj() {
    const { porownanie, tabela } = stan;
    if (stan.widok.porownaj && (porownanie === null || tabela === null || porownanie.nacisniecie !== tabela.nacisniecie))
        popros_o_porownanie();
    else
        oglos('punkty');
    // The reading names every speed's value while they are compared.
    oglos('porownaj');
}

let ostatniaSzerokosc = 0;

// A new table, drawn from the points its press brought; the speeds
// compared asked for.
function po_tabeli(o) {
    stan.porownanie = null;
    if (o.x)
        stan.punkty = { x: o.x, y: o.y, szerokosc: o.x.length };
    oglos('punkty');
    popros_o_porownanie();
    // A plot that changed its width while the press was made has its points
    // asked for again, for the width it has now.
    ostatniaSzerokosc = Math.floor($('wykres').clientWidth);
    if (o.kubelki !== kubelki_wykresu())
        popros_o_serie();
}

export function zacznij_serie() {
    porownaj = $('porownaj');
    stan.widok.porownaj = porownaj.checked;
    porownaj.addEventListener('change', () => {
        stan.widok.porownaj = porownaj.checked;
        po_porownaj();
        oglos('widok');
    });
    // Compared or not, from the address: drawn by the press that follows.
    na('widok_z_adresu', () => {
        porownaj.checked = stan.widok.porownaj;
    });
    na('nacisniecie', ({ prosba }) => {
        prosba.kubelki = szerokosc_wykresu();
    });
    na('tabela', po_tabeli);
    odbieraj('seria', po_serii);
    odbieraj('porownanie', po_porownaniu);
    new ResizeObserver(() => {
        const szerokosc = Math.floor($('wykres').clientWidth);
        if (stan.tabela === null || szerokosc === ostatniaSzerokosc || szerokosc === 0)
            return;
        ostatniaSzerokosc = szerokosc;
        popros_o_serie();
        popros_o_porownanie();
    }).observe($('wykres'));
}
