// The preview: a grid of only the rows in sight. The first row shown is kept
// as a whole number of its own, never worked back out of the scroll position,
// so any of 2147483647 levels can be put in view exactly; a list taller than
// a browser lays out is scrolled in proportion.
import { $ } from './dom.js';
import { t, ile, liczba, rozmiar } from './jezyk.js';
import { watek } from './watki.js';
import { tabela } from './wynik.js';
import { godziny } from './godziny.js';
import { uloz_kolumny, krok_komorki } from './kolumny.js';

const przewijanie = $('przewijanie');
const NAJWYZSZA_LISTA = 8000000;
let wskazany = -1;
let prosbaWierszy = 0;
let pierwszy = 0;
// The scroll position the page set itself, with the first row it stands for.
let ustawionePrzewiniecie = null;
// Lines a row takes: 1 with the columns side by side, else one a column.
export let linieWiersza = 1;

function ile_wierszy() {
    return tabela === null ? 0 : tabela.n + 1;
}

export function rem() {
    return parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
}

function wysokosc_wiersza() {
    return 1.75 * rem() * linieWiersza;
}

function wysokosc_naglowka() {
    return $('naglowki').offsetHeight;
}

function widocznych() {
    return Math.max(1, Math.floor((przewijanie.clientHeight - wysokosc_naglowka()) / wysokosc_wiersza()));
}

function najwyzszy_pierwszy() {
    return Math.max(0, ile_wierszy() - widocznych());
}

function w_skali() {
    return ile_wierszy() * wysokosc_wiersza() > NAJWYZSZA_LISTA;
}

// The columns' texts of level i (v its value, vNastepny the next level's),
// and the hours to it where an XP per hour is given.
export function komorki(i, v, vNastepny) {
    const teksty = [liczba(i), liczba(v), i < tabela.n ? liczba(vNastepny - v) : '—'];
    const h = godziny(v);
    if (h !== null)
        teksty.push(h);
    return teksty;
}

// A row's lines changed (the columns laid out anew): the list's height, and
// the same first row at the top.
export function ustaw_linie_wiersza(linie) {
    linieWiersza = linie;
    ustaw_wysokosc();
    ustaw_pierwszy(pierwszy);
}

function ustaw_wysokosc() {
    $('wysokosc').style.height = Math.min(ile_wierszy() * wysokosc_wiersza(), NAJWYZSZA_LISTA) + 'px';
}

export function pokaz_podglad() {
    linieWiersza = 0; // laid out afresh
    przewijanie.setAttribute('aria-rowcount', ile_wierszy() + 1);
    wskazany = -1;
    pierwszy = 0;
    opisz_podglad();
    uloz_kolumny();
    ustaw_pierwszy(0);
}

export function opisz_podglad() {
    $('opis-podgladu').textContent = t('opisPodgladu', tabela.n, ile(ile_wierszy(), t('wiersze')),
                                       rozmiar(tabela.dlugosc));
}

// Puts row p at the top (as far as the list goes) and the scroll bar where it stands for.
function ustaw_pierwszy(p) {
    pierwszy = Math.max(0, Math.min(p, najwyzszy_pierwszy()));
    const zakres = przewijanie.scrollHeight - przewijanie.clientHeight;
    przewijanie.scrollTop = w_skali()
        ? (najwyzszy_pierwszy() === 0 ? 0 : pierwszy / najwyzszy_pierwszy() * zakres)
        : pierwszy * wysokosc_wiersza();
    ustawionePrzewiniecie = przewijanie.scrollTop;
    odswiez_wiersze();
}

// A level into view, scrolling only as far as needed.
function w_widoku(p) {
    if (p < pierwszy)
        ustaw_pierwszy(p);
    else if (p >= pierwszy + widocznych())
        ustaw_pierwszy(p - widocznych() + 1);
    else
        odswiez_wiersze();
}

