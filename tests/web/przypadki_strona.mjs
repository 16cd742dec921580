// The page as a user works it: the keyboard alone, the preview, the plot, the
// address, a page that keeps drawing, and a phone-wide window.
import { ZAPISANA, zapisana, czas, czekaj_na_wynik, expect, nacisnij, numer_prosby, otworz, pobierz, quorvel_cli, test, w_historii,
         wiersz } from './pomocnicze.mjs';

import { SZYBKOSCI } from './dane.mjs';

// A number as the Polish page writes it: groups of three past four digits, a no-break space between.
const pl = v => new Intl.NumberFormat('pl-PL').format(v);

// The value of level i, worked out here from the tests' one table of speeds
// (tests/przypadki.json) rather than taken from the page.
function wartosc(szybkosc, i, m) {
    const s = SZYBKOSCI.find(s => s.slowo === szybkosc);
    return s.stala * i ** s.potega * m;
}

test('klawiatura: Tab po kolei, pisanie i Enter robia tabele', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    const kolejnosc = [];
    const dalej = async () => {
        await page.keyboard.press('Tab');
        kolejnosc.push(await page.evaluate(() => document.activeElement.id ||
            document.activeElement.getAttribute('value') || document.activeElement.tagName));
        expect(await page.evaluate(() => document.activeElement.matches(':focus-visible'))).toBe(true);
        expect(await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle)).toBe('solid');
    };
    await dalej();
    await dalej();
    await dalej();
    await page.keyboard.press('ArrowDown'); // from "none chosen" to "Fast Exp"
    await dalej();
    await page.keyboard.type('100');
    await dalej();
    await page.keyboard.type('3');
    const przed = await numer_prosby(page);
    await page.keyboard.press('Enter');
    await czekaj_na_wynik(page, przed);
    await expect(page.locator('#komunikat')).toHaveText(ZAPISANA);
    await dalej();
    for (let k = 0; k < 13; ++k)
        await dalej();
    expect(kolejnosc).toEqual(['jezyk-pl', 'jezyk-en', 'rodzaj', 'poziomy', 'mnoznik', 'cel-xp', 'format', 'nazwa', 'generuj', 'pobierz', 'kopiuj', 'brzegi',
                               'poziom-skoku', 'przejdz', 'xp-na-godzine', 'przewijanie', 'liniowa', 'porownaj', 'wykres']);
    // Enter on the focused download button gives the table the program writes.
    await page.locator('#pobierz').focus();
    const [pobranie] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
    const { readFileSync } = await import('node:fs');
    expect(readFileSync(await pobranie.path()).equals(quorvel_cli('fast', '100', '3').bajty)).toBe(true);
});

test('podglad: pierwszy, srodkowy i ostatni z 46341 poziomow, i skok', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    expect(await nacisnij(page, 'Fast Exp', '46340', '1')).toBe(ZAPISANA);
    await expect(page.locator('#opis-podgladu')).toContainText('46\u00a0341 wierszy');
    expect(await wiersz(page, 0)).toEqual(['0', '0', '1']);
    expect(await wiersz(page, 1)).toEqual(['1', '1', '3']);
    // Only the rows in sight are in the page.
    expect(await page.locator('#wiersze [role=row]').count()).toBeLessThan(30);

    for (const poziom of [23170, 46340, 12345, 0]) {
        await page.getByLabel('Przejdź do poziomu').fill(String(poziom));
        await page.getByLabel('Przejdź do poziomu').press('Enter');
        const nastepny = poziom < 46340 ? pl(wartosc('fast', poziom + 1, 1) - wartosc('fast', poziom, 1)) : '—';
        expect(await wiersz(page, poziom)).toEqual([pl(poziom), pl(wartosc('fast', poziom, 1)), nastepny]);
        await expect(page.locator(`#wiersze [data-poziom="${poziom}"]`)).toHaveClass('wskazany');
    }
    // Scrolled to the very end by hand, the last row is there.
    await page.locator('#przewijanie').evaluate(p => { p.scrollTop = p.scrollHeight; });
    expect(await wiersz(page, 46340)).toEqual(['46\u00a0340', '2\u00a0147\u00a0395\u00a0600', '—']);

    await page.getByLabel('Przejdź do poziomu').fill('46341');
    await page.getByLabel('Przejdź do poziomu').press('Enter');
    await expect(page.getByRole('alert')).toHaveText('Podaj poziom od 0 do 46\u00a0340.');
});

