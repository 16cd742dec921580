// The module's side of the own curve, as the page's worker calls it (node's
// test runner, no browser): a formula read as it is typed, with the
// character an unreadable one points at; a press with a curve; and every
// curve and speed of the tests' one table (tests/przypadki.json) making, in
// every form, the bytes the native quorvel-cli makes, with the same message
// for a refusal.
//   node --test tests/web/modul_krzywej.mjs   (QUORVEL_STRONA: build/web, QUORVEL_CLI: the native program)
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { DANE, FORMY as FORMY_STRONY, SZYBKOSCI, najwiekszy_poziom } from './dane.mjs';

const STRONA = process.env.QUORVEL_STRONA || 'build/web';
const CLI = process.env.QUORVEL_CLI || 'build/native/quorvel-cli';
const MODUL = new WebAssembly.Module(readFileSync(join(STRONA, 'quorvel.wasm')));

// A fresh instance, as the worker takes one for every press.
function rdzen() {
    const r = new WebAssembly.Instance(MODUL, { strona: { postep() {} } }).exports;
    r._initialize();
    return r;
}

function do_pamieci(r, tekst) {
    const bajty = new TextEncoder().encode(tekst);
    const p = r.strona_pamiec(bajty.length);
    new Uint8Array(r.memory.buffer, p, bajty.length).set(bajty);
    return [p, bajty.length];
}

function tekst(r, p) {
    const pamiec = new Uint8Array(r.memory.buffer);
    let k = p;
    while (pamiec[k] !== 0)
        ++k;
    return new TextDecoder().decode(pamiec.subarray(p, k));
}

// The module's language by its code, and the message it holds.
function jezyk(r, kod) {
    return [...Array(r.strona_ile_jezykow()).keys()].find(j => tekst(r, r.strona_kod_jezyka(j)) === kod);
}

function komunikat(r) {
    return new TextDecoder().decode(new Uint8Array(r.memory.buffer, r.strona_komunikat(), r.strona_dlugosc_komunikatu()));
}

function ustaw(r, wzor) {
    return r.strona_ustaw_krzywa(...do_pamieci(r, wzor));
}

// One press of the curve: its outcome's name, its message and the file's bytes.
function nacisnij(wzor, poziomy, mnoznik, forma) {
    const r = rdzen();
    assert.equal(tekst(r, r.strona_nazwa_bledu_wzoru(ustaw(r, wzor))), 'DOBRY', wzor);
    const wynik = tekst(r, r.strona_nazwa_wyniku(r.strona_generuj(r.strona_wybor_krzywej(), ...do_pamieci(r, poziomy),
                                                                  ...do_pamieci(r, mnoznik), forma)));
    const komunikat = new TextDecoder().decode(
        new Uint8Array(r.memory.buffer, r.strona_komunikat(), r.strona_dlugosc_komunikatu()));
    const plik = wynik === 'ZAPISANA'
        ? Buffer.from(new Uint8Array(r.memory.buffer, r.strona_plik(), Number(r.strona_dlugosc_pliku()))) : null;
    return { r, wynik, komunikat, plik };
}

// The native program in the language of the module's message (Polish, or
// `lokal` given as the first argument's { lokal }).
function cli(...argumenty) {
    const lokal = typeof argumenty[0] === 'object' ? argumenty.shift().lokal : 'pl_PL.UTF-8';
    const env = { ...process.env, LC_ALL: lokal };
    delete env.LANGUAGE;
    const w = spawnSync(CLI, [...argumenty, '-o', '-'], { maxBuffer: 1 << 30, env });
    return { kod: w.status, wyjscie: w.stdout, bledy: w.stderr.toString('utf8') };
}

const FORMY = FORMY_STRONY.map(f => f.nazwa);

