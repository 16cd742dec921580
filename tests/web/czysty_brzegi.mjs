// The file's first and last line (web/brzegi.js), in node with no page: read
// from the bytes, LF or CR LF, with the words given where lines lie between.
//   node --test tests/web/czysty_brzegi.mjs   (QUORVEL_STRONA: build/web, whose moduly-strony/ holds the page's modules)
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

const MODULY = join(process.env.QUORVEL_STRONA || 'build/web', 'moduly-strony');
assert.equal(typeof document, 'undefined');
const { tekst_brzegow } = await import(pathToFileURL(join(MODULY, 'brzegi.js')).href);
const bajty = tekst => new Uint8Array(Buffer.from(tekst, 'latin1'));

const POMINIETE = '… (skrócone) …';

test('one line, two, or the first and the last with the words given between', () => {
    for (const [plik, brzegi] of [
        ['', ''],
        ['\n', ''],
        ['new const X[1] = {0};\n', 'new const X[1] = {0};'],
        ['new const X[1] = {0};', 'new const X[1] = {0};'],
        ['a\nb\n', 'a\nb'],
        ['a\r\nb\r\n', 'a\nb'],
        ['a\nb\nc\n', 'a\n… (skrócone) …\nc'],
        ['a\r\nb\r\nc\r\nd\r\n', 'a\n… (skrócone) …\nd'],
        ['a\n\nz', 'a\n… (skrócone) …\nz'],
        ['level,xp\n0,0\n1,10', 'level,xp\n… (skrócone) …\n1,10'],
        // Bytes past ASCII as the latin1 they are.
        ['\xe9\n\xff', '\xe9\n\xff'],
    ])
        assert.equal(tekst_brzegow(bajty(plik), POMINIETE), brzegi, JSON.stringify(plik));
});

test('a long table: only its ends are read', () => {
    const srodek = '1,1\n'.repeat(1 << 20);
    assert.equal(tekst_brzegow(bajty('poczatek\n' + srodek + 'koniec\n'), '…'), 'poczatek\n…\nkoniec');
});
