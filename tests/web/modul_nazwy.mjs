// The module's side of a table's name, as the page's worker calls it (a fresh
// instance for every press, as the worker makes): the name field's UTF-8
// bytes after the form in strona_generuj, strona_dlugosc_tekstu and
// strona_zacznij_kawalki. A good name gives the very bytes of
// quorvel-cli --name in every form, whole and in pieces; a name the rule
// refuses is the press's ZLA_NAZWA with its message and nothing made; no
// bytes, or the arguments left out, are no name. strona_nazwa_poprawna
// tells the rule as the field is typed.
//
//   node tests/web/modul_nazwy.mjs build/web/quorvel.wasm   (QUORVEL_CLI: the native quorvel-cli)
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { FORMY as FORMY_STRONY, wybor_strony } from './dane.mjs';

const [plikModulu] = process.argv.slice(2);
const cli = process.env.QUORVEL_CLI;
if (!cli || !existsSync(cli)) {
    console.log(`no native quorvel-cli at ${cli}: build the native preset (or set QUORVEL_CLI)`);
    process.exit(77);
}
const modul = await WebAssembly.compile(readFileSync(plikModulu));
const utf8 = new TextEncoder();
const zUtf8 = new TextDecoder('utf-8', { fatal: true });
let bledy = 0;

function sprawdz(jest, maByc, co) {
    const a = jest instanceof Uint8Array ? Buffer.from(jest).toString('latin1') : JSON.stringify(jest);
    const b = maByc instanceof Uint8Array ? Buffer.from(maByc).toString('latin1') : JSON.stringify(maByc);
    if (a !== b) {
        ++bledy;
        console.log(`FAILED ${co}: expected ${b.slice(0, 300)}, got ${a.slice(0, 300)}`);
    }
}

async function instancja() {
    const i = await WebAssembly.instantiate(modul, { strona: { postep() {} } });
    i.exports._initialize();
    return i.exports;
}

function do_pamieci(r, bajty) {
    const p = r.strona_pamiec(bajty.length);
    new Uint8Array(r.memory.buffer, p, bajty.length).set(bajty);
    return p;
}

function tekst(r, p) {
    const m = new Uint8Array(r.memory.buffer);
    let k = p;
    while (m[k] !== 0)
        ++k;
    return zUtf8.decode(m.subarray(p, k));
}

// One press as the worker makes it, the name's bytes after the form (none:
// both left out, as a worker that knows no name).
async function nacisnij(wybor, poziomy, mnoznik, forma, nazwa) {
    const r = await instancja();
    const [bp, bm] = [utf8.encode(poziomy), utf8.encode(mnoznik)];
    const argumenty = [wybor, do_pamieci(r, bp), bp.length, do_pamieci(r, bm), bm.length, forma];
    if (nazwa !== undefined) {
        const bn = utf8.encode(nazwa);
        argumenty.push(do_pamieci(r, bn), bn.length);
    }
    const wynik = tekst(r, r.strona_nazwa_wyniku(r.strona_generuj(...argumenty)));
    const komunikat = zUtf8.decode(new Uint8Array(r.memory.buffer, r.strona_komunikat(),
                                                  r.strona_dlugosc_komunikatu()));
    const plik = wynik === 'ZAPISANA'
        ? new Uint8Array(r.memory.buffer, r.strona_plik(), r.strona_dlugosc_pliku()).slice() : null;
    return { wynik, komunikat, plik };
}

// The same table's length and its text a piece at a time, in an instance of their own.
async function w_kawalkach(szybkosc, n, m, forma, nazwa) {
    const r = await instancja();
    const bn = utf8.encode(nazwa);
    const [pNazwa, dlNazwa] = [do_pamieci(r, bn), bn.length];
    const dlugosc = Number(r.strona_dlugosc_tekstu(szybkosc, n, m, forma, pNazwa, dlNazwa));
    if (!r.strona_zacznij_kawalki(szybkosc, n, m, forma, pNazwa, dlNazwa))
        return { dlugosc, tekst: null };
    const p = r.strona_pamiec(1000);
    const kawalki = [];
    for (let ile; (ile = r.strona_kawalek(p, 1000)) > 0;)
        kawalki.push(...new Uint8Array(r.memory.buffer, p, ile));
    return { dlugosc, tekst: Uint8Array.from(kawalki) };
}

