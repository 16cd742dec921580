#!/usr/bin/env python3
"""The pawn and include forms through the Pawn compiler scripters use.

Each case writes a table with the real quorvel-cli, compiles it into a small
script of these tests' own with pawncc, runs the script with pawnruns and
checks what it prints against the values worked out here. Every compile must
be clean: pawncc prints its banner and nothing else, and exits 0. Each case
runs with both compilers built from the Pawn source: the current one, whose
lines may be 4093 characters long, and one built with the old compilers' line
limit of 511 (scripters still use those). The cases of Pawn's array limit
need no compiler: they check what quorvel-cli says and writes.

    pawn.py --program PATH [--pawncc ... --include ...] --lista    list the cases
    pawn.py --program PATH [--pawncc ... --include ...] CASE...    run cases (77: all skipped)
"""
import argparse
import bisect
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree

# The cases read the program's Polish: they run it as a Polish user does.
os.environ["LC_ALL"] = "pl_PL.UTF-8"
os.environ.pop("LANGUAGE", None)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from przypadki import Pominiety, Porazka, sprawdz, uruchom_wszystkie  # noqa: E402
import krzywa_wzorcowa  # noqa: E402

# ---------------------------------------------------------------------------
# What the tables hold, as a Pawn script sees them: 32-bit cells.

# The speeds of the tests' one table (tests/przypadki.json).
WZORY = {s["slowo"]: (lambda slowo: lambda i, m: krzywa_wzorcowa.wartosc_szybkosci(slowo, i, m))(s["slowo"])
         for s in krzywa_wzorcowa.SZYBKOSCI}


def komorka(v):
    return (v + (1 << 31)) % (1 << 32) - (1 << 31)


def wartosci(szybkosc, n, m):
    return [komorka(WZORY[szybkosc](i, m)) for i in range(n + 1)]


def poziom_z_xp(tabela, xp):
    """The highest level whose XP is at most xp; 0 below 0. The XP never falls
    from a level to the next, so the search halves."""
    if xp < 0:
        return 0
    # Below the first level's XP (a curve may start above 0) the level is still 0.
    return max(0, bisect.bisect_right(tabela, xp) - 1)


def xp_poziomu(tabela, poziom):
    return tabela[min(max(poziom, 0), len(tabela) - 1)]


def do_nastepnego(tabela, xp):
    L = poziom_z_xp(tabela, xp)
    return 0 if L >= len(tabela) - 1 else komorka(tabela[L + 1] - xp)


CELLMAX = 2147483647


def krok_w_gore(tabela, poziom):
    """The XP from a level to the next, a level below 0 counting as 0; cellmax
    at MAX_LEVEL and past it."""
    poziom = max(poziom, 0)
    return CELLMAX if poziom >= len(tabela) - 1 else komorka(tabela[poziom + 1] - tabela[poziom])


def petla_resetu(tabela, xp):
    """A gamemode whose XP starts from 0 at each level: from level 0, each
    step taken off the XP while it lasts. Gives the level and the XP left."""
    poziom = 0
    while xp >= krok_w_gore(tabela, poziom):
        xp -= krok_w_gore(tabela, poziom)
        poziom += 1
    return poziom, xp


def nazwy(nazwa=None):
    """The include's names for a table of that name (none: the names as ever)."""
    n = nazwa or ""
    return {"LevelXP": n + "LevelXP", "MAX_LEVEL": "MAX_%sLEVEL" % (n.upper() + "_" if n else ""),
            "GetLevelFromXP": "Get%sLevelFromXP" % n, "GetXPForLevel": "Get%sXPForLevel" % n,
            "GetXPToNextLevel": "Get%sXPToNextLevel" % n, "GetLevelUpXP": "Get%sLevelUpXP" % n}


def sprawdz_wzor():
    """The model against values worked out by hand."""
    assert wartosci("fast", 3, 10) == [0, 10, 40, 90]
    assert wartosci("normal", 3, 10) == [0, 50, 200, 450]
    assert wartosci("slow", 4, 2) == [0, 2, 16, 54, 128]
    assert wartosci("fast", 46340, 1)[-1] == 2147395600
    t = [0, 5, 20, 45]
    assert [poziom_z_xp(t, x) for x in (-1, 0, 4, 5, 19, 20, 44, 45, 2147483647)] == [0, 0, 0, 1, 1, 2, 2, 3, 3]
    assert [do_nastepnego(t, x) for x in (-1, 0, 4, 5, 44, 45)] == [6, 5, 1, 15, 1, 0]
    assert [xp_poziomu(t, p) for p in (-5, 0, 2, 3, 4)] == [0, 0, 20, 45, 45]
    assert poziom_z_xp([0, 0, 0], 0) == 2 and do_nastepnego([0, 0, 0], 7) == 0
    assert [krok_w_gore(t, p) for p in (-5, 0, 2, 3, 4)] == [5, 5, 25, CELLMAX, CELLMAX]
    assert [petla_resetu(t, x) for x in (0, 4, 5, 24, 25, 45, 46, CELLMAX - 1)] == [
        (0, 0), (0, 4), (1, 0), (2, 4), (2, 5), (3, 0), (3, 1), (3, CELLMAX - 46)]
    assert petla_resetu([0, 0, 0], 0) == (2, 0)
    assert nazwy("Police")["MAX_LEVEL"] == "MAX_POLICE_LEVEL" and nazwy()["MAX_LEVEL"] == "MAX_LEVEL"
    # The search against the plain reading of "the highest level", repeated XP included.
    for t in ([0, 7, 7, 7, 30, 31, 100], [0, 0, 0, 0], [0]):
        assert all(poziom_z_xp(t, x) == max(L for L in range(len(t)) if t[L] <= x) for x in range(0, 110))


# ---------------------------------------------------------------------------
# The compilers and the run of one script.

class Kompilator:
    def __init__(self, nazwa, pawncc, pawnruns, include):
        self.nazwa, self.pawncc, self.pawnruns, self.include = nazwa, pawncc, pawnruns, include


ROZMIARY = re.compile(r"(Header|Code|Data|Stack/heap) size: +\d+ bytes|Total requirements: +\d+ bytes")


