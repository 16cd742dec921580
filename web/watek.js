// The worker that owns the table code. The page asks in plain messages and
// gets plain answers; the core never runs on the page's thread, so the page
// keeps drawing while a table of ten million levels is made.
//
//   szybkosci the speeds and the forms of the table code, for the page's lists and address
//   generuj   one press (and 'postep' messages while it runs: the curve's checks, then the writing): a fresh
//             instance of the module (the settings start
//             at 0, as in a window just opened), the list and the fields' (the name's too)
//             UTF-8 bytes in, the one message out, and the table's bytes; the own curve's
//             formula read first when the list's choice is the curve
//   wiersze   the values of some levels, for the preview
//   seria     the plot's points, at most two for each pixel
//   porownanie the plot's points of every speed, for the same levels and multiplier (and the own curve's,
//             when the table is its)
//   odczyt    one level's value and the next one's, for the plot's reading, and every speed's when compared
//   nazwa     whether the module's rule takes the name field's text, as it is typed
//   wzor      whether the module reads the formula field's text, and where and why not, as it is typed
//   koszt     how long a press of the own curve's table would take, roughly (its values at some levels timed)
//   cel       the multipliers that end the own curve nearest an XP at the highest level, or why none can
//             (asked of a worker of its own, beside the page's)
//   kawalki   the text of a table a piece at a time, for one too long to hold
//   pomiar    the core's speed on one table, for the benchmark
//   oddaj     the page's old table, moved here for no answer: this worker is ended next
//
// A request about the own curve's table carries its formula (krzywa), which
// is read again before the module's values are asked for: the instance
// holds one curve, and the formula field's checks as it is typed replace it.
// The own values' table is the module's own curve too: its krzywa is
// { wartosci: the list }, read again the same way.
'use strict';

let obietnicaModulu = null;
let rdzen = null; // the exports of the instance of the last press

function modul() {
    if (obietnicaModulu === null) {
        // quorvel.html carries the module in itself; the served folder has it beside.
        const bajty = typeof QUORVEL_WASM === 'string'
            ? Promise.resolve(Uint8Array.from(atob(QUORVEL_WASM), z => z.charCodeAt(0)))
            : fetch('quorvel.wasm').then(o => {
                if (!o.ok)
                    throw new Error('quorvel.wasm: ' + o.status);
                return o.arrayBuffer();
            });
        obietnicaModulu = bajty.then(b => WebAssembly.compile(b));
    }
    return obietnicaModulu;
}

// The press whose progress the module reports (0: none runs), and the last
// whole percent and stage posted: a report every few levels of the curve's
// checks (etap 0) and every 64 KiB of the writing (1), but a message only
// when the figure the page shows changes.
let postepProsby = 0;
let postepOstatni = -1;
let etapOstatni = -1;
const ETAPY = ['sprawdzanie', 'zapis'];

function postep(zapisane, calosc, etap) {
    if (postepProsby === 0 || calosc <= 0)
        return;
    const procent = Math.floor(100 * zapisane / calosc);
    if (procent === postepOstatni && etap === etapOstatni)
        return;
    postepOstatni = procent;
    etapOstatni = etap;
    wyslij_odpowiedz({ rodzaj: 'postep', id: postepProsby, etap: ETAPY[etap] ?? 'zapis', zapisane, calosc });
}

async function nowy_rdzen() {
    const instancja = await WebAssembly.instantiate(await modul(), { strona: { postep } });
    instancja.exports._initialize();
    return instancja.exports;
}

function do_pamieci(r, bajty) {
    const p = r.strona_pamiec(bajty.length);
    new Uint8Array(r.memory.buffer, p, bajty.length).set(bajty);
    return p;
}

const KOMUNIKAT_UTF8 = new TextDecoder('utf-8');

// A zero-terminated UTF-8 text of the module's.
function tekst(r, p) {
    const pamiec = new Uint8Array(r.memory.buffer);
    let koniec = p;
    while (pamiec[koniec] !== 0)
        ++koniec;
    return KOMUNIKAT_UTF8.decode(pamiec.subarray(p, koniec));
}

