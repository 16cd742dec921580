// The own curve's formula field ("Własna krzywa" in the speed list): shown
// while the curve is chosen, read by the module as it is typed, and marked
// while the module cannot read it, with the place pointed at (the formula
// with that character marked) and why in words, as quorvel-cli says it.
import { jezyk } from '../jezyk.js';
import { miejsce_bledu } from '../wzory.js';
import { stan, na, oglos, wybrana_krzywa } from '../stan.js';
import { popros, odbieraj } from '../kanal.js';

const $ = id => document.getElementById(id);
// True while a press's refusal marks the field (its text could not be read,
// or its values break a rule) until the field's text changes.
let odmowaPrasy = false;

// The field only while the curve is chosen.
function pokaz_pole_krzywej() {
    $('pole-krzywej').hidden = !wybrana_krzywa();
}

function sprawdz_wzor() {
    popros('wzor', { wzor: stan.pola.krzywa });
}

function po_wzorze(o) {
    stan.wzor = o;
    pokaz_blad_wzoru();
    oglos('wzor');
}

// A press refused for the curve: the field marked and its reason shown
// even for an empty field, which is not marked as it is first typed into.
function odmowa_krzywej(tak) {
    odmowaPrasy = tak;
    pokaz_blad_wzoru();
}

// Marked while the module cannot read the text (an empty field only once
// a press has been refused for it), the place and the words shown in the
// page's language; marked too while a press's refusal of its values stands.
function pokaz_blad_wzoru() {
    const pole = $('krzywa');
    const o = stan.wzor !== null && stan.wzor.wzor === stan.pola.krzywa ? stan.wzor : null;
    const nieczytelny = o !== null && o.blad !== 'DOBRY' && (stan.pola.krzywa !== '' || odmowaPrasy);
    $('blad-krzywej').textContent = nieczytelny ? o.opisy[jezyk] : '';
    const miejsce = $('miejsce-bledu');
    miejsce.hidden = !nieczytelny;
    miejsce.replaceChildren(...(nieczytelny ? wskazanie(o.wzor, o.znak) : []));
    if (nieczytelny || odmowaPrasy)
        pole.setAttribute('aria-invalid', 'true');
    else
        pole.removeAttribute('aria-invalid');
}

// The formula with its znak-th character marked (a box one past the end,
// where something is missing there).
function wskazanie(wzor, znak) {
    const m = miejsce_bledu(wzor, znak);
    const znacznik = document.createElement('mark');
    znacznik.dataset.znak = String(m.miejsce);
    if (m.znak !== null) {
        znacznik.textContent = m.znak;
    } else {
        znacznik.className = 'koniec';
        znacznik.textContent = '\u00a0';
    }
    return [m.przed, znacznik, m.po];
}

export function zacznij_pole_krzywej() {
    const pole = $('krzywa');
    stan.pola.krzywa = pole.value;
    pole.addEventListener('input', () => {
        stan.pola.krzywa = pole.value;
        odmowaPrasy = false;
        sprawdz_wzor();
    });
    na('wpisano', pokaz_pole_krzywej);
    // From the address: the formula as it stands, for the press to refuse
    // one the module cannot read.
    na('pola', klucze => {
        if (!klucze.includes('krzywa') && !klucze.includes('wybor'))
            return;
        pole.value = stan.pola.krzywa;
        stan.pola.krzywa = pole.value;
        pokaz_pole_krzywej();
        odmowa_krzywej(false);
        sprawdz_wzor();
    });
    na('winne', winne => odmowa_krzywej(winne === 'krzywa'));
    na('gotowe', pokaz_pole_krzywej);
    na('jezyk', pokaz_blad_wzoru);
    // The answer to the latest check only: an older one speaks of a text since changed.
    odbieraj('wzor', po_wzorze);
}
