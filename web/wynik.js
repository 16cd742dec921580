// A press's outcome as the page shows it: the message, the field at fault,
// and the table it made (the preview, the plot, the file's first and last
// line, the buttons).
import { $ } from './dom.js';
import { t, jezyk } from './jezyk.js';
import { FORMY } from './szybkosci.js';
import { nieaktualne } from './nacisniecie.js';
import { pokaz_brzegi } from './brzegi.js';
import { pokaz_podglad } from './podglad.js';
import { rysuj } from './wykres.js';
import { zapomnij_porownanie, popros_o_porownanie, popros_o_serie, zapamietaj_szerokosc, kubelki_wykresu }
    from './serie.js';
import { zapomnij_odczyt } from './odczyt.js';
import { pokaz_blad_nazwy } from './nazwa.js';
import { odmowa_krzywej } from './krzywa.js';

// The table of the last press that made one: its settings, its length in
// bytes, and its bytes when the page holds it whole (null: in pieces).
export let tabela = null;
export let ostatniWynik = null;

export function po_bledzie(o) {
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
    KRZYWA_UJEMNA: 'krzywa', KRZYWA_ZA_DUZA: 'krzywa', KRZYWA_MALEJE: 'krzywa',
};
const OPISY_POL = { rodzaj: '', poziomy: '', mnoznik: 'wskazowka', nazwa: 'blad-nazwy',
                    krzywa: 'skladnia-krzywej blad-krzywej' };

function oznacz_winne(wynik) {
    const winne = WINNE_POLE[wynik];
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
    pokaz_blad_nazwy(winne === 'nazwa');
    odmowa_krzywej(winne === 'krzywa');
    if (winne)
        $(winne).focus();
}

// The press's message, in the module's own words in the page's language.
export function tekst_komunikatu(o) {
    return o.komunikaty[jezyk] || o.komunikat;
}

// The page with no table: nothing of one is shown.
export function bez_tabeli() {
    tabela = null;
    pokaz_brzegi(null);
    for (const id of ['plik', 'podglad', 'sekcja-wykresu'])
        $(id).hidden = true;
}

export function po_nacisnieciu(o) {
    ostatniWynik = o;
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
    tabela = {
        nacisniecie: o.id, forma: o.forma, nazwa: o.nazwa, plik: FORMY[o.forma].plik, szybkosc: o.szybkosc, n: o.n, m: o.m,
        krzywa: o.krzywa ?? null, dlugosc: o.dlugosc,
        najwieksza: o.najwieksza, roznica: o.roznica, pierwszyDodatni: o.pierwszyDodatni,
        bajty: o.tabela === 'cala' ? new Uint8Array(o.plik) : null,
    };
    $('pobierz').textContent = t('pobierz', tabela.plik);
    pokaz_brzegi(tabela.bajty);
    $('plik').hidden = false;
    $('podglad').hidden = false;
    $('sekcja-wykresu').hidden = false;
    zapomnij_porownanie();
    zapomnij_odczyt();
    pokaz_podglad();
    rysuj(o);
    popros_o_porownanie();
    // A plot that changed its width while the press was made has its points
    // asked for again, for the width it has now.
    zapamietaj_szerokosc();
    if (o.kubelki !== kubelki_wykresu())
        popros_o_serie();
}