test('podglad: 10 milionow poziomow, przewijane w proporcji', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    expect(await nacisnij(page, 'Slow Exp', '9999999', '0')).toBe(ZAPISANA);
    expect(await wiersz(page, 0)).toEqual(['0', '0', '0']);
    await page.locator('#przewijanie').evaluate(p => { p.scrollTop = p.scrollHeight; });
    expect(await wiersz(page, 9999999)).toEqual(['9\u00a0999\u00a0999', '0', '—']);
    await page.getByLabel('Przejdź do poziomu').fill('5000000');
    await page.getByRole('button', { name: 'Przejdź' }).click();
    expect(await wiersz(page, 5000000)).toEqual(['5\u00a0000\u00a0000', '0', '0']);
});

// The share of the pixels of a screenshot in the plot's own colour, counted
// in a page of its own.
async function udzial_linii(context, png) {
    const analiza = await context.newPage();
    const wynik = await analiza.evaluate(async dane => {
        const obraz = new Image();
        obraz.src = 'data:image/png;base64,' + dane;
        await obraz.decode();
        const plotno = new OffscreenCanvas(obraz.width, obraz.height);
        const c = plotno.getContext('2d');
        c.drawImage(obraz, 0, 0);
        const piksele = c.getImageData(0, 0, obraz.width, obraz.height).data;
        let linia = 0;
        for (let k = 0; k < piksele.length; k += 4) {
            if (Math.abs(piksele[k] - 0x1f) < 24 && Math.abs(piksele[k + 1] - 0x5f) < 24 && Math.abs(piksele[k + 2] - 0xbf) < 24)
                ++linia;
        }
        return linia / (piksele.length / 4);
    }, png.toString('base64'));
    await analiza.close();
    return wynik;
}

test('wykres: narysowany w skali liniowej i logarytmicznej', async ({ page, context, adres, zadania, naruszenia }, info) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    expect(await nacisnij(page, 'Fast Exp', '46340', '1')).toBe(ZAPISANA);
    const wykres = page.locator('#wykres');
    await expect(wykres.locator('canvas')).toBeVisible();
    // 46341 levels on a plot some hundreds of pixels wide: two points a pixel at most.
    await expect(page.locator('#opis-wykresu')).toContainText('Najmniejsza i największa wartość');
    const liniowa = await wykres.screenshot({ path: info.outputPath('wykres-liniowy.png') });
    expect(await udzial_linii(context, liniowa)).toBeGreaterThan(0.002);

    await page.getByLabel('logarytmiczna').check();
    await expect(page.getByLabel('logarytmiczna')).toBeChecked();
    await page.waitForFunction(() => performance.getEntriesByName('wykres').some(w => w.detail.log));
    const logarytmiczna = await wykres.screenshot({ path: info.outputPath('wykres-logarytmiczny.png') });
    expect(await udzial_linii(context, logarytmiczna)).toBeGreaterThan(0.002);
    expect(logarytmiczna.equals(liniowa)).toBe(false);

    // All zeros have no place on a logarithmic scale, and the page says so.
    expect(await nacisnij(page, 'Normal Exp', '50', '0')).toBe(ZAPISANA);
    await expect(page.locator('#opis-wykresu')).toHaveText(
        'Wszystkie wartości to 0: na skali logarytmicznej nie ma czego pokazać.');
});

