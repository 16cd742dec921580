// "XP per hour": the hours to each level in the preview and the plot's
// reading, from the field's number (above 0, with a comma or a point).
import { $ } from './dom.js';
import { t, ulamek } from './jezyk.js';
import { tabela } from './wynik.js';
import { odswiez_wiersze } from './podglad.js';
import { uloz_kolumny } from './kolumny.js';
import { kursor, odczytaj } from './odczyt.js';
import { zapisz_widok } from './adres.js';

// The XP per hour of the field (null: empty, or not a number above 0 that
// a double holds: 400 nines are no XP per hour, and would make every level 0 hours).
export function xp_na_godzine() {
    const tekst = $('xp-na-godzine').value.trim().replace(',', '.');
    if (!/^[0-9]+(\.[0-9]+)?$/.test(tekst) || !(Number(tekst) > 0 && Number.isFinite(Number(tekst))))
        return null;
    return Number(tekst);
}

// The hours to reach a level of v XP, one decimal (null: no XP per hour).
export function godziny(v) {
    const naGodzine = xp_na_godzine();
    return naGodzine === null ? null : ulamek(v / naGodzine);
}

$('xp-na-godzine').addEventListener('input', () => {
    po_godzinach();
    zapisz_widok();
});

// The field's XP per hour told wrong, or shown in the preview and the reading.
export function po_godzinach() {
    const pole = $('xp-na-godzine');
    const zle = pole.value.trim() !== '' && xp_na_godzine() === null;
    $('blad-godzin').textContent = zle ? t('podajXpNaGodzine') : '';
    if (zle)
        pole.setAttribute('aria-invalid', 'true');
    else
        pole.removeAttribute('aria-invalid');
    $('naglowek-godzin').hidden = xp_na_godzine() === null;
    if (tabela === null)
        return;
    uloz_kolumny();
    odswiez_wiersze();
    if (kursor >= 0)
        odczytaj(kursor);
}
