// A press while another table is shown: until the new outcome the old one is
// marked out of date and cannot be taken as the new, a long table shows how
// far it has got (the curve's checks too), and quick clicks cost two presses
// at most, not one each. A long press can be stopped, with the button or
// Escape, and the fields' checks answer while it runs; a long own curve's
// table from the address waits to be asked for.
import { ZAPISANA, czekaj_na_wynik, expect, nacisnij, numer_prosby, otworz, pobierz, quorvel_cli, test } from './pomocnicze.mjs';

// 50 million zeros: about 100 MB, some 25 blocks of the press's output.
const DLUGA = '49999999';

// Clicks "Generuj Tabele" from the page itself and notes what a user sees at
// that moment, before any answer can have come; the page also starts noting
// each progress figure it shows.
async function kliknij_i_zobacz(page) {
    return page.evaluate(() => {
        window.postepy = [];
        new MutationObserver(zmiany => {
            for (const z of zmiany)
                for (const w of z.addedNodes)
                    window.postepy.push(w.textContent);
        }).observe(document.getElementById('postep-liczba'), { childList: true });
        document.getElementById('generuj').click();
        const widoczny = e => e.checkVisibility();
        return {
            komunikat: document.getElementById('komunikat').textContent,
            pobierz: document.getElementById('pobierz').disabled,
            kopiuj: document.getElementById('kopiuj').disabled,
            podglad: document.getElementById('podglad').classList.contains('nieaktualne'),
            wykres: document.getElementById('sekcja-wykresu').classList.contains('nieaktualne'),
            znaczniki: [...document.querySelectorAll('.znacznik-nieaktualne')].filter(widoczny).map(e => e.textContent),
            przezroczystosc: getComputedStyle(document.querySelector('.tabela-podgladu')).opacity,
            postep: widoczny(document.getElementById('postep')),
        };
    });
}

test('w trakcie: stara tabela wyszarzona, Pobierz i Kopiuj wylaczone, postep, potem nowa',
    async ({ page, adres, zadania, naruszenia }) => {
        void zadania, naruszenia;
        await otworz(page, adres);
        expect(await nacisnij(page, 'Fast Exp', '100', '3')).toBe(ZAPISANA);
        await page.getByLabel('Rodzaj bicia expa').selectOption({ label: 'Normal Exp' });
        await page.getByLabel('Ile leveli').fill(DLUGA);
        await page.getByLabel('Mnożnik').fill('0');
        const przed = await numer_prosby(page);
        const wTrakcie = await kliknij_i_zobacz(page);
        expect(wTrakcie).toEqual({ komunikat: 'Generowanie…', pobierz: true, kopiuj: true, podglad: true, wykres: true,
                                   znaczniki: ['Generowanie…', 'Generowanie…'], przezroczystosc: '0.45', postep: true });
        await czekaj_na_wynik(page, przed);
        await expect(page.locator('#komunikat')).toHaveText(ZAPISANA);
        await expect(page.getByRole('button', { name: 'Pobierz tabela.txt' })).toBeEnabled();
        await expect(page.getByRole('button', { name: 'Kopiuj' })).toBeEnabled();
        await expect(page.locator('#podglad')).not.toHaveClass(/nieaktualne/);
        await expect(page.locator('.znacznik-nieaktualne').first()).toBeHidden();
        await expect(page.locator('#postep')).toBeHidden();
        // The figures shown while it ran: whole percents, rising, some between the ends.
        const postepy = await page.evaluate(() => window.postepy.filter(t => t !== ''));
        const liczby = postepy.map(t => Number(/^(\d+)%$/.exec(t)[1]));
        expect(liczby.some(p => p > 0 && p < 100)).toBe(true);
        expect(liczby).toEqual([...liczby].sort((a, b) => a - b));
        // What is downloaded now is the new table.
        const bajty = await pobierz(page);
        expect(bajty.equals(quorvel_cli('normal', DLUGA, '0').bajty)).toBe(true);
    });

test('piec szybkich klikniec: dwa nacisniecia, nie piec, pokazana ostatnia prosba',
    async ({ page, adres, zadania, naruszenia }) => {
        void zadania, naruszenia;
        // Every press the page hands to a worker, by its level field.
        await page.addInitScript(() => {
            window.wyslane = [];
            const wyslij = Worker.prototype.postMessage;
            Worker.prototype.postMessage = function (wiadomosc, ...reszta) {
                if (wiadomosc && wiadomosc.rodzaj === 'generuj')
                    window.wyslane.push(wiadomosc.poziomy);
                return wyslij.call(this, wiadomosc, ...reszta);
            };
        });
        await otworz(page, adres);
        expect(await nacisnij(page, 'Fast Exp', DLUGA, '0')).toBe(ZAPISANA);
        const przed = await numer_prosby(page);
        await page.evaluate(() => {
            window.wyslane = [];
            for (let k = 1; k <= 5; ++k) {
                document.getElementById('poziomy').value = String(49999990 + k);
                document.getElementById('generuj').click();
            }
        });
        await czekaj_na_wynik(page, przed);
        await expect(page.locator('#komunikat')).toHaveText(ZAPISANA);
        await expect(page.locator('#opis-podgladu')).toContainText('Poziomy od 0 do 49\u00a0999\u00a0995 (');
        // The press running when the clicks came and the last one: two
        // presses made, so the wait is about two presses', not five.
        expect(await page.evaluate(() => window.wyslane)).toEqual(['49999991', '49999995']);
    });

