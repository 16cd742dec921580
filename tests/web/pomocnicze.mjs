// What the page's tests share: the browser they drive, the page in either of
// its two forms, and the native quorvel-cli whose bytes and messages the page
// must match.
import { test as podstawa, expect } from '@playwright/test';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, extname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const KORZEN = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const STRONA = process.env.QUORVEL_STRONA || join(KORZEN, 'build/web');
export const CLI = process.env.QUORVEL_CLI || join(KORZEN, 'build/native/quorvel-cli');

// Debian's chromium, found on PATH; Playwright adds --no-sandbox for root itself.
export function przegladarka() {
    let sciezka = process.env.QUORVEL_CHROMIUM;
    if (!sciezka) {
        const gdzie = spawnSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' });
        sciezka = gdzie.stdout.trim() || '/usr/bin/chromium';
    }
    return {
        executablePath: sciezka,
        args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
               '--no-first-run', '--disable-gpu', '--disable-quic'],
    };
}

export const zapisana = plik => `Tabela wygenerowana: pobierz plik ${plik} przyciskiem „Pobierz ${plik}” ` +
                                 'albo skopiuj ją przyciskiem „Kopiuj”';
export const ZAPISANA = zapisana('tabela.txt');

// A count with its Polish noun, worked out here from the language's rule
// rather than taken from the page: formy = [one, few (2-4), many].
export function ile_pl(n, formy) {
    const liczba = new Intl.NumberFormat('pl-PL').format(n);
    if (n === 1)
        return liczba + ' ' + formy[0];
    const d = n % 10, s = n % 100;
    return liczba + ' ' + (d >= 2 && d <= 4 && !(s >= 12 && s <= 14) ? formy[1] : formy[2]);
}
export const BAJTY = ['bajt', 'bajty', 'bajtów'];

// A size as the Polish page gives it: bytes below 1000, else one decimal of
// kB, MB or GB (cut, not rounded), and the exact count beside it.
export function rozmiar_pl(b) {
    if (b < 1000)
        return ile_pl(b, BAJTY);
    const [d, j] = b < 1e6 ? [1e3, 'kB'] : b < 1e9 ? [1e6, 'MB'] : [1e9, 'GB'];
    return (Math.floor(b / d * 10) / 10).toFixed(1).replace('.', ',') + ' ' + j + ' (' + ile_pl(b, BAJTY) + ')';
}

// The time to a level as the page writes it in the language of `lokal`:
// hours with one decimal from an hour on, whole minutes under one ("< 1 min"
// for some XP that takes less); with bJednostka (the preview's cells) the
// hours with their unit too ("1,6 godz.", "1.6 h").
export function czas(lokal, v, naGodzine, bJednostka = false) {
    const minuty = v / naGodzine * 60;
    if (Math.round(minuty) >= 60)
        return new Intl.NumberFormat(lokal, { minimumFractionDigits: 1, maximumFractionDigits: 1 }).format(v / naGodzine) +
            (bJednostka ? (lokal === 'pl-PL' ? ' godz.' : ' h') : '');
    return v > 0 && minuty < 0.5 ? '< 1 min' : `${Math.round(minuty)} min`;
}

