// The page read on any screen: whole numbers in narrow windows with nothing
// cut and no sideways scroll, numbers and sizes as Polish writes them, the
// plot's labels apart and on whole levels, and a dark scheme.
import { BAJTY, ZAPISANA, expect, ile_pl, nacisnij, otworz, quorvel_cli, rozmiar_pl, test, wiersz } from './pomocnicze.mjs';

const pl = v => new Intl.NumberFormat('pl-PL').format(v);
const WIERSZE = ['wiersz', 'wiersze', 'wierszy'];

// What is cut or wider than its box, and how wide the document is.
async function uciete(page) {
    return page.evaluate(() => ({
        szerokosc: document.documentElement.scrollWidth,
        okno: document.documentElement.clientWidth,
        uciete: [...document.querySelectorAll('label, button, legend, small, select, input, h1, h2, p, ' +
                                              '[role=columnheader], [role=gridcell]')]
            .filter(e => e.checkVisibility() && e.scrollWidth > e.clientWidth + (e.matches('input, select') ? 1 : 0))
            .map(e => e.id || e.textContent),
    }));
}

for (const szerokosc of [320, 180]) {
    test(`${szerokosc} px: cale liczby, nic nie uciete, bez przewijania w bok`, async ({ page, adres, zadania, naruszenia }) => {
        void zadania, naruszenia;
        await page.setViewportSize({ width: szerokosc, height: 800 });
        // The widest numbers there are: levels of ten digits, and XP of ten.
        await otworz(page, adres, '?speed=normal&levels=2147483646&multiplier=0');
        await page.getByLabel('Przejdź do poziomu').fill('2147483645');
        await page.getByLabel('Przejdź do poziomu').press('Enter');
        expect(await wiersz(page, 2147483645)).toEqual([pl(2147483645), '0', '0']);
        expect(await wiersz(page, 2147483646)).toEqual([pl(2147483646), '0', '—']);
        let stan = await uciete(page);
        expect(stan.uciete).toEqual([]);
        expect(stan.szerokosc).toBeLessThanOrEqual(stan.okno);

        expect(await nacisnij(page, 'Fast Exp', '46340', '1')).toBe(ZAPISANA);
        await page.getByLabel('Przejdź do poziomu').fill('46339');
        await page.getByLabel('Przejdź do poziomu').press('Enter');
        expect(await wiersz(page, 46339)).toEqual([pl(46339), pl(46339 * 46339), pl(2 * 46339 + 1)]);
        stan = await uciete(page);
        expect(stan.uciete).toEqual([]);
        expect(stan.szerokosc).toBeLessThanOrEqual(stan.okno);
        expect(await page.locator('#wykres canvas').evaluate(c => c.getBoundingClientRect().right))
            .toBeLessThanOrEqual(szerokosc);
    });
}

test('liczby z separatorami, odmiana wierszy i bajtow, rozmiary w kB, MB i GB', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    for (const [poziomy, wierszy] of [['0', '1 wiersz'], ['1', '2 wiersze'], ['4', '5 wierszy'], ['11', '12 wierszy'],
                                      ['21', '22 wiersze'], ['1233', '1234 wiersze']]) {
        expect(await nacisnij(page, 'Fast Exp', poziomy, '0')).toBe(ZAPISANA);
        const dlugosc = quorvel_cli('fast', poziomy, '0').bajty.length;
        await expect(page.locator('#opis-podgladu')).toHaveText(
            `Poziomy od 0 do ${pl(Number(poziomy))} (${wierszy}), ${rozmiar_pl(dlugosc)} tekstu.`);
        expect(ile_pl(Number(poziomy) + 1, WIERSZE)).toBe(wierszy);
    }
    // The byte forms, each on a table whose length takes it.
    const formy = new Set();
    for (const poziomy of ['0', '1', '2', '3', '4', '5', '6', '7']) {
        const dlugosc = quorvel_cli('slow', poziomy, '1').bajty.length;
        expect(await nacisnij(page, 'Slow Exp', poziomy, '1')).toBe(ZAPISANA);
        await expect(page.locator('#opis-podgladu')).toContainText(`(${ile_pl(Number(poziomy) + 1, WIERSZE)}), ${dlugosc} `);
        const forma = ile_pl(dlugosc, BAJTY).split(' ')[1];
        formy.add(forma);
        await expect(page.locator('#opis-podgladu')).toHaveText(new RegExp(` ${dlugosc} ${forma} tekstu\\.$`));
    }
    expect([...formy].sort()).toEqual(['bajty', 'bajtów']);
    expect(await nacisnij(page, 'Fast Exp', '9999999', '0')).toBe(ZAPISANA);
    const dlugosc = quorvel_cli('fast', '9999999', '0').bajty.length;
    await expect(page.locator('#opis-podgladu')).toContainText(
        `(10\u00a0000\u00a0000 wierszy), ${(Math.floor(dlugosc / 1e5) / 10).toFixed(1).replace('.', ',')} MB (${pl(dlugosc)} bajtów) tekstu.`);
    await nacisnij(page, 'Normal Exp', '2147483646', '0');
    await expect(page.locator('#opis-podgladu')).toContainText('4,3 GB (4\u00a0312\u00a0147\u00a0189 bajtów)');
});

