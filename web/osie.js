// The plot's axes: whole numbers only, ticks spaced by the width of their
// widest label, so no two labels ever meet. Arithmetic alone: the plot
// measures its labels and gives the widths here.

export const CZCIONKA_OSI = '12px system-ui, "DejaVu Sans", sans-serif';
export const CZCIONKA_OPISU = 'bold 13px system-ui, "DejaVu Sans", sans-serif';

// 1, 2, 5, 10, 20, 50 … : steps of whole levels and whole XP only.
export const CALKOWITE = [];
for (let potega = 1; potega <= 1e10; potega *= 10)
    CALKOWITE.push(potega, 2 * potega, 5 * potega);

// The level axis's ticks from min to max on an axis `szerokosc` pixels wide:
// whole levels, a step of 1, 2 or 5 times a power of ten, the smallest that
// leaves `odstep` pixels (the widest label and a gap) between two ticks;
// where not even two fit, the first level alone.
export function podzialki_poziomow(min, max, szerokosc, odstep) {
    const rozpietosc = Math.max(1, max - min);
    const krok = CALKOWITE.find(k => k / rozpietosc * szerokosc >= odstep);
    if (krok === undefined)
        return [Math.ceil(min)];
    const podzialki = [];
    for (let v = Math.ceil(min / krok) * krok; v <= max; v += krok)
        podzialki.push(v);
    return podzialki.length > 0 ? podzialki : [Math.ceil(min)];
}

export const czy_potega_10 = v => v > 0 && Math.abs(Math.log10(v) - Math.round(Math.log10(v))) < 1e-9;
