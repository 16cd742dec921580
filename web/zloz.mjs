// Puts the page together around the module:
//   build/web/strona/: index.html, strona.js, watek.js, styl.css, uPlot, quorvel.wasm
//       the folder to serve, the page's files alone (none of the build's);
//       the page loads its files from its own origin;
//   build/web/quorvel.html
//       one file with everything inside (the module as base64 in the worker's
//       code), for file:// with no server and no network.
// Each page carries a Content-Security-Policy that allows nothing from
// anywhere else, and the single file not even its own folder.
//
// uPlot's script carries uPlot's licence notice as a comment at its top, in
// both, and the single file's hashes are taken of the script with it. The
// worker's script, which holds the module in the single file and loads it in
// the served folder, carries the notices of the wasi-libc parts inside the
// module the same way, taken word for word from THIRD-PARTY-NOTICES.
//
//   node zloz.mjs --zrodla web --uplot node_modules/uplot/dist --licencja-uplot node_modules/uplot/LICENSE \
//                 --uwagi THIRD-PARTY-NOTICES --modul quorvel.wasm --cel build/web \
//                 --teksty build/web/katalog/katalog_strony.mjs
//
// The page's texts are made from the texts' catalogue (teksty/pl.po) at
// build time: --teksty is that module, which the page's modules import as
// teksty.js.
//
// The page's modules run one way, and the bundle's import graph (esbuild's
// metafile) keeps them so: no module imports itself through others (a
// circle stops the build, named), a view (widoki/) imports no other view,
// and only strona.js, at the top, imports the views.
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { buildSync } from 'esbuild';

const argumenty = {};
for (let k = 2; k + 1 < process.argv.length; k += 2)
    argumenty[process.argv[k].replace(/^--/, '')] = process.argv[k + 1];
for (const nazwa of ['zrodla', 'uplot', 'licencja-uplot', 'uwagi', 'modul', 'cel', 'teksty']) {
    if (!argumenty[nazwa]) {
        console.error(`zloz.mjs: --${nazwa} is missing`);
        process.exit(2);
    }
}
const { zrodla, uplot, modul, cel } = argumenty;
const licencjaUplot = argumenty['licencja-uplot'];
const czytaj = plik => readFileSync(plik, 'utf8');

// The module must need nothing from the page but memory of its own and the
// one report of a press's progress, which the worker passes on.
const bajtyModulu = readFileSync(modul);
const importy = WebAssembly.Module.imports(new WebAssembly.Module(bajtyModulu))
    .filter(i => !(i.module === 'strona' && i.name === 'postep' && i.kind === 'function'));
if (importy.length > 0) {
    console.error('zloz.mjs: the module imports ' + importy.map(i => i.module + '.' + i.name).join(', '));
    process.exit(1);
}

// The page's words before its script runs (and without it) are the
// catalogue's Polish too: each element marked data-t="key" gets the text of
// key, each data-t-aria="key" its aria-label, so strona.html's own words are
// only placeholders and the catalogue is the one place they are written.
const { TEKSTY } = await import(pathToFileURL(resolve(argumenty.teksty)).href);
const wHtml = t => t.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
const brakujace = [];
const slowo = klucz => {
    const t = TEKSTY.pl[klucz];
    if (typeof t !== 'string')
        brakujace.push(klucz);
    return wHtml(String(t));
};
const szablon = czytaj(join(zrodla, 'strona.html'))
    .replace(/(data-t="(\w+)"[^>]*>)[^<]*</g, (_, przed, klucz) => przed + slowo(klucz) + '<')
    .replace(/aria-label="[^"]*"(\s+data-t-aria="(\w+)")/g, (_, po, klucz) => `aria-label="${slowo(klucz)}"` + po);
