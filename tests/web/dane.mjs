// The facts of the tests' one table (tests/przypadki.json) as the page's
// tests read them: the speeds, the forms and the formula's names, and what
// follows from them, so that a new speed or form is a row of the table and
// nothing here.
import { readFileSync } from 'node:fs';

export const DANE = JSON.parse(readFileSync(new URL('../przypadki.json', import.meta.url), 'utf8'));
export const SZYBKOSCI = DANE.szybkosci;
export const FORMY = DANE.formy;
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
