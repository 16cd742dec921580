// The own curve on the page, in both languages: its item in the speed list
// and its formula field, every curve of the tests' one table
// (tests/przypadki.json) downloaded as the bytes quorvel-cli --curve writes,
// a formula the module cannot read pointed at while it is typed, values that
// break a rule refused with their level named, &curve= in the address with
// Back and Forward, the curve compared with the speeds, and the target field
// for a curve of m and for one it cannot help.
import { czekaj_na_wynik, expect, numer_prosby, otworz, pobierz, quorvel_cli, test, w_historii } from './pomocnicze.mjs';
import { DANE, FORMY, SZYBKOSCI as SZYBKOSCI_STRONY, legenda_szybkosci, odczyt_szybkosci, serie_szybkosci } from './dane.mjs';


// What a user of each language sees: the controls' names and the page's
// own words, written out here rather than taken from the page.
const JEZYKI = {
    pl: {
        locale: 'pl-PL', rodzaj: 'Rodzaj bicia expa', pozycja: 'Własna krzywa', wartosci: 'Własne wartości',
        pole: 'Wzór krzywej',
        poziomy: 'Ile leveli', mnoznik: 'Mnożnik', generuj: 'Generuj Tabele', porownaj: 'Porównaj prędkości',
        cel: 'XP na najwyższym poziomie', uzyj: 'Użyj', pobierz: 'Pobierz', skok: 'Przejdź do poziomu',
        // Inside parentheses no-break spaces: a group stays on one line.
        skladnia: 'i poziom, n najwyższy poziom, m mnożnik; liczby (100,\u00a01.5), + - * / ^, (\u00a0), < <= > >= == !=, ' +
                  'floor ceil round min max sqrt ln log(x,\u00a0b) exp abs mod, if(c,\u00a0a,\u00a0b), sum(k,\u00a0a,\u00a0b,\u00a0x)',
        slowa: { i: 'poziom', n: 'najwyższy poziom', m: 'mnożnik' },
        zapisana: plik => `Tabela wygenerowana: pobierz plik ${plik} przyciskiem „Pobierz ${plik}” albo skopiuj ją ` +
                          'przyciskiem „Kopiuj”',
        bladWzoru: /^Błąd we wzorze przy znaku \d+: /,
        poziomOdmowy: p => new RegExp(`(na poziomie|\\(poziom) ${p}\\b`),
        nieuzyte: (k, v) => `Adres: nie można użyć ${k}=„${v}”.`,
        odczyt: (p, v, nastepny) => `Poziom ${p}: ${v} XP, ${nastepny}`,
        ostatni: 'ostatni poziom', naTymPoziomie: ' — na tym poziomie: ', ponad: 'ponad 2147483647',
        pozaZakresem: n => `${n}: wartości ponad 2147483647`,
        propozycja: (k, xp) => `Mnożnik ${k}: ${xp} XP`,
        bezM: 'Wzór nie używa m: żaden mnożnik nie zmieni jego XP na najwyższym poziomie.',
        nieRosnie: 'XP wzoru na najwyższym poziomie nie rośnie razem z m: nie da się dobrać mnożnika do XP.',
        odmowaCelu: (k, powod) => `Najbliżej jest mnożnik ${k}, ale jego tabeli nie da się zrobić: ${powod}`,
        zlePoziomy: 'Nie poprawna ilosc leveli',
    },
    en: {
        locale: 'en-US', rodzaj: 'Levelling speed', pozycja: 'Custom curve', wartosci: 'Own values',
        pole: 'Curve formula',
        poziomy: 'Highest level', mnoznik: 'Multiplier', generuj: 'Generate table', porownaj: 'Compare speeds',
        cel: 'XP at the highest level', uzyj: 'Use', pobierz: 'Download', skok: 'Go to level',
        skladnia: 'i the level, n the highest level, m the multiplier; numbers (100,\u00a01.5), + - * / ^, (\u00a0), ' +
                  '< <= > >= == !=, floor ceil round min max sqrt ln log(x,\u00a0b) exp abs mod, if(c,\u00a0a,\u00a0b), ' +
                  'sum(k,\u00a0a,\u00a0b,\u00a0x)',
        slowa: { i: 'level', n: 'highest level', m: 'multiplier' },
        zapisana: plik => `Table generated: download the file ${plik} with “Download ${plik}” or copy it with “Copy”`,
        bladWzoru: /^Error in the formula at character \d+: /,
        poziomOdmowy: p => new RegExp(`(at level|\\(level) ${p}\\b`),
        nieuzyte: (k, v) => `Address: ${k}=“${v}” could not be used.`,
        odczyt: (p, v, nastepny) => `Level ${p}: ${v} XP, ${nastepny}`,
        ostatni: 'the last level', naTymPoziomie: ' — at this level: ', ponad: 'above 2147483647',
        pozaZakresem: n => `${n}: values above 2147483647`,
        propozycja: (k, xp) => `Multiplier ${k}: ${xp} XP`,
        bezM: 'The formula does not use m: no multiplier changes its XP at the highest level.',
        nieRosnie: 'The formula\'s XP at the highest level does not rise with m: no multiplier can be found for an XP.',
        odmowaCelu: (k, powod) => `Multiplier ${k} comes nearest, but its table cannot be made: ${powod}`,
        zlePoziomy: 'The number of levels is not valid',
    },
};

