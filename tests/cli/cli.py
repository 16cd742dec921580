#!/usr/bin/env python3
"""Cases of the real quorvel-cli, run as a user runs it from a terminal.

Each case runs the program once (a fault case twice: with the fault, then
once it is gone) in a fresh folder that holds an old tabela.txt, and checks
what the user sees: the exit status, the exact text on standard error, the
exact bytes on standard output, every file of the folder afterwards byte for
byte, and that no temporary file is left anywhere. The expected tables are
worked out here, not taken from the program.

    cli.py --program PATH --wersja X.Y.Z --lista     list the cases
    cli.py --program PATH --wersja X.Y.Z CASE...     run cases (77: all skipped)
"""
import argparse
import errno
import locale
import os
import pwd
import re
import resource
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from przypadki import Pominiety, Porazka, uruchom_wszystkie  # noqa: E402
from przypadki import sprawdz as sprawdz_wprost  # noqa: E402
from formy import PRZYPADKI_FORM  # noqa: E402
from krzywe import PRZYPADKI_KRZYWYCH  # noqa: E402
from wartosci import PRZYPADKI_WARTOSCI  # noqa: E402
import krzywa_wzorcowa  # noqa: E402
import teksty_z_danych  # noqa: E402
from teksty_z_danych import nieznana_szybkosc  # noqa: E402
from odpornosc import FOLDER_PRZYPADKU, PRZYPADKI_ODPORNOSCI  # noqa: E402
from komunikaty import PRZYPADKI_KOMUNIKATOW  # noqa: E402

# ---------------------------------------------------------------------------
# What the user is told. The cases read the program's Polish, so they run it
# as a Polish user does: the Polish locale, no LANGUAGE (jezyki.py has the
# languages themselves). The system's reasons then come in Polish too: this
# process takes them from the same locale.

os.environ["LC_ALL"] = "pl_PL.UTF-8"
os.environ.pop("LANGUAGE", None)
locale.setlocale(locale.LC_MESSAGES, "pl_PL.UTF-8")

NIE_WYBRALES = teksty_z_danych.tekst("BRAK_SZYBKOSCI") + "\n"
ZLE_LEVELE = teksty_z_danych.tekst("ZLE_POZIOMY") + "\n"
ZLY_MNOZNIK = teksty_z_danych.tekst("ZLY_MNOZNIK") + "\n"
ZA_DUZA = teksty_z_danych.tekst("ZA_DUZA") + "\n"
ZA_MALO_PAMIECI = "Za mało pamięci na taką tabelę\n"
NA_WYJSCIE = "Tabela wygenerowana na standardowe wyjście\n"
NIE_NA_WYJSCIE = "Nie można zapisać tabeli na standardowe wyjście\n"


def nie_na_wyjscie(blad):
    return "Nie można zapisać tabeli na standardowe wyjście: %s\n" % os.strerror(blad)
UZYCIE = teksty_z_danych.uzycie()


# The folder of the case that runs (Uruchomienie), for the full path the
# confirmation names: a text of the table below, made before any case runs,
# names its file relative to the case's folder between two NUL characters,
# and sprawdz puts the file's full path in its place.
ZNACZNIK = re.compile("\0([^\0]*)\0")


def zapisana(nazwa="tabela.txt"):
    return "Tabela wygenerowana: \0%s\0\n" % nazwa


def na_miejscu(ma_byc):
    if isinstance(ma_byc, str):
        return ZNACZNIK.sub(lambda m: os.path.realpath(os.path.join(FOLDER_PRZYPADKU[0], m.group(1))), ma_byc)
    if isinstance(ma_byc, (tuple, list)):
        return type(ma_byc)(na_miejscu(x) for x in ma_byc)
    return ma_byc


def sprawdz(jest, ma_byc, co):
    sprawdz_wprost(jest, na_miejscu(ma_byc), co)


def nie_zapisana(nazwa="tabela.txt", blad=None):
    """The failure, and after it the system's reason for errno blad."""
    return "Nie można zapisać pliku %s%s\n" % (nazwa, "" if blad is None else ": " + os.strerror(blad))


def blad_uzycia(opis, argument):
    return "quorvel-cli: %s: %s\n" % (opis, argument) + UZYCIE


# ---------------------------------------------------------------------------
# The expected table text.

SZEROKOSC = 500


# The tests' one model of the table's text (krzywa_wzorcowa.py).
tabela = krzywa_wzorcowa.tabela_wzorcowa


def sprawdz_wzor():
    """The model against tables written out by hand, and the line rule on the largest table."""
    assert tabela("fast", 3, 10) == b"new LevelXP[4] = {0,10,40,90}"
    assert tabela("normal", 3, 10) == b"new LevelXP[4] = {0,50,200,450}"
    assert tabela("slow", 10, 1) == b"new LevelXP[11] = {0,1,8,27,64,125,216,343,512,729,1000}"
    assert tabela("fast", 0, 7) == b"new LevelXP[1] = {0}"
    assert tabela("fast", 2, 1, "Police") == b"new PoliceLevelXP[3] = {0,1,4}"
    duza = tabela("fast", 46340, 1)
    linie = duza.split(b"\r\n")
    assert all(len(l) <= SZEROKOSC and l.endswith(b",") for l in linie[:-1])
    assert b"".join(linie) == b"new LevelXP[46341] = {" + b",".join(b"%d" % (i * i) for i in range(46341)) + b"}"
    # Each line holds as many whole entries as fit: the next one would not.
    for linia, dalej in zip(linie, linie[1:]):
        assert len(linia) + len(dalej.split(b",")[0]) + 1 > SZEROKOSC


STARA = b"new LevelXP[3] = {0,10,40}"


# ---------------------------------------------------------------------------
# The cases. Each: the arguments; the exit status; standard error; standard
# output; the folder afterwards ({path: bytes}, a path ending in "/" is a
# folder); the folder before (default: tabela.txt holding STARA). A fault
# case names its fault, which sets the folder up before the run and is taken
# away before the second run.

PRZYPADKI = {}


def przypadek(nazwa, argumenty, kod, bledy, po=None, przed=None, wyjscie=b"", awaria=None, po_naprawie=None,
              funkcja=None):
    assert nazwa not in PRZYPADKI, nazwa
    przed = {"tabela.txt": STARA} if przed is None else przed
    PRZYPADKI[nazwa] = dict(argumenty=argumenty, kod=kod, bledy=bledy, wyjscie=wyjscie,
                            po=dict(przed) if po is None else po, przed=przed, awaria=awaria,
                            po_naprawie=po_naprawie, funkcja=funkcja)


def zapisana_tabela(nazwa, argumenty, szybkosc, n, m, nazwa_tabeli="", **opcje):
    przypadek(nazwa, argumenty, 0, zapisana(), po={"tabela.txt": tabela(szybkosc, n, m, nazwa_tabeli)}, **opcje)


# Tables written, in every spelling of the options.
zapisana_tabela("fast_dlugie_opcje", ["--speed", "fast", "--levels", "3", "--multiplier", "10"], "fast", 3, 10)
zapisana_tabela("normal_z_rownosciami", ["--speed=normal", "--levels=3", "--multiplier=10"], "normal", 3, 10)
zapisana_tabela("slow_krotkie_sklejone", ["-sslow", "-l10", "-m1"], "slow", 10, 1)
zapisana_tabela("krotkie_osobno_dowolna_kolejnosc", ["-m", "7", "-l", "12", "-s", "normal"], "normal", 12, 7)
zapisana_tabela("do_pustego_folderu", ["-s", "fast", "-l", "5", "-m", "2"], "fast", 5, 2, przed={})
# An empty field is the window's empty field; a missing option is a usage
# error below.
zapisana_tabela("puste_poziomy_i_mnoznik", ["-s", "fast", "-l", "", "--multiplier="], "fast", 0, 0)
zapisana_tabela("mnoznik_zero", ["-s", "normal", "-l", "4", "-m", "0"], "normal", 4, 0)
# A formula that never names m needs no multiplier.
przypadek("krzywa_bez_m_bez_mnoznika", ["--curve", "i^2", "-l", "3"], 0, zapisana(), po={"tabela.txt": tabela("fast", 3, 1)})
zapisana_tabela("zera_wiodace", ["-s", "fast", "-l", "0003", "-m", "00010"], "fast", 3, 10)
zapisana_tabela("krotsza_zastepuje_dluzsza", ["-s", "slow", "-l", "1", "-m", "1"], "slow", 1, 1,
                przed={"tabela.txt": tabela("fast", 300, 1)})
zapisana_tabela("najwiekszy_mnoznik", ["-s", "fast", "-l", "1", "-m", "2147483647"], "fast", 1, 2147483647)
zapisana_tabela("wiele_linii_fast", ["-s", "fast", "-l", "46340", "-m", "1"], "fast", 46340, 1)
zapisana_tabela("wiele_linii_normal", ["-s", "normal", "-l", "20724", "-m", "1"], "normal", 20724, 1)
zapisana_tabela("wiele_linii_slow", ["-s", "slow", "-l", "1290", "-m", "1"], "slow", 1290, 1)
zapisana_tabela("ponad_500_znakow", ["-s", "fast", "-l", "120", "-m", "3"], "fast", 120, 3)

