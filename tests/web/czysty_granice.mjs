// A speed's bounds (web/granice.js), in node with no page: the highest level
// a multiplier leaves in a Pawn cell, the largest multiplier a level count
// takes, and the multipliers offered for an XP, against the values worked
// out level by level.
//   node --test tests/web/czysty_granice.mjs   (QUORVEL_STRONA: build/web, whose moduly-strony/ holds the page's modules)
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

const MODULY = join(process.env.QUORVEL_STRONA || 'build/web', 'moduly-strony');
assert.equal(typeof document, 'undefined');
const { MAKS, NAJWIECEJ_POZIOMOW, calkowita, najwyzszy_poziom, najwiekszy_mnoznik, propozycje_mnoznika } =
    await import(pathToFileURL(join(MODULY, 'granice.js')).href);

// c·i^p·m, the speeds' shape.
const wartosc = (s, i, m) => BigInt(s.stala) * i ** BigInt(s.potega) * m;
const SZYBKOSCI = [{ stala: 1, potega: 1 }, { stala: 2, potega: 2 }, { stala: 5, potega: 3 }, { stala: 10, potega: 2 }];

test('the bounds of the fields', () => {
    assert.equal(MAKS, 2147483647n);
    assert.equal(NAJWIECEJ_POZIOMOW, 2147483646n);
});

test('a field\'s whole number', () => {
    for (const [tekst, liczba] of [['0', 0n], [' 42 ', 42n], ['99999999999999999999', 99999999999999999999n],
                                   ['', null], ['-1', null], ['1.5', null], ['4 2', null], ['x', null]])
        assert.equal(calkowita(tekst), liczba, JSON.stringify(tekst));
});

test('the highest level of a multiplier: its value fits, the next one\'s does not (up to the largest level count)', () => {
    for (const s of SZYBKOSCI) {
        for (const m of [1n, 2n, 3n, 1000n, 123456n]) {
            const n = najwyzszy_poziom(s, m);
            assert.ok(wartosc(s, n, m) <= MAKS, `${s.stala}*i^${s.potega}*${m}: ${n}`);
            // The next level's does not, or there is no next level.
            assert.ok(n === NAJWIECEJ_POZIOMOW || wartosc(s, n + 1n, m) > MAKS, `${s.stala}*i^${s.potega}*${m}: ${n} + 1`);
        }
    }
    assert.equal(najwyzszy_poziom({ stala: 1, potega: 1 }, 1n), NAJWIECEJ_POZIOMOW);
    assert.equal(najwyzszy_poziom({ stala: 2, potega: 2 }, 1n), 32767n);
    // A value of exactly 2147483647 still fits (it is prime: only 1·1·2147483647 makes it).
    assert.equal(najwyzszy_poziom({ stala: 1, potega: 2 }, MAKS), 1n);
    // A multiplier past a Pawn cell leaves only level 0.
    assert.equal(najwyzszy_poziom({ stala: 1, potega: 1 }, MAKS + 1n), 0n);
});

test('the largest multiplier of a level count: its top value fits, the next one\'s does not', () => {
    for (const s of SZYBKOSCI) {
        for (const n of [1n, 2n, 100n, 46340n]) {
            const m = najwiekszy_mnoznik(s, n);
            assert.ok(wartosc(s, n, m) <= MAKS && wartosc(s, n, m + 1n) > MAKS, `${s.stala}*i^${s.potega}, ${n}`);
        }
    }
    assert.equal(najwiekszy_mnoznik({ stala: 2, potega: 2 }, 100n), 107374n);
    assert.equal(najwiekszy_mnoznik({ stala: 2, potega: 2 }, 46341n), 0n);
});

test('the multipliers offered for an XP: the last at most it and the first past it, those that fit', () => {
    const s = { stala: 2, potega: 2 };
    // An XP of exactly a Pawn cell's largest value is offered.
    assert.deepEqual(propozycje_mnoznika({ stala: 1, potega: 1 }, 1n, MAKS), [[MAKS, MAKS]]);
    for (const [n, cel, propozycje] of [
        [100n, 2000000n, [[100n, 2000000n], [101n, 2020000n]]],
        [100n, 2000001n, [[100n, 2000000n], [101n, 2020000n]]],
        [100n, 19999n, [[0n, 0n], [1n, 20000n]]],
        [100n, 0n, [[0n, 0n], [1n, 20000n]]],
        // Past a Pawn cell: the lower one alone, then none.
        [100n, 2147480000n, [[107374n, 2147480000n]]],
        [100n, 2147500000n, []],
    ])
        assert.deepEqual(propozycje_mnoznika(s, n, cel), propozycje, `${n} levels, ${cel} XP`);
});
