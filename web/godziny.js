// "XP per hour": the hours to a level from the field's text (a number above
// 0, with a comma or a point). Plain arithmetic and words, no page element.
import { t, ulamek } from './jezyk.js';

// The XP per hour of the field's text (null: empty, or not a number above 0
// that a double holds: 400 nines are no XP per hour, and would make every
// level 0 hours).
export function xp_na_godzine(tekstPola) {
    const tekst = tekstPola.trim().replace(',', '.');
    if (!/^[0-9]+(\.[0-9]+)?$/.test(tekst) || !(Number(tekst) > 0 && Number.isFinite(Number(tekst))))
        return null;
    return Number(tekst);
}

// The time to reach a level of v XP at naGodzine XP an hour (null: no XP per
// hour): under an hour in whole minutes ("12 min", and "< 1 min" for some XP
// that takes less than one), else in hours with one decimal; wGodzinach
// tells which.
export function czas_do_poziomu(v, naGodzine) {
    if (naGodzine === null)
        return null;
    const minuty = v / naGodzine * 60;
    if (Math.round(minuty) >= 60)
        return { tekst: ulamek(v / naGodzine), wGodzinach: true };
    return { tekst: v > 0 && minuty < 0.5 ? t('mniejNizMinuta') : t('minuty', Math.round(minuty)), wGodzinach: false };
}

// The preview's text of the time to a level of v XP (null: no XP per hour),
// each cell with its unit: "12 min", "1,6 godz.", never a bare "1,6".
export function godziny(v, naGodzine) {
    const czas = czas_do_poziomu(v, naGodzine);
    return czas === null ? null : czas.wGodzinach ? t('godziny', czas.tekst) : czas.tekst;
}

// The widest texts the hours column may hold in a table whose last level
// has v XP: its hours, or the widest minutes (level 0 always takes none).
export function najszersze_godziny(v, naGodzine) {
    const tekst = godziny(v, naGodzine);
    return tekst === null ? [] : [tekst, t('minuty', 59), t('mniejNizMinuta')];
}
