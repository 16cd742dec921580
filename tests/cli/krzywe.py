"""quorvel-cli --curve: the table of formulas (tests/przypadki.json) against
the independent model (tests/krzywa_wzorcowa.py) at every level, the checks
that name their level, formulas that cannot be read with the character they
point at, and the built-in speeds written as formulas, which give the
built-in bytes in every form."""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import krzywa_wzorcowa as wzorcowa  # noqa: E402
import przypadki  # noqa: E402
from przypadki import Porazka, sprawdz  # noqa: E402
from teksty_z_danych import funkcje_wedlug_wartosci, nieznana_nazwa, tekst, uzycie  # noqa: E402

MAKS = 2147483647
BEZ_WARTOSCI = wzorcowa.BEZ_WARTOSCI
odmowa = wzorcowa.odmowa


def uruchom(u, *argumenty):
    wynik = subprocess.run(u.polecenie + list(argumenty), cwd=u.folder, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=300)
    return wynik.returncode, wynik.stdout, wynik.stderr.decode("utf-8", "replace")


def pliki(u):
    return sorted(os.listdir(u.folder))


# Formulas at the reader's limits, which still read: 200 characters, and
# chains of 98 unary minus signs and of 98 powers (with the formula's own
# level and the one of the chain's last operand, 100 levels of nesting).
WZORY_NA_GRANICACH_CZYTANIA = [
    {"nazwa": "200_znakow", "wzor": "i/2*4 - i/4/2*8 + 12/(i+1)*3/2 - 18/(i+1) + 2*i" + " + 0*i" * 25 + " +0",
     "poziomy": 30, "mnoznik": 0},
    {"nazwa": "98_minusow", "wzor": "-" * 98 + "i", "poziomy": 30, "mnoznik": 0},
    {"nazwa": "98_poteg", "wzor": "i+" + "1^" * 98 + "i", "poziomy": 30, "mnoznik": 0},
]
assert len(WZORY_NA_GRANICACH_CZYTANIA[0]["wzor"]) == 200


def krzywe_wedlug_modelu(u):
    """Every formula of the table, every level, against the model: the JSON's
    values where the table is written, the message of the first level that
    breaks a check where it is not."""
    for k in wzorcowa.KRZYWE + WZORY_NA_GRANICACH_CZYTANIA:
        n, m = k["poziomy"], k["mnoznik"]
        opis = "%s (%s, %d levels x %d)" % (k["nazwa"], k["wzor"], n, m)
        model = wzorcowa.wartosci(k["wzor"], n, m)
        kod, wyjscie, bledy = uruchom(u, "--curve", k["wzor"], "-l", str(n), "-m", str(m), "-f", "json", "-o", "-")
        komunikat = odmowa(model)
        if komunikat is not None:
            sprawdz((kod, wyjscie, bledy), (1, b"", komunikat), opis)
            continue
        sprawdz((kod, bledy), (0, "Tabela wygenerowana na standardowe wyjście\n"), opis)
        obiekt = json.loads(wyjscie)
        xp = obiekt.pop("xp")
        sprawdz(obiekt, {"curve": k["wzor"], "highest_level": n, "multiplier": m}, "the JSON's fields of " + opis)
        sprawdz(len(xp), n + 1, "levels of " + opis)
        rozne = [(i, a, b) for i, (a, b) in enumerate(zip(xp, model)) if b != "?" and a != b]
        sprawdz(rozne[:5], [], "levels (level, program, model) of " + opis)