// The speeds of the list, as the tests' table has them, and the forms.
const SZYBKOSCI = SZYBKOSCI_STRONY.map(s => s.pozycja);

// Formulas the module cannot read, each pointing at a place of its own:
// at the end, at a character no formula has (a Polish letter counted once),
// at an unknown name, a number, two values, a parenthesis, a function; and
// the spreadsheet's habits, a chain of comparisons, a sum's bound and a sum in a sum.
const ZLE_WZORY = ['5*i^2*', '   ', 'i # 2', 'żółw+ł', '2*ż', 'sqr(i)', '1.x', '2i', '(i+1))', '((i+1)', 'floor i',
                   'min(i)', 'max(i, 2, 3)', 'i' + '+i'.repeat(100), 'i**2', 'pow(i, 2)', 'log(i)', '5,5*i',
                   '1 < i < 3', 'sum(k, 1, 2*i, k)', 'sum(k, 1, i, sum(j, 1, k, j))'];

// A formula's values that break each rule, at the level the message names.
const ODMOWY = [
    ['100/(3-i)', '10', '0', 3],
    ['i^2 - 20', '10', '0', 0],
    ['2147483647 + i', '3', '0', 1],
    ['1000 - i*m', '10', '3', 1],
];

// quorvel-cli's words for a formula it cannot read, as the page says them:
// the first line, after the program's name, as a sentence.
function slowa_bledu(cli) {
    const linia = cli.komunikat.split('\n')[0].replace(/^quorvel-cli: /, '');
    return linia.charAt(0).toUpperCase() + linia.slice(1);
}