if (brakujace.length > 0) {
    console.error(`zloz.mjs: strona.html names texts the catalogue has not: ${brakujace.join(', ')}`);
    process.exit(1);
}
const styl = czytaj(join(zrodla, 'styl.css'));
const stylWykresu = czytaj(join(uplot, 'uPlot.min.css'));
// uPlot's notice, exactly as its LICENSE gives it, in a comment that keeps it.
const licencjaWykresu = czytaj(licencjaUplot).replace(/\s+$/, '');
if (!/Copyright/.test(licencjaWykresu) || licencjaWykresu.includes('*/')) {
    console.error(`zloz.mjs: ${licencjaUplot} is no licence notice that a comment can hold`);
    process.exit(1);
}
const skryptWykresu = `/*! uPlot's licence:\n${licencjaWykresu}\n*/\n` + czytaj(join(uplot, 'uPlot.iife.min.js'));
// Bundled as they stand (no minifying, no syntax lowered), the modules named
// in comments by their paths in web/, so that the same sources give the same
// script, and the same hash, wherever they are built: web/'s modules and the
// texts made from the catalogue are gathered into one folder of the build,
// the texts as teksty.js, and bundled there.
const moduly = join(cel, 'moduly-strony');
rmSync(moduly, { recursive: true, force: true });
mkdirSync(moduly, { recursive: true });
const WIDOKI = 'widoki';
mkdirSync(join(moduly, WIDOKI));
for (const folder of ['.', WIDOKI]) {
    for (const plik of readdirSync(join(zrodla, folder)).filter(p => p.endsWith('.js') && p !== 'teksty.js'))
        copyFileSync(join(zrodla, folder, plik), join(moduly, folder, plik));
}
copyFileSync(argumenty.teksty, join(moduly, 'teksty.js'));
let zbudowane;
try {
    zbudowane = buildSync({
        absWorkingDir: resolve(moduly), entryPoints: ['strona.js'], bundle: true, format: 'esm',
        charset: 'utf8', write: false, logLevel: 'silent', metafile: true,
    });
} catch (blad) {
    console.error(`zloz.mjs: the page's modules cannot be bundled:\n${blad.message}`);
    process.exit(1);
}
const skryptStrony = zbudowane.outputFiles[0].text;

// The import graph: each module (its path in the bundle's folder) and those it imports.
const grafImportow = new Map(Object.entries(zbudowane.metafile.inputs)
    .map(([modul, { imports }]) => [modul, imports.filter(i => !i.external).map(i => i.path)]));
const bledyUkladu = [];
// A circle, found by a walk that keeps the path it is on: an import of a
// module still on the path closes one.
const stanModulu = new Map();
const sciezka = [];
function obejdz(modul) {
    stanModulu.set(modul, 'na sciezce');
    sciezka.push(modul);
    for (const importowany of grafImportow.get(modul) ?? []) {
        if (stanModulu.get(importowany) === 'na sciezce') {
            const krag = [...sciezka.slice(sciezka.indexOf(importowany)), importowany];
            bledyUkladu.push('an import circle: ' + krag.join(' -> '));
        } else if (!stanModulu.has(importowany)) {
            obejdz(importowany);
        }
    }
    sciezka.pop();
    stanModulu.set(modul, 'obejrzany');
}
for (const modul of grafImportow.keys()) {
    if (!stanModulu.has(modul))
        obejdz(modul);
}
const widok = modul => modul.startsWith(WIDOKI + '/');
for (const [modul, importy] of grafImportow) {
    for (const importowany of importy.filter(widok)) {
        if (widok(modul))
            bledyUkladu.push(`a view imports another view: ${modul} -> ${importowany}`);
        else if (modul !== 'strona.js')
            bledyUkladu.push(`a view is imported below the top (strona.js): ${modul} -> ${importowany}`);
    }
}
if (bledyUkladu.length > 0) {
    console.error("zloz.mjs: the page's modules do not run one way:\n  " + bledyUkladu.join('\n  '));
    process.exit(1);
}
// THIRD-PARTY-NOTICES holds each notice under a heading such as
// "G. musl, in wasi-libc (MIT licence)" underlined with dashes; the module's
// are those whose heading says "in wasi-libc".
const uwagiModulu = czytaj(argumenty.uwagi).split(/\n(?=[A-Z]\. [^\n]*\n-+\n)/)
    .filter(czesc => /^[A-Z]\. [^\n]*in wasi-libc/.test(czesc))
    .map(czesc => czesc.replace(/\s+$/, ''));
