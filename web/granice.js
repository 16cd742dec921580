// The bounds of a speed's table, worked out in whole numbers (BigInt) from
// the speed's constant and power as the table code has them: the highest
// level a multiplier leaves inside a Pawn cell, the largest multiplier a
// level count takes, and the multipliers that end the table nearest an XP
// asked for.

// The bounds of the fields, as the table code checks them: the largest
// multiplier (a Pawn cell) and the largest level count.
export const MAKS = 2147483647n;
export const NAJWIECEJ_POZIOMOW = 2147483646n;

// A field's whole number (null: anything else).
export const calkowita = tekst => (/^[0-9]+$/.test(tekst.trim()) ? BigInt(tekst.trim()) : null);

// The highest level whose value c·i^p·m a Pawn cell holds (m above 0).
export function najwyzszy_poziom(s, m) {
    const c = BigInt(s.stala), p = BigInt(s.potega);
    let od = 0n, doo = NAJWIECEJ_POZIOMOW;
    while (od < doo) {
        const srodek = (od + doo + 1n) / 2n;
        if (c * srodek ** p * m <= MAKS)
            od = srodek;
        else
            doo = srodek - 1n;
    }
    return od;
}

// The largest multiplier whose table of n levels (n above 0) a Pawn cell holds.
export function najwiekszy_mnoznik(s, n) {
    return MAKS / (BigInt(s.stala) * n ** BigInt(s.potega));
}

// The multipliers, each with its XP at level n, that end the table of n
// levels just below and just past cel XP, those a Pawn cell holds.
export function propozycje_mnoznika(s, n, cel) {
    const podstawa = BigInt(s.stala) * n ** BigInt(s.potega);
    const dol = cel / podstawa;
    const propozycje = [];
    for (const k of [dol, dol + 1n]) {
        if (k * podstawa <= MAKS && k <= MAKS)
            propozycje.push([k, k * podstawa]);
    }
    return propozycje;
}