# The checks, one message each, in the window's order: speed, levels,
# multiplier, then the size of the values; the old file stays. With no
# argument at all, where to read what it takes.
przypadek("bez_szybkosci", [], 1, NIE_WYBRALES + teksty_z_danych.tekst("WIECEJ") + "\n")
# The fields' checks of the tests' one table (przypadki.json), which the
# window's, the page's and the Windows program's tests read too.
for w in teksty_z_danych.SPRAWDZENIA_POL:
    argumenty = teksty_z_danych.argumenty_sprawdzenia(w)
    if w["wynik"] == "ZAPISANA":
        zapisana_tabela("pola." + w["nazwa"], argumenty, w["szybkosc"], teksty_z_danych.liczba_pola(w["poziomy"]),
                        teksty_z_danych.liczba_pola(w["mnoznik"]))
    else:
        przypadek("pola." + w["nazwa"], argumenty, 1, teksty_z_danych.odmowa_sprawdzenia(w))

# Usage errors: exit status 2, the error and the short usage, nothing written,
# even where the rest of the line would make a table or fail a check.
for nazwa, argumenty, opis, argument in [
    ("nieznana_dluga_opcja", ["-s", "fast", "--bogus"], "nieznana opcja", "--bogus"),
    ("nieznana_krotka_opcja", ["-x", "-s", "fast"], "nieznana opcja", "-x"),
    ("nieznana_opcja_prefiks", ["--spee=fast"], "nieznana opcja", "--spee=fast"),
    ("nieznana_szybkosc", ["--speed", "Fast", "-l", "3"], nieznana_szybkosc(), "Fast"),
    ("pusta_szybkosc", ["--speed="], nieznana_szybkosc(), ""),
    ("szybkosc_bez_wartosci", ["-l", "3", "--speed"], "opcja wymaga wartości", "--speed"),
    ("poziomy_bez_wartosci", ["-s", "fast", "-l"], "opcja wymaga wartości", "-l"),
    ("puste_wyjscie", ["-s", "fast", "--output="], "opcja wymaga wartości", "--output="),
    ("puste_wyjscie_krotkie", ["-s", "fast", "-o", ""], "opcja wymaga wartości", "-o"),
    ("nadmiarowy_argument", ["-s", "fast", "3"], "nadmiarowy argument", "3"),
    ("nadmiarowy_myslnik", ["-", "-s", "fast"], "nadmiarowy argument", "-"),
    ("opcja_dwa_razy", ["-s", "fast", "-l", "1", "--levels=2"], "opcja podana dwa razy", "--levels=2"),
    ("szybkosc_dwa_razy", ["-sfast", "-sfast"], "opcja podana dwa razy", "-sfast"),
    ("wartosc_dla_pomocy", ["--help=tak"], "opcja nie przyjmuje wartości", "--help=tak"),
    ("blad_uzycia_przed_sprawdzeniem", ["-l", "x", "--bogus"], "nieznana opcja", "--bogus"),
    # A forgotten option would make a table of zeros that a script takes for
    # a good one: the first one missing is named, before any check.
    ("bez_poziomow_i_mnoznika", ["-s", "slow"], "brak opcji", "--levels"),
    ("bez_poziomow", ["-m", "2", "-s", "slow"], "brak opcji", "--levels"),
    ("bez_mnoznika", ["-s", "normal", "-l", "4"], "brak opcji", "--multiplier"),
    ("bez_mnoznika_przed_sprawdzeniem", ["-s", "normal", "-l", "4x"], "brak opcji", "--multiplier"),
    ("krzywa_bez_poziomow", ["--curve", "i", "-m", "1"], "brak opcji", "--levels"),
    ("krzywa_z_m_bez_mnoznika", ["--curve", "i*(m+1)", "-l", "3"], "brak opcji", "--multiplier"),
]:
    przypadek(nazwa, argumenty, 2, blad_uzycia(opis, argument))

# The table's name: a Pawn identifier of 1 to 15 ASCII letters and digits, a
# letter first. A good one goes into the declaration's name; one that breaks
# the rule is a usage error that says the rule and names it, before any check.
ZLA_NAZWA = "niepoprawna nazwa (od 1 do 15 liter A-Z, a-z i cyfr, na początku litera; nazwy różne tylko wielkością liter mają wspólne MAX_..._LEVEL)"
for nazwa, tabeli, dobra in [
    ("nazwa_jedna_litera", "A", True),
    ("nazwa_mala_litera", "police", True),
    ("nazwa_z_cyframi", "Police2026", True),
    ("nazwa_15_znakow", "Abcdefghij12345", True),
    ("nazwa_pusta", "", False),
    ("nazwa_cyfra_na_poczatku", "2Police", False),
    ("nazwa_16_znakow", "Abcdefghij123456", False),
    ("nazwa_podkreslenie", "_", False),
    ("nazwa_podkreslenie_na_poczatku", "_Police", False),
    ("nazwa_z_podkresleniem", "Police_2", False),
    ("nazwa_polska_litera", "Złodziej", False),
    ("nazwa_tabeli_pelnej_szerokosci", "Ｐolice", False),
    ("nazwa_ze_spacja", "Police 2", False),
    ("nazwa_spacja_na_koncu", "Police ", False),
    ("nazwa_z_myslnikiem", "Police-2", False),
    ("nazwa_z_kropka", "Police.inc", False),
]:
    if dobra:
        zapisana_tabela(nazwa, ["-s", "fast", "-l", "2", "-m", "1", "--name", tabeli], "fast", 2, 1, nazwa_tabeli=tabeli)
    else:
        przypadek(nazwa, ["-s", "fast", "-l", "2", "-m", "1", "--name", tabeli], 2, blad_uzycia(ZLA_NAZWA, tabeli))
zapisana_tabela("nazwa_krotka_sklejona", ["-nPolice", "-s", "normal", "-l", "3", "-m", "10"], "normal", 3, 10,
                nazwa_tabeli="Police")
zapisana_tabela("nazwa_z_rownoscia", ["-s", "normal", "-l", "3", "-m", "10", "--name=Police"], "normal", 3, 10,
                nazwa_tabeli="Police")
# The name's length before the first line break: the declaration's lines still end within 500 characters.
zapisana_tabela("nazwa_wiele_linii", ["-s", "fast", "-l", "1000", "-m", "1", "-n", "Abcdefghij12345"], "fast", 1000, 1,
                nazwa_tabeli="Abcdefghij12345")
przypadek("nazwa_pusta_z_rownoscia", ["-s", "fast", "--name="], 2, blad_uzycia(ZLA_NAZWA, ""))
przypadek("zla_nazwa_przed_sprawdzeniem", ["-l", "x", "-n", "1st"], 2, blad_uzycia(ZLA_NAZWA, "1st"))
przypadek("nazwa_bez_wartosci", ["-s", "fast", "--name"], 2, blad_uzycia("opcja wymaga wartości", "--name"))
przypadek("nazwa_dwa_razy", ["-n", "A", "-s", "fast", "--name=A"], 2, blad_uzycia("opcja podana dwa razy", "--name=A"))

# --help and --version: standard output, exit 0, nothing written.
przypadek("pomoc", ["--help"], 0, "", wyjscie="POMOC")
przypadek("pomoc_krotka_mimo_reszty", ["-s", "fast", "-l", "3", "-h"], 0, "", wyjscie="POMOC")
przypadek("wersja", ["--version"], 0, "", wyjscie="WERSJA")
przypadek("wersja_krotka", ["-V"], 0, "", wyjscie="WERSJA")

# Where the table goes.
przypadek("wyjscie_do_innego_folderu", ["-s", "normal", "-l", "3", "-m", "10", "-o", "tryb/levels.inc"], 0,
          zapisana("tryb/levels.inc"), przed={"tabela.txt": STARA, "tryb/": None},
          po={"tabela.txt": STARA, "tryb/": None, "tryb/levels.inc": tabela("normal", 3, 10)})
przypadek("wyjscie_zastepuje_w_innym_folderze", ["--output=tryb/levels.inc", "-s", "fast", "-l", "2", "-m0"], 0,
          zapisana("tryb/levels.inc"), przed={"tryb/": None, "tryb/levels.inc": STARA},
          po={"tryb/": None, "tryb/levels.inc": tabela("fast", 2, 0)})
przypadek("wyjscie_z_polska_nazwa", ["-s", "slow", "-l", "2", "-m", "1", "-o", "poziomy-źdźbło.inc"], 0,
          zapisana("poziomy-źdźbło.inc"), po={"tabela.txt": STARA, "poziomy-źdźbło.inc": tabela("slow", 2, 1)})
przypadek("na_standardowe_wyjscie", ["-s", "fast", "-l", "3", "-m", "10", "-o", "-"], 0, NA_WYJSCIE,
          wyjscie=tabela("fast", 3, 10))
przypadek("na_standardowe_wyjscie_wiele_linii", ["-o-", "-s", "normal", "-l", "20724", "-m", "1"], 0, NA_WYJSCIE,
          wyjscie=tabela("normal", 20724, 1))
przypadek("na_standardowe_wyjscie_sprawdzenie", ["-o", "-", "-s", "fast", "-l", "46341", "-m", "1"], 1,
          teksty_z_danych.za_duza("fast", 1) + "\n")

# Faults a terminal user meets.
przypadek("wyjscie_jest_folderem", ["-s", "fast", "-l", "3", "-m", "10"], 1, nie_zapisana(blad=errno.EISDIR),
          przed={"tabela.txt/": None, "tabela.txt/w_srodku": STARA}, awaria="folder",
          po_naprawie={"tabela.txt": tabela("fast", 3, 10)})
przypadek("folder_nie_istnieje", ["-s", "fast", "-l", "3", "-m", "10", "-o", "nie/ma/levels.inc"], 1,
          nie_zapisana("nie/ma/levels.inc", errno.ENOENT))
