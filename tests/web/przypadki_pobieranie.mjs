// A table of requests: each made on the page as a user makes it and by the
// native quorvel-cli. The page shows the program's message (its own words
// where the table is written), downloads exactly the program's bytes, and
// puts exactly those characters on the clipboard.
import { ZAPISANA, expect, ile_pl, nacisnij, otworz, pobierz, quorvel_cli, test, zapisana } from './pomocnicze.mjs';
import { SLOWO_SZYBKOSCI as SZYBKOSC_CLI } from './dane.mjs';

const ZNAKI = ['znak', 'znaki', 'znaków'];

const PROSBY = [
    // name                    speed          levels         multiplier
    ['bez szybkosci',          null,          '',            ''],
    ['bez szybkosci z polami', null,          '5',           '1'],
    ['puste pola',             'Fast Exp',    '',            ''],
    ['zera na poczatku',       'Fast Exp',    '007',         '0003'],
    ['lamanie linii',          'Normal Exp',  '100',         '3'],
    ['najwieksza fast',        'Fast Exp',    '46340',       '1'],
    ['za duza fast',           'Fast Exp',    '46341',       '1'],
    ['najwieksza normal',      'Normal Exp',  '20724',       '1'],
    ['za duza normal',         'Normal Exp',  '20725',       '1'],
    ['najwieksza slow',        'Slow Exp',    '1290',        '1'],
    ['za duza slow',           'Slow Exp',    '1291',        '1'],
    ['slow 1000 x 2',          'Slow Exp',    '1000',        '2'],
    ['spacja w poziomach',     'Fast Exp',    ' 5',          '1'],
    ['minus w poziomach',      'Fast Exp',    '-1',          '1'],
    ['polska litera',          'Fast Exp',    '5ż',          '1'],
    ['poziomy ponad granica',  'Fast Exp',    '2147483647',  '0'],
    ['najwiecej poziomow x 0', 'Normal Exp',  '00002147483646', 'x'],
    ['plus w mnozniku',        'Fast Exp',    '5',           '+1'],
    ['mnoznik ponad granica',  'Slow Exp',    '2',           '2147483648'],
    ['najwiekszy mnoznik',     'Fast Exp',    '1',           '2147483647'],
    ['za duzy iloczyn',        'Normal Exp',  '1',           '2147483647'],
    ['10 milionow zer',        'Fast Exp',    '9999999',     '0'],
];

test.beforeEach(async ({ context }) => {
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
});

for (const [nazwa, szybkosc, poziomy, mnoznik] of PROSBY) {
    test(`jak quorvel-cli: ${nazwa}`, async ({ page, adres, zadania, naruszenia }) => {
        void zadania, naruszenia;
        const cli = quorvel_cli(szybkosc === null ? null : SZYBKOSC_CLI[szybkosc], poziomy, mnoznik);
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