function szybkosci() {
    const r = rdzen;
    const lista = [];
    for (let k = 0; k < r.strona_ile_szybkosci(); ++k) {
        lista.push({ pozycja: tekst(r, r.strona_pozycja_szybkosci(k)), slowo: tekst(r, r.strona_slowo_szybkosci(k)),
                     wzor: tekst(r, r.strona_wzor_szybkosci(k)), stala: r.strona_stala_szybkosci(k),
                     potega: r.strona_potega_szybkosci(k) });
    }
    const formy = [];
    for (let k = 0; k < r.strona_ile_form(); ++k)
        formy.push({ nazwa: tekst(r, r.strona_nazwa_formy(k)), plik: tekst(r, r.strona_plik_formy(k)) });
    wyslij_odpowiedz({ rodzaj: 'szybkosci', lista, formy, wyborKrzywej: r.strona_wybor_krzywej(),
                       szybkoscKrzywej: r.strona_szybkosc_krzywej() });
}

// The name field's UTF-8 bytes in the module's memory: [pointer, length].
function nazwa_w_pamieci(r, nazwa) {
    const bajty = new TextEncoder().encode(nazwa || '');
    return [do_pamieci(r, bajty), bajty.length];
}

// Whether the module's rule takes the name field's text as a table's name.
function nazwa(o) {
    const r = rdzen;
    const [p, dl] = nazwa_w_pamieci(r, o.nazwa);
    const poprawna = r.strona_nazwa_poprawna(p, dl) === 1;
    r.strona_zwolnij(p);
    wyslij_odpowiedz({ rodzaj: 'nazwa', id: o.id, poprawna });
}

// The own curve's formula read into the instance: WZOR_DOBRY (0) or why not.
function ustaw_krzywa(r, wzor) {
    const [p, dl] = nazwa_w_pamieci(r, wzor);
    const blad = r.strona_ustaw_krzywa(p, dl);
    r.strona_zwolnij(p);
    return blad;
}

// The own values' list read into the instance: LISTA_DOBRA (0) or why not.
function ustaw_wartosci(r, lista) {
    const [p, dl] = nazwa_w_pamieci(r, lista);
    const blad = r.strona_ustaw_wartosci(p, dl);
    r.strona_zwolnij(p);
    return blad;
}

// A request's own curve: a formula, own values ({ wartosci }), or none (null).
function jest_krzywa_prosby(o) {
    return typeof o.krzywa === 'string' || (o.krzywa != null && typeof o.krzywa.wartosci === 'string');
}

// Before the values of a table are asked for: the curve's formula or the
// own values, for a request about the curve's table (a speed's carries none).
function krzywa_prosby(r, o) {
    if (typeof o.krzywa === 'string') {
        // That table is one a press has made, so it passed the curve's
        // checks for its (n, m): the instance is told so, and walks no level
        // again to check it.
        if (ustaw_krzywa(r, o.krzywa) === 0)
            r.strona_krzywa_sprawdzona(o.n, o.m);
    } else if (jest_krzywa_prosby(o))
        ustaw_wartosci(r, o.krzywa.wartosci);
}

// The message strona_komunikat holds, in each of the module's languages as
// opisz(language) words it there.
function w_kazdym_jezyku(r, opisz) {
    const slowa = {};
    for (let j = 0; j < r.strona_ile_jezykow(); ++j) {
        opisz(j);
        slowa[tekst(r, r.strona_kod_jezyka(j))] = KOMUNIKAT_UTF8.decode(
            new Uint8Array(r.memory.buffer, r.strona_komunikat(), r.strona_dlugosc_komunikatu()));
    }
    return slowa;
}

// quorvel-cli's words for a formula it cannot read begin as a usage error
// does, after the program's name; the page says them as a sentence.
function zdaniem(slowa) {
    const wynik = {};
    for (const [j, s] of Object.entries(slowa))
        wynik[j] = s.charAt(0).toLocaleUpperCase(j) + s.slice(1);
    return wynik;
}

// The formula field's text as the module reads it: 'DOBRY', or the reason's
// name, the 1-based character it points at and its words in each language.
function wzor(o) {
    const r = rdzen;
    const blad = ustaw_krzywa(r, o.wzor);
    const odpowiedz = { rodzaj: 'wzor', id: o.id, wzor: o.wzor, blad: tekst(r, r.strona_nazwa_bledu_wzoru(blad)),
                        znak: r.strona_znak_bledu_wzoru(), opisy: null };
    if (blad !== 0)
        odpowiedz.opisy = zdaniem(w_kazdym_jezyku(r, j => r.strona_opisz_blad_wzoru(j)));
    wyslij_odpowiedz(odpowiedz);
}

