// The plot: XP against level from the worker's points (at most two a pixel),
// the chosen speed's or, compared, every speed's. Its colours are the page's
// (light or dark). It takes the focus: the arrows move the reading a
// pixel's worth of levels (at least one), Page Up and Down ten times that,
// Home and End to the ends, and the pointer moves it too.
import { t, ile, liczba } from '../jezyk.js';
import { CZCIONKA_OSI, CZCIONKA_OPISU, CALKOWITE, podzialki_poziomow, czy_potega_10 } from '../osie.js';
import { stan, na, oglos, nazwa_szybkosci } from '../stan.js';

const $ = id => document.getElementById(id);
let wykres = null;
// True while the page itself puts uPlot's cursor at the reading's level, so
// that uPlot's report of it asks for no reading of its own.
let ustawiamKursor = false;

let miaraWykresu = null;
function szerokosc_napisu(tekst) {
    if (miaraWykresu === null)
        miaraWykresu = document.createElement('canvas').getContext('2d');
    miaraWykresu.font = CZCIONKA_OSI;
    return miaraWykresu.measureText(tekst).width;
}

// The level axis's ticks, spaced by the width of its widest label.
function podzialki_osi_poziomow(u, os, min, max) {
    return podzialki_poziomow(min, max, u.bbox.width / uPlot.pxRatio || u.width,
                              szerokosc_napisu(liczba(Math.round(max))) + 12);
}

function skala_logarytmiczna() {
    return document.querySelector('input[name=skala]:checked').value === 'logarytmiczna';
}

function postaw_kursor(u) {
    ustawiamKursor = true;
    try {
        u.setCursor({ left: u.valToPos(stan.kursor, 'x'), top: u.over.clientHeight / 2 });
    } finally {
        ustawiamKursor = false;
    }
}

function kolory() {
    const s = getComputedStyle(document.documentElement);
    const k = n => s.getPropertyValue(n).trim();
    return { linia: k('--wykres-linia'), wypelnienie: k('--wykres-wypelnienie'), osie: k('--tekst'), siatka: k('--siatka'),
             inne: [k('--wykres-inna-1'), k('--wykres-inna-2'), k('--wykres-inna-3')] };
}

