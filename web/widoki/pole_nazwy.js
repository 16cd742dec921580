// The table's name ("Nazwa", beside "Format"): the names the forms write
// take it (PoliceLevelXP, MAX_POLICE_LEVEL …). The module's rule tells a
// name it refuses as it is typed; the press refuses it too, for this field.
import { t } from '../jezyk.js';
import { stan, na } from '../stan.js';
import { popros, odbieraj } from '../kanal.js';

const $ = id => document.getElementById(id);

function sprawdz_nazwe() {
    popros('nazwa', { nazwa: stan.pola.nazwa });
}

// Marked and told while it is wrong (the press's own refusal gives it the focus).
function pokaz_blad_nazwy(zla) {
    const pole = $('nazwa');
    $('blad-nazwy').textContent = zla ? t('zlaNazwa') : '';
    if (zla)
        pole.setAttribute('aria-invalid', 'true');
    else
        pole.removeAttribute('aria-invalid');
}

export function zacznij_pole_nazwy() {
    const pole = $('nazwa');
    stan.pola.nazwa = pole.value;
    pole.addEventListener('input', () => {
        stan.pola.nazwa = pole.value;
        sprawdz_nazwe();
    });
    // As it stands, for the press to refuse a name its rule does not take;
    // an empty field is no name, and never wrong.
    na('pola', klucze => {
        if (!klucze.includes('nazwa'))
            return;
        pole.value = stan.pola.nazwa;
        stan.pola.nazwa = pole.value;
        if (pole.value === '')
            pokaz_blad_nazwy(false);
        sprawdz_nazwe();
    });
    na('winne', winne => pokaz_blad_nazwy(winne === 'nazwa'));
    na('jezyk', () => {
        if ($('blad-nazwy').textContent !== '')
            $('blad-nazwy').textContent = t('zlaNazwa');
    });
    odbieraj('nazwa', o => pokaz_blad_nazwy(!o.poprawna));
}
