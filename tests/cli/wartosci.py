"""quorvel-cli --values: a table of the scripter's own thresholds, given as a
list or read from a file, in every form and under every name, byte for
byte; the curve's checks naming the level; every usage error of the list,
its items, its file and the options it does not go with."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from przypadki import sprawdz  # noqa: E402
from teksty_z_danych import blad_uzycia  # noqa: E402
from formy import POMOCNICZE, include, z_nazwa  # noqa: E402
from krzywa_wzorcowa import wartosc_szybkosci  # noqa: E402

NA_WYJSCIE = "Tabela wygenerowana na standardowe wyjście\n"


def uruchom(u, *argumenty):
    wynik = subprocess.run(u.polecenie + list(argumenty), cwd=u.folder, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=300)
    return wynik.returncode, wynik.stdout, wynik.stderr.decode("utf-8", "replace")


def pliki(u):
    wynik = {}
    for nazwa in sorted(os.listdir(u.folder)):
        sciezka = os.path.join(u.folder, nazwa)
        if os.path.isfile(sciezka):
            with open(sciezka, "rb") as f:
                wynik[nazwa] = f.read()
    return wynik


def wyczysc(u):
    for nazwa in os.listdir(u.folder):
        sciezka = os.path.join(u.folder, nazwa)
        if os.path.isfile(sciezka):
            os.remove(sciezka)


def zapisz(u, nazwa, bajty):
    with open(os.path.join(u.folder, nazwa), "wb") as f:
        f.write(bajty)


# A hand-typed table of a gamemode: no formula gives it.
LISTA = "0, 10,50 ,100,\t7000"
V = [0, 10, 50, 100, 7000]


def include_wartosci(v, zrodlo, wersja, nazwa=None):
    """The include of own values: the form's model with the line of origin the values'."""
    return z_nazwa(include(None, len(v) - 1, None, wersja, v=v, zrodlo=zrodlo) + POMOCNICZE, nazwa)


def kazda_forma_z_wartosciami(u):
    """The hand-typed list in each form, without a name and named Police, in
    each form's own file (the named include's is police.inc) and to standard
    output, byte for byte; -v, --values=LIST and a --levels that agrees (with
    leading zeros) give the same."""
    csv = b"level,xp,xp_to_next\r\n0,0,10\r\n1,10,40\r\n2,50,50\r\n3,100,6900\r\n4,7000,\r\n"
    zrodlo = '--values "0,10,50,100,7000"'
    for nazwa in (None, "Police"):
        n = ["--name", nazwa] if nazwa else []
        oczekiwane = {
            "pawn": ("tabela.txt", b"new %sLevelXP[5] = {0,10,50,100,7000}" % (nazwa or "").encode()),
            "csv": ("tabela.csv", csv),
            "json": ("tabela.json", b'{"highest_level":4,%s"xp":[0,10,50,100,7000]}\n'
                     % (b'"name":"Police",' if nazwa else b"")),
            "include": ("police.inc" if nazwa else "tabela.inc", include_wartosci(V, zrodlo, u.opcje.wersja, nazwa)),
        }
        for forma, (plik, bajty) in oczekiwane.items():
            opis = "--values -f %s %s" % (forma, " ".join(n))
            wyczysc(u)
            kod, wyjscie, bledy = uruchom(u, "--values", LISTA, "-f", forma, *n)
            sprawdz((kod, wyjscie, bledy), (0, b"", "Tabela wygenerowana: %s\n" % os.path.join(
                os.path.realpath(u.folder), plik)), "exit status, output and message of " + opis)
            sprawdz(pliki(u), {plik: bajty}, "files of " + opis)
            for inne in (["-v", LISTA], ["--values=" + LISTA], ["-v" + LISTA, "-l", "4"], ["-l", "0004", "-v", LISTA]):
                sprawdz(uruchom(u, *(inne + ["-f", forma, "-o", "-"] + n)), (0, bajty, NA_WYJSCIE),
                        "%s as %r to standard output" % (opis, inne))


def plik_z_nazwy(u):
    """Without --output the include of a named table goes to the name's own
    file, in lower case, digits as they are; every other form, and the
    include without a name, to the form's own."""
    for argumenty, plik in ((["-f", "include", "-n", "RoBbery2"], "robbery2.inc"), (["-f", "include"], "tabela.inc"),
                            (["-f", "pawn", "-n", "Police"], "tabela.txt"), (["-f", "csv", "-n", "Police"], "tabela.csv"),
                            (["-f", "json", "-n", "Police"], "tabela.json")):
        wyczysc(u)
        kod, _, bledy = uruchom(u, "-v", "0,1", *argumenty)
        sprawdz((kod, bledy, list(pliki(u))), (0, "Tabela wygenerowana: %s\n" % os.path.join(
            os.path.realpath(u.folder), plik), [plik]), " ".join(argumenty))


