"""quorvel-cli's forms, read by what reads them: the exact bytes of each form
for one small table, the file each form gets when no --output is given, the
CSV through Python's csv module and the JSON through Python's json module for
a table of cases and for ten million levels, and the include's bound of Pawn
arrays. The include and the Pawn declaration are compiled by the real Pawn
compiler in tests/pawn."""
import csv
import io
import json
import os
import stat
import subprocess

from przypadki import Pominiety, Porazka, sprawdz

WZORY = {"fast": lambda i, m: i * i * m, "normal": lambda i, m: 5 * i * i * m, "slow": lambda i, m: i ** 3 * m}


def wartosci(szybkosc, n, m):
    return [WZORY[szybkosc](i, m) for i in range(n + 1)]


def uruchom(u, *argumenty):
    wynik = subprocess.run([u.program] + list(argumenty), cwd=u.folder, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=300)
    return wynik.returncode, wynik.stdout, wynik.stderr.decode("utf-8", "replace")


def pliki(u):
    wynik = {}
    for nazwa in sorted(os.listdir(u.folder)):
        with open(os.path.join(u.folder, nazwa), "rb") as f:
            wynik[nazwa] = f.read()
    return wynik


def wyczysc(u):
    for nazwa in os.listdir(u.folder):
        os.remove(os.path.join(u.folder, nazwa))


# Normal Exp, 3 levels, multiplier 10, in every form, byte for byte.
BAJTY = {
    "pawn": ("tabela.txt", b"new LevelXP[4] = {0,50,200,450}"),
    "csv": ("tabela.csv", b"level,xp,xp_to_next\r\n0,0,50\r\n1,50,150\r\n2,200,250\r\n3,450,\r\n"),
    "json": ("tabela.json", b'{"speed":"normal","highest_level":3,"multiplier":10,"xp":[0,50,200,450]}\n'),
}


def include(szybkosc, n, m, wersja):
    """The include form, written out the plain way."""
    linie = ["#if defined _quorvel_levels_included", "\t#endinput", "#endif", "#define _quorvel_levels_included", "",
             "// Quorvel %s: quorvel-cli --speed %s --levels %d --multiplier %d --format include"
             % (wersja, szybkosc, n, m),
             "#define MAX_LEVEL (%d)" % n, "", "new const LevelXP[MAX_LEVEL + 1] = {"]
    wiersz = ""
    for k, v in enumerate(wartosci(szybkosc, n, m)):
        wpis = str(v) + ","
        if wiersz and len(wiersz) + len(wpis) > 500:
            linie.append(wiersz)
            wiersz = ""
        wiersz += wpis
    linie.append(wiersz[:-1])
    linie.append("};")
    return "\r\n".join(linie).encode() + b"\r\n"


def kazda_forma_bajt_w_bajt(u):
    """Each form of one table, in the file each form is named by default; the
    confirmation names that file; the include's text as the model lays it out
    and its helpers after the array."""
    for forma, (plik, bajty) in list(BAJTY.items()) + [("include", ("tabela.inc", None))]:
        wyczysc(u)
        kod, wyjscie, bledy = uruchom(u, "-s", "normal", "-l", "3", "-m", "10", "-f", forma)
        sprawdz((kod, wyjscie, bledy), (0, b"", "Tabela wygenerowana poszukaj pliku %s%s\n" % (
            plik, " (znajduje się w tym samym folderze co program)" if plik == "tabela.txt" else "")),
            "exit status, output and message of --format " + forma)
        zapisane = pliki(u)
        sprawdz(list(zapisane), [plik], "files of --format " + forma)
        if bajty is not None:
            sprawdz(zapisane[plik], bajty, plik)
        else:
            poczatek = include("normal", 3, 10, u.opcje.wersja)
            sprawdz(zapisane[plik][:len(poczatek)], poczatek, "the include's guard, line of origin and table")
            for funkcja in (b"stock GetLevelFromXP(xp)\r\n", b"stock GetXPForLevel(level)\r\n",
                            b"stock GetXPToNextLevel(xp)\r\n"):
                if funkcja not in zapisane[plik]:
                    raise Porazka("the include has no %r" % funkcja)
        # The same form to standard output: the same bytes.
        kod, wyjscie, _ = uruchom(u, "-s", "normal", "-l", "3", "-m", "10", "-f", forma, "-o", "-")
        sprawdz((kod, wyjscie), (0, zapisane[plik]), "--format %s to standard output" % forma)


def linie_include(u):
    """The include of a long table: CR LF only, no line past 500 characters,
    every value once and in order."""
    wyczysc(u)
    kod, wyjscie, _ = uruchom(u, "-s", "fast", "-l", "46340", "-m", "1", "-f", "include", "-o", "-")
    sprawdz(kod, 0, "exit status")
    poczatek = include("fast", 46340, 1, u.opcje.wersja)
    sprawdz(wyjscie[:len(poczatek)], poczatek, "the include's text up to its helpers")
    linie = wyjscie.split(b"\r\n")
    sprawdz([k for k, l in enumerate(linie) if len(l) > 500], [], "lines past 500 characters")
    sprawdz(b"\n" in wyjscie.replace(b"\r\n", b""), False, "a line feed without its carriage return")


# The tables the forms are read back for: each speed, the largest of each
# with multiplier 1, leading zeros, one level, ten thousand levels.
TABELE = [
    ("fast", "3", "10", 3, 10), ("normal", "3", "10", 3, 10), ("slow", "10", "1", 10, 1),
    ("fast", "46340", "1", 46340, 1), ("normal", "20724", "1", 20724, 1), ("slow", "1290", "1", 1290, 1),
    ("normal", "007", "0003", 7, 3), ("slow", "0", "5", 0, 5), ("fast", "10000", "7", 10000, 7),
]


