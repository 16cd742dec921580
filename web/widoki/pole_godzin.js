// The "XP per hour" field: its text kept in the page's state, told wrong
// while it is no number above 0; the preview's hours column and the reading
// follow it.
import { t } from '../jezyk.js';
import { xp_na_godzine } from '../godziny.js';
import { stan, na, oglos } from '../stan.js';

const $ = id => document.getElementById(id);

function po_godzinach() {
    const pole = $('xp-na-godzine');
    const zle = stan.widok.godziny.trim() !== '' && xp_na_godzine(stan.widok.godziny) === null;
    $('blad-godzin').textContent = zle ? t('podajXpNaGodzine') : '';
    if (zle)
        pole.setAttribute('aria-invalid', 'true');
    else
        pole.removeAttribute('aria-invalid');
    oglos('godziny');
}

export function zacznij_pole_godzin() {
    const pole = $('xp-na-godzine');
    stan.widok.godziny = pole.value;
    pole.addEventListener('input', () => {
        stan.widok.godziny = pole.value;
        po_godzinach();
        oglos('widok');
    });
    na('widok_z_adresu', () => {
        pole.value = stan.widok.godziny;
        stan.widok.godziny = pole.value;
        po_godzinach();
    });
    na('jezyk', () => {
        if ($('blad-godzin').textContent !== '')
            $('blad-godzin').textContent = t('podajXpNaGodzine');
    });
}