def z_modelu_szybkosci(u):
    """A speed's values written out as a list give the speed's bytes in every
    form but JSON, which names the speed; one value is a table of level 0."""
    v = [wartosc_szybkosci("normal", i, 3) for i in range(31)]
    for forma in ("pawn", "csv", "include"):
        _, szybkosc, _ = uruchom(u, "-s", "normal", "-l", "30", "-m", "3", "-f", forma, "-o", "-")
        _, lista, _ = uruchom(u, "-v", ",".join(map(str, v)), "-f", forma, "-o", "-")
        if forma == "include":
            szybkosc = szybkosc.replace(b"--speed normal --levels 30 --multiplier 3",
                                        b'--values "%s"' % ",".join(map(str, v)).encode())
        sprawdz(lista, szybkosc, "Normal Exp 30 x 3 as a list, --format " + forma)
    sprawdz(uruchom(u, "-v", "  42 ", "-o", "-"), (0, b"new LevelXP[1] = {42}", NA_WYJSCIE), "one value")


# The checks, in the curve's order at each level, each naming the level.
ODMOWY = [
    ("0,5,-1", "Wartości schodzą poniżej 0 na poziomie 2: -1\n"),
    ("-7", "Wartości schodzą poniżej 0 na poziomie 0: -7\n"),
    ("0,2147483647,2147483648", "Tabela jest za duża: wartości przekraczają 2147483647 (poziom 2: 2147483648)\n"),
    ("0,99999999999999999999", "Tabela jest za duża: wartości przekraczają 2147483647 (poziom 1: ponad "
     "9223372036854775807)\n"),
    ("0,-99999999999999999999", "Wartości schodzą poniżej 0 na poziomie 1: poniżej -9223372036854775808\n"),
    ("0,10,50,49,100", "Wartości maleją na poziomie 3: 49 po 50\n"),
    ("0,10,10,9", "Wartości maleją na poziomie 3: 9 po 10\n"),
    # Below 0 before falling, at the one level.
    ("5,-1", "Wartości schodzą poniżej 0 na poziomie 1: -1\n"),
]


def odmowy_wartosci(u):
    """Each check that fails: exit status 1, its one message, the old file as it was."""
    wyczysc(u)
    zapisz(u, "tabela.txt", b"old")
    for lista, komunikat in ODMOWY:
        sprawdz(uruchom(u, "--values", lista), (1, b"", komunikat), "--values " + lista)
        sprawdz(pliki(u), {"tabela.txt": b"old"}, "files after --values " + lista)


def bledy_uzycia_wartosci(u):
    """Each usage error: exit status 2, what is wrong with the item or the
    option it is about, the short usage, nothing written."""
    wyczysc(u)
    przypadki = [
        (["--values", "0,10,,50"], "--values, pozycja 3: pusta", "0,10,,50"),
        (["--values", ""], "--values, pozycja 1: pusta", ""),
        (["--values", "0,10,"], "--values, pozycja 3: pusta", "0,10,"),
        (["--values", "0, 1.5"], "--values, pozycja 2: to nie liczba całkowita", "1.5"),
        (["--values", "0,1e3"], "--values, pozycja 2: to nie liczba całkowita", "1e3"),
        (["--values", "0;10"], "--values, pozycja 1: to nie liczba całkowita", "0;10"),
        (["--values", "0,--5"], "--values, pozycja 2: to nie liczba całkowita", "--5"),
        (["--values", "0,1 2"], "--values, pozycja 2: to nie liczba całkowita", "1 2"),
        (["--values", "0,-"], "--values, pozycja 2: to nie liczba całkowita", "-"),
        (["-s", "fast", "--values", "1"], "--speed albo --values, nie obie", "--values"),
        (["--values=1", "--speed", "fast"], "--speed albo --values, nie obie", "--speed"),
        (["-v", "1", "--curve", "i"], "--curve albo --values, nie obie", "--curve"),
        (["-v", "1", "-m", "3"], "--multiplier nie idzie z --values (wartości są tabelą, jak ją napisano)", "-m"),
        (["--multiplier=0", "-v", "1"], "--multiplier nie idzie z --values (wartości są tabelą, jak ją napisano)",
         "--multiplier=0"),
        (["-v", "0,10,50", "-l", "3"], "--levels nie zgadza się z --values, których najwyższy poziom to 2", "3"),
        (["-v", "0,10,50", "-l", ""], "--levels nie zgadza się z --values, których najwyższy poziom to 2", ""),
        (["-v", "0,10,50", "-l", "x2"], "--levels nie zgadza się z --values, których najwyższy poziom to 2", "x2"),
        # An item is read before --levels is looked at.
        (["-v", "0,x", "-l", "7"], "--values, pozycja 2: to nie liczba całkowita", "x"),
    ]
    for argumenty, opis, co in przypadki:
        sprawdz(uruchom(u, *argumenty), (2, b"", blad_uzycia(opis, co)), " ".join(argumenty))
    sprawdz(pliki(u), {}, "files")


