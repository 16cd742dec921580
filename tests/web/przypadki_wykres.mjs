// The plot compared and read: every speed drawn for the same levels and
// multiplier with a legend naming each, the hours to each level in the
// preview from an XP per hour, and the plot read out level by level with
// the keyboard and under the pointer.
import { ZAPISANA, czas, czekaj_na_wynik, expect, nacisnij, numer_prosby, otworz, quorvel_cli, test, wiersz } from './pomocnicze.mjs';
import { SLOWO_SZYBKOSCI, odczyt_szybkosci } from './dane.mjs';

const pl = v => new Intl.NumberFormat('pl-PL').format(v);
// The preview's cell: every one with its unit, minutes or hours.
const godziny_pl = (v, naGodzine) => czas('pl-PL', v, naGodzine, true);
// The same in the plot's reading.
const odczyt_godzin_pl = godziny_pl;

// The values quorvel-cli writes for a table of the declaration's form.
function wartosci(szybkosc, poziomy, mnoznik) {
    const wynik = quorvel_cli(szybkosc, poziomy, mnoznik);
    return wynik.bajty.toString('latin1').match(/\{([^}]*)\}/)[1].split(',').map(s => Number(s.trim()));
}

// The speeds of the list, as the module gave them to the page: between
// "none chosen" and the own curve and own values, which a speed's table is
// not compared with.
async function szybkosci(page) {
    return (await page.locator('#rodzaj option').allTextContents()).slice(1, -2);
}

test('porownanie: jedna seria na kazda predkosc i legenda z ich nazwami', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    const nazwy = await szybkosci(page);
    expect(nazwy.length).toBeGreaterThan(1);
    expect(await nacisnij(page, 'Normal Exp', '100', '3')).toBe(ZAPISANA);
    const wykres = page.locator('#wykres');
    await expect(wykres).toHaveAttribute('data-serie', JSON.stringify(['Normal Exp']));
    await expect(page.locator('#legenda')).toBeHidden();
    await page.getByLabel('Porównaj prędkości').check();
    await expect(wykres).toHaveAttribute('data-serie', JSON.stringify(nazwy));
    await expect(page.locator('#legenda li')).toHaveText(nazwy);
    // A new press keeps the comparison, for its own table.
    expect(await nacisnij(page, 'Fast Exp', '10', '1')).toBe(ZAPISANA);
    await expect(wykres).toHaveAttribute('data-serie', JSON.stringify(nazwy));
    await page.getByLabel('Porównaj prędkości').uncheck();
    await expect(wykres).toHaveAttribute('data-serie', JSON.stringify(['Fast Exp']));
    await expect(page.locator('#legenda')).toBeHidden();
});

test('porownanie: predkosc, ktorej wartosci nie mieszcza sie, jest tylko nazwana', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    const nazwy = await szybkosci(page);
    expect(await nacisnij(page, 'Fast Exp', '46340', '1')).toBe(ZAPISANA);
    await page.getByLabel('Porównaj prędkości').check();
    // Normal Exp is 5 × i² and Slow Exp i³: past 2147483647 at level 46340.
    await expect(page.locator('#legenda li')).toHaveText(
        nazwy.map(n => (n === 'Fast Exp' ? n : `${n}: wartości ponad 2147483647`)));
    await expect(page.locator('#wykres')).toHaveAttribute('data-serie', JSON.stringify(['Fast Exp']));
});

