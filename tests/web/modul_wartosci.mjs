// The module's side of the own values ("Own values" in the page's list), as
// the page's worker calls it (node's test runner, no browser): a list read
// as it is typed, with the item an unreadable one names; and a press of
// their table making, in every form and under a name, the bytes the native
// quorvel-cli --values makes, whole and in pieces, with the native words for
// a refusal that names its level.
//   node --test tests/web/modul_wartosci.mjs   (QUORVEL_STRONA: build/web, QUORVEL_CLI: the native program)
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { do_pamieci, instancja, tekst } from './rdzen_w_node.mjs';
import { FORMY as FORMY_STRONY } from './dane.mjs';

const STRONA = process.env.QUORVEL_STRONA || 'build/web';
const CLI = process.env.QUORVEL_CLI || 'build/native/quorvel-cli';
const MODUL = new WebAssembly.Module(readFileSync(join(STRONA, 'quorvel.wasm')));
const FORMY = FORMY_STRONY.map(f => f.nazwa);

function rdzen() {
    return instancja(MODUL);
}

function komunikat(r) {
    return new TextDecoder().decode(new Uint8Array(r.memory.buffer, r.strona_komunikat(), r.strona_dlugosc_komunikatu()));
}

function jezyk(r, kod) {
    return [...Array(r.strona_ile_jezykow()).keys()].find(j => tekst(r, r.strona_kod_jezyka(j)) === kod);
}

// One press of the own values as the worker makes it: the list read, then
// the curve's item with their highest level and multiplier 0.
function nacisnij(lista, forma, nazwa = '') {
    const r = rdzen();
    assert.equal(r.strona_ustaw_wartosci(...do_pamieci(r, lista)), 0, lista);
    const wynik = tekst(r, r.strona_nazwa_wyniku(r.strona_generuj(
        r.strona_wybor_krzywej(), ...do_pamieci(r, String(r.strona_ile_wartosci() - 1)), ...do_pamieci(r, '0'), forma,
        ...do_pamieci(r, nazwa))));
    const plik = wynik === 'ZAPISANA'
        ? Buffer.from(new Uint8Array(r.memory.buffer, r.strona_plik(), Number(r.strona_dlugosc_pliku()))) : null;
    return { r, wynik, komunikat: komunikat(r), plik };
}

function cli(lokal, ...argumenty) {
    const env = { ...process.env, LC_ALL: lokal };
    delete env.LANGUAGE;
    const w = spawnSync(CLI, [...argumenty, '-o', '-'], { maxBuffer: 1 << 30, env });
    return { kod: w.status, wyjscie: w.stdout, bledy: w.stderr.toString('utf8') };
}

const LISTY = ['0, 10,50 ,100,\t7000', '42', '0,0,0', '-0,+5,2147483647',
               Array.from({ length: 3000 }, (_, i) => 7 * i * i).join(',')];

test('every list, in every form, named and not: the bytes of quorvel-cli --values, whole and in pieces', () => {
    for (const lista of LISTY) {
        for (const [forma, nazwaFormy] of FORMY.entries()) {
            for (const nazwa of ['', 'Police']) {
                const opis = `${lista.slice(0, 40)} -f ${nazwaFormy} ${nazwa}`;
                const n = cli('pl_PL.UTF-8', '--values', lista, '-f', nazwaFormy, ...(nazwa ? ['--name', nazwa] : []));
                assert.equal(n.kod, 0, opis + ': ' + n.bledy);
                const s = nacisnij(lista, forma, nazwa);
                assert.equal(s.wynik, 'ZAPISANA', opis);
                assert.ok(s.plik.equals(n.wyjscie), opis);
                // The same table in pieces, from the settings the press left.
                const r = s.r;
                const [pNazwa, dlNazwa] = do_pamieci(r, nazwa);
                const szybkosc = r.strona_szybkosc();
                assert.equal(szybkosc, r.strona_szybkosc_krzywej(), opis);
                assert.equal(Number(r.strona_dlugosc_tekstu(szybkosc, r.strona_poziomy(), r.strona_mnoznik(), forma,
                                                             pNazwa, dlNazwa)), n.wyjscie.length, opis);
                assert.equal(r.strona_zacznij_kawalki(szybkosc, r.strona_poziomy(), r.strona_mnoznik(), forma, pNazwa,
                                                      dlNazwa), 1, opis);
                const kawalki = [];
                const p = r.strona_pamiec(1000);
                for (let ile; (ile = r.strona_kawalek(p, 1000)) > 0;)
                    kawalki.push(Buffer.from(new Uint8Array(r.memory.buffer, p, ile)));
                assert.ok(Buffer.concat(kawalki).equals(n.wyjscie), opis + ' in pieces');
            }
        }
    }
});