for (const [jezyk, J] of Object.entries(JEZYKI)) {
    test.describe(jezyk, () => {
        test.use({ locale: J.locale });
        const liczba = v => new Intl.NumberFormat(J.locale).format(v);
        const pole = page => page.getByLabel(J.pole, { exact: true });

        // The curve chosen, its formula typed and the fields filled, one press.
        async function nacisnij_krzywa(page, wzor, poziomy, mnoznik) {
            await page.getByLabel(J.rodzaj).selectOption({ label: J.pozycja });
            await pole(page).fill(wzor);
            await page.getByLabel(J.poziomy, { exact: true }).fill(poziomy);
            await page.getByLabel(J.mnoznik, { exact: true }).fill(mnoznik);
            const przed = await numer_prosby(page);
            await page.getByRole('button', { name: J.generuj }).click();
            await czekaj_na_wynik(page, przed);
            return page.locator('#komunikat').textContent();
        }

        test(`${jezyk}: wlasna krzywa na liscie, pole wzoru ze skladnia pod nim, wzor obok listy`,
            async ({ page, adres, zadania, naruszenia }) => {
                void zadania, naruszenia;
                await otworz(page, adres);
                await expect(pole(page)).toBeHidden();
                // The module's place for it: right after the speeds, and the own values after it.
                expect((await page.locator('#rodzaj option').allTextContents()).slice(1)).toEqual([...SZYBKOSCI, J.pozycja, J.wartosci]);
                await page.getByLabel(J.rodzaj).selectOption({ label: J.pozycja });
                await expect(pole(page)).toBeVisible();
                await expect(pole(page)).toHaveAccessibleDescription(J.skladnia);
                await expect(page.locator('#skladnia-krzywej')).toHaveText(J.skladnia);
                await expect(pole(page)).not.toHaveAttribute('aria-invalid', /.*/);
                await pole(page).fill('1000000*(i/n)^2 + 5*m');
                await expect(page.locator('#wzor')).toHaveText(
                    `XP = 1000000*(${J.slowa.i}/${J.slowa.n})^2 + 5*${J.slowa.m}`);
                await pole(page).fill('floor(100*1.1^i) - 100');
                await expect(page.locator('#wzor')).toHaveText(`XP = floor(100*1.1^${J.slowa.i}) - 100`);
                await expect(page.locator('#rodzaj option:checked')).toHaveAttribute('title', 'floor(100*1.1^i) - 100');
                // An unreadable one has no formula to show.
                await pole(page).fill('floor(');
                await expect(page.locator('#wzor')).toHaveText('');
                await page.getByLabel(J.rodzaj).selectOption({ label: 'Normal Exp' });
                await expect(pole(page)).toBeHidden();
                await expect(page.locator('#wzor')).toHaveText(`XP = 5 × ${J.slowa.i}² × ${J.slowa.m}`);
            });

        test(`${jezyk}: krzywe z tabeli przypadkow daja bajty quorvel-cli --curve w kazdej formie, odmowe jego slowami`,
            async ({ page, adres, zadania, naruszenia }) => {
                void zadania, naruszenia;
                await otworz(page, adres);
                for (const [k, krzywa] of DANE.krzywe.entries()) {
                    const forma = FORMY[k % FORMY.length];
                    const opis = `${krzywa.nazwa} (${krzywa.wzor}) as ${forma.nazwa}`;
                    await page.getByLabel('Format').selectOption(forma.nazwa);
                    const komunikat = await nacisnij_krzywa(page, krzywa.wzor, String(krzywa.poziomy),
                                                            String(krzywa.mnoznik));
                    const cli = quorvel_cli({ krzywa: krzywa.wzor }, String(krzywa.poziomy), String(krzywa.mnoznik),
                                            forma.nazwa, null, jezyk);
                    if (cli.kod === 0) {
                        expect(komunikat, opis).toBe(J.zapisana(forma.plik));
                        expect((await pobierz(page, forma.plik, J.pobierz)).equals(cli.bajty), opis).toBe(true);
                    } else {
                        expect(cli.kod, opis).toBe(1);
                        expect(komunikat, opis).toBe(cli.komunikat);
                        await expect(page.getByRole('button', { name: `${J.pobierz} ${forma.plik}` })).toBeHidden();
                        await expect(pole(page)).toBeFocused();
                    }
                }
            });

        test(`${jezyk}: wzor nie do odczytania wskazany w trakcie pisania, jak quorvel-cli wskazuje`,
            async ({ page, adres, zadania, naruszenia }) => {
                void zadania, naruszenia;
                await otworz(page, adres);
                await page.getByLabel(J.rodzaj).selectOption({ label: J.pozycja });
                const blad = page.locator('#blad-krzywej');
                const znacznik = page.locator('#miejsce-bledu mark');
                for (const wzor of ZLE_WZORY) {
                    const cli = quorvel_cli({ krzywa: wzor }, '3', '1', 'pawn', null, jezyk);
                    expect(cli.kod, wzor).toBe(2);
                    const slowa = slowa_bledu(cli);
                    expect(slowa, wzor).toMatch(J.bladWzoru);
                    const znak = Number(slowa.match(/\d+/)[0]);
                    await pole(page).fill(wzor);
                    await expect(blad, wzor).toHaveText(slowa);
                    await expect(pole(page), wzor).toHaveAttribute('aria-invalid', 'true');
                    await expect(pole(page), wzor).toHaveAccessibleDescription(`${J.skladnia} ${slowa}`);
                    // The character marked is the one the program points at,
                    // counted in characters; one past the end is a box.
                    await expect(znacznik, wzor).toHaveAttribute('data-znak', String(znak));
                    const znaki = [...wzor];
                    expect(await znacznik.textContent(), wzor).toBe(znak <= znaki.length ? znaki[znak - 1] : '\u00a0');
                    expect(await page.locator('#miejsce-bledu').textContent(), wzor).toBe(
                        wzor + (znak > znaki.length ? '\u00a0' : ''));
                }
                // Typed a key at a time: wrong while a parenthesis is open, right once it is closed.
                await pole(page).fill('');
                await expect(blad).toHaveText('');
                await pole(page).pressSequentially('floor(i/2');
                await expect(blad).toHaveText(J.bladWzoru);
                await expect(znacznik).toHaveAttribute('data-znak', '10');
                await pole(page).press(')');
                await expect(blad).toHaveText('');
                await expect(page.locator('#miejsce-bledu')).toBeHidden();
                await expect(pole(page)).not.toHaveAttribute('aria-invalid', /.*/);
                await expect(pole(page)).toHaveAccessibleDescription(J.skladnia);

                // A press of one the module cannot read is refused with the
                // same words, before the fields (as quorvel-cli refuses it), and
                // the field is given the focus. An empty field is not marked
                // until then.
                const cli = quorvel_cli({ krzywa: 'i-' }, 'x', '1', 'pawn', null, jezyk);
                expect(await nacisnij_krzywa(page, 'i-', 'x', '1')).toBe(slowa_bledu(cli));
                await expect(pole(page)).toBeFocused();
                await expect(pole(page)).toHaveAttribute('aria-invalid', 'true');
                await expect(page.locator('#plik')).toBeHidden();
                await pole(page).fill('i');
                await pole(page).fill('');
                await expect(blad).toHaveText('');
                await expect(pole(page)).not.toHaveAttribute('aria-invalid', /.*/);
                const pusty = slowa_bledu(quorvel_cli({ krzywa: '' }, '3', '1', 'pawn', null, jezyk));
                expect(await nacisnij_krzywa(page, '', '3', '1')).toBe(pusty);
                await expect(blad).toHaveText(pusty);
                await expect(pole(page)).toHaveAttribute('aria-invalid', 'true');
                // The note follows the page's language.
                const drugi = jezyk === 'pl' ? 'en' : 'pl';
                await page.getByRole('button', { name: drugi === 'en' ? 'English' : 'Polski' }).click();
                const pustyDrugi = slowa_bledu(quorvel_cli({ krzywa: '' }, '3', '1', 'pawn', null, drugi));
                await expect(blad).toHaveText(pustyDrugi);
                await expect(page.locator('#komunikat')).toHaveText(pustyDrugi);
            });

        test(`${jezyk}: wartosci lamiace regule odmowione z nazwanym poziomem, po polach jak w oknie`,
            async ({ page, adres, zadania, naruszenia }) => {
                void zadania, naruszenia;
                await otworz(page, adres);
                expect(await nacisnij_krzywa(page, '5*i^2*m', '10', '1')).toBe(J.zapisana('tabela.txt'));
                for (const [wzor, poziomy, mnoznik, poziom] of ODMOWY) {
                    const cli = quorvel_cli({ krzywa: wzor }, poziomy, mnoznik, 'pawn', null, jezyk);
                    expect(cli.kod, wzor).toBe(1);
                    expect(cli.komunikat, wzor).toMatch(J.poziomOdmowy(poziom));
                    expect(await nacisnij_krzywa(page, wzor, poziomy, mnoznik), wzor).toBe(cli.komunikat);
                    await expect(page.locator('#plik'), wzor).toBeHidden();
                    await expect(pole(page), wzor).toBeFocused();
                    await expect(pole(page), wzor).toHaveAttribute('aria-invalid', 'true');
                    // A readable formula has no note of its own: the refusal is the press's.
                    await expect(page.locator('#blad-krzywej'), wzor).toHaveText('');
                }
                // Changed, the field is no longer marked.
                await pole(page).fill('i');
                await expect(pole(page)).not.toHaveAttribute('aria-invalid', /.*/);
                // The level field before the formula's values, as the window checks them.
                expect(await nacisnij_krzywa(page, '1000 - i', '5x', '1')).toBe(J.zlePoziomy);
                await expect(page.getByLabel(J.poziomy, { exact: true })).toBeFocused();
            });

        test(`${jezyk}: curve= z odnosnika, w adresie po nacisnieciu, Wstecz i Dalej`,
            async ({ page, adres, zadania, naruszenia }) => {
                void zadania, naruszenia;
                const pierwsza = '100*i^1.5';
                const druga = 'floor(100*1.1^i) - 100';
                await otworz(page, adres, `?curve=${encodeURIComponent(pierwsza)}&levels=50&multiplier=1`);
                const sprawdz = async (wzor, poziomy) => {
                    await expect(page.locator('#rodzaj option:checked')).toHaveText(J.pozycja);
                    await expect(pole(page)).toBeVisible();
                    await expect(pole(page)).toHaveValue(wzor);
                    await expect(page.getByLabel(J.poziomy, { exact: true })).toHaveValue(poziomy);
                    await expect(page.locator('#komunikat')).toHaveText(J.zapisana('tabela.txt'));
                    expect((await pobierz(page, 'tabela.txt', J.pobierz)).equals(quorvel_cli({ krzywa: wzor }, poziomy, '1').bajty), wzor)
                        .toBe(true);
                };
                await sprawdz(pierwsza, '50');
                expect(await nacisnij_krzywa(page, druga, '60', '1')).toBe(J.zapisana('tabela.txt'));
                const parametry = new URL(page.url()).searchParams;
                expect([parametry.get('curve'), parametry.has('speed')]).toEqual([druga, false]);
                await sprawdz(druga, '60');
                await page.getByLabel(J.rodzaj).selectOption({ label: 'Slow Exp' });
                const przed = await numer_prosby(page);
                await page.getByRole('button', { name: J.generuj }).click();
                await czekaj_na_wynik(page, przed);
                expect(new URL(page.url()).search).toBe('?speed=slow&levels=60&multiplier=1');
                await expect(pole(page)).toBeHidden();

                await w_historii(page, 'goBack');
                await sprawdz(druga, '60');
                await w_historii(page, 'goBack');
                await sprawdz(pierwsza, '50');
                await w_historii(page, 'goForward');
                await sprawdz(druga, '60');
                await w_historii(page, 'goForward');
                await expect(page.getByLabel(J.rodzaj)).toHaveValue('slow');
                await expect(pole(page)).toBeHidden();

                // A speed beside a curve is one the page does not use, as
                // quorvel-cli takes only one of the two; the curve is pressed.
                await otworz(page, adres, `?speed=fast&curve=${encodeURIComponent(pierwsza)}&levels=50&multiplier=1`);
                await expect(page.locator('#stan-pliku')).toHaveText(J.nieuzyte('speed', 'fast'));
                await sprawdz(pierwsza, '50');
                // An unreadable formula from a link goes into the field as it stands, for the press to refuse.
                await otworz(page, adres, '?curve=i%2B&levels=5&multiplier=1');
                await expect(pole(page)).toHaveValue('i+');
                const cli = quorvel_cli({ krzywa: 'i+' }, '5', '1', 'pawn', null, jezyk);
                await expect(page.locator('#komunikat')).toHaveText(slowa_bledu(cli));
                await expect(page.locator('#blad-krzywej')).toHaveText(slowa_bledu(cli));
            });

        test(`${jezyk}: porownanie predkosci z krzywa obok trzech, odczyt z jej wartoscia`,
            async ({ page, adres, zadania, naruszenia }) => {
                void zadania, naruszenia;
                await otworz(page, adres);
                const wzor = '100*i^1.5*m';
                // × 10000 Slow Exp (i³) passes 2147483647 at 100 levels: only named.
                expect(await nacisnij_krzywa(page, wzor, '100', '10000')).toBe(J.zapisana('tabela.txt'));
                // Another formula typed since (read by the module, not pressed)
                // changes nothing of the table shown.
                await pole(page).fill('7*i');
                await expect(page.locator('#wzor')).toHaveText(`XP = 7*${J.slowa.i}`);
                const wykres = page.locator('#wykres');
                await expect(wykres).toHaveAttribute('data-serie', JSON.stringify([J.pozycja]));
                await page.getByLabel(J.porownaj).check();
                await expect(wykres).toHaveAttribute('data-serie',
                                                     JSON.stringify([...serie_szybkosci(100, 10000), J.pozycja]));
                await expect(page.locator('#legenda li')).toHaveText(
                    [...legenda_szybkosci(100, 10000, J.pozaZakresem), J.pozycja]);
                // The reading names each at the level, the curve's value as quorvel-cli writes it.
                const wartosci = quorvel_cli({ krzywa: wzor }, '100', '10000', 'csv').bajty.toString('latin1')
                    .trim().split(/\r?\n/).slice(1).map(w => Number(w.split(',')[1]));
                expect(wartosci.length).toBe(101);
                await wykres.focus();
                await page.keyboard.press('End');
                await expect(page.locator('#odczyt')).toHaveText(J.odczyt(liczba(100), liczba(wartosci[100]), J.ostatni) +
                    J.naTymPoziomie + [...odczyt_szybkosci(100, 10000, liczba, J.ponad),
                                       `${J.pozycja}: ${liczba(wartosci[100])} XP`].join('; '));
                // The preview's rows asked for since: the table's too.
                await page.getByLabel(J.skok).fill('90');
                await page.getByLabel(J.skok).press('Enter');
                await expect(page.locator('#wiersze [role=row][data-poziom="90"] [role=gridcell]')).toHaveText(
                    [liczba(90), liczba(wartosci[90]), liczba(wartosci[91] - wartosci[90])]);
                // A speed's table compares the three alone.
                await page.getByLabel(J.rodzaj).selectOption({ label: 'Fast Exp' });
                const przed = await numer_prosby(page);
                await page.getByRole('button', { name: J.generuj }).click();
                await czekaj_na_wynik(page, przed);
                await expect(wykres).toHaveAttribute('data-serie', JSON.stringify(serie_szybkosci(100, 10000)));
                await expect(page.locator('#legenda li')).toHaveCount(SZYBKOSCI.length);
            });

        test(`${jezyk}: XP na najwyzszym poziomie dla krzywej z m, i powod, gdy nie pomoze`,
            async ({ page, adres, zadania, naruszenia }) => {
                void zadania, naruszenia;
                await otworz(page, adres);
                const cel = page.getByLabel(J.cel);
                const propozycje = page.locator('#propozycje .propozycja span');
                const powod = page.locator('#powod-celu');
                await page.getByLabel(J.poziomy, { exact: true }).fill('100');
                await cel.fill('123456');
                // Normal Exp written as its formula gets the multipliers Normal Exp gets.
                await page.getByLabel(J.rodzaj).selectOption({ label: 'Normal Exp' });
                const szybkosci = [J.propozycja(2, liczba(100000)), J.propozycja(3, liczba(150000))];
                await expect(propozycje).toHaveText(szybkosci);
                await page.getByLabel(J.rodzaj).selectOption({ label: J.pozycja });
                await pole(page).fill('5*i^2*m');
                await expect(propozycje).toHaveText(szybkosci);
                await expect(powod).toHaveText('');
                // A curve of its own: the last multiplier at most the XP and the first past it.
                await pole(page).fill('1000*(i/n)^2*m + 7');
                await cel.fill('10000');
                await expect(propozycje).toHaveText([J.propozycja(9, liczba(9007)), J.propozycja(10, liczba(10007))]);
                // "Use" presses with it: the table quorvel-cli makes of that multiplier.
                const przed = await numer_prosby(page);
                await page.getByRole('button', { name: J.uzyj }).last().click();
                await czekaj_na_wynik(page, przed);
                await expect(page.getByLabel(J.mnoznik, { exact: true })).toHaveValue('10');
                await expect(page.locator('#komunikat')).toHaveText(J.zapisana('tabela.txt'));
                expect((await pobierz(page, 'tabela.txt', J.pobierz)).equals(quorvel_cli({ krzywa: '1000*(i/n)^2*m + 7' }, '100', '10').bajty))
                    .toBe(true);

                // No m: no multiplier helps, and the field says why.
                await pole(page).fill('5*i^2 + min(i, 3)');
                await expect(powod).toHaveText(J.bezM);
                await expect(propozycje).toHaveCount(0);
                // An m its XP at the highest level falls with, or stays the same with.
                for (const wzor of ['100000 - m*i', 'i + 0*m']) {
                    await pole(page).fill(wzor);
                    await expect(powod, wzor).toHaveText(J.nieRosnie);
                    await expect(propozycje, wzor).toHaveCount(0);
                }
                // Rising with m at the highest level, but falling from level 1
                // for every multiplier above 0: the nearest one's refusal.
                await pole(page).fill('m*(i-5)^2');
                await page.getByLabel(J.poziomy, { exact: true }).fill('10');
                await cel.fill('1000');
                const cli = quorvel_cli({ krzywa: 'm*(i-5)^2' }, '10', '40', 'pawn', null, jezyk);
                expect(cli.kod).toBe(1);
                await expect(powod).toHaveText(J.odmowaCelu(40, cli.komunikat));
                await expect(propozycje).toHaveCount(0);
                // Back to a speed: the speed's own help, and no reason left.
                await page.getByLabel(J.rodzaj).selectOption({ label: 'Fast Exp' });
                await expect(powod).toHaveText('');
                await expect(propozycje).toHaveText([J.propozycja(10, liczba(1000)), J.propozycja(11, liczba(1100))]);
            });
    });
}

