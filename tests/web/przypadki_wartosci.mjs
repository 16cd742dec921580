// The own values on the page, in both languages: their item after the own
// curve's in the speed list, their field with its syntax under it while the
// level count and the multiplier, which do not go with them, are disabled;
// lists downloaded as the bytes quorvel-cli --values writes, in every form
// and under a name; an item the module cannot read and a value that breaks a
// rule refused with the item or the level named, the field at fault; and
// &values= in the address after a press, opened from a link.
import { spawnSync } from 'node:child_process';
import { czekaj_na_wynik, CLI, expect, numer_prosby, otworz, pobierz, test } from './pomocnicze.mjs';
import { FORMY } from './dane.mjs';

const JEZYKI = {
    pl: {
        rodzaj: 'Rodzaj bicia expa', pozycja: 'Własne wartości', pole: 'Wartości, od poziomu 0',
        skladnia: 'liczby całkowite rozdzielone przecinkami: 0, 10, 50, 100', poziomy: 'Ile leveli',
        mnoznik: 'Mnożnik', generuj: 'Generuj Tabele', pobierz: 'Pobierz', lokal: 'pl_PL.UTF-8',
        porownaj: 'Porównaj prędkości',
        zapisana: plik => `Tabela wygenerowana: pobierz plik ${plik} przyciskiem „Pobierz ${plik}” albo skopiuj ją ` +
                          'przyciskiem „Kopiuj”',
        pusta: 'Własne wartości, pozycja 3: pusta',
        nieLiczba: 'Własne wartości, pozycja 2: to nie liczba całkowita: 1.5',
    },
    en: {
        rodzaj: 'Levelling speed', pozycja: 'Own values', pole: 'Values, level 0 first',
        skladnia: 'whole numbers separated by commas: 0, 10, 50, 100', poziomy: 'Highest level',
        mnoznik: 'Multiplier', generuj: 'Generate table', pobierz: 'Download', lokal: 'en_US.UTF-8',
        porownaj: 'Compare speeds',
        zapisana: plik => `Table generated: download the file ${plik} with “Download ${plik}” or copy it with “Copy”`,
        pusta: 'Own values, item 3: empty',
        nieLiczba: 'Own values, item 2: not a whole number: 1.5',
    },
};

// quorvel-cli --values as a user runs it: its exit status, its one message, its bytes.
function cli(lista, forma, nazwa, lokal) {
    const env = { ...process.env, LC_ALL: lokal };
    delete env.LANGUAGE;
    const w = spawnSync(CLI, ['--values', lista, '--format', forma, ...(nazwa ? ['--name', nazwa] : []), '-o', '-'],
                        { env, maxBuffer: 1 << 24 });
    return { kod: w.status, bajty: w.stdout, komunikat: w.stderr.toString('utf8').replace(/\n$/, '') };
}

const LISTA = '0, 10, 50, 100, 250, 250, 600, 1000, 7000';