def przypadki_krzywych_z_odmowa():
    """Formulas whose checks fail, each at a level the model names too."""
    return [
        ("dzielenie_przez_zero", "100/(3-i)", 10, 0, BEZ_WARTOSCI % 3),
        ("ujemna_do_ulamkowej", "(i-5)^0.5", 10, 0, wzorcowa.BEZ_WARTOSCI_NA_ZERO),
        ("zero_do_ujemnej", "i^-1", 10, 0, wzorcowa.BEZ_WARTOSCI_NA_ZERO),
        ("tylko_galaz_wzieta", "if(i == 0, 0, 1000 - 1000/i) + if(i < 4, 0, 1/(i-4))", 10, 0, BEZ_WARTOSCI % 4),
        ("zero_do_ujemnej_ulamkowej", "abs(i-3)^-0.5", 10, 0, BEZ_WARTOSCI % 3),
        ("ujemna", "i^2 - 20", 10, 0, "Krzywa schodzi poniżej 0 na poziomie 0: -20\n"),
        ("ujemna_pozniej", "50 - (i-5)^2 + 25", 20, 0, "Krzywa maleje na poziomie 6: 74 po 75\n"),
        ("ujemna_polowka", "i/2 - 0.5", 3, 0, "Krzywa schodzi poniżej 0 na poziomie 0: -1\n"),
        ("ponad_komorke", "5*i^2*m", 20725, 1,
         "Tabela jest za duża: wartości przekraczają 2147483647 (poziom 20725: 2147628125)\n"),
        ("ponad_komorke_o_jeden", "2147483647 + i", 3, 0,
         "Tabela jest za duża: wartości przekraczają 2147483647 (poziom 1: 2147483648)\n"),
        # A polynomial's level equal to the one before is no end to its checks.
        ("wielomian_rowny_potem_ponad_komorke", "i*(i-1)/2", 65537, 0,
         "Tabela jest za duża: wartości przekraczają 2147483647 (poziom 65537: 2147516416)\n"),
        # The highest level alone past the cell, on a boundary of the checks' batches.
        ("ponad_komorke_na_512", "8192*i^2", 512, 0,
         "Tabela jest za duża: wartości przekraczają 2147483647 (poziom 512: 2147483648)\n"),
        ("ponad_komorke_na_1024", "2048*i^2", 1024, 0,
         "Tabela jest za duża: wartości przekraczają 2147483647 (poziom 1024: 2147483648)\n"),
        ("ponad_komorke_na_1024_bez_wielomianu", "2048*i^2 + 0*i^0.5", 1024, 0,
         "Tabela jest za duża: wartości przekraczają 2147483647 (poziom 1024: 2147483648)\n"),
        # Between 2^62 and 2^63 in size, told exactly, in each of the three ways.
        ("ponad_2_do_62", "2^62 + 1 + i", 3, 0,
         "Tabela jest za duża: wartości przekraczają 2147483647 (poziom 0: 4611686018427387905)\n"),
        ("ponad_2_do_62_dokladnie", "(2^62 + 1)*4^0.5/2 + i", 3, 0,
         "Tabela jest za duża: wartości przekraczają 2147483647 (poziom 0: 4611686018427387905)\n"),
        ("ponad_2_do_62_w_przedzialach", "2^62 + 2^0.5 + i", 3, 0,
         "Tabela jest za duża: wartości przekraczają 2147483647 (poziom 0: 4611686018427387905)\n"),
        ("przy_2_do_63_w_przedzialach", "2^63 - 2^0.5 + i", 3, 0,
         "Tabela jest za duża: wartości przekraczają 2147483647 (poziom 0: 9223372036854775807)\n"),
        ("ponizej_minus_2_do_62_w_przedzialach", "-2^62 - 2^0.5 + i", 3, 0,
         "Krzywa schodzi poniżej 0 na poziomie 0: -4611686018427387905\n"),
        ("ponad_64_bity", "2^(i*100)", 3, 0,
         "Tabela jest za duża: wartości przekraczają 2147483647 (poziom 1: ponad 9223372036854775807)\n"),
        ("ponad_64_bity_w_iloczynie", "4294967296*4294967296+i", 5, 1,
         "Tabela jest za duża: wartości przekraczają 2147483647 (poziom 0: ponad 9223372036854775807)\n"),
        ("ponizej_64_bitow", "-2^(i*100)", 3, 0,
         "Krzywa schodzi poniżej 0 na poziomie 0: -1\n"),
        # The most negative 64-bit value is still one, in each of the three ways.
        ("najmniejsza_64_bitowa", "-9223372036854775807 - 1 + i", 3, 0,
         "Krzywa schodzi poniżej 0 na poziomie 0: -9223372036854775808\n"),
        ("najmniejsza_64_bitowa_dokladnie", "-2^63*4^0.5/2 + i", 3, 0,
         "Krzywa schodzi poniżej 0 na poziomie 0: -9223372036854775808\n"),
        ("najmniejsza_64_bitowa_w_przedzialach", "-2^63 + 2^0.5 - 2^0.5 + i", 3, 0,
         "Krzywa schodzi poniżej 0 na poziomie 0: -9223372036854775808\n"),
        ("ponizej_najmniejszej_64_bitowej_w_przedzialach", "-2^63 - 2^0.5 + i", 3, 0,
         "Krzywa schodzi poniżej 0 na poziomie 0: poniżej -9223372036854775808\n"),
        ("ponizej_64_bitow_pozniej", "i - 2^(i*100)*floor(i/2)", 3, 0,
         "Krzywa schodzi poniżej 0 na poziomie 2: poniżej -9223372036854775808\n"),
        ("maleje", "1000 - i", 5, 0, "Krzywa maleje na poziomie 1: 999 po 1000\n"),
        ("maleje_schodkami", "i - 2*floor(i/4)", 9, 0, "Krzywa maleje na poziomie 4: 2 po 3\n"),
    ]


