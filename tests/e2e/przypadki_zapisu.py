"""How a press saves, seen from outside the program: the data of its own
temporary file reach the disk before the rename over tabela.txt, names that
are taken already are left alone, two programs saving into one folder never
leave a mixed or empty tabela.txt, and a tabela.txt held open for a moment is
written once it is let go."""
import glob
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time

from przypadki_granic import komunikaty, tabela_wzorcowa
from sesja import POTWIERDZENIE, Pominiety, Porazka, cp, hexu, przypadek, sprawdz, tekst_komunikatu

STARA = b"new LevelXP[3] = {0,10,40}"
NOWA = b"new LevelXP[4] = {0,50,200,450}"


def pliki(s):
    return sorted(os.listdir(s.folder))


def pid_programu(s, *wybor):
    """The Windows process id of the program whose window the driver works."""
    linia = s.kieruj(*wybor, "pid")[0].split()
    sprawdz(linia[0], "pid", "driver's pid line")
    return int(linia[1])


# ---------------------------------------------------------------------------
# The flush before the rename, in the system calls of the real program.

# One line of `strace -f -ttt -T -y`: pid, time, call, its arguments, result
# and duration; or the two halves of a call another thread's line cut.
LINIA_STRACE = re.compile(r"^(\d+)\s+(\d+\.\d+)\s+(.*)$")
CALA = re.compile(r"^(\w+)\((.*)\)\s+=\s+(-?\d+|\?)(?:\s+\w+\s+\(.*?\))?\s+<(\d+\.\d+)>$")
POCZATEK = re.compile(r"^(\w+)\((.*) <unfinished \.\.\.>$")
KONIEC = re.compile(r"^<\.\.\. (\w+) resumed>(.*)\)\s+=\s+(-?\d+|\?)(?:\s+\w+\s+\(.*?\))?\s+<(\d+\.\d+)>$")
NAPIS = re.compile(r'"((?:[^"\\]|\\.)*)"')
DESKRYPTOR = re.compile(r"^(?:-?\d+|AT_FDCWD)<(.*)>$")


def wywolania(sciezka):
    """The finished calls of a trace: (name, arguments, result, start, end)."""
    zaczete = {}
    with open(sciezka, encoding="latin-1") as f:
        for linia in f:
            m = LINIA_STRACE.match(linia.rstrip("\n"))
            if not m:
                continue
            pid, czas, reszta = m.group(1), float(m.group(2)), m.group(3)
            if (c := CALA.match(reszta)):
                yield c.group(1), c.group(2), c.group(3), czas, czas + float(c.group(4))
            elif (c := POCZATEK.match(reszta)):
                zaczete[pid] = (c.group(1), c.group(2), czas)
            elif (c := KONIEC.match(reszta)) and pid in zaczete:
                nazwa, argumenty, start = zaczete.pop(pid)
                yield nazwa, argumenty + c.group(2), c.group(3), start, start + float(c.group(4))


def argumenty_wywolania(tekst):
    """Top-level arguments of a call, split at the commas outside strings and brackets."""
    wynik, glebokosc, biezacy, w_napisie, k = [], 0, "", False, 0
    while k < len(tekst):
        z = tekst[k]
        if w_napisie:
            if z == "\\":
                biezacy += tekst[k:k + 2]
                k += 2
                continue
            w_napisie = z != '"'
        elif z == '"':
            w_napisie = True
        elif z in "([{<":
            glebokosc += 1
        elif z in ")]}>":
            glebokosc -= 1
        elif z == "," and glebokosc == 0:
            wynik.append(biezacy.strip())
            biezacy = ""
            k += 1
            continue
        biezacy += z
        k += 1
    return wynik + [biezacy.strip()] if biezacy.strip() else wynik


def sciezka_argumentu(katalog, napis):
    """The real path a call's path argument names, relative ones taken from katalog
    (a directory descriptor's argument as strace -y prints it)."""
    m = NAPIS.fullmatch(napis)
    if not m:
        return None
    sciezka = m.group(1)
    if not sciezka.startswith("/"):
        d = DESKRYPTOR.match(katalog or "")
        if not d:
            return None
        sciezka = os.path.join(d.group(1), sciezka)
    return os.path.realpath(sciezka)


def przemianowania(sciezka):
    """(source, target, start, line) of every rename that succeeded in the trace."""
    for nazwa, argumenty, wynik, start, _ in wywolania(sciezka):
        if nazwa not in ("rename", "renameat", "renameat2") or wynik != "0":
            continue
        a = argumenty_wywolania(argumenty)
        if nazwa == "rename":
            zrodlo, cel = sciezka_argumentu(None, a[0]), sciezka_argumentu(None, a[1])
        else:
            zrodlo, cel = sciezka_argumentu(a[0], a[1]), sciezka_argumentu(a[2], a[3])
        yield zrodlo, cel, start, "%s(%s) = %s" % (nazwa, argumenty, wynik)


