// The first and the last line of the file, as they stand in it, read from
// its bytes: never the whole table made one string.

// A line of more characters than this (the one line of a JSON table) is
// shown cut after a comma, "…" marking the cut: a preview, not the file.
export const NAJDLUZSZA_LINIA = 10000;

const DEKODER = new TextDecoder('latin1');

// The line bajty[od, doo) as shown: whole, or its start (bOdKonca: its end)
// to a comma, with "…" where it is cut. Only what is shown is decoded.
function linia(bajty, od, doo, bOdKonca) {
    if (doo > od && bajty[doo - 1] === 13)
        --doo;
    if (doo - od <= NAJDLUZSZA_LINIA)
        return DEKODER.decode(bajty.subarray(od, doo));
    if (bOdKonca) {
        const kawalek = DEKODER.decode(bajty.subarray(doo - NAJDLUZSZA_LINIA, doo));
        return '…' + kawalek.slice(kawalek.indexOf(',') + 1);
    }
    const kawalek = DEKODER.decode(bajty.subarray(od, od + NAJDLUZSZA_LINIA));
    return kawalek.slice(0, kawalek.lastIndexOf(',') + 1) + '…';
}

// The text shown for the file's bytes: its one line, its two, or the first
// and the last with the line pominiete between where there are more (the
// page's words saying the rest is left out: "#if defined …" above "}"
// alone would read as a broken file).
export function tekst_brzegow(bajty, pominiete) {
    let koniec = bajty.length;
    if (koniec > 0 && bajty[koniec - 1] === 10)
        koniec -= koniec > 1 && bajty[koniec - 2] === 13 ? 2 : 1;
    const pierwszyKoniec = bajty.subarray(0, koniec).indexOf(10);
    if (pierwszyKoniec < 0)
        return linia(bajty, 0, koniec, false);
    const ostatniPoczatek = bajty.subarray(0, koniec).lastIndexOf(10) + 1;
    const pierwsza = linia(bajty, 0, pierwszyKoniec, false);
    const ostatnia = linia(bajty, ostatniPoczatek, koniec, true);
    const drugiKoniec = bajty.subarray(pierwszyKoniec + 1, koniec).indexOf(10);
    return drugiKoniec < 0 ? pierwsza + '\n' + ostatnia : pierwsza + '\n' + pominiete + '\n' + ostatnia;
}
