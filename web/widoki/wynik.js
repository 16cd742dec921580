// A press and its outcome as the page shows them: the press numbered and
// queued for the worker, the table before greyed meanwhile with the press's
// stage and percent and a way to stop it ("Zatrzymaj", or Escape); then the
// message, the field at fault, and the table it made (the file's first and
// last line, the buttons, the preview's and the plot's sections, which their
// views fill). A long table from the address waits to be asked for.
import { t, jezyk, ulamek } from '../jezyk.js';
import { tekst_brzegow } from '../brzegi.js';
import { stan, na, oglos, wybrana_krzywa, wybrane_wartosci } from '../stan.js';
import { popros, odbieraj, kolejkuj, oddawaj, zapomnij, zatrzymaj, ZWALNIAJ_OD } from '../kanal.js';

const $ = id => document.getElementById(id);
// What the message says when it is the page's own, not a press's outcome
// (it is said again in a new language): a press stopped, or the time a
// table from the address would take (ms); null: a press's outcome.
let wlasnyKomunikat = null;

// A table from the address (a press not written into it: opening, Back,
// Forward) of the own curve taking longer than this waits to be asked for:
// a link is anyone's to write, and a reload would start it again.
const DLUGO_MS = 5000;
// The press being weighed: its number and its estimate's request (null: none).
let wazona = null;

// A field's whole number as the press reads it (an empty field is 0; null:
// a text it refuses at once, or one past its bound).
function pole_liczby(tekst, najwieksza) {
    if (!/^[0-9]*$/.test(tekst))
        return null;
    const v = tekst === '' ? 0 : Number(tekst);
    return v <= najwieksza ? v : null;
}

function nacisnij(bDoAdresu) {
    wlasnyKomunikat = null;
    wazona = null;
    const id = ++stan.prosba;
    // The press's own number, and beside it (data-wynik) the number of the
    // press whose outcome the page shows: equal once this one has arrived.
    document.body.dataset.prosba = id;
    stan.wTrakcie = true;
    $('stan-pliku').textContent = '';
    // The fields as they are at the click, even for a press weighed first.
    const pola = { ...stan.pola };
    const n = pole_liczby(stan.pola.poziomy, 2147483646);
    const m = pole_liczby(stan.pola.mnoznik, 2147483647);
    if (!bDoAdresu && wybrana_krzywa() && n !== null && m !== null) {
        // Weighed first by the worker of the fields' checks, which times
        // some of its levels; a table that takes a moment is pressed then.
        document.body.setAttribute('aria-busy', 'true');
        wazona = { id, pola, nr: popros('koszt', { krzywa: pola.krzywa, n, m }) };
        return;
    }
    zrob(id, pola, bDoAdresu);
}

function po_koszcie(o) {
    if (wazona === null || o.nr !== wazona.nr || wazona.id !== stan.prosba)
        return;
    const { id, pola } = wazona;
    wazona = null;
    if (o.ms > DLUGO_MS)
        dlugo_z_adresu(id, o.ms);
    else
        zrob(id, pola, false);
}

function zrob(id, pola, bDoAdresu) {
    performance.mark('nacisniecie-' + id);
    $('komunikat').textContent = t('generowanie');
    document.body.setAttribute('aria-busy', 'true');
    nieaktualne(true);
    const prosba = { id, ...pola, kubelki: 0 };
    // The address takes the press (bDoAdresu), the plot its points' count.
    oglos('nacisniecie', { prosba, bDoAdresu });
    kolejkuj('generuj', prosba);
}

// No press at all (an entry of the history with no request): whatever was
// asked for is forgotten, and nothing of the table before is shown.
function bez_nacisniecia() {
    wlasnyKomunikat = null;
    wazona = null;
    document.body.dataset.prosba = document.body.dataset.wynik = ++stan.prosba;
    stan.wTrakcie = false;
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
    $('postep-etap').textContent = '';
    $('postep-liczba').textContent = '';
    $('postep-pasek').removeAttribute('value');
}

function po_postepie(o) {
    $('postep-etap').textContent = t(o.etap === 'sprawdzanie' ? 'etapSprawdzanie' : 'etapZapis');
    const procent = Math.floor(100 * o.zapisane / o.calosc);
    $('postep-pasek').value = procent;
    $('postep-liczba').textContent = procent + '%';
}

