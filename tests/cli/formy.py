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
import re
import stat
import subprocess

from krzywa_wzorcowa import lamane, wartosc_szybkosci
from przypadki import Pominiety, Porazka, sprawdz
from teksty_z_danych import nieznany_format as tekst_nieznanego_formatu


def wartosci(szybkosc, n, m):
    return [wartosc_szybkosci(szybkosc, i, m) for i in range(n + 1)]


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


def include(szybkosc, n, m, wersja, v=None, zrodlo=None):
    """The include form up to its helpers, written out the plain way; for own
    values, v and what the line of origin says of them (zrodlo: --values ...)."""
    if v is None:
        v = wartosci(szybkosc, n, m)
        zrodlo = "--speed %s --levels %d --multiplier %d" % (szybkosc, n, m)
    linie = ["#if defined _quorvel_levels_included", "\t#endinput", "#endif", "#define _quorvel_levels_included", "",
             "// Quorvel %s: quorvel-cli %s --format include" % (wersja, zrodlo),
             "// Levels 0 to MAX_LEVEL (%d); the highest value, LevelXP[MAX_LEVEL], is %d." % (n, v[-1]),
             "// Values from about 2^27 (134217728) on can bring warning 232 about compact encoding, an error under "
             "-E: compile with -C- or put #pragma compress 0 in the script.",
             "// XP held in a Float: goes through floatround first, as in GetLevelFromXP(floatround(xp)): a Float: "
             "passed as it is is warning 213, or silently the wrong level.",
             "/**",
             ' * <library name="LevelXP" summary="Quorvel\'s XP table: LevelXP, MAX_LEVEL and four helpers."></library>',
             " * <summary>The highest level, MAX_LEVEL: LevelXP holds levels 0 to MAX_LEVEL.</summary>",
             " */",
             "#define MAX_LEVEL (%d)" % n, "",
             "/**",
             " * <library>LevelXP</library>",
             " * <summary>The total XP of each level, LevelXP[level] for level 0 to MAX_LEVEL, never falling.</summary>",
             " * <remarks>The thresholds are values at run time, not constants: a message puts them in with format (%d), "
             "never with # in a string.</remarks>",
             " */",
             "new const LevelXP[MAX_LEVEL + 1] = {"]
    wiersze = lamane(["%d," % wartosc for wartosc in v])
    linie += wiersze[:-1] + [wiersze[-1][:-1], "};"]
    return "\r\n".join(linie).encode() + b"\r\n"


# The include's helpers after the array, as a scripter reads them: each with
# the documentation comment the compiler's -r reports.
POMOCNICZE = """
/**
 * <library>LevelXP</library>
 * <summary>The highest level whose XP is at most xp; 0 for any xp below 0.</summary>
 * <param name="quorvel_xp">A player's total XP.</param>
 * <returns>A level from 0 to MAX_LEVEL.</returns>
 * <remarks>LevelXP's values are read at run time: a message puts them in with format (%d), not with #.</remarks>
 */
stock GetLevelFromXP(quorvel_xp)
{
\tif (quorvel_xp < 0)
\t\treturn 0;
\tnew quorvel_lo = 0, quorvel_hi = MAX_LEVEL;
\twhile (quorvel_lo < quorvel_hi)
\t{
\t\tnew quorvel_mid = quorvel_lo + (quorvel_hi - quorvel_lo + 1) / 2;
\t\tif (LevelXP[quorvel_mid] <= quorvel_xp)
\t\t\tquorvel_lo = quorvel_mid;
\t\telse
\t\t\tquorvel_hi = quorvel_mid - 1;
\t}
\treturn quorvel_lo;
}

/**
 * <library>LevelXP</library>
 * <summary>The total XP a player needs to reach a level.</summary>
 * <param name="quorvel_level">A level; below 0 it counts as 0, past MAX_LEVEL as MAX_LEVEL.</param>
 * <returns>LevelXP[level], the level held within 0 .. MAX_LEVEL.</returns>
 * <remarks>LevelXP's values are read at run time: a message puts them in with format (%d), not with #.</remarks>
 */
stock GetXPForLevel(quorvel_level)
{
\tif (quorvel_level < 0)
\t\tquorvel_level = 0;
\telse if (quorvel_level > MAX_LEVEL)
\t\tquorvel_level = MAX_LEVEL;
\treturn LevelXP[quorvel_level];
}

/**
 * <library>LevelXP</library>
 * <summary>The XP still missing from xp to the next level.</summary>
 * <param name="quorvel_xp">A player's total XP.</param>
 * <returns>The XP of the level after xp's, less xp; 0 at MAX_LEVEL.</returns>
 * <remarks>LevelXP's values are read at run time: a message puts them in with format (%d), not with #.</remarks>
 */
stock GetXPToNextLevel(quorvel_xp)
{
\tnew quorvel_level = GetLevelFromXP(quorvel_xp);
\tif (quorvel_level >= MAX_LEVEL)
\t\treturn 0;
\treturn LevelXP[quorvel_level + 1] - quorvel_xp;
}

/**
 * <library>LevelXP</library>
 * <summary>The XP that takes a player from level to level + 1, for a gamemode whose XP starts from 0 at each \
level.</summary>
 * <param name="quorvel_level">A level; below 0 it counts as 0.</param>
 * <returns>LevelXP[level + 1] - LevelXP[level]; cellmax at MAX_LEVEL and past it, where no level follows, so that \
a loop taking each step off the XP stops at MAX_LEVEL.</returns>
 * <remarks>LevelXP's values are read at run time: a message puts them in with format (%d), not with #.</remarks>
 */
stock GetLevelUpXP(quorvel_level)
{
\tif (quorvel_level < 0)
\t\tquorvel_level = 0;
\tif (quorvel_level >= MAX_LEVEL)
\t\treturn cellmax;
\treturn LevelXP[quorvel_level + 1] - LevelXP[quorvel_level];
}
""".replace("\n", "\r\n").encode()