// The labels the plot drew on each axis: [value, from, to] in CSS pixels.
async function etykiety(page) {
    await page.waitForFunction(() => document.getElementById('wykres').dataset.etykietyX);
    return page.locator('#wykres').evaluate(w => ({
        x: JSON.parse(w.dataset.etykietyX), y: JSON.parse(w.dataset.etykietyY), zakresX: w.dataset.zakresX,
    }));
}

function osobne(etykiety) {
    for (let k = 1; k < etykiety.length; ++k)
        if (etykiety[k][1] < etykiety[k - 1][2])
            return false;
    return true;
}

for (const szerokosc of [1280, 320]) {
    test(`wykres ${szerokosc} px: etykiety osobno, poziomy calkowite, skala log od pierwszego XP ponad 0, same zera`,
        async ({ page, adres, zadania, naruszenia }) => {
            void zadania, naruszenia;
            await page.setViewportSize({ width: szerokosc, height: 900 });
            await otworz(page, adres);
            for (const [szybkosc, poziomy, mnoznik] of [['Normal Exp', '99999999', '0'], ['Fast Exp', '46340', '1'],
                                                        ['Slow Exp', '7', '1'], ['Fast Exp', '3', '2']]) {
                expect(await nacisnij(page, szybkosc, poziomy, mnoznik)).toBe(ZAPISANA);
                for (const skala of ['logarytmiczna', 'liniowa']) {
                    await page.getByLabel(skala).check();
                    const e = await etykiety(page);
                    expect(e.x.length).toBeGreaterThan(0);
                    expect(e.x.every(([v]) => Number.isInteger(v))).toBe(true);
                    expect(e.y.every(([v]) => Number.isInteger(v) && v >= 0)).toBe(true);
                    expect(osobne(e.x)).toBe(true);
                    expect(osobne([...e.y].sort((a, b) => a[1] - b[1]))).toBe(true);
                    if (skala === 'logarytmiczna' && mnoznik !== '0')
                        expect(e.zakresX).toBe(`1 ${poziomy}`);
                    if (mnoznik === '0' && skala === 'liniowa')
                        expect(e.y.map(([v]) => v)).toEqual([0, 1]);
                }
            }
        });
}

// The mean brightness (0 to 1) of a screenshot, worked out in a page of its own.
async function jasnosc(context, png) {
    const analiza = await context.newPage();
    const wynik = await analiza.evaluate(async dane => {
        const obraz = new Image();
        obraz.src = 'data:image/png;base64,' + dane;
        await obraz.decode();
        const c = new OffscreenCanvas(obraz.width, obraz.height).getContext('2d');
        c.drawImage(obraz, 0, 0);
        const p = c.getImageData(0, 0, obraz.width, obraz.height).data;
        let suma = 0;
        for (let k = 0; k < p.length; k += 4)
            suma += (0.2126 * p[k] + 0.7152 * p[k + 1] + 0.0722 * p[k + 2]) / 255;
        return suma / (p.length / 4);
    }, png.toString('base64'));
    await analiza.close();
    return wynik;
}

