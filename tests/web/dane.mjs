// The facts of the tests' one table (tests/przypadki.json) and the page's
// own lists of speeds and forms, as the page's tests read them, and what
// follows from them. The lists are the module's (its exports, from the
// program's tables), so that a new row of a table turns one test red, the
// one that holds the module's lists against the facts (modul_tabel.mjs), and
// its row in the facts makes it green; without a built module (QUORVEL_STRONA)
// they are the facts'.
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { instancja, tekst as tekst_z } from './rdzen_w_node.mjs';

export const DANE = JSON.parse(readFileSync(new URL('../przypadki.json', import.meta.url), 'utf8'));

// The rows of the facts that the page offers ("strona" among "frontendy").
export const SZYBKOSCI_DANYCH = DANE.szybkosci.filter(s => s.frontendy.includes('strona'));
export const FORMY_DANYCH = DANE.formy.filter(f => f.frontendy.includes('strona'));

// The page's speeds ({slowo, pozycja, stala, potega}) and forms ({nazwa,
// plik}) as the module exports them, in its list's order.
export function tabele_modulu(plik) {
    const r = instancja(new WebAssembly.Module(readFileSync(plik)));
    const tekst = p => tekst_z(r, p);
    const szybkosci = [], formy = [];
    for (let k = 0; k < r.strona_ile_szybkosci(); ++k)
        szybkosci.push({ slowo: tekst(r.strona_slowo_szybkosci(k)), pozycja: tekst(r.strona_pozycja_szybkosci(k)),
                         stala: r.strona_stala_szybkosci(k), potega: r.strona_potega_szybkosci(k) });
    for (let k = 0; k < r.strona_ile_form(); ++k)
        formy.push({ nazwa: tekst(r.strona_nazwa_formy(k)), plik: tekst(r.strona_plik_formy(k)) });
    return { szybkosci, formy };
}

export const MODUL = join(process.env.QUORVEL_STRONA || 'build/web', 'quorvel.wasm');
const TABELE = existsSync(MODUL) ? tabele_modulu(MODUL) : { szybkosci: SZYBKOSCI_DANYCH, formy: FORMY_DANYCH };
export const SZYBKOSCI = TABELE.szybkosci;
// The page's list item (0 the first) of the speed with that word: tests name
// a speed by its word, so a row put before it moves no test onto another.
export function wybor_strony(slowo) {
    const k = SZYBKOSCI.findIndex(s => s.slowo === slowo);
    if (k < 0)
        throw new Error(`the page offers no speed ${slowo}`);
    return k;
}
export const FORMY = TABELE.formy;
export const KRZYWE = DANE.krzywe;

// A speed's word (quorvel-cli --speed, the address) by its item in the list.
export const SLOWO_SZYBKOSCI = Object.fromEntries(SZYBKOSCI.map(s => [s.pozycja, s.slowo]));

// The formula's functions (the names that take a value), in the order the
// program lists them.
export const FUNKCJE_WZORU = DANE.nazwy_wzoru.filter(n => n.argumenty > 0).map(n => n.nazwa);
// And its item by its word.
export const POZYCJA_SZYBKOSCI = Object.fromEntries(SZYBKOSCI.map(s => [s.slowo, s.pozycja]));

// The fields' checks: the speed's word (null: none chosen), the fields as
// typed and the press's outcome.
export const SPRAWDZENIA_POL = DANE.sprawdzenia_pol;

// A field's text: a string, or pieces one after another, each a string or
// [a string, how many times].
export function tekst_pola(pole) {
    return typeof pole === 'string' ? pole : pole.map(k => typeof k === 'string' ? k : k[0].repeat(k[1])).join('');
}

// What the plot and its legend show of the speeds beside a table of levels 0
// to n with multiplier m: a speed whose values stay within a Pawn cell is
// drawn and named, one past it only named as past it.
const MAKS = 2147483647n;

// A speed's true value at level i (a BigInt).
export function wartosc_szybkosci(s, i, m) {
    return BigInt(s.stala) * BigInt(i) ** BigInt(s.potega) * BigInt(m);
}

// The highest level whose value with multiplier 1 still fits a Pawn cell.
export function najwiekszy_poziom(s) {
    let n = Math.floor((2147483647 / s.stala) ** (1 / s.potega));
    while (wartosc_szybkosci(s, n + 1, 1) <= MAKS)
        ++n;
    while (wartosc_szybkosci(s, n, 1) > MAKS)
        --n;
    return n;
}

// The speeds drawn beside a table of levels 0 to n: their list items.
export function serie_szybkosci(n, m) {
    return SZYBKOSCI.filter(s => wartosc_szybkosci(s, n, m) <= MAKS).map(s => s.pozycja);
}

// The legend's items of the speeds: the list item, or poza(item) for a speed past a cell.
export function legenda_szybkosci(n, m, poza) {
    return SZYBKOSCI.map(s => wartosc_szybkosci(s, n, m) <= MAKS ? s.pozycja : poza(s.pozycja));
}

// The reading of every speed at level i: "Fast Exp: 25 XP; Normal Exp: ponad
// 2147483647; …", each value written by liczba, one past a cell as ponad.
export function odczyt_szybkosci(i, m, liczba, ponad) {
    return SZYBKOSCI.map(s => {
        const v = wartosc_szybkosci(s, i, m);
        return `${s.pozycja}: ${v <= MAKS ? liczba(v) + ' XP' : ponad}`;
    });
}