def cale_include(szybkosc, n, m, wersja, nazwa=None):
    """The whole include; with a name, every name as the name's table has it:
    LevelXP, MAX_LEVEL, each helper and the guard take the name in, and the
    line of origin gives --name."""
    return z_nazwa(include(szybkosc, n, m, wersja) + POMOCNICZE, nazwa)


def z_nazwa(tekst, nazwa):
    """The include without a name as the table named nazwa has it (None: as it is)."""
    if nazwa is None:
        return tekst
    for wzor, zamiana in [(rb"#define _quorvel_levels_included\r\n\r\n",
                           b"#define _quorvel_levels_included\r\n\r\n#if defined MAX_LEVEL\r\n\t#error MAX_LEVEL is "
                           b"defined already, by the script or by a table whose name equals %s apart from case\r\n"
                           b"#endif\r\n\r\n" % nazwa.encode()),
                          (rb"\bLevelXP\b", b"%sLevelXP" % nazwa.encode()),
                          (rb"\bMAX_LEVEL\b", b"MAX_%s_LEVEL" % nazwa.upper().encode()),
                          (rb"\bGet(LevelFromXP|XPForLevel|XPToNextLevel|LevelUpXP)\b", b"Get%s\\1" % nazwa.encode()),
                          (rb"\bquorvel_(xp|level|lo|hi|mid)\b", b"quorvel_%s_\\1" % nazwa.encode()),
                          (rb"\b_quorvel_levels_included\b", b"_quorvel_%s_levels" % nazwa.encode()),
                          (rb"--format include\r\n", b"--format include --name %s\r\n" % nazwa.encode())]:
        tekst = re.sub(wzor, zamiana, tekst)
    return tekst


def kazda_forma_bajt_w_bajt(u):
    """Each form of one table, in the file each form is named by default; the
    confirmation names that file; the include whole, as the model lays it out."""
    for forma, (plik, bajty) in list(BAJTY.items()) + [("include", ("tabela.inc", None))]:
        wyczysc(u)
        kod, wyjscie, bledy = uruchom(u, "-s", "normal", "-l", "3", "-m", "10", "-f", forma)
        sprawdz((kod, wyjscie, bledy), (0, b"", "Tabela wygenerowana: %s\n" % os.path.join(
            os.path.realpath(u.folder), plik)), "exit status, output and message of --format " + forma)
        zapisane = pliki(u)
        sprawdz(list(zapisane), [plik], "files of --format " + forma)
        if bajty is None:
            bajty = cale_include("normal", 3, 10, u.opcje.wersja)
        sprawdz(zapisane[plik], bajty, plik)
        # The same form to standard output: the same bytes.
        kod, wyjscie, _ = uruchom(u, "-s", "normal", "-l", "3", "-m", "10", "-f", forma, "-o", "-")
        sprawdz((kod, wyjscie), (0, zapisane[plik]), "--format %s to standard output" % forma)


# The same table named Police: the declaration's array and the include's
# names take the name in, the JSON has it after the multiplier, the CSV is as
# without it.
BAJTY_Z_NAZWA = {
    "pawn": ("tabela.txt", b"new PoliceLevelXP[4] = {0,50,200,450}"),
    "csv": BAJTY["csv"],
    "json": ("tabela.json",
             b'{"speed":"normal","highest_level":3,"multiplier":10,"name":"Police","xp":[0,50,200,450]}\n'),
}