// One run of the native program in a fresh folder, in the page's language
// (jezyk, its locale): its message (without the line break), its exit status
// and the bytes of the file it wrote (null: none). The speed is its word, or
// { krzywa: formula } for the own curve (--curve).
export function quorvel_cli(szybkosc, poziomy, mnoznik, forma = 'pawn', nazwa = null, jezyk = 'pl') {
    const folder = mkdtempSync(join(tmpdir(), 'quorvel-web-'));
    try {
        const argumenty = [];
        if (szybkosc !== null && typeof szybkosc === 'object')
            argumenty.push('--curve', szybkosc.krzywa);
        else if (szybkosc !== null)
            argumenty.push('--speed', szybkosc);
        argumenty.push('--levels', poziomy, '--multiplier', mnoznik, '--format', forma, '--output', 'tabela.txt');
        if (nazwa !== null)
            argumenty.push('--name', nazwa);
        const env = { ...process.env, LC_ALL: jezyk === 'pl' ? 'pl_PL.UTF-8' : 'en_US.UTF-8' };
        delete env.LANGUAGE;
        const wynik = spawnSync(CLI, argumenty, { cwd: folder, maxBuffer: 1 << 20, env });
        if (wynik.error)
            throw wynik.error;
        const plik = join(folder, 'tabela.txt');
        return {
            kod: wynik.status,
            komunikat: wynik.stderr.toString('utf8').replace(/\n$/, ''),
            bajty: existsSync(plik) ? readFileSync(plik) : null,
        };
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

// The served folder (build/web/strona), on a port of its own on the loopback;
// every path it had no file for is noted, and a test must leave none.
const bledneZadania = [];
const TYPY = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
               '.wasm': 'application/wasm' };

function serwer() {
    return new Promise(gotowe => {
        const s = createServer((prosba, odpowiedz) => {
            const sciezka = decodeURIComponent(new URL(prosba.url, 'http://x').pathname);
            const folder = join(STRONA, 'strona');
            const plik = join(folder, sciezka === '/' ? 'index.html' : sciezka);
            if (!plik.startsWith(folder + '/') || !existsSync(plik)) {
                bledneZadania.push(sciezka);
                odpowiedz.writeHead(404);
                odpowiedz.end();
                return;
            }
            odpowiedz.writeHead(200, { 'Content-Type': TYPY[extname(plik)] || 'application/octet-stream' });
            odpowiedz.end(readFileSync(plik));
        });
        s.listen(0, '127.0.0.1', () => gotowe(s));
    });
}

// test() with the page opened in the project's form. `adres(zapytanie)` is
// the page's address with a query; `zadania` lists every request the page
// made besides its own document (from disk: each is blocked, and there must
// be none); `naruszenia` the Content-Security-Policy's reports.
export const test = podstawa.extend({
    tryb: ['plik', { option: true, scope: 'worker' }],
    serwerStrony: [async ({ tryb }, uzyj) => {
        if (tryb !== 'serwer') {
            await uzyj(null);
            return;
        }
        const s = await serwer();
        await uzyj(s);
        await new Promise(z => s.close(z));
    }, { scope: 'worker' }],
    adres: async ({ tryb, serwerStrony }, uzyj) => {
        const baza = tryb === 'plik'
            ? pathToFileURL(join(STRONA, 'quorvel.html')).href
            : `http://127.0.0.1:${serwerStrony.address().port}/`;
        await uzyj(zapytanie => baza + (zapytanie || ''));
    },
    zadania: async ({ page, context, tryb, adres }, uzyj) => {
        const zadania = [];
        if (tryb === 'plik') {
            // The page's own file goes through; anything else is noted and refused.
            const dokument = adres('');
            await context.route(() => true, trasa => {
                const url = trasa.request().url();
                if (url.split('?')[0] === dokument)
                    return trasa.continue();
                zadania.push(url);
                return trasa.abort();
            });
            page.on('request', r => {
                if (r.url().split('?')[0] !== dokument)
                    zadania.push(r.url());
            });
        }
        const przed = bledneZadania.length;
        await uzyj(zadania);
        expect(bledneZadania.slice(przed)).toEqual([]);
        if (tryb === 'plik')
            expect([...new Set(zadania)].filter(u => !u.startsWith('blob:'))).toEqual([]);
    },
    naruszenia: async ({ page }, uzyj) => {
        const naruszenia = [];
        await page.exposeFunction('zglosNaruszenie', opis => naruszenia.push(opis));
        await page.addInitScript(() => {
            document.addEventListener('securitypolicyviolation',
                e => window.zglosNaruszenie(e.violatedDirective + ' ' + e.blockedURI));
        });
        const bledy = [];
        page.on('pageerror', b => bledy.push(String(b)));
        await uzyj(naruszenia);
        expect(naruszenia).toEqual([]);
        expect(bledy).toEqual([]);
    },
});
export { expect };

// The number of the page's latest press (0: none yet).
export async function numer_prosby(page) {
    return page.evaluate(() => Number(document.body.dataset.prosba || 0));
}

// Waits for the outcome of a press made after the press numbered `przed`:
// the page has pressed again, and what it shows is that latest press's own
// outcome, never a text an earlier one left.
export async function czekaj_na_wynik(page, przed) {
    await page.waitForFunction(p => {
        const b = document.body.dataset;
        return Number(b.prosba || 0) > p && b.wynik === b.prosba;
    }, przed);
}

// Opens the page and waits until its script has set up, and, when the
// address asked for a table, until that press's outcome has arrived.
export async function otworz(page, adres, zapytanie) {
    await page.goto(adres(zapytanie));
    await expect(page.locator('html')).toHaveAttribute('data-gotowa', '1');
    await page.waitForFunction(() => document.body.dataset.wynik === document.body.dataset.prosba);
}

// A press from the controls, as a user makes it, in the form given (else
// the one chosen); returns the message shown.
export async function nacisnij(page, szybkosc, poziomy, mnoznik, forma) {
    if (szybkosc !== null)
        await page.getByLabel('Rodzaj bicia expa').selectOption({ label: szybkosc });
    if (forma !== undefined)
        await page.getByLabel('Format').selectOption(forma);
    await page.getByLabel('Ile leveli').fill(poziomy);
    await page.getByLabel('Mnożnik').fill(mnoznik);
    const przed = await numer_prosby(page);
    await page.getByRole('button', { name: 'Generuj Tabele' }).click();
    await czekaj_na_wynik(page, przed);
    return page.locator('#komunikat').textContent();
}

// Back or Forward in the history ('goBack', 'goForward'), which presses again:
// waits for that press's outcome.
export async function w_historii(page, kierunek) {
    const przed = await numer_prosby(page);
    await page[kierunek]();
    await czekaj_na_wynik(page, przed);
}

// The cells of a level's row in the preview, once the rows shown are those of
// the table the page shows now.
export async function wiersz(page, poziom) {
    await page.waitForFunction(() =>
        document.getElementById('wiersze').dataset.nacisniecie === document.body.dataset.wynik);
    const rzad = page.locator(`#wiersze [role=row][data-poziom="${poziom}"]`);
    await expect(rzad).toBeVisible();
    return rzad.locator('[role=gridcell]').allTextContents();
}

// The bytes the page downloads, under the file name of the form (the
// button named in the page's language: "Pobierz", "Download").
export async function pobierz(page, plik = 'tabela.txt', slowo = 'Pobierz') {
    const [pobranie] = await Promise.all([
        page.waitForEvent('download'),
        page.getByRole('button', { name: slowo + ' ' + plik }).click(),
    ]);
    expect(pobranie.suggestedFilename()).toBe(plik);
    return readFileSync(await pobranie.path());
}
