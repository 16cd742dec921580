// The speeds and the forms of the table code, as its worker lists them: the
// speeds' words, items and formulas, the forms' names with their files'.
// Once they are in, the page is ready, and a request in the address presses.
import { $ } from './dom.js';
import { z_adresu, powiedz_o_nieuzytych } from './adres.js';
import { nacisnij } from './nacisniecie.js';
import { pomoc } from './pomoc.js';

export let LISTA = [];
export let FORMY = [];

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
    for (const f of o.formy) {
        const opcja = document.createElement('option');
        opcja.value = f.nazwa;
        opcja.textContent = f.nazwa;
        $('format').append(opcja);
    }
    if (z_adresu())
        nacisnij(false);
    powiedz_o_nieuzytych();
    pomoc();
    document.documentElement.dataset.gotowa = '1';
}