NAZWY_Z_CYFRAMI = ["Police9", "zZaz0y", "Q1234567890abcz"]


def kazda_forma_z_nazwa(u):
    """Each form of the table named Police, byte for byte, in its own file
    (the include's is the name's, police.inc) and to standard output."""
    for forma, (plik, bajty) in list(BAJTY_Z_NAZWA.items()) + [("include", ("police.inc", None))]:
        if bajty is None:
            bajty = cale_include("normal", 3, 10, u.opcje.wersja, "Police")
        wyczysc(u)
        kod, wyjscie, bledy = uruchom(u, "-s", "normal", "-l", "3", "-m", "10", "-f", forma, "--name", "Police")
        sprawdz((kod, wyjscie), (0, b""), "exit status and output of --format %s --name Police" % forma)
        sprawdz(pliki(u), {plik: bajty}, "files of --format %s --name Police" % forma)
        kod, wyjscie, _ = uruchom(u, "-n", "Police", "-s", "normal", "-l", "3", "-m", "10", "-f", forma, "-o", "-")
        sprawdz((kod, wyjscie), (0, bajty), "--format %s --name Police to standard output" % forma)
    # Digits after the first letter, and every letter upper-cased in MAX_..._LEVEL, z too.
    for nazwa in NAZWY_Z_CYFRAMI:
        for forma, bajty in (("pawn", b"new %sLevelXP[4] = {0,50,200,450}" % nazwa.encode()),
                             ("include", cale_include("normal", 3, 10, u.opcje.wersja, nazwa))):
            kod, wyjscie, _ = uruchom(u, "-s", "normal", "-l", "3", "-m", "10", "-f", forma, "-n", nazwa, "-o", "-")
            sprawdz((kod, wyjscie), (0, bajty), "--format %s --name %s to standard output" % (forma, nazwa))


def nazwy_include_w_granicach(u):
    """The longest name, 15 characters, in a table of large values: every Pawn
    name of the include within the compiler's 31 characters, every line
    within 500."""
    nazwa = "Abcdefghij12345"
    kod, wyjscie, _ = uruchom(u, "-s", "slow", "-l", "1290", "-m", "1", "-f", "include", "-n", nazwa, "-o", "-")
    sprawdz(kod, 0, "exit status")
    sprawdz(wyjscie, cale_include("slow", 1290, 1, u.opcje.wersja, nazwa), "the include")
    nazwy = set(re.findall(rb"[A-Za-z_][A-Za-z_0-9]*", re.sub(rb"//[^\r]*|/\*.*?\*/", b"", wyjscie, flags=re.S)))
    sprawdz(sorted(n for n in nazwy if len(n) > 31), [], "names longer than 31 characters")
    sprawdz(max(len(n) for n in nazwy), 31, "the longest name (the guard and GetXXXToNextLevel)")
    sprawdz([k for k, l in enumerate(wyjscie.split(b"\r\n")) if len(l) > 500], [], "lines past 500 characters")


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
        sprawdz((kod, bledy), (0, "Tabela wygenerowana: %s/tabela.%s\n" % (os.path.realpath(u.folder), forma)),
                "the " + forma)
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
    sprawdz((kod, bledy), (0, "Tabela wygenerowana: %s\n" % os.path.join(os.path.realpath(u.folder), "null")), "the largest include")
    kod, _, bledy = uruchom(u, "-s", "fast", "-l", "536870911", "-m", "0", "-o", "null")
    sprawdz((kod, bledy), (0, "Tabela wygenerowana: %s\n" % os.path.join(os.path.realpath(u.folder), "null")), "the same table as a declaration")
    sprawdz(stat.S_ISCHR(os.lstat(os.path.join(u.folder, "null")).st_mode), True, "the device node afterwards")
    sprawdz(sorted(os.listdir(u.folder)), ["null"], "the folder afterwards")


def nieznany_format(u):
    """An unknown form is a usage error that names it, and lists the forms."""
    wyczysc(u)
    kod, wyjscie, bledy = uruchom(u, "-s", "fast", "-f", "xml")
    sprawdz((kod, wyjscie), (2, b""), "exit status and output")
    sprawdz(bledy.splitlines()[0], "quorvel-cli: %s: xml" % tekst_nieznanego_formatu(), "the message")
    sprawdz(pliki(u), {}, "files")


PRZYPADKI_FORM = [kazda_forma_bajt_w_bajt, kazda_forma_z_nazwa, nazwy_include_w_granicach, linie_include,
                  csv_i_json_czytane, csv_i_json_10_milionow, granica_tablic_pawn, nieznany_format]
