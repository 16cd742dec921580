// The page for everyone: axe-core finds no violation of the WCAG 2.1 A and
// AA rules in any state a user brings it to, the field at fault is marked
// and focused, and every focus ring is drawn whole.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { ZAPISANA, czekaj_na_wynik, expect, nacisnij, numer_prosby, otworz, test } from './pomocnicze.mjs';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// axe-core's source evaluated in the page by the test's own channel, which
// the page's Content-Security-Policy leaves alone (a script tag would not
// run there); the policy itself stays as it is for everything else.
async function naruszenia_axe(page) {
    if (!(await page.evaluate(() => typeof window.axe === 'object')))
        await page.evaluate(AXE);
    const wynik = await page.evaluate(() => window.axe.run(document, {
        runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
    }));
    return wynik.violations.map(v => `${v.id} (${v.impact}): ` + v.nodes.map(n => n.target.join(' ')).join(', '));
}

for (const schemat of ['light', 'dark']) {
    for (const szerokosc of [1280, 320]) {
        test(`axe ${schemat} ${szerokosc} px: pusta strona, tabela, blad, skok`, async ({ page, adres, zadania, naruszenia }) => {
            void zadania, naruszenia;
            await page.emulateMedia({ colorScheme: schemat });
            await page.setViewportSize({ width: szerokosc, height: 900 });
            await otworz(page, adres);
            expect(await naruszenia_axe(page)).toEqual([]);
            expect(await nacisnij(page, 'Fast Exp', '46340', '1')).toBe(ZAPISANA);
            await expect(page.locator('#wiersze [role=row]').first()).toBeVisible();
            expect(await naruszenia_axe(page)).toEqual([]);
            await page.getByLabel('Przejdź do poziomu').fill('12');
            await page.getByLabel('Przejdź do poziomu').press('Enter');
            await expect(page.locator('#wiersze .wskazany')).toHaveAttribute('data-poziom', '12');
            expect(await naruszenia_axe(page)).toEqual([]);
            await page.getByLabel('Przejdź do poziomu').fill('x');
            await page.getByLabel('Przejdź do poziomu').press('Enter');
            await expect(page.getByRole('alert')).not.toHaveText('');
            expect(await naruszenia_axe(page)).toEqual([]);
            expect(await nacisnij(page, 'Fast Exp', '5', 'x')).toBe('Mnożnik jest do niczego');
            expect(await naruszenia_axe(page)).toEqual([]);
            // The same in English, after a refusal and after a table.
            await page.getByRole('button', { name: 'English' }).click();
            await expect(page.locator('#komunikat')).toHaveText('The multiplier is not valid');
            expect(await naruszenia_axe(page)).toEqual([]);
            await page.getByLabel('Multiplier', { exact: true }).fill('1');
            const przed = await numer_prosby(page);
            await page.getByRole('button', { name: 'Generate table' }).click();
            await czekaj_na_wynik(page, przed);
            await expect(page.locator('#komunikat')).toHaveText(/^Table generated/);
            expect(await naruszenia_axe(page)).toEqual([]);
        });
    }
}

test('pole winne: aria-invalid i fokus, zdjete po dobrej tabeli', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await otworz(page, adres);
    const pola = { rodzaj: page.getByLabel('Rodzaj bicia expa'), poziomy: page.getByLabel('Ile leveli'),
                   mnoznik: page.getByLabel('Mnożnik') };
    for (const [szybkosc, poziomy, mnoznik, komunikat, winne] of [
        [null, '5', '1', 'Nie wybrałeś rodzaju gry!', 'rodzaj'],
        ['Fast Exp', '5x', '1', 'Nie poprawna ilosc leveli', 'poziomy'],
        ['Fast Exp', '5', '-1', 'Mnożnik jest do niczego', 'mnoznik'],
        ['Fast Exp', '46341', '1', 'Tabela jest za duża: wartości przekraczają 2147483647', 'poziomy'],
    ]) {
        expect(await nacisnij(page, szybkosc, poziomy, mnoznik)).toBe(komunikat);
        for (const [nazwa, pole] of Object.entries(pola)) {
            if (nazwa === winne)
                await expect(pole).toHaveAttribute('aria-invalid', 'true');
            else
                await expect(pole).not.toHaveAttribute('aria-invalid');
        }
        await expect(pola[winne]).toBeFocused();
        await expect(pola[winne]).toHaveAccessibleDescription(new RegExp(komunikat.replace(/[!]/g, '\\$&')));
    }
    expect(await nacisnij(page, 'Fast Exp', '5', '1')).toBe(ZAPISANA);
    for (const pole of Object.values(pola))
        await expect(pole).not.toHaveAttribute('aria-invalid');
});

test('kazdy pierscien fokusu caly: nic go nie przycina', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    // A table from the address, so the keyboard starts at the top of the page.
    await otworz(page, adres, '?speed=fast&levels=46340&multiplier=1');
    await expect(page.locator('#komunikat')).toHaveText(ZAPISANA);
    const widziane = [];
    for (let k = 0; k < 15; ++k) {
        await page.keyboard.press('Tab');
        // The ring's box, and what of it the ancestors that clip their content leave.
        const r = await page.evaluate(() => {
            const e = document.activeElement;
            const s = getComputedStyle(e);
            const grubosc = parseFloat(s.outlineWidth) + parseFloat(s.outlineOffset);
            const b = e.getBoundingClientRect();
            const pierscien = { l: b.left - grubosc, t: b.top - grubosc, r: b.right + grubosc, b: b.bottom + grubosc };
            const przyciete = [];
            for (let p = e.parentElement; p; p = p.parentElement) {
                const ps = getComputedStyle(p);
                if (ps.overflowX === 'visible' && ps.overflowY === 'visible')
                    continue;
                const o = p.getBoundingClientRect();
                if (pierscien.l < o.left || pierscien.t < o.top || pierscien.r > o.right || pierscien.b > o.bottom)
                    przyciete.push(p.id || p.className || p.tagName);
            }
            return { id: e.id || e.getAttribute('value'), styl: s.outlineStyle, grubosc: parseFloat(s.outlineWidth), przyciete };
        });
        widziane.push(r.id);
        expect(r.styl, JSON.stringify(r)).toBe('solid');
        expect(r.grubosc, r.id).toBeGreaterThanOrEqual(2);
        expect(r.przyciete, r.id).toEqual([]);
    }
    expect(widziane).toContain('przewijanie');
});