def odmowy_krzywych(u):
    """No value, below 0, past a Pawn cell, falling: exit status 1, the one
    message naming the level (and its values), the old file left as it was;
    and the model agrees on each."""
    with open(os.path.join(u.folder, "tabela.txt"), "wb") as f:
        f.write(b"old")
    for nazwa, wzor, n, m, komunikat in przypadki_krzywych_z_odmowa():
        if n <= 30000:
            sprawdz(odmowa(wzorcowa.wartosci(wzor, n, m)), komunikat, "the model's message for " + nazwa)
        sprawdz(uruchom(u, "--curve", wzor, "-l", str(n), "-m", str(m)), (1, b"", komunikat), nazwa)
        sprawdz(pliki(u), ["tabela.txt"], "files after " + nazwa)
        with open(os.path.join(u.folder, "tabela.txt"), "rb") as f:
            sprawdz(f.read(), b"old", "tabela.txt after " + nazwa)


def dokladnosc_krzywych(u):
    """Values that come out of a cancellation of huge values or of a huge
    exponent times a tiny logarithm, worked out here apart (Fractions, and
    e^i by decimal at 50 digits): the table's bytes; where the most bits the
    program works at leave the value too wide to round, the refusal naming
    the level, and the old file kept."""
    import decimal
    kontekst = decimal.Context(prec=50)
    e_do = [int(kontekst.exp(decimal.Decimal(i)).to_integral_value(decimal.ROUND_HALF_UP)) for i in range(6)]
    przypadki = [
        ("10^2000+i-10^2000", 3, list(range(4))),
        ("(2^0.5*10^400+1)-2^0.5*10^400", 3, [1] * 4),
        ("(1+1/10^40)^(10^40)", 3, [e_do[1]] * 4),
        ("(1+i/10^40)^(10^40)", 5, e_do),
        ("(1+1/10^30)^(10^30)", 3, [e_do[1]] * 4),
    ]
    for wzor, n, wartosci in przypadki:
        oczekiwany = ("new LevelXP[%d] = {%s}" % (n + 1, ",".join(str(v) for v in wartosci))).encode()
        sprawdz(uruchom(u, "--curve", wzor, "-l", str(n), "-m", "1", "-o", "-"),
                (0, oczekiwany, "Tabela wygenerowana na standardowe wyjście\n"), wzor)
    with open(os.path.join(u.folder, "tabela.txt"), "wb") as f:
        f.write(b"old")
    sprawdz(uruchom(u, "--curve", "if(i < 2, i, 10^6000+i-10^6000)", "-l", "9", "-m", "1"),
            (1, b"", "Krzywej nie da się obliczyć na poziomie 2: jej wartość wymaga tam większej dokładności, niż "
                     "program liczy\n"), "a difference too wide at the most bits")
    sprawdz(pliki(u), ["tabela.txt"], "files after the refusal")
    with open(os.path.join(u.folder, "tabela.txt"), "rb") as f:
        sprawdz(f.read(), b"old", "tabela.txt after the refusal")