przypadek("folder_tylko_do_odczytu", ["-s", "fast", "-l", "3", "-m", "10"], 1, nie_zapisana(blad=errno.EACCES),
          awaria="tylko_do_odczytu", po_naprawie={"tabela.txt": tabela("fast", 3, 10)})
przypadek("pelny_dysk", ["-s", "fast", "-l", "46340", "-m", "1"], 1, nie_zapisana(blad=errno.ENOSPC),
          awaria="pelny_dysk",
          po={"tabela.txt": STARA, "wypelniacz": "WYPELNIACZ"}, po_naprawie={"tabela.txt": tabela("fast", 46340, 1)})
przypadek("pelne_standardowe_wyjscie", ["-s", "fast", "-l", "3", "-m", "10", "-o", "-"], 1, nie_na_wyjscie(errno.ENOSPC),
          awaria="dev_full")
przypadek("zamkniety_potok", ["-s", "fast", "-l", "3", "-m", "10", "-o", "-"], 1, nie_na_wyjscie(errno.EPIPE),
          awaria="zamkniety_potok")
# The text goes out in blocks of 4 MiB; with 1 MiB of address space left over
# what the smallest table needs, not even one block can be had.
przypadek("za_malo_pamieci", ["-s", "slow", "-l", "2147483646", "-m", "0"], 1, ZA_MALO_PAMIECI,
          awaria="limit_pamieci")

# ---------------------------------------------------------------------------
# Long presses and the disk that cannot take the table. A long press on a
# terminal shows one progress line, erased before the message; a standard
# error that is not a terminal gets the one message alone. The table of 100
# million zeros (200 MB) goes to standard output, read slowly by a pipe, so
# the press lasts a few seconds on any machine. These run through their own
# runner (WLASNE, below).

STO_MILIONOW = ["-s", "fast", "-l", "99999999", "-m", "0", "-o", "-"]
DLUGOSC_STU_MILIONOW = 200800026  # a 26-byte header, 10^8 entries of 2 bytes, CR LF before each of 400000 lines
przypadek("postep_w_terminalu", STO_MILIONOW, 0, NA_WYJSCIE, awaria="terminal")
przypadek("postep_bez_terminala", STO_MILIONOW, 0, NA_WYJSCIE, awaria="terminal_przekierowany")
przypadek("postep_bledy_do_pliku_w_terminalu", STO_MILIONOW, 0, NA_WYJSCIE, awaria="terminal_bledy_do_pliku")
# A slow curve's small table (271 kB; its checks and its writing some 2 s
# each natively): the checks have a line of their own before the writing's,
# and the sizes and the rate under 1 MB are told in kB, not as "0 z 0 MB,
# 0 MB/s".
WOLNA_KRZYWA = ["--curve", "1000*i^0.5+(1+1/10^30)^(10^30)", "-l", "40000", "-m", "1", "-o", "-"]
przypadek("postep_sprawdzania_w_terminalu", WOLNA_KRZYWA, 0, NA_WYJSCIE, awaria="terminal_krzywa")
# 20 MB into a tmpfs of 1 MiB: the whole length is asked for first, so not one
# byte of the table is written (strace shows the calls).
# The largest table, 4.3 GB, written a block at a time in little memory (by a
# 32-bit build too): its SHA-256 as the whole-text layout wrote it.
przypadek("najwieksza_tabela", ["-s", "fast", "-l", "2147483646", "-m", "0"], 0, zapisana(), awaria="najwieksza")
przypadek("pelny_maly_dysk_przed_pierwszym_blokiem", ["-s", "slow", "-l", "9999999", "-m", "0"], 1,
          nie_zapisana(blad=errno.ENOSPC),
          awaria="pelny_maly_dysk")


# ---------------------------------------------------------------------------
# What an output name stands for: links, devices, FIFOs, sockets, folders,
# read-only files, names of any length and script. These cases are functions
# of the case's run (Uruchomienie), each checking what it set up with stan():
# every entry of the folder as it is, a link as its target, not followed.

def stan(folder):
    """{path: what it is}: bytes of a file, None for a folder, "-> target" for a
    link, "<fifo>", "<socket>", "<chr M,m>" for a device."""
    import stat as st
    wynik = {}
    for korzen, foldery, pliki in os.walk(folder):
        for nazwa in foldery + pliki:
            sciezka = os.path.join(korzen, nazwa)
            klucz = os.path.relpath(sciezka, folder)
            tryb = os.lstat(sciezka).st_mode
            if st.S_ISLNK(tryb):
                wynik[klucz] = "-> " + os.readlink(sciezka)
            elif st.S_ISDIR(tryb):
                wynik[klucz + "/"] = None
            elif st.S_ISFIFO(tryb):
                wynik[klucz] = "<fifo>"
            elif st.S_ISSOCK(tryb):
                wynik[klucz] = "<socket>"
            elif st.S_ISCHR(tryb):
                r = os.lstat(sciezka).st_rdev
                wynik[klucz] = "<chr %d,%d>" % (os.major(r), os.minor(r))
            else:
                with open(sciezka, "rb") as f:
                    wynik[klucz] = f.read()
    return wynik


def buduj(folder, wpisy):
    """Makes what stan() describes ("{folder}" in a link's target is the case's folder)."""
    for sciezka, co in sorted(wpisy.items(), key=lambda w: (w[0].count("/"), w[0])):
        pelna = os.path.join(folder, sciezka)
        if sciezka.endswith("/"):
            os.makedirs(pelna, exist_ok=True)
        elif isinstance(co, bytes):
            with open(pelna, "wb") as f:
                f.write(co)
        elif co.startswith("-> "):
            os.symlink(co[3:].replace("{folder}", folder), pelna)
        elif co == "<fifo>":
            os.mkfifo(pelna)
        elif co == "<socket>":
            import socket
            gniazdo = socket.socket(socket.AF_UNIX)
            gniazdo.bind(pelna)
            gniazdo.close()
        elif co.startswith("<chr "):
            major, minor = (int(x) for x in co[5:-1].split(","))
            try:
                os.mknod(pelna, 0o666 | __import__("stat").S_IFCHR, os.makedev(major, minor))
            except PermissionError as e:
                raise Pominiety("cannot make a device node here: %s" % e)


def bez_sprawdzania_wyciekow():
    """The environment for a program run under strace: LeakSanitizer cannot
    work under ptrace and would add its own complaint to standard error."""
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    return env


def uruchom_w(u, argumenty, stdout=subprocess.PIPE, przed_startem=None, polecenie=None, umask=None):
    """Runs the program in the case's folder; gives exit status, output, message and the seconds it took."""
    import time
    dodatkowe = {}
    if u.konto is not None:
        dodatkowe = dict(user=u.konto[0], group=u.konto[1], extra_groups=[])

    def przygotuj():
        if umask is not None:
            os.umask(umask)
        if przed_startem is not None:
            przed_startem(os.getpid())  # the program keeps this process's number

    if polecenie is not None:
        dodatkowe["env"] = bez_sprawdzania_wyciekow()  # a tracer runs the program
    start = time.monotonic()
    with subprocess.Popen((polecenie or []) + [u.program] + argumenty, cwd=u.folder, stdout=stdout,
                          stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, preexec_fn=przygotuj,
                          **dodatkowe) as proces:
        wyjscie, bledy = proces.communicate(timeout=300)
        u.pid = proces.pid
    return proces.returncode, wyjscie or b"", bledy.decode("utf-8", "replace"), time.monotonic() - start


def bez_tymczasowych(u):
    sprawdz([p for p in stan(u.folder) if p.endswith(".tmp")], [], "temporary files left")


ARG = ["-s", "fast", "-l", "3", "-m", "10"]
NOWA = tabela("fast", 3, 10)

# Outputs the name stands for: the folder before, the output option, the exit
# status, the name in the message, the folder after.
# Each refused output's reason, as the system words it after the message.
POWODY_ODMOW = {
    "link_wiszacy_bez_folderu": errno.ENOENT,
    "petla_linkow": errno.ELOOP,
    "link_do_siebie": errno.ELOOP,
    "link_do_folderu": errno.EISDIR,
    "urzadzenie_full": errno.ENOSPC,
    "gniazdo": errno.ENXIO,  # a socket cannot be opened as a file
    "folder_o_nazwie_wyjscia": errno.EISDIR,
}

