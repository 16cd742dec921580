// The request in the address: ?speed=fast&levels=100&multiplier=3 (or
// ?curve=5*i^2*m&… for the own curve; and &format=, &name= where set) fills the
// controls and presses, so a link makes the same table; each press is a new
// entry of the history, and Back and Forward press again. What is set to look
// at the table (scale=log, xp-per-hour=5000, compare=1) needs no press: it
// goes into the entry shown as it is set, and comes back with it.
import { $ } from './dom.js';
import { t, jezyk } from './jezyk.js';
import { LISTA, FORMY, WYBOR_KRZYWEJ } from './szybkosci.js';
import { nacisnij, bez_nacisniecia } from './nacisniecie.js';
import { bez_tabeli } from './wynik.js';
import { xp_na_godzine, po_godzinach } from './godziny.js';
import { skala_logarytmiczna } from './wykres.js';
import { porownaj } from './serie.js';
import { pomoc, MAKS, NAJWIECEJ_POZIOMOW } from './pomoc.js';
import { sprawdz_nazwe, pokaz_blad_nazwy } from './nazwa.js';
import { wybrana_krzywa, poleKrzywej, pokaz_pole_krzywej, sprawdz_wzor, odmowa_krzywej } from './krzywa.js';

const rodzaj = $('rodzaj');
const poziomy = $('poziomy');
const mnoznik = $('mnoznik');
const format = $('format');
const nazwa = $('nazwa');

export function zapisz_adres() {
    const parametry = new URLSearchParams();
    if (wybrana_krzywa())
        parametry.set('curve', poleKrzywej.value);
    else if (rodzaj.value !== '')
        parametry.set('speed', rodzaj.value);
    parametry.set('levels', poziomy.value);
    parametry.set('multiplier', mnoznik.value);
    if (format.selectedIndex > 0)
        parametry.set('format', FORMY[format.selectedIndex].nazwa);
    if (nazwa.value !== '')
        parametry.set('name', nazwa.value);
    ustaw_widok(parametry);
    if (new URLSearchParams(location.search).has('lang'))
        parametry.set('lang', jezyk);
    const adres = '?' + parametry.toString();
    if (adres !== location.search)
        history.pushState(null, '', adres + location.hash);
}

// The view's settings, each left out at its default: the linear scale, no
// XP per hour (or one the field refuses), the chosen speed alone.
function ustaw_widok(parametry) {
    const widok = {
        scale: skala_logarytmiczna() ? 'log' : null,
        'xp-per-hour': xp_na_godzine() === null ? null : $('xp-na-godzine').value.trim(),
        compare: porownaj.checked ? '1' : null,
    };
    for (const [klucz, wartosc] of Object.entries(widok)) {
        if (wartosc === null)
            parametry.delete(klucz);
        else
            parametry.set(klucz, wartosc);
    }
}

// The entry shown, its press as it was, with the view as it is now set.
export function zapisz_widok() {
    const parametry = new URLSearchParams(location.search);
    ustaw_widok(parametry);
    const zapytanie = parametry.toString();
    const adres = zapytanie === '' ? '' : '?' + zapytanie;
    if (adres !== location.search)
        history.replaceState(null, '', (adres || location.pathname) + location.hash);
}

// The values of the address the page could not use, to be told in the status
// region (as text: the address is anyone's to write).
let nieuzyte = [];

// A speed by its word or its list item, in any case.
function szybkosc_z_adresu(tekst) {
    const szukany = tekst.trim().toLowerCase();
    return LISTA.findIndex(s => s.slowo.toLowerCase() === szukany || s.pozycja.toLowerCase() === szukany);
}

