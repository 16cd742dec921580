// The page: it draws and reacts, the worker (watek.js) runs the table code.
// Set up, then one small handler per thing the user does: a press, the
// download, the copy, a scroll or a jump in the preview, the plot's scale,
// Back and Forward.
const $ = id => document.getElementById(id);
const rodzaj = $('rodzaj');
const poziomy = $('poziomy');
const mnoznik = $('mnoznik');
const komunikat = $('komunikat');
const stanPliku = $('stan-pliku');
const przewijanie = $('przewijanie');

// The speeds' words and the forms in the address, in the lists' order, from
// the table code; each form with the name of its file.
let SLOWA_SZYBKOSCI = [];
let FORMY = [];
const format = $('format');

// A table of more bytes than this is put together in the browser's Blob
// storage only where it has no way to write a file a piece at a time; past
// it such a browser is told it cannot take the table.
const NAJWIEKSZY_BLOB = 1024 * 1024 * 1024;
const KAWALEK = 8 * 1024 * 1024;
// The clipboard takes a text only up to a size the page can hold as a string.
const NAJWIEKSZA_KOPIA = 256 * 1024 * 1024;

// quorvel.html carries the worker's code in itself; the served folder has watek.js.
function nowy_watek() {
    const kod = document.getElementById('kod-watku');
    if (kod === null)
        return new Worker('watek.js');
    return new Worker(URL.createObjectURL(new Blob([kod.textContent], { type: 'text/javascript' })));
}

const watek = nowy_watek();
let ostatniaProsba = 0;
// The table of the last press that made one: its settings, its length in
// bytes, and its bytes when the page holds it whole (null: in pieces).
let tabela = null;
// The press the worker is making now (0: none), and the one press that waits
// for it: the worker takes a press only once the one before has answered, and
// a newer press replaces the one waiting, so quick clicks cost two presses
// at most, never one for each click.
let wTrakcie = 0;
let oczekujaca = null;

// ---------------------------------------------------------------------------
// A press.

function nacisnij(bDoAdresu) {
    const id = ++ostatniaProsba;
    // The press's own number, and beside it (data-wynik) the number of the
    // press whose outcome the page shows: equal once this one has arrived.
    document.body.dataset.prosba = id;
    performance.mark('nacisniecie-' + id);
    komunikat.textContent = 'Generowanie…';
    stanPliku.textContent = '';
    document.body.setAttribute('aria-busy', 'true');
    nieaktualne(true);
    if (bDoAdresu)
        zapisz_adres();
    const wybor = rodzaj.selectedIndex - 1; // the first option is "none chosen"
    oczekujaca = {
        rodzaj: 'generuj', id, wybor, poziomy: poziomy.value, mnoznik: mnoznik.value, forma: format.selectedIndex,
        kubelki: szerokosc_wykresu(),
    };
    wyslij_oczekujaca();
}

function wyslij_oczekujaca() {
    if (wTrakcie !== 0 || oczekujaca === null)
        return;
    wTrakcie = oczekujaca.id;
    watek.postMessage(oczekujaca);
    oczekujaca = null;
}

// From the click until the new outcome, what the page shows of the table
// before is marked as not this press's, and none of it can be downloaded or
// copied as if it were.
function nieaktualne(tak) {
    for (const id of ['podglad', 'sekcja-wykresu'])
        $(id).classList.toggle('nieaktualne', tak);
    for (const id of ['pobierz', 'kopiuj'])
        $(id).disabled = tak;
    $('postep').hidden = !tak;
    $('postep-liczba').textContent = '';
    $('postep-pasek').removeAttribute('value');
}

function po_postepie(o) {
    const procent = Math.floor(100 * o.zapisane / o.calosc);
    $('postep-pasek').value = procent;
    $('postep-liczba').textContent = procent + '%';
}

$('formularz').addEventListener('submit', e => {
    e.preventDefault();
    nacisnij(true);
});

