// Help in choosing a curve: the chosen speed's formula, the largest level
// and multiplier whose values fit a Pawn cell, and the multipliers that end
// the table nearest an XP asked for (the XP field is this view's own),
// worked out in whole numbers (granice.js); for the own curve, a worker of
// its own tries multipliers in its formula (cel), or says why none can help.
import { t, jezyk } from '../jezyk.js';
import { NAJWIECEJ_POZIOMOW, calkowita, najwyzszy_poziom, najwiekszy_mnoznik, propozycje_mnoznika }
    from '../granice.js';
import { wzor_szybkosci, wzor_krzywej } from '../wzory.js';
import { stan, na, oglos, wybrana_krzywa, dobry_wzor } from '../stan.js';
import { nowy_watek } from '../kanal.js';

const $ = id => document.getElementById(id);

function pomoc() {
    if (wybrana_krzywa()) {
        pomoc_krzywej();
        return;
    }
    $('powod-celu').textContent = '';
    const s = stan.lista[stan.pola.wybor];
    $('wzor').textContent = s ? wzor_szybkosci(s.wzor, t('slowaWzoru')) : '';
    const n = calkowita(stan.pola.poziomy);
    const m = calkowita(stan.pola.mnoznik);
    const granice = [];
    if (s && m !== null && m > 0n)
        granice.push(t('najwyzszyPoziom', m, najwyzszy_poziom(s, m)));
    if (s && n !== null && n > 0n && n <= NAJWIECEJ_POZIOMOW)
        granice.push(t('najwiekszyMnoznik', n, najwiekszy_mnoznik(s, n)));
    $('granice').textContent = granice.join('. ');
    const cel = calkowita($('cel-xp').value);
    pokaz_propozycje(s && n !== null && n > 0n && n <= NAJWIECEJ_POZIOMOW && cel !== null
        ? propozycje_mnoznika(s, n, cel) : []);
}

function pokaz_propozycje(propozycje) {
    $('propozycje').replaceChildren(...propozycje.map(([k, xp]) => {
        const wiersz = document.createElement('div');
        wiersz.className = 'propozycja';
        const opis = document.createElement('span');
        opis.textContent = t('propozycja', k, xp);
        const przycisk = document.createElement('button');
        przycisk.type = 'button';
        przycisk.textContent = t('uzyj');
        opis.id = 'propozycja-' + k;
        przycisk.setAttribute('aria-describedby', opis.id);
        przycisk.addEventListener('click', () => {
            stan.pola.mnoznik = String(k);
            oglos('pola', ['mnoznik']);
            oglos('nacisnij', true);
        });
        wiersz.append(opis, przycisk);
        return wiersz;
    }));
}

// The own curve: its formula in words while the module reads it, no bounds
// (a formula has none in closed form), and the multipliers a worker of its
// own finds for the XP asked for. Their checks walk every level, as long as
// a press of that table: in the page's worker they would hold up the presses
// behind them, so they run beside it, and a newer request ends the one
// still running.
let prosbaCelu = 0;
let pomocnikCelu = null;
let celWToku = false;
let ostatniCel = null;

function pomoc_krzywej() {
    const wzor = dobry_wzor();
    $('wzor').textContent = wzor === null ? '' : wzor_krzywej(wzor, t('slowaWzoru'));
    $('granice').textContent = '';
    const n = calkowita(stan.pola.poziomy);
    const cel = calkowita($('cel-xp').value);
    if (wzor === null || n === null || n <= 0n || n > NAJWIECEJ_POZIOMOW || cel === null) {
        ++prosbaCelu;
        pokaz_cel(null);
        return;
    }
    const klucz = JSON.stringify([wzor, String(n), String(cel)]);
    if (ostatniCel !== null && ostatniCel.klucz === klucz) {
        pokaz_cel(ostatniCel);
        return;
    }
    pokaz_cel(null);
    if (celWToku && pomocnikCelu !== null) {
        pomocnikCelu.terminate();
        pomocnikCelu = null;
    }
    if (pomocnikCelu === null) {
        pomocnikCelu = nowy_watek();
        pomocnikCelu.onmessage = e => po_celu(e.data);
    }
    celWToku = true;
    pomocnikCelu.postMessage({ rodzaj: 'cel', id: ++prosbaCelu, klucz, wzor, n: Number(n), cel: String(cel) });
}

function po_celu(o) {
    celWToku = false;
    if (o.rodzaj !== 'cel' || o.id !== prosbaCelu)
        return;
    ostatniCel = o;
    if (wybrana_krzywa())
        pokaz_cel(o);
}

// The worker's answer in the page's language: the multipliers whose table
// can be made, or why no multiplier helps (the formula has no m, its value
// does not rise with m, or the nearest multiplier's table breaks a rule).
function pokaz_cel(o) {
    const powod = $('powod-celu');
    if (o === null) {
        powod.textContent = '';
        pokaz_propozycje([]);
        return;
    }
    const dobre = o.propozycje.filter(p => p.odmowa === null);
    if (o.powod === 'bezM')
        powod.textContent = t('celBezM');
    else if (o.powod === 'nieRosnie')
        powod.textContent = t('celNieRosnie');
    else if (o.propozycje.length > 0 && dobre.length === 0)
        powod.textContent = t('celOdmowa', BigInt(o.propozycje[0].k), o.propozycje[0].odmowa[jezyk]);
    else
        powod.textContent = '';
    pokaz_propozycje(dobre.map(p => [BigInt(p.k), BigInt(p.xp)]));
}

export function zacznij_pomoc() {
    $('cel-xp').addEventListener('input', pomoc);
    for (const zdarzenie of ['wpisano', 'pola', 'wzor', 'gotowe'])
        na(zdarzenie, pomoc);
    na('jezyk', () => {
        if (stan.lista.length)
            pomoc();
    });
}