// Fills the controls from the entry shown; true when it holds a request to press.
export function z_adresu() {
    const parametry = new URLSearchParams(location.search);
    nieuzyte = [];
    // The view as the entry has it, each at its default where the entry has
    // nothing; a value the page cannot use leaves that setting as it is.
    // (Maps, not objects: the address may name anything, "constructor" too.)
    const skala = new Map([['log', 'logarytmiczna'], ['linear', 'liniowa']])
        .get((parametry.get('scale') ?? 'linear').toLowerCase());
    if (skala)
        document.querySelector(`input[name=skala][value=${skala}]`).checked = true;
    else
        nieuzyte.push(['scale', parametry.get('scale')]);
    const godziny = $('xp-na-godzine');
    const poprzednie = godziny.value;
    godziny.value = parametry.get('xp-per-hour') ?? '';
    if (godziny.value.trim() !== '' && xp_na_godzine() === null) {
        nieuzyte.push(['xp-per-hour', godziny.value]);
        godziny.value = poprzednie;
    }
    po_godzinach();
    const porownac = new Map([['1', true], ['0', false]]).get(parametry.get('compare') ?? '0');
    if (porownac === undefined)
        nieuzyte.push(['compare', parametry.get('compare')]);
    else
        porownaj.checked = porownac;
    if (parametry.has('lang') && !['pl', 'en'].includes(parametry.get('lang')))
        nieuzyte.push(['lang', parametry.get('lang')]);
    if (!['speed', 'curve', 'levels', 'multiplier'].some(p => parametry.has(p)))
        return false;
    // The own curve in place of a speed, its formula as it stands, for the
    // press to refuse one the module cannot read; a speed beside it is one
    // the page does not use, as quorvel-cli takes only one of the two.
    if (parametry.has('curve')) {
        if (parametry.has('speed'))
            nieuzyte.push(['speed', parametry.get('speed')]);
        rodzaj.selectedIndex = WYBOR_KRZYWEJ + 1;
        poleKrzywej.value = parametry.get('curve');
    } else {
        const szybkosc = parametry.has('speed') ? szybkosc_z_adresu(parametry.get('speed')) : -1;
        if (parametry.has('speed') && szybkosc < 0)
            nieuzyte.push(['speed', parametry.get('speed')]);
        rodzaj.selectedIndex = szybkosc + 1;
    }
    pokaz_pole_krzywej();
    odmowa_krzywej(false);
    sprawdz_wzor();
    // A number past its field's bound is told too, and still goes into the
    // field, for the press to refuse as the window would (left out, the empty
    // field would be taken as 0 and make a table).
    for (const [pole, klucz, granica] of [[poziomy, 'levels', NAJWIECEJ_POZIOMOW], [mnoznik, 'multiplier', MAKS]]) {
        pole.value = parametry.get(klucz) ?? '';
        if (/^[0-9]+$/.test(pole.value) && BigInt(pole.value) > granica)
            nieuzyte.push([klucz, pole.value]);
    }
    const forma = parametry.has('format')
        ? FORMY.findIndex(f => f.nazwa === parametry.get('format').toLowerCase()) : 0;
    if (forma < 0)
        nieuzyte.push(['format', parametry.get('format')]);
    format.selectedIndex = Math.max(0, forma);
    // As it stands, for the press to refuse a name its rule does not take.
    nazwa.value = parametry.get('name') ?? '';
    sprawdz_nazwe();
    pomoc();
    return true;
}

// A value as the status region shows it: its first 40 characters (whole
// characters, never half of one), and "…" where it was longer.
const NAJDLUZSZA_WARTOSC = 40;
function skrocona(wartosc) {
    const znaki = [...wartosc];
    return znaki.length > NAJDLUZSZA_WARTOSC ? znaki.slice(0, NAJDLUZSZA_WARTOSC).join('') + '…' : wartosc;
}

export function powiedz_o_nieuzytych() {
    if (nieuzyte.length > 0)
        $('stan-pliku').textContent = nieuzyte.map(([klucz, wartosc]) => t('nieuzyte', klucz, skrocona(wartosc)))
            .join(' ');
}

window.addEventListener('popstate', () => {
    if (z_adresu()) {
        nacisnij(false);
        powiedz_o_nieuzytych();
    } else {
        rodzaj.selectedIndex = 0;
        poziomy.value = '';
        mnoznik.value = '';
        format.selectedIndex = 0;
        nazwa.value = '';
        pokaz_blad_nazwy(false);
        poleKrzywej.value = '';
        pokaz_pole_krzywej();
        odmowa_krzywej(false);
        sprawdz_wzor();
        bez_nacisniecia();
        $('komunikat').textContent = '';
        $('stan-pliku').textContent = '';
        bez_tabeli();
        pomoc();
        powiedz_o_nieuzytych();
    }
});