test('every curve of the table: the native bytes in every form, or the native refusal', () => {
    for (const k of DANE.krzywe) {
        for (let forma = 0; forma < FORMY.length; ++forma) {
            const opis = `${k.nazwa} (${k.wzor}) as ${FORMY[forma]}`;
            const natywny = cli('--curve', k.wzor, '-l', String(k.poziomy), '-m', String(k.mnoznik), '-f', FORMY[forma]);
            const strona = nacisnij(k.wzor, String(k.poziomy), String(k.mnoznik), forma);
            if (natywny.kod === 0) {
                assert.equal(strona.wynik, 'ZAPISANA', opis);
                assert.ok(strona.plik.equals(natywny.wyjscie), opis);
            } else {
                assert.equal(natywny.kod, 1, opis);
                assert.match(strona.wynik, /^KRZYWA_/, opis);
                assert.equal(strona.komunikat + '\n', natywny.bledy, opis);
                // The same refusal in English, as the page asks for it.
                const r = strona.r;
                const en = [...Array(r.strona_ile_jezykow()).keys()].find(j => tekst(r, r.strona_kod_jezyka(j)) === 'en');
                r.strona_opisz_wynik(en);
                const komunikatEn = new TextDecoder().decode(
                    new Uint8Array(r.memory.buffer, r.strona_komunikat(), r.strona_dlugosc_komunikatu()));
                const natywnyEn = cli({ lokal: 'en_US.UTF-8' }, '--curve', k.wzor, '-l', String(k.poziomy), '-m',
                                      String(k.mnoznik), '-f', FORMY[forma]);
                assert.equal(komunikatEn + '\n', natywnyEn.bledy, opis);
                assert.notEqual(komunikatEn, strona.komunikat, opis);
            }
        }
    }
});

test('the speeds written as formulas: the speeds\' bytes, and the settings a speed leaves', () => {
    for (const s of SZYBKOSCI) {
        for (const [n, m] of [['12', '7'], [String(najwiekszy_poziom(s)), '1'], ['20000', '0']]) {
            const strona = nacisnij(s.krzywa, n, m, 0);
            assert.equal(strona.wynik, 'ZAPISANA');
            assert.ok(strona.plik.equals(cli('-s', s.slowo, '-l', n, '-m', m).wyjscie), `${s.krzywa} ${n} x ${m}`);
            const r = strona.r;
            assert.equal(r.strona_szybkosc(), r.strona_szybkosc_krzywej());
            for (const i of [0, 1, Number(n)])
                assert.equal(r.strona_wartosc(r.strona_szybkosc(), i, Number(m)), s.stala * i ** s.potega * Number(m));
            assert.equal(Number(r.strona_dlugosc_tekstu(r.strona_szybkosc(), Number(n), Number(m), 0)),
                         strona.plik.length);
        }
    }
});

test('a formula read as it is typed: the reason and the character the native program points at', () => {
    const r = rdzen();
    for (const wzor of ['5*i^2*', '5*i^', '5*i', '(i+', 'min(i', 'żółw', 'i)', 'floor i', '2..5', 'i**2', '']) {
        const blad = ustaw(r, wzor);
        // The levels and multiplier given, so that a formula read is a table.
        const natywny = cli('--curve', wzor, '-l', '3', '-m', '1');
        if (blad === 0) {
            assert.notEqual(natywny.kod, 2, wzor);
            assert.equal(r.strona_znak_bledu_wzoru(), 0, wzor);
            continue;
        }
        assert.equal(natywny.kod, 2, wzor);
        const [, znak, opis] = natywny.bledy.match(/^quorvel-cli: błąd we wzorze przy znaku (\d+): (.*)$/m);
        assert.equal(r.strona_znak_bledu_wzoru(), Number(znak), wzor);
        assert.equal(tekst(r, r.strona_opis_bledu_wzoru(blad)), opis, wzor);
        assert.notEqual(tekst(r, r.strona_nazwa_bledu_wzoru(blad)), '', wzor);
        // The whole of it in each language, as the native program words it there.
        for (const [j, lokal] of [['pl', 'pl_PL.UTF-8'], ['en', 'en_US.UTF-8']]) {
            r.strona_opisz_blad_wzoru(jezyk(r, j));
            const linia = cli({ lokal }, '--curve', wzor).bledy.split('\n')[0];
            assert.equal('quorvel-cli: ' + komunikat(r), linia, `${wzor} (${j})`);
        }
    }
    // A formula read has no fault to word.
    assert.equal(ustaw(r, 'i'), 0);
    r.strona_opisz_blad_wzoru(jezyk(r, 'en'));
    assert.equal(komunikat(r), '');
});