watek.onmessage = e => {
    const o = e.data;
    if (o.rodzaj === 'szybkosci') {
        po_szybkosciach(o);
        return;
    }
    if ((o.rodzaj === 'generuj' || (o.rodzaj === 'blad' && o.zrodlo === 'generuj')) && o.id === wTrakcie) {
        wTrakcie = 0;
        wyslij_oczekujaca();
    }
    if (o.id !== ostatniaProsba && o.rodzaj !== 'wiersze')
        return; // a newer press replaces what an older one made
    if (o.rodzaj === 'generuj')
        po_nacisnieciu(o);
    else if (o.rodzaj === 'postep')
        po_postepie(o);
    else if (o.rodzaj === 'wiersze')
        po_wierszach(o);
    else if (o.rodzaj === 'seria')
        rysuj(o);
    else if (o.rodzaj === 'blad')
        po_bledzie(o);
};

function po_bledzie(o) {
    komunikat.textContent = 'Błąd strony: ' + o.opis;
    if (o.zrodlo === 'generuj') {
        nieaktualne(false);
        document.body.removeAttribute('aria-busy');
        document.body.dataset.wynik = o.id;
    }
}

function po_nacisnieciu(o) {
    komunikat.textContent = o.komunikat;
    performance.measure('komunikat', { start: 'nacisniecie-' + o.id, detail: { n: o.n, dlugosc: o.dlugosc } });
    performance.measure('rdzen', { start: performance.now() - o.msRdzenia, duration: o.msRdzenia });
    document.body.removeAttribute('aria-busy');
    nieaktualne(false);
    document.body.dataset.wynik = o.id;
    if (o.tabela === null) {
        tabela = null;
        $('plik').hidden = true;
        $('podglad').hidden = true;
        $('sekcja-wykresu').hidden = true;
        return;
    }
    tabela = {
        nacisniecie: o.id, forma: o.forma, plik: FORMY[o.forma].plik, szybkosc: o.szybkosc, n: o.n, m: o.m, dlugosc: o.dlugosc,
        bajty: o.tabela === 'cala' ? new Uint8Array(o.plik) : null,
    };
    $('pobierz').textContent = 'Pobierz ' + tabela.plik;
    $('plik').hidden = false;
    $('podglad').hidden = false;
    $('sekcja-wykresu').hidden = false;
    pokaz_podglad();
    rysuj(o);
}

// ---------------------------------------------------------------------------
// The download and the copy: exactly the bytes quorvel-cli writes.

$('pobierz').addEventListener('click', () => {
    if (tabela === null || tabela.nacisniecie !== ostatniaProsba)
        return;
    if (tabela.bajty !== null)
        pobierz_blob(new Blob([tabela.bajty], { type: 'text/plain' }), tabela.plik);
    else
        pobierz_w_kawalkach(tabela);
});

function pobierz_blob(blob, plik) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = plik;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 60000);
    stanPliku.textContent = 'Pobieranie ' + plik + ': ' + blob.size + ' bajtów';
}

// A table too long to hold is made again by a worker of its own, a piece at a
// time, and each piece is put away before the next is made: into the file
// the user picks where the browser can write one, else into a Blob. Any
// failure discards what was written, so no part of a table is ever left.
async function pobierz_w_kawalkach(t) {
    let zapis = null;
    if (typeof window.showSaveFilePicker === 'function') {
        try {
            const uchwyt = await window.showSaveFilePicker({
                suggestedName: t.plik,
                types: [{ description: 'Tabela', accept: { 'text/plain': [t.plik.slice(t.plik.lastIndexOf('.'))] } }],
            });
            zapis = await uchwyt.createWritable();
        } catch (blad) {
            if (blad && blad.name === 'AbortError') {
                stanPliku.textContent = 'Nie wybrano pliku: tabela nie została zapisana';
                return;
            }
            zapis = null;
        }
    }
    if (zapis === null && t.dlugosc > NAJWIEKSZY_BLOB) {
        stanPliku.textContent = 'Ta przeglądarka nie zapisze tabeli tej wielkości (' + t.dlugosc +
            ' bajtów): nie potrafi zapisywać pliku po kawałku. Użyj przeglądarki, która to potrafi ' +
            '(Chromium, Chrome, Edge), albo programu quorvel-cli.';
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
        pomocnik.postMessage({ rodzaj: 'kawalki', id: 1, szybkosc: t.szybkosc, n: t.n, m: t.m, forma: t.forma,
                               rozmiar: KAWALEK });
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
            stanPliku.textContent = 'Zapisywanie: ' + Math.floor(100 * zapisano / t.dlugosc) + '%';
        }
        if (zapisano !== t.dlugosc)
            throw new Error('the pieces came to ' + zapisano + ' bytes of ' + t.dlugosc);
        if (zapis !== null) {
            await zapis.close();
            stanPliku.textContent = 'Zapisano tabelę: ' + zapisano + ' bajtów';
        } else {
            pobierz_blob(new Blob([blob, ...czesci], { type: 'text/plain' }), t.plik);
        }
    } catch (blad) {
        if (zapis !== null)
            await zapis.abort().catch(() => {});
        stanPliku.textContent = 'Nie udało się zapisać tabeli: zabrakło miejsca lub pamięci przeglądarki';
    } finally {
        pomocnik.terminate();
    }
}

