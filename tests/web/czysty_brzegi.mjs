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

// A line past 10000 characters (a JSON table's one line) is shown cut after
// a comma, "…" marking the cut: the first line's start, the last line's end.
test('a line too long to show: cut after a comma, the cut marked', async () => {
    const { NAJDLUZSZA_LINIA } = await import(pathToFileURL(join(MODULY, 'brzegi.js')).href);
    assert.equal(NAJDLUZSZA_LINIA, 10000);
    const liczby = Array.from({ length: 3000 }, (_, k) => String(100000 + k));
    const dluga = liczby.join(',');
    // 10000 characters hold 1428 numbers of 6 digits and their commas (9996 characters).
    const poczatek = liczby.slice(0, 1428).join(',') + ',…';
    const koniecLinii = '…' + liczby.slice(-1428).join(',');
    assert.equal(tekst_brzegow(bajty('{"xp":[' + dluga + ']}\n'), POMINIETE),
                 '{"xp":[' + liczby.slice(0, 1427).join(',') + ',…');
    assert.equal(tekst_brzegow(bajty(dluga + '\r\n' + dluga + '\r\n'), POMINIETE), poczatek + '\n' + koniecLinii);
    assert.equal(tekst_brzegow(bajty(dluga + '\nb\n' + dluga), POMINIETE), poczatek + '\n' + POMINIETE + '\n' + koniecLinii);
    // At the bound itself a line is whole.
    const rowna = 'x'.repeat(NAJDLUZSZA_LINIA);
    assert.equal(tekst_brzegow(bajty(rowna + '\n'), POMINIETE), rowna);
});
