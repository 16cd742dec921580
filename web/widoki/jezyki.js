// The page's language: the address's lang=, else the browser's (Polish for
// any Polish, English for anything else), and the switch. The page's own
// words are put in here; each view words what it shows anew when told. The
// files are the same bytes in both.
import { t, ustaw_jezyk_slow } from '../jezyk.js';
import { adres_jezyka, jezyk_adresu } from '../adres.js';
import { oglos } from '../stan.js';

function ustaw_jezyk(j) {
    ustaw_jezyk_slow(j);
    document.documentElement.lang = j;
    document.title = t('tytul');
    for (const e of document.querySelectorAll('[data-t]'))
        e.textContent = t(e.dataset.t);
    for (const e of document.querySelectorAll('[data-t-aria]'))
        e.setAttribute('aria-label', t(e.dataset.tAria));
    for (const b of document.querySelectorAll('.jezyk'))
        b.setAttribute('aria-pressed', String(b.dataset.jezyk === j));
    oglos('jezyk');
}

// The language the page opens in, then the switch.
export function zacznij_jezyki() {
    ustaw_jezyk(jezyk_adresu(location.search, navigator.language));
    for (const b of document.querySelectorAll('.jezyk')) {
        b.addEventListener('click', () => {
            ustaw_jezyk(b.dataset.jezyk);
            history.replaceState(null, '', adres_jezyka(location.search, b.dataset.jezyk) + location.hash);
        });
    }
}
