// Help in choosing a curve: the chosen speed's formula, the largest level
// and multiplier whose values fit a Pawn cell, and the multipliers that end
// the table nearest an XP asked for. Worked out in whole numbers (BigInt)
// from the speeds' constant and power, as the table code has them; for the
// own curve, the worker tries multipliers in its formula (cel), or says why
// none can help.
import { $ } from './dom.js';
import { t, jezyk } from './jezyk.js';
import { LISTA } from './szybkosci.js';
import { nacisnij } from './nacisniecie.js';
import { nowy_watek } from './watki.js';
import { wybrana_krzywa, dobry_wzor } from './krzywa.js';

const rodzaj = $('rodzaj');
const poziomy = $('poziomy');
const mnoznik = $('mnoznik');
// The bounds of the fields, as the table code checks them: the largest
// multiplier (a Pawn cell) and the largest level count.
export const MAKS = 2147483647n;
export const NAJWIECEJ_POZIOMOW = 2147483646n;

const calkowita = tekst => (/^[0-9]+$/.test(tekst.trim()) ? BigInt(tekst.trim()) : null);

// The formula's names in words: i the level, m the multiplier, n the
// highest level; the functions' names as they are.
function slowami(wzor) {
    const [poziom, mnoznikSlowo, najwyzszy] = t('slowaWzoru');
    const slowa = new Map([['i', poziom], ['m', mnoznikSlowo], ['n', najwyzszy]]);
    return wzor.trim().replace(/[A-Za-z]+/g, nazwa => slowa.get(nazwa) ?? nazwa);
}

export function pomoc() {
    if (wybrana_krzywa()) {
        pomoc_krzywej();
        return;
    }
    $('powod-celu').textContent = '';
    const s = LISTA[rodzaj.selectedIndex - 1];
    const [slowoPoziomu, slowoMnoznika] = t('slowaWzoru');
    $('wzor').textContent = s ? 'XP = ' + s.wzor.replace(/\bi(?=[²³⁴]|\b)/g, slowoPoziomu)
        .replace(/\bm\b/g, slowoMnoznika) : '';
    const n = calkowita(poziomy.value);
    const m = calkowita(mnoznik.value);
    const granice = [];
    if (s && m !== null && m > 0n) {
        const c = BigInt(s.stala), p = BigInt(s.potega);
        let od = 0n, doo = NAJWIECEJ_POZIOMOW;
        while (od < doo) {
            const srodek = (od + doo + 1n) / 2n;
            if (c * srodek ** p * m <= MAKS)
                od = srodek;
            else
                doo = srodek - 1n;
        }
        granice.push(t('najwyzszyPoziom', m, od));
    }
    if (s && n !== null && n > 0n && n <= NAJWIECEJ_POZIOMOW)
        granice.push(t('najwiekszyMnoznik', n, MAKS / (BigInt(s.stala) * n ** BigInt(s.potega))));
    $('granice').textContent = granice.join('. ');
    const propozycje = [];
    const cel = calkowita($('cel-xp').value);
    if (s && n !== null && n > 0n && n <= NAJWIECEJ_POZIOMOW && cel !== null) {
        const podstawa = BigInt(s.stala) * n ** BigInt(s.potega);
        const dol = cel / podstawa;
        for (const k of [dol, dol + 1n]) {
            if (k * podstawa <= MAKS && k <= MAKS)
                propozycje.push([k, k * podstawa]);
        }
    }
    pokaz_propozycje(propozycje);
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
            mnoznik.value = String(k);
            pomoc();
            nacisnij(true);
        });
        wiersz.append(opis, przycisk);
        return wiersz;
    }));
}

for (const pole of [rodzaj, poziomy, mnoznik, $('cel-xp')])
    pole.addEventListener('input', pomoc);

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
    $('wzor').textContent = wzor === null ? '' : 'XP = ' + slowami(wzor);
    $('granice').textContent = '';
    const n = calkowita(poziomy.value);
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