// How long a press of the own curve's table (n, m) would take, in ms,
// roughly: the curve's checks of tables of its first levels, timed (each
// four times the one before, up to some 20 ms of them), the time a level
// times every level of the table twice, its checks and its text. 0 for a
// formula the module cannot read, which the press refuses at once. The page
// asks it before it presses a table from an address.
function koszt(o) {
    const r = rdzen;
    let ms = 0;
    if (ustaw_krzywa(r, o.krzywa) === 0 && o.n >= 0 && o.m >= 0) {
        let k = Math.min(o.n, 15);
        for (;;) {
            const t0 = performance.now();
            const wynik = tekst(r, r.strona_nazwa_wyniku(r.strona_sprawdz_krzywa(k, o.m)));
            const czas = performance.now() - t0;
            const sprawdzone = wynik === 'ZAPISANA' ? k + 1 : r.strona_poziom_odmowy() + 1;
            ms = czas / sprawdzone * (o.n + 1) * 2;
            if (czas >= 20 || k === o.n || wynik !== 'ZAPISANA')
                break;
            k = Math.min(o.n, 4 * k + 3);
        }
    }
    wyslij_odpowiedz({ rodzaj: 'koszt', id: o.id, ms });
}

const NAJWIEKSZY_MNOZNIK = 2147483647;
const BEZ_WARTOSCI = -(2n ** 63n);

// The multipliers whose curve ends nearest an XP at the highest level n: the
// last whose value there is at most the XP and the first past it, found by
// halving, as the speeds' are from their constant. That needs a formula of m
// whose value at n rises with it, which is tried at m = 0, 1, 2, 4 … up to
// the largest multiplier; else the answer says why (powod). A multiplier
// whose table breaks the curve's checks is offered with the refusal instead.
function cel(o) {
    const r = rdzen;
    const odpowiedz = { rodzaj: 'cel', id: o.id, klucz: o.klucz, powod: null, propozycje: [] };
    if (ustaw_krzywa(r, o.wzor) !== 0) {
        odpowiedz.powod = 'zlyWzor';
    } else if (!/(^|[^A-Za-z])m($|[^A-Za-z])/.test(o.wzor)) {
        odpowiedz.powod = 'bezM';
    } else {
        const w = k => r.strona_wartosc_krzywej(o.n, o.n, k);
        let poprzednia = w(0);
        let rosnie = poprzednia !== BEZ_WARTOSCI;
        let wzrosla = false;
        for (let k = 1; rosnie; k = Math.min(NAJWIEKSZY_MNOZNIK, 2 * k)) {
            const v = w(k);
            rosnie = v !== BEZ_WARTOSCI && v >= poprzednia;
            wzrosla = wzrosla || v > poprzednia;
            poprzednia = v;
            if (k === NAJWIEKSZY_MNOZNIK)
                break;
        }
        if (!rosnie || !wzrosla) {
            odpowiedz.powod = 'nieRosnie';
        } else {
            const doXp = BigInt(o.cel);
            let od = 0, doo = NAJWIEKSZY_MNOZNIK + 1;
            while (od < doo) {
                const s = Math.floor((od + doo) / 2);
                if (w(s) > doXp)
                    doo = s;
                else
                    od = s + 1;
            }
            for (const k of [od - 1, od]) {
                if (k < 0 || k > NAJWIEKSZY_MNOZNIK)
                    continue;
                const propozycja = { k: String(k), xp: String(w(k)), odmowa: null };
                if (tekst(r, r.strona_nazwa_wyniku(r.strona_sprawdz_krzywa(o.n, k))) !== 'ZAPISANA')
                    propozycja.odmowa = w_kazdym_jezyku(r, j => r.strona_opisz_sprawdzenie(j));
                odpowiedz.propozycje.push(propozycja);
            }
        }
    }
    wyslij_odpowiedz(odpowiedz);
}