$('kopiuj').addEventListener('click', async () => {
    if (tabela === null || tabela.nacisniecie !== ostatniaProsba)
        return;
    if (tabela.bajty === null || tabela.dlugosc > NAJWIEKSZA_KOPIA) {
        stanPliku.textContent = 'Tabela jest za duża do schowka: pobierz ją przyciskiem „Pobierz ' + tabela.plik + '”';
        return;
    }
    // The text is ASCII: each byte is one character, CR LF included.
    const tekst = new TextDecoder('latin1').decode(tabela.bajty);
    try {
        await navigator.clipboard.writeText(tekst);
        stanPliku.textContent = 'Skopiowano tabelę do schowka: ' + tekst.length + ' znaków';
    } catch (blad) {
        stanPliku.textContent = 'Przeglądarka nie pozwoliła skopiować tabeli do schowka';
    }
});

// ---------------------------------------------------------------------------
// The preview: only the rows in sight are in the page. A list taller than a
// browser lays out is scrolled in proportion, a row per step at the finest.

const WIERSZ = 28; // px, as .tabela-podgladu [role=row] is high (1.75rem)
const NAJWYZSZA_LISTA = 8000000;
let wskazany = -1;
let prosbaWierszy = 0;

function ile_wierszy() {
    return tabela === null ? 0 : tabela.n + 1;
}

function wysokosc_wiersza() {
    return parseFloat(getComputedStyle(document.documentElement).fontSize) * 1.75 || WIERSZ;
}

function pokaz_podglad() {
    const w = wysokosc_wiersza();
    $('wysokosc').style.height = Math.min(ile_wierszy() * w, NAJWYZSZA_LISTA) + 'px';
    przewijanie.scrollTop = 0;
    wskazany = -1;
    $('opis-podgladu').textContent = 'Poziomy od 0 do ' + tabela.n + ' (' + ile_wierszy() + ' wierszy), ' +
        tabela.dlugosc + ' bajtów tekstu.';
    odswiez_wiersze();
}

// The first row in sight and how far down the rows are drawn.
function pierwszy_wiersz() {
    const w = wysokosc_wiersza();
    const wierszy = ile_wierszy();
    const wSkali = wierszy * w > NAJWYZSZA_LISTA;
    const widocznych = Math.ceil(przewijanie.clientHeight / w);
    if (!wSkali)
        return { pierwszy: Math.floor(przewijanie.scrollTop / w), gora: Math.floor(przewijanie.scrollTop / w) * w };
    const zakres = Math.max(1, przewijanie.scrollHeight - przewijanie.clientHeight);
    const pierwszy = Math.round(przewijanie.scrollTop / zakres * Math.max(0, wierszy - widocznych));
    return { pierwszy, gora: przewijanie.scrollTop };
}

function odswiez_wiersze() {
    if (tabela === null)
        return;
    const { pierwszy } = pierwszy_wiersz();
    const ile = Math.ceil(przewijanie.clientHeight / wysokosc_wiersza()) + 1;
    watek.postMessage({
        rodzaj: 'wiersze', id: ++prosbaWierszy, szybkosc: tabela.szybkosc, n: tabela.n, m: tabela.m,
        od: pierwszy, ile,
    });
}

