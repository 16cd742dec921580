// A press while another table is shown: until the new outcome the old one is
// marked out of date and cannot be taken as the new, a long table shows how
// far it has got, and quick clicks cost two presses at most, not one each.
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
