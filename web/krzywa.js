// The own curve's formula field ("Własna krzywa" in the speed list): shown
// while the curve is chosen, read by the module as it is typed, and marked
// while the module cannot read it, with the place pointed at (the formula
// with that character marked) and why in words, as quorvel-cli says it.
import { $ } from './dom.js';
import { jezyk } from './jezyk.js';
import { watek } from './watki.js';
import { WYBOR_KRZYWEJ } from './szybkosci.js';
import { pomoc } from './pomoc.js';

const rodzaj = $('rodzaj');
export const poleKrzywej = $('krzywa');
let prosbaWzoru = 0;
// The latest answer about the field's text: { wzor, blad ('DOBRY' or why
// not), znak (1-based), opisy (the words in each language) }; null before.
export let odczytanyWzor = null;
// True while a press's refusal marks the field (its text could not be read,
// or its values break a rule) until the field's text changes.
let odmowaPrasy = false;

export function wybrana_krzywa() {
    return WYBOR_KRZYWEJ >= 0 && rodzaj.selectedIndex - 1 === WYBOR_KRZYWEJ;
}

// The field only while the curve is chosen.
export function pokaz_pole_krzywej() {
    $('pole-krzywej').hidden = !wybrana_krzywa();
}

// The field's text, as the module read it, when it could (else null).
export function dobry_wzor() {
    return odczytanyWzor !== null && odczytanyWzor.wzor === poleKrzywej.value && odczytanyWzor.blad === 'DOBRY'
        ? poleKrzywej.value : null;
}

rodzaj.addEventListener('change', pokaz_pole_krzywej);
poleKrzywej.addEventListener('input', () => {
    odmowaPrasy = false;
    sprawdz_wzor();
});

export function sprawdz_wzor() {
    watek.postMessage({ rodzaj: 'wzor', id: ++prosbaWzoru, wzor: poleKrzywej.value });
}

// The answer to the latest check only: an older one speaks of a text since changed.
export function po_wzorze(o) {
    if (o.id !== prosbaWzoru)
        return;
    odczytanyWzor = o;
    pokaz_blad_wzoru();
    // The list's item carries its formula as the speeds' items carry theirs.
    const pozycja = rodzaj.options[WYBOR_KRZYWEJ + 1];
    if (pozycja && dobry_wzor() !== null)
        pozycja.title = o.wzor;
    else if (pozycja)
        pozycja.removeAttribute('title');
    pomoc();
}

// A press refused for the curve: the field marked and its reason shown
// even for an empty field, which is not marked as it is first typed into.
export function odmowa_krzywej(tak) {
    odmowaPrasy = tak;
    pokaz_blad_wzoru();
}

// Marked while the module cannot read the text (an empty field only once
// a press has been refused for it), the place and the words shown in the
// page's language; marked too while a press's refusal of its values stands.
export function pokaz_blad_wzoru() {
    const o = odczytanyWzor !== null && odczytanyWzor.wzor === poleKrzywej.value ? odczytanyWzor : null;
    const nieczytelny = o !== null && o.blad !== 'DOBRY' && (poleKrzywej.value !== '' || odmowaPrasy);
    $('blad-krzywej').textContent = nieczytelny ? o.opisy[jezyk] : '';
    const miejsce = $('miejsce-bledu');
    miejsce.hidden = !nieczytelny;
    miejsce.replaceChildren(...(nieczytelny ? wskazanie(o.wzor, o.znak) : []));
    if (nieczytelny || odmowaPrasy)
        poleKrzywej.setAttribute('aria-invalid', 'true');
    else
        poleKrzywej.removeAttribute('aria-invalid');
}

// The formula with its znak-th character marked (a box one past the end,
// where something is missing there), counted in characters as the module
// counts them, not in UTF-16 units.
function wskazanie(wzor, znak) {
    const znaki = [...wzor];
    const k = Math.max(0, Math.min(znak - 1, znaki.length));
    const znacznik = document.createElement('mark');
    znacznik.dataset.znak = String(k + 1);
    if (k < znaki.length) {
        znacznik.textContent = znaki[k];
    } else {
        znacznik.className = 'koniec';
        znacznik.textContent = '\u00a0';
    }
    return [znaki.slice(0, k).join(''), znacznik, znaki.slice(k + 1).join('')];
}
