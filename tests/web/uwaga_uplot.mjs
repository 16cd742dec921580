// uPlot's licence notice in the page as a user gets it: quorvel.html's
// inlined uPlot script begins with a comment holding node_modules/uplot/LICENSE
// word for word, and the page's Content-Security-Policy names the hash of
// that script as it is, notice and all, so the script still runs. The served
// folder's copy of uPlot begins with the same comment.
//
//   node uwaga_uplot.mjs BUILD_WEB_FOLDER node_modules/uplot/LICENSE
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const [folder, plikLicencji] = process.argv.slice(2);
const licencja = readFileSync(plikLicencji, 'utf8').replace(/\s+$/, '');
let bledy = 0;
const zle = opis => { console.error(`FAILED: ${opis}`); bledy++; };

const strona = readFileSync(join(folder, 'quorvel.html'), 'utf8');
// The first script without attributes is uPlot's; the others are typed.
const skrypt = /<script>([\s\S]*?)<\/script>/.exec(strona);
if (!skrypt) {
    zle('quorvel.html has no inlined script');
} else {
    const kod = skrypt[1];
    const uwaga = /^\/\*!([\s\S]*?)\*\//.exec(kod);
    if (!uwaga)
        zle(`quorvel.html's uPlot script does not begin with a comment: ${kod.slice(0, 80)}`);
    else if (!uwaga[1].includes(licencja))
        zle(`the comment at the top of quorvel.html's uPlot script is not uPlot's licence: ${uwaga[1]}`);
    if (!/var uPlot=/.test(kod))
        zle('the first inlined script of quorvel.html is not uPlot');
    const csp = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(strona);
    const skrot = `'sha256-${createHash('sha256').update(kod, 'utf8').digest('base64')}'`;
    if (!csp)
        zle('quorvel.html has no Content-Security-Policy');
    else if (!csp[1].split(/[ ;]/).includes(skrot))
        zle(`the Content-Security-Policy does not allow the uPlot script as it is (${skrot}): ${csp[1]}`);
}

const serwowany = readFileSync(join(folder, 'strona', 'uPlot.iife.min.js'), 'utf8');
const uwagaSerwowana = /^\/\*!([\s\S]*?)\*\//.exec(serwowany);
if (!uwagaSerwowana || !uwagaSerwowana[1].includes(licencja))
    zle(`the served uPlot.iife.min.js does not begin with uPlot's licence: ${serwowany.slice(0, 80)}`);

if (bledy > 0)
    process.exit(1);
console.log(`uPlot's licence heads its script in quorvel.html and in the served folder, and the CSP allows it`);