function po_bledzie(o) {
    $('komunikat').textContent = t('bladStrony') + o.opis;
    if (o.zrodlo === 'generuj') {
        nieaktualne(false);
        document.body.removeAttribute('aria-busy');
        stan.wTrakcie = false;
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
    KRZYWA_BEZ_WARTOSCI_NA_ZERO: 'krzywa', KRZYWA_NIEOBLICZALNA: 'krzywa',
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

// The file's first and last line, the lines between said to be left out. A
// line breaks after a comma only, never inside a number: a break
// opportunity (<wbr>) after each comma, which a copy of the text leaves out.
function pokaz_brzegi(bajty) {
    const brzegi = $('brzegi');
    brzegi.hidden = bajty === null;
    if (bajty === null)
        return;
    const czesci = document.createDocumentFragment();
    for (const [k, kawalek] of tekst_brzegow(bajty, t('pominieteWiersze')).split(',').entries()) {
        if (k > 0)
            czesci.append(',', document.createElement('wbr'));
        czesci.append(kawalek);
    }
    brzegi.replaceChildren(czesci);
}

// The page with no table: nothing of one is shown.
function bez_tabeli() {
    stan.tabela = null;
    pokaz_brzegi(null);
    for (const id of ['plik', 'podglad', 'sekcja-wykresu'])
        $(id).hidden = true;
}

function po_nacisnieciu(o) {
    wlasnyKomunikat = null;
    stan.wynik = o;
    $('komunikat').textContent = tekst_komunikatu(o);
    oznacz_winne(o.wynik);
    performance.measure('komunikat', { start: 'nacisniecie-' + o.id, detail: { n: o.n, dlugosc: o.dlugosc } });
    performance.measure('rdzen', { start: performance.now() - o.msRdzenia, duration: o.msRdzenia });
    document.body.removeAttribute('aria-busy');
    nieaktualne(false);
    stan.wTrakcie = false;
    document.body.dataset.wynik = o.id;
    if (o.tabela === null) {
        bez_tabeli();
        return;
    }
    stan.tabela = {
        nacisniecie: o.id, forma: o.forma, nazwa: o.nazwa, plik: o.plik_tabeli, szybkosc: o.szybkosc,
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

// The press running (or waiting) stopped: its worker ended and a fresh one
// started, the table before shown again as it was, and the focus, where it
// was on the button now hidden, on "Generuj".
function zatrzymaj_nacisniecie() {
    if (zatrzymaj('generuj') === 0)
        return;
    const bNaPrzycisku = document.activeElement === $('zatrzymaj');
    wlasnyKomunikat = { zatrzymano: true };
    $('komunikat').textContent = t('zatrzymano');
    document.body.removeAttribute('aria-busy');
    nieaktualne(false);
    stan.wTrakcie = false;
    document.body.dataset.wynik = stan.prosba;
    if (bNaPrzycisku)
        $('generuj').focus();
}

// The time a press would take, as a person says it: seconds, minutes, hours.
function czas_nacisniecia(ms) {
    const s = ms / 1000;
    if (Math.round(s) < 60)
        return t('sekundy', Math.round(s));
    if (Math.round(s / 60) < 60)
        return t('minuty', Math.round(s / 60));
    return t('godziny', ulamek(s / 3600));
}

// A table from the address that would take long: nothing pressed, nothing
// of a table shown, and the message says how long it would take and which
// button makes it.
function dlugo_z_adresu(id, ms) {
    zapomnij('generuj');
    stan.wTrakcie = false;
    document.body.dataset.wynik = id;
    document.body.removeAttribute('aria-busy');
    bez_tabeli();
    wlasnyKomunikat = { ms };
    $('komunikat').textContent = t('dlugoZAdresu', czas_nacisniecia(ms), t('generuj'));
}

function tekst_wlasnego() {
    return wlasnyKomunikat.zatrzymano ? t('zatrzymano') : t('dlugoZAdresu', czas_nacisniecia(wlasnyKomunikat.ms), t('generuj'));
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
        if (wlasnyKomunikat !== null)
            $('komunikat').textContent = tekst_wlasnego();
        else if (stan.wynik !== null && stan.wynik.id === Number(document.body.dataset.wynik))
            $('komunikat').textContent = tekst_komunikatu(stan.wynik);
        if (stan.tabela !== null)
            $('pobierz').textContent = t('pobierz', stan.tabela.plik);
        if (stan.tabela !== null && stan.tabela.bajty !== null)
            pokaz_brzegi(stan.tabela.bajty);
    });
    $('zatrzymaj').addEventListener('click', zatrzymaj_nacisniecie);
    document.addEventListener('keydown', e => {
        if (e.key === 'Escape' && document.body.getAttribute('aria-busy') === 'true') {
            e.preventDefault();
            zatrzymaj_nacisniecie();
        }
    });
    oddawaj('generuj', stara_tabela);
    odbieraj('generuj', po_nacisnieciu);
    odbieraj('postep', po_postepie);
    odbieraj('koszt', po_koszcie);
    odbieraj('blad', po_bledzie);
}
