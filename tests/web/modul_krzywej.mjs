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
import { do_pamieci, instancja, tekst } from './rdzen_w_node.mjs';
import { DANE, FORMY as FORMY_STRONY, SZYBKOSCI_DANYCH, najwiekszy_poziom } from './dane.mjs';

const STRONA = process.env.QUORVEL_STRONA || 'build/web';
const CLI = process.env.QUORVEL_CLI || 'build/native/quorvel-cli';
const MODUL = new WebAssembly.Module(readFileSync(join(STRONA, 'quorvel.wasm')));

// A fresh instance, as the worker takes one for every press.
function rdzen() {
    return instancja(MODUL);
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

// The press of the module against the native program's: the same bytes, or
// the same refusal in Polish and in English.
function jak_natywny(wzor, poziomy, mnoznik, forma, opis) {
    const natywny = cli('--curve', wzor, '-l', poziomy, '-m', mnoznik, '-f', FORMY[forma]);
    const strona = nacisnij(wzor, poziomy, mnoznik, forma);
    if (natywny.kod === 0) {
        assert.equal(strona.wynik, 'ZAPISANA', opis);
        assert.ok(strona.plik.equals(natywny.wyjscie), opis);
        return;
    }
    assert.equal(natywny.kod, 1, opis);
    assert.match(strona.wynik, /^KRZYWA_/, opis);
    assert.equal(strona.komunikat + '\n', natywny.bledy, opis);
    // The same refusal in English, as the page asks for it.
    const r = strona.r;
    const en = [...Array(r.strona_ile_jezykow()).keys()].find(j => tekst(r, r.strona_kod_jezyka(j)) === 'en');
    r.strona_opisz_wynik(en);
    const komunikatEn = new TextDecoder().decode(
        new Uint8Array(r.memory.buffer, r.strona_komunikat(), r.strona_dlugosc_komunikatu()));
    const natywnyEn = cli({ lokal: 'en_US.UTF-8' }, '--curve', wzor, '-l', poziomy, '-m', mnoznik, '-f', FORMY[forma]);
    assert.equal(komunikatEn + '\n', natywnyEn.bledy, opis);
    assert.notEqual(komunikatEn, strona.komunikat, opis);
}

test('every curve of the table: the native bytes in every form, or the native refusal', () => {
    for (const k of DANE.krzywe)
        for (let forma = 0; forma < FORMY.length; ++forma)
            jak_natywny(k.wzor, String(k.poziomy), String(k.mnoznik), forma, `${k.nazwa} (${k.wzor}) as ${FORMY[forma]}`);
});

// A formula of numbers near 2^63, 2^32 and 2^31.5 and the level, from a
// generator of fixed seed: every step may overflow 64 bits or just miss it,
// which the native build (GCC) and the module (clang) must tell alike.
function wzor_przy_granicy(los, glebokosc) {
    const liscie = ['9223372036854775807', '9223372036854775806', '4611686018427387904', '4294967296', '4294967295',
                    '3037000499', '3037000500', '2147483648', 'i', '(i-3)', '1', '2', '3', '7'];
    if (glebokosc === 0 || los() % 4 === 0)
        return liscie[los() % liscie.length];
    const a = wzor_przy_granicy(los, glebokosc - 1), b = wzor_przy_granicy(los, glebokosc - 1);
    return [`(${a}+${b})`, `(${a}-${b})`, `(${a}*${b})`, `(${a}*${b})`, `(${a}/${b})`, `min(${a},${b})`, `(-${a})`,
            `(${a})^${los() % 4}`][los() % 8];
}

test('formulas near 2^63: the native bytes, or the native refusal', () => {
    let stan = 63;
    const los = () => {
        // mulberry32
        stan = (stan + 0x6D2B79F5) | 0;
        let t = Math.imul(stan ^ (stan >>> 15), 1 | stan);
        t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
        return (t ^ (t >>> 14)) >>> 0;
    };
    for (let k = 0; k < 300; ++k) {
        const wzor = wzor_przy_granicy(los, 4);
        if (wzor.length <= 200)
            jak_natywny(wzor, '6', '1', 0, wzor);
    }
});

test('the speeds written as formulas: the speeds\' bytes, and the settings a speed leaves', () => {
    for (const s of SZYBKOSCI_DANYCH) {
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

// The plot's points of a table (its speed in the page's numbers), as the
// worker asks for them: [x, y].
function seria(r, szybkosc, n, m, kubelki) {
    const pX = r.strona_pamiec(16 * kubelki + 16), pY = r.strona_pamiec(16 * kubelki + 16);
    const ile = r.strona_seria(szybkosc, n, m, kubelki, pX, pY);
    return [[...new Float64Array(r.memory.buffer, pX, ile)], [...new Float64Array(r.memory.buffer, pY, ile)]];
}

// The plot's points are each run's first and last level with their values
// (the values never fall, so those are its least and greatest), however
// many levels of a flat run share them; a run of one level gives one point.
test('the plot\'s points: each run\'s two ends, at their values', () => {
    const r = rdzen();
    assert.equal(ustaw(r, 'floor(i/1000)*m'), 0);
    for (const [szybkosc, n, m, kubelki] of [[1, 999999, 0, 200], [1, 46340, 1, 300], [2, 3000, 7, 300], [r.strona_szybkosc_krzywej(), 9999, 3, 250],
                                             [r.strona_szybkosc_krzywej(), 700, 2, 500]]) {
        const [x, y] = seria(r, szybkosc, n, m, kubelki);
        const oczekiwane = [];
        for (let k = 0; k < kubelki; ++k) {
            const od = Math.floor(k * (n + 1) / kubelki), doo = Math.floor((k + 1) * (n + 1) / kubelki);
            oczekiwane.push(od);
            if (doo - 1 !== od)
                oczekiwane.push(doo - 1);
        }
        const wartosc = i => (szybkosc === r.strona_szybkosc_krzywej() ? Number(r.strona_wartosc_krzywej(i, n, m))
            : r.strona_wartosc(szybkosc, i, m));
        assert.deepEqual(x, 2 * kubelki >= n + 1 ? [...Array(n + 1).keys()] : oczekiwane, `${szybkosc} ${n} ${m}`);
        assert.deepEqual(y, x.map(wartosc), `${szybkosc} ${n} ${m}`);
    }
});

// A request about the table shown says that its press has checked it: the
// instance takes that table as passed, and walks none of its levels again
// (here, a curve that falls at level 6 gives points once told so, though
// no press of this instance made it: the page asks only of tables pressed).
test('a table its press has checked is not checked again', () => {
    const r = rdzen();
    const krzywa = r.strona_szybkosc_krzywej();
    assert.equal(ustaw(r, 'if(i > 5, 1, i)'), 0);
    assert.deepEqual(seria(r, krzywa, 10, 1, 200), [[], []], 'checked here, it is refused');
    r.strona_krzywa_sprawdzona(10, 1);
    assert.deepEqual(seria(r, krzywa, 10, 1, 200)[1], [0, 1, 2, 3, 4, 5, 1, 1, 1, 1, 1]);
    // Only that table: another (N, m) is checked as before, and another formula forgets it.
    assert.deepEqual(seria(r, krzywa, 10, 2, 200), [[], []]);
    assert.equal(ustaw(r, 'if(i > 5, 2, i)'), 0);
    assert.deepEqual(seria(r, krzywa, 10, 1, 200), [[], []]);
});