// A curve whose every level goes the exact ways (the first round in doubles
// cannot tell (1+1/10^30)^(10^30) closely enough): some 50 µs a level
// natively, so ten million levels take minutes in the page.
const WOLNA = '1000*i^0.5+(1+1/10^30)^(10^30)';
const DLUGO_Z_ADRESU = /^Generowanie tej tabeli zajęłoby około \d+(,\d)? (s|min|godz\.): naciśnij „Generuj Tabele”, aby ją wygenerować\.$/;

// Every press the page hands to a worker, noted in window.prasy.
async function notuj_prasy(page) {
    await page.addInitScript(() => {
        window.prasy = [];
        const wyslij = Worker.prototype.postMessage;
        Worker.prototype.postMessage = function (wiadomosc, ...reszta) {
            if (wiadomosc && wiadomosc.rodzaj === 'generuj')
                window.prasy.push(wiadomosc.krzywa ?? wiadomosc.poziomy);
            return wyslij.call(this, wiadomosc, ...reszta);
        };
    });
}

test('dluga krzywa z adresu: czeka na Generuj, takze po przeladowaniu; krotka z adresu od razu',
    async ({ page, adres, zadania, naruszenia }) => {
        void zadania, naruszenia;
        await notuj_prasy(page);
        const zapytanie = `?curve=${encodeURIComponent(WOLNA)}&levels=10000000&multiplier=1`;
        for (const otwarcie of ['otwarta', 'przeladowana']) {
            if (otwarcie === 'otwarta')
                await otworz(page, adres, zapytanie);
            else
                await page.reload();
            await expect(page.locator('html')).toHaveAttribute('data-gotowa', '1');
            await expect(page.locator('#komunikat'), otwarcie).toHaveText(DLUGO_Z_ADRESU);
            expect(await page.evaluate(() => window.prasy), otwarcie).toEqual([]);
            await expect(page.locator('body')).not.toHaveAttribute('aria-busy', 'true');
            await expect(page.getByLabel('Wzór krzywej')).toHaveValue(WOLNA);
            await expect(page.getByLabel('Ile leveli')).toHaveValue('10000000');
            await expect(page.locator('#podglad')).toBeHidden();
        }
        // In English, the same words in the page's language.
        await page.getByRole('button', { name: 'English' }).click();
        await expect(page.locator('#komunikat')).toHaveText(
            /^This table would take about \d+(\.\d)? (s|min|h) to generate: press “Generate table” to generate it\.$/);
        await page.getByRole('button', { name: 'Polski' }).click();
        // The same curve with a thousand levels is made at once, as before.
        await otworz(page, adres, `?curve=${encodeURIComponent(WOLNA)}&levels=1000&multiplier=1`);
        await expect(page.locator('#komunikat')).toHaveText(ZAPISANA);
        expect(await page.evaluate(() => window.prasy)).toEqual([WOLNA]);
        expect((await pobierz(page)).equals(quorvel_cli({ krzywa: WOLNA }, '1000', '1').bajty)).toBe(true);
    });

test('zatrzymanie: przycisk i Escape koncza nacisniecie, pole wzoru odpowiada w trakcie, potem nastepna tabela',
    async ({ page, adres, zadania, naruszenia }) => {
        void zadania, naruszenia;
        await otworz(page, adres);
        expect(await nacisnij(page, 'Fast Exp', '100', '3')).toBe(ZAPISANA);
        const przedTym = await pobierz(page);
        for (const sposob of ['przycisk', 'Escape']) {
            await page.getByLabel('Rodzaj bicia expa').selectOption({ label: 'Własna krzywa' });
            await page.getByLabel('Wzór krzywej').fill(WOLNA);
            await page.getByLabel('Ile leveli').fill('10000000');
            await page.getByLabel('Mnożnik').fill('1');
            const przed = await numer_prosby(page);
            await page.getByRole('button', { name: 'Generuj Tabele' }).click();
            // The checks come first, and their percent shows.
            await expect(page.locator('#postep-etap'), sposob).toHaveText('Sprawdzanie krzywej:');
            await expect(page.locator('#postep-liczba'), sposob).toHaveText(/^\d+%$/);
            const stop = page.getByRole('button', { name: 'Zatrzymaj' });
            await expect(stop).toBeVisible();
            // The formula field's check answers while the press runs.
            await page.getByLabel('Wzór krzywej').fill('i+*2');
            await expect(page.locator('#blad-krzywej'), sposob).toHaveText(
                'Błąd we wzorze przy znaku 3: brak liczby, zmiennej, funkcji albo nawiasu');
            if (sposob === 'przycisk') {
                await stop.click();
                await expect(page.getByRole('button', { name: 'Generuj Tabele' })).toBeFocused();
            } else {
                await page.keyboard.press('Escape');
            }
            await czekaj_na_wynik(page, przed);
            await expect(page.locator('#komunikat'), sposob).toHaveText('Zatrzymano: tabela nie została wygenerowana');
            await expect(page.locator('#postep')).toBeHidden();
            await expect(page.locator('body')).not.toHaveAttribute('aria-busy', 'true');
            // The table before is shown again as it was, and is what is downloaded.
            await expect(page.locator('#podglad')).not.toHaveClass(/nieaktualne/);
            await expect(page.getByRole('button', { name: 'Pobierz tabela.txt' })).toBeEnabled();
            expect((await pobierz(page)).equals(przedTym), sposob).toBe(true);
        }
        // A press after it is made by the fresh worker, as any other.
        expect(await nacisnij(page, 'Fast Exp', '10', '1')).toBe(ZAPISANA);
        expect((await pobierz(page)).equals(quorvel_cli('fast', '10', '1').bajty)).toBe(true);
        await expect(page.locator('#opis-podgladu')).toContainText('Poziomy od 0 do 10 (');
    });
