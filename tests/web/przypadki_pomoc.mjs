// Help in choosing a curve: the formula of the chosen speed, the largest
// level and multiplier that fit a Pawn cell, the multipliers nearest an XP
// asked for at the highest level (one press away), and the file's first and
// last lines.
import { ZAPISANA, czekaj_na_wynik, expect, nacisnij, numer_prosby, otworz, quorvel_cli, test, zapisana } from './pomocnicze.mjs';
import { FORMY } from './dane.mjs';

const pl = v => new Intl.NumberFormat('pl-PL').format(v);

test('wzor i granice komorki Pawn dla szybkosci i mnoznika', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    const wybierz = async (szybkosc, poziomy, mnoznik) => {
        await page.getByLabel('Rodzaj bicia expa').selectOption({ label: szybkosc });
        await page.getByLabel('Ile leveli').fill(poziomy);
        await page.getByLabel('Mnożnik').fill(mnoznik);
    };
    await wybierz('Fast Exp', '100', '1');
    await expect(page.locator('#wzor')).toHaveText('XP = poziom² × mnożnik');
    await expect(page.getByLabel('Rodzaj bicia expa')).toHaveAccessibleDescription('XP = poziom² × mnożnik');
    // 46340² = 2147395600 fits, 46341² does not; 2147483647 / 100² = 214748.
    await expect(page.locator('#granice')).toHaveText(
        `Najwyższy poziom przy mnożniku 1: ${pl(46340)}. Największy mnożnik dla poziomu 100: ${pl(214748)}`);
    await wybierz('Normal Exp', '20724', '1');
    await expect(page.locator('#wzor')).toHaveText('XP = 5 × poziom² × mnożnik');
    await expect(page.locator('#granice')).toHaveText(
        `Najwyższy poziom przy mnożniku 1: ${pl(20724)}. Największy mnożnik dla poziomu ${pl(20724)}: 1`);
    await wybierz('Slow Exp', '10', '3');
    await expect(page.locator('#wzor')).toHaveText('XP = poziom³ × mnożnik');
    // 3 × 894³ = 2143550952 fits, 3 × 895³ = 2150747625 does not.
    await expect(page.locator('#granice')).toHaveText(
        `Najwyższy poziom przy mnożniku 3: 894. Największy mnożnik dla poziomu 10: ${pl(2147483)}`);
    // Each bound is the table code's own: one more does not fit.
    expect(quorvel_cli('slow', '894', '3').kod).toBe(0);
    expect(quorvel_cli('slow', '895', '3').kod).not.toBe(0);
    expect(quorvel_cli('slow', '10', '2147483').kod).toBe(0);
    expect(quorvel_cli('slow', '10', '2147484').kod).not.toBe(0);
});

test('XP na najwyzszym poziomie: mnozniki obok, Uzyj robi tabele', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    await page.getByLabel('Rodzaj bicia expa').selectOption({ label: 'Normal Exp' });
    await page.getByLabel('Ile leveli').fill('100');
    await page.getByLabel('XP na najwyższym poziomie').fill('1000000');
    // 5 × 100² = 50000 a multiplier: 20 gives exactly 1000000, 21 the next above.
    await expect(page.locator('.propozycja span')).toHaveText(['Mnożnik 20: 1\u00a0000\u00a0000 XP', 'Mnożnik 21: 1\u00a0050\u00a0000 XP']);
    await page.getByLabel('XP na najwyższym poziomie').fill('1234567');
    await expect(page.locator('.propozycja span')).toHaveText(['Mnożnik 24: 1\u00a0200\u00a0000 XP', 'Mnożnik 25: 1\u00a0250\u00a0000 XP']);
    const przed = await numer_prosby(page);
    const uzyj = page.locator('.propozycja', { hasText: 'Mnożnik 25:' }).getByRole('button', { name: 'Użyj' });
    await expect(uzyj).toHaveAccessibleDescription('Mnożnik 25: 1\u00a0250\u00a0000 XP');
    await uzyj.click();
    await czekaj_na_wynik(page, przed);
    await expect(page.getByLabel('Mnożnik')).toHaveValue('25');
    await expect(page.locator('#komunikat')).toHaveText(ZAPISANA);
    await expect(page.locator('#brzegi')).toContainText('1250000}');
});

test('pierwsza i ostatnia linia pliku w ramce o stalej szerokosci', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    for (const { nazwa: forma, plik } of FORMY) {
        expect(await nacisnij(page, 'Normal Exp', '300', '7', forma)).toBe(zapisana(plik));
        const linie = quorvel_cli('normal', '300', '7', forma).bajty.toString('latin1').replace(/\r?\n$/, '').split(/\r?\n/);
        const oczekiwane = linie.length === 1 ? linie[0] : linie.length === 2 ? linie.join('\n')
            : linie[0] + '\n… (skrócone: tylko pierwszy i ostatni wiersz pliku) …\n' + linie.at(-1);
        expect(await page.locator('#brzegi').textContent()).toBe(oczekiwane);
        expect(await page.locator('#brzegi').evaluate(e => getComputedStyle(e).fontFamily)).toMatch(/Mono|monospace/);
    }
});