// The module's forms in its order (which they are, modul_tabel.mjs holds
// against the facts).
const FORMY = FORMY_STRONY.map(f => f.nazwa);
const r0 = await instancja();
sprawdz(r0.strona_najdluzsza_nazwa(), 15, 'the longest name');

// Every form with a good name: quorvel-cli's bytes, whole and in pieces.
for (const [forma, nazwaFormy] of FORMY.entries()) {
    for (const nazwa of ['Police', 'Abcdefghij12345']) {
        const oczekiwane = spawnSync(cli, ['-s', 'slow', '-l', '200', '-m', '3', '-f', nazwaFormy, '--name', nazwa,
                                           '-o', '-']);
        sprawdz(oczekiwane.status, 0, `quorvel-cli --format ${nazwaFormy} --name ${nazwa}`);
        const p = await nacisnij(wybor_strony('slow'), '200', '3', forma, nazwa);
        sprawdz(p.wynik, 'ZAPISANA', `the press of ${nazwaFormy} named ${nazwa}`);
        sprawdz(p.plik, new Uint8Array(oczekiwane.stdout), `the page's file of ${nazwaFormy} named ${nazwa}`);
        const k = await w_kawalkach(wybor_strony('slow') + 1, 200, 3, forma, nazwa);
        sprawdz(k.dlugosc, oczekiwane.stdout.length, `the length of ${nazwaFormy} named ${nazwa}`);
        sprawdz(k.tekst, new Uint8Array(oczekiwane.stdout), `the pieces of ${nazwaFormy} named ${nazwa}`);
    }
}

// No name: an empty field, or the arguments left out, make the table as ever.
const bezNazwy = new Uint8Array(spawnSync(cli, ['-s', 'normal', '-l', '3', '-m', '10', '-f', 'include', '-o', '-'])
    .stdout);
for (const nazwa of ['', undefined])
    sprawdz((await nacisnij(wybor_strony('normal'), '3', '10', 1, nazwa)).plik, bezNazwy, `the include with the name ${nazwa}`);

// A name the rule refuses: the outcome, its message, no table; checked after
// the multiplier and before the table's size.
const ZLA_NAZWA = 'Niepoprawna nazwa: od 1 do 15 liter A-Z, a-z i cyfr, na początku litera';
for (const nazwa of ['1st', 'Abcdefghij123456', '_', 'Pol_ice', 'Pol ice', 'Złodziej', 'Ｐolice', 'Pol\0ice']) {
    const p = await nacisnij(wybor_strony('fast'), '3', '10', 1, nazwa);
    sprawdz([p.wynik, p.komunikat, p.plik], ['ZLA_NAZWA', ZLA_NAZWA, null], `the press named ${JSON.stringify(nazwa)}`);
    const k = await w_kawalkach(wybor_strony('fast') + 1, 3, 10, 1, nazwa);
    sprawdz([k.dlugosc, k.tekst], [-1, null], `the length and pieces named ${JSON.stringify(nazwa)}`);
    const r = await instancja();
    const bn = utf8.encode(nazwa);
    sprawdz(r.strona_nazwa_poprawna(do_pamieci(r, bn), bn.length), 0, `the rule of ${JSON.stringify(nazwa)}`);
}
for (const nazwa of ['', 'A', 'police', 'Police2026', 'Abcdefghij12345']) {
    const r = await instancja();
    const bn = utf8.encode(nazwa);
    sprawdz(r.strona_nazwa_poprawna(do_pamieci(r, bn), bn.length), 1, `the rule of ${JSON.stringify(nazwa)}`);
}
sprawdz((await nacisnij(0, '3', 'x', 1, '1st')).wynik, 'ZLY_MNOZNIK', 'the multiplier before the name');
sprawdz((await nacisnij(0, '46341', '1', 0, '1st')).wynik, 'ZLA_NAZWA', 'the name before the size');

if (bledy > 0)
    process.exit(1);
console.log('the module takes the name as quorvel-cli --name does');