function generuj(o) {
    const r = rdzen;
    // A curve whose formula cannot be read is refused before any field, as
    // quorvel-cli refuses it before it looks at the others.
    if (o.wybor === r.strona_wybor_krzywej() && ustaw_krzywa(r, o.krzywa || '') !== 0) {
        const komunikaty = zdaniem(w_kazdym_jezyku(r, j => r.strona_opisz_blad_wzoru(j)));
        wyslij_odpowiedz({ rodzaj: 'generuj', id: o.id, wynik: 'ZLY_WZOR', tabela: null, komunikat: komunikaty.pl,
                           komunikaty, msRdzenia: 0, pamiec: r.memory.buffer.byteLength });
        return;
    }
    // The own values, the page's item after the curve's: their list read
    // first, as quorvel-cli reads --values before the press, and their table
    // pressed as the curve's, of their own highest level and no multiplier.
    const bWartosci = o.wybor === r.strona_wybor_krzywej() + 1;
    if (bWartosci && ustaw_wartosci(r, o.wartosci || '') !== 0) {
        const komunikaty = zdaniem(w_kazdym_jezyku(r, j => r.strona_opisz_blad_wartosci(j)));
        wyslij_odpowiedz({ rodzaj: 'generuj', id: o.id, wynik: 'ZLE_WARTOSCI', tabela: null, komunikat: komunikaty.pl,
                           komunikaty, msRdzenia: 0, pamiec: r.memory.buffer.byteLength });
        return;
    }
    const wybor = bWartosci ? r.strona_wybor_krzywej() : o.wybor;
    const koder = new TextEncoder();
    const poziomy = koder.encode(bWartosci ? String(r.strona_ile_wartosci() - 1) : o.poziomy);
    const mnoznik = koder.encode(bWartosci ? '0' : o.mnoznik);
    const pPoziomy = do_pamieci(r, poziomy);
    const pMnoznik = do_pamieci(r, mnoznik);
    const [pNazwa, dlNazwa] = nazwa_w_pamieci(r, o.nazwa);
    const t0 = performance.now();
    postepProsby = o.id;
    postepOstatni = -1;
    etapOstatni = -1;
    let wynik;
    try {
        wynik = tekst(r, r.strona_nazwa_wyniku(
            r.strona_generuj(wybor, pPoziomy, poziomy.length, pMnoznik, mnoznik.length, o.forma, pNazwa, dlNazwa)));
    } finally {
        postepProsby = 0;
    }
    const msRdzenia = performance.now() - t0;
    // The message in each of the module's languages, so the page shows it in
    // the one it speaks, then and after a change of language.
    const komunikaty = w_kazdym_jezyku(r, j => r.strona_opisz_wynik(j));
    const komunikat = komunikaty.pl;
    // How the page holds the table: whole, made again a piece at a time as it
    // is saved (it passed every check but is too long to hold), or not at all.
    const tabela = wynik === 'ZAPISANA' ? 'cala'
        : wynik === 'NIE_ZAPISANA' || wynik === 'ZA_MALO_PAMIECI' ? 'w_kawalkach' : null;
    // The bytes the instance's memory has grown to: a memory never shrinks, so
    // the page replaces a worker that has grown large once it has answered.
    const odpowiedz = { rodzaj: 'generuj', id: o.id, wynik, tabela, komunikat, komunikaty, msRdzenia,
                        pamiec: r.memory.buffer.byteLength };
    const przenies = [];
    if (tabela !== null) {
        odpowiedz.szybkosc = r.strona_szybkosc();
        odpowiedz.n = r.strona_poziomy();
        odpowiedz.m = r.strona_mnoznik();
        odpowiedz.forma = o.forma;
        odpowiedz.nazwa = o.nazwa || '';
        // The file quorvel-cli would write it to: a named include's own.
        odpowiedz.plik_tabeli = tekst(r, r.strona_nazwa_pliku());
        odpowiedz.krzywa = odpowiedz.szybkosc !== r.strona_szybkosc_krzywej() ? null
            : bWartosci ? { wartosci: o.wartosci } : o.krzywa;
        odpowiedz.dlugosc = Number(r.strona_dlugosc_tekstu(odpowiedz.szybkosc, odpowiedz.n, odpowiedz.m, o.forma,
                                                           pNazwa, dlNazwa));
        // The last level's value and the step before it: the widest numbers
        // of the preview, which the page sizes its columns for.
        odpowiedz.najwieksza = r.strona_wartosc(odpowiedz.szybkosc, odpowiedz.n, odpowiedz.m);
        odpowiedz.roznica = odpowiedz.n > 0
            ? odpowiedz.najwieksza - r.strona_wartosc(odpowiedz.szybkosc, odpowiedz.n - 1, odpowiedz.m) : 0;
        // The first level above 0 (-1: none), where a logarithmic plot
        // starts; the values never fall, so halving finds it.
        let od = 0, doo = odpowiedz.n + 1;
        while (od < doo) {
            const s = Math.floor((od + doo) / 2);
            if (r.strona_wartosc(odpowiedz.szybkosc, s, odpowiedz.m) > 0)
                doo = s;
            else
                od = s + 1;
        }
        odpowiedz.pierwszyDodatni = od <= odpowiedz.n ? od : -1;
    }
    if (tabela === 'cala') {
        // The one copy: out of the module's memory, which cannot be handed
        // over itself, into a buffer that is then moved to the page as it is.
        const p = r.strona_plik();
        odpowiedz.plik = r.memory.buffer.slice(p, p + r.strona_dlugosc_pliku());
        przenies.push(odpowiedz.plik);
    }
    if (tabela !== null && o.kubelki > 0)
        Object.assign(odpowiedz, seria(odpowiedz.szybkosc, odpowiedz.n, odpowiedz.m, o.kubelki, przenies));
    wyslij_odpowiedz(odpowiedz, przenies);
}

