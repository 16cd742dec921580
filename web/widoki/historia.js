// The address and the history: each press is a new entry of the history
// (its request in the address, so a link makes the same table), and Back and
// Forward press again; what is set to look at the table needs no press and
// goes into the entry shown as it is set. On opening, a request in the
// address fills the controls and presses (a press not written into the
// address, which the outcome's view weighs first: a link is anyone's to
// write). The reading and writing of the text are adres.js's.
import { t, jezyk } from '../jezyk.js';
import { adres_nacisniecia, adres_widoku, czytaj_adres, skrocona } from '../adres.js';
import { stan, na, oglos } from '../stan.js';

const $ = id => document.getElementById(id);
const POLA = ['wybor', 'krzywa', 'poziomy', 'mnoznik', 'forma', 'nazwa', 'wartosci'];

// The values of the address the page could not use, to be told in the status
// region (as text: the address is anyone's to write).
let nieuzyte = [];

function zapisz_adres() {
    const adres = adres_nacisniecia(stan.pola, stan, stan.widok,
                                    new URLSearchParams(location.search).has('lang') ? jezyk : null);
    if (adres !== location.search)
        history.pushState(null, '', adres + location.hash);
}

// The entry shown, its press as it was, with the view as it is now set.
function zapisz_widok() {
    const adres = adres_widoku(location.search, stan.widok);
    if (adres !== location.search)
        history.replaceState(null, '', (adres || location.pathname) + location.hash);
}

// Fills the controls from the entry shown; true when it holds a request to press.
function z_adresu() {
    const odczyt = czytaj_adres(location.search, stan, stan.widok);
    nieuzyte = odczyt.nieuzyte;
    stan.widok = odczyt.widok;
    oglos('widok_z_adresu');
    if (odczyt.pola === null)
        return false;
    Object.assign(stan.pola, odczyt.pola);
    oglos('pola', POLA);
    return true;
}

function powiedz_o_nieuzytych() {
    if (nieuzyte.length > 0)
        $('stan-pliku').textContent = nieuzyte.map(([klucz, wartosc]) => t('nieuzyte', klucz, skrocona(wartosc)))
            .join(' ');
}

function po_historii() {
    if (z_adresu()) {
        oglos('nacisnij', false);
    } else {
        Object.assign(stan.pola, { wybor: -1, krzywa: '', poziomy: '', mnoznik: '', forma: 0, nazwa: '', wartosci: '' });
        oglos('pola', POLA);
        oglos('bez_nacisniecia');
    }
    powiedz_o_nieuzytych();
}

export function zacznij_historie() {
    na('nacisniecie', ({ bDoAdresu }) => {
        if (bDoAdresu)
            zapisz_adres();
    });
    na('widok', zapisz_widok);
    // The list is in: a request in the address presses.
    na('gotowe', () => {
        if (z_adresu())
            oglos('nacisnij', false);
        powiedz_o_nieuzytych();
    });
    window.addEventListener('popstate', po_historii);
}
