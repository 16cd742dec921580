// The page: it draws and reacts, the worker (watek.js) runs the table code.
// Its modules run one way: pure ones at the bottom (the texts and numbers,
// the address's text, the hours, the axes, the bounds, the columns, the
// file's edges, the formulas' words), which touch no element; the page's
// shared state with its events (stan.js); the one channel to the worker
// (kanal.js); the views (widoki/), each drawing its part of the page and
// listening for what it shows, none importing another. Here they are wired,
// in the order each event's listeners are told, and the page starts: its
// worker, its language, and the list of speeds asked for. zloz.mjs bundles
// them into the one script the page loads, and refuses an import circle.
import { na } from './stan.js';
import { zacznij_watek, popros } from './kanal.js';
import { zacznij_wynik } from './widoki/wynik.js';
import { zacznij_formularz } from './widoki/formularz.js';
import { zacznij_historie } from './widoki/historia.js';
import { zacznij_odczyt } from './widoki/odczyt.js';
import { zacznij_podglad } from './widoki/podglad.js';
import { zacznij_serie } from './widoki/serie.js';
import { zacznij_wykres } from './widoki/wykres.js';
import { zacznij_pole_godzin } from './widoki/pole_godzin.js';
import { zacznij_pole_nazwy } from './widoki/pole_nazwy.js';
import { zacznij_pole_krzywej } from './widoki/pole_krzywej.js';
import { zacznij_pole_wartosci } from './widoki/pole_wartosci.js';
import { zacznij_pomoc } from './widoki/pomoc.js';
import { zacznij_pobieranie } from './widoki/pobieranie.js';
import { zacznij_jezyki } from './widoki/jezyki.js';

zacznij_watek();
// The outcome first: its words change first with the language. The address
// presses once the list is in, before the curve's field and the help look
// at it; the reading is forgotten before a new table's preview and plot.
zacznij_wynik();
zacznij_formularz();
zacznij_historie();
zacznij_odczyt();
zacznij_podglad();
zacznij_serie();
zacznij_wykres();
zacznij_pole_godzin();
zacznij_pole_nazwy();
zacznij_pole_krzywej();
zacznij_pole_wartosci();
zacznij_pomoc();
zacznij_pobieranie();
zacznij_jezyki();
na('gotowe', () => {
    document.documentElement.dataset.gotowa = '1';
});
popros('szybkosci', {});