function seria(szybkosc, n, m, kubelki, przenies) {
    const r = rdzen;
    const t0 = performance.now();
    const pX = r.strona_pamiec(16 * kubelki + 16);
    const pY = r.strona_pamiec(16 * kubelki + 16);
    const ile = r.strona_seria(szybkosc, n, m, kubelki, pX, pY);
    const x = new Float64Array(r.memory.buffer.slice(pX, pX + 8 * ile));
    const y = new Float64Array(r.memory.buffer.slice(pY, pY + 8 * ile));
    r.strona_zwolnij(pX);
    r.strona_zwolnij(pY);
    przenies.push(x.buffer, y.buffer);
    return { x, y, kubelki, msSerii: performance.now() - t0 };
}

// A level's value of the table (szybkosc, n, m): the own curve's of that n,
// not the n this instance last pressed, which a worker started afresh after
// a large press has not pressed at all.
function wartosc(r, szybkosc, i, n, m) {
    return szybkosc === r.strona_szybkosc_krzywej() ? Number(r.strona_wartosc_krzywej(i, n, m))
        : r.strona_wartosc(szybkosc, i, m);
}

// The speeds compared: each of the list's, and the own curve when the table
// is its (its press has checked it for these levels and this multiplier).
function porownywane(r, o) {
    const szybkosci = [];
    for (let s = 1; s <= r.strona_ile_szybkosci(); ++s)
        szybkosci.push(s);
    if (jest_krzywa_prosby(o))
        szybkosci.push(r.strona_szybkosc_krzywej());
    return szybkosci;
}

function porownanie(o) {
    krzywa_prosby(rdzen, o);
    const przenies = [];
    const serie = porownywane(rdzen, o).map(s => Object.assign(seria(s, o.n, o.m, o.kubelki, przenies),
                                                                 { szybkosc: s }));
    wyslij_odpowiedz({ rodzaj: 'porownanie', id: o.id, serie }, przenies);
}

function odczyt(o) {
    const r = rdzen;
    krzywa_prosby(r, o);
    const v = wartosc(r, o.szybkosc, o.poziom, o.n, o.m);
    const vNastepny = o.poziom < o.n ? wartosc(r, o.szybkosc, o.poziom + 1, o.n, o.m) : null;
    // With the speeds compared, every speed's value at the level (null where
    // it passes what a Pawn cell holds; the curve's table has passed).
    const kazdej = [];
    for (const s of o.porownaj ? porownywane(r, o) : []) {
        const miesci = s === r.strona_szybkosc_krzywej() || r.strona_miesci_sie(s, o.poziom, o.m);
        kazdej.push({ szybkosc: s, v: miesci ? wartosc(r, s, o.poziom, o.n, o.m) : null });
    }
    wyslij_odpowiedz({ rodzaj: 'odczyt', id: o.id, poziom: o.poziom, v, vNastepny,
                       kazdej: o.porownaj ? kazdej : null });
}

function wiersze(o) {
    const r = rdzen;
    krzywa_prosby(r, o);
    const ile = Math.max(0, Math.min(o.ile, o.n - o.od + 1));
    const wartosci = new Float64Array(ile + 1);
    for (let k = 0; k <= ile && o.od + k <= o.n; ++k)
        wartosci[k] = wartosc(r, o.szybkosc, o.od + k, o.n, o.m);
    wyslij_odpowiedz({ rodzaj: 'wiersze', id: o.id, od: o.od, ile, wartosci }, [wartosci.buffer]);
}