def na_plikach(sciezka, nazwy):
    """(file, start, end, line) of every call named in nazwy that succeeded on a
    file descriptor in the trace (its first argument)."""
    for nazwa, argumenty, wynik, start, koniec in wywolania(sciezka):
        if nazwa not in nazwy or wynik in ("?",) or int(wynik) < 0:
            continue
        d = DESKRYPTOR.match(argumenty_wywolania(argumenty)[0])
        if d:
            yield os.path.realpath(d.group(1)), start, koniec, "%s(%s) = %s" % (
                nazwa, argumenty if len(argumenty) < 120 else argumenty[:120] + "...", wynik)


def gniazdo_serwera(s):
    """The socket of the prefix's wineserver, once one listens on it."""
    st = os.stat(s.s.prefiks)
    serwer = "server-%x-%x" % (st.st_dev, st.st_ino)
    katalogi = [os.path.join(tempfile.gettempdir(), ".wine-%d" % os.geteuid())]
    katalogi += glob.glob(os.path.join(tempfile.gettempdir(), "wine-*"))
    for katalog in katalogi:
        if os.path.exists(os.path.join(katalog, serwer, "socket")):
            return os.path.join(katalog, serwer, "socket")
    return None


@przypadek(uruchom=False)
def zapis_splukany_przed_zamiana(s):
    if shutil.which("strace") is None:
        raise Pominiety("strace is not installed")
    proba = subprocess.run(["strace", "-o", os.devnull, "true"], stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE)
    if proba.returncode != 0:
        raise Pominiety("strace cannot trace here: " + proba.stderr.decode().strip())
    slady = tempfile.mkdtemp(prefix="quorvel-e2e-strace-")
    try:
        sledzony_zapis(s, os.path.join(slady, "wineserver.strace"), os.path.join(slady, "quorvel.strace"))
    finally:
        shutil.rmtree(slady, ignore_errors=True)


def sledzony_zapis(s, slad_serwera, slad_programu):
    strace = ["strace", "-f", "-ttt", "-T", "-y", "-s", "4096", "-o"]
    # The wineserver opens and renames files for the program, while the program's
    # own process writes and flushes them: both are traced. The server is started
    # first, persistent and in the foreground, so that the program joins it.
    serwer = subprocess.Popen(strace + [slad_serwera, "wineserver", "-p", "-f"], env=s.env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    s.pomocnicze.append(serwer)
    koniec = time.time() + 60
    while gniazdo_serwera(s) is None:
        if serwer.poll() is not None or time.time() > koniec:
            raise Porazka("the traced wineserver did not start (exit code %r)" % serwer.poll())
        time.sleep(0.05)
    s.program = subprocess.Popen(strace + [slad_programu, "wine", s.s.quorvel], cwd=s.folder, env=s.env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    s.kieruj("okno")
    tymczasowy = os.path.realpath(s.sciezka("tabela.txt.%d-1.tmp" % pid_programu(s)))
    tabela = os.path.realpath(s.sciezka())

    s.zapisz(STARA)
    sprawdz(s.nacisnij(1, "3", "10"), POTWIERDZENIE, "message")
    sprawdz(s.plik(), NOWA, "tabela.txt")
    sprawdz(pliki(s), ["tabela.txt"], "files")
    sprawdz(serwer.poll(), None, "the traced wineserver still running")

    zamiany = [z for sl in (slad_serwera, slad_programu) for z in przemianowania(sl)
               if z[0] == tymczasowy and z[1] == tabela]
    if len(zamiany) != 1:
        raise Porazka("renames of %s onto tabela.txt: %d" % (os.path.basename(tymczasowy), len(zamiany)))
    _, _, czas_zamiany, linia_zamiany = zamiany[0]
    slady = (slad_programu, slad_serwera)
    zapisy = [z for sl in slady for z in na_plikach(sl, ("write", "pwrite64", "writev", "pwritev", "pwritev2"))
              if z[0] == tymczasowy]
    if not zapisy:
        raise Porazka("no write to %s in the traces" % os.path.basename(tymczasowy))
    _, _, koniec_zapisu, linia_zapisu = max(zapisy, key=lambda z: z[2])
    # The flush that counts comes after the last write of the data and ends before the rename.
    flusze = [f for sl in slady for f in na_plikach(sl, ("fsync", "fdatasync"))
              if f[0] == tymczasowy and f[1] >= koniec_zapisu]
    print("write:  %.6f %s" % (koniec_zapisu, linia_zapisu))
    for _, _, koniec, linia in flusze:
        print("flush:  %.6f %s" % (koniec, linia))
    print("rename: %.6f %s" % (czas_zamiany, linia_zamiany))
    if not any(koniec < czas_zamiany for _, _, koniec, _ in flusze):
        raise Porazka("no fsync or fdatasync of %s between its last write and the rename onto tabela.txt"
                      % os.path.basename(tymczasowy))
