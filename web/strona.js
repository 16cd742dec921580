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

// The worker of the page's requests. A module's memory never shrinks, so a
// worker whose instance grew past ZWALNIAJ_OD bytes for a press is ended
// once it has answered, and a new one (with a memory of its own, small)
// takes the requests after it: the tab gives that memory back at once. A
// table of more bytes than that, once a press replaces it, is moved into the
// worker being ended rather than left for the page's garbage collector,
// which may not run for as long as the page is idle.
const ZWALNIAJ_OD = 64 * 1024 * 1024;
let watek = null;
function nowy_glowny_watek() {
    if (watek !== null)
        watek.terminate();
    watek = nowy_watek();
    watek.onmessage = odbierz;
}
nowy_glowny_watek();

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
    komunikat.textContent = t('generowanie');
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
    for (const id of ['podglad', 'sekcja-wykresu', 'brzegi'])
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

function odbierz(e) {
    const o = e.data;
    if (o.rodzaj === 'szybkosci') {
        po_szybkosciach(o);
        return;
    }
    if ((o.rodzaj === 'generuj' || (o.rodzaj === 'blad' && o.zrodlo === 'generuj')) && o.id === wTrakcie) {
        const stara = o.rodzaj === 'generuj' && o.id === ostatniaProsba && tabela !== null && tabela.bajty !== null &&
            tabela.bajty.byteLength > ZWALNIAJ_OD ? tabela.bajty.buffer : null;
        if (stara !== null) {
            tabela.bajty = null;
            watek.postMessage({ rodzaj: 'oddaj' }, [stara]);
        }
        if (o.pamiec > ZWALNIAJ_OD || stara !== null)
            nowy_glowny_watek();
        wTrakcie = 0;
        wyslij_oczekujaca();
    }
    // The plot's points are asked for the table shown, with its press's
    // number: drawn while that table is shown, even with a newer press on its
    // way, and never over the table of a press that has answered since.
    if (o.rodzaj === 'seria' || o.rodzaj === 'porownanie') {
        if (tabela !== null && o.id === tabela.nacisniecie)
            (o.rodzaj === 'seria' ? rysuj : po_porownaniu)(o);
        return;
    }
    if (o.id !== ostatniaProsba && o.rodzaj !== 'wiersze')
        return; // a newer press replaces what an older one made
    if (o.rodzaj === 'generuj')
        po_nacisnieciu(o);
    else if (o.rodzaj === 'postep')
        po_postepie(o);
    else if (o.rodzaj === 'wiersze')
        po_wierszach(o);
    else if (o.rodzaj === 'odczyt')
        po_odczycie(o);
    else if (o.rodzaj === 'blad')
        po_bledzie(o);
}

function po_bledzie(o) {
    komunikat.textContent = t('bladStrony') + o.opis;
    if (o.zrodlo === 'generuj') {
        nieaktualne(false);
        document.body.removeAttribute('aria-busy');
        document.body.dataset.wynik = o.id;
    }
}

// The field a refused press was refused for: marked, told why, and given
// the focus, so the user is at the place to put right. The Pawn bound is
// the level count's, and so is a table too large: fewer levels always fit.
const WINNE_POLE = {
    BRAK_SZYBKOSCI: 'rodzaj', ZLE_POZIOMY: 'poziomy', ZLY_MNOZNIK: 'mnoznik', ZA_DUZA: 'poziomy', ZA_DUZA_DLA_FORMY: 'poziomy',
};
const OPISY_POL = { rodzaj: '', poziomy: '', mnoznik: 'wskazowka' };

function oznacz_winne(wynik) {
    const winne = WINNE_POLE[wynik];
    for (const [id, opis] of Object.entries(OPISY_POL)) {
        const pole = $(id);
        if (id === winne) {
            pole.setAttribute('aria-invalid', 'true');
            pole.setAttribute('aria-describedby', (opis + ' komunikat').trim());
        } else {
            pole.removeAttribute('aria-invalid');
            if (opis)
                pole.setAttribute('aria-describedby', opis);
            else
                pole.removeAttribute('aria-describedby');
        }
    }
    if (winne)
        $(winne).focus();
}

// The press's message, in the module's own words in the page's language.
function tekst_komunikatu(o) {
    return o.komunikaty[jezyk] || o.komunikat;
}

let ostatniWynik = null;

