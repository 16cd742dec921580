// The preview: a grid of only the rows in sight. The first row shown is kept
// as a whole number of its own, never worked back out of the scroll position,
// so any of 2147483647 levels can be put in view exactly; a list taller than
// a browser lays out is scrolled in proportion. Its columns are laid out
// (kolumny.js) from the widths of their texts measured in the page's own font.
import { t, ile, liczba, rozmiar } from '../jezyk.js';
import { xp_na_godzine, najszersze_godziny } from '../godziny.js';
import { komorki, krok_komorki, uklad_kolumn } from '../kolumny.js';
import { stan, na } from '../stan.js';
import { popros, odbieraj } from '../kanal.js';

const $ = id => document.getElementById(id);
let przewijanie = null;
const NAJWYZSZA_LISTA = 8000000;
let wskazany = -1;
let pierwszy = 0;
// The scroll position the page set itself, with the first row it stands for.
let ustawionePrzewiniecie = null;
// Lines a row takes: 1 with the columns side by side, else one a column.
let linieWiersza = 1;
// Cells a line of a level's row: all of them side by side, else 2 or 1.
let naLinie = 3;

function ile_wierszy() {
    return stan.tabela === null ? 0 : stan.tabela.n + 1;
}

function rem() {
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

// The columns' texts of level i of the table shown.
function komorki_poziomu(i, v, vNastepny) {
    return komorki(i, v, vNastepny, stan.tabela.n, xp_na_godzine(stan.widok.godziny));
}

// The columns laid out for the width the rows have now.
function uloz_kolumny() {
    const tabela = stan.tabela;
    if (tabela === null)
        return;
    const miara = $('miara');
    // The width of a text, in the font of miara's class (none: a cell's).
    const szerokosc = (tekst, klasa) => {
        miara.className = klasa || '';
        miara.textContent = tekst;
        return miara.getBoundingClientRect().width;
    };
    // The widest text of each column, each of those the column may hold.
    const najszersze = komorki_poziomu(tabela.n, tabela.najwieksza, tabela.najwieksza).map(tekst => [tekst]);
    if (tabela.n > 0)
        najszersze[2] = [liczba(tabela.roznica)];
    if (najszersze.length > 3)
        najszersze[3] = najszersze_godziny(tabela.najwieksza, xp_na_godzine(stan.widok.godziny));
    $('naglowek-godzin').hidden = najszersze.length < 4;
    // A header wraps between its words, never inside one.
    const slowa = [...document.querySelectorAll('#naglowki [role=columnheader]')].filter(e => !e.hidden)
        .map(e => Math.max(...e.textContent.split(/\s+/).map(slowo => szerokosc(slowo, 'naglowek'))));
    const uklad = uklad_kolumn({ najszersze, slowa, szerokosc, margines: 2 * 0.5 * rem() + 2,
                                 dostepne: $('wiersze').clientWidth || przewijanie.clientWidth });
    miara.className = '';
    naLinie = uklad.naLinie;
    przewijanie.style.setProperty('--kolumny', naLinie > 1
        ? uklad.siatka.map(k => `minmax(${k}px, 1fr)`).join(' ') : '1fr');
    przewijanie.classList.toggle('waskie', uklad.linie > 1);
    przewijanie.classList.toggle('dwie', naLinie === 2);
    przewijanie.style.setProperty('--linie', uklad.linie);
    przewijanie.setAttribute('aria-colcount', najszersze.length);
    // The rows in sight are drawn again, in their lines' look, when the lines
    // change (and, by the callers, when the columns do).
    if (uklad.linie !== linieWiersza)
        ustaw_linie_wiersza(uklad.linie);
}

// A row's lines changed (the columns laid out anew): the list's height, and
// the same first row at the top.
function ustaw_linie_wiersza(linie) {
    linieWiersza = linie;
    ustaw_wysokosc();
    ustaw_pierwszy(pierwszy);
}

function ustaw_wysokosc() {
    $('wysokosc').style.height = Math.min(ile_wierszy() * wysokosc_wiersza(), NAJWYZSZA_LISTA) + 'px';
}

function pokaz_podglad() {
    linieWiersza = 0; // laid out afresh
    przewijanie.setAttribute('aria-rowcount', ile_wierszy() + 1);
    wskazany = -1;
    pierwszy = 0;
    opisz_podglad();
    uloz_kolumny();
    ustaw_pierwszy(0);
}

function opisz_podglad() {
    $('opis-podgladu').textContent = t('opisPodgladu', stan.tabela.n, ile(ile_wierszy(), t('wiersze')),
                                       rozmiar(stan.tabela.dlugosc));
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

function po_przewinieciu() {
    if (stan.tabela === null || przewijanie.scrollTop === ustawionePrzewiniecie)
        return;
    ustawionePrzewiniecie = null;
    const zakres = Math.max(1, przewijanie.scrollHeight - przewijanie.clientHeight);
    pierwszy = w_skali()
        ? Math.round(przewijanie.scrollTop / zakres * najwyzszy_pierwszy())
        : Math.floor(przewijanie.scrollTop / wysokosc_wiersza());
    pierwszy = Math.max(0, Math.min(pierwszy, najwyzszy_pierwszy()));
    requestAnimationFrame(odswiez_wiersze);
}

function odswiez_wiersze() {
    const tabela = stan.tabela;
    if (tabela === null)
        return;
    popros('wiersze', {
        szybkosc: tabela.szybkosc, krzywa: tabela.krzywa, n: tabela.n, m: tabela.m, od: pierwszy, ile: widocznych() + 2,
    });
}

function po_wierszach(o) {
    const tabela = stan.tabela;
    if (tabela === null)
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
        komorki_poziomu(poziom, o.wartosci[k], o.wartosci[k + 1]).forEach((tekst, kolumna) => {
            const komorka = document.createElement('span');
            komorka.setAttribute('role', 'gridcell');
            komorka.textContent = tekst;
            if (krok_komorki(naLinie, kolumna) && poziom < tabela.n)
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
function po_klawiszu(e) {
    const tabela = stan.tabela;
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
}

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

function skocz(e) {
    e.preventDefault();
    const tabela = stan.tabela;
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
}

export function zacznij_podglad() {
    przewijanie = $('przewijanie');
    przewijanie.addEventListener('scroll', po_przewinieciu, { passive: true });
    przewijanie.addEventListener('keydown', po_klawiszu);
    $('skok').addEventListener('submit', skocz);
    new ResizeObserver(() => uloz_kolumny()).observe(przewijanie);
    odbieraj('wiersze', po_wierszach);
    na('tabela', pokaz_podglad);
    na('godziny', () => {
        $('naglowek-godzin').hidden = xp_na_godzine(stan.widok.godziny) === null;
        if (stan.tabela === null)
            return;
        uloz_kolumny();
        odswiez_wiersze();
    });
    na('jezyk', () => {
        if (stan.tabela === null)
            return;
        opisz_podglad();
        uloz_kolumny();
        odswiez_wiersze();
    });
}
