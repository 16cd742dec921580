// The page: it draws and reacts, the worker (watek.js) runs the table code.
// One module per job, each setting up its own handlers as it is loaded: the
// press and its outcome, the download and the copy, the preview, the plot
// and its reading, the help in choosing a curve, the own curve's formula
// field, the address, the language.
// zloz.mjs bundles them into the one script the page loads. Here the page
// starts: its worker, its language, and the list of speeds asked for.
import { nowy_glowny_watek, watek } from './watki.js';
import { jezyk_z_adresu, ustaw_jezyk } from './zmiana_jezyka.js';
import './nacisniecie.js';
import './pobieranie.js';
import './podglad.js';
import './kolumny.js';
import './godziny.js';
import './wykres.js';
import './serie.js';
import './odczyt.js';
import './pomoc.js';
import './adres.js';
import './nazwa.js';
import './krzywa.js';

nowy_glowny_watek();
ustaw_jezyk(jezyk_z_adresu());
watek.postMessage({ rodzaj: 'szybkosci' });
