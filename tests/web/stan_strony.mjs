// The page's shared state (web/stan.js), in node with no page: events told
// to their listeners in the order they listened, before oglos returns, and
// what the state answers of the own curve and a speed's name.
//   node --test tests/web/stan_strony.mjs   (QUORVEL_STRONA: build/web, whose moduly-strony/ holds the page's modules)
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

const MODULY = join(process.env.QUORVEL_STRONA || 'build/web', 'moduly-strony');
const modul = nazwa => import(pathToFileURL(join(MODULY, nazwa)).href);
assert.equal(typeof document, 'undefined');
const { stan, na, oglos, wybrana_krzywa, dobry_wzor, nazwa_szybkosci } = await modul('stan.js');
const { ustaw_jezyk_slow } = await modul('jezyk.js');

test('an event reaches its listeners in their order, with its details, and no other event\'s', () => {
    const slyszane = [];
    na('tabela', o => slyszane.push(['pierwszy', o]));
    na('jezyk', () => slyszane.push(['inny']));
    na('tabela', o => {
        slyszane.push(['drugi', o]);
        // Told from a listener: heard at once, before the first event's next listener.
        oglos('wewnatrz', 7);
    });
    na('wewnatrz', v => slyszane.push(['wewnatrz', v]));
    na('tabela', o => slyszane.push(['trzeci', o]));
    oglos('tabela', 5);
    assert.deepEqual(slyszane, [['pierwszy', 5], ['drugi', 5], ['wewnatrz', 7], ['trzeci', 5]]);
    // An event nobody listens for is nothing.
    oglos('nikt');
    assert.equal(slyszane.length, 4);
});

test('the own curve: chosen, and its formula only once the module has read that very text', () => {
    assert.equal(wybrana_krzywa(), false);
    stan.pola.wybor = -1;
    assert.equal(wybrana_krzywa(), false, 'before the list is in');
    stan.lista = [{ pozycja: 'Slow Exp' }, { pozycja: 'Fast Exp' }];
    stan.wyborKrzywej = 2;
    stan.szybkoscKrzywej = 9;
    for (const [wybor, wybrana] of [[-1, false], [0, false], [1, false], [2, true]]) {
        stan.pola.wybor = wybor;
        assert.equal(wybrana_krzywa(), wybrana, String(wybor));
    }
    stan.pola.krzywa = '5*i';
    assert.equal(dobry_wzor(), null, 'no answer yet');
    stan.wzor = { wzor: '5*i', blad: 'DOBRY' };
    assert.equal(dobry_wzor(), '5*i');
    stan.pola.krzywa = '5*i^';
    assert.equal(dobry_wzor(), null, 'a text since changed');
    stan.wzor = { wzor: '5*i^', blad: 'BRAK_WARTOSCI' };
    assert.equal(dobry_wzor(), null, 'a text the module cannot read');
});

test('a table\'s speed by its list item\'s name, the own curve\'s in the page\'s language', () => {
    assert.equal(nazwa_szybkosci(1), 'Slow Exp');
    assert.equal(nazwa_szybkosci(2), 'Fast Exp');
    ustaw_jezyk_slow('pl');
    assert.equal(nazwa_szybkosci(9), 'Własna krzywa');
    ustaw_jezyk_slow('en');
    assert.equal(nazwa_szybkosci(9), 'Custom curve');
});
