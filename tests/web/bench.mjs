// The page's figures, measured in Debian's chromium on quorvel.html opened
// from disk (a benchmark that prints figures, not a test):
//   - click to message: from the press to its message on the page, for the
//     largest realistic table ("Fast Exp", 46340 levels) and for 10 million levels;
//   - the plot's drawing time for both (uPlot, from the reduced series);
//   - the core's speed in WebAssembly, in the page's worker, against the same
//     builder natively (build/native/bench, the project's builder) on the same tables;
//   - the tab's memory: the resident size of chromium's renderer processes
//     (/proc/<pid>/status, the pids from CDP's SystemInfo) with the page idle,
//     after 130 million levels × 0 (more than the page holds whole) and after
//     a small press.
//
//   cmake --build --preset native --target bench && node tests/web/bench.mjs
import { chromium } from '@playwright/test';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { STRONA, przegladarka } from './pomocnicze.mjs';

const TABELE = [
    { nazwa: '"Fast Exp", 46340 levels', szybkosc: 'fast', wybor: 1, n: 46340, m: 1, natywna: 'fast_46340_x1' },
    { nazwa: '10 million levels, x 0', szybkosc: 'fast', wybor: 1, n: 9999999, m: 0, natywna: 'zeros_10M_x0' },
];
const POWTORZENIA = 15;

const mediana = w => [...w].sort((a, b) => a - b)[Math.floor(w.length / 2)];

const przegladarkaTestow = await chromium.launch({ headless: true, ...przegladarka() });
const page = await przegladarkaTestow.newPage({ viewport: { width: 1280, height: 900 }, locale: 'pl-PL' });
await page.goto(pathToFileURL(join(STRONA, 'quorvel.html')).href);
await page.waitForFunction(() => document.documentElement.dataset.gotowa === '1');
console.log(`${await przegladarkaTestow.version()}, headless, ${POWTORZENIA} presses per table, medians`);

const wyniki = [];
for (const t of TABELE) {
    const komunikat = [], wykres = [], rdzen = [];
    for (let k = 0; k < POWTORZENIA + 1; ++k) {
        await page.evaluate(() => performance.clearMeasures());
        await page.getByLabel('Rodzaj bicia expa').selectOption(t.szybkosc);
        await page.getByLabel('Ile leveli').fill(String(t.n));
        await page.getByLabel('Mnożnik').fill(String(t.m));
        await page.getByRole('button', { name: 'Generuj Tabele' }).click();
        await page.waitForFunction(() => performance.getEntriesByName('wykres').length > 0);
        const m = await page.evaluate(() => Object.fromEntries(
            ['komunikat', 'wykres', 'rdzen'].map(n => [n, performance.getEntriesByName(n).at(-1).duration])));
        if (k === 0)
            continue; // the first press also compiles the module
        komunikat.push(m.komunikat);
        wykres.push(m.wykres);
        rdzen.push(m.rdzen);
    }
    // The builder alone in a worker of the page's own code, as many times as fit in half a second.
    const pomiar = await page.evaluate(t => new Promise(gotowe => {
        const w = new Worker(URL.createObjectURL(new Blob([document.getElementById('kod-watku').textContent])));
        w.onmessage = e => { w.terminate(); gotowe(e.data); };
        w.postMessage({ rodzaj: 'pomiar', id: 1, szybkosc: t.wybor, n: t.n, m: t.m });
    }), t);
    wyniki.push({ t, komunikat: mediana(komunikat), wykres: mediana(wykres), rdzen: mediana(rdzen),
                  wasm: pomiar.dlugosc / pomiar.msNaTabele / 1e3, dlugosc: pomiar.dlugosc });
}
await przegladarkaTestow.close();

