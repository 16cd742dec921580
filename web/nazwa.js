// The table's name ("Nazwa", beside "Format"): the names the forms write
// take it (PoliceLevelXP, MAX_POLICE_LEVEL …). The module's rule tells a
// name it refuses as it is typed; the press refuses it too, for this field.
import { $ } from './dom.js';
import { t } from './jezyk.js';
import { watek } from './watki.js';

const pole = $('nazwa');
let prosbaNazwy = 0;

pole.addEventListener('input', sprawdz_nazwe);

export function sprawdz_nazwe() {
    watek.postMessage({ rodzaj: 'nazwa', id: ++prosbaNazwy, nazwa: pole.value });
}

// The answer to the latest check only: an older one speaks of a text since changed.
export function po_nazwie(o) {
    if (o.id !== prosbaNazwy)
        return;
    pokaz_blad_nazwy(!o.poprawna);
}

// Marked and told while it is wrong (the press's own refusal gives it the focus).
export function pokaz_blad_nazwy(zla) {
    $('blad-nazwy').textContent = zla ? t('zlaNazwa') : '';
    if (zla)
        pole.setAttribute('aria-invalid', 'true');
    else
        pole.removeAttribute('aria-invalid');
}
