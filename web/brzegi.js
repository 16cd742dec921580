// The first and the last line of the file, as they stand in it.
import { $ } from './dom.js';

export function pokaz_brzegi(bajty) {
    const brzegi = $('brzegi');
    if (bajty === null) {
        brzegi.hidden = true;
        return;
    }
    // Only the first and the last line are read, never the whole table as one string.
    const dekoder = new TextDecoder('latin1');
    let koniec = bajty.length;
    if (koniec > 0 && bajty[koniec - 1] === 10)
        koniec -= koniec > 1 && bajty[koniec - 2] === 13 ? 2 : 1;
    const pierwszyKoniec = bajty.subarray(0, koniec).indexOf(10);
    let linie;
    if (pierwszyKoniec < 0) {
        linie = [dekoder.decode(bajty.subarray(0, koniec))];
    } else {
        const ostatniPoczatek = bajty.subarray(0, koniec).lastIndexOf(10) + 1;
        const pierwsza = dekoder.decode(bajty.subarray(0, pierwszyKoniec)).replace(/\r$/, '');
        const ostatnia = dekoder.decode(bajty.subarray(ostatniPoczatek, koniec));
        const drugiKoniec = bajty.subarray(pierwszyKoniec + 1, koniec).indexOf(10);
        linie = drugiKoniec < 0 ? [pierwsza, ostatnia] : [pierwsza, '', ostatnia];
    }
    brzegi.textContent = linie.length === 1 ? linie[0]
        : linie.length === 2 ? linie.join('\n') : linie[0] + '\n…\n' + linie[linie.length - 1];
    brzegi.hidden = false;
}
