// The preview's columns: side by side when the widest text of each column
// fits its share of the width; else two a line (level beside XP, above what
// is to the next level beside the hours), where that fits; else one line a
// column. Either way no number is ever cut. The widths are measured in the
// page's own font.
import { $ } from './dom.js';
import { liczba } from './jezyk.js';
import { tabela } from './wynik.js';
import { komorki, linieWiersza, ustaw_linie_wiersza, rem } from './podglad.js';

const przewijanie = $('przewijanie');

export function uloz_kolumny() {
    if (tabela === null)
        return;
    const miara = $('miara');
    const szerokosc = tekst => {
        miara.textContent = tekst;
        return miara.getBoundingClientRect().width;
    };
    const najszersze = komorki(tabela.n, tabela.najwieksza, tabela.najwieksza);
    if (tabela.n > 0)
        najszersze[2] = liczba(tabela.roznica);
    $('naglowek-godzin').hidden = najszersze.length < 4;
    const margines = 2 * 0.5 * rem() + 2;
    // A header wraps between its words, never inside one.
    miara.classList.add('naglowek');
    const slowa = [...document.querySelectorAll('#naglowki [role=columnheader]')].filter(e => !e.hidden)
        .map(e => Math.max(...e.textContent.split(/\s+/).map(szerokosc)));
    miara.classList.remove('naglowek');
    const kolumny = najszersze.map((tekst, k) => Math.ceil(Math.max(szerokosc(tekst), slowa[k] || 0) + margines));
    const dostepne = $('wiersze').clientWidth || przewijanie.clientWidth;
    // The width of each of the grid's columns with naLinie cells a line.
    const siatka = naLinie => kolumny.slice(0, naLinie)
        .map((_, k) => Math.max(...kolumny.filter((_, j) => j % naLinie === k)));
    const miesci = naLinie => siatka(naLinie).reduce((a, b) => a + b, 0) <= dostepne;
    let naLinie = kolumny.length;
    if (!miesci(naLinie))
        naLinie = miesci(2) ? 2 : 1;
    const linie = Math.ceil(kolumny.length / naLinie);
    przewijanie.style.setProperty('--kolumny', naLinie > 1
        ? siatka(naLinie).map(k => `minmax(${k}px, 1fr)`).join(' ') : '1fr');
    przewijanie.classList.toggle('waskie', linie > 1);
    przewijanie.style.setProperty('--linie', linie);
    przewijanie.setAttribute('aria-colcount', kolumny.length);
    if (linie !== linieWiersza)
        ustaw_linie_wiersza(linie);
}

new ResizeObserver(() => uloz_kolumny()).observe(przewijanie);