def wartosci_z_pliku(u):
    """@FILE: one number a line (CR LF or LF, a byte order mark, spaces
    around), or the CSV that --format csv writes, read back into the table
    it came from, or another CSV's xp column under its header; a file with an empty line, a word, a row whose level is
    not its place, or nothing, is a usage error naming the line; a file that
    cannot be read is the failure with the system's reason."""
    wyczysc(u)
    zapisz(u, "progi.txt", b"\xef\xbb\xbf0\r\n 10\r\n50 \n100\r\n7000\r\n")
    sprawdz(uruchom(u, "-v", "@progi.txt", "-o", "-"), (0, b"new LevelXP[5] = {0,10,50,100,7000}", NA_WYJSCIE),
            "one number a line")
    zapisz(u, "bez_konca.txt", b"0\n10\n50")
    sprawdz(uruchom(u, "-v", "@bez_konca.txt", "-o", "-"), (0, b"new LevelXP[3] = {0,10,50}", NA_WYJSCIE),
            "no line break after the last")
    for szybkosc, n, m in (("slow", "40", "7"), ("fast", "0", "3")):
        _, csv, _ = uruchom(u, "-s", szybkosc, "-l", n, "-m", m, "-f", "csv", "-o", "-")
        zapisz(u, "tabela.csv", csv)
        for forma in ("pawn", "csv"):
            _, oczekiwane, _ = uruchom(u, "-s", szybkosc, "-l", n, "-m", m, "-f", forma, "-o", "-")
            sprawdz(uruchom(u, "--values", "@tabela.csv", "-f", forma, "-o", "-"), (0, oczekiwane, NA_WYJSCIE),
                    "the CSV of %s %s x %s back, --format %s" % (szybkosc, n, m, forma))
    # A spreadsheet's own CSV: the xp column, wherever it stands, and a level column beside it if any.
    zapisz(u, "arkusz.csv", b"rank,xp,note\r\nRookie,0,start\r\nCop,100,\r\nChief, 2500 ,top\r\n")
    sprawdz(uruchom(u, "-v", "@arkusz.csv", "-o", "-"), (0, b"new LevelXP[3] = {0,100,2500}", NA_WYJSCIE),
            "a CSV's xp column")
    zapisz(u, "arkusz.csv", b"xp,level\n0,0\n40,1\n")
    sprawdz(uruchom(u, "-v", "@arkusz.csv", "-o", "-"), (0, b"new LevelXP[2] = {0,40}", NA_WYJSCIE),
            "a CSV's xp column before its level column")
    zle = [
        (b"0\n10\n\n50\n", "--values, wiersz 3 pliku: pusty", "@zly.txt"),
        (b"", "--values, wiersz 1 pliku: pusty", "@zly.txt"),
        (b"0\r\n\r\n", "--values, wiersz 2 pliku: pusty", "@zly.txt"),
        (b"0\n10,20\n", "--values, wiersz 2 pliku: to nie liczba całkowita", "10,20"),
        (b"0\nlevel 2\n", "--values, wiersz 2 pliku: to nie liczba całkowita", "level 2"),
        (b"level,xp,xp_to_next\r\n", "--values, wiersz 2 pliku: pusty", "@zly.txt"),
        (b"level,xp,xp_to_next\r\n0,0,5\r\n2,5,\r\n", "--values, wiersz 3 pliku: poziom to nie 1", "2,5,"),
        (b"level,xp,xp_to_next\r\n0,0,5\r\n1,abc,\r\n", "--values, wiersz 3 pliku: to nie liczba całkowita", "1,abc,"),
        (b"level,xp,xp_to_next\r\n0\r\n", "--values, wiersz 2 pliku: to nie liczba całkowita", "0"),
        (b"xp,level\n5,0\n9,2\n", "--values, wiersz 3 pliku: poziom to nie 1", "9,2"),
        (b"name,score\n0\n", "--values, wiersz 1 pliku: to nie liczba całkowita", "name,score"),
    ]
    for tresc, opis, co in zle:
        zapisz(u, "zly.txt", tresc)
        sprawdz(uruchom(u, "-v", "@zly.txt"), (2, b"", blad_uzycia(opis, co)), "the file %r" % tresc)
    os.mkdir(os.path.join(u.folder, "folder"))
    for nazwa, powod in (("brak.txt", "Nie ma takiego pliku ani katalogu"), ("folder", "Jest katalogiem")):
        sprawdz(uruchom(u, "-v", "@" + nazwa), (1, b"", "Nie można odczytać pliku %s: %s\n" % (nazwa, powod)),
                "--values @" + nazwa)
    os.rmdir(os.path.join(u.folder, "folder"))


