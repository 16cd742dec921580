// The plot's axes (web/osie.js), in node with no page: the level axis's
// ticks, whole levels spaced by the widest label, and the steps of both axes.
//   node --test tests/web/czysty_osie.mjs   (QUORVEL_STRONA: build/web, whose moduly-strony/ holds the page's modules)
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

const MODULY = join(process.env.QUORVEL_STRONA || 'build/web', 'moduly-strony');
assert.equal(typeof document, 'undefined');
const { CALKOWITE, podzialki_poziomow, czy_potega_10 } = await import(pathToFileURL(join(MODULY, 'osie.js')).href);

test('the steps: 1, 2 and 5 times each power of ten, whole numbers only', () => {
    assert.deepEqual(CALKOWITE.slice(0, 7), [1, 2, 5, 10, 20, 50, 100]);
    assert.deepEqual(CALKOWITE.slice(-3), [1e10, 2e10, 5e10]);
    assert.equal(CALKOWITE.length, 33);
});

test('the level axis: the smallest step that leaves a label\'s room between two ticks', () => {
    for (const [min, max, szerokosc, odstep, podzialki] of [
        // 100 levels on 500 px, 50 px a label: a step of 10 (50 px).
        [0, 100, 500, 50, [0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100]],
        // 49 px a label leaves room for no smaller step.
        [0, 100, 500, 49, [0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100]],
        [0, 100, 500, 51, [0, 20, 40, 60, 80, 100]],
        [0, 100, 200, 50, [0, 50, 100]],
        // Never a step below one level, even with room for it.
        [0, 3, 1000, 20, [0, 1, 2, 3]],
        // Not from 0: the first tick is the step's first multiple at or past min.
        [7, 33, 260, 50, [10, 15, 20, 25, 30]],
        // An axis of one level, and one narrower than any step: the first level alone.
        [5, 5, 300, 40, [5]],
        [0, 1e12, 100, 60, [0]],
        [0.5, 0.7, 100, 60, [1]],
    ])
        assert.deepEqual(podzialki_poziomow(min, max, szerokosc, odstep), podzialki, `${min}…${max} on ${szerokosc}`);
});

test('the powers of ten the log scale labels', () => {
    for (const v of [1, 10, 100, 1e9, 1e15])
        assert.equal(czy_potega_10(v), true, String(v));
    for (const v of [0, -10, 2, 20, 99, 1.01e9, 500])
        assert.equal(czy_potega_10(v), false, String(v));
    assert.equal(czy_potega_10(0.1), true);
});