// The tab's memory, in a browser of its own so that nothing above is counted.
async function pamiec_kart(przegladarkaPamieci) {
    const cdp = await przegladarkaPamieci.newBrowserCDPSession();
    const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
    await cdp.detach();
    let kb = 0;
    for (const p of processInfo.filter(p => p.type === 'renderer')) {
        const status = readFileSync(`/proc/${p.id}/status`, 'utf8');
        kb += Number((status.match(/^VmRSS:\s+(\d+)/m) || [0, 0])[1]);
    }
    return kb / 1024;
}
async function nacisnij_i_czekaj(strona, szybkosc, n, m) {
    const przed = await strona.evaluate(() => Number(document.body.dataset.prosba || 0));
    await strona.getByLabel('Rodzaj bicia expa').selectOption(szybkosc);
    await strona.getByLabel('Ile leveli').fill(n);
    await strona.getByLabel('Mnożnik').fill(m);
    await strona.getByRole('button', { name: 'Generuj Tabele' }).click();
    await strona.waitForFunction(p => Number(document.body.dataset.prosba) > p &&
                                      document.body.dataset.wynik === document.body.dataset.prosba, przed,
                                 { timeout: 600000 });
    await strona.waitForTimeout(2000); // the rows and the plot of the press, and a moment to settle
}
const przegladarkaPamieci = await chromium.launch({ headless: true, ...przegladarka() });
const strona = await przegladarkaPamieci.newPage({ viewport: { width: 1280, height: 900 }, locale: 'pl-PL' });
await strona.goto(pathToFileURL(join(STRONA, 'quorvel.html')).href);
await strona.waitForFunction(() => document.documentElement.dataset.gotowa === '1');
await nacisnij_i_czekaj(strona, 'fast', '100', '1');
const pamiec = [['idle, after a press of 100 levels', await pamiec_kart(przegladarkaPamieci)]];
await nacisnij_i_czekaj(strona, 'fast', '130000000', '0');
const komunikatDuzej = await strona.locator('#komunikat').textContent();
pamiec.push(['after 130 million levels × 0', await pamiec_kart(przegladarkaPamieci)]);
await nacisnij_i_czekaj(strona, 'fast', '100', '1');
pamiec.push(['after a press of 100 levels', await pamiec_kart(przegladarkaPamieci)]);
// What is left is garbage the page's heap has not yet collected, if a collection gives it back.
const cdpStrony = await strona.context().newCDPSession(strona);
await cdpStrony.send('HeapProfiler.collectGarbage');
await strona.waitForTimeout(1000);
pamiec.push(['then after a garbage collection', await pamiec_kart(przegladarkaPamieci)]);
await przegladarkaPamieci.close();

// The same builder natively, through the project's own benchmark.
const natywne = {};
const bench = join(STRONA, '../native/bench');
if (existsSync(bench)) {
    const folder = mkdtempSync(join(tmpdir(), 'quorvel-bench-'));
    const plik = join(folder, 'wynik.json');
    spawnSync(bench, ['--benchmark_filter=^projekt/(fast_46340_x1|zeros_10M_x0)$', '--benchmark_min_time=0.5s',
                      `--benchmark_out=${plik}`, '--benchmark_out_format=json'], { stdio: 'ignore' });
    if (existsSync(plik)) {
        for (const b of JSON.parse(readFileSync(plik, 'utf8')).benchmarks)
            natywne[b.name.replace('projekt/', '')] = b.bytes_per_second / 1e6;
    }
    rmSync(folder, { recursive: true, force: true });
} else {
    console.log(`(no ${bench}: cmake --build --preset native --target bench for the native figures)`);
}

const kol = (s, w) => String(s).padStart(w);
console.log('\n' + ['table'.padEnd(26), kol('bytes', 10), kol('click→message', 14), kol('plot', 9),
                    kol('press in worker', 16), kol('wasm MB/s', 10), kol('native MB/s', 12), kol('wasm/native', 12)].join(' '));
for (const w of wyniki) {
    const n = natywne[w.t.natywna];
    console.log([w.t.nazwa.padEnd(26), kol(w.dlugosc, 10), kol(w.komunikat.toFixed(1) + ' ms', 14),
                 kol(w.wykres.toFixed(1) + ' ms', 9), kol(w.rdzen.toFixed(1) + ' ms', 16), kol(w.wasm.toFixed(0), 10),
                 kol(n ? n.toFixed(0) : '-', 12), kol(n ? (w.wasm / n).toFixed(2) : '-', 12)].join(' '));
}

console.log(`\nthe tab's memory (resident size of the renderer processes); 130 million × 0: "${komunikatDuzej}"`);
for (const [nazwa, mb] of pamiec)
    console.log(nazwa.padEnd(36) + kol(mb.toFixed(0) + ' MB', 10));
