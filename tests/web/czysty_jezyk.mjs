// The page's words and numbers (web/jezyk.js over the texts made from the
// catalogue), in node with no page: a text with its numbers filled in as
// each language writes them, counts with their noun's form, and sizes.
//   node --test tests/web/czysty_jezyk.mjs   (QUORVEL_STRONA: build/web, whose moduly-strony/ holds the page's modules)
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

const MODULY = join(process.env.QUORVEL_STRONA || 'build/web', 'moduly-strony');
assert.equal(typeof document, 'undefined');
const jezyki = await import(pathToFileURL(join(MODULY, 'jezyk.js')).href);
const { t, liczba, ulamek, ile, rozmiar, ustaw_jezyk_slow } = jezyki;

test('a text in each language, its numbers written as the language writes them, the rest as it is', () => {
    ustaw_jezyk_slow('pl');
    assert.equal(jezyki.jezyk, 'pl');
    assert.equal(t('nieuzyte', 'levels', '2147483647'), 'Adres: nie można użyć levels=„2147483647”.');
    assert.equal(t('minuty', 12345), '12\u00a0345 min');
    assert.equal(t('minuty', 12345n), '12\u00a0345 min');
    assert.deepEqual(t('bajty'), ['bajt', 'bajty', 'bajtów']);
    ustaw_jezyk_slow('en');
    assert.equal(jezyki.jezyk, 'en');
    assert.equal(t('nieuzyte', 'levels', '2147483647'), 'Address: levels=“2147483647” could not be used.');
    assert.equal(t('minuty', 12345), '12,345 min');
    assert.equal(t('wlasnaKrzywa'), 'Custom curve');
});

test('numbers, one decimal, counts and sizes', () => {
    for (const [j, liczby, ulamki, policzone, rozmiary] of [
        ['pl', ['1234', '12\u00a0345', '2\u00a0147\u00a0483\u00a0647'], ['0,0', '2,5', '1000,0'],
         ['1 bajt', '2 bajty', '5 bajtów', '22 bajty', '25 bajtów'],
         ['999 bajtów', '1,0 kB (1000 bajtów)', '1,9 kB (1999 bajtów)', '268,4 MB (268\u00a0435\u00a0456 bajtów)',
          '4,2 GB (4\u00a0294\u00a0967\u00a0294 bajty)']],
        ['en', ['1,234', '12,345', '2,147,483,647'], ['0.0', '2.5', '1,000.0'],
         ['1 byte', '2 bytes', '5 bytes', '22 bytes', '25 bytes'],
         ['999 bytes', '1.0 kB (1,000 bytes)', '1.9 kB (1,999 bytes)', '268.4 MB (268,435,456 bytes)',
          '4.2 GB (4,294,967,294 bytes)']],
    ]) {
        ustaw_jezyk_slow(j);
        assert.deepEqual([1234, 12345, 2147483647].map(liczba), liczby, j);
        assert.deepEqual([0, 2.5, 1000].map(ulamek), ulamki, j);
        assert.deepEqual([1, 2, 5, 22, 25].map(n => ile(n, t('bajty'))), policzone, j);
        assert.deepEqual([999, 1000, 1999, 268435456, 4294967294].map(rozmiar), rozmiary, j);
    }
    ustaw_jezyk_slow('pl');
});
