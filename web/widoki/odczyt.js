// The plot's reading: a level's XP, the XP to the next and the hours to it
// (with the speeds compared, every speed's XP there too), in a status region
// beside the plot, at the level the plot's keys or pointer move it to.
import { t } from '../jezyk.js';
import { xp_na_godzine, czas_do_poziomu } from '../godziny.js';
import { stan, na, nazwa_szybkosci } from '../stan.js';
import { popros, odbieraj, zapomnij } from '../kanal.js';

const $ = id => document.getElementById(id);

// A new table: no reading, and none asked for before is shown.
function zapomnij_odczyt() {
    stan.kursor = -1;
    zapomnij('odczyt');
    $('odczyt').textContent = '';
    delete $('odczyt').dataset.poziom;
}

function odczytaj(poziom) {
    const tabela = stan.tabela;
    if (tabela === null)
        return;
    stan.kursor = poziom;
    popros('odczyt', { id: stan.prosba, szybkosc: tabela.szybkosc, krzywa: tabela.krzywa, n: tabela.n, m: tabela.m,
                       poziom, porownaj: stan.widok.porownaj });
}

// The reading again, as it is to be worded now.
function odczytaj_znow() {
    if (stan.tabela !== null && stan.kursor >= 0)
        odczytaj(stan.kursor);
}

function po_odczycie(o) {
    // Asked before a newer press: of a table no longer the one to show.
    if (o.id !== stan.prosba || stan.tabela === null)
        return;
    const czas = czas_do_poziomu(o.v, xp_na_godzine(stan.widok.godziny));
    const kazdej = o.kazdej === null ? '' : t('odczytPorownania', o.kazdej.map(({ szybkosc, v }) =>
        (v === null ? t('odczytPonad', nazwa_szybkosci(szybkosc))
            : t('odczytSzybkosci', nazwa_szybkosci(szybkosc), v))).join('; '));
    $('odczyt').textContent = t('odczyt', o.poziom, o.v,
        o.vNastepny === null ? t('odczytOstatni') : t('odczytDoNastepnego', o.vNastepny - o.v),
        czas === null ? '' : t(czas.wGodzinach ? 'odczytGodzin' : 'odczytMinut', czas.tekst)) + kazdej;
    $('odczyt').dataset.poziom = o.poziom;
}

export function zacznij_odczyt() {
    na('tabela', zapomnij_odczyt);
    na('kursor', odczytaj);
    for (const zdarzenie of ['porownaj', 'godziny', 'jezyk'])
        na(zdarzenie, odczytaj_znow);
    odbieraj('odczyt', po_odczycie);
}