def czytaj_csv(bajty):
    """The rows as Python's csv module reads them: RFC 4180, CR LF."""
    if not bajty.endswith(b"\r\n") or b"\n" in bajty.replace(b"\r\n", b""):
        raise Porazka("the CSV's rows do not all end with CR LF")
    try:
        return list(csv.reader(io.StringIO(bajty.decode("ascii"), newline=""), strict=True))
    except csv.Error as e:
        raise Porazka("the csv module does not read it: %s" % e)


def czytaj_json(plik):
    try:
        return json.loads(plik) if isinstance(plik, bytes) else json.load(plik)
    except ValueError as e:
        raise Porazka("the json module does not read it: %s" % e)


def wiersze_csv(v):
    return [["level", "xp", "xp_to_next"]] + [
        [str(i), str(x), str(v[i + 1] - x) if i + 1 < len(v) else ""] for i, x in enumerate(v)]


def csv_i_json_czytane(u):
    """CSV read by the csv module and JSON by the json module give the model's values."""
    for szybkosc, poziomy, mnoznik, n, m in TABELE:
        opis = "%s %s x %s" % (szybkosc, poziomy, mnoznik)
        v = wartosci(szybkosc, n, m)
        kod, wyjscie, _ = uruchom(u, "-s", szybkosc, "-l", poziomy, "-m", mnoznik, "-f", "csv", "-o", "-")
        sprawdz(kod, 0, "exit status of the CSV of " + opis)
        sprawdz(czytaj_csv(wyjscie), wiersze_csv(v), "the CSV of " + opis)
        kod, wyjscie, _ = uruchom(u, "-s", szybkosc, "-l", poziomy, "-m", mnoznik, "-f", "json", "-o", "-")
        sprawdz(kod, 0, "exit status of the JSON of " + opis)
        sprawdz(wyjscie.endswith(b"}\n"), True, "the JSON of %s ends with a line break" % opis)
        sprawdz(czytaj_json(wyjscie), {"speed": szybkosc, "highest_level": n, "multiplier": m, "xp": v},
                "the JSON of " + opis)


def csv_i_json_10_milionow(u):
    """Ten million levels in both forms, from files, read as they stream."""
    n = 9999999
    wyczysc(u)
    for forma in ("csv", "json"):
        kod, _, bledy = uruchom(u, "-s", "slow", "-l", str(n), "-m", "0", "-f", forma)
        sprawdz((kod, bledy), (0, "Tabela wygenerowana poszukaj pliku tabela.%s\n" % forma), "the " + forma)
    with open(os.path.join(u.folder, "tabela.csv"), newline="") as f:
        czytnik = csv.reader(f, strict=True)
        sprawdz(next(czytnik), ["level", "xp", "xp_to_next"], "the CSV's header")
        ile = 0
        try:
            for ile, wiersz in enumerate(czytnik):
                if wiersz != [str(ile), "0", "0" if ile < n else ""]:
                    raise Porazka("CSV row %d: %r" % (ile, wiersz))
        except csv.Error as e:
            raise Porazka("the csv module does not read it: %s" % e)
        sprawdz(ile, n, "the CSV's last level")
    with open(os.path.join(u.folder, "tabela.json")) as f:
        obiekt = czytaj_json(f)
    xp = obiekt.pop("xp")
    sprawdz(obiekt, {"speed": "slow", "highest_level": n, "multiplier": 0}, "the JSON's fields")
    sprawdz((len(xp), xp.count(0)), (n + 1, n + 1), "the JSON's values")


def granica_tablic_pawn(u):
    """No Pawn compiler takes an array past 536870911 cells: the include of
    more than 536870910 levels is refused before anything is written, the
    Pawn declaration is written as ever."""
    wyczysc(u)
    sprawdz(uruchom(u, "-s", "fast", "-l", "536870911", "-m", "0", "-f", "include"),
            (1, b"", "Tabela jest za duża dla kompilatora Pawn: najwyżej 536870910 poziomów\n"), "one level too many")
    sprawdz(pliki(u), {}, "files after the refusal")
    # Into a null device of the case's own: a fault that took it for a file
    # replaces nothing of the machine's.
    try:
        os.mknod(os.path.join(u.folder, "null"), 0o666 | stat.S_IFCHR, os.makedev(1, 3))
    except PermissionError:
        raise Pominiety("cannot make a device node here")
    kod, _, bledy = uruchom(u, "-s", "fast", "-l", "536870910", "-m", "0", "-f", "include", "-o", "null")
    sprawdz((kod, bledy), (0, "Tabela wygenerowana poszukaj pliku null\n"), "the largest include")
    kod, _, bledy = uruchom(u, "-s", "fast", "-l", "536870911", "-m", "0", "-o", "null")
    sprawdz((kod, bledy), (0, "Tabela wygenerowana poszukaj pliku null\n"), "the same table as a declaration")
    sprawdz(stat.S_ISCHR(os.lstat(os.path.join(u.folder, "null")).st_mode), True, "the device node afterwards")
    sprawdz(sorted(os.listdir(u.folder)), ["null"], "the folder afterwards")


def nieznany_format(u):
    """An unknown form is a usage error that names it, and lists the forms."""
    wyczysc(u)
    kod, wyjscie, bledy = uruchom(u, "-s", "fast", "-f", "xml")
    sprawdz((kod, wyjscie), (2, b""), "exit status and output")
    sprawdz(bledy.splitlines()[0], "quorvel-cli: nieznany format (pawn, include, csv albo json): xml", "the message")
    sprawdz(pliki(u), {}, "files")


PRZYPADKI_FORM = [kazda_forma_bajt_w_bajt, linie_include, csv_i_json_czytane, csv_i_json_10_milionow,
                  granica_tablic_pawn, nieznany_format]
