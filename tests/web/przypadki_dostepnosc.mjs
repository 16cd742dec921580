// The page for everyone: axe-core finds no violation of the WCAG 2.1 A and
// AA rules in any state a user brings it to, the field at fault is marked
// and focused, and every focus ring is drawn whole.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { ZAPISANA, czekaj_na_wynik, expect, nacisnij, numer_prosby, otworz, test } from './pomocnicze.mjs';
import { SZYBKOSCI, odczyt_szybkosci } from './dane.mjs';

const pl = v => new Intl.NumberFormat('pl-PL').format(v);
const en = v => new Intl.NumberFormat('en-US').format(v);

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// axe-core's source evaluated in the page by the test's own channel, which
// the page's Content-Security-Policy leaves alone (a script tag would not
// run there); the policy itself stays as it is for everything else.
async function naruszenia_axe(page) {
    if (!(await page.evaluate(() => typeof window.axe === 'object')))
        await page.evaluate(AXE);
    const wynik = await page.evaluate(() => window.axe.run(document, {
        runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
    }));
    return wynik.violations.map(v => `${v.id} (${v.impact}): ` + v.nodes.map(n => n.target.join(' ')).join(', '));
}

// The states a user brings the page to, one after another, each checked as
// it is reached: its name and how the user reaches it from the one before.
const STANY = [
    ['pusta strona', async () => {}],
    ['tabela', async page => {
        expect(await nacisnij(page, 'Fast Exp', '46340', '1')).toBe(ZAPISANA);
        await expect(page.locator('#wiersze [role=row]').first()).toBeVisible();
    }],
    ['skok', async page => {
        await page.getByLabel('Przejdź do poziomu').fill('12');
        await page.getByLabel('Przejdź do poziomu').press('Enter');
        await expect(page.locator('#wiersze .wskazany')).toHaveAttribute('data-poziom', '12');
    }],
    ['zly skok', async page => {
        await page.getByLabel('Przejdź do poziomu').fill('x');
        await page.getByLabel('Przejdź do poziomu').press('Enter');
        await expect(page.locator('#blad-skoku')).not.toHaveText('');
    }],
    // The other speeds drawn (two of them past 2147483647, only named), the
    // hours' column, and the plot read out.
    ['porownanie, godziny i odczyt', async page => {
        await page.getByLabel('Porównaj prędkości').check();
        await expect(page.locator('#legenda li')).toHaveCount(SZYBKOSCI.length);
        await page.getByLabel('XP na godzinę').fill('5000');
        await expect(page.getByRole('columnheader', { name: 'Godzin do poziomu' })).toBeVisible();
        await page.locator('#wykres').focus();
        await page.keyboard.press('End');
        await expect(page.locator('#odczyt')).toHaveText('Poziom 46\u00a0340: 2\u00a0147\u00a0395\u00a0600 XP, ostatni poziom, ' +
            '429\u00a0479,1 godz. — na tym poziomie: ' + odczyt_szybkosci(46340, 1, pl, 'ponad 2147483647').join('; '));
    }],
    ['zle XP na godzine', async page => {
        await page.getByLabel('XP na godzinę').fill('abc');
        await expect(page.locator('#blad-godzin')).toHaveText('Podaj XP na godzinę: liczbę większą od 0.');
        await page.getByLabel('XP na godzinę').fill('5000');
        await expect(page.locator('#blad-godzin')).toHaveText('');
    }],
    ['zla nazwa', async page => {
        await page.getByLabel('Nazwa', { exact: true }).fill('1x');
        await expect(page.locator('#blad-nazwy')).not.toHaveText('');
        expect(await nacisnij(page, 'Fast Exp', '5', '1')).toMatch(/^Niepoprawna nazwa/);
        await expect(page.getByLabel('Nazwa', { exact: true })).toBeFocused();
        await page.getByLabel('Nazwa', { exact: true }).fill('');
    }],
    // The own curve: its field, a formula the module cannot read marked
    // where it went wrong, a refusal of its values, its table compared with
    // the speeds, and the target field's reason it cannot help.
    ['wlasna krzywa i zly wzor', async page => {
        await page.getByLabel('Rodzaj bicia expa').selectOption({ label: 'Własna krzywa' });
        await page.getByLabel('Wzór krzywej').fill('5*i^');
        await expect(page.locator('#blad-krzywej')).toHaveText(/^Błąd we wzorze przy znaku 5/);
        await expect(page.locator('#miejsce-bledu mark')).toBeVisible();
    }],
    ['odmowa krzywej', async page => {
        await page.getByLabel('Wzór krzywej').fill('1000 - i');
        expect(await nacisnij(page, null, '5', '1')).toBe('Krzywa maleje na poziomie 1: 999 po 1000');
        await expect(page.getByLabel('Wzór krzywej')).toBeFocused();
    }],
    ['krzywa porownana i cel bez m', async page => {
        await page.getByLabel('Wzór krzywej').fill('100*i^1.5');
        expect(await nacisnij(page, null, '50', '1')).toBe(ZAPISANA);
        await expect(page.locator('#legenda li')).toHaveCount(SZYBKOSCI.length + 1);
        await page.getByLabel('XP na najwyższym poziomie').fill('1000');
        await expect(page.locator('#powod-celu')).toHaveText(/^Wzór nie używa m/);
        await page.getByLabel('XP na najwyższym poziomie').fill('');
    }],
    ['odmowa', async page => {
        expect(await nacisnij(page, 'Fast Exp', '5', 'x')).toBe('Mnożnik jest do niczego');
    }],
    // The same in English, after a refusal and after a table.
    ['odmowa po angielsku', async page => {
        await page.getByRole('button', { name: 'English' }).click();
        await expect(page.locator('#komunikat')).toHaveText('The multiplier is not valid');
    }],
    ['tabela po angielsku, z porownaniem i godzinami', async page => {
        await page.getByLabel('Multiplier', { exact: true }).fill('1');
        const przed = await numer_prosby(page);
        await page.getByRole('button', { name: 'Generate table' }).click();
        await czekaj_na_wynik(page, przed);
        await expect(page.locator('#komunikat')).toHaveText(/^Table generated/);
        await expect(page.getByRole('columnheader', { name: 'Hours to level' })).toBeVisible();
        await expect(page.locator('#legenda li')).toHaveCount(SZYBKOSCI.length);
        await expect(page.locator('#wykres')).toHaveAttribute('data-serie', /Slow Exp/);
        await page.locator('#wykres').focus();
        await page.keyboard.press('End');
        await expect(page.locator('#odczyt')).toHaveText('Level 5: 25 XP, the last level, < 1 min — at this level: ' +
            odczyt_szybkosci(5, 1, en, 'above 2147483647').join('; '));
    }],
    ['zle XP na godzine po angielsku', async page => {
        await page.getByLabel('XP per hour').fill('0');
        await expect(page.locator('#blad-godzin')).toHaveText('Enter XP per hour: a number above 0.');
    }],
    ['zly wzor po angielsku, z propozycjami dla krzywej', async page => {
        await page.getByLabel('Levelling speed').selectOption({ label: 'Custom curve' });
        await page.getByLabel('Curve formula').fill('floor i');
        await expect(page.locator('#blad-krzywej')).toHaveText(/^Error in the formula at character 7/);
        await page.getByLabel('Curve formula').fill('5*i^2*m');
        await page.getByLabel('XP at the highest level').fill('1000');
        await expect(page.locator('#propozycje .propozycja')).toHaveCount(2);
    }],
];