test('ciemny schemat: strona i wykres ciemne, jasne na jasnym', async ({ page, context, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    for (const [schemat, ciemna] of [['dark', true], ['light', false]]) {
        await page.emulateMedia({ colorScheme: schemat });
        await otworz(page, adres, '?speed=fast&levels=46340&multiplier=1');
        await expect(page.locator('#komunikat')).toHaveText(ZAPISANA);
        await page.waitForFunction(() => document.getElementById('wykres').dataset.etykietyX);
        const strona = await jasnosc(context, await page.screenshot());
        const wykres = await jasnosc(context, await page.locator('#sekcja-wykresu').screenshot());
        if (ciemna) {
            expect(strona).toBeLessThan(0.3);
            expect(wykres).toBeLessThan(0.3);
        } else {
            expect(strona).toBeGreaterThan(0.7);
            expect(wykres).toBeGreaterThan(0.7);
        }
    }
});

// At 320 px with the hours, a level takes two lines (level and XP over the XP
// to the next and the hours): each level is one block, its level in bold,
// a rule above it, its second line fainter and its step written "+N", so
// that the left column never reads 0, 7, 1, 49, 2 … as if all were levels.
test('320 px z godzinami: kazdy poziom jednym blokiem, drugi wiersz oznaczony', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await page.setViewportSize({ width: 320, height: 800 });
    // (Every hours cell with its unit: at 37,5 XP an hour the last level's
    // "23 333 333,3 godz." would not fit two cells a line in 320 px.)
    await otworz(page, adres, '?speed=slow&levels=500&multiplier=7&xp-per-hour=3750');
    expect(await wiersz(page, 1)).toEqual(['1', '7', '49', '< 1 min']);
    const wygląd = poziom => page.locator(`#wiersze [role=row][data-poziom="${poziom}"]`).evaluate(rzad => {
        const komorki = [...rzad.querySelectorAll('[role=gridcell]')];
        const gora = rzad.getBoundingClientRect().top;
        // A line of the preview is 1.75rem high.
        const linia = 1.75 * parseFloat(getComputedStyle(document.documentElement).fontSize);
        return {
            linie: komorki.map(k => Math.floor((k.getBoundingClientRect().top - gora) / linia)),
            grubosc: komorki.map(k => getComputedStyle(k).fontWeight),
            kolor: komorki.map(k => getComputedStyle(k).color),
            przed: komorki.map(k => getComputedStyle(k, '::before').content),
            kreska: getComputedStyle(rzad).boxShadow !== 'none',
        };
    });
    for (const poziom of [0, 1, 2]) {
        const w = await wygląd(poziom);
        expect(w.linie, `${poziom}`).toEqual([0, 0, 1, 1]);
        expect(w.grubosc, `${poziom}`).toEqual(['700', '400', '400', '400']);
        expect(w.kolor[2], `${poziom}`).toBe(w.kolor[3]);
        expect(w.kolor[2], `${poziom}`).not.toBe(w.kolor[1]);
        expect(w.kolor[0], `${poziom}`).toBe(w.kolor[1]);
        expect(w.przed, `${poziom}`).toEqual(['none', 'none', '"+"', 'none']);
        expect(w.kreska, `${poziom}`).toBe(true);
    }
    // The last level has no step: no sign before its dash.
    await page.getByLabel('Przejdź do poziomu').fill('500');
    await page.getByLabel('Przejdź do poziomu').press('Enter');
    expect(await wiersz(page, 500)).toEqual(['500', pl(875000000), '—', '233\u00a0333,3 godz.']);
    expect((await wygląd(500)).przed).toEqual(['none', 'none', 'none', 'none']);
    const stan = await uciete(page);
    expect(stan.uciete).toEqual([]);
    expect(stan.szerokosc).toBeLessThanOrEqual(stan.okno);
    await page.locator('#podglad').screenshot({ path: test.info().outputPath('podglad-320.png') });
    // Side by side, as wide as the page allows, no block is marked.
    await page.setViewportSize({ width: 1280, height: 800 });
    await expect(page.locator('#przewijanie')).not.toHaveClass(/waskie/);
    // (Polled: the rows are drawn again for the new width.)
    await expect.poll(async () => {
        const { linie, grubosc, kreska } = await wygląd(500);
        return { linie, grubosc, kreska };
    }).toEqual({ linie: [0, 0, 0, 0], grubosc: ['400', '400', '400', '400'], kreska: false });
});