def linia_pochodzenia(u, argumenty, oczekiwana):
    """The include's line of origin, and the same file from that line run by a shell."""
    kod, wyjscie, _ = uruchom(u, *(argumenty + ["-f", "include", "-o", "-"]))
    sprawdz(kod, 0, "exit status of %r" % argumenty)
    linia = [l for l in wyjscie.split(b"\r\n") if l.startswith(b"// Quorvel ")][0].decode()
    sprawdz(linia, "// Quorvel %s: quorvel-cli %s" % (u.opcje.wersja, oczekiwana), "the line of origin")
    polecenie = linia.split(": ", 1)[1].replace("quorvel-cli", "'%s'" % u.program, 1) + " -o -"
    wynik = subprocess.run(["sh", "-c", polecenie], cwd=u.folder, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           stdin=subprocess.DEVNULL, timeout=60)
    sprawdz((wynik.returncode, wynik.stdout), (0, wyjscie), "the line of origin run by a shell")
    return wyjscie


def include_z_wartosciami(u):
    """The include's line of origin makes the file again: the list as the
    table holds it; the file's name for values read from one; and for a list
    too long for the line, @FILE, with a line that says what FILE holds."""
    wyczysc(u)
    linia_pochodzenia(u, ["--values", LISTA, "-n", "Rank"], '--values "0,10,50,100,7000" --format include --name Rank')
    zapisz(u, "rangi.txt", b"0\n10\n50\n")
    linia_pochodzenia(u, ["--values", "@rangi.txt"], '--values "@rangi.txt" --format include')
    dlugie = ",".join(str(1000000 + i) for i in range(100))
    kod, wyjscie, _ = uruchom(u, "-v", dlugie, "-f", "include", "-o", "-")
    linie = wyjscie.split(b"\r\n")
    sprawdz((kod, linie[5:7]), (0, [b"// Quorvel %s: quorvel-cli --values @FILE --format include" % u.opcje.wersja.encode(),
                                     b"// FILE: LevelXP's values below, one a line."]), "a list past the line")
    sprawdz([k for k, l in enumerate(linie) if len(l) > 500], [], "lines past 500 characters")
    zapisz(u, "a$b.txt", b"0\n10\n")
    _, wyjscie, _ = uruchom(u, "-v", "@a$b.txt", "-f", "include", "-o", "-")
    sprawdz(wyjscie.split(b"\r\n")[5:7], [b"// Quorvel %s: quorvel-cli --values @FILE --format include"
                                           % u.opcje.wersja.encode(), b"// FILE: LevelXP's values below, one a line."],
            "a file's name a shell would act on")


PRZYPADKI_WARTOSCI = [kazda_forma_z_wartosciami, plik_z_nazwy, z_modelu_szybkosci, odmowy_wartosci, bledy_uzycia_wartosci,
                      wartosci_z_pliku, include_z_wartosciami]