// A table too long for the page's memory, a piece at a time: each piece is
// moved to the page, which asks for the next once it has put this one away.
let kawalki = null;

function zacznij_kawalki(o) {
    const r = rdzen;
    krzywa_prosby(r, o);
    const [pNazwa, dlNazwa] = nazwa_w_pamieci(r, o.nazwa);
    if (!r.strona_zacznij_kawalki(o.szybkosc, o.n, o.m, o.forma, pNazwa, dlNazwa)) {
        wyslij_odpowiedz({ rodzaj: 'kawalek', id: o.id, blad: true });
        return;
    }
    kawalki = { id: o.id, p: r.strona_pamiec(o.rozmiar), rozmiar: o.rozmiar };
    nastepny_kawalek();
}

function nastepny_kawalek() {
    const r = rdzen;
    const ile = r.strona_kawalek(kawalki.p, kawalki.rozmiar);
    const bajty = r.memory.buffer.slice(kawalki.p, kawalki.p + ile);
    wyslij_odpowiedz({ rodzaj: 'kawalek', id: kawalki.id, bajty }, [bajty]);
}

function pomiar(o) {
    const r = rdzen;
    const forma = o.forma || 0;
    const dlugosc = Number(r.strona_dlugosc_tekstu(o.szybkosc, o.n, o.m, forma));
    const p = r.strona_pamiec(dlugosc);
    let powtorzenia = 0;
    const t0 = performance.now();
    let t = t0;
    while (t - t0 < 500 || powtorzenia < 3) {
        r.strona_zacznij_kawalki(o.szybkosc, o.n, o.m, forma);
        r.strona_kawalek(p, dlugosc);
        ++powtorzenia;
        t = performance.now();
    }
    wyslij_odpowiedz({ rodzaj: 'pomiar', id: o.id, dlugosc, msNaTabele: (t - t0) / powtorzenia });
}

// The request being answered: each answer carries its number (nr) and kind
// (zrodlo), by which the page tells an answer to its latest request of a
// kind from one to a request it has since replaced.
let prosbaWToku = null;

function wyslij_odpowiedz(o, przenies) {
    o.nr = prosbaWToku.nr;
    o.zrodlo = prosbaWToku.rodzaj;
    self.postMessage(o, przenies ?? []);
}

async function obsluz(o) {
    prosbaWToku = o;
    try {
        if (o.rodzaj === 'generuj' || rdzen === null)
            rdzen = await nowy_rdzen();
        if (o.rodzaj === 'szybkosci') {
            szybkosci();
        } else if (o.rodzaj === 'generuj') {
            generuj(o);
        } else if (o.rodzaj === 'wiersze') {
            wiersze(o);
        } else if (o.rodzaj === 'seria') {
            krzywa_prosby(rdzen, o);
            const przenies = [];
            const punkty = seria(o.szybkosc, o.n, o.m, o.kubelki, przenies);
            wyslij_odpowiedz(Object.assign({ rodzaj: 'seria', id: o.id }, punkty), przenies);
        } else if (o.rodzaj === 'porownanie') {
            porownanie(o);
        } else if (o.rodzaj === 'odczyt') {
            odczyt(o);
        } else if (o.rodzaj === 'nazwa') {
            nazwa(o);
        } else if (o.rodzaj === 'wzor') {
            wzor(o);
        } else if (o.rodzaj === 'koszt') {
            koszt(o);
        } else if (o.rodzaj === 'cel') {
            cel(o);
        } else if (o.rodzaj === 'kawalki') {
            zacznij_kawalki(o);
        } else if (o.rodzaj === 'kawalek') {
            nastepny_kawalek();
        } else if (o.rodzaj === 'pomiar') {
            pomiar(o);
        }
    } catch (blad) {
        wyslij_odpowiedz({ rodzaj: 'blad', id: o.id, opis: String(blad) });
    }
}

// One request at a time, in the order sent: a press that waits for its fresh
// instance is not overtaken by the requests sent after it. The page sends a
// press only once the one before has answered, so at most one is here.
let kolejka = Promise.resolve();
self.onmessage = e => {
    // The page's old table, moved here to be given back as this worker ends.
    if (e.data.rodzaj === 'oddaj')
        return;
    kolejka = kolejka.then(() => obsluz(e.data));
};
