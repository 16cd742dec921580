// Renews the README's screenshots of the page:
//   node tests/web/zrzut.mjs   docs/strona.png (Polish), docs/strona-en.png (English), docs/strona-360.png (360 px)
import { chromium } from '@playwright/test';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { STRONA, przegladarka } from './pomocnicze.mjs';

const ZRZUTY = [
    ['docs/strona.png', 1100, 'pl-PL', '&lang=pl'],
    ['docs/strona-en.png', 1100, 'en-US', '&lang=en'],
    ['docs/strona-360.png', 360, 'pl-PL', '&lang=pl'],
];
const b = await chromium.launch({ headless: true, ...przegladarka() });
for (const [cel, szerokosc, locale, jezyk] of ZRZUTY) {
    const page = await b.newPage({ viewport: { width: szerokosc, height: 760 }, locale });
    await page.goto(pathToFileURL(join(STRONA, 'quorvel.html')).href + '?speed=normal&levels=100&multiplier=3' + jezyk);
    await page.waitForFunction(() => performance.getEntriesByName('wykres').length > 0);
    await page.locator('#wiersze [role=row]').first().waitFor();
    await page.screenshot({ path: cel, fullPage: true });
    await page.close();
    console.log(cel);
}
await b.close();
