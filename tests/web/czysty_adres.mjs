// The address's text (web/adres.js), in node with no page: a press's entry
// written as the page pushes it, the view's settings put into the entry
// shown, and an entry read back into the fields, the view and the values
// the page cannot use.
//   node --test tests/web/czysty_adres.mjs   (QUORVEL_STRONA: build/web, whose moduly-strony/ holds the page's modules)
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

const MODULY = join(process.env.QUORVEL_STRONA || 'build/web', 'moduly-strony');
assert.equal(typeof document, 'undefined');
const { adres_nacisniecia, adres_widoku, adres_jezyka, jezyk_adresu, czytaj_adres, skrocona } =
    await import(pathToFileURL(join(MODULY, 'adres.js')).href);

// The list as the worker gives it, shortened: two speeds, then the own curve's item.
const LISTA = {
    lista: [{ slowo: 'slow', pozycja: 'Slow Exp' }, { slowo: 'fast', pozycja: 'Fast Exp' }],
    formy: [{ nazwa: 'pawn' }, { nazwa: 'include' }, { nazwa: 'csv' }],
    wyborKrzywej: 2,
};
const POLA = { wybor: 1, krzywa: '', poziomy: '100', mnoznik: '3', forma: 0, nazwa: '' };
const WIDOK = { log: false, godziny: '', porownaj: false };

test('a press\'s entry: its request, then the view, then the language', () => {
    for (const [pola, widok, jezyk, adres] of [
        [{}, {}, null, '?speed=fast&levels=100&multiplier=3'],
        [{ wybor: -1 }, {}, null, '?levels=100&multiplier=3'],
        [{ wybor: 2, krzywa: '5*i^2 + m' }, {}, null, '?curve=5*i%5E2+%2B+m&levels=100&multiplier=3'],
        // The formula field's text as it stands, spaces and all.
        [{ wybor: 2, krzywa: ' i ' }, {}, null, '?curve=+i+&levels=100&multiplier=3'],
        [{ forma: 2, nazwa: 'Police' }, {}, null, '?speed=fast&levels=100&multiplier=3&format=csv&name=Police'],
        [{}, { log: true, godziny: ' 37,5 ', porownaj: true }, 'en',
         '?speed=fast&levels=100&multiplier=3&scale=log&xp-per-hour=37%2C5&compare=1&lang=en'],
        // An XP per hour the field refuses is left out, as the default is.
        [{}, { godziny: '0' }, null, '?speed=fast&levels=100&multiplier=3'],
        [{}, { godziny: '9'.repeat(400) }, null, '?speed=fast&levels=100&multiplier=3'],
    ])
        assert.equal(adres_nacisniecia({ ...POLA, ...pola }, LISTA, { ...WIDOK, ...widok }, jezyk), adres);
});

test('the entry shown keeps its press and takes the view as set now', () => {
    assert.equal(adres_widoku('?speed=fast&levels=5&scale=log&compare=1', WIDOK), '?speed=fast&levels=5');
    assert.equal(adres_widoku('?levels=5', { log: true, godziny: '5000', porownaj: true }),
                 '?levels=5&scale=log&xp-per-hour=5000&compare=1');
    assert.equal(adres_widoku('?scale=log', WIDOK), '');
    assert.equal(adres_widoku('', WIDOK), '');
    assert.equal(adres_jezyka('?speed=fast&lang=pl', 'en'), '?speed=fast&lang=en');
    assert.equal(adres_jezyka('', 'pl'), '?lang=pl');
});

test('the language: the address\'s, else Polish for any Polish browser, else English', () => {
    for (const [zapytanie, przegladarka, jezyk] of [
        ['?lang=en', 'pl-PL', 'en'], ['?lang=pl', 'en-US', 'pl'], ['?lang=de', 'pl', 'pl'], ['', 'PL-pl', 'pl'],
        ['', 'en-GB', 'en'], ['', 'plx', 'en'], ['', undefined, 'en'],
    ])
        assert.equal(jezyk_adresu(zapytanie, przegladarka), jezyk, `${zapytanie} ${przegladarka}`);
});

