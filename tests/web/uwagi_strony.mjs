// The licence notices in the page as a user gets it.
// - quorvel.html's inlined uPlot script begins with a comment holding
//   node_modules/uplot/LICENSE word for word, and the page's
//   Content-Security-Policy names the hash of that script as it is, notice
//   and all, so the script still runs;
// - its worker's code, which holds the WebAssembly module, begins with a
//   comment holding every wasi-libc notice of THIRD-PARTY-NOTICES word for
//   word, and still runs (the browser cases use it);
// - the served folder's uPlot.iife.min.js and watek.js begin with the same.
//
//   node uwagi_strony.mjs BUILD_WEB_FOLDER node_modules/uplot/LICENSE THIRD-PARTY-NOTICES
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const [folder, plikLicencji, plikUwag] = process.argv.slice(2);
const licencja = readFileSync(plikLicencji, 'utf8').replace(/\s+$/, '');
// Each wasi-libc notice, heading and all, as THIRD-PARTY-NOTICES gives it.
const uwagi = readFileSync(plikUwag, 'utf8');
const uwagiModulu = [...uwagi.matchAll(/^[A-Z]\. [^\n]*in wasi-libc[^\n]*\n-+\n[\s\S]*?(?=\n\n\n|\n*$)/gm)]
    .map(m => m[0]);
let bledy = 0;
const zle = opis => { console.error(`FAILED: ${opis}`); bledy++; };
if (uwagiModulu.length < 2)
    zle(`${plikUwag} names fewer than two wasi-libc notices (musl and cloudlibc)`);

const naglowek = kod => (/^\/\*!([\s\S]*?)\*\//.exec(kod) || [])[1];
function sprawdz_uwagi_modulu(kod, gdzie) {
    const uwaga = naglowek(kod);
    if (uwaga === undefined)
        zle(`${gdzie} does not begin with a comment: ${kod.slice(0, 80)}`);
    else
        for (const u of uwagiModulu)
            if (!uwaga.includes(u))
                zle(`the comment at the top of ${gdzie} lacks the notice "${u.split('\n')[0]}"`);
}

const strona = readFileSync(join(folder, 'quorvel.html'), 'utf8');
// The first script without attributes is uPlot's; the others are typed.
const skrypt = /<script>([\s\S]*?)<\/script>/.exec(strona);
if (!skrypt) {
    zle('quorvel.html has no inlined script');
} else {
    const kod = skrypt[1];
    const uwaga = naglowek(kod);
    if (uwaga === undefined)
        zle(`quorvel.html's uPlot script does not begin with a comment: ${kod.slice(0, 80)}`);
    else if (!uwaga.includes(licencja))
        zle(`the comment at the top of quorvel.html's uPlot script is not uPlot's licence: ${uwaga}`);
    if (!/var uPlot=/.test(kod))
        zle('the first inlined script of quorvel.html is not uPlot');
    const csp = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(strona);
    const skrot = `'sha256-${createHash('sha256').update(kod, 'utf8').digest('base64')}'`;
    if (!csp)
        zle('quorvel.html has no Content-Security-Policy');
    else if (!csp[1].split(/[ ;]/).includes(skrot))
        zle(`the Content-Security-Policy does not allow the uPlot script as it is (${skrot}): ${csp[1]}`);
}
const watek = /<script type="text\/plain" id="kod-watku">([\s\S]*?)<\/script>/.exec(strona);
if (!watek)
    zle('quorvel.html holds no worker code');
else if (!/var QUORVEL_WASM = "/.test(watek[1]))
    zle('the worker code of quorvel.html holds no module');
else
    sprawdz_uwagi_modulu(watek[1], "quorvel.html's worker code");

const serwowany = readFileSync(join(folder, 'strona', 'uPlot.iife.min.js'), 'utf8');
const uwagaSerwowana = naglowek(serwowany);
if (uwagaSerwowana === undefined || !uwagaSerwowana.includes(licencja))
    zle(`the served uPlot.iife.min.js does not begin with uPlot's licence: ${serwowany.slice(0, 80)}`);
sprawdz_uwagi_modulu(readFileSync(join(folder, 'strona', 'watek.js'), 'utf8'), 'the served watek.js');

if (bledy > 0)
    process.exit(1);
console.log(`uPlot's licence heads its script and the wasi-libc notices the worker's, in quorvel.html and in ` +
            `the served folder, and the CSP allows uPlot's`);
