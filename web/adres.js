// The request in the address, read and written as text: ?speed=fast&levels=100&multiplier=3
// (or ?curve=5*i^2*m&… for the own curve; and &format=, &name= where set),
// and what is set to look at the table (scale=log, xp-per-hour=5000,
// compare=1), each left out at its default. No page element: the address
// view hands in the entry's text and the page's settings.
import { xp_na_godzine } from './godziny.js';
import { MAKS, NAJWIECEJ_POZIOMOW } from './granice.js';

// The view's settings into parametry (URLSearchParams), each left out at its
// default: the linear scale, no XP per hour (or one the field refuses), the
// chosen speed alone. widok: { log, godziny (the field's text), porownaj }.
export function ustaw_widok(parametry, widok) {
    const wartosci = {
        scale: widok.log ? 'log' : null,
        'xp-per-hour': xp_na_godzine(widok.godziny) === null ? null : widok.godziny.trim(),
        compare: widok.porownaj ? '1' : null,
    };
    for (const [klucz, wartosc] of Object.entries(wartosci)) {
        if (wartosc === null)
            parametry.delete(klucz);
        else
            parametry.set(klucz, wartosc);
    }
}

// The query of a press's entry ("?…"): pola as the page holds its fields
// ({ wybor, krzywa, poziomy, mnoznik, forma, nazwa }), with the speeds and
// forms of the list (their words and names) and the own curve's item; then
// the view, and the language when the entry shown names one.
export function adres_nacisniecia(pola, { lista, formy, wyborKrzywej }, widok, jezyk) {
    const parametry = new URLSearchParams();
    // The own values, the item after the curve's, are the table as written:
    // no level count nor multiplier goes with them, as with quorvel-cli --values.
    const bWartosci = wyborKrzywej >= 0 && pola.wybor === wyborKrzywej + 1;
    if (wyborKrzywej >= 0 && pola.wybor === wyborKrzywej)
        parametry.set('curve', pola.krzywa);
    else if (bWartosci)
        parametry.set('values', pola.wartosci ?? '');
    else if (pola.wybor >= 0 && pola.wybor < lista.length)
        parametry.set('speed', lista[pola.wybor].slowo);
    if (!bWartosci) {
        parametry.set('levels', pola.poziomy);
        parametry.set('multiplier', pola.mnoznik);
    }
    if (pola.forma > 0)
        parametry.set('format', formy[pola.forma].nazwa);
    if (pola.nazwa !== '')
        parametry.set('name', pola.nazwa);
    ustaw_widok(parametry, widok);
    if (jezyk !== null)
        parametry.set('lang', jezyk);
    return '?' + parametry.toString();
}

// The entry's query with its press as it was and the view as it is now set
// ('' when nothing is left).
export function adres_widoku(zapytanie, widok) {
    const parametry = new URLSearchParams(zapytanie);
    ustaw_widok(parametry, widok);
    const tekst = parametry.toString();
    return tekst === '' ? '' : '?' + tekst;
}

// The entry's query with the language set.
export function adres_jezyka(zapytanie, jezyk) {
    const parametry = new URLSearchParams(zapytanie);
    parametry.set('lang', jezyk);
    return '?' + parametry.toString();
}

// The language the entry names (pl or en), else the browser's: Polish for any
// Polish, English for anything else.
export function jezyk_adresu(zapytanie, jezykPrzegladarki) {
    const z = new URLSearchParams(zapytanie).get('lang');
    if (z === 'pl' || z === 'en')
        return z;
    return /^pl\b/i.test(jezykPrzegladarki || '') ? 'pl' : 'en';
}

// A speed by its word or its list item, in any case (-1: none).
function szybkosc_z_adresu(lista, tekst) {
    const szukany = tekst.trim().toLowerCase();
    return lista.findIndex(s => s.slowo.toLowerCase() === szukany || s.pozycja.toLowerCase() === szukany);
}

