// A table of requests: each made on the page as a user makes it and by the
// native quorvel-cli. The page shows the program's message (its own words
// where the table is written), downloads exactly the program's bytes, and
// puts exactly those characters on the clipboard.
import { ZAPISANA, expect, ile_pl, nacisnij, otworz, pobierz, quorvel_cli, test, zapisana } from './pomocnicze.mjs';
import { POZYCJA_SZYBKOSCI, SLOWO_SZYBKOSCI as SZYBKOSC_CLI, SPRAWDZENIA_POL, tekst_pola } from './dane.mjs';

const ZNAKI = ['znak', 'znaki', 'znaków'];

// The fields' checks of the tests' one table (przypadki.json), and a table
// of ten million levels.
const PROSBY = [
    ...SPRAWDZENIA_POL.map(w => [w.nazwa, w.szybkosc === null ? null : POZYCJA_SZYBKOSCI[w.szybkosc],
                                 tekst_pola(w.poziomy), tekst_pola(w.mnoznik), w.wynik]),
    ['10_milionow_zer', 'Fast Exp', '9999999', '0', 'ZAPISANA'],
];

test.beforeEach(async ({ context }) => {
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
});

for (const [nazwa, szybkosc, poziomy, mnoznik, wynik] of PROSBY) {
    test(`jak quorvel-cli: ${nazwa}`, async ({ page, adres, zadania, naruszenia }) => {
        void zadania, naruszenia;
        const cli = quorvel_cli(szybkosc === null ? null : SZYBKOSC_CLI[szybkosc], poziomy, mnoznik);
        expect(cli.kod === 0, `quorvel-cli writes the table: ${cli.komunikat}`).toBe(wynik === 'ZAPISANA');
        await otworz(page, adres);
        const komunikat = await nacisnij(page, szybkosc, poziomy, mnoznik);
        if (cli.kod !== 0) {
            expect(cli.bajty).toBeNull();
            expect(komunikat).toBe(cli.komunikat);
            await expect(page.getByRole('button', { name: 'Pobierz tabela.txt' })).toBeHidden();
            await expect(page.getByRole('button', { name: 'Kopiuj' })).toBeHidden();
            return;
        }
        expect(komunikat).toBe(ZAPISANA);
        const bajty = await pobierz(page);
        expect(bajty.length).toBe(cli.bajty.length);
        expect(bajty.equals(cli.bajty)).toBe(true);

        await page.getByRole('button', { name: 'Kopiuj' }).click();
        await expect(page.locator('#stan-pliku')).toHaveText('Skopiowano tabelę do schowka: ' + ile_pl(cli.bajty.length, ZNAKI));
        const tekst = await page.evaluate(() => navigator.clipboard.readText());
        expect(Buffer.from(tekst, 'latin1').equals(cli.bajty)).toBe(true);
    });
}

// Each form of a few tables: the download named as quorvel-cli names it, its
// bytes quorvel-cli's, the copy the same, and the JSON read by the page's
// own JSON.parse.
const FORMY = [['include', 'tabela.inc'], ['csv', 'tabela.csv'], ['json', 'tabela.json'], ['pawn', 'tabela.txt']];
const TABELE_FORM = [['Normal Exp', '3', '10'], ['Fast Exp', '46340', '1'], ['Slow Exp', '0', '5']];

for (const [forma, plik] of FORMY) {
    test(`forma ${forma}: pobranie i kopia jak quorvel-cli`, async ({ page, adres, zadania, naruszenia }) => {
        void zadania, naruszenia;
        await otworz(page, adres);
        for (const [szybkosc, poziomy, mnoznik] of TABELE_FORM) {
            const cli = quorvel_cli(SZYBKOSC_CLI[szybkosc], poziomy, mnoznik, forma);
            expect(cli.kod).toBe(0);
            expect(await nacisnij(page, szybkosc, poziomy, mnoznik, forma)).toBe(zapisana(plik));
            const bajty = await pobierz(page, plik);
            expect(bajty.equals(cli.bajty)).toBe(true);
            await page.getByRole('button', { name: 'Kopiuj' }).click();
            await expect(page.locator('#stan-pliku')).toHaveText('Skopiowano tabelę do schowka: ' + ile_pl(cli.bajty.length, ZNAKI));
            const tekst = await page.evaluate(() => navigator.clipboard.readText());
            expect(Buffer.from(tekst, 'latin1').equals(cli.bajty)).toBe(true);
            if (forma === 'json') {
                const obiekt = await page.evaluate(t => JSON.parse(t), tekst);
                expect(obiekt.speed).toBe(SZYBKOSC_CLI[szybkosc]);
                expect(obiekt.xp.length).toBe(Number(poziomy) + 1);
                expect(obiekt.xp).toEqual(JSON.parse(cli.bajty.toString('latin1')).xp);
            }
        }
    });
}

// A named include goes where quorvel-cli --name puts it when no --output is
// given, the name's own file in lower case, so that two tables downloaded
// side by side do not overwrite each other; without a name, tabela.inc.
test('nazwana tabela include: pobranie pod wlasna nazwa pliku, jak quorvel-cli', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    const cli = quorvel_cli('normal', '3', '10', 'include', 'Police');
    expect(cli.kod).toBe(0);
    await page.getByLabel('Nazwa', { exact: true }).fill('Police');
    expect(await nacisnij(page, 'Normal Exp', '3', '10', 'include')).toBe(zapisana('police.inc'));
    expect((await pobierz(page, 'police.inc')).equals(cli.bajty)).toBe(true);
    await page.getByLabel('Nazwa', { exact: true }).fill('');
    expect(await nacisnij(page, 'Normal Exp', '3', '10', 'include')).toBe(zapisana('tabela.inc'));
    expect((await pobierz(page, 'tabela.inc')).equals(quorvel_cli('normal', '3', '10', 'include').bajty)).toBe(true);
});