class Przebieg:
    """The folder of one case: the table quorvel-cli writes, the scripts, what they print."""

    def __init__(self, opcje):
        self.opcje = opcje
        self.folder = tempfile.mkdtemp(prefix="quorvel-pawn-")

    def sprzataj(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def tabela(self, argumenty, plik):
        """quorvel-cli ARGS -o PLIK: it must say it wrote the file, and exit 0."""
        wynik = subprocess.run([self.opcje.program] + argumenty + ["-o", plik], cwd=self.folder,
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
        # The confirmation names the file by its full path.
        sprawdz((wynik.returncode, wynik.stdout, wynik.stderr.decode("utf-8", "replace")),
                (0, b"", "Tabela wygenerowana: %s\n" % os.path.realpath(os.path.join(self.folder, plik))),
                "quorvel-cli %s" % " ".join(argumenty))
        with open(os.path.join(self.folder, plik), "rb") as f:
            return f.read()

    def linie_tabeli(self, plik):
        """The line rule of both forms, for the old compilers' 511: no line above
        500 characters. Checked once the compilers have had their say."""
        with open(os.path.join(self.folder, plik), "rb") as f:
            tekst = f.read()
        for numer, linia in enumerate(tekst.split(b"\r\n"), 1):
            if len(linia) > 500:
                raise Porazka("%s: line %d holds %d characters, more than 500" % (plik, numer, len(linia)))

    def kompiluj(self, kompilator, nazwa, tekst, opcje=("-C-",), katalogi=None):
        """Compiles nazwa.pwn with the options; gives pawncc's exit status and what it said
        beside its banner, and whether the banner came once. The include folders are
        the compiler's own unless katalogi names others (open.mp's)."""
        zrodlo = os.path.join(self.folder, nazwa + ".pwn")
        with open(zrodlo, "wb") as f:
            f.write(tekst)
        katalogi = [kompilator.include] if katalogi is None else katalogi
        polecenie = (self.opcje.emulator + [kompilator.pawncc, nazwa + ".pwn"] + ["-i" + k for k in katalogi]
                     + list(opcje) + ["-o" + nazwa + ".amx"])
        wynik = subprocess.run(polecenie, cwd=self.folder, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, timeout=300)
        # Its banner goes to standard output, what it finds to standard error.
        wyjscie = (wynik.stdout + wynik.stderr).decode("utf-8", "replace")
        print("pawncc (%s) %s.pwn %s:\n%s" % (kompilator.nazwa, nazwa, " ".join(opcje), wyjscie.rstrip("\n")))
        banery = [l for l in wyjscie.splitlines() if l.startswith("Pawn compiler ")]
        # With -d2 and -d3 it also reports the sizes of what it wrote: no finding either.
        poza_banerem = [l for l in wyjscie.splitlines() if l.strip() and not l.startswith("Pawn compiler ")
                        and not ROZMIARY.match(l)]
        return wynik.returncode, poza_banerem, len(banery) == 1

    def skrypt(self, kompilator, nazwa, tekst, opcje=("-C-",), uruchom=True, katalogi=None):
        """Compiles nazwa.pwn, which must compile with nothing said but the banner, runs it
        and gives what it printed before pawnruns' closing line.

        -C-: without it, pawncc packs the .amx and, when a table of large values
        grows in the packing, unpacks it again saying so (warning 232); that is
        about the compiled file, not the source the tests are about (and the
        include's own comment says so; compresja_232 checks it)."""
        kod, poza_banerem, baner = self.kompiluj(kompilator, nazwa, tekst, opcje, katalogi)
        if kod != 0 or poza_banerem or not baner:
            raise Porazka("pawncc (%s) %s.pwn: exit status %d, said %r" % (kompilator.nazwa, nazwa, kod,
                                                                          poza_banerem[:20]))
        if not uruchom:
            return None
        try:
            wynik = subprocess.run(self.opcje.emulator + [kompilator.pawnruns, nazwa + ".amx"], cwd=self.folder, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
        except subprocess.TimeoutExpired:
            raise Porazka("pawnruns %s.amx did not end in 60 s" % nazwa)
        koniec = ("%s.amx returns 0\n" % nazwa).encode()
        if wynik.returncode != 0 or not wynik.stdout.endswith(koniec):
            raise Porazka("pawnruns %s.amx: exit status %d, ended with %r" % (nazwa, wynik.returncode,
                                                                             wynik.stdout[-300:]))
        return wynik.stdout[:-len(koniec)]


# The strict flags of the gamemodes the include was tried in: warnings are
# errors, every statement ends with a semicolon, every call has parentheses,
# the heaviest debugging level and the compatibility mode.
SCISLE = ("-C-", "-E", "-;+", "-(+", "-d3", "-Z+")


def linie(liczby):
    return "".join("%d\n" % v for v in liczby).encode()


def tablica(nazwa, liczby):
    """A Pawn array of the tests' own, ten entries a line, for the 511 compiler too."""
    wiersze = [",".join(str(v) for v in liczby[k:k + 10]) for k in range(0, len(liczby), 10)]
    return "new const %s[] = {\n\t%s\n};\n" % (nazwa, ",\n\t".join(wiersze))


# ---------------------------------------------------------------------------
# The cases.

# A table whose speed reads "wartosci:LIST" is own values, as written: a
# gamemode's hand-typed ranks, which no formula gives, with two equal steps.
WARTOSCI = "wartosci:"
PROGI = "0,10,50,100,250,250,600,1000,7000"

# Each speed small and at its largest with multiplier 1: the values' tables
# and the helpers' share them.
TABELE_SZYBKOSCI = {
    "fast_maly": ("fast", "12", "7"),
    "normal_maly": ("normal", "12", "7"),
    "slow_maly": ("slow", "12", "7"),
    "fast_najwiekszy": ("fast", "46340", "1"),
    "normal_najwiekszy": ("normal", "20724", "1"),
    "slow_najwiekszy": ("slow", "1290", "1"),
}

# The tables: the speed, the levels and the multiplier as given on the command
# line, and the values they stand for.
TABELE = dict(TABELE_SZYBKOSCI, **{
    "krzywa_potega": ("krzywa:100*i^1.5 + m", "600", "3"),
    "krzywa_wykladnicza": ("krzywa:floor(100*1.1^i) - 100", "150", "0"),
    "zera_wiodace": ("normal", "007", "0003"),
    "wartosci": (WARTOSCI + PROGI, "", ""),
    "jeden_poziom": ("fast", "0", "5"),
    "dziesiec_tysiecy": ("normal", "10000", "4"),
})

# The helpers' tables: those, every XP the same (multiplier 0), and the fewest levels.
TABELE_POMOCNICZYCH = dict(TABELE_SZYBKOSCI, **{
    "krzywa_potega": ("krzywa:100*i^1.5 + m", "600", "3"),
    "mnoznik_zero": ("slow", "25", "0"),
    "wartosci": (WARTOSCI + PROGI, "", ""),
    "wartosc_jedna": (WARTOSCI + "500", "", ""),
    "poziom_zero": ("normal", "0", "3"),
    "poziom_jeden": ("normal", "1", "3"),
})


# A table whose speed reads "krzywa:FORMULA" is the own curve of that formula,
# its values the independent model's.
KRZYWA = "krzywa:"


def model(tabela):
    szybkosc, n, m = tabela
    if szybkosc.startswith(WARTOSCI):
        return [int(x) for x in szybkosc[len(WARTOSCI):].split(",")]
    if szybkosc.startswith(KRZYWA):
        v = krzywa_wzorcowa.wartosci(szybkosc[len(KRZYWA):], int(n, 10), int(m, 10))
        assert all(isinstance(x, int) for x in v), szybkosc
        return [komorka(x) for x in v]
    return wartosci(szybkosc, int(n, 10), int(m, 10))


def argumenty(tabela, forma):
    szybkosc, n, m = tabela
    if szybkosc.startswith(WARTOSCI):
        return ["--values", szybkosc[len(WARTOSCI):], "-f", forma]
    if szybkosc.startswith(KRZYWA):
        return ["--curve", szybkosc[len(KRZYWA):], "-l", n, "-m", m, "-f", forma]
    return ["-s", szybkosc, "-l", n, "-m", m, "-f", forma]


def wartosci_pawn(p, kompilator, tabela):
    """The declaration pasted into a script and closed with ';', as a scripter
    does: the script prints the array's size and every value."""
    tekst = p.tabela(argumenty(tabela, "pawn"), "tabela.txt")
    skrypt = (b"#include <console>\n\n" + tekst + b";\n\n"
              b"main()\n{\n\tprintf(\"%d\\n\", sizeof LevelXP);\n"
              b"\tfor (new i = 0; i < sizeof LevelXP; i++)\n\t\tprintf(\"%d\\n\", LevelXP[i]);\n}\n")
    v = model(tabela)
    sprawdz(p.skrypt(kompilator, "wartosci", skrypt), linie([len(v)] + v), "what the script printed")
    p.linie_tabeli("tabela.txt")


def wartosci_include(p, kompilator, tabela):
    """The include file #included: MAX_LEVEL, the array's size and every value."""
    p.tabela(argumenty(tabela, "include"), "poziomy.inc")
    skrypt = (b"#include <console>\n#include \"poziomy.inc\"\n\n"
              b"main()\n{\n\tprintf(\"%d %d\\n\", MAX_LEVEL, sizeof LevelXP);\n"
              b"\tfor (new i = 0; i <= MAX_LEVEL; i++)\n\t\tprintf(\"%d\\n\", LevelXP[i]);\n}\n")
    v = model(tabela)
    sprawdz(p.skrypt(kompilator, "wartosci", skrypt), ("%d %d\n" % (len(v) - 1, len(v))).encode() + linie(v),
            "what the script printed")
    p.linie_tabeli("poziomy.inc")


def pomocnicze(p, kompilator, tabela, dwa_razy=False, nazwa=None, przed=b""):
    """The four helpers at every boundary: XP -1 and 0, each threshold less one
    and each threshold, the last value, the largest cell; levels below 0, each
    level, past MAX_LEVEL and the largest cell. The script prints, for each XP,
    its level and what is left to the next, and for each level its XP and the
    XP of its step up. Under the strict flags, with the include's own names or
    those of a table named nazwa, after what the gamemode has before it (przed)."""
    p.tabela(argumenty(tabela, "include") + (["--name", nazwa] if nazwa else []), "poziomy.inc")
    v = model(tabela)
    xp = sorted(set([-1, 0, v[-1], CELLMAX] + [x for t in v[1:] for x in (t - 1, t)]))
    poziomy = [-100, -1] + list(range(len(v))) + [len(v), len(v) + 1, CELLMAX]
    dolaczenie = b"#include \"poziomy.inc\"\n"
    skrypt = (b"#include <console>\n" + przed + dolaczenie * (2 if dwa_razy else 1) + b"\n"
              + tablica("Xp", xp).encode() + tablica("Poziomy", poziomy).encode() +
              ("\nmain()\n{\n"
               "\tfor (new i = 0; i < sizeof Xp; i++)\n"
               "\t\tprintf(\"%%d %%d %%d\\n\", Xp[i], %(GetLevelFromXP)s(Xp[i]), %(GetXPToNextLevel)s(Xp[i]));\n"
               "\tfor (new i = 0; i < sizeof Poziomy; i++)\n"
               "\t\tprintf(\"%%d %%d %%d\\n\", Poziomy[i], %(GetXPForLevel)s(Poziomy[i]), %(GetLevelUpXP)s(Poziomy[i]));\n"
               "}\n" % nazwy(nazwa)).encode())
    oczekiwane = "".join("%d %d %d\n" % (x, poziom_z_xp(v, x), do_nastepnego(v, x)) for x in xp)
    oczekiwane += "".join("%d %d %d\n" % (L, xp_poziomu(v, L), krok_w_gore(v, L)) for L in poziomy)
    sprawdz(p.skrypt(kompilator, "pomocnicze", skrypt, SCISLE), oczekiwane.encode(), "what the script printed")
    p.linie_tabeli("poziomy.inc")


def petla(p, kompilator, tabela):
    """The reset loop of a gamemode whose XP starts from 0 at each level, built
    from GetLevelUpXP, for XP 0, a value inside the table, the table's total
    and cellmax - 1: it stops, at MAX_LEVEL at the latest, with the level and
    the XP left the model gives."""
    p.tabela(argumenty(tabela, "include"), "poziomy.inc")
    v = model(tabela)
    xp = [0, v[len(v) // 2] + 1, v[-1], CELLMAX - 1]
    skrypt = (b"#include <console>\n#include \"poziomy.inc\"\n\n" + tablica("Xp", xp).encode() +
              b"\nmain()\n{\n"
              b"\tfor (new i = 0; i < sizeof Xp; i++)\n\t{\n"
              b"\t\tnew xp = Xp[i], level = 0;\n"
              b"\t\twhile (xp >= GetLevelUpXP(level))\n\t\t{\n"
              b"\t\t\txp -= GetLevelUpXP(level);\n"
              b"\t\t\tlevel++;\n\t\t}\n"
              b"\t\tprintf(\"%d %d %d\\n\", Xp[i], level, xp);\n\t}\n}\n")
    oczekiwane = "".join("%d %d %d\n" % ((x,) + petla_resetu(v, x)) for x in xp)
    sprawdz(p.skrypt(kompilator, "petla", skrypt, SCISLE), oczekiwane.encode(), "what the script printed")


def obok_siebie(p, kompilator):
    """Three curves in one script, as a cops-and-robbers mode has: the include
    without a name and two named ones, each included twice (a module's copy),
    under the strict flags with no word from the compiler. Each table's values
    come back through its own names: level 10 is 500 XP for the police and
    3000 for the robbers."""
    tabele = [(None, ("fast", "12", "5")), ("Police", ("normal", "20", "1")), ("Robbery", ("slow", "15", "3"))]
    skrypt = b"#include <console>\n"
    for nazwa, tabela in tabele:
        plik = "%s.inc" % (nazwa or "levels").lower()
        p.tabela(argumenty(tabela, "include") + (["--name", nazwa] if nazwa else []), plik)
        skrypt += b"#include \"%s\"\n" % plik.encode() * 2
    skrypt += b"\nmain()\n{\n"
    oczekiwane = ""
    for nazwa, tabela in tabele:
        v = model(tabela)
        skrypt += ("\tprintf(\"%%d %%d\\n\", %(MAX_LEVEL)s, sizeof %(LevelXP)s);\n"
                   "\tfor (new i = -1; i <= %(MAX_LEVEL)s + 1; i++)\n"
                   "\t\tprintf(\"%%d %%d %%d\\n\", %(GetXPForLevel)s(i), %(GetLevelUpXP)s(i), "
                   "%(GetLevelFromXP)s(%(GetXPForLevel)s(i) + 1));\n" % nazwy(nazwa)).encode()
        oczekiwane += "%d %d\n" % (len(v) - 1, len(v))
        oczekiwane += "".join("%d %d %d\n" % (xp_poziomu(v, L), krok_w_gore(v, L), poziom_z_xp(v, xp_poziomu(v, L) + 1))
                              for L in range(-1, len(v) + 1))
    skrypt += b"\tprintf(\"%d %d\\n\", GetPoliceXPForLevel(10), GetRobberyXPForLevel(10));\n}\n"
    oczekiwane += "500 3000\n"
    sprawdz(p.skrypt(kompilator, "obok_siebie", skrypt, SCISLE), oczekiwane.encode(), "what the script printed")
    for plik in ("levels.inc", "police.inc", "robbery.inc"):
        p.linie_tabeli(plik)


def wlasne_nazwy(p, kompilator):
    """A gamemode with its own MAX_LEVEL and LevelXP, before the named include
    and after it: no redefinition, no word from the compiler under the strict
    flags, and each array read back as it is."""
    p.tabela(["-s", "normal", "-l", "8", "-m", "2", "-f", "include", "--name", "Skill"], "skill.inc")
    v = model(("normal", "8", "2"))
    wlasne = b"#define MAX_LEVEL (3)\nnew const LevelXP[MAX_LEVEL + 1] = {0, 7, 70, 700};\n"
    main = (b"\nmain()\n{\n"
            b"\tprintf(\"%d %d %d\\n\", MAX_LEVEL, LevelXP[MAX_LEVEL], MAX_SKILL_LEVEL);\n"
            b"\tfor (new i = 0; i <= MAX_SKILL_LEVEL; i++)\n"
            b"\t\tprintf(\"%d %d\\n\", SkillLevelXP[i], GetSkillLevelFromXP(SkillLevelXP[i]));\n}\n")
    oczekiwane = ("3 700 8\n" + "".join("%d %d\n" % (x, L) for L, x in enumerate(v))).encode()
    for kolejnosc, skrypt in [("before", b"#include <console>\n" + wlasne + b"#include \"skill.inc\"\n" + main),
                              ("after", b"#include <console>\n#include \"skill.inc\"\n" + wlasne + main)]:
        sprawdz(p.skrypt(kompilator, "wlasne_" + kolejnosc, skrypt, SCISLE), oczekiwane,
                "what the script with its own names %s the include printed" % kolejnosc)


def raport_xml(p, kompilator):
    """-r on a script that uses the include, named and not: the XML report
    (which an XML parser reads) lists each of the four helpers with its
    library, summary, parameter (by its own prefixed name), what it returns
    and that the thresholds are run-time values; the array with its library,
    summary and remarks; and, in the report's general part, where a #define
    goes, each table's <library> and the summary of its MAX_..._LEVEL."""
    p.tabela(["-s", "fast", "-l", "5", "-m", "1", "-f", "include"], "levels.inc")
    p.tabela(["-s", "fast", "-l", "5", "-m", "1", "-f", "include", "--name", "Police"], "police.inc")
    skrypt = b"#include <console>\n#include \"levels.inc\"\n#include \"police.inc\"\n\nmain()\n{\n"
    for nazwa in (None, "Police"):
        skrypt += ("\tprintf(\"%%d %%d %%d %%d\\n\", %(GetLevelFromXP)s(3), %(GetXPForLevel)s(2), "
                   "%(GetXPToNextLevel)s(3), %(GetLevelUpXP)s(1));\n" % nazwy(nazwa)).encode()
    skrypt += b"}\n"
    p.skrypt(kompilator, "raport", skrypt, SCISLE + ("-rraport.xml",))
    try:
        korzen = xml.etree.ElementTree.parse(os.path.join(p.folder, "raport.xml")).getroot()
    except xml.etree.ElementTree.ParseError as e:
        raise Porazka("the report is not XML: %s" % e)
    czlonkowie = {c.get("name"): c for c in korzen.iter("member")}
    tekst = lambda e: " ".join("".join(e.itertext()).split()) if e is not None else None
    ogolne = korzen.find("general")
    for nazwa in (None, "Police"):
        n = nazwy(nazwa)
        maksimum = n["MAX_LEVEL"]
        prefiks = "quorvel_%s" % (nazwa + "_" if nazwa else "")
        biblioteki = {b.get("name"): b.get("summary") for b in ogolne.iter("library")} if ogolne is not None else {}
        sprawdz(biblioteki.get(n["LevelXP"]), "Quorvel's XP table: %s, %s and four helpers." % (n["LevelXP"], maksimum),
                "the library of %s in the general part" % n["LevelXP"])
        sprawdz("The highest level, %s: %s holds levels 0 to %s." % (maksimum, n["LevelXP"], maksimum)
                in [tekst(e) for e in ogolne.iter("summary")], True, "the summary of " + maksimum)
        tablica_ = czlonkowie.get("F:" + n["LevelXP"])
        if tablica_ is None:
            raise Porazka("the report has no member F:%s" % n["LevelXP"])
        sprawdz((tekst(tablica_.find("library")), tekst(tablica_.find("summary")), tekst(tablica_.find("remarks"))),
                (n["LevelXP"], "The total XP of each level, %s[level] for level 0 to %s, never falling."
                 % (n["LevelXP"], maksimum), "The thresholds are values at run time, not constants: a message puts "
                 "them in with format (%d), never with # in a string."), "the array in the report")
        oczekiwane = {
            n["GetLevelFromXP"]: ("The highest level whose XP is at most xp; 0 for any xp below 0.",
                                  prefiks + "xp", "A player's total XP.", "A level from 0 to %s." % maksimum),
            n["GetXPForLevel"]: ("The total XP a player needs to reach a level.", prefiks + "level",
                                 "A level; below 0 it counts as 0, past %s as %s." % (maksimum, maksimum),
                                 "%s[level], the level held within 0 .. %s." % (n["LevelXP"], maksimum)),
            n["GetXPToNextLevel"]: ("The XP still missing from xp to the next level.", prefiks + "xp",
                                    "A player's total XP.",
                                    "The XP of the level after xp's, less xp; 0 at %s." % maksimum),
            n["GetLevelUpXP"]: ("The XP that takes a player from level to level + 1, for a gamemode whose XP "
                                "starts from 0 at each level.", prefiks + "level", "A level; below 0 it counts as 0.",
                                "%s[level + 1] - %s[level]; cellmax at %s and past it, where no level follows, "
                                "so that a loop taking each step off the XP stops at %s."
                                % (n["LevelXP"], n["LevelXP"], maksimum, maksimum)),
        }
        for funkcja, (streszczenie, parametr, opis, zwraca) in oczekiwane.items():
            c = czlonkowie.get("M:" + funkcja)
            if c is None:
                raise Porazka("the report has no member M:%s" % funkcja)
            sprawdz(tekst(c.find("summary")), streszczenie, "the summary of " + funkcja)
            sprawdz((tekst(c.find("library")), tekst(c.find("remarks"))),
                    (n["LevelXP"], "%s's values are read at run time: a message puts them in with format (%%d), not "
                     "with #." % n["LevelXP"]), "the library and remarks of " + funkcja)
            sprawdz(tekst(c.find("param[@name='%s']" % parametr)), opis, "the parameter of " + funkcja)
            sprawdz(tekst(c.find("returns")), zwraca, "what %s returns" % funkcja)


def najdluzsza_nazwa(p, kompilator):
    """A name of 15 characters, the longest: its longest Pawn names (the guard,
    GetXXXToNextLevel) are 31 characters, which the compiler takes whole; a
    name cut to 31 would make GetXXXToNextLevel and the like one symbol, and
    the compiler says so (warning 200)."""
    nazwa = "Abcdefghij12345"
    p.tabela(["-s", "slow", "-l", "9", "-m", "1", "-f", "include", "--name", nazwa], "dlugie.inc")
    v = model(("slow", "9", "1"))
    skrypt = (b"#include <console>\n#include \"dlugie.inc\"\n#include \"dlugie.inc\"\n\nmain()\n{\n" +
              ("\tfor (new i = 0; i <= %(MAX_LEVEL)s; i++)\n"
               "\t\tprintf(\"%%d %%d %%d %%d\\n\", %(GetXPForLevel)s(i), %(GetLevelFromXP)s(%(LevelXP)s[i]), "
               "%(GetXPToNextLevel)s(%(LevelXP)s[i]), %(GetLevelUpXP)s(i));\n}\n" % nazwy(nazwa)).encode())
    oczekiwane = "".join("%d %d %d %d\n" % (x, L, do_nastepnego(v, x), krok_w_gore(v, L)) for L, x in enumerate(v))
    sprawdz(p.skrypt(kompilator, "dlugie", skrypt, SCISLE), oczekiwane.encode(), "what the script printed")


def kompresja_232(p, kompilator):
    """What the include's comment says of large values, as it says it: Slow
    1000 x 1 under -E is warning 232 as an error without -C-, and compiles
    clean with -C- or with #pragma compress 0 in the script."""
    tekst = p.tabela(["-s", "slow", "-l", "1000", "-m", "1", "-f", "include"], "levels.inc")
    sprawdz(b"// Values from about 2^27 (134217728) on can bring warning 232 about compact encoding, an error under "
            b"-E: compile with -C- or put #pragma compress 0 in the script.\r\n" in tekst, True, "the comment")
    skrypt = b"#include <console>\n#include \"levels.inc\"\n\nmain()\n{\n\tprintf(\"%d\\n\", GetXPForLevel(1000));\n}\n"
    kod, said, _ = p.kompiluj(kompilator, "kompresja", skrypt, ("-E",))
    sprawdz((kod != 0, [l for l in said if "232" in l] != []), (True, True), "pawncc -E without -C-: %r" % said)
    sprawdz(p.skrypt(kompilator, "kompresja", skrypt, ("-E", "-C-")), b"1000000000\n", "-E -C-")
    sprawdz(p.skrypt(kompilator, "pragma", b"#pragma compress 0\n" + skrypt, ("-E",)), b"1000000000\n",
            "-E with #pragma compress 0")


def float_213(p, kompilator):
    """What the include's comment says of Float: XP, as it says it: passed as
    it is, warning 213; through floatround, clean under the strict flags.
    (pawnruns has no floatround of its own to run it with.)"""
    tekst = p.tabela(["-s", "normal", "-l", "3", "-m", "10", "-f", "include"], "levels.inc")
    sprawdz(b"// XP held in a Float: goes through floatround first, as in GetLevelFromXP(floatround(xp)): a Float: "
            b"passed as it is is warning 213, or silently the wrong level.\r\n" in tekst, True, "the comment")
    skrypt = (b"#include <console>\n#include <float>\n#include \"levels.inc\"\n\nmain()\n{\n"
              b"\tnew Float:xp = 60.0;\n\tprintf(\"%d\\n\", GetLevelFromXP(XP));\n}\n")
    kod, said, _ = p.kompiluj(kompilator, "float", skrypt.replace(b"(XP)", b"(xp)"))
    sprawdz((kod, [l for l in said if "warning 213" in l] != []), (0, True), "a Float: passed as it is: %r" % said)
    p.skrypt(kompilator, "floatround", skrypt.replace(b"(XP)", b"(floatround(xp))"), SCISLE, uruchom=False)


README = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs", "include.md")


def przyklady_readme():
    """The include form's page (docs/include.md, which the README links), as a
    reader follows it: each quorvel-cli command in turn and each Pawn block,
    with the commands before it."""
    with open(README, encoding="utf-8") as f:
        czesc = f.read()
    kroki, blok = [], None
    for linia in czesc.splitlines():
        if blok is not None:
            if linia == "```":
                kroki.append(("pawn", "\n".join(blok) + "\n"))
                blok = None
            else:
                blok.append(linia)
        elif linia == "```pawn":
            blok = []
        elif linia.startswith("    quorvel-cli "):
            kroki.append(("polecenie", shlex.split(linia)[1:]))
    return kroki


def readme(p, kompilator):
    """Each Pawn block of the include form's page compiles with the includes
    its commands make, under the strict flags, with nothing said: the first
    use, the XP that starts from 0 at each level, two named curves side by
    side, and hand-picked thresholds in a message. In front of each, what a
    SA-MP gamemode has from its own includes: printf, format and MAX_PLAYERS.
    The folders the commands write into are the compiler's -i, as the
    editor's include folder is."""
    przed = (b"#include <console>\n#define MAX_PLAYERS (100)\n"
             b"native format(output[], len = sizeof output, const format[], {Float, _}:...);\n")
    bloki = 0
    katalogi = []
    for rodzaj, tresc in przyklady_readme():
        if rodzaj == "polecenie":
            plik = tresc[tresc.index("-o") + 1]
            os.makedirs(os.path.join(p.folder, os.path.dirname(plik)), exist_ok=True)
            if "-i" + os.path.dirname(plik) not in katalogi:
                katalogi.append("-i" + os.path.dirname(plik))
            p.tabela(tresc[:tresc.index("-o")] + tresc[tresc.index("-o") + 2:], plik)
            p.linie_tabeli(plik)
        else:
            bloki += 1
            p.skrypt(kompilator, "readme%d" % bloki, przed + tresc.encode(), SCISLE + tuple(katalogi), uruchom=False)
    sprawdz(bloki, 4, "Pawn blocks in docs/include.md")


# A gamemode's short macros before the include, the way gamemodes write
# them: were a helper's parameter or local one of these words, the compiler
# would read PlayerInfo[playerid][pXP] in its place ("undefined symbol").
MAKRA = (b"#define xp PlayerInfo[playerid][pXP]\n#define level PlayerInfo[playerid][pLevel]\n"
         b"#define lo 0\n#define hi 1\n#define mid (lo + hi)\n")


def wielkosc_liter(p, kompilator):
    """Names equal apart from case (Police, police) have one MAX_POLICE_LEVEL:
    the second include stops the compile with its own #error saying so, in
    either order, not with "redefinition of constant/macro"; and so does a
    named include after the script's own constant of its name."""
    p.tabela(["-s", "fast", "-l", "5", "-m", "1", "-f", "include", "--name", "Police"], "Police.inc")
    p.tabela(["--values", PROGI, "-f", "include", "--name", "police"], "police2.inc")
    for pierwszy, drugi, nazwa in (("Police.inc", "police2.inc", "police"), ("police2.inc", "Police.inc", "Police")):
        skrypt = b"#include <console>\n#include \"%s\"\n#include \"%s\"\n\nmain()\n{\n}\n" % (
            pierwszy.encode(), drugi.encode())
        kod, said, _ = p.kompiluj(kompilator, "wielkosc", skrypt, SCISLE)
        sprawdz((kod != 0, [l for l in said if " error " in l]), (True, ["%s(7) : fatal error 111: user error: MAX_POLICE_LEVEL is defined "
                                              "already, by the script or by a table whose name equals %s apart from "
                                              "case" % (drugi, nazwa)]), "%s after %s" % (drugi, pierwszy))
    # The script's own constant of that name is told the same way.
    skrypt = b"#include <console>\n#define MAX_POLICE_LEVEL (5)\n#include \"Police.inc\"\n\nmain()\n{\n}\n"
    kod, said, _ = p.kompiluj(kompilator, "wlasna_stala", skrypt, SCISLE)
    sprawdz((kod != 0, [l for l in said if " error " in l]), (True, [
        "Police.inc(7) : fatal error 111: user error: MAX_POLICE_LEVEL is defined already, by the script or by a "
        "table whose name equals Police apart from case"]), "the script's own MAX_POLICE_LEVEL")


# open.mp's gamemodes: the flags its editor passes (its
# documentation/readme-beginner.md), with and without -E, and the modes a
# gamemode picks by a #define before #include <open.mp>. Under VOID_TAGS
# open.mp calls every native, printf too, through a native of another name
# that only its server has, so pawnruns cannot run that script: it is
# compiled, and the other modes run the same helpers.
FLAGI_OMP = ("-;+", "-(+", "-\\", "-Z-", "-d0", "-O2", "-t4")
TRYBY_OMP = {
    "zwykly": (b"", ()),
    "zwykly_E": (b"", ("-E",)),
}
for tryb in ("STRONG_TAGS", "NO_TAGS", "SAMP_COMPAT", "VOID_TAGS", "MIXED_SPELLINGS"):
    TRYBY_OMP[tryb + "_E"] = (b"#define %s\n" % tryb.encode(), ("-E",))


def gamemode_omp(p, kompilator, tryb):
    """Two named includes, one of own values, in open.mp's include folder (as
    qawno/include is) beside open.mp's own, #included by name after the
    gamemode's macros, in an open.mp gamemode of that mode: compiled with
    nothing said, and both tables' helpers give what the model does."""
    if p.opcje.omp is None:
        raise Pominiety("no open.mp includes: " + p.opcje.bez_omp)
    definicja, flagi = TRYBY_OMP[tryb]
    os.makedirs(os.path.join(p.folder, "include"))
    tabele = [("Police", (WARTOSCI + PROGI, "", "")), ("Robbery", ("normal", "30", "3"))]
    skrypt = definicja + b"#include <open.mp>\n" + MAKRA
    for nazwa, tabela in tabele:
        p.tabela(argumenty(tabela, "include") + ["--name", nazwa], "include/%s.inc" % nazwa.lower())
        skrypt += b"#include <%s>\n" % nazwa.lower().encode()
    skrypt += b"\nmain()\n{\n"
    oczekiwane = ""
    for nazwa, tabela in tabele:
        v = model(tabela)
        xp = sorted(set([-1, 0, CELLMAX] + [x for t in v for x in (t - 1, t)]))
        skrypt += (tablica("%sXp" % nazwa, xp).replace("new const", "\tstatic const").encode() +
                   ("\tfor (new i = 0; i < sizeof %(n)sXp; i++)\n"
                    "\t\tprintf(\"%%d %%d %%d\\n\", %(n)sXp[i], %(GetLevelFromXP)s(%(n)sXp[i]), "
                    "%(GetXPToNextLevel)s(%(n)sXp[i]));\n"
                    "\tfor (new i = -1; i <= %(MAX_LEVEL)s + 1; i++)\n"
                    "\t\tprintf(\"%%d %%d %%d\\n\", i, %(GetXPForLevel)s(i), %(GetLevelUpXP)s(i));\n"
                    % dict(nazwy(nazwa), n=nazwa)).encode())
        oczekiwane += "".join("%d %d %d\n" % (x, poziom_z_xp(v, x), do_nastepnego(v, x)) for x in xp)
        oczekiwane += "".join("%d %d %d\n" % (L, xp_poziomu(v, L), krok_w_gore(v, L)) for L in range(-1, len(v) + 1))
    skrypt += b"}\n"
    uruchom = tryb != "VOID_TAGS_E"
    wynik = p.skrypt(kompilator, "gamemode", skrypt, FLAGI_OMP + flagi, uruchom=uruchom,
                     katalogi=[p.opcje.omp, "include"])
    if uruchom:
        sprawdz(wynik, oczekiwane.encode(), "what the %s gamemode printed" % tryb)


PRZYPADKI_KOMPILATORA = {}
for nazwa, tabela in TABELE.items():
    PRZYPADKI_KOMPILATORA["%s.pawn" % nazwa] = lambda p, k, t=tabela: wartosci_pawn(p, k, t)
    PRZYPADKI_KOMPILATORA["%s.include" % nazwa] = lambda p, k, t=tabela: wartosci_include(p, k, t)
for nazwa, tabela in TABELE_POMOCNICZYCH.items():
    PRZYPADKI_KOMPILATORA["pomocnicze.%s" % nazwa] = lambda p, k, t=tabela: pomocnicze(p, k, t)
# A gamemode that includes the file twice (its own and a module's): the guard keeps the second one out.
PRZYPADKI_KOMPILATORA["pomocnicze.dwa_razy"] = lambda p, k: pomocnicze(p, k, ("fast", "30", "2"), dwa_razy=True)
PRZYPADKI_KOMPILATORA["pomocnicze.z_nazwa"] = lambda p, k: pomocnicze(p, k, ("fast", "30", "2"), dwa_razy=True,
                                                                      nazwa="Police")
for nazwa, tabela in TABELE_POMOCNICZYCH.items():
    PRZYPADKI_KOMPILATORA["petla.%s" % nazwa] = lambda p, k, t=tabela: petla(p, k, t)
PRZYPADKI_KOMPILATORA["nazwy.obok_siebie"] = obok_siebie
PRZYPADKI_KOMPILATORA["nazwy.wlasne_max_level"] = wlasne_nazwy
PRZYPADKI_KOMPILATORA["nazwy.najdluzsza"] = najdluzsza_nazwa
PRZYPADKI_KOMPILATORA["raport_xml"] = raport_xml
PRZYPADKI_KOMPILATORA["kompresja_232"] = kompresja_232
PRZYPADKI_KOMPILATORA["readme"] = readme
PRZYPADKI_KOMPILATORA["float_213"] = float_213
# The gamemode's macros before the include, with its own names and a table's of own values.
PRZYPADKI_KOMPILATORA["pomocnicze.po_makrach"] = lambda p, k: pomocnicze(p, k, ("fast", "30", "2"), przed=MAKRA)
PRZYPADKI_KOMPILATORA["pomocnicze.po_makrach_z_nazwa"] = lambda p, k: pomocnicze(
    p, k, (WARTOSCI + PROGI, "", ""), nazwa="Police", przed=MAKRA)
PRZYPADKI_KOMPILATORA["nazwy.wielkosc_liter"] = wielkosc_liter
# open.mp's includes have lines past 511 characters: only the current compiler reads them.
PRZYPADKI_OMP = {"omp.%s" % tryb: (lambda p, k, t=tryb: gamemode_omp(p, k, t)) for tryb in TRYBY_OMP}

KOMPILATORY = ("4095", "511")

# ---------------------------------------------------------------------------
# Pawn's array limit, which only the include form keeps: 536870911 cells.

ZA_DUZA_DLA_PAWN = "Tabela jest za duża dla kompilatora Pawn: najwyżej 536870910 poziomów\n"
NA_WYJSCIE = "Tabela wygenerowana na standardowe wyjście\n"


def za_duza_include(p):
    """One level more than Pawn takes: refused, and nothing written, to a file or to standard output."""
    for wyjscie in ([], ["-o", "-"]):
        wynik = subprocess.run([p.opcje.program, "-s", "fast", "-l", "536870911", "-m", "0", "-f", "include"]
                               + wyjscie, cwd=p.folder, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, timeout=300)
        sprawdz((wynik.returncode, wynik.stderr.decode("utf-8", "replace"), wynik.stdout), (1, ZA_DUZA_DLA_PAWN, b""),
                "exit status, message and output with %r" % wyjscie)
        sprawdz(os.listdir(p.folder), [], "the folder afterwards")


def strumien_zer(p, argumenty_, poczatek, pierwsza_linia, koniec):
    """quorvel-cli ARGS -o - of a table of zeros, read as it comes: the text
    before the entries, the entries broken after a comma into lines of at most
    500 characters (the first line holding pierwsza_linia characters of text
    before them), and the text after them. Gives the number of entries."""
    proces = subprocess.Popen([p.opcje.program] + argumenty_ + ["-o", "-"], cwd=p.folder, stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        wejscie = proces.stdout
        sprawdz(wejscie.read(len(poczatek)), poczatek, "the text before the entries")
        pelna = b"0," * 250 + b"\r\n"
        wpisy = 0
        reszta = b""
        pierwsza = True
        while True:
            linia = wejscie.readline()
            if not linia.endswith(b"\r\n") or (pierwsza and linia != b"0," * ((500 - pierwsza_linia) // 2) + b"\r\n") \
                    or (not pierwsza and linia != pelna):
                reszta = linia + wejscie.read()
                break
            wpisy += linia.count(b",")
            pierwsza = False
        m = re.match(rb"((?:0,)*0)", reszta)
        if not m:
            raise Porazka("the last line of entries: %r" % reszta[:80])
        ostatnia = m.group(1)
        dlugosc = len(ostatnia) + (pierwsza_linia if pierwsza else 0) + len(koniec.split(b"\r\n")[0])
        sprawdz(dlugosc <= 500, True, "the last line's length")
        wpisy += ostatnia.count(b",") + 1
        sprawdz(reszta[len(ostatnia):], koniec, "the text after the entries")
    finally:
        proces.stdout.close()
        bledy = proces.stderr.read().decode("utf-8", "replace")
        kod = proces.wait(300)
    sprawdz((kod, bledy), (0, NA_WYJSCIE), "exit status and message")
    return wpisy


def konce_include(p, n):
    """The include's text before and after the entries of n levels, from the include of one level
    the helper cases compile: only the numbers in its header differ."""
    wynik = subprocess.run([p.opcje.program, "-s", "fast", "-l", "1", "-m", "0", "-f", "include", "-o", "-"],
                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    tekst = wynik.stdout
    poczatek, koniec = tekst.split(b"{\r\n0,0\r\n}", 1)
    poczatek = poczatek.replace(b"--levels 1 ", b"--levels %d " % n).replace(b"(1)", b"(%d)" % n)
    return poczatek + b"{\r\n", b"\r\n}" + koniec


def najwiekszy_include(p):
    """The most levels Pawn takes: the whole include, 536870911 zeros, comes out."""
    poczatek, koniec = konce_include(p, 536870910)
    # The line that makes it again, the line on what it holds, and MAX_LEVEL.
    sprawdz(poczatek.count(b"536870910"), 3, "the header names the levels three times")
    wpisy = strumien_zer(p, ["-s", "fast", "-l", "536870910", "-m", "0", "-f", "include"], poczatek, 0, koniec)
    sprawdz(wpisy, 536870911, "entries written")


def za_duza_pawn(p):
    """The declaration has no such limit: the table of 536870912 entries is written."""
    wpisy = strumien_zer(p, ["-s", "fast", "-l", "536870911", "-m", "0", "-f", "pawn"], b"new LevelXP[536870912] = {",
                         len(b"new LevelXP[536870912] = {"), b"}")
    sprawdz(wpisy, 536870912, "entries written")


PRZYPADKI_GRANICY = {
    "granica.za_duza_include": za_duza_include,
    "granica.najwiekszy_include": najwiekszy_include,
    "granica.za_duza_pawn": za_duza_pawn,
}


def lista():
    return (["%s.%s" % (k, nazwa) for k in KOMPILATORY for nazwa in PRZYPADKI_KOMPILATORA] +
            ["4095.%s" % nazwa for nazwa in PRZYPADKI_OMP] + list(PRZYPADKI_GRANICY))


def uruchom_przypadek(nazwa, opcje):
    p = Przebieg(opcje)
    try:
        if nazwa in PRZYPADKI_GRANICY:
            return PRZYPADKI_GRANICY[nazwa](p)
        kompilator, przypadek = nazwa.split(".", 1)
        k = opcje.kompilatory.get(kompilator)
        if k is None and opcje.bez_32:
            raise Pominiety("the Pawn compiler is a 32-bit program: " + opcje.bez_32)
        if k is None:
            raise Pominiety("no Pawn compiler (configure with -DQUORVEL_PAWN_SOURCE=.../pawn-compiler-3.10.10.tar.gz)")
        (PRZYPADKI_OMP.get(przypadek) or PRZYPADKI_KOMPILATORA[przypadek])(p, k)
    finally:
        p.sprzataj()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    for k in KOMPILATORY:
        parser.add_argument("--pawncc" + k)
        parser.add_argument("--pawnruns" + k)
        parser.add_argument("--include" + k)
    parser.add_argument("--emulator", action="append", default=[],
                        help="a word of the command that starts the 32-bit compiler and runner (qemu-i386, -L, /)")
    parser.add_argument("--bez-32", help="why no 32-bit program starts here: the cases that compile are skipped")
    parser.add_argument("--omp", help="the folder of open.mp's includes (open.mp.inc), for its gamemodes' cases")
    parser.add_argument("--bez-omp", default="no --omp given", help="why there are no open.mp includes")
    parser.add_argument("--lista", action="store_true")
    parser.add_argument("przypadki", nargs="*")
    opcje = parser.parse_args()
    if opcje.lista:
        print(";".join(lista()))
        return 0
    opcje.program = os.path.abspath(opcje.program)
    opcje.kompilatory = {}
    for k in KOMPILATORY:
        sciezki = [getattr(opcje, a + k) for a in ("pawncc", "pawnruns", "include")]
        if all(sciezki):
            opcje.kompilatory[k] = Kompilator(k, *sciezki)
    sprawdz_wzor()
    nieznane = [n for n in opcje.przypadki if n not in lista()]
    if nieznane:
        print("unknown cases: %s" % " ".join(nieznane))
        return 1
    return uruchom_wszystkie(opcje.przypadki or lista(), lambda nazwa: uruchom_przypadek(nazwa, opcje))


if __name__ == "__main__":
    sys.exit(main())
