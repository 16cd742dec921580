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

// The time to reach a level of v XP (null: no XP per hour): under an hour
// in whole minutes ("12 min", and "< 1 min" for some XP that takes less than
// one), else in hours with one decimal; wGodzinach tells which.
export function czas_do_poziomu(v) {
    const naGodzine = xp_na_godzine();
    if (naGodzine === null)
        return null;
    const minuty = v / naGodzine * 60;
    if (Math.round(minuty) >= 60)
        return { tekst: ulamek(v / naGodzine), wGodzinach: true };
    return { tekst: v > 0 && minuty < 0.5 ? t('mniejNizMinuta') : t('minuty', Math.round(minuty)), wGodzinach: false };
}

// The preview's text of the time to a level of v XP (null: no XP per hour).
export function godziny(v) {
    const czas = czas_do_poziomu(v);
    return czas === null ? null : czas.tekst;
}

// The widest texts the hours column may hold in a table whose last level
// has v XP: its hours, or the widest minutes (level 0 always takes none).
export function najszersze_godziny(v) {
    const czas = czas_do_poziomu(v);
    return czas === null ? [] : [czas.tekst, t('minuty', 59), t('mniejNizMinuta')];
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