for nazwa, przed, wyjscie, kod, po in [
    # A link is followed to the file it finally names; every link stays.
    ("link_do_innego_folderu", {"gm/": None, "gm/levels.inc": STARA, "tabela.txt": "-> gm/levels.inc"}, None, 0,
     {"gm/": None, "gm/levels.inc": NOWA, "tabela.txt": "-> gm/levels.inc"}),
    ("link_w_gore_folderu", {"gra/": None, "gm/": None, "gm/levels.inc": STARA,
                             "gra/levels.inc": "-> ../gm/levels.inc"}, "gra/levels.inc", 0,
     {"gra/": None, "gm/": None, "gm/levels.inc": NOWA, "gra/levels.inc": "-> ../gm/levels.inc"}),
    ("lancuch_linkow", {"a/": None, "a/b/": None, "a/b/t.inc": STARA, "a/l1": "-> b/t.inc",
                        "l2": "-> {folder}/a/l1", "l3": "-> l2"}, "l3", 0,
     {"a/": None, "a/b/": None, "a/b/t.inc": NOWA, "a/l1": "-> b/t.inc", "l2": "-> {folder}/a/l1", "l3": "-> l2"}),
    ("link_wiszacy_tworzy_cel", {"gm/": None, "tabela.txt": "-> gm/levels.inc"}, None, 0,
     {"gm/": None, "gm/levels.inc": NOWA, "tabela.txt": "-> gm/levels.inc"}),
    ("link_wiszacy_przez_lancuch", {"l1": "-> l2", "l2": "-> nowy.inc"}, "l1", 0,
     {"l1": "-> l2", "l2": "-> nowy.inc", "nowy.inc": NOWA}),
    ("link_wiszacy_bez_folderu", {"tabela.txt": "-> brak/levels.inc"}, None, 1,
     {"tabela.txt": "-> brak/levels.inc"}),
    ("petla_linkow", {"p1": "-> p2", "p2": "-> p1"}, "p1", 1, {"p1": "-> p2", "p2": "-> p1"}),
    ("link_do_siebie", {"tabela.txt": "-> tabela.txt"}, None, 1, {"tabela.txt": "-> tabela.txt"}),
    ("link_do_folderu", {"gm/": None, "tabela.txt": "-> gm"}, None, 1, {"gm/": None, "tabela.txt": "-> gm"}),
    # A device, a FIFO or a socket is written straight into, never replaced.
    ("urzadzenie_null", {"null": "<chr 1,3>"}, "null", 0, {"null": "<chr 1,3>"}),
    ("urzadzenie_full", {"full": "<chr 1,7>"}, "full", 1, {"full": "<chr 1,7>"}),
    ("link_do_urzadzenia", {"null": "<chr 1,3>", "tabela.txt": "-> null"}, None, 0,
     {"null": "<chr 1,3>", "tabela.txt": "-> null"}),
    ("gniazdo", {"gniazdo": "<socket>"}, "gniazdo", 1, {"gniazdo": "<socket>"}),
    # A folder or a read-only file is refused, the old content kept.
    ("folder_o_nazwie_wyjscia", {"tryb/": None, "tryb/levels.inc/": None}, "tryb/levels.inc", 1,
     {"tryb/": None, "tryb/levels.inc/": None}),
    # Any name: 255 bytes in one part of the name, or outside Latin letters.
    ("nazwa_255_bajtow", {}, "a" * 251 + ".inc", 0, {"a" * 251 + ".inc": NOWA}),
    ("nazwa_255_bajtow_utf8", {}, "ą" * 127 + "x", 0, {"ą" * 127 + "x": NOWA}),
    ("nazwa_255_bajtow_zastepuje", {"ż" * 126 + "abc": STARA}, "ż" * 126 + "abc", 0, {"ż" * 126 + "abc": NOWA}),
    ("nazwa_cyrylica", {"tabela.txt": STARA}, "файл.txt", 0, {"tabela.txt": STARA, "файл.txt": NOWA}),
    ("nazwa_pelnej_szerokosci", {"ab.txt": STARA}, "ａｂ.txt", 0, {"ab.txt": STARA, "ａｂ.txt": NOWA}),
    ("nazwa_z_a_z_kreska", {"A.txt": STARA}, "Ā.txt", 0, {"A.txt": STARA, "Ā.txt": NOWA}),
]:
    def sprawdz_wyjscie(u, przed=przed, wyjscie=wyjscie, kod=kod, po=po, blad=POWODY_ODMOW.get(nazwa)):
        buduj(u.folder, przed)
        argumenty = ARG + ([] if wyjscie is None else ["-o", wyjscie])
        kod_, wyjscie_, bledy, _ = uruchom_w(u, argumenty)
        nazwa_ = wyjscie or "tabela.txt"
        sprawdz((kod_, wyjscie_, bledy),
                (kod, b"", zapisana(nazwa_) if kod == 0 else nie_zapisana(nazwa_, blad)),
                "exit status, output and message")
        sprawdz(stan(u.folder), {k: v.replace("{folder}", u.folder) if isinstance(v, str) else v
                                 for k, v in po.items()}, "folder afterwards")
    przypadek(nazwa, None, None, None, funkcja=sprawdz_wyjscie)


def fifo_z_czytelnikiem(u):
    """The FIFO's reader gets the whole table, several blocks of a pipe's size."""
    import threading
    buduj(u.folder, {"ff": "<fifo>"})
    odebrane = []
    # A daemon: a program that replaced the FIFO would leave its reader waiting for good.
    czytelnik = threading.Thread(target=lambda: odebrane.append(open(os.path.join(u.folder, "ff"), "rb").read()),
                                 daemon=True)
    czytelnik.start()
    wynik = uruchom_w(u, ["-s", "normal", "-l", "20724", "-m", "1", "-o", "ff"])[:3]
    czytelnik.join(10)
    sprawdz(wynik, (0, b"", zapisana("ff")), "exit status, output and message")
    sprawdz(odebrane, [tabela("normal", 20724, 1)], "what the FIFO's reader got")
    sprawdz(stan(u.folder), {"ff": "<fifo>"}, "folder afterwards")


def stdout_przez_link_do_potoku(u):
    """A link to /proc/self/fd/1, as /dev/stdout is, with standard output a
    pipe: the pipe gets the table, confirmed as standard output, and the link
    stays. (The link is the case's own: a program that replaced links must
    not replace the system's.)"""
    buduj(u.folder, {"stdout": "-> /proc/self/fd/1"})
    wynik = uruchom_w(u, ["-s", "slow", "-l", "1290", "-m", "1", "-o", "stdout"])[:3]
    sprawdz(wynik, (0, tabela("slow", 1290, 1), NA_WYJSCIE), "exit status, output and message")
    sprawdz(stan(u.folder), {"stdout": "-> /proc/self/fd/1"}, "folder afterwards")


def niezablokowany_potok(u):
    """Standard output a pipe set O_NONBLOCK by its parent, read slowly: the whole table, exit 0."""
    import fcntl
    import struct
    import termios
    import threading
    import time
    odczyt, zapis = os.pipe()
    fcntl.fcntl(zapis, fcntl.F_SETFL, fcntl.fcntl(zapis, fcntl.F_GETFL) | os.O_NONBLOCK)
    kawalki = []
    pojemnosc = fcntl.fcntl(odczyt, fcntl.F_GETPIPE_SZ)
    koniec_zapisu = threading.Event()

    def w_potoku():
        return struct.unpack("i", fcntl.ioctl(odczyt, termios.FIONREAD, b"\0\0\0\0"))[0]

    def czytaj():
        # The pipe full first, so that the program meets a write it must wait for.
        koniec = time.monotonic() + 60
        while w_potoku() < pojemnosc and not koniec_zapisu.is_set() and time.monotonic() < koniec:
            time.sleep(0.001)
        while True:
            k = os.read(odczyt, 4096)
            if not k:
                return
            kawalki.append(k)
            time.sleep(0.001)

    czytelnik = threading.Thread(target=czytaj, daemon=True)
    czytelnik.start()
    with os.fdopen(zapis, "wb") as potok:
        wynik = uruchom_w(u, ["-s", "normal", "-l", "20724", "-m", "1", "-o", "-"], stdout=potok)[:3:2]
    koniec_zapisu.set()
    czytelnik.join(60)
    os.close(odczyt)
    sprawdz(wynik, (0, NA_WYJSCIE), "exit status and message")
    sprawdz(b"".join(kawalki), tabela("normal", 20724, 1), "what the pipe's reader got")


def szybka_odmowa(u):
    """A folder or a read-only file (no write bit, even for root) is refused at
    once, the old content and mode kept: strace shows no file made, nothing
    written but the message, and no wait for a retry."""
    buduj(u.folder, {"zwykly.txt": STARA, "tylko_odczyt.txt": STARA, "folder/": None})
    os.chmod(os.path.join(u.folder, "tylko_odczyt.txt"), 0o444)
    sprawdz(uruchom_w(u, ARG + ["-o", "zwykly.txt"])[:3], (0, b"", zapisana("zwykly.txt")), "a normal run")
    for wyjscie in ("tylko_odczyt.txt", "folder"):
        kod, bledy, wywolania = pod_strace(u, ARG + ["-o", wyjscie],
                                           sledzone="openat,creat,write,nanosleep,clock_nanosleep")
        sprawdz((kod, bledy), (1, nie_zapisana(wyjscie, errno.EACCES if wyjscie == "tylko_odczyt.txt" else errno.EISDIR)),
                "exit status and message for " + wyjscie)
        sprawdz([w for w in wywolania if w[0] in ("creat", "nanosleep", "clock_nanosleep")
                 or (w[0] == "openat" and "O_CREAT" in w[1]) or (w[0] == "write" and w[1].split(",")[0] != "2")],
                [], "calls that make, write or wait for " + wyjscie)
    sprawdz(stan(u.folder), {"zwykly.txt": NOWA, "tylko_odczyt.txt": STARA, "folder/": None}, "folder afterwards")
    sprawdz(os.stat(os.path.join(u.folder, "tylko_odczyt.txt")).st_mode & 0o777, 0o444, "read-only file's mode")


def tylko_do_odczytu_jako_uzytkownik(u):
    """Under an account that permissions bind, in its own writable folder: a
    read-only file of its own, and a file of root's it may not write, are kept."""
    u.jako_uzytkownik()
    if u.konto is None:
        raise Pominiety("not root: no other account's file to plant")
    buduj(u.folder, {"swoj.txt": STARA, "roota.txt": STARA})
    os.chown(os.path.join(u.folder, "swoj.txt"), *u.konto)
    os.chmod(os.path.join(u.folder, "swoj.txt"), 0o444)
    os.chmod(os.path.join(u.folder, "roota.txt"), 0o644)
    for wyjscie in ("swoj.txt", "roota.txt"):
        sprawdz(uruchom_w(u, ARG + ["-o", wyjscie])[:3], (1, b"", nie_zapisana(wyjscie, errno.EACCES)),
                "exit status, output and message for " + wyjscie)
    sprawdz(stan(u.folder), {"swoj.txt": STARA, "roota.txt": STARA}, "folder afterwards")
    sprawdz(os.stat(os.path.join(u.folder, "roota.txt")).st_uid, 0, "root's file's owner")


