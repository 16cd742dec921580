// A press: numbered, queued for the worker, and the worker's answers routed
// to whoever asked. The page shows only the outcome of its last press.
import { $ } from './dom.js';
import { t } from './jezyk.js';
import { watek, nowy_glowny_watek, ZWALNIAJ_OD } from './watki.js';
import { tabela, po_nacisnieciu, po_bledzie } from './wynik.js';
import { zapisz_adres } from './adres.js';
import { szerokosc_wykresu, po_porownaniu } from './serie.js';
import { rysuj } from './wykres.js';
import { po_wierszach } from './podglad.js';
import { po_odczycie } from './odczyt.js';
import { po_szybkosciach } from './szybkosci.js';
import { po_nazwie } from './nazwa.js';
import { po_wzorze, poleKrzywej } from './krzywa.js';

export let ostatniaProsba = 0;
// The press the worker is making now (0: none), and the one press that waits
// for it: the worker takes a press only once the one before has answered, and
// a newer press replaces the one waiting, so quick clicks cost two presses
// at most, never one for each click.
let wTrakcie = 0;
let oczekujaca = null;

export function nacisnij(bDoAdresu) {
    const id = ++ostatniaProsba;
    // The press's own number, and beside it (data-wynik) the number of the
    // press whose outcome the page shows: equal once this one has arrived.
    document.body.dataset.prosba = id;
    performance.mark('nacisniecie-' + id);
    $('komunikat').textContent = t('generowanie');
    $('stan-pliku').textContent = '';
    document.body.setAttribute('aria-busy', 'true');
    nieaktualne(true);
    if (bDoAdresu)
        zapisz_adres();
    const wybor = $('rodzaj').selectedIndex - 1; // the first option is "none chosen"
    oczekujaca = {
        rodzaj: 'generuj', id, wybor, poziomy: $('poziomy').value, mnoznik: $('mnoznik').value,
        forma: $('format').selectedIndex, nazwa: $('nazwa').value, krzywa: poleKrzywej.value,
        kubelki: szerokosc_wykresu(),
    };
    wyslij_oczekujaca();
}

function wyslij_oczekujaca() {
    if (wTrakcie !== 0 || oczekujaca === null)
        return;
    wTrakcie = oczekujaca.id;
    watek.postMessage(oczekujaca);
    oczekujaca = null;
}

// No press at all (an entry of the history with no request): whatever was
// asked for is forgotten, and nothing of the table before is shown.
export function bez_nacisniecia() {
    document.body.dataset.prosba = document.body.dataset.wynik = ++ostatniaProsba;
    oczekujaca = null;
    nieaktualne(false);
    document.body.removeAttribute('aria-busy');
}

// From the click until the new outcome, what the page shows of the table
// before is marked as not this press's, and none of it can be downloaded or
// copied as if it were.
export function nieaktualne(tak) {
    for (const id of ['podglad', 'sekcja-wykresu', 'brzegi'])
        $(id).classList.toggle('nieaktualne', tak);
    for (const id of ['pobierz', 'kopiuj'])
        $(id).disabled = tak;
    $('postep').hidden = !tak;
    $('postep-liczba').textContent = '';
    $('postep-pasek').removeAttribute('value');
}

function po_postepie(o) {
    const procent = Math.floor(100 * o.zapisane / o.calosc);
    $('postep-pasek').value = procent;
    $('postep-liczba').textContent = procent + '%';
}

$('formularz').addEventListener('submit', e => {
    e.preventDefault();
    nacisnij(true);
});

export function odbierz(e) {
    const o = e.data;
    if (o.rodzaj === 'szybkosci') {
        po_szybkosciach(o);
        return;
    }
    if (o.rodzaj === 'nazwa') {
        po_nazwie(o);
        return;
    }
    if (o.rodzaj === 'wzor') {
        po_wzorze(o);
        return;
    }
    if ((o.rodzaj === 'generuj' || (o.rodzaj === 'blad' && o.zrodlo === 'generuj')) && o.id === wTrakcie) {
        const stara = o.rodzaj === 'generuj' && o.id === ostatniaProsba && tabela !== null && tabela.bajty !== null &&
            tabela.bajty.byteLength > ZWALNIAJ_OD ? tabela.bajty.buffer : null;
        if (stara !== null) {
            tabela.bajty = null;
            watek.postMessage({ rodzaj: 'oddaj' }, [stara]);
        }
        if (o.pamiec > ZWALNIAJ_OD || stara !== null)
            nowy_glowny_watek();
        wTrakcie = 0;
        wyslij_oczekujaca();
    }
    // The plot's points are asked for the table shown, with its press's
    // number: drawn while that table is shown, even with a newer press on its
    // way, and never over the table of a press that has answered since.
    if (o.rodzaj === 'seria' || o.rodzaj === 'porownanie') {
        if (tabela !== null && o.id === tabela.nacisniecie)
            (o.rodzaj === 'seria' ? rysuj : po_porownaniu)(o);
        return;
    }
    if (o.id !== ostatniaProsba && o.rodzaj !== 'wiersze')
        return; // a newer press replaces what an older one made
    if (o.rodzaj === 'generuj')
        po_nacisnieciu(o);
    else if (o.rodzaj === 'postep')
        po_postepie(o);
    else if (o.rodzaj === 'wiersze')
        po_wierszach(o);
    else if (o.rodzaj === 'odczyt')
        po_odczycie(o);
    else if (o.rodzaj === 'blad')
        po_bledzie(o);
}
