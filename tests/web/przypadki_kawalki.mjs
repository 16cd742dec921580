// Tables longer than the page holds in its memory: the page makes them again
// a piece at a time as they are saved, into the file the user picks where
// the browser can write one, else into a Blob; where neither can take the
// table the user is told so, and no part of a table is ever saved.
import { expect, nacisnij, rozmiar_pl, otworz, pobierz, quorvel_cli, test } from './pomocnicze.mjs';

// 134217728 levels of zeros: 271 MB of text, past the 256 MiB the page holds.
const POZIOMY = '134217728';

function fnv1a(bajty) {
    let h = 0x811c9dc5;
    for (let k = 0; k < bajty.length; ++k)
        h = Math.imul(h ^ bajty[k], 0x01000193) >>> 0;
    return h;
}

let cli = null;
function tabela_cli() {
    if (cli === null)
        cli = quorvel_cli('fast', POZIOMY, '0');
    return cli;
}

const wKawalkach = dlugosc => 'Tabela wygenerowana: ma ' + dlugosc + ' bajtów, za dużo na pamięć strony; ' +
                              'przycisk „Pobierz tabela.txt” zapisze ją w kawałkach';

// A browser without the File System Access API.
async function bez_wyboru_pliku(page) {
    await page.addInitScript(() => { delete window.showSaveFilePicker; });
}

// A save picker whose file keeps only a checksum of what it is given, and
// fails its write number `zepsuty` (0: never) or is cancelled.
async function wybor_pliku(page, { zepsuty = 0, anulowany = false } = {}) {
    await page.addInitScript(({ zepsuty, anulowany }) => {
        window.plikTestowy = { zapisy: 0, dlugosc: 0, h: 0x811c9dc5, zamkniety: false, porzucony: false };
        window.showSaveFilePicker = async opcje => {
            window.plikTestowy.nazwa = opcje.suggestedName;
            if (anulowany)
                throw new DOMException('anulowano', 'AbortError');
            return {
                createWritable: async () => ({
                    write: async dane => {
                        const p = window.plikTestowy;
                        if (++p.zapisy === zepsuty)
                            throw new DOMException('dysk pełny', 'QuotaExceededError');
                        const b = new Uint8Array(dane);
                        let h = p.h;
                        for (let k = 0; k < b.length; ++k)
                            h = Math.imul(h ^ b[k], 0x01000193) >>> 0;
                        p.h = h;
                        p.dlugosc += b.length;
                    },
                    close: async () => { window.plikTestowy.zamkniety = true; },
                    abort: async () => { window.plikTestowy.porzucony = true; },
                }),
            };
        };
    }, { zepsuty, anulowany });
}

test.beforeEach(({ tryb }) => {
    test.skip(tryb !== 'plik', 'the pieces are the same code in both forms; made once, from the single file');
});

test('bez zapisu po kawalku: Blob z kawalkow, bajt w bajt jak quorvel-cli', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    const { bajty } = tabela_cli();
    await bez_wyboru_pliku(page);
    await otworz(page, adres);
    expect(await nacisnij(page, 'Fast Exp', POZIOMY, '0')).toBe(wKawalkach(bajty.length));
    await page.getByRole('button', { name: 'Kopiuj' }).click();
    await expect(page.locator('#stan-pliku')).toHaveText(
        'Tabela jest za duża do schowka: pobierz ją przyciskiem „Pobierz tabela.txt”');
    const pobrane = await pobierz(page);
    expect(pobrane.length).toBe(bajty.length);
    expect(pobrane.equals(bajty)).toBe(true);
});

test('zapis po kawalku do wybranego pliku: caly tekst, potem zamkniety', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    const { bajty } = tabela_cli();
    await wybor_pliku(page);
    await otworz(page, adres);
    expect(await nacisnij(page, 'Fast Exp', POZIOMY, '0')).toBe(wKawalkach(bajty.length));
    await page.getByRole('button', { name: 'Pobierz tabela.txt' }).click();
    await expect(page.locator('#stan-pliku')).toHaveText('Zapisano tabelę: ' + rozmiar_pl(bajty.length));
    const plik = await page.evaluate(() => window.plikTestowy);
    expect(plik).toEqual({ nazwa: 'tabela.txt', zapisy: Math.ceil(bajty.length / (8 << 20)), dlugosc: bajty.length,
                           h: fnv1a(bajty), zamkniety: true, porzucony: false });
});