test('adres: prosba z adresu, kazde nacisniecie w historii, Wstecz i Dalej', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres, '?speed=fast&levels=100&multiplier=3');
    await expect(page.locator('#komunikat')).toHaveText(ZAPISANA);
    await expect(page.getByLabel('Rodzaj bicia expa')).toHaveValue('fast');
    await expect(page.getByLabel('Ile leveli')).toHaveValue('100');
    await expect(page.getByLabel('Mnożnik')).toHaveValue('3');
    expect((await pobierz(page)).equals(quorvel_cli('fast', '100', '3').bajty)).toBe(true);

    expect(await nacisnij(page, 'Slow Exp', '7', '02')).toBe(ZAPISANA);
    expect(new URL(page.url()).search).toBe('?speed=slow&levels=7&multiplier=02');
    expect(await nacisnij(page, 'Slow Exp', '7', 'x')).toBe('Mnożnik jest do niczego');
    expect(new URL(page.url()).search).toBe('?speed=slow&levels=7&multiplier=x');

    await w_historii(page, 'goBack');
    await expect(page.getByLabel('Mnożnik')).toHaveValue('02');
    await expect(page.locator('#komunikat')).toHaveText(ZAPISANA);
    expect(await wiersz(page, 7)).toEqual(['7', '686', '—']);
    expect((await pobierz(page)).equals(quorvel_cli('slow', '7', '02').bajty)).toBe(true);

    await w_historii(page, 'goBack');
    expect(new URL(page.url()).search).toBe('?speed=fast&levels=100&multiplier=3');
    await expect(page.getByLabel('Rodzaj bicia expa')).toHaveValue('fast');
    await expect(page.locator('#komunikat')).toHaveText(ZAPISANA);
    expect(await wiersz(page, 2)).toEqual(['2', '12', '15']);

    await w_historii(page, 'goForward');
    await w_historii(page, 'goForward');
    await expect(page.getByLabel('Mnożnik')).toHaveValue('x');
    await expect(page.locator('#komunikat')).toHaveText('Mnożnik jest do niczego');
    await expect(page.getByRole('button', { name: 'Pobierz tabela.txt' })).toBeHidden();

    // A link without a speed is a window where none was chosen.
    await otworz(page, adres, '?levels=5&multiplier=1');
    await expect(page.locator('#komunikat')).toHaveText('Nie wybrałeś rodzaju gry!');
});

