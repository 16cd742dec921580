// Renews the README's screenshot of the page: node tests/web/zrzut.mjs [docs/strona.png]
import { chromium } from '@playwright/test';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { STRONA, przegladarka } from './pomocnicze.mjs';

const cel = process.argv[2] || 'docs/strona.png';
const b = await chromium.launch({ headless: true, ...przegladarka() });
const page = await b.newPage({ viewport: { width: 1100, height: 760 } });
await page.goto(pathToFileURL(join(STRONA, 'quorvel.html')).href + '?speed=normal&levels=100&multiplier=3');
await page.waitForFunction(() => performance.getEntriesByName('wykres').length > 0);
await page.locator('#wiersze [role=row]').first().waitFor();
await page.screenshot({ path: cel, fullPage: true });
await b.close();
console.log(cel);
