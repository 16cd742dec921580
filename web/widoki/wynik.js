// A press and its outcome as the page shows them: the press numbered and
// queued for the worker, the table before greyed meanwhile with the press's
// percent; then the message, the field at fault, and the table it made (the
// file's first and last line, the buttons, the preview's and the plot's
// sections, which their views fill).
import { t, jezyk } from '../jezyk.js';
import { tekst_brzegow } from '../brzegi.js';
import { stan, na, oglos, wybrane_wartosci } from '../stan.js';
import { odbieraj, kolejkuj, oddawaj, zapomnij, ZWALNIAJ_OD } from '../kanal.js';

const $ = id => document.getElementById(id);

function nacisnij(bDoAdresu) {
    const id = ++stan.prosba;
    // The press's own number, and beside it (data-wynik) the number of the
    // press whose outcome the page shows: equal once this one has arrived.
    document.body.dataset.prosba = id;
    performance.mark('nacisniecie-' + id);
    $('komunikat').textContent = t('generowanie');
    $('stan-pliku').textContent = '';
    document.body.setAttribute('aria-busy', 'true');
    nieaktualne(true);
    const prosba = { id, ...stan.pola, kubelki: 0 };
    // The address takes the press (bDoAdresu), the plot its points' count.
    oglos('nacisniecie', { prosba, bDoAdresu });
    kolejkuj('generuj', prosba);
}

// No press at all (an entry of the history with no request): whatever was
// asked for is forgotten, and nothing of the table before is shown.
function bez_nacisniecia() {
    document.body.dataset.prosba = document.body.dataset.wynik = ++stan.prosba;
    zapomnij('generuj');
    nieaktualne(false);
    document.body.removeAttribute('aria-busy');
    $('komunikat').textContent = '';
    $('stan-pliku').textContent = '';
    bez_tabeli();
}

// From the click until the new outcome, what the page shows of the table
// before is marked as not this press's, and none of it can be downloaded or
// copied as if it were.
function nieaktualne(tak) {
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

function po_bledzie(o) {
    $('komunikat').textContent = t('bladStrony') + o.opis;
    if (o.zrodlo === 'generuj') {
        nieaktualne(false);
        document.body.removeAttribute('aria-busy');
        document.body.dataset.wynik = o.id;
    }
}

// The field a refused press was refused for: marked, told why, and given
// the focus, so the user is at the place to put right. The Pawn bound is
// the level count's, and so is a table too large: fewer levels always fit.
// The own curve's refusals (a formula the module cannot read, values that
// break a rule at a level) are its formula's.
const WINNE_POLE = {
    BRAK_SZYBKOSCI: 'rodzaj', ZLE_POZIOMY: 'poziomy', ZLY_MNOZNIK: 'mnoznik', ZA_DUZA: 'poziomy',
    ZA_DUZA_DLA_FORMY: 'poziomy', ZLA_NAZWA: 'nazwa', ZLY_WZOR: 'krzywa', KRZYWA_BEZ_WARTOSCI: 'krzywa',
    KRZYWA_BEZ_WARTOSCI_NA_ZERO: 'krzywa',
    KRZYWA_UJEMNA: 'krzywa', KRZYWA_ZA_DUZA: 'krzywa', KRZYWA_MALEJE: 'krzywa', ZLE_WARTOSCI: 'wartosci',
};
const OPISY_POL = { rodzaj: '', poziomy: '', mnoznik: 'wskazowka', nazwa: 'blad-nazwy',
                    krzywa: 'skladnia-krzywej blad-krzywej', wartosci: 'skladnia-wartosci' };

function oznacz_winne(wynik) {
    // The own values' refusals at a level are their field's, as the curve's are its formula's.
    const winne = wybrane_wartosci() && WINNE_POLE[wynik] === 'krzywa' ? 'wartosci' : WINNE_POLE[wynik];
    for (const [id, opis] of Object.entries(OPISY_POL)) {
        const pole = $(id);
        if (id === winne) {
            pole.setAttribute('aria-invalid', 'true');
            pole.setAttribute('aria-describedby', (opis + ' komunikat').trim());
        } else {
            pole.removeAttribute('aria-invalid');
            if (opis)
                pole.setAttribute('aria-describedby', opis);
            else
                pole.removeAttribute('aria-describedby');
        }
    }
    // The name's and the formula's own marks follow (undefined: none at fault).
    oglos('winne', winne);
    if (winne)
        $(winne).focus();
}

// The press's message, in the module's own words in the page's language.
function tekst_komunikatu(o) {
    return o.komunikaty[jezyk] || o.komunikat;
}

function pokaz_brzegi(bajty) {
    const brzegi = $('brzegi');
    brzegi.hidden = bajty === null;
    if (bajty !== null)
        brzegi.textContent = tekst_brzegow(bajty);
}

// The page with no table: nothing of one is shown.
function bez_tabeli() {
    stan.tabela = null;
    pokaz_brzegi(null);
    for (const id of ['plik', 'podglad', 'sekcja-wykresu'])
        $(id).hidden = true;
}

function po_nacisnieciu(o) {
    stan.wynik = o;
    $('komunikat').textContent = tekst_komunikatu(o);
    oznacz_winne(o.wynik);
    performance.measure('komunikat', { start: 'nacisniecie-' + o.id, detail: { n: o.n, dlugosc: o.dlugosc } });
    performance.measure('rdzen', { start: performance.now() - o.msRdzenia, duration: o.msRdzenia });
    document.body.removeAttribute('aria-busy');
    nieaktualne(false);
    document.body.dataset.wynik = o.id;
    if (o.tabela === null) {
        bez_tabeli();
        return;
    }
    stan.tabela = {
        nacisniecie: o.id, forma: o.forma, nazwa: o.nazwa, plik: stan.formy[o.forma].plik, szybkosc: o.szybkosc,
        n: o.n, m: o.m, krzywa: o.krzywa ?? null, dlugosc: o.dlugosc,
        najwieksza: o.najwieksza, roznica: o.roznica, pierwszyDodatni: o.pierwszyDodatni,
        bajty: o.tabela === 'cala' ? new Uint8Array(o.plik) : null,
    };
    $('pobierz').textContent = t('pobierz', stan.tabela.plik);
    pokaz_brzegi(stan.tabela.bajty);
    $('plik').hidden = false;
    $('podglad').hidden = false;
    $('sekcja-wykresu').hidden = false;
    // The reading, the preview and the plot of the new table.
    oglos('tabela', o);
}

// A table of more than ZWALNIAJ_OD bytes the page holds, once a press
// replaces it, goes with the worker that made the press.
function stara_tabela() {
    const tabela = stan.tabela;
    if (tabela === null || tabela.bajty === null || tabela.bajty.byteLength <= ZWALNIAJ_OD)
        return null;
    const bufor = tabela.bajty.buffer;
    tabela.bajty = null;
    return bufor;
}

export function zacznij_wynik() {
    na('nacisnij', nacisnij);
    na('bez_nacisniecia', bez_nacisniecia);
    na('jezyk', () => {
        if (stan.wynik !== null && stan.wynik.id === Number(document.body.dataset.wynik))
            $('komunikat').textContent = tekst_komunikatu(stan.wynik);
        if (stan.tabela !== null)
            $('pobierz').textContent = t('pobierz', stan.tabela.plik);
    });
    oddawaj('generuj', stara_tabela);
    odbieraj('generuj', po_nacisnieciu);
    odbieraj('postep', po_postepie);
    odbieraj('blad', po_bledzie);
}