// What the address carries besides the request, each from a link, into the
// address as it is set, and back with Back and Forward: the form (a press
// makes its table, so it goes in with the press) and what the view is set to
// (no press: into the entry shown, as it is set). Each row: the parameter,
// the values it takes one after another (null: left out, the default), how a
// user sets one, and what the page shows for it at `poziomy` levels.
const W_ADRESIE = [
    {
        klucz: 'format', wartosci: ['json', 'csv', null], naciskiem: true,
        ustaw: (page, v) => page.getByLabel('Format').selectOption(v ?? 'pawn'),
        sprawdz: async (page, v, poziomy) => {
            const forma = v ?? 'pawn';
            const plik = { pawn: 'tabela.txt', json: 'tabela.json', csv: 'tabela.csv' }[forma];
            await expect(page.getByLabel('Format')).toHaveValue(forma);
            await expect(page.locator('#komunikat')).toHaveText(zapisana(plik));
            expect((await pobierz(page, plik)).equals(quorvel_cli('normal', poziomy, '10', forma).bajty)).toBe(true);
        },
    },
    {
        klucz: 'name', wartosci: ['Police', 'Robbery2', null], naciskiem: true,
        ustaw: (page, v) => page.getByLabel('Nazwa', { exact: true }).fill(v ?? ''),
        sprawdz: async (page, v, poziomy) => {
            await expect(page.getByLabel('Nazwa', { exact: true })).toHaveValue(v ?? '');
            await expect(page.locator('#komunikat')).toHaveText(ZAPISANA);
            const bajty = quorvel_cli('normal', poziomy, '10', 'pawn', v).bajty;
            expect(bajty.toString('latin1')).toMatch(`new ${v ?? ''}LevelXP[`);
            expect((await pobierz(page)).equals(bajty)).toBe(true);
        },
    },
    {
        klucz: 'scale', wartosci: ['log', null],
        ustaw: (page, v) => page.getByLabel(v === 'log' ? 'logarytmiczna' : 'liniowa').check(),
        sprawdz: async (page, v) => {
            await expect(page.getByLabel('logarytmiczna')).toBeChecked({ checked: v === 'log' });
            await expect(page.getByLabel('liniowa')).toBeChecked({ checked: v !== 'log' });
        },
    },
    {
        klucz: 'xp-per-hour', wartosci: ['37,5', '5000', null],
        ustaw: (page, v) => page.getByLabel('XP na godzinę').fill(v ?? ''),
        sprawdz: async (page, v, poziomy) => {
            await expect(page.getByLabel('XP na godzinę')).toHaveValue(v ?? '');
            const naglowek = page.getByRole('columnheader', { name: 'Godzin do poziomu' });
            const xp = wartosc('normal', Number(poziomy), 10);
            const komorki = [pl(Number(poziomy)), pl(xp), '—'];
            if (v === null) {
                await expect(naglowek).toBeHidden();
            } else {
                await expect(naglowek).toBeVisible();
                komorki.push(czas('pl-PL', xp, Number(v.replace(',', '.')), true));
            }
            await wiersz(page, poziomy); // the rows of the table shown, then the hours as the field has them
            await expect(page.locator(`#wiersze [role=row][data-poziom="${poziomy}"] [role=gridcell]`)).toHaveText(komorki);
        },
    },
    {
        klucz: 'compare', wartosci: ['1', null],
        ustaw: (page, v) => page.getByLabel('Porównaj prędkości').setChecked(v === '1'),
        sprawdz: async (page, v) => {
            await expect(page.getByLabel('Porównaj prędkości')).toBeChecked({ checked: v === '1' });
            // The speeds of the list (the own curve and the own values, its last items, are compared only
            // with a table of their own).
            const nazwy = (await page.locator('#rodzaj option').allTextContents()).slice(1, -2);
            await expect(page.locator('#wykres')).toHaveAttribute('data-serie', JSON.stringify(v === '1' ? nazwy : ['Normal Exp']));
        },
    },
];

for (const { klucz, wartosci, naciskiem, ustaw, sprawdz } of W_ADRESIE) {
    test(`adres: ${klucz} z odnosnika, w adresie, Wstecz i Dalej wracaja do niego`, async ({ page, adres, zadania, naruszenia }) => {
        void zadania, naruszenia;
        const zapytanie = (poziomy, v) => `?speed=normal&levels=${poziomy}&multiplier=10` +
            (v === null ? '' : `&${klucz}=${encodeURIComponent(v)}`);
        // One entry of the history a value, each at a level count of its own.
        const wpisy = wartosci.map((v, k) => [String(3 + k), v]);
        await otworz(page, adres, zapytanie(...wpisy[0]));
        await expect(page.locator('#komunikat')).toHaveText(/^Tabela wygenerowana/);
        await sprawdz(page, wpisy[0][1], wpisy[0][0]);
        for (const [poziomy, v] of wpisy.slice(1)) {
            if (naciskiem)
                await ustaw(page, v);
            expect(await nacisnij(page, 'Normal Exp', poziomy, '10')).toMatch(/^Tabela wygenerowana/);
            if (!naciskiem) {
                // Set with no press: the entry the press made takes it, and no other entry is made.
                const dlugosc = await page.evaluate(() => history.length);
                await ustaw(page, v);
                await expect.poll(() => new URL(page.url()).search).toBe(zapytanie(poziomy, v));
                expect(await page.evaluate(() => history.length)).toBe(dlugosc);
            }
            expect(new URL(page.url()).search).toBe(zapytanie(poziomy, v));
            await sprawdz(page, v, poziomy);
        }
        for (const [poziomy, v] of wpisy.slice(0, -1).reverse()) {
            await w_historii(page, 'goBack');
            await expect(page.getByLabel('Ile leveli')).toHaveValue(poziomy);
            await sprawdz(page, v, poziomy);
        }
        for (const [poziomy, v] of wpisy.slice(1)) {
            await w_historii(page, 'goForward');
            await expect(page.getByLabel('Ile leveli')).toHaveValue(poziomy);
            await sprawdz(page, v, poziomy);
        }
    });
}