test('XP na godzine: kolumna godzin do poziomu, pusta wartosc bez kolumny', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    expect(await nacisnij(page, 'Slow Exp', '500', '7')).toBe(ZAPISANA);
    const xp = wartosci('slow', '500', '7');
    const naglowek = page.getByRole('columnheader', { name: 'Godzin do poziomu' });
    await expect(naglowek).toBeHidden();
    expect(await wiersz(page, 3)).toEqual([pl(3), pl(xp[3]), pl(xp[4] - xp[3])]);
    await page.getByLabel('XP na godzinę').fill('37,5');
    await expect(naglowek).toBeVisible();
    const komorka = (poziom, k) => page.locator(`#wiersze [role=row][data-poziom="${poziom}"] [role=gridcell]`).nth(k);
    for (const poziom of [0, 1, 3, 7])
        await expect(komorka(poziom, 3)).toHaveText(godziny_pl(xp[poziom], 37.5));
    await page.getByLabel('Przejdź do poziomu').fill('499');
    await page.getByLabel('Przejdź do poziomu').press('Enter');
    await expect(komorka(499, 3)).toHaveText(godziny_pl(xp[499], 37.5));
    await expect(komorka(500, 3)).toHaveText(godziny_pl(xp[500], 37.5));
    expect(await page.locator('#przewijanie').getAttribute('aria-colcount')).toBe('4');
    // In English the same hours, as English writes them.
    await page.getByRole('button', { name: 'English' }).click();
    await expect(page.getByRole('columnheader', { name: 'Hours to level' })).toBeVisible();
    await expect(komorka(500, 3)).toHaveText(czas('en-US', xp[500], 37.5, true));
    await page.getByRole('button', { name: 'Polski' }).click();
    await page.getByLabel('XP na godzinę').fill('abc');
    await expect(page.locator('#blad-godzin')).toHaveText('Podaj XP na godzinę: liczbę większą od 0.');
    await expect(naglowek).toBeHidden();
    await page.getByLabel('XP na godzinę').fill('');
    await expect(page.locator('#blad-godzin')).toHaveText('');
    await expect(komorka(500, 2)).toHaveText('—');
    await expect(page.locator('#wiersze [role=row][data-poziom="500"] [role=gridcell]')).toHaveCount(3);
    expect(await page.locator('#przewijanie').getAttribute('aria-colcount')).toBe('3');
});

// Minutes under an hour, in both languages: Fast Exp × 3 is 3 × i² XP.
test('XP na godzine: minuty ponizej godziny, po polsku i po angielsku', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    expect(await nacisnij(page, 'Fast Exp', '100', '3')).toBe(ZAPISANA);
    const komorka = poziom => page.locator(`#wiersze [role=row][data-poziom="${poziom}"] [role=gridcell]`).nth(3);
    for (const [naGodzine, poziom, pl, en] of [
        ['60', 0, '0 min', '0 min'],
        ['60', 2, '12 min', '12 min'],            // 12 XP
        ['60', 4, '48 min', '48 min'],            // 48 XP
        ['60', 5, '1,3 godz.', '1.3 h'],          // 75 XP: 1.25 hours
        ['48,5', 4, '59 min', '59 min'],          // 59.4 minutes
        ['48,4', 4, '1,0 godz.', '1.0 h'],        // 59.5 minutes: an hour as it is rounded
        ['1000', 1, '< 1 min', '< 1 min'],        // 3 XP: 11 seconds
        ['1000', 0, '0 min', '0 min'],
        ['0,1', 9, '2430,0 godz.', '2,430.0 h'],  // 243 XP
    ]) {
        await page.getByRole('button', { name: 'Polski' }).click();
        await page.getByLabel('XP na godzinę').fill(naGodzine);
        await expect(komorka(poziom), `${naGodzine} ${poziom}`).toHaveText(pl);
        await page.getByRole('button', { name: 'English' }).click();
        await expect(komorka(poziom), `${naGodzine} ${poziom}`).toHaveText(en);
    }
    // The reading: minutes as they are, hours with their unit.
    await page.getByRole('button', { name: 'Polski' }).click();
    await page.getByLabel('XP na godzinę').fill('60');
    await page.locator('#wykres').focus();
    await page.keyboard.press('Home');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await expect(page.locator('#odczyt')).toHaveText('Poziom 2: 12 XP, 15 XP do następnego, 12 min');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await expect(page.locator('#odczyt')).toHaveText('Poziom 5: 75 XP, 33 XP do następnego, 1,3 godz.');
    await page.getByRole('button', { name: 'English' }).click();
    await expect(page.locator('#odczyt')).toHaveText('Level 5: 75 XP, 33 XP to the next, 1.3 h');
    await page.locator('#wykres').focus();
    await page.keyboard.press('ArrowLeft');
    await expect(page.locator('#odczyt')).toHaveText('Level 4: 48 XP, 27 XP to the next, 48 min');
});