function rysuj() {
    const { tabela, punkty, porownanie } = stan;
    if (punkty === null || tabela === null)
        return;
    const log = stan.widok.log;
    // A logarithmic scale has no place for 0: those points are left out, and
    // the level axis starts at the first level above 0.
    const y = log ? Array.from(punkty.y, v => (v > 0 ? v : null)) : punkty.y;
    const pierwszyDodatni = log ? tabela.pierwszyDodatni : 0;
    const dodatnie = !log || pierwszyDodatni >= 0;
    const najwiekszaY = punkty.y.length ? punkty.y[punkty.y.length - 1] : 0;
    const zakresX = [dodatnie ? pierwszyDodatni : 0, Math.max(tabela.n, (dodatnie ? pierwszyDodatni : 0) + 1)];
    const k = kolory();
    // The chosen speed alone, or every speed in the list's order (the own
    // curve last, when the table is its), the others fainter; a speed whose
    // values do not fit a Pawn cell is only named.
    const bezZer = w => (log ? Array.from(w, v => (v > 0 ? v : null)) : w);
    let dane = [punkty.x, y];
    let serie = [{ label: nazwa_szybkosci(tabela.szybkosc), stroke: k.linia, width: 2,
                   fill: log ? undefined : k.wypelnienie }];
    const legenda = [];
    if (stan.widok.porownaj && porownanie !== null && porownanie.nacisniecie === tabela.nacisniecie) {
        const tabele = [];
        serie = [];
        let inna = 0;
        porownanie.serie.forEach(p => {
            const wybrana = p.szybkosc === tabela.szybkosc;
            const kolor = wybrana ? k.linia : k.inne[inna++ % k.inne.length];
            const nazwa = nazwa_szybkosci(p.szybkosc);
            if (p.x.length === 0) {
                legenda.push([t('pozaZakresem', nazwa), null]);
                return;
            }
            legenda.push([nazwa, kolor]);
            tabele.push([p.x, bezZer(p.y)]);
            serie.push({ label: nazwa, stroke: kolor, width: wybrana ? 2 : 1.5, spanGaps: true,
                         fill: wybrana && !log ? k.wypelnienie : undefined });
        });
        dane = uPlot.join(tabele);
    }
    pokaz_legende(legenda);
    const etykiety = { x: [], y: [] };
    const opisz = (os, formatuj) => (u, podzialki) => {
        const teksty = podzialki.map(v => (v === null ? '' : formatuj(v)));
        etykiety[os] = podzialki.map((v, i) => [v, teksty[i]]).filter(([, tekst]) => tekst !== '');
        return teksty;
    };
    const poczatek = performance.now();
    let narysowany = false;
    if (wykres !== null)
        wykres.destroy();
    const pole = $('wykres');
    const os = { font: CZCIONKA_OSI, labelFont: CZCIONKA_OPISU, stroke: k.osie, grid: { stroke: k.siatka, width: 1 },
                 ticks: { stroke: k.siatka, width: 1 } };
    wykres = new uPlot({
        width: Math.max(120, pole.clientWidth),
        height: 300,
        pxAlign: 0, // a smooth curve rather than one snapped to whole pixels
        scales: {
            x: { time: false, range: () => zakresX },
            y: log
                ? { distr: 3, log: 10, range: (u, min, max) => (dodatnie ? uPlot.rangeLog(min, max, 10, true) : [1, 10]) }
                : { range: (u, min, max) => (max > 0 ? uPlot.rangeNum(0, max, 0.05, true) : [0, 1]) },
        },
        axes: [
            { ...os, label: t('poziom'), splits: podzialki_osi_poziomow, values: opisz('x', liczba) },
            { ...os, label: 'XP', incrs: CALKOWITE, space: 30,
              size: (u, wartosci) => Math.ceil(Math.max(24, ...(wartosci || []).map(szerokosc_napisu))) + 18,
              values: opisz('y', v => (!log || czy_potega_10(v) ? liczba(v) : '')) },
        ],
        legend: { show: false },
        // A line at the level read out: where the pointer is, or where the
        // arrow keys moved it.
        cursor: { show: true, x: true, y: false, points: { show: false }, drag: { x: false, y: false, setScale: false } },
        series: [{}, ...serie],
        // uPlot draws once its setup is done, after the constructor returns.
        hooks: { setCursor: [u => {
            if (ustawiamKursor || u.cursor.left == null || u.cursor.left < 0)
                return;
            oglos('kursor', Math.max(0, Math.min(tabela.n, Math.round(u.posToVal(u.cursor.left, 'x')))));
        }], ready: [u => {
            if (stan.kursor >= 0)
                postaw_kursor(u);
        }], draw: [u => {
            pole.dataset.serie = JSON.stringify(u.series.slice(1).map(s => s.label));
            // Where each tick's label stands, in CSS pixels, for whoever checks them.
            pole.dataset.etykietyX = JSON.stringify(etykiety.x.map(([v, tekst]) => {
                const srodek = u.valToPos(v, 'x');
                return [v, srodek - szerokosc_napisu(tekst) / 2, srodek + szerokosc_napisu(tekst) / 2];
            }));
            pole.dataset.etykietyY = JSON.stringify(etykiety.y.map(([v]) => {
                const srodek = u.valToPos(v, 'y');
                return [v, srodek - 7, srodek + 7];
            }));
            pole.dataset.zakresX = zakresX.join(' ');
            if (!narysowany)
                performance.measure('wykres', { start: poczatek, detail: { punkty: punkty.x.length, log } });
            narysowany = true;
        }] },
    }, dane, pole);
    $('opis-wykresu').textContent = (tabela.n + 1 > punkty.x.length ? t('opisPunktow', ile(punkty.x.length, t('punkty'))) + ' ' : '') +
        (dodatnie ? '' : t('wszystkieZera'));
}


function pokaz_legende(legenda) {
    const lista = $('legenda');
    lista.hidden = legenda.length === 0;
    lista.replaceChildren(...legenda.map(([tekst, kolor]) => {
        const pozycja = document.createElement('li');
        if (kolor !== null) {
            const probka = document.createElement('span');
            probka.className = 'probka';
            probka.setAttribute('aria-hidden', 'true');
            probka.style.background = kolor;
            pozycja.append(probka);
        }
        pozycja.append(tekst);
        return pozycja;
    }));
}

function po_klawiszu(e) {
    const tabela = stan.tabela;
    if (tabela === null || wykres === null)
        return;
    const szerokosc = Math.max(1, wykres.over.clientWidth);
    const krok = Math.max(1, Math.ceil((tabela.n + 1) / szerokosc));
    const kursor = stan.kursor;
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
    oglos('kursor', Math.max(0, Math.min(cel, tabela.n)));
    postaw_kursor(wykres);
}

export function zacznij_wykres() {
    stan.widok.log = skala_logarytmiczna();
    for (const przelacznik of document.querySelectorAll('input[name=skala]')) {
        przelacznik.addEventListener('change', () => {
            stan.widok.log = skala_logarytmiczna();
            rysuj();
            oglos('widok');
        });
    }
    $('wykres').addEventListener('keydown', po_klawiszu);
    // The scale from the address: drawn by the press that follows.
    na('widok_z_adresu', () => {
        const wartosc = stan.widok.log ? 'logarytmiczna' : 'liniowa';
        document.querySelector(`input[name=skala][value=${wartosc}]`).checked = true;
    });
    na('punkty', rysuj);
    na('jezyk', rysuj);
    matchMedia('(prefers-color-scheme: dark)').addEventListener('change', rysuj);
    // A zoom that leaves the plot as wide in CSS pixels (the page is narrower
    // than the window) or a screen of another density changes no width to
    // observe: the plot is drawn again at the new ratio, which uPlot has taken
    // by the time it tells of it, else it stays scaled from the old one.
    window.addEventListener('dppxchange', rysuj);
}