for (const schemat of ['light', 'dark']) {
    for (const szerokosc of [1280, 320]) {
        test(`axe ${schemat} ${szerokosc} px: kazdy stan po kolei`, async ({ page, adres, zadania, naruszenia }) => {
            void zadania, naruszenia;
            await page.emulateMedia({ colorScheme: schemat });
            await page.setViewportSize({ width: szerokosc, height: 900 });
            await otworz(page, adres);
            for (const [nazwa, dojdz] of STANY) {
                await dojdz(page);
                expect(await naruszenia_axe(page), nazwa).toEqual([]);
            }
        });
    }
}

// The preview of two lines a level (its second line fainter) in either scheme.
for (const schemat of ['light', 'dark']) {
    test(`axe ${schemat} 320 px: podglad w dwoch liniach na poziom`, async ({ page, adres, zadania, naruszenia }) => {
        void zadania, naruszenia;
        await page.emulateMedia({ colorScheme: schemat });
        await page.setViewportSize({ width: 320, height: 900 });
        await otworz(page, adres, '?speed=slow&levels=500&multiplier=7&xp-per-hour=3750');
        await expect(page.locator('#przewijanie')).toHaveClass(/\bdwie\b/);
        await expect(page.locator('#wiersze .krok').first()).toBeVisible();
        expect(await naruszenia_axe(page)).toEqual([]);
    });
}