przewijanie.addEventListener('scroll', () => {
    if (tabela === null || przewijanie.scrollTop === ustawionePrzewiniecie)
        return;
    ustawionePrzewiniecie = null;
    const zakres = Math.max(1, przewijanie.scrollHeight - przewijanie.clientHeight);
    pierwszy = w_skali()
        ? Math.round(przewijanie.scrollTop / zakres * najwyzszy_pierwszy())
        : Math.floor(przewijanie.scrollTop / wysokosc_wiersza());
    pierwszy = Math.max(0, Math.min(pierwszy, najwyzszy_pierwszy()));
    requestAnimationFrame(odswiez_wiersze);
}, { passive: true });

export function odswiez_wiersze() {
    if (tabela === null)
        return;
    watek.postMessage({
        rodzaj: 'wiersze', id: ++prosbaWierszy, szybkosc: tabela.szybkosc, krzywa: tabela.krzywa, n: tabela.n, m: tabela.m,
        od: pierwszy, ile: widocznych() + 2,
    });
}

export function po_wierszach(o) {
    if (o.id !== prosbaWierszy || tabela === null)
        return;
    const wiersze = $('wiersze');
    const w = wysokosc_wiersza();
    wiersze.style.top = (wysokosc_naglowka() + (w_skali() ? przewijanie.scrollTop : o.od * w)) + 'px';
    // Which press's table the rows are of, so that nobody reads an older one's.
    wiersze.dataset.nacisniecie = tabela.nacisniecie;
    const rzedy = [];
    for (let k = 0; k < o.ile; ++k) {
        const poziom = o.od + k;
        const rzad = document.createElement('div');
        rzad.setAttribute('role', 'row');
        rzad.setAttribute('aria-rowindex', poziom + 2); // the header is row 1
        rzad.dataset.poziom = poziom;
        if (poziom === wskazany) {
            rzad.className = 'wskazany';
            rzad.id = 'wiersz-wskazany';
            rzad.setAttribute('aria-selected', 'true');
        }
        komorki(poziom, o.wartosci[k], o.wartosci[k + 1]).forEach((tekst, kolumna) => {
            const komorka = document.createElement('span');
            komorka.setAttribute('role', 'gridcell');
            komorka.textContent = tekst;
            if (krok_komorki(kolumna) && poziom < tabela.n)
                komorka.classList.add('krok');
            rzad.append(komorka);
        });
        rzedy.push(rzad);
    }
    wiersze.replaceChildren(...rzedy);
    if (rzedy.some(r => r.id === 'wiersz-wskazany'))
        przewijanie.setAttribute('aria-activedescendant', 'wiersz-wskazany');
    else
        przewijanie.removeAttribute('aria-activedescendant');
}

// The keyboard in the grid: the arrows a level, Page Up and Down a screen,
// Home and End the ends; the level moved to is highlighted.
przewijanie.addEventListener('keydown', e => {
    if (tabela === null)
        return;
    const od = wskazany >= 0 ? wskazany : pierwszy;
    const krok = { ArrowDown: 1, ArrowUp: -1, PageDown: widocznych(), PageUp: -widocznych() }[e.key];
    let cel;
    if (krok !== undefined)
        cel = wskazany >= 0 ? od + krok : od;
    else if (e.key === 'Home')
        cel = 0;
    else if (e.key === 'End')
        cel = tabela.n;
    else
        return;
    e.preventDefault();
    wskazany = Math.max(0, Math.min(cel, tabela.n));
    $('opis-podgladu').textContent = t('poziomZ', wskazany, tabela.n);
    w_widoku(wskazany);
});

function blad_skoku(tekst) {
    const pole = $('poziom-skoku');
    $('blad-skoku').textContent = tekst;
    if (tekst === '') {
        pole.removeAttribute('aria-invalid');
    } else {
        pole.setAttribute('aria-invalid', 'true');
        pole.focus();
    }
}

$('skok').addEventListener('submit', e => {
    e.preventDefault();
    if (tabela === null)
        return;
    const tekst = $('poziom-skoku').value.trim();
    if (!/^[0-9]+$/.test(tekst) || Number(tekst) > tabela.n) {
        wskazany = -1;
        blad_skoku(t('podajPoziom', tabela.n));
        odswiez_wiersze();
        return;
    }
    blad_skoku('');
    wskazany = Number(tekst);
    ustaw_pierwszy(wskazany);
    $('opis-podgladu').textContent = t('poziomZ', wskazany, tabela.n);
});