def kolejnosc_sprawdzen(u):
    """The window's order: the level field, the multiplier field, then the
    formula's values; a formula that cannot be read is a usage error first."""
    sprawdz(uruchom(u, "--curve", "i-1", "-l", "x", "-m", "y"), (1, b"", "Nie poprawna ilosc leveli\n"), "levels first")
    sprawdz(uruchom(u, "--curve", "i-1", "-l", "3", "-m", "y"), (1, b"", "Mnożnik jest do niczego\n"),
            "the multiplier next")
    kod, _, bledy = uruchom(u, "--curve", "i-", "-l", "x")
    sprawdz((kod, bledy.splitlines()[0]),
            (2, "quorvel-cli: błąd we wzorze przy znaku 3: brak liczby, zmiennej, funkcji albo nawiasu"),
            "an unreadable formula before the fields")
    sprawdz(pliki(u), [], "files")


# Formulas that cannot be read: the character pointed at, and why (the
# catalogue's words where they list the formula's names).
ZLE_WZORY = [
    ("5*i^2*", 7, "brak liczby, zmiennej, funkcji albo nawiasu"),
    ("", 1, "brak liczby, zmiennej, funkcji albo nawiasu"),
    ("   ", 4, "brak liczby, zmiennej, funkcji albo nawiasu"),
    ("+i", 1, "brak liczby, zmiennej, funkcji albo nawiasu"),
    ("i**2", 2, "potęgę pisze się ^, np. i^2"),
    ("i*-*2", 4, "brak liczby, zmiennej, funkcji albo nawiasu"),
    ("i # 2", 3, "znak spoza wzoru"),
    ("ł*i", 1, "znak spoza wzoru"),
    ("żółw+ł", 1, "znak spoza wzoru"),
    ("2*ż", 3, "znak spoza wzoru"),
    ("sqr(i)", 1, nieznana_nazwa()),
    ("pow(i, 2)", 1, "potęgę pisze się a^b, nie pow(a, b)"),
    ("1 + log(i)", 10, "log bierze podstawę, np. log(x, 10); ln(x) to logarytm naturalny"),
    ("5,5*i", 2, "część dziesiętną pisze się po kropce (5.5, nie 5,5)"),
    ("(5,5)*i", 3, "część dziesiętną pisze się po kropce (5.5, nie 5,5)"),
    ("1 < i < 3", 7, "porównanie porównania: a < b < c pisze się if(a < b, b < c, 0)"),
    ("i = 2", 3, "brak liczby, zmiennej, funkcji albo nawiasu"),
    ("sum(i, 1, i, i)", 5, "zmienna sumy to jedna litera inna niż i, n i m, np. sum(k, 1, i, k)"),
    ("sum(kk, 1, i, kk)", 5, "zmienna sumy to jedna litera inna niż i, n i m, np. sum(k, 1, i, k)"),
    ("sum(k, 1, 2*i, k)", 11, "granica sumy to stała albo i plus lub minus stała (10, n, i, i-1), bez zmiennej sumy"),
    ("sum(k, 1, 5 - i, k)", 11, "granica sumy to stała albo i plus lub minus stała (10, n, i, i-1), bez zmiennej sumy"),
    ("sum(k, k, i, k)", 8, "granica sumy to stała albo i plus lub minus stała (10, n, i, i-1), bez zmiennej sumy"),
    ("sum(k, 1, i, sum(j, 1, k, j))", 14, "suma wewnątrz sumy"),
    ("if(i, 1)", 8, funkcje_wedlug_wartosci("WZOR_BRAK_PRZECINKA", 2)),
    ("5*I", 3, nieznana_nazwa()),
    # A name runs on through the digits after it: i2 is one name.
    ("i2", 1, nieznana_nazwa()),
    ("2*i + n1", 7, nieznana_nazwa()),
    ("1.", 3, "brak cyfry po kropce"),
    ("1.x", 3, "brak cyfry po kropce"),
    (".5", 1, "brak liczby, zmiennej, funkcji albo nawiasu"),
    ("2i", 2, "brak działania między wartościami"),
    ("1.2.3", 4, "brak działania między wartościami"),
    ("i (2)", 3, "brak działania między wartościami"),
    ("(i+1))", 6, "nawias zamykający bez otwierającego"),
    ("((i+1)", 7, "brak nawiasu zamykającego"),
    ("floor i", 7, "brak nawiasu po nazwie funkcji"),
    ("min(i)", 6, funkcje_wedlug_wartosci("WZOR_BRAK_PRZECINKA", 2)),
    ("max(i, 2, 3)", 9, funkcje_wedlug_wartosci("WZOR_ZA_WIELE_ARGUMENTOW", 1)),
    ("round(i, 2)", 8, funkcje_wedlug_wartosci("WZOR_ZA_WIELE_ARGUMENTOW", 1)),
    ("i" + "+i" * 100, 201, "wzór dłuższy niż 200 znaków"),
    # Characters, not bytes: 200 with a Polish letter last (201 bytes) are read
    # up to it; 201 with one first are too long.
    ("i" + "+i" * 99 + "ł", 200, "znak spoza wzoru"),
    ("ł" + "+i" * 100, 201, "wzór dłuższy niż 200 znaków"),
    ("(" * 60 + "i" + ")" * 60, 51, "za głębokie zagnieżdżenie"),
    # A chain of unary minus signs and one of powers nest as parentheses do.
    ("-" * 99 + "i", 100, "za głębokie zagnieżdżenie"),
    ("1^" * 99 + "i", 199, "za głębokie zagnieżdżenie"),
]


