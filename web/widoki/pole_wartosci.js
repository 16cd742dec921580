// The own values' field ("Własne wartości" in the speed list): shown while
// they are chosen, the list as typed kept in the page's state, and marked
// while a press's refusal of it (an item the module cannot read, a value
// that breaks a rule at a level) stands, until its text changes.
import { stan, na, wybrane_wartosci } from '../stan.js';

const $ = id => document.getElementById(id);

function pokaz_pole_wartosci() {
    $('pole-wartosci').hidden = !wybrane_wartosci();
}

function odmowa_wartosci(tak) {
    if (tak)
        $('wartosci').setAttribute('aria-invalid', 'true');
    else
        $('wartosci').removeAttribute('aria-invalid');
}

export function zacznij_pole_wartosci() {
    const pole = $('wartosci');
    stan.pola.wartosci = pole.value;
    pole.addEventListener('input', () => {
        stan.pola.wartosci = pole.value;
        odmowa_wartosci(false);
    });
    na('wpisano', pokaz_pole_wartosci);
    // From the address or the history: the list as it stands, for the press to refuse.
    na('pola', klucze => {
        if (!klucze.includes('wartosci') && !klucze.includes('wybor'))
            return;
        pole.value = stan.pola.wartosci;
        stan.pola.wartosci = pole.value;
        pokaz_pole_wartosci();
        odmowa_wartosci(false);
    });
    na('winne', winne => odmowa_wartosci(winne === 'wartosci'));
    na('gotowe', pokaz_pole_wartosci);
}
