// Polish and English, and what the address carries: the language follows
// the browser until the switch sets it, the switch is kept in the address,
// every text of the window and of each message is in the page's language,
// and the files are the same bytes in both.
import { readFileSync } from 'node:fs';
import { ZAPISANA, czekaj_na_wynik, expect, nacisnij, numer_prosby, otworz, quorvel_cli, test, w_historii } from './pomocnicze.mjs';

test.describe('po angielsku', () => {
    test.use({ locale: 'en-US' });

    test('przegladarka po angielsku: strona po angielsku, komunikaty, te same bajty', async ({ page, adres, zadania, naruszenia }) => {
        void zadania, naruszenia;
        await otworz(page, adres);
        await expect(page.locator('html')).toHaveAttribute('lang', 'en');
        await expect(page.getByRole('button', { name: 'English' })).toHaveAttribute('aria-pressed', 'true');
        await expect(page.getByRole('button', { name: 'Polski' })).toHaveAttribute('lang', 'pl');
        await expect(page.getByLabel('Levelling speed')).toBeVisible();
        await expect(page.getByLabel('Multiplier')).toHaveAccessibleDescription('Whole number');
        const naciśnij = async (szybkosc, poziomy, mnoznik) => {
            if (szybkosc)
                await page.getByLabel('Levelling speed').selectOption({ label: szybkosc });
            await page.getByLabel('Highest level', { exact: true }).fill(poziomy);
            await page.getByLabel('Multiplier', { exact: true }).fill(mnoznik);
            const przed = await numer_prosby(page);
            await page.getByRole('button', { name: 'Generate table' }).click();
            await czekaj_na_wynik(page, przed);
            return page.locator('#komunikat').textContent();
        };
        // Each refusal in the words quorvel-cli says it in English too.
        for (const [szybkosc, poziomy, mnoznik, forma, komunikat] of [
            [null, '5', '1', 'pawn', 'You have not chosen a levelling speed!'],
            ['Fast Exp', '5x', '1', 'pawn', 'The number of levels is not valid'],
            ['Fast Exp', '5', 'x', 'pawn', 'The multiplier is not valid'],
            ['Fast Exp', '46341', '1', 'pawn', 'The table is too large: its values exceed 2147483647 (level 46341: 2147488281)'],
            ['Fast Exp', '536870911', '0', 'include', 'The table is too large for the Pawn compiler: at most 536870910 levels'],
        ]) {
            await page.getByLabel('Format').selectOption(forma);
            expect(await naciśnij(szybkosc, poziomy, mnoznik)).toBe(komunikat);
            const cli = quorvel_cli(szybkosc === null ? null : szybkosc.split(' ')[0].toLowerCase(), poziomy, mnoznik,
                                    forma, null, 'en');
            expect([cli.kod, cli.komunikat]).toEqual([1, komunikat]);
        }
        await page.getByLabel('Format').selectOption('pawn');
        expect(await naciśnij('Slow Exp', '1290', '1')).toBe(
            'Table generated: download the file tabela.txt with “Download tabela.txt” or copy it with “Copy”');
        await expect(page.getByRole('button', { name: 'Copy' })).toBeVisible();
        await expect(page.getByLabel('Go to level')).toBeVisible();
        await expect(page.locator('#opis-podgladu')).toContainText('Levels 0 to 1,290 (1,291 rows)');
        const [pobranie] = await Promise.all([
            page.waitForEvent('download'),
            page.getByRole('button', { name: 'Download tabela.txt' }).click(),
        ]);
        expect(pobranie.suggestedFilename()).toBe('tabela.txt');
        expect(readFileSync(await pobranie.path()).equals(quorvel_cli('slow', '1290', '1').bajty)).toBe(true);
    });
});

test('przelacznik jezyka: w adresie, lang strony, komunikat przetlumaczony, z powrotem po polsku',
    async ({ page, adres, zadania, naruszenia }) => {
        void zadania, naruszenia;
        await otworz(page, adres, '?speed=fast&levels=3&multiplier=2');
        await expect(page.locator('html')).toHaveAttribute('lang', 'pl');
        await expect(page.locator('#komunikat')).toHaveText(ZAPISANA);
        await page.getByRole('button', { name: 'English' }).click();
        await expect(page.locator('html')).toHaveAttribute('lang', 'en');
        expect(new URL(page.url()).searchParams.get('lang')).toBe('en');
        await expect(page.locator('#komunikat')).toHaveText(
            'Table generated: download the file tabela.txt with “Download tabela.txt” or copy it with “Copy”');
        await expect(page.getByRole('button', { name: 'Generate table' })).toBeVisible();
        await page.reload();
        await page.waitForFunction(() => document.body.dataset.wynik === document.body.dataset.prosba);
        await expect(page.locator('html')).toHaveAttribute('lang', 'en');
        await page.getByRole('button', { name: 'Polski' }).click();
        await expect(page.locator('#komunikat')).toHaveText(ZAPISANA);
        await expect(page.getByRole('button', { name: 'Generuj Tabele' })).toBeVisible();
        expect(new URL(page.url()).searchParams.get('lang')).toBe('pl');
    });