// With the speeds compared, the reading names each speed's value at its
// level, as quorvel-cli makes them; where a speed's value there passes what
// a Pawn cell holds, it says so.
test('odczyt wykresu przy porownaniu: wartosc kazdej predkosci na poziomie', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    const nazwy = await szybkosci(page);
    const slowa = SLOWO_SZYBKOSCI;
    expect(Object.keys(slowa)).toEqual(nazwy);
    expect(await nacisnij(page, 'Normal Exp', '100', '3')).toBe(ZAPISANA);
    const xp = Object.fromEntries(nazwy.map(n => [n, wartosci(slowa[n], '100', '3')]));
    const odczyt = page.locator('#odczyt');
    const zwykly = p => `Poziom ${pl(p)}: ${pl(xp['Normal Exp'][p])} XP, ` +
        (p < 100 ? `${pl(xp['Normal Exp'][p + 1] - xp['Normal Exp'][p])} XP do następnego` : 'ostatni poziom');
    const kazdej = p => zwykly(p) + ' — na tym poziomie: ' + nazwy.map(n => `${n}: ${pl(xp[n][p])} XP`).join('; ');
    await page.locator('#wykres').focus();
    await page.keyboard.press('End');
    await expect(odczyt).toHaveText(zwykly(100));
    // Compared: the reading there names every speed at once.
    await page.getByLabel('Porównaj prędkości').check();
    await expect(odczyt).toHaveText(kazdej(100));
    await page.locator('#wykres').focus();
    await page.keyboard.press('ArrowLeft');
    await expect(odczyt).toHaveText(kazdej(99));
    await page.keyboard.press('Home');
    await expect(odczyt).toHaveText(kazdej(0));
    await page.getByLabel('Porównaj prędkości').uncheck();
    await expect(odczyt).toHaveText(zwykly(0));

    // × 1000000, Fast Exp (i²) fits up to level 46, Normal Exp (5 × i²) up
    // to 20 and Slow Exp (i³) up to 12: past that a speed is named as past
    // 2147483647, and up to it with its value, though it is not drawn. With
    // 47 levels an arrow moves the reading one level.
    expect(await nacisnij(page, 'Fast Exp', '46', '1000000')).toBe(ZAPISANA);
    await page.getByLabel('Porównaj prędkości').check();
    await page.locator('#wykres').focus();
    await page.keyboard.press('Home');
    for (const poziom of [12, 13, 20, 21]) {
        while (Number(await odczyt.getAttribute('data-poziom') ?? -1) < poziom) {
            const przed = Number(await odczyt.getAttribute('data-poziom') ?? -1);
            await page.keyboard.press('ArrowRight');
            await page.waitForFunction(p => Number(document.getElementById('odczyt').dataset.poziom ?? -1) > p, przed);
        }
        const kazda = odczyt_szybkosci(poziom, 1000000, pl, 'ponad 2147483647').join('; ');
        await expect(odczyt).toHaveText(new RegExp(`^Poziom ${poziom}: .* — na tym poziomie: ` + kazda.replace(/[.*+?^${}()|[\]\\]/g, '\\$&') + '$'));
    }
    await page.getByRole('button', { name: 'English' }).click();
    await expect(odczyt).toHaveText('Level 21: 441,000,000 XP, 43,000,000 XP to the next — at this level: ' +
                                    odczyt_szybkosci(21, 1000000, v => new Intl.NumberFormat('en-US').format(v),
                                                     'above 2147483647').join('; '));
});

