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


# ---------------------------------------------------------------------------
# Names of the user's that the press's first temporary names hit.

@przypadek
def zapis_omija_zajete_nazwy(s):
    pid = pid_programu(s)
    poza = tempfile.mkdtemp(prefix="quorvel-e2e-poza-")
    try:
        cel = os.path.join(poza, "cudzy.txt")
        with open(cel, "wb") as f:
            f.write(b"cudzy plik poza folderem")
        brak = os.path.join(poza, "nie-ma-mnie.txt")
        # The first name the press tries is a file of the user's, the second a
        # link to a file outside the folder, the third a link to nothing.
        plik_uzytkownika = "tabela.txt.%d-1.tmp" % pid
        dowiazanie, dowiazanie_do_niczego = "tabela.txt.%d-2.tmp" % pid, "tabela.txt.%d-3.tmp" % pid
        s.zapisz(b"moje notatki\r\n", plik_uzytkownika)
        os.symlink(cel, s.sciezka(dowiazanie))
        os.symlink(brak, s.sciezka(dowiazanie_do_niczego))
        s.zapisz(STARA)

        print("program pid %d; planted %s (file), %s (link to %s), %s (link to nothing)"
              % (pid, plik_uzytkownika, dowiazanie, cel, dowiazanie_do_niczego))
        sprawdz(s.nacisnij(1, "3", "10"), POTWIERDZENIE, "message")
        sprawdz(s.plik(), NOWA, "tabela.txt")
        sprawdz(s.plik(plik_uzytkownika), b"moje notatki\r\n", "the user's file of the first name")
        for nazwa, dokad in ((dowiazanie, cel), (dowiazanie_do_niczego, brak)):
            sprawdz(os.path.islink(s.sciezka(nazwa)), True, nazwa + " still a link")
            sprawdz(os.readlink(s.sciezka(nazwa)), dokad, "target of " + nazwa)
        with open(cel, "rb") as f:
            sprawdz(f.read(), b"cudzy plik poza folderem", "the file outside the folder")
        sprawdz(sorted(os.listdir(poza)), ["cudzy.txt"], "files outside the folder")
        sprawdz(pliki(s), sorted(["tabela.txt", plik_uzytkownika, dowiazanie, dowiazanie_do_niczego]), "files")

        # The next press of the same program goes on with the names after them.
        sprawdz(s.nacisnij(0, "3", "10"), POTWIERDZENIE, "message of the second press")
        sprawdz(s.plik(), b"new LevelXP[4] = {0,10,40,90}", "tabela.txt after the second press")
        sprawdz(pliki(s), sorted(["tabela.txt", plik_uzytkownika, dowiazanie, dowiazanie_do_niczego]),
                "files after the second press")
        for nazwa in (plik_uzytkownika, dowiazanie, dowiazanie_do_niczego):
            os.remove(s.sciezka(nazwa))
    finally:
        shutil.rmtree(poza, ignore_errors=True)


# ---------------------------------------------------------------------------
# Two programs in one folder, pressing at the same moment.

TABELA_A = tabela_wzorcowa(1, 46340, 1)  # some 460 KB
TABELA_B = tabela_wzorcowa(3, 1290, 1)   # some 14 KB
NACISNIECIA = 30


class Czytelnik(threading.Thread):
    """Reads tabela.txt over and over while the programs save, and counts what it finds."""

    def __init__(self, sciezka):
        super().__init__(daemon=True)
        self.sciezka = sciezka
        self.stop = threading.Event()
        self.przed = self.a = self.b = self.zmiany = 0
        self.zle = []

    def run(self):
        ostatni = None
        while not self.stop.is_set():
            try:
                with open(self.sciezka, "rb") as f:
                    bajty = f.read()
            except FileNotFoundError:
                if ostatni is None:
                    self.przed += 1
                else:
                    self.zle.append("tabela.txt gone")
                continue
            if bajty == TABELA_A:
                self.a += 1
            elif bajty == TABELA_B:
                self.b += 1
            else:
                self.zle.append("%d bytes: %r...%r" % (len(bajty), bajty[:30], bajty[-30:]))
            if ostatni is not None and bajty != ostatni:
                self.zmiany += 1
            ostatni = bajty


