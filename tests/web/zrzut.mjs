// Renews the README's screenshots of the page:
//   node tests/web/zrzut.mjs   docs/strona.png (Polish), docs/strona-en.png (English), docs/strona-360.png (360 px),
//                              docs/strona-320.png (the preview alone at 320 px),
//                              docs/strona-krzywa.png (the own curve)
// A table of 100 levels of Normal Exp × 10, the speeds compared and the
// hours to each level at 5000 XP an hour, all from the address, and the plot
// read out at level 70; the own curve 500 × i^1.5 × m of 100 levels × 3
// compared with the speeds, with the multipliers for 2,000,000 XP at level 100.
import { chromium } from '@playwright/test';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { STRONA, przegladarka } from './pomocnicze.mjs';

const ZAPYTANIE = '?speed=normal&levels=100&multiplier=10&xp-per-hour=5000&compare=1';
const KRZYWA = '?curve=' + encodeURIComponent('500*i^1.5*m') + '&levels=100&multiplier=3&xp-per-hour=5000&compare=1';
// The picture, its width, the browser's language, the address, the part of
// the page (none: the whole), the series drawn, and the XP typed into the
// target field (none: left empty).
const ZRZUTY = [
    ['docs/strona.png', 1100, 'pl-PL', ZAPYTANIE + '&lang=pl', null, 3],
    ['docs/strona-en.png', 1100, 'en-US', ZAPYTANIE + '&lang=en', null, 3],
    ['docs/strona-360.png', 360, 'pl-PL', ZAPYTANIE + '&lang=pl', null, 3],
    ['docs/strona-320.png', 320, 'pl-PL', ZAPYTANIE + '&lang=pl', '#podglad', 3],
    ['docs/strona-krzywa.png', 1100, 'pl-PL', KRZYWA + '&lang=pl', null, 4, '2000000'],
];
const POZIOM = 70;
const b = await chromium.launch({ headless: true, ...przegladarka() });
for (const [cel, szerokosc, locale, zapytanie, czesc, ileSerii, xp] of ZRZUTY) {
    const page = await b.newPage({ viewport: { width: szerokosc, height: 760 }, locale });
    await page.goto(pathToFileURL(join(STRONA, 'quorvel.html')).href + zapytanie);
    await page.waitForFunction(() => document.body.dataset.wynik === document.body.dataset.prosba);
    // Every speed compared drawn, and the rows with their hours.
    await page.waitForFunction(ile => {
        const serie = document.getElementById('wykres').dataset.serie;
        return serie && JSON.parse(serie).length === ile;
    }, ileSerii);
    if (xp) {
        await page.locator('#cel-xp').fill(xp);
        await page.locator('#propozycje .propozycja').first().waitFor();
    }
    await page.locator('#wiersze [role=row] [role=gridcell]:nth-child(4)').first().waitFor();
    // Read with the keys (ten levels a Page Up on a plot wider than 101
    // pixels), then the focus let go, so no focus ring stands in the picture.
    await page.locator('#wykres').focus();
    await page.keyboard.press('Home');
    for (let k = 0; k < POZIOM / 10; ++k)
        await page.keyboard.press('PageUp');
    await page.locator(`#odczyt[data-poziom="${POZIOM}"]`).waitFor();
    await page.evaluate(() => document.activeElement.blur());
    await page.evaluate(() => window.scrollTo(0, 0));
    if (czesc)
        await page.locator(czesc).screenshot({ path: cel });
    else
        await page.screenshot({ path: cel, fullPage: true });
    await page.close();
    console.log(cel);
}
await b.close();
