// The form: the list of speeds and forms as the worker lists them (the own
// curve's item after the speeds), the level count and the multiplier, each
// kept in the page's state as it is changed; "Generuj" presses. Once the
// list is in, the page is ready.
import { t } from '../jezyk.js';
import { stan, na, oglos, dobry_wzor, wybrane_wartosci } from '../stan.js';
import { odbieraj } from '../kanal.js';

const $ = id => document.getElementById(id);

// The fields' values as they stand, into the state.
function zbierz() {
    stan.pola.wybor = $('rodzaj').selectedIndex - 1; // the first option is "none chosen"
    stan.pola.poziomy = $('poziomy').value;
    stan.pola.mnoznik = $('mnoznik').value;
    stan.pola.forma = $('format').selectedIndex;
    // Own values give their own highest level, and take no multiplier.
    $('poziomy').disabled = $('mnoznik').disabled = wybrane_wartosci();
}

function po_szybkosciach(o) {
    const rodzaj = $('rodzaj');
    for (const s of o.lista) {
        const opcja = document.createElement('option');
        opcja.value = s.slowo;
        opcja.textContent = s.pozycja;
        opcja.title = s.wzor;
        rodzaj.append(opcja);
    }
    stan.lista = o.lista;
    stan.formy = o.formy;
    stan.wyborKrzywej = o.wyborKrzywej;
    stan.szybkoscKrzywej = o.szybkoscKrzywej;
    // The curve's item in its own words, which change with the language;
    // the module puts it right after the speeds.
    if (o.wyborKrzywej !== o.lista.length)
        throw new Error('the own curve is item ' + o.wyborKrzywej + ' of a list of ' + o.lista.length + ' speeds');
    const krzywa = document.createElement('option');
    krzywa.value = 'curve';
    krzywa.dataset.t = 'wlasnaKrzywa';
    krzywa.textContent = t('wlasnaKrzywa');
    rodzaj.append(krzywa);
    // The own values right after it: the page's own item, whose table the
    // module makes as the curve's.
    stan.wyborWartosci = o.wyborKrzywej + 1;
    const wartosci = document.createElement('option');
    wartosci.value = 'values';
    wartosci.dataset.t = 'wlasneWartosci';
    wartosci.textContent = t('wlasneWartosci');
    rodzaj.append(wartosci);
    for (const f of o.formy) {
        const opcja = document.createElement('option');
        opcja.value = f.nazwa;
        opcja.textContent = f.nazwa;
        $('format').append(opcja);
    }
    oglos('gotowe');
}

export function zacznij_formularz() {
    zbierz();
    for (const id of ['rodzaj', 'poziomy', 'mnoznik']) {
        $(id).addEventListener('input', () => {
            zbierz();
            oglos('wpisano');
        });
    }
    $('format').addEventListener('change', zbierz);
    $('formularz').addEventListener('submit', e => {
        e.preventDefault();
        zbierz();
        oglos('nacisnij', true);
    });
    // Fields set from elsewhere (the address, a multiplier offered): klucze
    // names those of stan.pola that changed.
    na('pola', () => {
        $('rodzaj').selectedIndex = stan.pola.wybor + 1;
        $('poziomy').value = stan.pola.poziomy;
        $('mnoznik').value = stan.pola.mnoznik;
        $('format').selectedIndex = stan.pola.forma;
        zbierz();
    });
    // The list's item carries its formula as the speeds' items carry theirs.
    na('wzor', () => {
        const pozycja = $('rodzaj').options[stan.wyborKrzywej + 1];
        if (pozycja && dobry_wzor() !== null)
            pozycja.title = stan.wzor.wzor;
        else if (pozycja)
            pozycja.removeAttribute('title');
    });
    odbieraj('szybkosci', po_szybkosciach);
}