test('nigdy zamrozona: klatki plyna podczas 10 milionow poziomow, drugie nacisniecie zastepuje pierwsze',
    async ({ page, adres, zadania, naruszenia }) => {
        void zadania, naruszenia;
        await otworz(page, adres);
        await page.getByLabel('Rodzaj bicia expa').selectOption('fast');
        await page.getByLabel('Ile leveli').fill('9999999');
        await page.getByLabel('Mnożnik').fill('0');
        // The page's own thread notes when it runs: each frame it draws and
        // each turn of its event loop (a timer chain, which a busy machine
        // delays but never stops unless the thread itself is held).
        await page.evaluate(() => {
            window.klatki = [];
            const klatka = t => {
                window.klatki.push(t);
                if (window.klatki.length < 100000)
                    requestAnimationFrame(klatka);
            };
            requestAnimationFrame(klatka);
            const tura = () => {
                window.klatki.push(performance.now());
                if (window.klatki.length < 100000)
                    setTimeout(tura, 0);
            };
            setTimeout(tura, 0);
        });
        await page.waitForFunction(() => window.klatki.length > 5);
        const przed = await numer_prosby(page);
        await page.getByRole('button', { name: 'Generuj Tabele' }).click();
        await czekaj_na_wynik(page, przed);
        await expect(page.locator('#komunikat')).toHaveText(ZAPISANA);
        expect(await wiersz(page, 0)).toEqual(['0', '0', '0']);
        // While the core worked, in the page's own clock: a page that waited
        // for the core would run no turn in between, and one pause would
        // cover the whole of the core's time. Both are measured against the
        // core's own time in this run, whatever the machine's load.
        const { tur, przerwa, rdzen } = await page.evaluate(() => {
            const r = performance.getEntriesByName('rdzen').at(-1);
            const koniec = r.startTime + r.duration;
            const k = [r.startTime, ...window.klatki.filter(t => t > r.startTime && t < koniec).sort((a, b) => a - b),
                       koniec];
            let najdluzsza = 0;
            for (let i = 1; i < k.length; ++i)
                najdluzsza = Math.max(najdluzsza, k[i] - k[i - 1]);
            return { tur: k.length - 2, przerwa: najdluzsza, rdzen: r.duration };
        });
        expect(rdzen).toBeGreaterThan(0);
        expect(tur).toBeGreaterThanOrEqual(1);
        expect(przerwa).toBeLessThan(rdzen);

        // A second press while the first runs: the page ends with the second's table.
        await page.getByRole('button', { name: 'Generuj Tabele' }).click();
        expect(await nacisnij(page, 'Normal Exp', '3', '10')).toBe(ZAPISANA);
        await page.waitForTimeout(500);
        await expect(page.locator('#komunikat')).toHaveText(ZAPISANA);
        await expect(page.locator('#opis-podgladu')).toContainText('(4 wiersze)');
        expect((await pobierz(page)).toString('latin1')).toBe('new LevelXP[4] = {0,50,200,450}');
    });