# Formulas whose characters before the one pointed at are shown otherwise
# than they were given: the formula as shown, and the caret's column in it
# (from 0). A formula past 200 characters is pointed at its 201st, whatever
# stands before it.
DLUGI = "i" * 205
ZLE_WZORY_WIDOCZNE = [
    ("\x01" + DLUGI, "\\x01" + DLUGI, 4 + 199),
    ("\x1b[1m" + DLUGI, "\\x1b[1m" + DLUGI, 4 + 3 + 196),
    ("\t" + DLUGI, "\\t" + DLUGI, 2 + 199),
    ("\\" + DLUGI, "\\\\" + DLUGI, 2 + 199),
    ("\u0085" + DLUGI, "\\u0085" + DLUGI, 6 + 199),
    ("żółw" + DLUGI, "żółw" + DLUGI, 4 + 196),
    (b"\xff" + DLUGI.encode(), "\\xff" + DLUGI, 4 + 199),
]


def zle_wzory(u):
    """Each formula that cannot be read: exit status 2, the message with the
    character, the formula and a caret under that character, the line that
    points to --help (the options were right), nothing written."""
    for wzor, znak, opis in ZLE_WZORY:
        oczekiwane = ("quorvel-cli: błąd we wzorze przy znaku %d: %s\n  %s\n%s^\n" % (znak, opis, wzor, " " * (znak + 1))
                      + tekst("WIECEJ") + "\n")
        sprawdz(uruchom(u, "--curve", wzor, "-l", "3"), (2, b"", oczekiwane), "the formula %r" % wzor)
        try:
            wzorcowa.czytaj(wzor)
            # The model knows no limit of length or nesting.
            if opis not in ("wzór dłuższy niż 200 znaków", "za głębokie zagnieżdżenie"):
                raise Porazka("the model reads %r" % wzor)
        except (ValueError, IndexError, TypeError):
            pass
    for wzor, widoczny, kolumna in ZLE_WZORY_WIDOCZNE:
        oczekiwane = ("quorvel-cli: błąd we wzorze przy znaku 201: wzór dłuższy niż 200 znaków\n  %s\n  %s^\n%s\n"
                      % (widoczny, " " * kolumna, tekst("WIECEJ")))
        sprawdz(uruchom(u, "--curve", wzor, "-l", "3"), (2, b"", oczekiwane), "the formula %r" % wzor)
    sprawdz(pliki(u), [], "files")


