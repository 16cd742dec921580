// The page's language: its words (teksty.js), and numbers and sizes as it
// writes them.
import { TEKSTY } from './teksty.js';

export let jezyk = 'pl';
const LOKALE = { pl: 'pl-PL', en: 'en-US' };
let formatLiczb = new Intl.NumberFormat(LOKALE.pl);
let formatUlamkow = new Intl.NumberFormat(LOKALE.pl, { minimumFractionDigits: 1, maximumFractionDigits: 1 });
let regulyLiczby = new Intl.PluralRules(LOKALE.pl);

export function ustaw_jezyk_slow(j) {
    jezyk = j;
    formatLiczb = new Intl.NumberFormat(LOKALE[j]);
    formatUlamkow = new Intl.NumberFormat(LOKALE[j], { minimumFractionDigits: 1, maximumFractionDigits: 1 });
    regulyLiczby = new Intl.PluralRules(LOKALE[j]);
}

export const liczba = v => formatLiczb.format(v);
// One decimal.
export const ulamek = v => formatUlamkow.format(v);

// A text in the page's language, its {0}, {1} … filled in: a number as the
// language writes it, anything else as it is. A list is given as it stands.
export function t(klucz, ...argumenty) {
    const w = TEKSTY[jezyk][klucz];
    if (typeof w !== 'string')
        return w;
    return w.replace(/\{(\d)\}/g, (_, k) => {
        const a = argumenty[k];
        return typeof a === 'number' || typeof a === 'bigint' ? liczba(a) : String(a);
    });
}

// A count with the noun in the form its number takes: formy = [one, few, many].
export function ile(n, formy) {
    const r = regulyLiczby.select(n);
    return liczba(n) + ' ' + (r === 'one' ? formy[0] : r === 'few' ? formy[1] : formy[2]);
}

// A size: bytes up to 999, else kB, MB or GB (powers of 1000) with one
// decimal, and the exact count beside it.
export function rozmiar(b) {
    if (b < 1000)
        return ile(b, t('bajty'));
    const [dzielnik, jednostka] = b < 1e6 ? [1e3, 'kB'] : b < 1e9 ? [1e6, 'MB'] : [1e9, 'GB'];
    return ulamek(Math.floor(b / dzielnik * 10) / 10) + ' ' + jednostka + ' (' + ile(b, t('bajty')) + ')';
}
