// The preview at any size: a jump shows and highlights exactly the level
// asked, the keyboard moves a level, a screen or to the ends, the grid's
// row numbers are the true ones, and a wrong level is told and clears the
// highlight.
import { ZAPISANA, expect, nacisnij, otworz, test, wiersz } from './pomocnicze.mjs';

const pl = v => new Intl.NumberFormat('pl-PL').format(v);

async function skocz(page, poziom) {
    await page.getByLabel('Przejdź do poziomu').fill(String(poziom));
    await page.getByRole('button', { name: 'Przejdź', exact: true }).click();
}

// The levels of the rows drawn, the highlighted one, its row number and
// where the grid's active row points.
async function stan(page) {
    await page.waitForFunction(() =>
        document.getElementById('wiersze').dataset.nacisniecie === document.body.dataset.wynik);
    return page.evaluate(() => {
        const siatka = document.getElementById('przewijanie');
        const wskazany = document.querySelector('#wiersze .wskazany');
        const gora = siatka.querySelector('.naglowki').getBoundingClientRect().bottom;
        const dol = siatka.getBoundingClientRect().bottom;
        const widoczne = [...document.querySelectorAll('#wiersze [role=row]')].filter(r => {
            const b = r.getBoundingClientRect();
            return b.top >= gora - 1 && b.bottom <= dol + 1;
        });
        return {
            pierwszy: Number(widoczne[0].dataset.poziom),
            widocznych: widoczne.length,
            wskazany: wskazany ? Number(wskazany.dataset.poziom) : null,
            wskazanyWidoczny: wskazany ? widoczne.includes(wskazany) : false,
            indeks: wskazany ? wskazany.getAttribute('aria-rowindex') : null,
            aktywny: siatka.getAttribute('aria-activedescendant'),
            wierszy: siatka.getAttribute('aria-rowcount'),
        };
    });
}

for (const [szybkosc, poziomy, cele] of [
    ['Slow Exp', '9999999', [5000000, 9999999, 1, 1234567]],
    ['Normal Exp', '2147483646', [1073741823, 2147483646, 1, 2147483000, 999999999]],
]) {
    test(`skok w ${poziomy} poziomach: dokladnie ten poziom, widoczny i wskazany`, async ({ page, adres, zadania, naruszenia }) => {
        void zadania, naruszenia;
        await otworz(page, adres);
        await nacisnij(page, szybkosc, poziomy, '0');
        for (const cel of cele) {
            await skocz(page, cel);
            await expect(page.locator('#wiersze .wskazany')).toHaveAttribute('data-poziom', String(cel));
            const s = await stan(page);
            expect(s.wskazany).toBe(cel);
            expect(s.wskazanyWidoczny).toBe(true);
            expect(s.indeks).toBe(String(cel + 2));
            expect(s.aktywny).toBe('wiersz-wskazany');
            expect(s.wierszy).toBe(String(Number(poziomy) + 2));
            expect(await wiersz(page, cel)).toEqual([pl(cel), '0', cel < Number(poziomy) ? '0' : '—']);
            await expect(page.locator('#opis-podgladu')).toHaveText(`Poziom ${pl(cel)} z ${pl(Number(poziomy))}.`);
        }
    });
}

test('klawisze w podgladzie: strzalki, Page Up i Down, Home i End', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    expect(await nacisnij(page, 'Fast Exp', '46340', '1')).toBe(ZAPISANA);
    await skocz(page, 100);
    await page.locator('#przewijanie').focus();
    const na = async (klawisz, poziom) => {
        await page.keyboard.press(klawisz);
        await expect(page.locator('#wiersze .wskazany')).toHaveAttribute('data-poziom', String(poziom));
        const s = await stan(page);
        expect(s.wskazanyWidoczny).toBe(true);
        expect(s.indeks).toBe(String(poziom + 2));
        return s;
    };
    await na('ArrowDown', 101);
    await na('ArrowUp', 100);
    await na('ArrowUp', 99);
    const { widocznych } = await stan(page);
    expect(widocznych).toBeGreaterThan(3);
    await na('PageDown', 99 + widocznych);
    await na('PageUp', 99);
    await na('End', 46340);
    expect(await wiersz(page, 46340)).toEqual([pl(46340), pl(46340 * 46340), '—']);
    await na('ArrowDown', 46340);
    await na('Home', 0);
    await na('ArrowUp', 0);
    await na('PageDown', widocznych);
});

test('zly poziom skoku: ogloszony, pole oznaczone i z fokusem, wskazanie zniesione', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    expect(await nacisnij(page, 'Fast Exp', '100', '1')).toBe(ZAPISANA);
    await skocz(page, 50);
    await expect(page.locator('#wiersze .wskazany')).toHaveAttribute('data-poziom', '50');
    const pole = page.getByLabel('Przejdź do poziomu');
    for (const zly of ['101', 'abc', '-1', '']) {
        await skocz(page, zly);
        await expect(page.getByRole('alert')).toHaveText('Podaj poziom od 0 do 100.');
        await expect(pole).toHaveAttribute('aria-invalid', 'true');
        await expect(pole).toBeFocused();
        await expect(page.locator('#wiersze .wskazany')).toHaveCount(0);
        await expect(page.locator('#przewijanie')).not.toHaveAttribute('aria-activedescendant');
    }
    await skocz(page, 7);
    await expect(page.locator('#wiersze .wskazany')).toHaveAttribute('data-poziom', '7');
    await expect(pole).not.toHaveAttribute('aria-invalid');
    await expect(page.locator('#blad-skoku')).toHaveText('');
});
