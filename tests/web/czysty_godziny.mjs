// The hours' arithmetic (web/godziny.js), in node with no page: the field's
// XP per hour, and the time to a level as the preview and the reading word
// it in each language.
//   node --test tests/web/czysty_godziny.mjs   (QUORVEL_STRONA: build/web, whose moduly-strony/ holds the page's modules)
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

const MODULY = join(process.env.QUORVEL_STRONA || 'build/web', 'moduly-strony');
const modul = nazwa => import(pathToFileURL(join(MODULY, nazwa)).href);
assert.equal(typeof document, 'undefined');
const { xp_na_godzine, czas_do_poziomu, godziny, najszersze_godziny } = await modul('godziny.js');
const { ustaw_jezyk_slow } = await modul('jezyk.js');

test('the field\'s XP per hour: a number above 0, with a comma or a point', () => {
    for (const [tekst, wartosc] of [
        ['5000', 5000], [' 37,5 ', 37.5], ['37.5', 37.5], ['0.25', 0.25], ['007', 7],
        ['', null], ['0', null], ['0,0', null], ['-5', null], ['1e3', null], ['5,', null], [',5', null], ['1,5,5', null],
        ['five', null], ['9'.repeat(400), null], ['9'.repeat(300), 1e300],
    ])
        assert.equal(xp_na_godzine(tekst), wartosc, JSON.stringify(tekst));
});

test('the time to a level: minutes under an hour, else hours with one decimal, as each language writes them', () => {
    for (const [jezyk, v, naGodzine, czas] of [
        ['pl', 100, null, null],
        ['pl', 0, 5000, { tekst: '0 min', wGodzinach: false }],
        ['pl', 1, 5000, { tekst: '< 1 min', wGodzinach: false }],
        ['pl', 42, 5000, { tekst: '1 min', wGodzinach: false }],
        ['pl', 1000, 5000, { tekst: '12 min', wGodzinach: false }],
        ['pl', 4958, 5000, { tekst: '59 min', wGodzinach: false }],
        // What rounds to 60 minutes is an hour.
        ['pl', 4959, 5000, { tekst: '1,0', wGodzinach: true }],
        ['pl', 7500, 5000, { tekst: '1,5', wGodzinach: true }],
        ['en', 7500, 5000, { tekst: '1.5', wGodzinach: true }],
        ['pl', 1e10, 1, { tekst: '10\u00a0000\u00a0000\u00a0000,0', wGodzinach: true }],
        ['en', 1e10, 1, { tekst: '10,000,000,000.0', wGodzinach: true }],
    ]) {
        ustaw_jezyk_slow(jezyk);
        assert.deepEqual(czas_do_poziomu(v, naGodzine), czas, `${jezyk} ${v} / ${naGodzine}`);
        // The preview's cell: every one with its unit.
        const jednostka = { pl: ' godz.', en: ' h' }[jezyk];
        assert.equal(godziny(v, naGodzine), czas === null ? null : czas.tekst + (czas.wGodzinach ? jednostka : ''));
    }
    ustaw_jezyk_slow('pl');
});

test('the widest texts of the hours column: the last level\'s, and the widest minutes', () => {
    ustaw_jezyk_slow('pl');
    assert.deepEqual(najszersze_godziny(123456, 5000), ['24,7 godz.', '59 min', '< 1 min']);
    assert.deepEqual(najszersze_godziny(100, 5000), ['1 min', '59 min', '< 1 min']);
    assert.deepEqual(najszersze_godziny(123456, null), []);
});