test('adres: slowo szybkosci w dowolnej wielkosci liter i tekst listy, skala, wartosc nie do uzycia jako tekst i skrocona',
    async ({ page, adres, zadania, naruszenia }) => {
        void zadania, naruszenia;
        for (const speed of ['FAST', 'Fast%20Exp', 'fast+exp', 'fAsT']) {
            await otworz(page, adres, `?speed=${speed}&levels=3&multiplier=2&scale=log`);
            await expect(page.getByLabel('Rodzaj bicia expa')).toHaveValue('fast');
            await expect(page.locator('#komunikat')).toHaveText(ZAPISANA);
            await expect(page.getByLabel('logarytmiczna')).toBeChecked();
        }
        // A value the page cannot use, told as the text it is (no markup of
        // it made; past 40 characters, its first 40 and "…"), and that setting
        // left at its default: the press's message, the parameter and its value
        // as the status region gives them. A number past its field's bound is
        // one more such value; the level count and the multiplier stay in
        // their fields for the press to refuse, as the window would.
        const ZLE_POZIOMY = 'Nie poprawna ilosc leveli';
        for (const [zapytanie, komunikat, klucz, wartosc] of [
            [`speed=fast&xp-per-hour=${'9'.repeat(400)}`, ZAPISANA, 'xp-per-hour', '9'.repeat(40) + '…'],
            [`speed=fast&xp-per-hour=${'9'.repeat(400)}.5`, ZAPISANA, 'xp-per-hour', '9'.repeat(40) + '…'],
            ['speed=fast&levels=2147483647', ZLE_POZIOMY, 'levels', '2147483647'],
            [`speed=fast&levels=${'9'.repeat(41)}`, ZLE_POZIOMY, 'levels', '9'.repeat(40) + '…'],
            ['speed=fast&levels=1&multiplier=2147483648', quorvel_cli('fast', '1', '2147483648').komunikat,
             'multiplier', '2147483648'],
            [`speed=${'x'.repeat(40)}`, 'Nie wybrałeś rodzaju gry!', 'speed', 'x'.repeat(40)],
            [`speed=${'x'.repeat(41)}`, 'Nie wybrałeś rodzaju gry!', 'speed', 'x'.repeat(40) + '…'],
            // Cut between characters, never inside one.
            [`speed=${'x'.repeat(39)}%F0%9F%98%80%F0%9F%98%80`, 'Nie wybrałeś rodzaju gry!', 'speed',
             'x'.repeat(39) + '😀…'],
            ['speed=%3Cb%3Eszybko%3C%2Fb%3E', 'Nie wybrałeś rodzaju gry!', 'speed', '<b>szybko</b>'],
            ['speed=fast&format=%3Cb%3Edoc%3C%2Fb%3E', ZAPISANA, 'format', '<b>doc</b>'],
            ['speed=fast&scale=constructor', ZAPISANA, 'scale', 'constructor'],
            ['speed=fast&xp-per-hour=%3Cb%3E0%3C%2Fb%3E', ZAPISANA, 'xp-per-hour', '<b>0</b>'],
            ['speed=fast&xp-per-hour=0', ZAPISANA, 'xp-per-hour', '0'],
            ['speed=fast&xp-per-hour=-5', ZAPISANA, 'xp-per-hour', '-5'],
            ['speed=fast&compare=%3Cb%3Etak%3C%2Fb%3E', ZAPISANA, 'compare', '<b>tak</b>'],
            ['speed=fast&compare=constructor', ZAPISANA, 'compare', 'constructor'],
        ]) {
            await otworz(page, adres, `?${zapytanie}&levels=3&multiplier=2`);
            await expect(page.locator('#komunikat')).toHaveText(komunikat);
            await expect(page.locator('#stan-pliku')).toHaveText(`Adres: nie można użyć ${klucz}=„${wartosc}”.`);
            await expect(page.locator('#stan-pliku b')).toHaveCount(0);
            await expect(page.getByLabel('Format')).toHaveValue('pawn');
            await expect(page.getByLabel('liniowa')).toBeChecked();
            await expect(page.getByLabel('XP na godzinę')).toHaveValue('');
            await expect(page.getByLabel('Porównaj prędkości')).not.toBeChecked();
            const z = new URLSearchParams(zapytanie);
            await expect(page.getByLabel('Ile leveli')).toHaveValue(z.get('levels') ?? '3');
            await expect(page.getByLabel('Mnożnik')).toHaveValue(z.get('multiplier') ?? '2');
        }
        // Back to an entry with such a value tells it again.
        expect(await nacisnij(page, 'Fast Exp', '4', '2')).toBe(ZAPISANA);
        await w_historii(page, 'goBack');
        await expect(page.locator('#stan-pliku')).toHaveText('Adres: nie można użyć compare=„constructor”.');
        await expect(page.getByLabel('Ile leveli')).toHaveValue('3');
        // The bounds themselves are numbers the fields take.
        for (const [zapytanie, komunikat] of [
            ['speed=fast&levels=1&multiplier=2147483647', ZAPISANA],
            ['speed=fast&levels=2147483646&multiplier=1', quorvel_cli('fast', '2147483646', '1').komunikat],
            ['speed=fast&levels=3&multiplier=2&xp-per-hour=' + '9'.repeat(300), ZAPISANA],
        ]) {
            await otworz(page, adres, '?' + zapytanie);
            await expect(page.locator('#komunikat')).toHaveText(komunikat);
            await expect(page.locator('#stan-pliku')).toHaveText('');
        }
        await expect(page.getByLabel('XP na godzinę')).toHaveValue('9'.repeat(300));
    });