test('360 pikseli: kazda kontrolka osiagalna i nic nie uciete', async ({ page, adres, zadania, naruszenia }, info) => {
    void zadania, naruszenia;
    await page.setViewportSize({ width: 360, height: 740 });
    await otworz(page, adres, '?speed=normal&levels=20724&multiplier=1');
    await expect(page.locator('#komunikat')).toHaveText(ZAPISANA);
    expect(await wiersz(page, 0)).toEqual(['0', '0', '5']);
    await page.screenshot({ path: info.outputPath('360.png'), fullPage: true });
    expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(360);
    const kontrolki = [
        page.getByLabel('Rodzaj bicia expa'), page.getByLabel('Ile leveli'), page.getByLabel('Mnożnik'),
        page.getByRole('button', { name: 'Generuj Tabele' }), page.getByRole('button', { name: 'Pobierz tabela.txt' }),
        page.getByRole('button', { name: 'Kopiuj' }), page.getByLabel('Przejdź do poziomu'),
        page.getByRole('button', { name: 'Przejdź', exact: true }), page.locator('#przewijanie'),
        page.getByLabel('liniowa'), page.getByLabel('logarytmiczna'), page.locator('#wykres canvas'),
    ];
    for (const k of kontrolki) {
        await k.scrollIntoViewIfNeeded();
        const ramka = await k.boundingBox();
        expect(ramka.x).toBeGreaterThanOrEqual(0);
        expect(ramka.x + ramka.width).toBeLessThanOrEqual(360);
        await k.focus().catch(() => {});
    }
    // No text is cut: every label, button, header and cell shows all of itself.
    const uciete = await page.evaluate(() => [...document.querySelectorAll(
        'label, button, legend, small, [role=columnheader], [role=gridcell], h1, h2, #komunikat, #stan-pliku')]
        .filter(e => e.scrollWidth > e.clientWidth + 1).map(e => e.textContent));
    expect(uciete).toEqual([]);
    // The largest values still fit their cells.
    await page.getByLabel('Przejdź do poziomu').fill('20723');
    await page.getByLabel('Przejdź do poziomu').press('Enter');
    expect(await wiersz(page, 20723)).toEqual([pl(20723), pl(wartosc('normal', 20723, 1)),
                                               pl(wartosc('normal', 20724, 1) - wartosc('normal', 20723, 1))]);
    const ucieteKomorki = await page.evaluate(() => [...document.querySelectorAll('[role=gridcell]')]
        .filter(e => e.scrollWidth > e.clientWidth + 1).map(e => e.textContent));
    expect(ucieteKomorki).toEqual([]);
    // Scrolled to the end, with and without the hours' column (too wide side
    // by side here, so two a line): the last row ends where the
    // grid does, every cell whole inside its row, no two on one another, and
    // the row before it still begins below the header.
    for (const [naGodzine, kolumn, linii] of [['', 3, 2], ['5000', 4, 2]]) {
        await page.getByLabel('XP na godzinę').fill(naGodzine);
        await expect(page.locator('#przewijanie')).toHaveAttribute('aria-colcount', String(kolumn));
        await page.locator('#przewijanie').evaluate(p => { p.scrollTop = p.scrollHeight; });
        await expect(page.locator('#wiersze [role=row][data-poziom="20724"] [role=gridcell]')).toHaveCount(kolumn);
        const uklad = await page.locator('#przewijanie').evaluate(p => {
            const ramka = e => e.getBoundingClientRect();
            const siatka = ramka(p);
            const ostatni = p.querySelector('#wiersze [data-poziom="20724"]');
            const komorki = [...ostatni.children].map(ramka);
            return {
                dol: Math.round(ramka(ostatni).bottom - (siatka.top + p.clientTop + p.clientHeight)),
                poza: komorki.filter(k => k.top < ramka(ostatni).top - 0.5 || k.bottom > ramka(ostatni).bottom + 0.5).length,
                naSobie: komorki.filter((k, i) => i > 0 && k.top < komorki[i - 1].bottom - 0.5 && k.left < komorki[i - 1].right - 0.5).length,
                linii: new Set(komorki.map(k => Math.round(k.top))).size,
                przedNaglowkiem: ramka(p.querySelector('#wiersze [data-poziom="20723"]')).top < ramka(p.querySelector('#naglowki')).bottom - 0.5
                    && ramka(p.querySelector('#wiersze [data-poziom="20723"]')).bottom > ramka(p.querySelector('#naglowki')).bottom + 0.5,
            };
        });
        expect(uklad, naGodzine).toEqual({ dol: 0, poza: 0, naSobie: 0, linii, przedNaglowkiem: false });
    }
});