test('a check that fails names its level in the words of quorvel-cli, in each language', () => {
    for (const [lista, wynik] of [['0,5,-1', 'KRZYWA_UJEMNA'], ['0,10,50,49', 'KRZYWA_MALEJE'],
                                  ['0,2147483648', 'KRZYWA_ZA_DUZA'], ['0,99999999999999999999', 'KRZYWA_ZA_DUZA']]) {
        const s = nacisnij(lista, 0);
        assert.equal(s.wynik, wynik, lista);
        for (const [kod, lokal] of [['pl', 'pl_PL.UTF-8'], ['en', 'C.UTF-8']]) {
            s.r.strona_opisz_wynik(jezyk(s.r, kod));
            const n = cli(lokal, '--values', lista);
            assert.equal(n.kod, 1, lista);
            assert.equal(komunikat(s.r) + '\n', n.bledy, `${lista} in ${kod}`);
        }
    }
});

test('a list that cannot be read names the item quorvel-cli names, in each language', () => {
    const przypadki = [
        ['0,10,,50', 1, 3, 'Własne wartości, pozycja 3: pusta', 'Own values, item 3: empty'],
        ['', 1, 1, 'Własne wartości, pozycja 1: pusta', 'Own values, item 1: empty'],
        ['0, 1.5 ,2', 2, 2, 'Własne wartości, pozycja 2: to nie liczba całkowita: 1.5',
         'Own values, item 2: not a whole number: 1.5'],
        ['0,1e3', 2, 2, 'Własne wartości, pozycja 2: to nie liczba całkowita: 1e3',
         'Own values, item 2: not a whole number: 1e3'],
    ];
    for (const [lista, blad, pozycja, pl, en] of przypadki) {
        const r = rdzen();
        assert.equal(r.strona_ustaw_wartosci(...do_pamieci(r, lista)), blad, lista);
        assert.equal(r.strona_pozycja_bledu_wartosci(), pozycja, lista);
        r.strona_opisz_blad_wartosci(jezyk(r, 'pl'));
        assert.equal(komunikat(r), pl, lista);
        r.strona_opisz_blad_wartosci(jezyk(r, 'en'));
        assert.equal(komunikat(r), en, lista);
        const n = cli('pl_PL.UTF-8', '--values', lista);
        assert.equal(n.kod, 2, lista);
        assert.match(n.bledy, new RegExp(`^quorvel-cli: --values, pozycja ${pozycja}: `), lista);
    }
});

test('a formula read after the values takes their place, and the values after it take its', () => {
    const r = rdzen();
    const [p, dl] = do_pamieci(r, '0,10,50');
    assert.equal(r.strona_ustaw_wartosci(p, dl), 0);
    assert.equal(r.strona_ile_wartosci(), 3);
    assert.equal(r.strona_ustaw_krzywa(...do_pamieci(r, '5*i^2*m')), 0);
    assert.equal(r.strona_ile_wartosci(), 0);
    assert.equal(r.strona_wartosc_krzywej(2, 3, 10), 200n);
    assert.equal(r.strona_ustaw_wartosci(p, dl), 0);
    assert.equal(r.strona_wartosc_krzywej(2, 2, 0), 50n);
    // The same formula as before the values is read again, not taken as still set.
    assert.equal(r.strona_ustaw_krzywa(...do_pamieci(r, '5*i^2*m')), 0);
    assert.equal(r.strona_wartosc_krzywej(2, 3, 10), 200n);
});