function po_nacisnieciu(o) {
    ostatniWynik = o;
    komunikat.textContent = tekst_komunikatu(o);
    oznacz_winne(o.wynik);
    performance.measure('komunikat', { start: 'nacisniecie-' + o.id, detail: { n: o.n, dlugosc: o.dlugosc } });
    performance.measure('rdzen', { start: performance.now() - o.msRdzenia, duration: o.msRdzenia });
    document.body.removeAttribute('aria-busy');
    nieaktualne(false);
    document.body.dataset.wynik = o.id;
    if (o.tabela === null) {
        tabela = null;
        pokaz_brzegi(null);
        $('plik').hidden = true;
        $('podglad').hidden = true;
        $('sekcja-wykresu').hidden = true;
        return;
    }
    tabela = {
        nacisniecie: o.id, forma: o.forma, plik: FORMY[o.forma].plik, szybkosc: o.szybkosc, n: o.n, m: o.m, dlugosc: o.dlugosc,
        najwieksza: o.najwieksza, roznica: o.roznica, pierwszyDodatni: o.pierwszyDodatni,
        bajty: o.tabela === 'cala' ? new Uint8Array(o.plik) : null,
    };
    $('pobierz').textContent = t('pobierz', tabela.plik);
    pokaz_brzegi(tabela.bajty);
    $('plik').hidden = false;
    $('podglad').hidden = false;
    $('sekcja-wykresu').hidden = false;
    porownanie = null;
    kursor = -1;
    ++prosbaOdczytu;
    $('odczyt').textContent = '';
    delete $('odczyt').dataset.poziom;
    pokaz_podglad();
    rysuj(o);
    popros_o_porownanie();
    // A plot that changed its width while the press was made has its points
    // asked for again, for the width it has now.
    ostatniaSzerokosc = Math.floor($('wykres').clientWidth);
    if (o.kubelki !== kubelki_wykresu())
        popros_o_serie();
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
        pomocnik.postMessage({ rodzaj: 'kawalki', id: 1, szybkosc: tab.szybkosc, n: tab.n, m: tab.m, forma: tab.forma,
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

$('kopiuj').addEventListener('click', async () => {
    if (tabela === null || tabela.nacisniecie !== ostatniaProsba)
        return;
    if (tabela.bajty === null || tabela.dlugosc > NAJWIEKSZA_KOPIA) {
        stanPliku.textContent = t('zaDuzaDoSchowka', tabela.plik);
        return;
    }
    // The text is ASCII: each byte is one character, CR LF included.
    const tekst = new TextDecoder('latin1').decode(tabela.bajty);
    try {
        await navigator.clipboard.writeText(tekst);
        stanPliku.textContent = t('skopiowano', ile(tekst.length, ZNAKI[jezyk]));
    } catch (blad) {
        stanPliku.textContent = t('schowekOdmowil');
    }
});

// ---------------------------------------------------------------------------
// The page's own words (the messages of a press are the module's).

const TEKSTY = {
    pl: {
        generowanie: 'Generowanie…',
        opisPodgladu: (n, wierszy, dlugosc) => `Poziomy od 0 do ${liczba(n)} (${wierszy}), ${dlugosc} tekstu.`,
        poziomZ: (p, n) => `Poziom ${liczba(p)} z ${liczba(n)}.`,
        podajPoziom: n => `Podaj poziom od 0 do ${liczba(n)}.`,
        pobieranie: (plik, r) => `Pobieranie ${plik}: ${r}`,
        zapisano: r => `Zapisano tabelę: ${r}`,
        skopiowano: z => `Skopiowano tabelę do schowka: ${z}`,
        przegladarkaNieZapisze: r => `Ta przeglądarka nie zapisze tabeli tej wielkości, ${r}: nie potrafi ` +
            'zapisywać pliku po kawałku. Użyj przeglądarki, która to potrafi (Chromium, Chrome, Edge), albo ' +
            'programu quorvel-cli.',
        zapisywanie: p => `Zapisywanie: ${p}%`,
        poziom: 'Poziom',
        opisPunktow: p => `Najmniejsza i największa wartość z poziomów każdego piksela, ${ile(p, ['punkt', 'punkty', 'punktów'])}.`,
        wszystkieZera: 'Wszystkie wartości to 0: na skali logarytmicznej nie ma czego pokazać.',
        bladStrony: 'Błąd strony: ',
        pobierz: plik => `Pobierz ${plik}`,
        nieWybranoPliku: 'Nie wybrano pliku: tabela nie została zapisana',
        nieUdaloSie: 'Nie udało się zapisać tabeli: zabrakło miejsca lub pamięci przeglądarki',
        zaDuzaDoSchowka: plik => `Tabela jest za duża do schowka: pobierz ją przyciskiem „Pobierz ${plik}”`,
        schowekOdmowil: 'Przeglądarka nie pozwoliła skopiować tabeli do schowka',
        tytul: 'Quorvel: tabela punktów doświadczenia',
        opisStrony: 'Punkty doświadczenia każdego poziomu, od 0 do najwyższego, jako jedna deklaracja tablicy Pawn.',
        etykietaRodzaju: 'Rodzaj bicia expa', nieWybrano: '(nie wybrano)', etykietaPoziomow: 'Ile leveli',
        etykietaMnoznika: 'Mnożnik', wskazowka: 'Liczba całkowita', etykietaCelu: 'XP na najwyższym poziomie',
        generuj: 'Generuj Tabele', postep: 'Postęp', kopiuj: 'Kopiuj', brzegi: 'Początek i koniec pliku',
        podglad: 'Podgląd', przejdzDo: 'Przejdź do poziomu', przejdz: 'Przejdź', doNastepnego: 'XP do następnego',
        wykres: 'Wykres', skala: 'Skala XP', liniowa: 'liniowa', logarytmiczna: 'logarytmiczna',
        opisWykresu: 'Wykres XP od poziomu',
        slowaWzoru: ['poziom', 'mnożnik'],
        najwyzszyPoziom: (m, p) => `Najwyższy poziom przy mnożniku ${liczba(m)}: ${liczba(p)}`,
        najwiekszyMnoznik: (n, m) => `Największy mnożnik dla poziomu ${liczba(n)}: ${liczba(m)}`,
        propozycja: (m, xp) => `Mnożnik ${liczba(m)}: ${liczba(xp)} XP`,
        uzyj: 'Użyj',
        nieuzyte: (k, w) => `Adres: nie można użyć ${k}=„${w}”.`,
        porownaj: 'Porównaj prędkości',
        pozaZakresem: s => `${s}: wartości ponad 2147483647`,
        etykietaGodzin: 'XP na godzinę', godzinDoPoziomu: 'Godzin do poziomu',
        podajXpNaGodzine: 'Podaj XP na godzinę: liczbę większą od 0.',
        godziny: h => `${h} godz.`,
        odczyt: (p, v, d, h) => `Poziom ${liczba(p)}: ${liczba(v)} XP, ` +
            (d === null ? 'ostatni poziom' : `${liczba(d)} XP do następnego`) + (h === null ? '' : `, ${h} godz.`),
    },
    en: {
        generowanie: 'Generating…',
        opisPodgladu: (n, wierszy, dlugosc) => `Levels 0 to ${liczba(n)} (${wierszy}), ${dlugosc} of text.`,
        poziomZ: (p, n) => `Level ${liczba(p)} of ${liczba(n)}.`,
        podajPoziom: n => `Enter a level from 0 to ${liczba(n)}.`,
        pobieranie: (plik, r) => `Downloading ${plik}: ${r}`,
        zapisano: r => `Table saved: ${r}`,
        skopiowano: z => `Table copied to the clipboard: ${z}`,
        przegladarkaNieZapisze: r => `This browser cannot save a table of this size, ${r}: it cannot write a file ` +
            'a piece at a time. Use a browser that can (Chromium, Chrome, Edge), or the quorvel-cli program.',
        zapisywanie: p => `Saving: ${p}%`,
        poziom: 'Level',
        opisPunktow: p => `The lowest and highest value of each pixel's levels, ${ile(p, ['point', 'points', 'points'])}.`,
        wszystkieZera: 'Every value is 0: a logarithmic scale has nothing to show.',
        bladStrony: 'Page error: ',
        pobierz: plik => `Download ${plik}`,
        nieWybranoPliku: 'No file chosen: the table was not saved',
        nieUdaloSie: 'The table could not be saved: the browser ran out of space or memory',
        zaDuzaDoSchowka: plik => `The table is too large for the clipboard: download it with “Download ${plik}”`,
        schowekOdmowil: 'The browser did not allow copying the table to the clipboard',
        tytul: 'Quorvel: experience points table',
        opisStrony: 'The experience points of every level, from 0 to the highest, as one Pawn array declaration.',
        etykietaRodzaju: 'Levelling speed', nieWybrano: '(none chosen)', etykietaPoziomow: 'Highest level',
        etykietaMnoznika: 'Multiplier', wskazowka: 'Whole number', etykietaCelu: 'XP at the highest level',
        generuj: 'Generate table', postep: 'Progress', kopiuj: 'Copy', brzegi: 'Start and end of the file',
        podglad: 'Preview', przejdzDo: 'Go to level', przejdz: 'Go', doNastepnego: 'XP to next',
        wykres: 'Plot', skala: 'XP scale', liniowa: 'linear', logarytmiczna: 'logarithmic',
        opisWykresu: 'Plot of XP by level',
        slowaWzoru: ['level', 'multiplier'],
        najwyzszyPoziom: (m, p) => `Highest level with multiplier ${liczba(m)}: ${liczba(p)}`,
        najwiekszyMnoznik: (n, m) => `Largest multiplier for level ${liczba(n)}: ${liczba(m)}`,
        propozycja: (m, xp) => `Multiplier ${liczba(m)}: ${liczba(xp)} XP`,
        uzyj: 'Use',
        nieuzyte: (k, w) => `Address: ${k}=“${w}” could not be used.`,
        porownaj: 'Compare speeds',
        pozaZakresem: s => `${s}: values above 2147483647`,
        etykietaGodzin: 'XP per hour', godzinDoPoziomu: 'Hours to level',
        podajXpNaGodzine: 'Enter XP per hour: a number above 0.',
        godziny: h => `${h} h`,
        odczyt: (p, v, d, h) => `Level ${liczba(p)}: ${liczba(v)} XP, ` +
            (d === null ? 'the last level' : `${liczba(d)} XP to the next`) + (h === null ? '' : `, ${h} h`),
    },
};

// The page's language: the address's lang=, else the browser's (Polish for
// any Polish, English for anything else). The files are the same bytes in both.
function jezyk_z_adresu() {
    const z = new URLSearchParams(location.search).get('lang');
    if (z === 'pl' || z === 'en')
        return z;
    return /^pl\b/i.test(navigator.language || '') ? 'pl' : 'en';
}

function ustaw_jezyk(j) {
    jezyk = j;
    document.documentElement.lang = j;
    formatLiczb = new Intl.NumberFormat(LOKALE[j]);
    formatUlamkow = new Intl.NumberFormat(LOKALE[j], { minimumFractionDigits: 1, maximumFractionDigits: 1 });
    regulyLiczby = new Intl.PluralRules(LOKALE[j]);
    document.title = t('tytul');
    for (const e of document.querySelectorAll('[data-t]'))
        e.textContent = t(e.dataset.t);
    for (const e of document.querySelectorAll('[data-t-aria]'))
        e.setAttribute('aria-label', t(e.dataset.tAria));
    for (const b of document.querySelectorAll('.jezyk'))
        b.setAttribute('aria-pressed', String(b.dataset.jezyk === j));
    if (ostatniWynik !== null && ostatniWynik.id === Number(document.body.dataset.wynik))
        komunikat.textContent = tekst_komunikatu(ostatniWynik);
    if (tabela !== null) {
        $('pobierz').textContent = t('pobierz', tabela.plik);
        opisz_podglad();
        uloz_kolumny();
        odswiez_wiersze();
        rysuj(null);
        if (kursor >= 0)
            odczytaj(kursor);
    }
    if ($('blad-godzin').textContent !== '')
        $('blad-godzin').textContent = t('podajXpNaGodzine');
    if (LISTA.length)
        pomoc();
}

function t(klucz, ...argumenty) {
    const w = TEKSTY[jezyk][klucz];
    return typeof w === 'function' ? w(...argumenty) : w;
}

// ---------------------------------------------------------------------------
// Numbers and sizes as the page's language writes them.

let jezyk = 'pl';
const LOKALE = { pl: 'pl-PL', en: 'en-US' };
let formatLiczb = new Intl.NumberFormat(LOKALE.pl);
let formatUlamkow = new Intl.NumberFormat(LOKALE.pl, { minimumFractionDigits: 1, maximumFractionDigits: 1 });
let regulyLiczby = new Intl.PluralRules(LOKALE.pl);

const liczba = v => formatLiczb.format(v);

// A count with the noun in the form its number takes: formy = [one, few, many].
function ile(n, formy) {
    const r = regulyLiczby.select(n);
    return liczba(n) + ' ' + (r === 'one' ? formy[0] : r === 'few' ? formy[1] : formy[2]);
}

const BAJTY = { pl: ['bajt', 'bajty', 'bajtów'], en: ['byte', 'bytes', 'bytes'] };
const WIERSZE = { pl: ['wiersz', 'wiersze', 'wierszy'], en: ['row', 'rows', 'rows'] };
const ZNAKI = { pl: ['znak', 'znaki', 'znaków'], en: ['character', 'characters', 'characters'] };

// A size: bytes up to 999, else kB, MB or GB (powers of 1000) with one
// decimal, and the exact count beside it.
function rozmiar(b) {
    if (b < 1000)
        return ile(b, BAJTY[jezyk]);
    const [dzielnik, jednostka] = b < 1e6 ? [1e3, 'kB'] : b < 1e9 ? [1e6, 'MB'] : [1e9, 'GB'];
    return formatUlamkow.format(Math.floor(b / dzielnik * 10) / 10) + ' ' + jednostka + ' (' + ile(b, BAJTY[jezyk]) + ')';
}

// ---------------------------------------------------------------------------
// The preview: a grid of only the rows in sight. The first row shown is kept
// as a whole number of its own, never worked back out of the scroll position,
// so any of 2147483647 levels can be put in view exactly; a list taller than
// a browser lays out is scrolled in proportion.

const NAJWYZSZA_LISTA = 8000000;
let wskazany = -1;
let prosbaWierszy = 0;
let pierwszy = 0;
// The scroll position the page set itself, with the first row it stands for.
let ustawionePrzewiniecie = null;
// Lines a row takes: 1 with the columns side by side, else one a column.
let linieWiersza = 1;

function ile_wierszy() {
    return tabela === null ? 0 : tabela.n + 1;
}

function rem() {
    return parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
}

function wysokosc_wiersza() {
    return 1.75 * rem() * linieWiersza;
}

function wysokosc_naglowka() {
    return $('naglowki').offsetHeight;
}

function widocznych() {
    return Math.max(1, Math.floor((przewijanie.clientHeight - wysokosc_naglowka()) / wysokosc_wiersza()));
}

function najwyzszy_pierwszy() {
    return Math.max(0, ile_wierszy() - widocznych());
}

function w_skali() {
    return ile_wierszy() * wysokosc_wiersza() > NAJWYZSZA_LISTA;
}

// The XP per hour of the field (null: empty or not a number above 0).
function xp_na_godzine() {
    const tekst = $('xp-na-godzine').value.trim().replace(',', '.');
    if (!/^[0-9]+(\.[0-9]+)?$/.test(tekst) || Number(tekst) <= 0)
        return null;
    return Number(tekst);
}

// The hours to reach a level of v XP, one decimal (null: no XP per hour).
function godziny(v) {
    const naGodzine = xp_na_godzine();
    return naGodzine === null ? null : formatUlamkow.format(v / naGodzine);
}

// The columns' texts of level i (v its value, vNastepny the next level's),
// and the hours to it where an XP per hour is given.
function komorki(i, v, vNastepny) {
    const teksty = [liczba(i), liczba(v), i < tabela.n ? liczba(vNastepny - v) : '—'];
    const h = godziny(v);
    if (h !== null)
        teksty.push(h);
    return teksty;
}

$('xp-na-godzine').addEventListener('input', () => {
    po_godzinach();
    zapisz_widok();
});

// The field's XP per hour told wrong, or shown in the preview and the reading.
function po_godzinach() {
    const pole = $('xp-na-godzine');
    const zle = pole.value.trim() !== '' && xp_na_godzine() === null;
    $('blad-godzin').textContent = zle ? t('podajXpNaGodzine') : '';
    if (zle)
        pole.setAttribute('aria-invalid', 'true');
    else
        pole.removeAttribute('aria-invalid');
    $('naglowek-godzin').hidden = xp_na_godzine() === null;
    if (tabela === null)
        return;
    uloz_kolumny();
    odswiez_wiersze();
    if (kursor >= 0)
        odczytaj(kursor);
}

// Side by side when the widest text of each column fits its share of the
// width; else two a line (level beside XP, above what is to the next level
// beside the hours), where that fits; else one line a column. Either way no
// number is ever cut.
function uloz_kolumny() {
    if (tabela === null)
        return;
    const miara = $('miara');
    const szerokosc = tekst => {
        miara.textContent = tekst;
        return miara.getBoundingClientRect().width;
    };
    const najszersze = komorki(tabela.n, tabela.najwieksza, tabela.najwieksza);
    if (tabela.n > 0)
        najszersze[2] = liczba(tabela.roznica);
    $('naglowek-godzin').hidden = najszersze.length < 4;
    const margines = 2 * 0.5 * rem() + 2;
    // A header wraps between its words, never inside one.
    miara.classList.add('naglowek');
    const slowa = [...document.querySelectorAll('#naglowki [role=columnheader]')].filter(e => !e.hidden)
        .map(e => Math.max(...e.textContent.split(/\s+/).map(szerokosc)));
    miara.classList.remove('naglowek');
    const kolumny = najszersze.map((tekst, k) => Math.ceil(Math.max(szerokosc(tekst), slowa[k] || 0) + margines));
    const dostepne = $('wiersze').clientWidth || przewijanie.clientWidth;
    // The width of each of the grid's columns with naLinie cells a line.
    const siatka = naLinie => kolumny.slice(0, naLinie)
        .map((_, k) => Math.max(...kolumny.filter((_, j) => j % naLinie === k)));
    const miesci = naLinie => siatka(naLinie).reduce((a, b) => a + b, 0) <= dostepne;
    let naLinie = kolumny.length;
    if (!miesci(naLinie))
        naLinie = miesci(2) ? 2 : 1;
    const linie = Math.ceil(kolumny.length / naLinie);
    przewijanie.style.setProperty('--kolumny', naLinie > 1
        ? siatka(naLinie).map(k => `minmax(${k}px, 1fr)`).join(' ') : '1fr');
    przewijanie.classList.toggle('waskie', linie > 1);
    przewijanie.style.setProperty('--linie', linie);
    przewijanie.setAttribute('aria-colcount', kolumny.length);
    if (linie !== linieWiersza) {
        linieWiersza = linie;
        ustaw_wysokosc();
        ustaw_pierwszy(pierwszy);
    }
}

function ustaw_wysokosc() {
    $('wysokosc').style.height = Math.min(ile_wierszy() * wysokosc_wiersza(), NAJWYZSZA_LISTA) + 'px';
}

function pokaz_podglad() {
    linieWiersza = 0; // laid out afresh
    przewijanie.setAttribute('aria-rowcount', ile_wierszy() + 1);
    wskazany = -1;
    pierwszy = 0;
    opisz_podglad();
    uloz_kolumny();
    ustaw_pierwszy(0);
}

function opisz_podglad() {
    $('opis-podgladu').textContent = t('opisPodgladu', tabela.n, ile(ile_wierszy(), WIERSZE[jezyk]),
                                       rozmiar(tabela.dlugosc));
}

// Puts row p at the top (as far as the list goes) and the scroll bar where it stands for.
function ustaw_pierwszy(p) {
    pierwszy = Math.max(0, Math.min(p, najwyzszy_pierwszy()));
    const zakres = przewijanie.scrollHeight - przewijanie.clientHeight;
    przewijanie.scrollTop = w_skali()
        ? (najwyzszy_pierwszy() === 0 ? 0 : pierwszy / najwyzszy_pierwszy() * zakres)
        : pierwszy * wysokosc_wiersza();
    ustawionePrzewiniecie = przewijanie.scrollTop;
    odswiez_wiersze();
}

// A level into view, scrolling only as far as needed.
function w_widoku(p) {
    if (p < pierwszy)
        ustaw_pierwszy(p);
    else if (p >= pierwszy + widocznych())
        ustaw_pierwszy(p - widocznych() + 1);
    else
        odswiez_wiersze();
}

przewijanie.addEventListener('scroll', () => {
    if (tabela === null || przewijanie.scrollTop === ustawionePrzewiniecie)
        return;
    ustawionePrzewiniecie = null;
    const zakres = Math.max(1, przewijanie.scrollHeight - przewijanie.clientHeight);
    pierwszy = w_skali()
        ? Math.round(przewijanie.scrollTop / zakres * najwyzszy_pierwszy())
        : Math.floor(przewijanie.scrollTop / wysokosc_wiersza());
    pierwszy = Math.max(0, Math.min(pierwszy, najwyzszy_pierwszy()));
    requestAnimationFrame(odswiez_wiersze);
}, { passive: true });

function odswiez_wiersze() {
    if (tabela === null)
        return;
    watek.postMessage({
        rodzaj: 'wiersze', id: ++prosbaWierszy, szybkosc: tabela.szybkosc, n: tabela.n, m: tabela.m,
        od: pierwszy, ile: widocznych() + 2,
    });
}

function po_wierszach(o) {
    if (o.id !== prosbaWierszy || tabela === null)
        return;
    const wiersze = $('wiersze');
    const w = wysokosc_wiersza();
    wiersze.style.top = (wysokosc_naglowka() + (w_skali() ? przewijanie.scrollTop : o.od * w)) + 'px';
    // Which press's table the rows are of, so that nobody reads an older one's.
    wiersze.dataset.nacisniecie = tabela.nacisniecie;
    const rzedy = [];
    for (let k = 0; k < o.ile; ++k) {
        const poziom = o.od + k;
        const rzad = document.createElement('div');
        rzad.setAttribute('role', 'row');
        rzad.setAttribute('aria-rowindex', poziom + 2); // the header is row 1
        rzad.dataset.poziom = poziom;
        if (poziom === wskazany) {
            rzad.className = 'wskazany';
            rzad.id = 'wiersz-wskazany';
            rzad.setAttribute('aria-selected', 'true');
        }
        for (const tekst of komorki(poziom, o.wartosci[k], o.wartosci[k + 1])) {
            const komorka = document.createElement('span');
            komorka.setAttribute('role', 'gridcell');
            komorka.textContent = tekst;
            rzad.append(komorka);
        }
        rzedy.push(rzad);
    }
    wiersze.replaceChildren(...rzedy);
    if (rzedy.some(r => r.id === 'wiersz-wskazany'))
        przewijanie.setAttribute('aria-activedescendant', 'wiersz-wskazany');
    else
        przewijanie.removeAttribute('aria-activedescendant');
}

// The keyboard in the grid: the arrows a level, Page Up and Down a screen,
// Home and End the ends; the level moved to is highlighted.
przewijanie.addEventListener('keydown', e => {
    if (tabela === null)
        return;
    const od = wskazany >= 0 ? wskazany : pierwszy;
    const krok = { ArrowDown: 1, ArrowUp: -1, PageDown: widocznych(), PageUp: -widocznych() }[e.key];
    let cel;
    if (krok !== undefined)
        cel = wskazany >= 0 ? od + krok : od;
    else if (e.key === 'Home')
        cel = 0;
    else if (e.key === 'End')
        cel = tabela.n;
    else
        return;
    e.preventDefault();
    wskazany = Math.max(0, Math.min(cel, tabela.n));
    $('opis-podgladu').textContent = t('poziomZ', wskazany, tabela.n);
    w_widoku(wskazany);
});

function blad_skoku(tekst) {
    const pole = $('poziom-skoku');
    $('blad-skoku').textContent = tekst;
    if (tekst === '') {
        pole.removeAttribute('aria-invalid');
    } else {
        pole.setAttribute('aria-invalid', 'true');
        pole.focus();
    }
}

$('skok').addEventListener('submit', e => {
    e.preventDefault();
    if (tabela === null)
        return;
    const tekst = $('poziom-skoku').value.trim();
    if (!/^[0-9]+$/.test(tekst) || Number(tekst) > tabela.n) {
        wskazany = -1;
        blad_skoku(t('podajPoziom', tabela.n));
        odswiez_wiersze();
        return;
    }
    blad_skoku('');
    wskazany = Number(tekst);
    ustaw_pierwszy(wskazany);
    $('opis-podgladu').textContent = t('poziomZ', wskazany, tabela.n);
});

new ResizeObserver(() => uloz_kolumny()).observe(przewijanie);

// ---------------------------------------------------------------------------
// The plot: XP against level from the worker's points (at most two a pixel).
// Its colours are the page's (light or dark); its ticks are whole numbers,
// spaced by the width of their widest label, so no two labels ever meet.

let wykres = null;
let punkty = null;
// Every speed's points for the table shown, when the plot compares them
// (null: not asked for this table), and the level the plot's reading is at
// (-1: none).
let porownanie = null;
let kursor = -1;
let prosbaOdczytu = 0;
const porownaj = $('porownaj');

// The plot's points for its width as it stands: at most two a pixel.
function kubelki_wykresu() {
    return Math.max(200, Math.floor($('wykres').clientWidth));
}

function szerokosc_wykresu() {
    const sekcja = $('sekcja-wykresu');
    const ukryta = sekcja.hidden;
    sekcja.hidden = false;
    const kubelki = kubelki_wykresu();
    sekcja.hidden = ukryta;
    return kubelki;
}

const CZCIONKA_OSI = '12px system-ui, "DejaVu Sans", sans-serif';
const CZCIONKA_OPISU = 'bold 13px system-ui, "DejaVu Sans", sans-serif';
const miaraWykresu = document.createElement('canvas').getContext('2d');
function szerokosc_napisu(tekst) {
    miaraWykresu.font = CZCIONKA_OSI;
    return miaraWykresu.measureText(tekst).width;
}

// 1, 2, 5, 10, 20, 50 … : steps of whole levels and whole XP only.
const CALKOWITE = [];
for (let potega = 1; potega <= 1e10; potega *= 10)
    CALKOWITE.push(potega, 2 * potega, 5 * potega);

function skala_logarytmiczna() {
    return document.querySelector('input[name=skala]:checked').value === 'logarytmiczna';
}

function kolory() {
    const s = getComputedStyle(document.documentElement);
    const k = n => s.getPropertyValue(n).trim();
    return { linia: k('--wykres-linia'), wypelnienie: k('--wykres-wypelnienie'), osie: k('--tekst'), siatka: k('--siatka'),
             inne: [k('--wykres-inna-1'), k('--wykres-inna-2')] };
}

// The level axis's ticks: whole levels, a step of 1, 2 or 5 times a power
// of ten, the smallest that leaves the widest label and a gap between two
// ticks; where not even two fit, the first level alone.
function podzialki_poziomow(u, os, min, max) {
    const szerokosc = u.bbox.width / uPlot.pxRatio || u.width;
    const odstep = szerokosc_napisu(liczba(Math.round(max))) + 12;
    const rozpietosc = Math.max(1, max - min);
    const krok = CALKOWITE.find(k => k / rozpietosc * szerokosc >= odstep);
    if (krok === undefined)
        return [Math.ceil(min)];
    const podzialki = [];
    for (let v = Math.ceil(min / krok) * krok; v <= max; v += krok)
        podzialki.push(v);
    return podzialki.length > 0 ? podzialki : [Math.ceil(min)];
}

const czy_potega_10 = v => v > 0 && Math.abs(Math.log10(v) - Math.round(Math.log10(v))) < 1e-9;

function rysuj(o) {
    if (o && o.x)
        punkty = { x: o.x, y: o.y, szerokosc: o.x.length };
    if (punkty === null || tabela === null)
        return;
    const log = skala_logarytmiczna();
    // A logarithmic scale has no place for 0: those points are left out, and
    // the level axis starts at the first level above 0.
    const y = log ? Array.from(punkty.y, v => (v > 0 ? v : null)) : punkty.y;
    const pierwszyDodatni = log ? tabela.pierwszyDodatni : 0;
    const dodatnie = !log || pierwszyDodatni >= 0;
    const najwiekszaY = punkty.y.length ? punkty.y[punkty.y.length - 1] : 0;
    const zakresX = [dodatnie ? pierwszyDodatni : 0, Math.max(tabela.n, (dodatnie ? pierwszyDodatni : 0) + 1)];
    const k = kolory();
    // The chosen speed alone, or every speed in the list's order, the others
    // fainter; a speed whose values do not fit a Pawn cell is only named.
    const bezZer = w => (log ? Array.from(w, v => (v > 0 ? v : null)) : w);
    let dane = [punkty.x, y];
    let serie = [{ label: LISTA[tabela.szybkosc - 1].pozycja, stroke: k.linia, width: 2,
                   fill: log ? undefined : k.wypelnienie }];
    const legenda = [];
    if (porownaj.checked && porownanie !== null && porownanie.nacisniecie === tabela.nacisniecie) {
        const tabele = [];
        serie = [];
        let inna = 0;
        porownanie.serie.forEach((p, i) => {
            const wybrana = i + 1 === tabela.szybkosc;
            const kolor = wybrana ? k.linia : k.inne[inna++ % k.inne.length];
            const nazwa = LISTA[i].pozycja;
            if (p.x.length === 0) {
                legenda.push([t('pozaZakresem', nazwa), null]);
                return;
            }
            legenda.push([nazwa, kolor]);
            tabele.push([p.x, bezZer(p.y)]);
            serie.push({ label: nazwa, stroke: kolor, width: wybrana ? 2 : 1.5, spanGaps: true,
                         fill: wybrana && !log ? k.wypelnienie : undefined });
        });
        dane = uPlot.join(tabele);
    }
    pokaz_legende(legenda);
    const etykiety = { x: [], y: [] };
    const opisz = (os, formatuj) => (u, podzialki) => {
        const teksty = podzialki.map(v => (v === null ? '' : formatuj(v)));
        etykiety[os] = podzialki.map((v, i) => [v, teksty[i]]).filter(([, tekst]) => tekst !== '');
        return teksty;
    };
    const poczatek = performance.now();
    let narysowany = false;
    if (wykres !== null)
        wykres.destroy();
    const pole = $('wykres');
    const os = { font: CZCIONKA_OSI, labelFont: CZCIONKA_OPISU, stroke: k.osie, grid: { stroke: k.siatka, width: 1 },
                 ticks: { stroke: k.siatka, width: 1 } };
    wykres = new uPlot({
        width: Math.max(120, pole.clientWidth),
        height: 300,
        pxAlign: 0, // a smooth curve rather than one snapped to whole pixels
        scales: {
            x: { time: false, range: () => zakresX },
            y: log
                ? { distr: 3, log: 10, range: (u, min, max) => (dodatnie ? uPlot.rangeLog(min, max, 10, true) : [1, 10]) }
                : { range: (u, min, max) => (max > 0 ? uPlot.rangeNum(0, max, 0.05, true) : [0, 1]) },
        },
        axes: [
            { ...os, label: t('poziom'), splits: podzialki_poziomow, values: opisz('x', liczba) },
            { ...os, label: 'XP', incrs: CALKOWITE, space: 30,
              size: (u, wartosci) => Math.ceil(Math.max(24, ...(wartosci || []).map(szerokosc_napisu))) + 18,
              values: opisz('y', v => (!log || czy_potega_10(v) ? liczba(v) : '')) },
        ],
        legend: { show: false },
        // A line at the level read out: where the pointer is, or where the
        // arrow keys moved it.
        cursor: { show: true, x: true, y: false, points: { show: false }, drag: { x: false, y: false, setScale: false } },
        series: [{}, ...serie],
        // uPlot draws once its setup is done, after the constructor returns.
        hooks: { setCursor: [u => {
            if (ustawiamKursor || u.cursor.left == null || u.cursor.left < 0)
                return;
            odczytaj(Math.max(0, Math.min(tabela.n, Math.round(u.posToVal(u.cursor.left, 'x')))));
        }], ready: [u => {
            if (kursor >= 0)
                postaw_kursor(u);
        }], draw: [u => {
            pole.dataset.serie = JSON.stringify(u.series.slice(1).map(s => s.label));
            // Where each tick's label stands, in CSS pixels, for whoever checks them.
            pole.dataset.etykietyX = JSON.stringify(etykiety.x.map(([v, tekst]) => {
                const srodek = u.valToPos(v, 'x');
                return [v, srodek - szerokosc_napisu(tekst) / 2, srodek + szerokosc_napisu(tekst) / 2];
            }));
            pole.dataset.etykietyY = JSON.stringify(etykiety.y.map(([v]) => {
                const srodek = u.valToPos(v, 'y');
                return [v, srodek - 7, srodek + 7];
            }));
            pole.dataset.zakresX = zakresX.join(' ');
            if (!narysowany)
                performance.measure('wykres', { start: poczatek, detail: { punkty: punkty.x.length, log } });
            narysowany = true;
        }] },
    }, dane, pole);
    $('opis-wykresu').textContent = (tabela.n + 1 > punkty.x.length ? t('opisPunktow', punkty.x.length) + ' ' : '') +
        (dodatnie ? '' : t('wszystkieZera'));
}

for (const przelacznik of document.querySelectorAll('input[name=skala]')) {
    przelacznik.addEventListener('change', () => {
        rysuj(null);
        zapisz_widok();
    });
}

function pokaz_legende(legenda) {
    const lista = $('legenda');
    lista.hidden = legenda.length === 0;
    lista.replaceChildren(...legenda.map(([tekst, kolor]) => {
        const pozycja = document.createElement('li');
        if (kolor !== null) {
            const probka = document.createElement('span');
            probka.className = 'probka';
            probka.setAttribute('aria-hidden', 'true');
            probka.style.background = kolor;
            pozycja.append(probka);
        }
        pozycja.append(tekst);
        return pozycja;
    }));
}

// Every speed's points, for the table shown and the plot's width.
function popros_o_porownanie() {
    if (tabela === null || !porownaj.checked)
        return;
    watek.postMessage({ rodzaj: 'porownanie', id: tabela.nacisniecie, n: tabela.n, m: tabela.m,
                        kubelki: kubelki_wykresu() });
}

// The chosen speed's points, for the table shown and the plot's width.
function popros_o_serie() {
    watek.postMessage({ rodzaj: 'seria', id: tabela.nacisniecie, szybkosc: tabela.szybkosc, n: tabela.n, m: tabela.m,
                        kubelki: kubelki_wykresu() });
}

function po_porownaniu(o) {
    if (tabela === null)
        return;
    porownanie = { nacisniecie: tabela.nacisniecie, serie: o.serie };
    rysuj(null);
}

porownaj.addEventListener('change', () => {
    po_porownaj();
    zapisz_widok();
});

function po_porownaj() {
    if (porownaj.checked && (porownanie === null || tabela === null || porownanie.nacisniecie !== tabela.nacisniecie))
        popros_o_porownanie();
    else
        rysuj(null);
}

// The plot's reading: a level's XP, the XP to the next and the hours to it,
// in a status region beside the plot; the arrows move it a pixel's worth of
// levels (at least one), Page Up and Down ten times that, Home and End to
// the ends.
let ustawiamKursor = false;

function odczytaj(poziom) {
    if (tabela === null)
        return;
    kursor = poziom;
    watek.postMessage({ rodzaj: 'odczyt', id: ostatniaProsba, nr: ++prosbaOdczytu, szybkosc: tabela.szybkosc,
                        n: tabela.n, m: tabela.m, poziom });
}

function po_odczycie(o) {
    if (o.nr !== prosbaOdczytu || tabela === null)
        return;
    $('odczyt').textContent = t('odczyt', o.poziom, o.v, o.vNastepny === null ? null : o.vNastepny - o.v, godziny(o.v));
    $('odczyt').dataset.poziom = o.poziom;
}

function postaw_kursor(u) {
    ustawiamKursor = true;
    try {
        u.setCursor({ left: u.valToPos(kursor, 'x'), top: u.over.clientHeight / 2 });
    } finally {
        ustawiamKursor = false;
    }
}

$('wykres').addEventListener('keydown', e => {
    if (tabela === null || wykres === null)
        return;
    const szerokosc = Math.max(1, wykres.over.clientWidth);
    const krok = Math.max(1, Math.ceil((tabela.n + 1) / szerokosc));
    const od = kursor >= 0 ? kursor : 0;
    const ruch = { ArrowRight: krok, ArrowUp: krok, ArrowLeft: -krok, ArrowDown: -krok,
                   PageUp: 10 * krok, PageDown: -10 * krok }[e.key];
    let cel;
    if (ruch !== undefined)
        cel = kursor >= 0 ? od + ruch : 0;
    else if (e.key === 'Home')
        cel = 0;
    else if (e.key === 'End')
        cel = tabela.n;
    else
        return;
    e.preventDefault();
    odczytaj(Math.max(0, Math.min(cel, tabela.n)));
    postaw_kursor(wykres);
});
matchMedia('(prefers-color-scheme: dark)').addEventListener('change', () => rysuj(null));
// A zoom that leaves the plot as wide in CSS pixels (the page is narrower
// than the window) or a screen of another density changes no width to
// observe: the plot is drawn again at the new ratio, which uPlot has taken
// by the time it tells of it, else it stays scaled from the old one.
window.addEventListener('dppxchange', () => rysuj(null));

let ostatniaSzerokosc = 0;
new ResizeObserver(() => {
    const szerokosc = Math.floor($('wykres').clientWidth);
    if (tabela === null || szerokosc === ostatniaSzerokosc || szerokosc === 0)
        return;
    ostatniaSzerokosc = szerokosc;
    popros_o_serie();
    popros_o_porownanie();
}).observe($('wykres'));

// ---------------------------------------------------------------------------
// Help in choosing a curve: the chosen speed's formula, the largest level
// and multiplier whose values fit a Pawn cell, and the multipliers that end
// the table nearest an XP asked for. Worked out in whole numbers (BigInt)
// from the speeds' constant and power, as the table code has them.

let LISTA = [];
const MAKS = 2147483647n;
const NAJWIECEJ_POZIOMOW = 2147483646n;

const calkowita = tekst => (/^[0-9]+$/.test(tekst.trim()) ? BigInt(tekst.trim()) : null);

function pomoc() {
    const s = LISTA[rodzaj.selectedIndex - 1];
    const [slowoPoziomu, slowoMnoznika] = t('slowaWzoru');
    $('wzor').textContent = s ? 'XP = ' + s.wzor.replace(/\bi(?=[²³⁴]|\b)/g, slowoPoziomu)
        .replace(/\bm\b/g, slowoMnoznika) : '';
    const n = calkowita(poziomy.value);
    const m = calkowita(mnoznik.value);
    const granice = [];
    if (s && m !== null && m > 0n) {
        const c = BigInt(s.stala), p = BigInt(s.potega);
        let od = 0n, doo = NAJWIECEJ_POZIOMOW;
        while (od < doo) {
            const srodek = (od + doo + 1n) / 2n;
            if (c * srodek ** p * m <= MAKS)
                od = srodek;
            else
                doo = srodek - 1n;
        }
        granice.push(t('najwyzszyPoziom', m, od));
    }
    if (s && n !== null && n > 0n && n <= NAJWIECEJ_POZIOMOW)
        granice.push(t('najwiekszyMnoznik', n, MAKS / (BigInt(s.stala) * n ** BigInt(s.potega))));
    $('granice').textContent = granice.join('. ');
    const propozycje = [];
    const cel = calkowita($('cel-xp').value);
    if (s && n !== null && n > 0n && n <= NAJWIECEJ_POZIOMOW && cel !== null) {
        const podstawa = BigInt(s.stala) * n ** BigInt(s.potega);
        const dol = cel / podstawa;
        for (const k of [dol, dol + 1n]) {
            if (k * podstawa <= MAKS && k <= MAKS)
                propozycje.push([k, k * podstawa]);
        }
    }
    $('propozycje').replaceChildren(...propozycje.map(([k, xp]) => {
        const wiersz = document.createElement('div');
        wiersz.className = 'propozycja';
        const opis = document.createElement('span');
        opis.textContent = t('propozycja', k, xp);
        const przycisk = document.createElement('button');
        przycisk.type = 'button';
        przycisk.textContent = t('uzyj');
        opis.id = 'propozycja-' + k;
        przycisk.setAttribute('aria-describedby', opis.id);
        przycisk.addEventListener('click', () => {
            mnoznik.value = String(k);
            pomoc();
            nacisnij(true);
        });
        wiersz.append(opis, przycisk);
        return wiersz;
    }));
}

for (const pole of [rodzaj, poziomy, mnoznik, $('cel-xp')])
    pole.addEventListener('input', pomoc);

// The first and the last line of the file, as they stand in it.
function pokaz_brzegi(bajty) {
    const brzegi = $('brzegi');
    if (bajty === null) {
        brzegi.hidden = true;
        return;
    }
    // Only the first and the last line are read, never the whole table as one string.
    const dekoder = new TextDecoder('latin1');
    let koniec = bajty.length;
    if (koniec > 0 && bajty[koniec - 1] === 10)
        koniec -= koniec > 1 && bajty[koniec - 2] === 13 ? 2 : 1;
    const pierwszyKoniec = bajty.subarray(0, koniec).indexOf(10);
    let linie;
    if (pierwszyKoniec < 0) {
        linie = [dekoder.decode(bajty.subarray(0, koniec))];
    } else {
        const ostatniPoczatek = bajty.subarray(0, koniec).lastIndexOf(10) + 1;
        const pierwsza = dekoder.decode(bajty.subarray(0, pierwszyKoniec)).replace(/\r$/, '');
        const ostatnia = dekoder.decode(bajty.subarray(ostatniPoczatek, koniec));
        const drugiKoniec = bajty.subarray(pierwszyKoniec + 1, koniec).indexOf(10);
        linie = drugiKoniec < 0 ? [pierwsza, ostatnia] : [pierwsza, '', ostatnia];
    }
    brzegi.textContent = linie.length === 1 ? linie[0]
        : linie.length === 2 ? linie.join('\n') : linie[0] + '\n…\n' + linie[linie.length - 1];
    brzegi.hidden = false;
}

// ---------------------------------------------------------------------------
// The request in the address: ?speed=fast&levels=100&multiplier=3 fills the
// controls and presses, so a link makes the same table; each press is a new
// entry of the history, and Back and Forward press again. What is set to look
// at the table (scale=log, xp-per-hour=5000, compare=1) needs no press: it
// goes into the entry shown as it is set, and comes back with it.

function zapisz_adres() {
    const parametry = new URLSearchParams();
    if (rodzaj.value !== '')
        parametry.set('speed', rodzaj.value);
    parametry.set('levels', poziomy.value);
    parametry.set('multiplier', mnoznik.value);
    if (format.selectedIndex > 0)
        parametry.set('format', FORMY[format.selectedIndex].nazwa);
    ustaw_widok(parametry);
    if (new URLSearchParams(location.search).has('lang'))
        parametry.set('lang', jezyk);
    const adres = '?' + parametry.toString();
    if (adres !== location.search)
        history.pushState(null, '', adres + location.hash);
}

// The view's settings, each left out at its default: the linear scale, no
// XP per hour (or one the field refuses), the chosen speed alone.
function ustaw_widok(parametry) {
    const widok = {
        scale: skala_logarytmiczna() ? 'log' : null,
        'xp-per-hour': xp_na_godzine() === null ? null : $('xp-na-godzine').value.trim(),
        compare: porownaj.checked ? '1' : null,
    };
    for (const [klucz, wartosc] of Object.entries(widok)) {
        if (wartosc === null)
            parametry.delete(klucz);
        else
            parametry.set(klucz, wartosc);
    }
}

// The entry shown, its press as it was, with the view as it is now set.
function zapisz_widok() {
    const parametry = new URLSearchParams(location.search);
    ustaw_widok(parametry);
    const zapytanie = parametry.toString();
    const adres = zapytanie === '' ? '' : '?' + zapytanie;
    if (adres !== location.search)
        history.replaceState(null, '', (adres || location.pathname) + location.hash);
}

// The values of the address the page could not use, to be told in the status
// region (as text: the address is anyone's to write).
let nieuzyte = [];

// A speed by its word or its list item, in any case.
function szybkosc_z_adresu(tekst) {
    const szukany = tekst.trim().toLowerCase();
    return LISTA.findIndex(s => s.slowo.toLowerCase() === szukany || s.pozycja.toLowerCase() === szukany);
}

function z_adresu() {
    const parametry = new URLSearchParams(location.search);
    nieuzyte = [];
    // The view as the entry has it, each at its default where the entry has
    // nothing; a value the page cannot use leaves that setting as it is.
    // (Maps, not objects: the address may name anything, "constructor" too.)
    const skala = new Map([['log', 'logarytmiczna'], ['linear', 'liniowa']])
        .get((parametry.get('scale') ?? 'linear').toLowerCase());
    if (skala)
        document.querySelector(`input[name=skala][value=${skala}]`).checked = true;
    else
        nieuzyte.push(['scale', parametry.get('scale')]);
    const godziny = $('xp-na-godzine');
    const poprzednie = godziny.value;
    godziny.value = parametry.get('xp-per-hour') ?? '';
    if (godziny.value.trim() !== '' && xp_na_godzine() === null) {
        nieuzyte.push(['xp-per-hour', godziny.value]);
        godziny.value = poprzednie;
    }
    po_godzinach();
    const porownac = new Map([['1', true], ['0', false]]).get(parametry.get('compare') ?? '0');
    if (porownac === undefined)
        nieuzyte.push(['compare', parametry.get('compare')]);
    else
        porownaj.checked = porownac;
    if (parametry.has('lang') && !['pl', 'en'].includes(parametry.get('lang')))
        nieuzyte.push(['lang', parametry.get('lang')]);
    if (!['speed', 'levels', 'multiplier'].some(p => parametry.has(p)))
        return false;
    const szybkosc = parametry.has('speed') ? szybkosc_z_adresu(parametry.get('speed')) : -1;
    if (parametry.has('speed') && szybkosc < 0)
        nieuzyte.push(['speed', parametry.get('speed')]);
    rodzaj.selectedIndex = szybkosc + 1;
    poziomy.value = parametry.get('levels') ?? '';
    mnoznik.value = parametry.get('multiplier') ?? '';
    const forma = parametry.has('format')
        ? FORMY.findIndex(f => f.nazwa === parametry.get('format').toLowerCase()) : 0;
    if (forma < 0)
        nieuzyte.push(['format', parametry.get('format')]);
    format.selectedIndex = Math.max(0, forma);
    pomoc();
    return true;
}

function powiedz_o_nieuzytych() {
    if (nieuzyte.length > 0)
        stanPliku.textContent = nieuzyte.map(([klucz, wartosc]) => t('nieuzyte', klucz, wartosc)).join(' ');
}

window.addEventListener('popstate', () => {
    if (z_adresu()) {
        nacisnij(false);
        powiedz_o_nieuzytych();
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
        for (const id of ['plik', 'podglad', 'sekcja-wykresu', 'brzegi'])
            $(id).hidden = true;
        pomoc();
        powiedz_o_nieuzytych();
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
    LISTA = o.lista;
    FORMY = o.formy;
    for (const f of o.formy) {
        const opcja = document.createElement('option');
        opcja.value = f.nazwa;
        opcja.textContent = f.nazwa;
        format.append(opcja);
    }
    if (z_adresu())
        nacisnij(false);
    powiedz_o_nieuzytych();
    pomoc();
    document.documentElement.dataset.gotowa = '1';
}

for (const b of document.querySelectorAll('.jezyk')) {
    b.addEventListener('click', () => {
        ustaw_jezyk(b.dataset.jezyk);
        const parametry = new URLSearchParams(location.search);
        parametry.set('lang', b.dataset.jezyk);
        history.replaceState(null, '', '?' + parametry.toString() + location.hash);
    });
}
ustaw_jezyk(jezyk_z_adresu());

watek.postMessage({ rodzaj: 'szybkosci' });