def tozsamosc_zachowana(u):
    """Root regenerating an unprivileged account's files keeps their owner, group
    and mode; a new file gets the umask's default; a link's target keeps its own."""
    konto = konto_nieuprzywilejowane()
    if konto is None:
        raise Pominiety("not root: cannot give files to another account")
    buduj(u.folder, {"gm/": None, "gm/levels.inc": STARA, "prywatny.inc": STARA, "tabela.txt": "-> gm/levels.inc"})
    for nazwa, tryb in (("gm/levels.inc", 0o640), ("prywatny.inc", 0o600)):
        os.chown(os.path.join(u.folder, nazwa), *konto)
        os.chmod(os.path.join(u.folder, nazwa), tryb)
    os.lchown(os.path.join(u.folder, "tabela.txt"), *konto)
    for argumenty, umask in ((["-o", "prywatny.inc"], 0o022), ([], 0o022), (["-o", "nowy022.inc"], 0o022),
                             (["-o", "nowy027.inc"], 0o027)):
        sprawdz(uruchom_w(u, ARG + argumenty, umask=umask)[0], 0, "exit status for %r" % argumenty)
    for nazwa, ma_byc in (("gm/levels.inc", (konto[0], konto[1], 0o640)), ("prywatny.inc", (konto[0], konto[1], 0o600)),
                          ("nowy022.inc", (0, 0, 0o644)), ("nowy027.inc", (0, 0, 0o640))):
        st = os.stat(os.path.join(u.folder, nazwa))
        sprawdz((st.st_uid, st.st_gid, st.st_mode & 0o7777), ma_byc, "owner, group and mode of " + nazwa)
    st = os.lstat(os.path.join(u.folder, "tabela.txt"))
    sprawdz((st.st_uid, os.readlink(os.path.join(u.folder, "tabela.txt"))), (konto[0], "gm/levels.inc"),
            "the link itself")
    sprawdz(stan(u.folder), {"gm/": None, "gm/levels.inc": NOWA, "prywatny.inc": NOWA, "tabela.txt": "-> gm/levels.inc",
                             "nowy022.inc": NOWA, "nowy027.inc": NOWA}, "folder afterwards")

    # The account itself keeps its own private mode; no owner to change.
    u.jako_uzytkownik()
    os.chmod(u.folder, 0o755)
    sprawdz(uruchom_w(u, ARG + ["-o", "prywatny.inc"], umask=0o022)[0], 0, "exit status as the account")
    st = os.stat(os.path.join(u.folder, "prywatny.inc"))
    sprawdz((st.st_uid, st.st_mode & 0o7777), (konto[0], 0o600), "owner and mode after the account's own run")


def argumenty_pelnej_szerokosci(u):
    """Look-alike characters are other characters: refused as any other."""
    buduj(u.folder, {"tabela.txt": STARA})
    for argumenty, kod, bledy in [
        (["-s", "fast", "-l", "５", "-m", "1"], 1, ZLE_LEVELE),
        (["-s", "fast", "-l", "1", "-m", "１"], 1, ZLY_MNOZNIK),
        (["-s", "ｆａｓｔ", "-l", "1"], 2, blad_uzycia(nieznana_szybkosc(), "ｆａｓｔ")),
        (["-s", "fast", "-l", "1", "-m", "0", "-o", "..＼esc.txt"], 0, zapisana("..＼esc.txt")),
    ]:
        sprawdz(uruchom_w(u, argumenty)[:3], (kod, b"", bledy), "exit status, output and message for %r" % argumenty)
    sprawdz(stan(u.folder), {"tabela.txt": STARA, "..＼esc.txt": tabela("fast", 1, 0)}, "folder afterwards")
    sprawdz(os.path.exists(os.path.join(os.path.dirname(u.folder), "esc.txt")), False, "esc.txt in the parent folder")


def na_terminalu(u, argumenty, bledy_na_terminal=True):
    """Runs the program with standard output (and standard error, unless told
    otherwise) on a pseudo-terminal that writes bytes as they come (no CR put
    before LF); gives exit status, what the terminal got, standard error."""
    import pty
    import termios
    glowny, podrzedny = pty.openpty()
    tryb = termios.tcgetattr(podrzedny)
    tryb[1] &= ~termios.OPOST
    termios.tcsetattr(podrzedny, termios.TCSANOW, tryb)
    with subprocess.Popen([u.program] + argumenty, cwd=u.folder, stdin=subprocess.DEVNULL, stdout=podrzedny,
                          stderr=podrzedny if bledy_na_terminal else subprocess.PIPE) as proces:
        os.close(podrzedny)
        zapis = b""
        while True:
            try:
                kawalek = os.read(glowny, 65536)
            except OSError:  # EIO: the program has closed the terminal
                break
            if not kawalek:
                break
            zapis += kawalek
        bledy = proces.stderr.read() if proces.stderr is not None else b""
        kod = proces.wait(timeout=300)
    os.close(glowny)
    return kod, zapis, bledy


