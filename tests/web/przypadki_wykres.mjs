// The plot compared and read: every speed drawn for the same levels and
// multiplier with a legend naming each, the hours to each level in the
// preview from an XP per hour, and the plot read out level by level with
// the keyboard and under the pointer.
import { ZAPISANA, expect, nacisnij, otworz, quorvel_cli, test, wiersz } from './pomocnicze.mjs';

const pl = v => new Intl.NumberFormat('pl-PL').format(v);
const godziny_pl = (v, naGodzine) =>
    new Intl.NumberFormat('pl-PL', { minimumFractionDigits: 1, maximumFractionDigits: 1 }).format(v / naGodzine);

// The values quorvel-cli writes for a table of the declaration's form.
function wartosci(szybkosc, poziomy, mnoznik) {
    const wynik = quorvel_cli(szybkosc, poziomy, mnoznik);
    return wynik.bajty.toString('latin1').match(/\{([^}]*)\}/)[1].split(',').map(s => Number(s.trim()));
}

// The speeds of the list, as the module gave them to the page.
async function szybkosci(page) {
    return (await page.locator('#rodzaj option').allTextContents()).slice(1);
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
    await expect(komorka(500, 3)).toHaveText(
        new Intl.NumberFormat('en-US', { minimumFractionDigits: 1, maximumFractionDigits: 1 }).format(xp[500] / 37.5));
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

test('odczyt wykresu: strzalki, Home i End, i wskaznik myszy', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    expect(await nacisnij(page, 'Fast Exp', '100', '3')).toBe(ZAPISANA);
    const xp = wartosci('fast', '100', '3');
    const odczyt = page.locator('#odczyt');
    const tekst = (p, h) => `Poziom ${pl(p)}: ${pl(xp[p])} XP, ` +
        (p < 100 ? `${pl(xp[p + 1] - xp[p])} XP do następnego` : 'ostatni poziom') + (h ? `, ${godziny_pl(xp[p], h)} godz.` : '');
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