test('an entry read: the fields of its request, the view, the values the page cannot use', () => {
    for (const [zapytanie, pola, nieuzyte] of [
        ['?speed=FAST&levels=10&multiplier=2', { wybor: 1, poziomy: '10', mnoznik: '2', forma: 0, nazwa: '' }, []],
        ['?speed=slow exp&levels=1', { wybor: 0, poziomy: '1', mnoznik: '', forma: 0, nazwa: '' }, []],
        ['?speed=turbo&multiplier=1', { wybor: -1, poziomy: '', mnoznik: '1', forma: 0, nazwa: '' }, [['speed', 'turbo']]],
        ['?curve=5*i%5E2+%2B+m&speed=fast&levels=3',
         { wybor: 2, krzywa: '5*i^2 + m', poziomy: '3', mnoznik: '', forma: 0, nazwa: '' }, [['speed', 'fast']]],
        ['?levels=2147483647&multiplier=2147483648&format=CSV&name=1st',
         { wybor: -1, poziomy: '2147483647', mnoznik: '2147483648', forma: 2, nazwa: '1st' },
         [['levels', '2147483647'], ['multiplier', '2147483648']]],
        ['?levels=2147483646&multiplier=2147483647&format=xml',
         { wybor: -1, poziomy: '2147483646', mnoznik: '2147483647', forma: 0, nazwa: '' }, [['format', 'xml']]],
    ]) {
        const odczyt = czytaj_adres(zapytanie, LISTA, WIDOK);
        assert.deepEqual(odczyt.pola, pola, zapytanie);
        assert.deepEqual(odczyt.nieuzyte, nieuzyte, zapytanie);
        assert.deepEqual(odczyt.widok, WIDOK, zapytanie);
    }
});

test('the view from an entry: left out is the default, a value it cannot use leaves the setting as it was', () => {
    const teraz = { log: true, godziny: '50', porownaj: true };
    for (const [zapytanie, widok, nieuzyte] of [
        ['', { log: false, godziny: '', porownaj: false }, []],
        ['?scale=LOG&xp-per-hour=37,5&compare=1', { log: true, godziny: '37,5', porownaj: true }, []],
        ['?scale=linear&compare=0', { log: false, godziny: '', porownaj: false }, []],
        // The XP per hour goes into its field as it stands.
        ['?xp-per-hour=+37,5+', { log: false, godziny: ' 37,5 ', porownaj: false }, []],
        ['?scale=constructor&xp-per-hour=0&compare=yes&lang=de', teraz,
         [['scale', 'constructor'], ['xp-per-hour', '0'], ['compare', 'yes'], ['lang', 'de']]],
        ['?xp-per-hour=' + '9'.repeat(400), { ...teraz, log: false, porownaj: false }, [['xp-per-hour', '9'.repeat(400)]]],
    ]) {
        const odczyt = czytaj_adres(zapytanie, LISTA, teraz);
        assert.deepEqual(odczyt.widok, widok, zapytanie);
        assert.deepEqual(odczyt.nieuzyte, nieuzyte, zapytanie);
        assert.equal(odczyt.pola, null, zapytanie);
    }
    // The entry's view read leaves the view it was given as it was.
    assert.deepEqual(teraz, { log: true, godziny: '50', porownaj: true });
});

test('a value told is cut to its first 40 characters, whole ones', () => {
    assert.equal(skrocona('x'.repeat(40)), 'x'.repeat(40));
    assert.equal(skrocona('x'.repeat(41)), 'x'.repeat(40) + '…');
    assert.equal(skrocona('x'.repeat(39) + '😀😀'), 'x'.repeat(39) + '😀…');
    assert.equal(skrocona(''), '');
});

test('the own values, the item after the curve\'s: &values= alone, as quorvel-cli --values takes it, and back', () => {
    for (const [pola, adres] of [
        [{ wybor: 3, wartosci: '0, 10,50' }, '?values=0%2C+10%2C50'],
        [{ wybor: 3, wartosci: '' }, '?values='],
        [{ wybor: 3, wartosci: '0,7', forma: 1, nazwa: 'Rank' }, '?values=0%2C7&format=include&name=Rank'],
    ])
        assert.equal(adres_nacisniecia({ ...POLA, ...pola }, LISTA, WIDOK, null), adres);
    const odczyt = czytaj_adres('?values=0%2C+10%2C50&format=include&name=Rank', LISTA, WIDOK);
    assert.deepEqual(odczyt.pola, { wybor: 3, wartosci: '0, 10,50', poziomy: '', mnoznik: '', forma: 1, nazwa: 'Rank' });
    assert.deepEqual(odczyt.nieuzyte, []);
    // What goes beside them is named as not used, as quorvel-cli refuses it there.
    const obok = czytaj_adres('?speed=fast&values=1,2&levels=1&multiplier=3&curve=i', LISTA, WIDOK);
    assert.equal(obok.pola.wybor, 3);
    assert.equal(obok.pola.wartosci, '1,2');
    assert.deepEqual(obok.nieuzyte, [['speed', 'fast'], ['curve', 'i'], ['levels', '1'], ['multiplier', '3']]);
});