function po_wierszach(o) {
    if (o.id !== prosbaWierszy || tabela === null)
        return;
    const { gora } = pierwszy_wiersz();
    const wiersze = $('wiersze');
    wiersze.style.top = gora + 'px';
    // Which press's table the rows are of, so that nobody reads an older one's.
    wiersze.dataset.nacisniecie = tabela.nacisniecie;
    const rzedy = [];
    for (let k = 0; k < o.ile; ++k) {
        const poziom = o.od + k;
        const rzad = document.createElement('div');
        rzad.setAttribute('role', 'row');
        rzad.dataset.poziom = poziom;
        if (poziom === wskazany)
            rzad.className = 'wskazany';
        const nastepny = poziom < tabela.n ? String(o.wartosci[k + 1] - o.wartosci[k]) : '—';
        for (const tekst of [String(poziom), String(o.wartosci[k]), nastepny]) {
            const komorka = document.createElement('span');
            komorka.setAttribute('role', 'cell');
            komorka.textContent = tekst;
            rzad.append(komorka);
        }
        rzedy.push(rzad);
    }
    wiersze.replaceChildren(...rzedy);
}

przewijanie.addEventListener('scroll', () => requestAnimationFrame(odswiez_wiersze), { passive: true });

$('skok').addEventListener('submit', e => {
    e.preventDefault();
    if (tabela === null)
        return;
    const tekst = $('poziom-skoku').value.trim();
    if (!/^[0-9]+$/.test(tekst) || Number(tekst) > tabela.n) {
        $('opis-podgladu').textContent = 'Podaj poziom od 0 do ' + tabela.n + '.';
        return;
    }
    const poziom = Number(tekst);
    const w = wysokosc_wiersza();
    const wierszy = ile_wierszy();
    wskazany = poziom;
    if (wierszy * w <= NAJWYZSZA_LISTA) {
        przewijanie.scrollTop = poziom * w;
    } else {
        const widocznych = Math.ceil(przewijanie.clientHeight / w);
        const zakres = przewijanie.scrollHeight - przewijanie.clientHeight;
        przewijanie.scrollTop = poziom / Math.max(1, wierszy - widocznych) * zakres;
    }
    $('opis-podgladu').textContent = 'Poziom ' + poziom + ' z ' + tabela.n + '.';
    odswiez_wiersze();
});

// ---------------------------------------------------------------------------
// The plot: XP against level from the worker's points (at most two a pixel).

let wykres = null;
let punkty = null;

function szerokosc_wykresu() {
    const sekcja = $('sekcja-wykresu');
    const ukryta = sekcja.hidden;
    sekcja.hidden = false;
    const szerokosc = Math.max(200, Math.floor($('wykres').clientWidth));
    sekcja.hidden = ukryta;
    return szerokosc;
}

const liczby = (u, wartosci) => wartosci.map(v => (v === null ? '' : v.toLocaleString('pl-PL')));

function skala_logarytmiczna() {
    return document.querySelector('input[name=skala]:checked').value === 'logarytmiczna';
}

function rysuj(o) {
    if (o && o.x)
        punkty = { x: o.x, y: o.y, szerokosc: o.x.length };
    if (punkty === null || tabela === null)
        return;
    const log = skala_logarytmiczna();
    // A logarithmic scale has no place for 0: those points are left out.
    const y = log ? Array.from(punkty.y, v => (v > 0 ? v : null)) : punkty.y;
    const dodatnie = log ? y.some(v => v !== null) : true;
    const poczatek = performance.now();
    let narysowany = false;
    if (wykres !== null)
        wykres.destroy();
    const pole = $('wykres');
    wykres = new uPlot({
        width: Math.max(200, pole.clientWidth),
        height: 300,
        pxAlign: 0, // a smooth curve rather than one snapped to whole pixels
        scales: { x: { time: false }, y: log ? { distr: 3 } : {} },
        axes: [{ label: 'Poziom', values: liczby }, { label: 'XP', size: 80, values: liczby }],
        legend: { show: false },
        cursor: { show: false },
        series: [{}, { label: 'XP', stroke: '#1f5fbf', width: 2, fill: log ? undefined : 'rgba(31,95,191,0.12)' }],
        // uPlot draws once its setup is done, after the constructor returns.
        hooks: { draw: [() => {
            if (!narysowany)
                performance.measure('wykres', { start: poczatek, detail: { punkty: punkty.x.length, log } });
            narysowany = true;
        }] },
    }, [punkty.x, y], pole);
    $('opis-wykresu').textContent = (tabela.n + 1 > punkty.x.length
        ? 'Najmniejsza i największa wartość z poziomów każdego piksela, ' + punkty.x.length + ' punktów. '
        : '') + (dodatnie ? '' : 'Wszystkie wartości to 0: na skali logarytmicznej nie ma czego pokazać.');
}

