// The preview's columns (web/kolumny.js), in node with no page: a level's
// cells as the preview writes them, and the layout chosen for a width, from
// widths given as the preview would measure them (here 8 px a character,
// 10 in bold, 9 in a header).
//   node --test tests/web/czysty_kolumny.mjs   (QUORVEL_STRONA: build/web, whose moduly-strony/ holds the page's modules)
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

const MODULY = join(process.env.QUORVEL_STRONA || 'build/web', 'moduly-strony');
const modul = nazwa => import(pathToFileURL(join(MODULY, nazwa)).href);
assert.equal(typeof document, 'undefined');
const { komorki, krok_komorki, uklad_kolumn, ZNAK_KROKU } = await modul('kolumny.js');
const { ustaw_jezyk_slow } = await modul('jezyk.js');

const szerokosc = (tekst, klasa) => [...tekst].length * (klasa === 'poziom' ? 10 : klasa === 'naglowek' ? 9 : 8);

test('a level\'s cells: level, XP, XP to the next (none at the last), and the hours where asked', () => {
    ustaw_jezyk_slow('pl');
    assert.deepEqual(komorki(5, 12345, 14000, 100, null), ['5', '12\u00a0345', '1655']);
    assert.deepEqual(komorki(100, 2000000, 0, 100, null), ['100', '2\u00a0000\u00a0000', '—']);
    assert.deepEqual(komorki(5, 12345, 14000, 100, 5000), ['5', '12\u00a0345', '1655', '2,5 godz.']);
    ustaw_jezyk_slow('en');
    assert.deepEqual(komorki(5, 12345, 14000, 100, 5000), ['5', '12,345', '1,655', '2.5 h']);
    assert.deepEqual(komorki(0, 0, 20, 100, 5000), ['0', '0', '20', '0 min']);
    ustaw_jezyk_slow('pl');
});

test('the step\'s sign only on the second line of a row of two', () => {
    assert.equal(ZNAK_KROKU, '+');
    assert.deepEqual([1, 2, 3].map(naLinie => [0, 1, 2, 3].map(k => krok_komorki(naLinie, k))),
                     [[false, false, false, false], [false, false, true, false], [false, false, false, false]]);
});

test('the layout: side by side where it fits, else two a line, else one', () => {
    // Widest texts: level "100" (24 px, 30 bold), XP "2 000 000" (72), to the
    // next "+40 000" (56 with its sign), hours "24,7" (32); each with a
    // margin of 10 and at least its header's widest word.
    const najszersze = [['100'], ['2000000', '9'], ['40000'], ['24,7', '59 min', '< 1 min']];
    const slowa = [45, 18, 63, 54];
    const uklad = dostepne => uklad_kolumn({ najszersze, slowa, szerokosc, margines: 10, dostepne });
    // Side by side: 55 + 66 + 73 + 66 = 260.
    assert.deepEqual(uklad(260), { naLinie: 4, linie: 1, siatka: [55, 66, 73, 66] });
    assert.deepEqual(uklad(1000), { naLinie: 4, linie: 1, siatka: [55, 66, 73, 66] });
    // Two a line: [55 (bold 40), 66] above [+40000 58, 66]: the widest of each column.
    assert.deepEqual(uklad(259), { naLinie: 2, linie: 2, siatka: [73, 66] });
    assert.deepEqual(uklad(139), { naLinie: 2, linie: 2, siatka: [73, 66] });
    assert.deepEqual(uklad(138), { naLinie: 1, linie: 4, siatka: [73] });
    assert.deepEqual(uklad(10), { naLinie: 1, linie: 4, siatka: [73] });
});

test('three columns with no hours: two a line are measured with the bold level and the step\'s sign', () => {
    const najszersze = [['7'], ['49'], ['—']];
    const uklad = dostepne => uklad_kolumn({ najszersze, slowa: [], szerokosc, margines: 2, dostepne });
    assert.deepEqual(uklad(38), { naLinie: 3, linie: 1, siatka: [10, 18, 10] });
    // Two a line: the bold "7" (12) and "+—" (18) under it, beside "49" (18).
    assert.deepEqual(uklad(37), { naLinie: 2, linie: 2, siatka: [18, 18] });
    assert.deepEqual(uklad(36), { naLinie: 2, linie: 2, siatka: [18, 18] });
    assert.deepEqual(uklad(35), { naLinie: 1, linie: 3, siatka: [18] });
    // A level wider in bold (72) than plain (58): two a line would take 72 + 18,
    // so in 85 pixels, where 58 + 18 would fit, the cells go one a line.
    const szeroki = dostepne => uklad_kolumn({ najszersze: [['1234567'], ['49'], ['—']], slowa: [], szerokosc,
                                               margines: 2, dostepne });
    assert.deepEqual(szeroki(86), { naLinie: 3, linie: 1, siatka: [58, 18, 10] });
    assert.deepEqual(szeroki(85), { naLinie: 1, linie: 3, siatka: [58] });
});