// The first and last line's box breaks a line after a comma only, never
// inside a number; the formula's grammar keeps each "(" on the line of its
// ")"; "Go to level" is as wide as a number, not as the row.
for (const szerokosc of [1280, 360]) {
    test(`${szerokosc} px: ramka pliku lamie po przecinkach, nawiasy skladni razem, waskie pole skoku`,
        async ({ page, adres, zadania, naruszenia }) => {
            void zadania, naruszenia;
            await page.setViewportSize({ width: szerokosc, height: 900 });
            await otworz(page, adres);
            expect(await nacisnij(page, 'Fast Exp', '46340', '1')).toBe(ZAPISANA);
            // Each number's digits (and the comma after them) on one line of the box.
            const rozbite = await page.locator('#brzegi').evaluate(ramka => {
                const zle = [];
                let linii = 0;
                for (const wezel of ramka.childNodes) {
                    if (wezel.nodeType !== Node.TEXT_NODE)
                        continue;
                    for (const m of wezel.data.matchAll(/\d+,?/g)) {
                        const r = document.createRange();
                        r.setStart(wezel, m.index);
                        r.setEnd(wezel, m.index + m[0].length);
                        const prostokaty = [...r.getClientRects()].filter(p => p.width > 0);
                        if (new Set(prostokaty.map(p => Math.round(p.top))).size !== 1)
                            zle.push(m[0]);
                    }
                }
                const r = document.createRange();
                r.selectNodeContents(ramka);
                linii = new Set([...r.getClientRects()].map(p => Math.round(p.top))).size;
                return { zle, linii };
            });
            expect(rozbite.zle).toEqual([]);
            expect(rozbite.linii, 'the lines do wrap in the box').toBeGreaterThan(3);
            // A copy of the box's text is the file's lines as they are, with no break marks.
            expect((await page.locator('#brzegi').textContent()).split('\n')[0]).toBe(
                quorvel_cli('fast', '46340', '1').bajty.toString('latin1').split('\r\n')[0]);

            await page.getByLabel('Rodzaj bicia expa').selectOption({ label: 'Własna krzywa' });
            const nawiasy = await page.locator('#skladnia-krzywej').evaluate(e => {
                const wezel = e.firstChild;
                const gora = k => {
                    const r = document.createRange();
                    r.setStart(wezel, k);
                    r.setEnd(wezel, k + 1);
                    return Math.round(r.getBoundingClientRect().top);
                };
                const pary = [];
                const otwarte = [];
                for (let k = 0; k < wezel.data.length; ++k) {
                    if (wezel.data[k] === '(')
                        otwarte.push(k);
                    else if (wezel.data[k] === ')')
                        pary.push([otwarte.pop(), k]);
                }
                const linie = new Set([...Array(wezel.data.length).keys()].map(gora)).size;
                return { rozdzielone: pary.filter(([a, b]) => gora(a) !== gora(b)).map(([a, b]) => wezel.data.slice(a, b + 1)),
                         pary: pary.length, linie };
            });
            expect(nawiasy.pary).toBe(5);
            expect(nawiasy.rozdzielone).toEqual([]);
            expect(nawiasy.linie).toBeGreaterThan(1);

            // Wide enough for the largest level, and no wider than a number needs.
            const skok = page.getByLabel('Przejdź do poziomu');
            await skok.fill('2147483646');
            const pole = await skok.evaluate(e => ({ szerokosc: e.getBoundingClientRect().width,
                                                     tekst: e.scrollWidth <= e.clientWidth }));
            expect(pole.tekst).toBe(true);
            expect(pole.szerokosc).toBeLessThan(200);
        });
}