@przypadek
def zapis_dwa_programy_w_jednym_folderze(s):
    pid_a = pid_programu(s)
    drugi = s.wine(s.s.quorvel, stdout=subprocess.DEVNULL)
    s.pomocnicze.append(drugi)
    koniec = time.time() + 60
    while True:
        pidy = [int(p) for p in s.kieruj("pidy")[0].split()[1:]]
        if len(pidy) == 2:
            break
        if time.time() > koniec:
            raise Porazka("the second window never came: %s" % pidy)
        time.sleep(0.2)
    sprawdz(pid_a in pidy, True, "the first program among the windows")
    pid_b = [p for p in pidy if p != pid_a][0]

    def kroki(pid, wybor, poziomy):
        return (["pid=%d" % pid, "wybierz", wybor, "pole", 1, hexu(cp(poziomy)), "pole", 2, hexu(cp("1"))]
                + ["nacisnij", "szybko"] * NACISNIECIA + ["cisza", 700])

    czytelnik = Czytelnik(s.sciezka())
    czytelnik.start()
    try:
        kierowcy = [s.wine(s.s.kierowca, *kroki(pid_a, 0, "46340"), stdout=subprocess.PIPE),
                    s.wine(s.s.kierowca, *kroki(pid_b, 2, "1290"), stdout=subprocess.PIPE)]
        s.pomocnicze.extend(kierowcy)
        wyjscia = [k.communicate(timeout=600)[0].decode("latin-1").splitlines() for k in kierowcy]
    finally:
        czytelnik.stop.set()
        czytelnik.join(timeout=60)
    for nazwa, kierowca, linie in (("A", kierowcy[0], wyjscia[0]), ("B", kierowcy[1], wyjscia[1])):
        sprawdz(kierowca.returncode, 0, "driver of program %s (%s)" % (nazwa, linie[-3:]))
        sprawdz(komunikaty(linie), [POTWIERDZENIE] * NACISNIECIA, "messages of program %s" % nazwa)
        sprawdz(linie[-1], "cisza", "after the last message of program %s" % nazwa)
    print("program A (pid %d) %d presses, program B (pid %d) %d presses; tabela.txt read %d times: "
          "%d table A, %d table B, %d changes between them, %d before it existed"
          % (pid_a, NACISNIECIA, pid_b, NACISNIECIA, czytelnik.a + czytelnik.b + len(czytelnik.zle), czytelnik.a,
             czytelnik.b, czytelnik.zmiany, czytelnik.przed))
    if czytelnik.zle:
        raise Porazka("%d reads of tabela.txt were neither table whole, the first: %s"
                      % (len(czytelnik.zle), czytelnik.zle[0]))
    if czytelnik.a + czytelnik.b == 0:
        raise Porazka("tabela.txt was never read while the programs saved")
    sprawdz(s.plik() in (TABELA_A, TABELA_B), True, "tabela.txt is one of the tables whole at the end")
    sprawdz(pliki(s), ["tabela.txt"], "files")

    s.kieruj("pid=%d" % pid_b, "zamknij")
    sprawdz(drugi.wait(timeout=60), 0, "exit code of the second program")


# ---------------------------------------------------------------------------
# tabela.txt held open by another program for a moment.

@przypadek
def zapis_czeka_na_zwolnienie_tabeli(s):
    s.zapisz(STARA)
    # The driver holds tabela.txt open, sharing reading only (so it can be neither
    # written nor replaced), lets it go after 300 ms, and presses meanwhile.
    linie = s.kieruj("trzymaj_przez", "tabela.txt", 300, "wybierz", 1, "pole", 1, hexu(cp("3")), "pole", 2,
                     hexu(cp("10")), "nacisnij", "komunikat", "kiedy", "cisza", 700, "zwolnienie")
    sprawdz([l.split()[0] for l in linie], ["trzymam", "komunikat", "widziany", "cisza", "zwolnione"],
            "driver's lines (%s)" % linie)
    sprawdz(tekst_komunikatu(linie[1]), POTWIERDZENIE, "message")
    sprawdz(s.plik(), NOWA, "tabela.txt")
    sprawdz(pliki(s), ["tabela.txt"], "files")
    trzymam, widziany, zwolnione = int(linie[0].split()[1]), int(linie[2].split()[1]), int(linie[4].split()[1])
    print("held at %d ms, let go at +%d ms, the message box seen at +%d ms"
          % (trzymam, zwolnione - trzymam, widziany - trzymam))
    if not widziany > zwolnione:
        raise Porazka("the message box came at %d, before tabela.txt was let go at %d" % (widziany, zwolnione))