test('the curve checked without a press, and its values for the comparison and the target field', () => {
    const r = rdzen();
    assert.equal(ustaw(r, '1000 - i*m'), 0);
    assert.equal(tekst(r, r.strona_nazwa_wyniku(r.strona_sprawdz_krzywa(10, 0))), 'ZAPISANA');
    assert.equal(tekst(r, r.strona_nazwa_wyniku(r.strona_sprawdz_krzywa(10, 3))), 'KRZYWA_MALEJE');
    assert.equal(r.strona_poziom_odmowy(), 1);
    assert.equal(new TextDecoder().decode(new Uint8Array(r.memory.buffer, r.strona_komunikat(),
                                                         r.strona_dlugosc_komunikatu())),
                 'Krzywa maleje na poziomie 1: 997 po 1000');
    r.strona_opisz_sprawdzenie(jezyk(r, 'en'));
    assert.equal(komunikat(r), 'The curve falls at level 1: 997 after 1000');
    r.strona_opisz_sprawdzenie(jezyk(r, 'pl'));
    assert.equal(komunikat(r), 'Krzywa maleje na poziomie 1: 997 po 1000');
    assert.equal(tekst(r, r.strona_nazwa_wyniku(r.strona_sprawdz_krzywa(10, 0))), 'ZAPISANA');
    r.strona_opisz_sprawdzenie(jezyk(r, 'en'));
    assert.equal(komunikat(r), '');
    assert.equal(r.strona_wartosc_krzywej(7, 10, 3), 979n);
    assert.equal(ustaw(r, '1/(i-2)'), 0);
    assert.equal(r.strona_wartosc_krzywej(2, 10, 0), -(2n ** 63n));
    assert.equal(r.strona_wartosc_krzywej(3, 10, 0), 1n);
});

test('a table the curve has passed is known only while its formula is the one read', () => {
    const strona = nacisnij('1000*i', '10', '1', 0);
    const r = strona.r;
    const s = r.strona_szybkosc_krzywej();
    assert.equal(Number(r.strona_dlugosc_tekstu(s, 10, 1, 0)), strona.plik.length);
    // The same formula read again keeps it; another one, falling, is checked afresh.
    assert.equal(ustaw(r, '1000*i'), 0);
    assert.equal(r.strona_miesci_sie(s, 10, 1), 1);
    assert.equal(ustaw(r, '1000 - i'), 0);
    assert.equal(r.strona_miesci_sie(s, 10, 1), 0);
    assert.equal(Number(r.strona_dlugosc_tekstu(s, 10, 1, 0)), -1);
    assert.equal(r.strona_zacznij_kawalki(s, 10, 1, 0), 0);
    assert.equal(ustaw(r, '1000*i'), 0);
    assert.equal(r.strona_miesci_sie(s, 10, 1), 1);
    // Nor for another table of the same formula.
    assert.equal(ustaw(r, '1000*i - 100*m'), 0);
    assert.equal(r.strona_miesci_sie(s, 10, 0), 1);
    assert.equal(r.strona_miesci_sie(s, 10, 1), 0);
    // A formula that cannot be read leaves no curve to take.
    assert.notEqual(ustaw(r, '1000*('), 0);
    assert.equal(r.strona_miesci_sie(s, 10, 0), 0);
});
