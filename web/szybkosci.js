// The speeds and the forms of the table code, as its worker lists them: the
// speeds' words, items and formulas, the forms' names with their files', and
// the own curve's place in the list and its speed in a table's settings.
// Once they are in, the page is ready, and a request in the address presses.
import { $ } from './dom.js';
import { t } from './jezyk.js';
import { z_adresu, powiedz_o_nieuzytych } from './adres.js';
import { nacisnij } from './nacisniecie.js';
import { pomoc } from './pomoc.js';
import { pokaz_pole_krzywej } from './krzywa.js';

export let LISTA = [];
export let FORMY = [];
// The list's item of the own curve (after "none chosen": its option is one
// further) and the speed of its table's settings; -1 until the worker says.
export let WYBOR_KRZYWEJ = -1;
export let SZYBKOSC_KRZYWEJ = -1;

// A speed of a table's settings by the name its list item has.
export function nazwa_szybkosci(szybkosc) {
    return szybkosc === SZYBKOSC_KRZYWEJ ? t('wlasnaKrzywa') : LISTA[szybkosc - 1].pozycja;
}

export function po_szybkosciach(o) {
    for (const s of o.lista) {
        const opcja = document.createElement('option');
        opcja.value = s.slowo;
        opcja.textContent = s.pozycja;
        opcja.title = s.wzor;
        $('rodzaj').append(opcja);
    }
    LISTA = o.lista;
    FORMY = o.formy;
    WYBOR_KRZYWEJ = o.wyborKrzywej;
    SZYBKOSC_KRZYWEJ = o.szybkoscKrzywej;
    // The curve's item in its own words, which change with the language;
    // the module puts it right after the speeds.
    if (WYBOR_KRZYWEJ !== o.lista.length)
        throw new Error('the own curve is item ' + WYBOR_KRZYWEJ + ' of a list of ' + o.lista.length + ' speeds');
    const krzywa = document.createElement('option');
    krzywa.value = 'curve';
    krzywa.dataset.t = 'wlasnaKrzywa';
    krzywa.textContent = t('wlasnaKrzywa');
    $('rodzaj').append(krzywa);
    for (const f of o.formy) {
        const opcja = document.createElement('option');
        opcja.value = f.nazwa;
        opcja.textContent = f.nazwa;
        $('format').append(opcja);
    }
    if (z_adresu())
        nacisnij(false);
    powiedz_o_nieuzytych();
    pokaz_pole_krzywej();
    pomoc();
    document.documentElement.dataset.gotowa = '1';
}