test('odczyt wykresu: strzalki, Home i End, i wskaznik myszy', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    expect(await nacisnij(page, 'Fast Exp', '100', '3')).toBe(ZAPISANA);
    const xp = wartosci('fast', '100', '3');
    const odczyt = page.locator('#odczyt');
    const tekst = (p, h) => `Poziom ${pl(p)}: ${pl(xp[p])} XP, ` +
        (p < 100 ? `${pl(xp[p + 1] - xp[p])} XP do następnego` : 'ostatni poziom') + (h ? `, ${odczyt_godzin_pl(xp[p], h)}` : '');
    await page.locator('#wykres').focus();
    await page.keyboard.press('End');
    await expect(odczyt).toHaveText(tekst(100));
    await page.keyboard.press('ArrowLeft');
    await expect(odczyt).toHaveText(tekst(99));
    await page.keyboard.press('Home');
    await expect(odczyt).toHaveText(tekst(0));
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await expect(odczyt).toHaveText(tekst(2));
    // The hours join the reading as soon as the field has them.
    await page.getByLabel('XP na godzinę').fill('60');
    await expect(odczyt).toHaveText(tekst(2, 60));
    await page.locator('#wykres').focus();
    await page.keyboard.press('PageUp');
    await expect(odczyt).toHaveText(tekst(12, 60));
    // Under the pointer: the level whose tick the pointer stands on.
    const etykiety = JSON.parse(await page.locator('#wykres').getAttribute('data-etykiety-x'));
    const [poziom, lewa, prawa] = etykiety.find(([v]) => v > 0 && v < 100);
    const obszar = await page.locator('#wykres .u-over').boundingBox();
    await page.mouse.move(obszar.x + (lewa + prawa) / 2, obszar.y + obszar.height / 2);
    await expect(odczyt).toHaveText(tekst(poziom, 60));
});

// The plot is drawn again for a new width, and may be shown at a new pixel
// ratio: the reading still names the level it named, its line at that
// level's place on the plot as it is now, and the arrows go on from there a
// pixel's worth of levels of that plot.
test('odczyt wykresu: po zmianie szerokosci i gestosci ekranu ten sam poziom, na swoim miejscu',
    async ({ page, context, adres, zadania, naruszenia }) => {
        void zadania, naruszenia;
        await otworz(page, adres);
        expect(await nacisnij(page, 'Fast Exp', '46340', '1')).toBe(ZAPISANA);
        const odczyt = page.locator('#odczyt');
        const tekst = p => `Poziom ${pl(p)}: ${pl(p * p)} XP, ${pl(2 * p + 1)} XP do następnego`;
        // The plot as it stands: the line's distance from the plot area's left
        // edge, the area's width, the level axis's range, and whether the plot
        // has been drawn for its box's width.
        const wykres = () => page.locator('#wykres').evaluate(w => {
            const obszar = w.querySelector('.u-over').getBoundingClientRect();
            const kreska = w.querySelector('.u-cursor-x');
            return { x: kreska.getBoundingClientRect().left - obszar.left, szerokosc: obszar.width,
                     widoczna: !kreska.classList.contains('u-off'), zakres: w.dataset.zakresX.split(' ').map(Number),
                     ekran: devicePixelRatio,
                     pasuje: w.querySelector('.uplot').offsetWidth === Math.max(120, w.clientWidth) };
        });
        const krok = w => Math.max(1, Math.ceil(46341 / w.szerokosc));
        const na_miejscu = async poziom => {
            const w = await wykres();
            expect(w.widoczna).toBe(true);
            expect(Math.abs(w.x - (poziom - w.zakres[0]) / (w.zakres[1] - w.zakres[0]) * w.szerokosc)).toBeLessThan(1.5);
        };
        await page.locator('#wykres').focus();
        await page.keyboard.press('Home');
        for (let k = 0; k < 4; ++k)
            await page.keyboard.press('PageUp');
        const poziom = 40 * krok(await wykres());
        await expect(odczyt).toHaveText(tekst(poziom));
        await na_miejscu(poziom);
        const ekran = await context.newCDPSession(page);
        // 1280 px at 2 is the window moved to a screen of twice the density, as
        // wide in CSS pixels: nothing of the page changes its width.
        for (const [szerokosc, gestosc] of [[600, 1], [360, 1], [1280, 1], [1280, 2], [1280, 1]]) {
            await ekran.send('Emulation.setDeviceMetricsOverride',
                             { width: szerokosc, height: 900, deviceScaleFactor: gestosc, mobile: false });
            const wiersz = `${szerokosc} px × ${gestosc}`;
            await expect.poll(async () => {
                const w = await wykres();
                return w.ekran === gestosc && w.pasuje;
            }, { message: wiersz }).toBe(true);
            await expect(odczyt, wiersz).toHaveText(tekst(poziom));
            await expect(odczyt, wiersz).toHaveAttribute('data-poziom', String(poziom));
            await na_miejscu(poziom);
            const o = krok(await wykres());
            await page.locator('#wykres').focus();
            await page.keyboard.press('ArrowRight');
            await expect(odczyt, wiersz).toHaveText(tekst(poziom + o));
            await na_miejscu(poziom + o);
            await page.keyboard.press('ArrowLeft');
            await expect(odczyt, wiersz).toHaveText(tekst(poziom));
        }
    });

