// The page's language: the address's lang=, else the browser's (Polish for
// any Polish, English for anything else), and the switch. The files are the
// same bytes in both.
import { $ } from './dom.js';
import { t, ustaw_jezyk_slow } from './jezyk.js';
import { LISTA } from './szybkosci.js';
import { tabela, ostatniWynik, tekst_komunikatu } from './wynik.js';
import { opisz_podglad, odswiez_wiersze } from './podglad.js';
import { uloz_kolumny } from './kolumny.js';
import { rysuj } from './wykres.js';
import { kursor, odczytaj } from './odczyt.js';
import { pomoc } from './pomoc.js';
import { pokaz_blad_wzoru } from './krzywa.js';

export function jezyk_z_adresu() {
    const z = new URLSearchParams(location.search).get('lang');
    if (z === 'pl' || z === 'en')
        return z;
    return /^pl\b/i.test(navigator.language || '') ? 'pl' : 'en';
}

export function ustaw_jezyk(j) {
    ustaw_jezyk_slow(j);
    document.documentElement.lang = j;
    document.title = t('tytul');
    for (const e of document.querySelectorAll('[data-t]'))
        e.textContent = t(e.dataset.t);
    for (const e of document.querySelectorAll('[data-t-aria]'))
        e.setAttribute('aria-label', t(e.dataset.tAria));
    for (const b of document.querySelectorAll('.jezyk'))
        b.setAttribute('aria-pressed', String(b.dataset.jezyk === j));
    if (ostatniWynik !== null && ostatniWynik.id === Number(document.body.dataset.wynik))
        $('komunikat').textContent = tekst_komunikatu(ostatniWynik);
    if (tabela !== null) {
        $('pobierz').textContent = t('pobierz', tabela.plik);
        opisz_podglad();
        uloz_kolumny();
        odswiez_wiersze();
        rysuj(null);
        if (kursor >= 0)
            odczytaj(kursor);
    }
    if ($('blad-godzin').textContent !== '')
        $('blad-godzin').textContent = t('podajXpNaGodzine');
    if ($('blad-nazwy').textContent !== '')
        $('blad-nazwy').textContent = t('zlaNazwa');
    pokaz_blad_wzoru();
    if (LISTA.length)
        pomoc();
}

for (const b of document.querySelectorAll('.jezyk')) {
    b.addEventListener('click', () => {
        ustaw_jezyk(b.dataset.jezyk);
        const parametry = new URLSearchParams(location.search);
        parametry.set('lang', b.dataset.jezyk);
        history.replaceState(null, '', '?' + parametry.toString() + location.hash);
    });
}