def szybkosc_i_krzywa_naraz(u):
    """--speed and --curve together is a usage error, named by the later one."""
    for argumenty, ostatni in ((["-s", "fast", "--curve", "i"], "--curve"), (["--curve=i", "--speed=slow"], "--speed=slow")):
        sprawdz(uruchom(u, *argumenty), (2, b"", "quorvel-cli: --speed albo --curve, nie obie: %s\n" % ostatni
                                         + uzycie()), " ".join(argumenty))
    sprawdz(pliki(u), [], "files")


def szybkosci_jako_krzywe(u):
    """Each speed as its formula (the case tests/e2e runs too, przypadki.py);
    ten million levels x 0 in the declaration."""
    przypadki.szybkosci_jako_krzywe(lambda *argumenty: uruchom(u, *argumenty))
    kod, szybkosc, _ = uruchom(u, "-s", "normal", "-l", "9999999", "-m", "0", "-o", "-")
    kod2, krzywa, _ = uruchom(u, "--curve", "5*i^2*m", "-l", "9999999", "-m", "0", "-o", "-")
    sprawdz((kod, kod2, len(krzywa)), (0, 0, len(szybkosc)), "ten million levels x 0")
    sprawdz(krzywa == szybkosc, True, "ten million levels x 0, byte for byte")


def include_z_krzywa(u):
    """The include's line of origin is the command that makes it again, with
    the formula in double quotes; run as it stands it gives the same file."""
    kod, wyjscie, _ = uruchom(u, "--curve", "100*i^1.5 + 10", "-l", "40", "-m", "2", "-f", "include", "-o", "-")
    sprawdz(kod, 0, "exit status")
    linie = wyjscie.split(b"\r\n")
    sprawdz(linie[5].decode(), '// Quorvel %s: quorvel-cli --curve "100*i^1.5 + 10" --levels 40 --multiplier 2 --format '
            'include' % u.opcje.wersja, "the line of origin")
    polecenie = linie[5].decode().split(": ", 1)[1].replace("quorvel-cli", "'%s'" % u.program, 1) + " -o -"
    wynik = subprocess.run(["sh", "-c", polecenie], cwd=u.folder, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           stdin=subprocess.DEVNULL, timeout=60)
    sprawdz((wynik.returncode, wynik.stdout), (0, wyjscie), "the line of origin run by a shell")


def wzor_losowy(los, glebokosc):
    """A formula of the grammar's every part, nested to glebokosc."""
    if glebokosc <= 0 or los.random() < 0.3:
        return los.choice(["i", "n", "m", str(los.randint(0, 20)), "%d.%d" % (los.randint(0, 9), los.randint(0, 99)),
                           "(i+1)"])
    a, b = wzor_losowy(los, glebokosc - 1), wzor_losowy(los, glebokosc - 1)
    rodzaj = los.choice(["+", "-", "*", "/", "^", "f", "mm"])
    if rodzaj == "f":
        return "%s(%s)" % (los.choice(["floor", "ceil", "round"]), a)
    if rodzaj == "mm":
        return "%s(%s, %s)" % (los.choice(["min", "max"]), a, b)
    if rodzaj == "^":
        b = los.choice(["2", "3", "0.5", "1.5", "(1/3)", "2.25", "-1", "-2", "0.1", "(i/n)"])
    return "(%s %s %s)" % (a, rodzaj, b)