test('pole winne: aria-invalid i fokus, zdjete po dobrej tabeli', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    const pola = { rodzaj: page.getByLabel('Rodzaj bicia expa'), poziomy: page.getByLabel('Ile leveli'),
                   mnoznik: page.getByLabel('Mnożnik') };
    for (const [szybkosc, poziomy, mnoznik, komunikat, winne] of [
        [null, '5', '1', 'Nie wybrałeś rodzaju gry!', 'rodzaj'],
        ['Fast Exp', '5x', '1', 'Nie poprawna ilosc leveli', 'poziomy'],
        ['Fast Exp', '5', '-1', 'Mnożnik jest do niczego', 'mnoznik'],
        ['Fast Exp', '46341', '1', 'Tabela jest za duża: wartości przekraczają 2147483647 (poziom 46341: 2147488281)', 'poziomy'],
    ]) {
        expect(await nacisnij(page, szybkosc, poziomy, mnoznik)).toBe(komunikat);
        for (const [nazwa, pole] of Object.entries(pola)) {
            if (nazwa === winne)
                await expect(pole).toHaveAttribute('aria-invalid', 'true');
            else
                await expect(pole).not.toHaveAttribute('aria-invalid');
        }
        await expect(pola[winne]).toBeFocused();
        await expect(pola[winne]).toHaveAccessibleDescription(new RegExp(komunikat.replace(/[!()]/g, '\\$&')));
    }
    expect(await nacisnij(page, 'Fast Exp', '5', '1')).toBe(ZAPISANA);
    for (const pole of Object.values(pola))
        await expect(pole).not.toHaveAttribute('aria-invalid');
});

// A speed's table, and the own curve's with its formula field among the controls.
for (const [zapytanie, pola] of [['?speed=fast&levels=46340&multiplier=1', ['rodzaj', 'przewijanie']],
                                 ['?curve=i%5E2*m&levels=46340&multiplier=1', ['rodzaj', 'krzywa', 'przewijanie']]]) {
    test(`kazdy pierscien fokusu caly: nic go nie przycina (${zapytanie})`, async ({ page, adres, zadania, naruszenia }) => {
        void zadania, naruszenia;
        // A table from the address, so the keyboard starts at the top of the page.
        await otworz(page, adres, zapytanie);
        await expect(page.locator('#komunikat')).toHaveText(ZAPISANA);
        const widziane = [];
        for (let k = 0; k < 18; ++k) {
            await page.keyboard.press('Tab');
            // The ring's box, and what of it the ancestors that clip their content leave.
            const r = await page.evaluate(() => {
                const e = document.activeElement;
                const s = getComputedStyle(e);
                const grubosc = parseFloat(s.outlineWidth) + parseFloat(s.outlineOffset);
                const b = e.getBoundingClientRect();
                const pierscien = { l: b.left - grubosc, t: b.top - grubosc, r: b.right + grubosc, b: b.bottom + grubosc };
                const przyciete = [];
                for (let p = e.parentElement; p; p = p.parentElement) {
                    const ps = getComputedStyle(p);
                    if (ps.overflowX === 'visible' && ps.overflowY === 'visible')
                        continue;
                    const o = p.getBoundingClientRect();
                    if (pierscien.l < o.left || pierscien.t < o.top || pierscien.r > o.right || pierscien.b > o.bottom)
                        przyciete.push(p.id || p.className || p.tagName);
                }
                return { id: e.id || e.getAttribute('value'), styl: s.outlineStyle, grubosc: parseFloat(s.outlineWidth), przyciete };
            });
            widziane.push(r.id);
            expect(r.styl, JSON.stringify(r)).toBe('solid');
            expect(r.grubosc, r.id).toBeGreaterThanOrEqual(2);
            expect(r.przyciete, r.id).toEqual([]);
        }
        expect(widziane.filter(id => pola.includes(id))).toEqual(pola);
    });
}