def wyjscie_na_terminal(u):
    """-o - on a terminal: the table's last line ended there, so the message
    stands on a line of its own; a form that ends its lines itself gets no
    empty line. The bytes of a pipe stay the table's (na_standardowe_wyjscie)."""
    buduj(u.folder, {"tabela.txt": STARA})
    na_wyjscie = NA_WYJSCIE.encode()
    sprawdz(na_terminalu(u, ["-s", "normal", "-l", "3", "-m", "10", "-o", "-"]),
            (0, tabela("normal", 3, 10) + b"\n" + na_wyjscie, b""), "a Pawn table and its message on the terminal")
    sprawdz(na_terminalu(u, ["-s", "fast", "-l", "46340", "-m", "1", "-o", "-"]),
            (0, tabela("fast", 46340, 1) + b"\n" + na_wyjscie, b""), "a table of many lines")
    sprawdz(na_terminalu(u, ["-s", "normal", "-l", "3", "-m", "10", "-o", "-"], bledy_na_terminal=False),
            (0, tabela("normal", 3, 10) + b"\n", na_wyjscie), "standard error to a pipe: the table's line still ended")
    for forma in ("csv", "include", "json"):
        potok = subprocess.run([u.program, "-s", "fast", "-l", "2", "-m", "1", "-f", forma, "-o", "-"], cwd=u.folder,
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
        sprawdz(potok.stdout.endswith(b"\n"), True, "the %s form ends its last line itself" % forma)
        sprawdz(na_terminalu(u, ["-s", "fast", "-l", "2", "-m", "1", "-f", forma, "-o", "-"]),
                (0, potok.stdout + na_wyjscie, b""), "the %s form on the terminal, as through a pipe" % forma)
    sprawdz(stan(u.folder), {"tabela.txt": STARA}, "folder afterwards")


def wyjscie_bezwzgledne(u):
    """An absolute name is named in the confirmation without a claim that it is beside the program."""
    cel = os.path.join(u.folder, "o", "abs.txt")
    buduj(u.folder, {"o/": None})
    sprawdz(uruchom_w(u, ARG + ["-o", cel])[:3], (0, b"", zapisana(cel)), "exit status, output and message")
    sprawdz(stan(u.folder), {"o/": None, "o/abs.txt": NOWA}, "folder afterwards")


for funkcja in (PRZYPADKI_FORM + PRZYPADKI_ODPORNOSCI + PRZYPADKI_KOMUNIKATOW + PRZYPADKI_KRZYWYCH
                + PRZYPADKI_WARTOSCI):
    przypadek(funkcja.__name__, None, None, None, funkcja=funkcja)

for funkcja in (fifo_z_czytelnikiem, stdout_przez_link_do_potoku, niezablokowany_potok, szybka_odmowa,
                tylko_do_odczytu_jako_uzytkownik, tozsamosc_zachowana, argumenty_pelnej_szerokosci,
                wyjscie_bezwzgledne, wyjscie_na_terminal):
    przypadek(funkcja.__name__, None, None, None, funkcja=funkcja)


# ---------------------------------------------------------------------------
# The Linux file layer's own promises, seen from outside under strace: what
# the program asks of the kernel, in order, and what it makes of the kernel's
# answers when strace puts a fault in.

SLEDZONE = "openat,write,fsync,fdatasync,rename,renameat,renameat2,close,fallocate"


def pod_strace(u, argumenty, wstrzykniecia=(), sledzone=SLEDZONE):
    """Runs the program under strace; gives exit status, message and the traced calls as (name, args, result)."""
    import re
    if shutil.which("strace") is None:
        raise Pominiety("strace is not installed")
    log = os.path.join(tempfile.mkdtemp(prefix="quorvel-cli-strace-"), "log")
    polecenie = ["strace", "-f", "-qq", "-o", log, "-e", "trace=" + sledzone]
    for w in wstrzykniecia:
        polecenie += ["-e", "inject=" + w]
    kod, _, bledy, _ = uruchom_w(u, argumenty, polecenie=polecenie)
    with open(log) as f:
        linie = f.read().splitlines()
    shutil.rmtree(os.path.dirname(log))
    wywolania = []
    for linia in linie:
        m = re.match(r"^\d+\s+(\w+)\((.*)\)\s+= (-?\d+)", linia)
        if m:
            wywolania.append((m.group(1), m.group(2), int(m.group(3))))
    return kod, bledy, wywolania


def kolejnosc_zapisu(wywolania):
    """The indexes of: the temporary file's open, its last write, its fsync, its
    close, the rename onto tabela.txt, the folder's open and the folder's fsync."""
    import re
    wynik = {}
    for k, (nazwa, argumenty, rezultat) in enumerate(wywolania):
        if nazwa == "openat" and re.search(r'"tabela\.txt\.\d+-1\.tmp"', argumenty):
            wynik["open"] = k
            if "O_EXCL" not in argumenty or "O_CREAT" not in argumenty:
                raise Porazka("the temporary file is opened without O_CREAT|O_EXCL: " + argumenty)
            plik = rezultat
        elif "open" in wynik and nazwa in ("write", "fsync", "close") and argumenty.split(",")[0] == str(plik) \
                and "rename" not in wynik:
            wynik.setdefault(nazwa, k)
            if nazwa == "write":
                wynik["write"] = k
        elif nazwa.startswith("rename") and '"tabela.txt"' in argumenty and rezultat == 0:
            wynik["rename"] = k
        elif "rename" in wynik and nazwa == "openat" and "O_DIRECTORY" in argumenty:
            wynik["folder"] = k
            folder = rezultat
        elif "folder" in wynik and nazwa == "fsync" and argumenty == str(folder):
            wynik.setdefault("fsync folderu", k)
    return wynik


def strace_kolejnosc(u):
    """The temporary file made new (O_CREAT|O_EXCL); its fsync ends after its
    last write and before the rename; the folder's fsync follows the rename."""
    buduj(u.folder, {"tabela.txt": STARA})
    kod, bledy, wywolania = pod_strace(u, ["-s", "fast", "-l", "46340", "-m", "1"])
    sprawdz((kod, bledy), (0, zapisana()), "exit status and message")
    k = kolejnosc_zapisu(wywolania)
    kroki = ["open", "write", "fsync", "close", "rename", "folder", "fsync folderu"]
    brak = [krok for krok in kroki if krok not in k]
    if brak:
        raise Porazka("no %s among the calls: %s" % (brak, wywolania[-20:]))
    sprawdz(sorted(kroki, key=lambda krok: k[krok]), kroki, "order of the calls")
    sprawdz(stan(u.folder), {"tabela.txt": tabela("fast", 46340, 1)}, "folder afterwards")


# A fault of fsync: which call (1 the file's, 2 the folder's), the error, the
# exit status, the table the folder holds afterwards.
for nazwa, ktory, blad, kod, plik in [
    # The rename is done, so the new table is in place, but not surely on the disk.
    ("strace_fsync_folderu_eio", 2, "EIO", 1, NOWA),
    # A file system that cannot sync folders at all.
    ("strace_fsync_folderu_einval", 2, "EINVAL", 0, NOWA),
    ("strace_fsync_pliku_eio", 1, "EIO", 1, STARA),
]:
    def sprawdz_fsync(u, ktory=ktory, blad=blad, kod=kod, plik=plik):
        buduj(u.folder, {"tabela.txt": STARA})
        kod_, bledy, wywolania = pod_strace(u, ARG, ["fsync:error=%s:when=%d" % (blad, ktory)])
        fsynci = [w for w in wywolania if w[0] == "fsync"]
        if len(fsynci) < ktory:
            raise Porazka("only %d fsync calls: %s" % (len(fsynci), wywolania[-12:]))
        sprawdz((kod_, bledy), (kod, zapisana() if kod == 0 else nie_zapisana(blad=errno.EIO)),
                "exit status and message")
        sprawdz(stan(u.folder), {"tabela.txt": plik}, "folder afterwards")
    przypadek(nazwa, None, None, None, funkcja=sprawdz_fsync)


def strace_krotki_zapis(u):
    """A disk that fills during the write: the kernel takes part of a block,
    then no more. With the reservation passed over (fallocate answered 0 and not
    made), the short write itself must end the save, the old file kept."""
    u.zamontuj_tmpfs("1m")
    buduj(u.folder, {"tabela.txt": STARA})
    wolne = os.statvfs(u.folder).f_bavail * os.statvfs(u.folder).f_frsize
    wypelniacz = b"\0" * (wolne - 64 * 1024)
    buduj(u.folder, {"wypelniacz": wypelniacz})
    kod, bledy, wywolania = pod_strace(u, ["-s", "fast", "-l", "46340", "-m", "1"], ["fallocate:retval=0"])
    krotkie = [w for w in wywolania if w[0] == "write" and 0 < w[2] < int(w[1].rsplit(",", 1)[1])]
    if not krotkie:
        raise Porazka("no short write happened: %s" % [w for w in wywolania if w[0] == "write"])
    sprawdz((kod, bledy), (1, nie_zapisana(blad=errno.ENOSPC)), "exit status and message")
    sprawdz(stan(u.folder), {"tabela.txt": STARA, "wypelniacz": wypelniacz}, "folder afterwards")


OKNO_ZAPISU = 32 << 20  # how much of the table may wait in the page cache


def strace_okno_zapisu(u):
    """A table of 15 blocks goes to the disk through a window of 32 MiB:
    before each write of the temporary file, exactly the bytes that write
    pushes out of the window, and all before them, have been waited for
    (WAIT_BEFORE|WRITE|WAIT_AFTER), none nearer; after it, the disk is started
    on exactly what it wrote (WRITE)."""
    import re
    argumenty = ["-s", "fast", "-l", "30000000", "-m", "0"]
    kod, bledy, wywolania = pod_strace(u, argumenty, sledzone="openat,write,sync_file_range")
    sprawdz((kod, bledy), (0, zapisana()), "exit status and message")
    plik = next((w[2] for w in wywolania if w[0] == "openat" and re.search(r'"tabela\.txt\.\d+-1\.tmp"', w[1])), None)
    if plik is None:
        raise Porazka("the temporary file is never opened: %s" % wywolania[:12])
    wlasne = [w for w in wywolania if w[0] in ("write", "sync_file_range") and w[1].split(",")[0] == str(plik)]
    czekane = 0  # the table up to here has been waited for
    pozycja = 0
    zapisy = 0
    for k, (nazwa, argumenty_, rezultat) in enumerate(wlasne):
        if nazwa == "sync_file_range":
            m = re.match(r"\d+, (\d+), (\d+), (.*)", argumenty_)
            od, ile, flagi = int(m.group(1)), int(m.group(2)), m.group(3)
            if flagi == "SYNC_FILE_RANGE_WAIT_BEFORE|SYNC_FILE_RANGE_WRITE|SYNC_FILE_RANGE_WAIT_AFTER":
                sprawdz(od, czekane, "start of the wait at call %d" % k)
                czekane = od + ile
            elif flagi != "SYNC_FILE_RANGE_WRITE":
                raise Porazka("sync_file_range with %s" % flagi)
            continue
        sprawdz(czekane, max(0, pozycja + rezultat - OKNO_ZAPISU),
                "table waited for before the write at %d of %d bytes" % (pozycja, rezultat))
        nastepne = wlasne[k + 1] if k + 1 < len(wlasne) else None
        sprawdz(nastepne and nastepne[0] == "sync_file_range" and nastepne[1],
                "%d, %d, %d, SYNC_FILE_RANGE_WRITE" % (plik, pozycja, rezultat), "the call after the write at %d" % pozycja)
        pozycja += rezultat
        zapisy += 1
    sprawdz((sorted(os.listdir(u.folder)), zapisy), (["tabela.txt"], 15), "folder afterwards and writes")
    sprawdz(os.path.getsize(os.path.join(u.folder, "tabela.txt")), pozycja, "size of the table")


def zajete_nazwy_tymczasowe(u):
    """A file, a link to a file outside the folder, a link to nowhere and a
    folder, planted at the press's first four temporary names (its process
    number is known before it starts), are left as they were."""
    buduj(u.folder, {"tabela.txt": STARA, "poza/": None, "poza/plik.txt": b"poza"})
    def zasadzone(pid):
        wynik = {}
        for numer, co in ((1, b"plik uzytkownika"), (2, "-> poza/plik.txt"), (3, "-> nie_ma"),
                          (4, "-> {folder}/poza/plik.txt"), (5, None)):
            wynik["tabela.txt.%d-%d.tmp" % (pid, numer) + ("/" if co is None else "")] = co
        return wynik

    sprawdz(uruchom_w(u, ARG, przed_startem=lambda pid: buduj(u.folder, zasadzone(pid)))[:3],
            (0, b"", zapisana()), "exit status, output and message")
    po = {"tabela.txt": NOWA, "poza/": None, "poza/plik.txt": b"poza"}
    po.update({k: v.replace("{folder}", u.folder) if isinstance(v, str) else v for k, v in zasadzone(u.pid).items()})
    sprawdz(stan(u.folder), po, "folder afterwards")


for funkcja in (strace_kolejnosc, strace_krotki_zapis, strace_okno_zapisu, zajete_nazwy_tymczasowe):
    przypadek(funkcja.__name__, None, None, None, funkcja=funkcja)


# ---------------------------------------------------------------------------
# Running a case.

UZYTKOWNIK = "quorvel-e2e"  # the same unprivileged account as the end-to-end tests


def zawartosc(folder):
    """{path: bytes} of every file and folder (path + "/": None) under folder."""
    wynik = {}
    for korzen, foldery, pliki in os.walk(folder):
        wzgledny = os.path.relpath(korzen, folder)
        for f in foldery:
            wynik[os.path.normpath(os.path.join(wzgledny, f)) + "/"] = None
        for p in pliki:
            with open(os.path.join(korzen, p), "rb") as plik:
                wynik[os.path.normpath(os.path.join(wzgledny, p))] = plik.read()
    return wynik


def tymczasowe(folder):
    return sorted(p for p in zawartosc(folder) if p.endswith(".tmp"))


def utworz(folder, pliki):
    for sciezka, bajty in sorted(pliki.items()):
        if sciezka.endswith("/"):
            os.mkdir(os.path.join(folder, sciezka))
        else:
            with open(os.path.join(folder, sciezka), "wb") as f:
                f.write(bajty)


def konto_nieuprzywilejowane():
    """uid and gid of an account that file permissions bind: this one, unless it is root."""
    if os.geteuid() != 0:
        return None
    if subprocess.run(["id", UZYTKOWNIK], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode:
        wynik = subprocess.run(["useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin",
                                UZYTKOWNIK], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if wynik.returncode and subprocess.run(["id", UZYTKOWNIK], stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL).returncode:
            raise Pominiety("cannot create the account %s: %s" % (UZYTKOWNIK, wynik.stderr.decode().strip()))
    konto = pwd.getpwnam(UZYTKOWNIK)
    return konto.pw_uid, konto.pw_gid


class Uruchomienie:
    """The folder of one case, the program and how it is started."""

    def __init__(self, program, opcje):
        self.opcje = opcje
        self.folder = tempfile.mkdtemp(prefix="quorvel-cli-")
        FOLDER_PRZYPADKU[0] = self.folder
        self.zamontowany = False
        self.konto = None
        self.program = program
        self.kopia = None

    @property
    def polecenie(self):
        """What starts the program (the account's copy, once there is one):
        itself, or a 32-bit one through the emulator."""
        return list(self.opcje.emulator) + [self.program]

    def uruchom(self, argumenty, stdout=subprocess.PIPE, limit_pamieci=None):
        dodatkowe = {}
        if self.konto is not None:
            dodatkowe = dict(user=self.konto[0], group=self.konto[1], extra_groups=[])
        if limit_pamieci is not None:
            def ogranicz():
                resource.setrlimit(resource.RLIMIT_AS, (limit_pamieci, limit_pamieci))
            dodatkowe["preexec_fn"] = ogranicz
        wynik = subprocess.run(self.polecenie + argumenty, cwd=self.folder, stdout=stdout,
                               stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=300, **dodatkowe)
        return wynik.returncode, wynik.stdout or b"", wynik.stderr

    def jako_uzytkownik(self):
        """Runs the program under the unprivileged account from a copy it can read."""
        self.konto = konto_nieuprzywilejowane()
        if self.konto is None:
            return
        self.kopia = tempfile.mkdtemp(prefix="quorvel-cli-program-")
        os.chmod(self.kopia, 0o755)
        self.program = os.path.join(self.kopia, "quorvel-cli")
        shutil.copy(self.opcje.program, self.program)
        os.chmod(self.program, 0o755)
        os.chown(self.folder, *self.konto)

    def zamontuj_tmpfs(self, rozmiar):
        wynik = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=" + rozmiar, "tmpfs", self.folder],
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if wynik.returncode != 0:
            raise Pominiety("cannot mount a tmpfs here: " + wynik.stderr.decode().strip())
        self.zamontowany = True

    def sprzataj(self):
        if self.zamontowany:
            subprocess.run(["umount", self.folder], check=False)
        subprocess.run(["chmod", "-R", "u+rwx", self.folder], check=False)
        shutil.rmtree(self.folder, ignore_errors=True)
        if self.kopia:
            shutil.rmtree(self.kopia, ignore_errors=True)


# Reads standard input slowly to its end: 1 MiB a time, 20 ms apart; prints the count.
WOLNY_CZYTELNIK = ("import sys, time\n"
                   "n = 0\n"
                   "while True:\n"
                   "    b = sys.stdin.buffer.read(1 << 20)\n"
                   "    if not b: break\n"
                   "    n += len(b)\n"
                   "    time.sleep(0.02)\n"
                   "print(n)\n")


def ekran(zapis):
    """What a terminal shows after these bytes: each CR goes back to the start of
    its line and what follows overwrites it; a CR LF ends a line."""
    linie = []
    for surowa in zapis.replace(b"\r\n", b"\n").split(b"\n"):
        linia = b""
        for kawalek in surowa.split(b"\r"):
            linia = kawalek + linia[len(kawalek):]
        linie.append(linia.rstrip(b" "))
    while linie and not linie[-1]:
        linie.pop()
    return [l.decode("utf-8") for l in linie]


def w_terminalu(u, p):
    """The press under script(1): standard error (and with it the program's
    terminal) is a pseudo-terminal; the table goes through a pipe to a slow reader."""
    import shlex
    polecenie = " ".join(shlex.quote(a) for a in [u.program] + p["argumenty"])
    bledy = os.path.join(tempfile.mkdtemp(prefix="quorvel-cli-bledy-"), "bledy.txt")
    if p["awaria"] == "terminal_bledy_do_pliku":
        polecenie += " 2>" + shlex.quote(bledy)
    polecenie += " | python3 -c " + shlex.quote(WOLNY_CZYTELNIK) + " >" + shlex.quote(bledy + ".ile")
    polecenie = "set -o pipefail; " + polecenie
    if p["awaria"] == "terminal_przekierowany":
        wynik = subprocess.run(["bash", "-c", polecenie], cwd=u.folder, stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
        kod, zapis = wynik.returncode, wynik.stderr
        sprawdz(zapis.decode("utf-8", "replace"), p["bledy"], "standard error, not a terminal")
    else:
        wynik = subprocess.run(["script", "-qec", "bash -c " + shlex.quote(polecenie), "/dev/null"], cwd=u.folder,
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
        kod, zapis = wynik.returncode, wynik.stdout
        if p["awaria"] == "terminal":
            postep = [k for k in zapis.split(b"\r") if k.startswith(b"Zapisywanie tabeli: ")]
            if len(postep) < 2:
                raise Porazka("no progress line on the terminal (it updates in place): %r" % zapis[:300])
            for k in postep:
                if not re.fullmatch(rb"Zapisywanie tabeli: \d{1,3}%, \d+ z 200 MB, \d+ MB/s *", k):
                    raise Porazka("progress line %r" % k)
            sprawdz(ekran(zapis), [p["bledy"].rstrip("\n")], "what the terminal shows at the end")
            sprawdz(zapis.endswith(b"\r" + p["bledy"].rstrip("\n").encode() + b"\r\n"), True,
                    "the message alone on its line, after the progress line is erased: %r" % zapis[-200:])
        else:
            sprawdz(zapis, b"", "the terminal, with standard error redirected to a file")
            with open(bledy, "rb") as f:
                sprawdz(f.read().decode("utf-8"), p["bledy"], "standard error in the file")
    with open(bledy + ".ile") as f:
        sprawdz(f.read(), "%d\n" % DLUGOSC_STU_MILIONOW, "bytes the pipe read")
    shutil.rmtree(os.path.dirname(bledy), ignore_errors=True)
    sprawdz(kod, p["kod"], "exit status")


def krzywa_w_terminalu(u, p):
    """The slow curve's press under script(1), the table into a file: the
    checks' lines, then the writing's in kB, then the message alone."""
    import shlex
    folder = tempfile.mkdtemp(prefix="quorvel-cli-krzywa-")
    plik = os.path.join(folder, "tabela.txt")
    polecenie = " ".join(shlex.quote(a) for a in [u.program] + p["argumenty"]) + " >" + shlex.quote(plik)
    wynik = subprocess.run(["script", "-qec", "bash -c " + shlex.quote(polecenie), "/dev/null"], cwd=u.folder,
                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
    kawalki = [k.rstrip(b" ") for k in wynik.stdout.split(b"\r")]
    sprawdzanie = [re.fullmatch(rb"Sprawdzanie krzywej: (\d+)%, poziom (\d+) z 40001", k) for k in kawalki
                   if k.startswith(b"Sprawdzanie")]
    if not sprawdzanie or None in sprawdzanie:
        raise Porazka("the checks' progress lines: %r" % wynik.stdout[:400])
    poziomy = [int(m.group(2)) for m in sprawdzanie]
    sprawdz(poziomy == sorted(poziomy) and all(k % 16 == 0 and 0 < k <= 40001 for k in poziomy), True,
            "levels checked, rising, in steps of 16: %r" % poziomy)
    sprawdz([int(m.group(1)) for m in sprawdzanie], [k * 100 // 40001 for k in poziomy], "the checks' percents")
    with open(plik, "rb") as f:
        dlugosc = len(f.read())
    sprawdz(dlugosc, 271010, "bytes of the table")
    zapis = [k for k in kawalki if k.startswith(b"Zapisywanie")]
    if not zapis:
        raise Porazka("no writing's progress line: %r" % wynik.stdout[-400:])
    for k in zapis:
        if not re.fullmatch(rb"Zapisywanie tabeli: \d{1,3}%, \d+,\d z 271,0 kB, (\d+ MB/s|\d+ kB/s|\d,\d kB/s)", k):
            raise Porazka("writing's progress line %r" % k)
    sprawdz(zapis[-1].startswith(b"Zapisywanie tabeli: 100%, 271,0 z 271,0 kB, "), True, "the last: %r" % zapis[-1])
    sprawdz(ekran(wynik.stdout), [p["bledy"].rstrip("\n")], "what the terminal shows at the end")
    shutil.rmtree(folder, ignore_errors=True)
    sprawdz(wynik.returncode, p["kod"], "exit status")


def na_pelnym_malym_dysku(u, p):
    """A tmpfs of 1 MiB: the press's space is refused before any block, which
    strace shows as no write to the temporary file after its fallocate."""
    if shutil.which("strace") is None:
        raise Pominiety("strace is not installed")
    u.zamontuj_tmpfs("1m")
    utworz(u.folder, p["przed"])
    slad = os.path.join(tempfile.mkdtemp(prefix="quorvel-cli-strace-"), "slad")
    try:
        wynik = subprocess.run(["strace", "-f", "-qq", "-o", slad, "-e", "trace=openat,fallocate,write,close,unlink",
                                u.program] + p["argumenty"], cwd=u.folder, stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300, env=bez_sprawdzania_wyciekow())
        with open(slad) as f:
            wywolania = [l.split(None, 1)[1] for l in f.read().splitlines() if l.strip()]
    finally:
        shutil.rmtree(os.path.dirname(slad), ignore_errors=True)
    sprawdz(wynik.stderr.decode("utf-8", "replace"), p["bledy"], "standard error")
    sprawdz(wynik.returncode, p["kod"], "exit status")
    sprawdz(zawartosc(u.folder), p["po"], "folder afterwards")
    otwarcie = next((k for k, w in enumerate(wywolania) if w.startswith("openat(") and ".tmp" in w and "O_CREAT" in w),
                    None)
    if otwarcie is None:
        raise Porazka("no temporary file was created: %s" % wywolania)
    fd = wywolania[otwarcie].rsplit("=", 1)[1].strip()
    dalej = wywolania[otwarcie + 1:]
    if not dalej or not re.match(r"fallocate\(%s, 0, 0, 20080025\) += -1 ENOSPC" % fd, dalej[0]):
        raise Porazka("the whole length is not asked for first, or is not refused: %s" % dalej[:3])
    zapisy = [w for w in dalej if w.startswith("write(%s," % fd)]
    sprawdz(zapisy, [], "writes to the temporary file after the refusal")


SHA_NAJWIEKSZEJ = "0410b09ef8c48f826e42e84605871a1123809dc9e581af34b980f0e67b3ecc1e"
DLUGOSC_NAJWIEKSZEJ = 4312147189


def najwieksza(u, p):
    import hashlib
    utworz(u.folder, p["przed"])
    kod, wyjscie, bledy = u.uruchom(p["argumenty"])
    sprawdz((kod, wyjscie, bledy.decode("utf-8", "replace")), (p["kod"], b"", p["bledy"]),
            "exit status, output and message")
    sprawdz(sorted(os.listdir(u.folder)), ["tabela.txt"], "files of the folder")
    sciezka = os.path.join(u.folder, "tabela.txt")
    sprawdz(os.path.getsize(sciezka), DLUGOSC_NAJWIEKSZEJ, "size of the largest table")
    skrot = hashlib.sha256()
    with open(sciezka, "rb") as f:
        for kawalek in iter(lambda: f.read(1 << 22), b""):
            skrot.update(kawalek)
    os.remove(sciezka)
    sprawdz(skrot.hexdigest(), SHA_NAJWIEKSZEJ, "SHA-256 of the largest table")


WLASNE = {"najwieksza": najwieksza, "terminal": w_terminalu, "terminal_przekierowany": w_terminalu, "terminal_bledy_do_pliku": w_terminalu,
          "terminal_krzywa": krzywa_w_terminalu,
          "pelny_maly_dysk": na_pelnym_malym_dysku}


def najmniejszy_limit(u):
    """The least address space, to 64 KiB, in which the program writes the
    one-entry table, whose block is a few bytes."""
    dol, gora = 1 << 20, 1 << 30
    while gora - dol > 1 << 16:
        srodek = (dol + gora) // 2
        kod, _, _ = u.uruchom(["-s", "fast", "-l", "0", "-m", "0", "-o", "-"], limit_pamieci=srodek)
        if kod == 0:
            gora = srodek
        else:
            dol = srodek
    return gora


def tekst_pomocy(wyjscie):
    """--help: the whole usage, naming every option in both forms."""
    tekst = wyjscie.decode("utf-8")
    if not tekst.startswith(UZYCIE.splitlines()[0] + "\n") or not tekst.endswith("\n"):
        raise Porazka("--help text does not begin with the usage line: %r" % tekst[:200])
    for dluga, krotka in (("--speed", "-s"), ("--curve", "-c"), ("--levels", "-l"), ("--multiplier", "-m"),
                          ("--format", "-f"), ("--name", "-n"), ("--output", "-o"), ("--help", "-h"), ("--version", "-V")):
        if "%s, %s" % (krotka, dluga) not in tekst:
            raise Porazka("--help does not name %s, %s" % (krotka, dluga))
    for forma, plik in ((f["nazwa"], f["plik"]) for f in krzywa_wzorcowa.FORMY):
        if not re.search(r"\n +%s +%s +\S[^\n]*\n" % (forma, re.escape(plik)), tekst):
            raise Porazka("--help does not list the form %s and its file %s" % (forma, plik))


def pominiety_32(powod):
    raise Pominiety(powod)


def uruchom_przypadek(nazwa, opcje):
    p = PRZYPADKI[nazwa]
    u = Uruchomienie(opcje.program, opcje)
    try:
        if p["funkcja"] is not None:
            p["funkcja"](u)
            return
        awaria = p["awaria"]
        if awaria in WLASNE:
            return WLASNE[awaria](u, p)
        stdout = subprocess.PIPE
        limit = None
        zamknij = None
        if awaria == "tylko_do_odczytu":
            u.jako_uzytkownik()
        if awaria == "pelny_dysk":
            u.zamontuj_tmpfs("1m")
        utworz(u.folder, p["przed"])
        if u.konto is not None:
            for sciezka in p["przed"]:
                os.chown(os.path.join(u.folder, sciezka), *u.konto)
        po = dict(p["po"])
        if awaria == "tylko_do_odczytu":
            os.chmod(os.path.join(u.folder, "tabela.txt"), 0o444)
            os.chmod(u.folder, 0o555)
        elif awaria == "pelny_dysk":
            # Fill the tmpfs but for 64 KiB; the table needs some 450 KB.
            wolne = os.statvfs(u.folder).f_bavail * os.statvfs(u.folder).f_frsize
            wypelniacz = b"\0" * (wolne - 64 * 1024)
            utworz(u.folder, {"wypelniacz": wypelniacz})
            po["wypelniacz"] = wypelniacz
        elif awaria == "dev_full":
            stdout = zamknij = open("/dev/full", "wb")
        elif awaria == "zamkniety_potok":
            odczyt, zapis = os.pipe()
            os.close(odczyt)
            stdout = zamknij = os.fdopen(zapis, "wb")
        elif awaria == "limit_pamieci":
            if opcje.sanityzacja:
                raise Pominiety("AddressSanitizer needs more address space than the limit")
            limit = najmniejszy_limit(u) + (1 << 20)

        try:
            kod, wyjscie, bledy = u.uruchom(p["argumenty"], stdout=stdout, limit_pamieci=limit)
        finally:
            if zamknij is not None:
                zamknij.close()
        if p["wyjscie"] == "POMOC":
            tekst_pomocy(wyjscie)
        elif p["wyjscie"] == "WERSJA":
            sprawdz(wyjscie, ("quorvel-cli %s\n" % opcje.wersja).encode(), "standard output")
        else:
            sprawdz(wyjscie, p["wyjscie"], "standard output")
        sprawdz(bledy.decode("utf-8", "replace"), p["bledy"], "standard error")
        sprawdz(kod, p["kod"], "exit status")
        sprawdz(tymczasowe(u.folder), [], "temporary files left")
        sprawdz(zawartosc(u.folder), po, "folder afterwards")

        if p["po_naprawie"] is not None:
            # The same command once the fault is gone writes its table.
            if awaria == "folder":
                shutil.rmtree(os.path.join(u.folder, "tabela.txt"))
            elif awaria == "tylko_do_odczytu":
                os.chmod(u.folder, 0o755)
                os.chmod(os.path.join(u.folder, "tabela.txt"), 0o644)
            elif awaria == "pelny_dysk":
                os.remove(os.path.join(u.folder, "wypelniacz"))
            kod, wyjscie, bledy = u.uruchom(p["argumenty"])
            sprawdz((kod, wyjscie, bledy.decode("utf-8", "replace")), (0, b"", zapisana()),
                    "exit status, output and message once the fault is gone")
            sprawdz(tymczasowe(u.folder), [], "temporary files left once the fault is gone")
            sprawdz(zawartosc(u.folder), p["po_naprawie"], "folder once the fault is gone")
    finally:
        u.sprzataj()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--wersja", required=True)
    parser.add_argument("--sanityzacja", action="store_true", help="the program is built with AddressSanitizer")
    parser.add_argument("--emulator", action="append", default=[],
                        help="a word of the command that starts the 32-bit program (qemu-i386, -L, /), in order")
    parser.add_argument("--bez-32", help="why no 32-bit program starts here: every case is skipped with it")
    parser.add_argument("--lista", action="store_true")
    parser.add_argument("przypadki", nargs="*")
    opcje = parser.parse_args()
    if opcje.lista:
        print(";".join(PRZYPADKI))
        return 0
    if opcje.bez_32:
        return uruchom_wszystkie(opcje.przypadki or list(PRZYPADKI), lambda nazwa: pominiety_32(opcje.bez_32))
    opcje.program = os.path.abspath(opcje.program)
    sprawdz_wzor()
    krzywa_wzorcowa.sprawdz_model()
    return uruchom_wszystkie(opcje.przypadki or list(PRZYPADKI), lambda nazwa: uruchom_przypadek(nazwa, opcje))


if __name__ == "__main__":
    sys.exit(main())
