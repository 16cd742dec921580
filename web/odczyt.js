// The plot's reading: a level's XP, the XP to the next and the hours to it
// (with the speeds compared, every speed's XP there too), in a status region
// beside the plot; the arrows move it a pixel's worth of
// levels (at least one), Page Up and Down ten times that, Home and End to
// the ends, and the pointer moves it too.
import { $ } from './dom.js';
import { t } from './jezyk.js';
import { watek } from './watki.js';
import { ostatniaProsba } from './nacisniecie.js';
import { tabela } from './wynik.js';
import { czas_do_poziomu } from './godziny.js';
import { wykres } from './wykres.js';
import { porownaj } from './serie.js';
import { nazwa_szybkosci } from './szybkosci.js';

// The level the plot's reading is at (-1: none).
export let kursor = -1;
let prosbaOdczytu = 0;
// True while the page itself puts uPlot's cursor at the reading's level, so
// that uPlot's report of it asks for no reading of its own.
export let ustawiamKursor = false;

// A new table: no reading, and none asked for before is shown.
export function zapomnij_odczyt() {
    kursor = -1;
    ++prosbaOdczytu;
    $('odczyt').textContent = '';
    delete $('odczyt').dataset.poziom;
}

export function odczytaj(poziom) {
    if (tabela === null)
        return;
    kursor = poziom;
    watek.postMessage({ rodzaj: 'odczyt', id: ostatniaProsba, nr: ++prosbaOdczytu, szybkosc: tabela.szybkosc,
                        krzywa: tabela.krzywa, n: tabela.n, m: tabela.m, poziom, porownaj: porownaj.checked });
}

export function po_odczycie(o) {
    if (o.nr !== prosbaOdczytu || tabela === null)
        return;
    const czas = czas_do_poziomu(o.v);
    const kazdej = o.kazdej === null ? '' : t('odczytPorownania', o.kazdej.map(({ szybkosc, v }) =>
        (v === null ? t('odczytPonad', nazwa_szybkosci(szybkosc))
            : t('odczytSzybkosci', nazwa_szybkosci(szybkosc), v))).join('; '));
    $('odczyt').textContent = t('odczyt', o.poziom, o.v,
        o.vNastepny === null ? t('odczytOstatni') : t('odczytDoNastepnego', o.vNastepny - o.v),
        czas === null ? '' : t(czas.wGodzinach ? 'odczytGodzin' : 'odczytMinut', czas.tekst)) + kazdej;
    $('odczyt').dataset.poziom = o.poziom;
}

export function postaw_kursor(u) {
    ustawiamKursor = true;
    try {
        u.setCursor({ left: u.valToPos(kursor, 'x'), top: u.over.clientHeight / 2 });
    } finally {
        ustawiamKursor = false;
    }
}

$('wykres').addEventListener('keydown', e => {
    if (tabela === null || wykres === null)
        return;
    const szerokosc = Math.max(1, wykres.over.clientWidth);
    const krok = Math.max(1, Math.ceil((tabela.n + 1) / szerokosc));
    const od = kursor >= 0 ? kursor : 0;
    const ruch = { ArrowRight: krok, ArrowUp: krok, ArrowLeft: -krok, ArrowDown: -krok,
                   PageUp: 10 * krok, PageDown: -10 * krok }[e.key];
    let cel;
    if (ruch !== undefined)
        cel = kursor >= 0 ? od + ruch : 0;
    else if (e.key === 'Home')
        cel = 0;
    else if (e.key === 'End')
        cel = tabela.n;
    else
        return;
    e.preventDefault();
    odczytaj(Math.max(0, Math.min(cel, tabela.n)));
    postaw_kursor(wykres);
});