def jak_model(u, wzor, n, m):
    """The table (n, m) of the formula against the model at every level: its
    values, or the refusal's message where the model knows it."""
    model = wzorcowa.wartosci(wzor, n, m)
    kod, wyjscie, bledy = uruchom(u, "--curve", wzor, "-l", str(n), "-m", str(m), "-f", "json", "-o", "-")
    opis = "%s, %d levels x %d" % (wzor, n, m)
    komunikat = odmowa(model)
    if komunikat is not None:
        if "?" not in model:
            sprawdz((kod, bledy), (1, komunikat), opis)
        return
    sprawdz(kod, 0, "exit status of " + opis)
    xp = json.loads(wyjscie)["xp"]
    sprawdz([(i, a, b) for i, (a, b) in enumerate(zip(xp, model)) if b != "?" and a != b][:3], [],
            "levels (level, program, model) of " + opis)


def losowe_wzory(u):
    """300 formulas drawn from the grammar (the same ones every run), each
    against the model at every level: the values, or the refusal's message."""
    import random
    los = random.Random(31)
    for _ in range(300):
        wzor = wzor_losowy(los, 4)
        n, m = los.randint(0, 40), los.randint(0, 9)
        jak_model(u, wzor, n, m)


def wzor_losowy_jezyka(los, glebokosc, zmienna=None):
    """A formula of the comparisons, if, sum and the usual functions too; a
    sum's term names its variable, and holds no sum."""
    if glebokosc <= 0 or los.random() < 0.25:
        return los.choice(["i", "n", "m", str(los.randint(0, 20)), "%d.%d" % (los.randint(0, 9), los.randint(0, 99)),
                           "(i-1)"] + ([zmienna] * 3 if zmienna else []))
    a, b = wzor_losowy_jezyka(los, glebokosc - 1, zmienna), wzor_losowy_jezyka(los, glebokosc - 1, zmienna)
    rodzaj = los.choice(["+", "*", "/", "^", "<", "<=", ">", ">=", "==", "!=", "if", "sum", "f1", "log", "mod", "mm"])
    if rodzaj in ("<", "<=", ">", ">=", "==", "!="):
        return "(%s %s %s)" % (a, rodzaj, b)
    if rodzaj == "if":
        return "if(%s, %s, %s)" % (wzor_losowy_jezyka(los, glebokosc - 1, zmienna), a, b)
    if rodzaj == "sum" and zmienna is None:
        od = los.choice(["0", "1", "i", "i-2", "n", "3"])
        do = los.choice(["i", "i+1", "i-1", "n", "5", "2+i"])
        return "sum(k, %s, %s, %s)" % (od, do, wzor_losowy_jezyka(los, glebokosc - 1, "k"))
    if rodzaj == "f1":
        return "%s(%s)" % (los.choice(["sqrt", "ln", "exp", "abs", "floor"]), a)
    if rodzaj == "log":
        return "log(%s, %s)" % (a, los.choice(["2", "10", "(i+1)", b]))
    if rodzaj == "mod":
        return "mod(%s, %s)" % (a, b)
    if rodzaj == "mm":
        return "%s(%s, %s)" % (los.choice(["min", "max"]), a, b)
    if rodzaj == "^":
        b = los.choice(["2", "0.5", "(1/3)", "-1", "(i/n)"])
    return "(%s %s %s)" % (a, rodzaj if rodzaj in "+*/^" else "+", b)


def losowe_wzory_jezyka(u):
    """200 formulas of the language's newer parts (the same ones every run),
    each against the model at every level: the values, or the refusal's message."""
    import random
    los = random.Random(39)
    zrobione = 0
    while zrobione < 200:
        wzor = wzor_losowy_jezyka(los, 3)
        if len(wzor) > 200 or len(wzor) < 6:
            continue  # past the formula's length, or a lone name or number
        zrobione += 1
        n, m = los.randint(0, 30), los.randint(0, 9)
        jak_model(u, wzor, n, m)


PRZYPADKI_KRZYWYCH = [losowe_wzory, losowe_wzory_jezyka, krzywe_wedlug_modelu, odmowy_krzywych, dokladnosc_krzywych,
                      kolejnosc_sprawdzen, zle_wzory, szybkosc_i_krzywa_naraz,
                      szybkosci_jako_krzywe, include_z_krzywa]