for (const przelacznik of document.querySelectorAll('input[name=skala]'))
    przelacznik.addEventListener('change', () => rysuj(null));

let ostatniaSzerokosc = 0;
new ResizeObserver(() => {
    const szerokosc = Math.floor($('wykres').clientWidth);
    if (tabela === null || szerokosc === ostatniaSzerokosc || szerokosc === 0)
        return;
    ostatniaSzerokosc = szerokosc;
    watek.postMessage({ rodzaj: 'seria', id: ostatniaProsba, szybkosc: tabela.szybkosc, n: tabela.n, m: tabela.m,
                        kubelki: Math.max(200, szerokosc) });
}).observe($('wykres'));

// ---------------------------------------------------------------------------
// The request in the address: ?speed=fast&levels=100&multiplier=3 fills the
// controls and presses, so a link makes the same table; each press is a new
// entry of the history, and Back and Forward press again.

function zapisz_adres() {
    const parametry = new URLSearchParams();
    if (rodzaj.value !== '')
        parametry.set('speed', rodzaj.value);
    parametry.set('levels', poziomy.value);
    parametry.set('multiplier', mnoznik.value);
    if (format.selectedIndex > 0)
        parametry.set('format', FORMY[format.selectedIndex].nazwa);
    const adres = '?' + parametry.toString();
    if (adres !== location.search)
        history.pushState(null, '', adres + location.hash);
}

function z_adresu() {
    const parametry = new URLSearchParams(location.search);
    if (!['speed', 'levels', 'multiplier'].some(p => parametry.has(p)))
        return false;
    const szybkosc = SLOWA_SZYBKOSCI.indexOf(parametry.get('speed'));
    rodzaj.selectedIndex = szybkosc + 1;
    poziomy.value = parametry.get('levels') ?? '';
    mnoznik.value = parametry.get('multiplier') ?? '';
    format.selectedIndex = Math.max(0, FORMY.findIndex(f => f.nazwa === parametry.get('format')));
    return true;
}

window.addEventListener('popstate', () => {
    if (z_adresu()) {
        nacisnij(false);
    } else {
        rodzaj.selectedIndex = 0;
        poziomy.value = '';
        mnoznik.value = '';
        format.selectedIndex = 0;
        document.body.dataset.prosba = document.body.dataset.wynik = ++ostatniaProsba;
        oczekujaca = null;
        nieaktualne(false);
        document.body.removeAttribute('aria-busy');
        komunikat.textContent = '';
        stanPliku.textContent = '';
        tabela = null;
        for (const id of ['plik', 'podglad', 'sekcja-wykresu'])
            $(id).hidden = true;
    }
});

// The list's items come from the table code; once they are in, the page is
// ready, and a request in the address presses.
function po_szybkosciach(o) {
    for (const s of o.lista) {
        const opcja = document.createElement('option');
        opcja.value = s.slowo;
        opcja.textContent = s.pozycja;
        opcja.title = s.wzor;
        rodzaj.append(opcja);
    }
    SLOWA_SZYBKOSCI = o.lista.map(s => s.slowo);
    FORMY = o.formy;
    for (const f of o.formy) {
        const opcja = document.createElement('option');
        opcja.value = f.nazwa;
        opcja.textContent = f.nazwa;
        format.append(opcja);
    }
    if (z_adresu())
        nacisnij(false);
    document.documentElement.dataset.gotowa = '1';
}

watek.postMessage({ rodzaj: 'szybkosci' });
