// The preview's columns: side by side when the widest text of each column
// fits its share of the width; else two a line (level beside XP, above what
// is to the next level beside the hours), where that fits; else one line a
// column. Either way no number is ever cut. The widths are measured in the
// page's own font.
import { $ } from './dom.js';
import { liczba } from './jezyk.js';
import { tabela } from './wynik.js';
import { komorki, linieWiersza, ustaw_linie_wiersza, rem } from './podglad.js';
import { najszersze_godziny } from './godziny.js';

const przewijanie = $('przewijanie');
// Cells a line of a level's row: all of them side by side, else 2 or 1.
export let naLinie = 3;

// Where a level's row takes two lines, its level stands out (in bold) and
// its second line, what is to the next level, is fainter (styl.css), the XP
// to the next level written as the step it is ("+49"), so that it never
// reads as the next level's numbers. (One cell a line, in the narrowest
// windows, leaves no room to spare for either.)
const ZNAK_KROKU = '+';
export function krok_komorki(k) {
    return naLinie === 2 && k === 2;
}

export function uloz_kolumny() {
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
    const najszersze = komorki(tabela.n, tabela.najwieksza, tabela.najwieksza).map(tekst => [tekst]);
    if (tabela.n > 0)
        najszersze[2] = [liczba(tabela.roznica)];
    if (najszersze.length > 3)
        najszersze[3] = najszersze_godziny(tabela.najwieksza);
    $('naglowek-godzin').hidden = najszersze.length < 4;
    const margines = 2 * 0.5 * rem() + 2;
    // A header wraps between its words, never inside one.
    const slowa = [...document.querySelectorAll('#naglowki [role=columnheader]')].filter(e => !e.hidden)
        .map(e => Math.max(...e.textContent.split(/\s+/).map(slowo => szerokosc(slowo, 'naglowek'))));
    // The columns' widths with n cells a line: the level's in bold and the
    // step's sign where a row takes more than one line.
    const kolumny = n => najszersze.map((teksty, k) => {
        const klasa = n === 2 && k === 0 ? 'poziom' : '';
        const znak = n === 2 && k === 2 ? ZNAK_KROKU : '';
        return Math.ceil(Math.max(...teksty.map(tekst => szerokosc(znak + tekst, klasa)), slowa[k] || 0) + margines);
    });
    miara.className = '';
    const dostepne = $('wiersze').clientWidth || przewijanie.clientWidth;
    // The width of each of the grid's columns with n cells a line.
    const siatka = n => {
        const szerokosci = kolumny(n);
        return szerokosci.slice(0, n).map((_, k) => Math.max(...szerokosci.filter((_, j) => j % n === k)));
    };
    const miesci = n => siatka(n).reduce((a, b) => a + b, 0) <= dostepne;
    naLinie = najszersze.length;
    if (!miesci(naLinie))
        naLinie = miesci(2) ? 2 : 1;
    const linie = Math.ceil(najszersze.length / naLinie);
    przewijanie.style.setProperty('--kolumny', naLinie > 1
        ? siatka(naLinie).map(k => `minmax(${k}px, 1fr)`).join(' ') : '1fr');
    przewijanie.classList.toggle('waskie', linie > 1);
    przewijanie.classList.toggle('dwie', naLinie === 2);
    przewijanie.style.setProperty('--linie', linie);
    przewijanie.setAttribute('aria-colcount', najszersze.length);
    // The rows in sight are drawn again, in their lines' look, when the lines
    // change (and, by the callers, when the columns do).
    if (linie !== linieWiersza)
        ustaw_linie_wiersza(linie);
}

new ResizeObserver(() => uloz_kolumny()).observe(przewijanie);