test('folder do serwowania: tylko pliki strony, ikona w samej stronie, zadnego 404', async ({ page, adres, tryb, zadania, naruszenia }) => {
    void zadania, naruszenia;
    const { readdirSync } = await import('node:fs');
    const { join } = await import('node:path');
    const { STRONA } = await import('./pomocnicze.mjs');
    expect(readdirSync(join(STRONA, 'strona')).sort()).toEqual(
        ['index.html', 'quorvel.wasm', 'strona.js', 'styl.css', 'uPlot.iife.min.js', 'uPlot.min.css', 'watek.js']);
    const odpowiedzi = [];
    page.on('response', o => odpowiedzi.push([o.status(), o.url()]));
    await otworz(page, adres, '?speed=fast&levels=10&multiplier=1');
    await expect(page.locator('#komunikat')).toHaveText(ZAPISANA);
    expect(await page.locator('link[rel=icon]').getAttribute('href')).toMatch(/^data:image\/svg\+xml,/);
    expect(odpowiedzi.filter(([status]) => status >= 400)).toEqual([]);
    if (tryb === 'serwer')
        expect(odpowiedzi.length).toBeGreaterThan(0);
});

// The table's name as the module's rule takes it: told while it is typed and
// refused by the press, the field marked and focused, in both languages; a
// good name's include as quorvel-cli --name writes it.
test('nazwa tabeli: zla w trakcie pisania i przy nacisnieciu, dobra jak quorvel-cli --name', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    const pole = page.getByLabel('Nazwa', { exact: true });
    const ZLA = 'Niepoprawna nazwa: od 1 do 15 liter A-Z, a-z i cyfr, na początku litera';
    for (const zla of ['1abc', 'A'.repeat(16), 'a_b', 'Zła', 'a b', ' Police']) {
        await pole.fill(zla);
        await expect(page.locator('#blad-nazwy'), zla).toHaveText(ZLA);
        await expect(pole).toHaveAttribute('aria-invalid', 'true');
        await page.getByLabel('Mnożnik').focus();
        expect(await nacisnij(page, 'Fast Exp', '5', '1'), zla).toBe(ZLA);
        await expect(pole).toBeFocused();
        await expect(pole).toHaveAccessibleDescription(new RegExp('^' + ZLA));
        expect(quorvel_cli('fast', '5', '1', 'include', zla).kod).toBe(2);
    }
    await page.getByRole('button', { name: 'English' }).click();
    await expect(page.locator('#komunikat')).toHaveText('The name is not valid: 1 to 15 letters A-Z, a-z and digits, a letter first');
    await expect(page.locator('#blad-nazwy')).toHaveText('The name is not valid: 1 to 15 letters A-Z, a-z and digits, a letter first');
    await page.getByRole('button', { name: 'Polski' }).click();
    for (const dobra of ['P', 'Police', 'A'.repeat(15), 'x9']) {
        await pole.fill(dobra);
        await expect(page.locator('#blad-nazwy'), dobra).toHaveText('');
        await expect(pole).not.toHaveAttribute('aria-invalid', 'true');
    }
    await pole.fill('Police');
    expect(await nacisnij(page, 'Fast Exp', '5', '1', 'include')).toBe(zapisana('police.inc'));
    await expect(pole).not.toHaveAttribute('aria-invalid', 'true');
    const bajty = quorvel_cli('fast', '5', '1', 'include', 'Police').bajty;
    expect(bajty.toString('latin1')).toContain('MAX_POLICE_LEVEL');
    expect((await pobierz(page, 'police.inc')).equals(bajty)).toBe(true);
});
