// Help in choosing a curve: the chosen speed's formula, the largest level
// and multiplier whose values fit a Pawn cell, and the multipliers that end
// the table nearest an XP asked for. Worked out in whole numbers (BigInt)
// from the speeds' constant and power, as the table code has them.
import { $ } from './dom.js';
import { t } from './jezyk.js';
import { LISTA } from './szybkosci.js';
import { nacisnij } from './nacisniecie.js';

const rodzaj = $('rodzaj');
const poziomy = $('poziomy');
const mnoznik = $('mnoznik');
// The bounds of the fields, as the table code checks them: the largest
// multiplier (a Pawn cell) and the largest level count.
export const MAKS = 2147483647n;
export const NAJWIECEJ_POZIOMOW = 2147483646n;

const calkowita = tekst => (/^[0-9]+$/.test(tekst.trim()) ? BigInt(tekst.trim()) : null);

export function pomoc() {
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