if (uwagiModulu.length === 0 || uwagiModulu.some(u => !/Copyright/.test(u) || u.includes('*/'))) {
    console.error(`zloz.mjs: ${argumenty.uwagi} has no wasi-libc notices that a comment can hold`);
    process.exit(1);
}
const skryptWatku = "/*! The WebAssembly module of this worker holds parts of wasi-libc, " +
    "under these notices:\n\n" + uwagiModulu.join('\n\n') + '\n*/\n' + czytaj(join(zrodla, 'watek.js'));

function wstaw(szablon, czesci) {
    let wynik = szablon;
    for (const [klucz, wartosc] of Object.entries(czesci)) {
        if (!wynik.includes(`@${klucz}@`))
            throw new Error(`strona.html has no @${klucz}@`);
        // A function, so that "$" in the inserted code stays as it is.
        wynik = wynik.replace(`@${klucz}@`, () => wartosc);
    }
    return wynik;
}

// The served folder.
const serwowany = join(cel, 'strona');
mkdirSync(serwowany, { recursive: true });
for (const [z, na] of [[join(uplot, 'uPlot.min.css'), 'uPlot.min.css'],
                       [modul, 'quorvel.wasm']])
    copyFileSync(z, join(serwowany, na));
writeFileSync(join(serwowany, 'uPlot.iife.min.js'), skryptWykresu);
writeFileSync(join(serwowany, 'styl.css'), styl);
writeFileSync(join(serwowany, 'strona.js'), skryptStrony);
writeFileSync(join(serwowany, 'watek.js'), skryptWatku);
writeFileSync(join(serwowany, 'index.html'), wstaw(szablon, {
    CSP: "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; worker-src 'self'; connect-src 'self'; " +
         "style-src 'self'; img-src 'self' blob: data:; base-uri 'none'; form-action 'none'",
    STYLE: '<link rel="stylesheet" href="uPlot.min.css">\n<link rel="stylesheet" href="styl.css">',
    SKRYPTY: '<script src="uPlot.iife.min.js"></script>\n<script type="module" src="strona.js"></script>',
}));

// The single file. Only the scripts and styles whose hashes it names run.
const skrot = tekst => `'sha256-${createHash('sha256').update(tekst, 'utf8').digest('base64')}'`;
const oba = stylWykresu + '\n' + styl;
// The notices first, so that they head the worker's code there too.
const podzial = skryptWatku.indexOf('*/\n') + 3;
const watek = skryptWatku.slice(0, podzial) + `var QUORVEL_WASM = "${bajtyModulu.toString('base64')}";\n` +
              skryptWatku.slice(podzial);
for (const [nazwa, kod] of [['uPlot', skryptWykresu], ['strona.js', skryptStrony], ['watek.js', watek]]) {
    if (/<\/script/i.test(kod)) {
        console.error(`zloz.mjs: ${nazwa} holds </script and cannot go inline`);
        process.exit(1);
    }
}
writeFileSync(join(cel, 'quorvel.html'), wstaw(szablon, {
    CSP: `default-src 'none'; script-src ${skrot(skryptWykresu)} ${skrot(skryptStrony)} 'wasm-unsafe-eval'; ` +
         `worker-src blob:; connect-src 'none'; style-src ${skrot(oba)}; img-src blob: data:; ` +
         "base-uri 'none'; form-action 'none'",
    STYLE: `<style>${oba}</style>`,
    SKRYPTY: `<script>${skryptWykresu}</script>\n` +
             `<script type="text/plain" id="kod-watku">${watek}</script>\n` +
             `<script type="module">${skryptStrony}</script>`,
}));