// A window resized while a press is made: the plot's points asked for the
// table then shown must not be drawn over the new table once it is there.
// The press must still be running when the plot has changed its width; a
// machine that made it first makes a longer one, up to some 120 million
// levels (about half a second of the core's time, which a busy two-core
// machine's resize and three frames have not yet filled).
test('wykres: zmiana szerokosci w trakcie nacisniecia nie rysuje starej tabeli na nowej', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    expect(await nacisnij(page, 'Fast Exp', '100', '3')).toBe(ZAPISANA);
    const osY = async () => JSON.parse(await page.locator('#wykres').getAttribute('data-etykiety-y')).map(([v]) => v);
    expect(Math.max(...await osY())).toBe(30000);
    let wTrakcie = false;
    for (const [poziomy, szerokosc] of [['9999999', 700], ['29999999', 1280], ['59999999', 700],
                                        ['119999999', 1280]]) {
        await page.getByLabel('Ile leveli').fill(poziomy);
        await page.getByLabel('Mnożnik').fill('0');
        const przed = await numer_prosby(page);
        await page.getByRole('button', { name: 'Generuj Tabele' }).click();
        await page.setViewportSize({ width: szerokosc, height: 900 });
        // Three frames on, the plot has seen its new width.
        wTrakcie = await page.evaluate(() => new Promise(gotowe => {
            let klatki = 3;
            const klatka = () => (--klatki > 0 ? requestAnimationFrame(klatka)
                : gotowe(document.body.getAttribute('aria-busy') === 'true'));
            requestAnimationFrame(klatka);
        }));
        await czekaj_na_wynik(page, przed);
        await expect(page.locator('#komunikat')).toHaveText(ZAPISANA);
        if (wTrakcie)
            break;
    }
    expect(wTrakcie).toBe(true);
    // The reading is answered after every request sent before it, the points
    // asked for at the new width among them.
    await page.locator('#wykres').focus();
    await page.keyboard.press('Home');
    await expect(page.locator('#odczyt')).toHaveText('Poziom 0: 0 XP, 0 XP do następnego');
    // Every value of the new table is 0: its axis of XP goes no higher than 1.
    expect(Math.max(...await osY())).toBe(1);
    await expect.poll(() => page.locator('#wykres').evaluate(w =>
        w.querySelector('.uplot').offsetWidth === Math.max(120, w.clientWidth))).toBe(true);
});