for (const [jezyk, J] of Object.entries(JEZYKI)) {
    test.describe(jezyk, () => {
        test.use({ locale: jezyk === 'pl' ? 'pl-PL' : 'en-US' });
        const pole = page => page.getByLabel(J.pole, { exact: true });

        async function nacisnij_wartosci(page, lista) {
            await page.getByLabel(J.rodzaj).selectOption({ label: J.pozycja });
            await pole(page).fill(lista);
            const przed = await numer_prosby(page);
            await page.getByRole('button', { name: J.generuj }).click();
            await czekaj_na_wynik(page, przed);
            return page.locator('#komunikat').textContent();
        }

        test(`${jezyk}: wlasne wartosci po wlasnej krzywej, ich pole ze skladnia, poziomy i mnoznik wylaczone`,
            async ({ page, adres, zadania, naruszenia }) => {
                void zadania, naruszenia;
                await otworz(page, adres, '?lang=' + jezyk);
                await expect(pole(page)).toBeHidden();
                expect((await page.locator('#rodzaj option').allTextContents()).at(-1)).toBe(J.pozycja);
                await page.getByLabel(J.rodzaj).selectOption({ label: J.pozycja });
                await expect(pole(page)).toBeVisible();
                await expect(pole(page)).toHaveAccessibleDescription(J.skladnia);
                await expect(page.getByLabel(J.poziomy, { exact: true })).toBeDisabled();
                await expect(page.getByLabel(J.mnoznik, { exact: true })).toBeDisabled();
                await page.getByLabel(J.rodzaj).selectOption({ label: 'Normal Exp' });
                await expect(pole(page)).toBeHidden();
                await expect(page.getByLabel(J.poziomy, { exact: true })).toBeEnabled();
            });

        test(`${jezyk}: lista daje bajty quorvel-cli --values w kazdej formie, z nazwa i bez`,
            async ({ page, adres, zadania, naruszenia }) => {
                void zadania, naruszenia;
                await otworz(page, adres, '?lang=' + jezyk);
                for (const [k, forma] of FORMY.entries()) {
                    const nazwa = k % 2 === 1 ? 'Rank' : '';
                    await page.getByLabel('Format').selectOption(forma.nazwa);
                    await page.locator('#nazwa').fill(nazwa);
                    const n = cli(LISTA, forma.nazwa, nazwa, J.lokal);
                    expect(n.kod, forma.nazwa).toBe(0);
                    // A named include's file is the name's own, as quorvel-cli writes it.
                    const plik = forma.nazwa === 'include' && nazwa ? 'rank.inc' : forma.plik;
                    expect(await nacisnij_wartosci(page, LISTA), forma.nazwa).toBe(J.zapisana(plik));
                    expect((await pobierz(page, plik, J.pobierz)).equals(n.bajty), forma.nazwa).toBe(true);
                }
                // Beside the speeds, the plot names them as what they are.
                await page.getByLabel(J.porownaj).check();
                await expect(page.locator('#legenda li').last()).toHaveText(J.pozycja);
                await expect(page).toHaveURL(/[?&]values=0%2C\+10%2C\+50/);
                await expect(page).not.toHaveURL(/[?&](levels|multiplier)=/);
            });

        test(`${jezyk}: pozycja nie do odczytania i wartosc lamiaca regule odmowione, z nazwana pozycja albo poziomem`,
            async ({ page, adres, zadania, naruszenia }) => {
                void zadania, naruszenia;
                await otworz(page, adres, '?lang=' + jezyk);
                for (const [lista, slowa] of [['0,10,,50', J.pusta], ['0, 1.5', J.nieLiczba],
                                              ['0,10,50,49', cli('0,10,50,49', 'pawn', '', J.lokal).komunikat],
                                              ['0,-3', cli('0,-3', 'pawn', '', J.lokal).komunikat]]) {
                    expect(await nacisnij_wartosci(page, lista), lista).toBe(slowa);
                    await expect(pole(page)).toHaveAttribute('aria-invalid', 'true');
                    await expect(pole(page)).toBeFocused();
                    await expect(page.getByRole('button', { name: `${J.pobierz} tabela.txt` })).toBeHidden();
                }
                // Typing again clears the mark.
                await pole(page).fill('0,1');
                await expect(pole(page)).not.toHaveAttribute('aria-invalid', /.*/);
            });

        test(`${jezyk}: values= z odnosnika wypelnia pole i naciska`, async ({ page, adres, zadania, naruszenia }) => {
            void zadania, naruszenia;
            await otworz(page, adres, '?values=0%2C5%2C20&format=json&lang=' + jezyk);
            await expect(page.locator('#rodzaj option:checked')).toHaveText(J.pozycja);
            await expect(pole(page)).toHaveValue('0,5,20');
            expect(await page.locator('#komunikat').textContent()).toBe(J.zapisana('tabela.json'));
            expect((await pobierz(page, 'tabela.json', J.pobierz)).toString()).toBe('{"highest_level":2,"xp":[0,5,20]}\n');
        });
    });
}