// A table of more than the 64 MiB after which the page ends its worker and
// starts another: the new one has pressed nothing, and a formula of n must
// still give the values of the table shown (its n, not none) in the preview,
// the reading and the comparison.
test('krzywa z n po duzej tabeli: swiezy watek daje wartosci tabeli pokazanej', async ({ page, adres, zadania, naruszenia }) => {
    void zadania, naruszenia;
    const pl = v => new Intl.NumberFormat('pl-PL').format(v);
    const wzor = 'floor(2*i/n)*m + 100000000';
    await otworz(page, adres, `?curve=${encodeURIComponent(wzor)}&levels=7000000&multiplier=1000000000`);
    // From the address, a table the page weighs at more than a few seconds (a
    // busy machine) waits to be asked for: the press is the button's either way.
    const przed = await numer_prosby(page);
    await page.getByRole('button', { name: 'Generuj Tabele' }).click();
    await czekaj_na_wynik(page, przed);
    await expect(page.locator('#komunikat')).toHaveText(/^Tabela wygenerowana/);
    // Each level's value: 10^8, then 11 × 10^8 from the middle, 21 × 10^8 at the end (the text some
    // 73 MB, so the worker that made it is ended).
    for (const [poziom, xp, doNastepnego] of [[3499999, 100000000, 1000000000], [3500000, 1100000000, 0],
                                              [7000000, 2100000000, null]]) {
        await page.getByLabel('Przejdź do poziomu').fill(String(poziom));
        await page.getByLabel('Przejdź do poziomu').press('Enter');
        await expect(page.locator(`#wiersze [role=row][data-poziom="${poziom}"] [role=gridcell]`)).toHaveText(
            [pl(poziom), pl(xp), doNastepnego === null ? '—' : pl(doNastepnego)]);
    }
    await page.getByLabel('Porównaj prędkości').check();
    await expect(page.locator('#legenda li')).toHaveText(
        [...legenda_szybkosci(7000000, 1000000000, n => `${n}: wartości ponad 2147483647`), 'Własna krzywa']);
    // Its points drawn from the new worker reach 2.1 × 10^9: the XP axis's ticks go past 2 × 10^9.
    await expect.poll(async () => Math.max(...JSON.parse(await page.locator('#wykres').getAttribute('data-etykiety-y'))
        .map(([v]) => v))).toBeGreaterThanOrEqual(2000000000);
    await page.locator('#wykres').focus();
    await page.keyboard.press('End');
    await expect(page.locator('#odczyt')).toHaveText(`Poziom ${pl(7000000)}: ${pl(2100000000)} XP, ostatni poziom — ` +
        'na tym poziomie: ' + [...odczyt_szybkosci(7000000, 1000000000, pl, 'ponad 2147483647'),
                               `Własna krzywa: ${pl(2100000000)} XP`].join('; '));
    // The last level's value from the file quorvel-cli writes too.
    const cli = quorvel_cli({ krzywa: wzor }, '7000000', '1000000000', 'csv');
    expect(cli.bajty.length).toBeGreaterThan(64 * 1024 * 1024);
    expect(cli.bajty.toString('latin1').trimEnd().split(/\r\n/).pop()).toBe('7000000,2100000000,');
});
