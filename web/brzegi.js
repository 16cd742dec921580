// The first and the last line of the file, as they stand in it, read from
// its bytes: never the whole table made one string.

// The text shown for the file's bytes: its one line, its two, or the first
// and the last with the line pominiete between where there are more (the
// page's words saying the rest is left out: "#if defined …" above "}"
// alone would read as a broken file).
export function tekst_brzegow(bajty, pominiete) {
    const dekoder = new TextDecoder('latin1');
    let koniec = bajty.length;
    if (koniec > 0 && bajty[koniec - 1] === 10)
        koniec -= koniec > 1 && bajty[koniec - 2] === 13 ? 2 : 1;
    const pierwszyKoniec = bajty.subarray(0, koniec).indexOf(10);
    if (pierwszyKoniec < 0)
        return dekoder.decode(bajty.subarray(0, koniec));
    const ostatniPoczatek = bajty.subarray(0, koniec).lastIndexOf(10) + 1;
    const pierwsza = dekoder.decode(bajty.subarray(0, pierwszyKoniec)).replace(/\r$/, '');
    const ostatnia = dekoder.decode(bajty.subarray(ostatniPoczatek, koniec));
    const drugiKoniec = bajty.subarray(pierwszyKoniec + 1, koniec).indexOf(10);
    return drugiKoniec < 0 ? pierwsza + '\n' + ostatnia : pierwsza + '\n' + pominiete + '\n' + ostatnia;
}
