// Formulas in words (web/wzory.js), in node with no page: a speed's and the
// own curve's formula with the level and the multiplier named in the page's
// language, and the place of a formula's fault, in characters.
//   node --test tests/web/czysty_wzory.mjs   (QUORVEL_STRONA: build/web, whose moduly-strony/ holds the page's modules)
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

const MODULY = join(process.env.QUORVEL_STRONA || 'build/web', 'moduly-strony');
assert.equal(typeof document, 'undefined');
const { wzor_szybkosci, wzor_krzywej, miejsce_bledu } = await import(pathToFileURL(join(MODULY, 'wzory.js')).href);
const PL = ['poziom', 'mnożnik', 'najwyższy poziom'];
const EN = ['level', 'multiplier', 'highest level'];

test('a speed\'s formula: i and m in words, the power kept', () => {
    for (const [wzor, slowa, tekst] of [
        ['2*i²*m', PL, 'XP = 2*poziom²*mnożnik'],
        ['i*m', EN, 'XP = level*multiplier'],
        ['5*i³*m + i', EN, 'XP = 5*level³*multiplier + level'],
        // A name that only holds an i or an m is kept.
        ['min(i, im)*m', EN, 'XP = min(level, im)*multiplier'],
    ])
        assert.equal(wzor_szybkosci(wzor, slowa), tekst, wzor);
});

test('the own curve\'s formula: i, m and n in words, the functions as they are', () => {
    for (const [wzor, slowa, tekst] of [
        ['  500*i^1.5*m ', PL, 'XP = 500*poziom^1.5*mnożnik'],
        ['floor(100*1.1^i) - 100', EN, 'XP = floor(100*1.1^level) - 100'],
        ['i*n/m', EN, 'XP = level*highest level/multiplier'],
        ['x + mi', EN, 'XP = x + mi'],
    ])
        assert.equal(wzor_krzywej(wzor, slowa), tekst, wzor);
});

test('the place of a fault: counted in characters, one past the end where something is missing', () => {
    for (const [wzor, znak, miejsce] of [
        ['5*i^', 5, { przed: '5*i^', znak: null, po: '', miejsce: 5 }],
        ['i)', 2, { przed: 'i', znak: ')', po: '', miejsce: 2 }],
        ['żółw', 1, { przed: '', znak: 'ż', po: 'ółw', miejsce: 1 }],
        ['😀+i', 2, { przed: '😀', znak: '+', po: 'i', miejsce: 2 }],
        ['i**2', 3, { przed: 'i*', znak: '*', po: '2', miejsce: 3 }],
        // Out of range either way: the first character, or one past the end.
        ['ab', 0, { przed: '', znak: 'a', po: 'b', miejsce: 1 }],
        ['ab', 9, { przed: 'ab', znak: null, po: '', miejsce: 3 }],
        ['', 1, { przed: '', znak: null, po: '', miejsce: 1 }],
    ])
        assert.deepEqual(miejsce_bledu(wzor, znak), miejsce, `${wzor} at ${znak}`);
});
