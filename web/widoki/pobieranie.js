// The download and the copy: exactly the bytes quorvel-cli writes.
import { t, ile, rozmiar } from '../jezyk.js';
import { stan } from '../stan.js';
import { nowy_watek } from '../kanal.js';

const $ = id => document.getElementById(id);

// A table of more bytes than this is put together in the browser's Blob
// storage only where it has no way to write a file a piece at a time; past
// it such a browser is told it cannot take the table.
const NAJWIEKSZY_BLOB = 1024 * 1024 * 1024;
const KAWALEK = 8 * 1024 * 1024;
// The clipboard takes a text only up to a size the page can hold as a string.
const NAJWIEKSZA_KOPIA = 256 * 1024 * 1024;

let stanPliku = null;

function pobierz() {
    const tabela = stan.tabela;
    if (tabela === null || stan.wTrakcie)
        return;
    if (tabela.bajty !== null)
        pobierz_blob(new Blob([tabela.bajty], { type: 'text/plain' }), tabela.plik);
    else
        pobierz_w_kawalkach(tabela);
}

function pobierz_blob(blob, plik) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = plik;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 60000);
    stanPliku.textContent = t('pobieranie', plik, rozmiar(blob.size));
}

// A table too long to hold is made again by a worker of its own, a piece at a
// time, and each piece is put away before the next is made: into the file
// the user picks where the browser can write one, else into a Blob. Any
// failure discards what was written, so no part of a table is ever left.
async function pobierz_w_kawalkach(tab) {
    let zapis = null;
    if (typeof window.showSaveFilePicker === 'function') {
        try {
            const uchwyt = await window.showSaveFilePicker({
                suggestedName: tab.plik,
                types: [{ description: 'Tabela', accept: { 'text/plain': [tab.plik.slice(tab.plik.lastIndexOf('.'))] } }],
            });
            zapis = await uchwyt.createWritable();
        } catch (blad) {
            if (blad && blad.name === 'AbortError') {
                stanPliku.textContent = t('nieWybranoPliku');
                return;
            }
            zapis = null;
        }
    }
    if (zapis === null && tab.dlugosc > NAJWIEKSZY_BLOB) {
        stanPliku.textContent = t('przegladarkaNieZapisze', rozmiar(tab.dlugosc));
        return;
    }
    const pomocnik = nowy_watek();
    let czesci = [];
    let blob = new Blob([]);
    let zapisano = 0;
    const nastepny = () => new Promise((gotowe, zle) => {
        pomocnik.onmessage = e => (e.data.rodzaj === 'kawalek' && !e.data.blad ? gotowe(e.data.bajty) : zle(e.data));
        pomocnik.onerror = zle;
    });
    try {
        let obietnica = nastepny();
        pomocnik.postMessage({ rodzaj: 'kawalki', id: 1, szybkosc: tab.szybkosc, krzywa: tab.krzywa, n: tab.n, m: tab.m,
                               forma: tab.forma, nazwa: tab.nazwa, rozmiar: KAWALEK });
        for (;;) {
            const bajty = await obietnica;
            if (bajty.byteLength === 0)
                break;
            obietnica = nastepny();
            pomocnik.postMessage({ rodzaj: 'kawalek' });
            if (zapis !== null) {
                await zapis.write(bajty);
            } else {
                // Folded into the Blob every so often, so the tab holds only a few pieces.
                czesci.push(bajty);
                if (czesci.length === 16) {
                    blob = new Blob([blob, ...czesci]);
                    czesci = [];
                }
            }
            zapisano += bajty.byteLength;
            stanPliku.textContent = t('zapisywanie', Math.floor(100 * zapisano / tab.dlugosc));
        }
        if (zapisano !== tab.dlugosc)
            throw new Error('the pieces came to ' + zapisano + ' bytes of ' + tab.dlugosc);
        if (zapis !== null) {
            await zapis.close();
            stanPliku.textContent = t('zapisano', rozmiar(zapisano));
        } else {
            pobierz_blob(new Blob([blob, ...czesci], { type: 'text/plain' }), tab.plik);
        }
    } catch (blad) {
        if (zapis !== null)
            await zapis.abort().catch(() => {});
        stanPliku.textContent = t('nieUdaloSie');
    } finally {
        pomocnik.terminate();
    }
}

async function kopiuj() {
    const tabela = stan.tabela;
    if (tabela === null || stan.wTrakcie)
        return;
    if (tabela.bajty === null || tabela.dlugosc > NAJWIEKSZA_KOPIA) {
        stanPliku.textContent = t('zaDuzaDoSchowka', tabela.plik);
        return;
    }
    // The text is ASCII: each byte is one character, CR LF included.
    const tekst = new TextDecoder('latin1').decode(tabela.bajty);
    try {
        await navigator.clipboard.writeText(tekst);
        stanPliku.textContent = t('skopiowano', ile(tekst.length, t('znaki')));
    } catch (blad) {
        stanPliku.textContent = t('schowekOdmowil');
    }
}

export function zacznij_pobieranie() {
    stanPliku = $('stan-pliku');
    $('pobierz').addEventListener('click', pobierz);
    $('kopiuj').addEventListener('click', kopiuj);
}