// The own curve's table in pieces: the download's own worker reads the
// formula of the table shown, which the include's first line names.
test('wlasna krzywa po kawalku do wybranego pliku: bajty quorvel-cli --curve', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    const { bajty } = quorvel_cli({ krzywa: 'i*m' }, POZIOMY, '0', 'include');
    expect(bajty.toString('latin1', 0, 4096)).toContain('quorvel-cli --curve "i*m" --levels 134217728');
    await wybor_pliku(page);
    await otworz(page, adres);
    await page.getByLabel('Rodzaj bicia expa').selectOption({ label: 'Własna krzywa' });
    await page.getByLabel('Wzór krzywej').fill('i*m');
    expect(await nacisnij(page, null, POZIOMY, '0', 'include')).toBe(
        wKawalkach(bajty.length).replaceAll('tabela.txt', 'tabela.inc'));
    // Another formula typed since, not pressed, changes nothing of it.
    await page.getByLabel('Wzór krzywej').fill('7');
    await page.getByRole('button', { name: 'Pobierz tabela.inc' }).click();
    await expect(page.locator('#stan-pliku')).toHaveText('Zapisano tabelę: ' + rozmiar_pl(bajty.length));
    const plik = await page.evaluate(() => window.plikTestowy);
    expect(plik).toEqual({ nazwa: 'tabela.inc', zapisy: Math.ceil(bajty.length / (8 << 20)), dlugosc: bajty.length,
                           h: fnv1a(bajty), zamkniety: true, porzucony: false });
});

test('zapis przerwany bledem: plik porzucony, nie zamkniety', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await wybor_pliku(page, { zepsuty: 3 });
    await otworz(page, adres);
    await nacisnij(page, 'Fast Exp', POZIOMY, '0');
    await page.getByRole('button', { name: 'Pobierz tabela.txt' }).click();
    await expect(page.locator('#stan-pliku')).toHaveText(
        'Nie udało się zapisać tabeli: zabrakło miejsca lub pamięci przeglądarki');
    const plik = await page.evaluate(() => window.plikTestowy);
    expect(plik.zamkniety).toBe(false);
    expect(plik.porzucony).toBe(true);
});

test('wybor pliku anulowany: nic nie zapisane', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await wybor_pliku(page, { anulowany: true });
    await otworz(page, adres);
    await nacisnij(page, 'Fast Exp', POZIOMY, '0');
    await page.getByRole('button', { name: 'Pobierz tabela.txt' }).click();
    await expect(page.locator('#stan-pliku')).toHaveText('Nie wybrano pliku: tabela nie została zapisana');
    expect(await page.evaluate(() => window.plikTestowy.zapisy)).toBe(0);
});

test('najwieksza tabela bez zapisu po kawalku: jasny komunikat, zadnego pobrania', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    await bez_wyboru_pliku(page);
    await otworz(page, adres);
    // 2147483647 zeros: 4312147189 bytes, as the table code counts them.
    expect(await nacisnij(page, 'Normal Exp', '2147483646', '0')).toBe(wKawalkach(4312147189));
    let pobrania = 0;
    page.on('download', () => ++pobrania);
    await page.getByRole('button', { name: 'Pobierz tabela.txt' }).click();
    await expect(page.locator('#stan-pliku')).toHaveText(
        'Ta przeglądarka nie zapisze tabeli tej wielkości, 4,3 GB (4\u00a0312\u00a0147\u00a0189 bajtów): nie potrafi zapisywać pliku po ' +
        'kawałku. Użyj przeglądarki, która to potrafi (Chromium, Chrome, Edge), albo programu quorvel-cli.');
    await page.waitForTimeout(1000);
    expect(pobrania).toBe(0);
});
