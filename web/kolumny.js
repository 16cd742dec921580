// The preview's columns: the texts of a level's cells, and how the columns
// are laid out: side by side when the widest text of each column fits its
// share of the width; else two a line (level beside XP, above what is to the
// next level beside the hours), where that fits; else one line a column.
// Either way no number is ever cut. The widths come from the preview, which
// measures them in the page's own font.
import { liczba } from './jezyk.js';
import { godziny } from './godziny.js';

// Where a level's row takes two lines, its level stands out (in bold) and
// its second line, what is to the next level, is fainter (styl.css), the XP
// to the next level written as the step it is ("+49"), so that it never
// reads as the next level's numbers. (One cell a line, in the narrowest
// windows, leaves no room to spare for either.)
export const ZNAK_KROKU = '+';
export function krok_komorki(naLinie, k) {
    return naLinie === 2 && k === 2;
}

// The columns' texts of level i of a table of n levels (v its value,
// vNastepny the next level's), and the hours to it at naGodzine XP an hour
// (null: no column).
export function komorki(i, v, vNastepny, n, naGodzine) {
    const teksty = [liczba(i), liczba(v), i < n ? liczba(vNastepny - v) : '—'];
    const h = godziny(v, naGodzine);
    if (h !== null)
        teksty.push(h);
    return teksty;
}

// The layout for `dostepne` pixels: najszersze, each column's widest texts;
// slowa, the widest word of each column's header; szerokosc(tekst, klasa),
// a text's width in the cells' font ('poziom': the bold level, 'naglowek':
// a header's); margines, a cell's padding and border. Gives the cells a line
// (naLinie), the lines a row takes (linie) and the grid's columns' widths.
export function uklad_kolumn({ najszersze, slowa, szerokosc, margines, dostepne }) {
    // The columns' widths with n cells a line: the level's in bold and the
    // step's sign where a row takes more than one line.
    const kolumny = n => najszersze.map((teksty, k) => {
        const klasa = n === 2 && k === 0 ? 'poziom' : '';
        const znak = n === 2 && k === 2 ? ZNAK_KROKU : '';
        return Math.ceil(Math.max(...teksty.map(tekst => szerokosc(znak + tekst, klasa)), slowa[k] || 0) + margines);
    });
    // The width of each of the grid's columns with n cells a line.
    const siatka = n => {
        const szerokosci = kolumny(n);
        return szerokosci.slice(0, n).map((_, k) => Math.max(...szerokosci.filter((_, j) => j % n === k)));
    };
    const miesci = n => siatka(n).reduce((a, b) => a + b, 0) <= dostepne;
    let naLinie = najszersze.length;
    if (!miesci(naLinie))
        naLinie = miesci(2) ? 2 : 1;
    return { naLinie, linie: Math.ceil(najszersze.length / naLinie), siatka: siatka(naLinie) };
}
