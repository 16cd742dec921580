// The page's module against the tests' facts (tests/przypadki.json): its
// speeds (word, list item, value's factor and power) and its forms (name,
// default file), row by row and in order, are the facts' rows that the page
// offers. The page's other tests take the lists from the module
// (dane.mjs), so a new row of the program's tables turns this test red, and
// no other, until the facts have it too.
//   node --test tests/web/modul_tabel.mjs   (QUORVEL_STRONA: build/web)
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { test } from 'node:test';
import { FORMY_DANYCH, MODUL, SZYBKOSCI_DANYCH, tabele_modulu } from './dane.mjs';

test('the module offers the facts\' speeds and forms of the page', { skip: !existsSync(MODUL) && `no module at ${MODUL}` },
     () => {
         const { szybkosci, formy } = tabele_modulu(MODUL);
         assert.deepEqual(szybkosci, SZYBKOSCI_DANYCH.map(s => ({ slowo: s.slowo, pozycja: s.pozycja, stala: s.stala,
                                                                   potega: s.potega })));
         assert.deepEqual(formy, FORMY_DANYCH.map(f => ({ nazwa: f.nazwa, plik: f.plik })));
     });