// Reads an entry's query. widok is the view as it is set now: a parameter
// left out is its default, a value the page cannot use leaves that setting
// as it was. Gives the view to set, the fields of the request (null: the
// entry holds none to press; its krzywa undefined where the field is left as
// it is) and the values the page could not use, as [parameter, value].
// (Maps, not objects: the address may name anything, "constructor" too.)
export function czytaj_adres(zapytanie, { lista, formy, wyborKrzywej }, widok) {
    const parametry = new URLSearchParams(zapytanie);
    const nieuzyte = [];
    const nowy = { ...widok };
    const skala = new Map([['log', true], ['linear', false]]).get((parametry.get('scale') ?? 'linear').toLowerCase());
    if (skala === undefined)
        nieuzyte.push(['scale', parametry.get('scale')]);
    else
        nowy.log = skala;
    const godziny = parametry.get('xp-per-hour') ?? '';
    if (godziny.trim() !== '' && xp_na_godzine(godziny) === null)
        nieuzyte.push(['xp-per-hour', godziny]);
    else
        nowy.godziny = godziny;
    const porownac = new Map([['1', true], ['0', false]]).get(parametry.get('compare') ?? '0');
    if (porownac === undefined)
        nieuzyte.push(['compare', parametry.get('compare')]);
    else
        nowy.porownaj = porownac;
    if (parametry.has('lang') && !['pl', 'en'].includes(parametry.get('lang')))
        nieuzyte.push(['lang', parametry.get('lang')]);
    if (!['speed', 'curve', 'values', 'levels', 'multiplier'].some(p => parametry.has(p)))
        return { widok: nowy, pola: null, nieuzyte };
    const pola = {};
    // The own values in place of a speed or a curve, as they stand, for the
    // press to refuse an item the module cannot read; what goes beside them
    // is what the page does not use, as quorvel-cli refuses it beside --values.
    if (parametry.has('values')) {
        for (const p of ['speed', 'curve', 'levels', 'multiplier'])
            if (parametry.has(p))
                nieuzyte.push([p, parametry.get(p)]);
        pola.wybor = wyborKrzywej + 1;
        pola.wartosci = parametry.get('values');
        pola.poziomy = '';
        pola.mnoznik = '';
    } else if (parametry.has('curve')) {
        // The own curve in place of a speed, its formula as it stands, for the
        // press to refuse one the module cannot read; a speed beside it is one
        // the page does not use, as quorvel-cli takes only one of the two.
        if (parametry.has('speed'))
            nieuzyte.push(['speed', parametry.get('speed')]);
        pola.wybor = wyborKrzywej;
        pola.krzywa = parametry.get('curve');
    } else {
        const szybkosc = parametry.has('speed') ? szybkosc_z_adresu(lista, parametry.get('speed')) : -1;
        if (parametry.has('speed') && szybkosc < 0)
            nieuzyte.push(['speed', parametry.get('speed')]);
        pola.wybor = szybkosc;
    }
    // A number past its field's bound is told too, and still goes into the
    // field, for the press to refuse as the window would (left out, the empty
    // field would be taken as 0 and make a table).
    for (const [pole, klucz, granica] of parametry.has('values') ? []
        : [['poziomy', 'levels', NAJWIECEJ_POZIOMOW], ['mnoznik', 'multiplier', MAKS]]) {
        pola[pole] = parametry.get(klucz) ?? '';
        if (/^[0-9]+$/.test(pola[pole]) && BigInt(pola[pole]) > granica)
            nieuzyte.push([klucz, pola[pole]]);
    }
    const forma = parametry.has('format')
        ? formy.findIndex(f => f.nazwa === parametry.get('format').toLowerCase()) : 0;
    if (forma < 0)
        nieuzyte.push(['format', parametry.get('format')]);
    pola.forma = Math.max(0, forma);
    // As it stands, for the press to refuse a name its rule does not take.
    pola.nazwa = parametry.get('name') ?? '';
    return { widok: nowy, pola, nieuzyte };
}

// A value as the status region shows it: its first 40 characters (whole
// characters, never half of one), and "…" where it was longer.
const NAJDLUZSZA_WARTOSC = 40;
export function skrocona(wartosc) {
    const znaki = [...wartosc];
    return znaki.length > NAJDLUZSZA_WARTOSC ? znaki.slice(0, NAJDLUZSZA_WARTOSC).join('') + '…' : wartosc;
}
