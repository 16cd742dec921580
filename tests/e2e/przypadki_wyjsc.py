"""What an output name stands for, under Wine: the window's tabela.txt as a
link, read-only or a folder; quorvel-cli.exe's --output as a link, a chain of
links, a device name, a folder, a read-only file, a long name, names and
arguments outside the ANSI code page, and links to names of descriptors."""
import os
import shutil
import subprocess
import tempfile
import time

import teksty_z_danych
from przypadki_cli import STARA, pod_wine, terminal
from sesja import NIE_MOZNA_ZAPISAC, POTWIERDZENIE, Porazka, przypadek, sprawdz

NOWA = b"new LevelXP[4] = {0,50,200,450}"
ARG = ["-s", "normal", "-l", "3", "-m", "10"]


def stan(folder):
    """{path: bytes of a file, None for a folder, "-> target" for a link}, links not followed."""
    wynik = {}
    for korzen, foldery, pliki in os.walk(folder):
        for nazwa in foldery + pliki:
            sciezka = os.path.join(korzen, nazwa)
            klucz = os.path.relpath(sciezka, folder)
            if os.path.islink(sciezka):
                wynik[klucz] = "-> " + os.readlink(sciezka)
            elif os.path.isdir(sciezka):
                wynik[klucz + "/"] = None
            else:
                with open(sciezka, "rb") as f:
                    wynik[klucz] = f.read()
    return wynik


# A refusal that waited for the retries of a file held open for a moment (40
# tries 50 ms apart) would take this much longer than a normal press.
PONOWIENIA_S = 2.0


def bez_ponowien(opis, zwykly, odmowa):
    """odmowa() makes a refused press and gives its seconds; zwykly is the
    seconds of a normal press of the same run. The refusal must come nearer a
    normal press than one that waits for the retries. A busy machine's own
    pause may slow one try, but the retries slow every one: three tries over
    the margin fail."""
    czasy = []
    for _ in range(3):
        czas = odmowa()
        if czas < zwykly + PONOWIENIA_S / 2:
            return
        czasy.append(czas)
    raise Porazka("%s refused after %s s; a normal press takes %.2f s"
                  % (opis, ", ".join("%.2f" % c for c in czasy), zwykly))


def zapisana(folder, nazwa, pelna=None):
    """quorvel-cli.exe's confirmation: the file by its full path under Wine, the
    file a link leads to, or a device's own name (pelna)."""
    return ("Tabela wygenerowana: %s\n" % (pelna or pod_wine(folder, nazwa))).encode()


def nie_zapisana(nazwa, powod=None):
    """The failure, and after it Windows's reason as Wine words it in Polish."""
    tekst = NIE_MOZNA_ZAPISAC.replace("tabela.txt", nazwa)
    return (tekst + ("" if powod is None else ": " + powod) + "\n").encode()


@przypadek
def okno_tabela_jako_link(s):
    """tabela.txt a link into a gamemode's folder, then a chain of two links:
    the file at the end gets the table, the links stay links."""
    os.mkdir(s.sciezka("gm"))
    s.zapisz(STARA, "gm/levels.inc")
    os.symlink("gm/levels.inc", s.sciezka())
    sprawdz(s.nacisnij(1, "3", "10"), POTWIERDZENIE, "message through the link")
    sprawdz(stan(s.folder), {"gm/": None, "gm/levels.inc": NOWA, "tabela.txt": "-> gm/levels.inc"},
            "folder after the press through the link")
    os.remove(s.sciezka())
    os.symlink("posredni", s.sciezka())
    os.symlink(s.sciezka("gm/levels.inc"), s.sciezka("posredni"))
    s.zapisz(STARA, "gm/levels.inc")
    sprawdz(s.nacisnij(1, "3", "10"), POTWIERDZENIE, "message through the chain")
    sprawdz(stan(s.folder), {"gm/": None, "gm/levels.inc": NOWA, "tabela.txt": "-> posredni",
                             "posredni": "-> " + s.sciezka("gm/levels.inc")}, "folder after the press through the chain")


@przypadek
def okno_odmowa_od_razu(s):
    """A read-only tabela.txt (the read-only attribute under Wine) and a folder
    named tabela.txt are refused at once, not after the 2 s of retries that a
    file held open for a moment gets."""
    def nacisnij_mierzac():
        start = time.monotonic()
        komunikat = s.nacisnij(1, "3", "10")
        return komunikat, time.monotonic() - start

    zwykly = []
    for _ in range(2):
        s.zapisz(STARA)
        komunikat, czas = nacisnij_mierzac()
        sprawdz(komunikat, POTWIERDZENIE, "message of a normal press")
        zwykly.append(czas)
    s.zapisz(STARA)
    os.chmod(s.sciezka(), 0o444)
    for opis in ("read-only tabela.txt", "folder tabela.txt"):
        def odmowa():
            komunikat, czas = nacisnij_mierzac()
            sprawdz(komunikat, NIE_MOZNA_ZAPISAC, "message with a " + opis)
            return czas
        bez_ponowien(opis, min(zwykly), odmowa)
        if opis.startswith("read-only"):
            sprawdz(stan(s.folder), {"tabela.txt": STARA}, "folder with the read-only tabela.txt")
            sprawdz(os.stat(s.sciezka()).st_mode & 0o777, 0o444, "mode of the read-only tabela.txt")
            os.chmod(s.sciezka(), 0o644)
            os.remove(s.sciezka())
            os.mkdir(s.sciezka())
            s.zapisz(STARA, "tabela.txt/w_srodku")
    sprawdz(stan(s.folder), {"tabela.txt/": None, "tabela.txt/w_srodku": STARA}, "folder with the folder tabela.txt")
    os.remove(s.sciezka("tabela.txt/w_srodku"))
    os.rmdir(s.sciezka())


# quorvel-cli.exe's outputs: the folder before, --output, the exit status, the folder after.
WYJSCIA = [
    ({"gm/": None, "gm/levels.inc": STARA, "tabela.txt": "-> gm/levels.inc"}, None, 0,
     {"gm/": None, "gm/levels.inc": NOWA, "tabela.txt": "-> gm/levels.inc"}),
    ({"a/": None, "a/b/": None, "a/b/t.inc": STARA, "a/l1": "-> b/t.inc", "l2": "-> {folder}/a/l1", "l3": "-> l2"},
     "l3", 0, {"a/": None, "a/b/": None, "a/b/t.inc": NOWA, "a/l1": "-> b/t.inc", "l2": "-> {folder}/a/l1",
               "l3": "-> l2"}),
    ({"tabela.txt": STARA}, "NUL", 0, {"tabela.txt": STARA}),
    ({"tabela.txt": STARA}, "nul.txt", 0, {"tabela.txt": STARA}),
    ({"tabela.txt": STARA}, "\\\\.\\NUL", 0, {"tabela.txt": STARA}),
    ({"tryb/": None}, "tryb\\NUL", 0, {"tryb/": None}),
    ({"tryb/": None}, "tryb", 1, {"tryb/": None}),
    ({"tabela.txt": STARA}, "a" * 246 + ".inc", 0, {"tabela.txt": STARA, "a" * 246 + ".inc": NOWA}),
    ({"a" * 246 + ".inc": STARA}, "a" * 246 + ".inc", 0, {"a" * 246 + ".inc": NOWA}),
    ({"ab.txt": STARA}, "ａｂ.txt", 0, {"ab.txt": STARA, "ａｂ.txt": NOWA}),
    ({"A.txt": STARA}, "Ā.txt", 0, {"A.txt": STARA, "Ā.txt": NOWA}),
    ({"tabela.txt": STARA}, "файл.txt", 0, {"tabela.txt": STARA, "файл.txt": NOWA}),
    ({"esc.txt": STARA, "tryb/": None}, "tryb/..＼esc.txt", 0, {"esc.txt": STARA, "tryb/": None,
                                                               "tryb/..＼esc.txt": NOWA}),
    ({"tryb/": None, "tryb/файл.txt": STARA}, "tryb\\файл.txt", 0, {"tryb/": None, "tryb/файл.txt": NOWA}),
]


# The names devices are confirmed by, and the reasons of the refusals.
URZADZENIA = {"NUL": "\\\\.\\NUL", "nul.txt": "\\\\.\\nul", "\\\\.\\NUL": "\\\\.\\NUL",
              "tryb\\NUL": "\\\\.\\NUL"}
POWODY = {"tryb": "Odmówiono dostępu."}


def buduj(folder, wpisy):
    for sciezka, co in sorted(wpisy.items(), key=lambda w: (w[0].count("/"), w[0])):
        pelna = os.path.join(folder, sciezka)
        if sciezka.endswith("/"):
            os.mkdir(pelna)
        elif isinstance(co, bytes):
            with open(pelna, "wb") as f:
                f.write(co)
        else:
            os.symlink(co[3:].replace("{folder}", folder), pelna)


def wyczysc(folder):
    import shutil
    for nazwa in os.listdir(folder):
        sciezka = os.path.join(folder, nazwa)
        if os.path.isdir(sciezka) and not os.path.islink(sciezka):
            shutil.rmtree(sciezka)
        else:
            os.remove(sciezka)


@przypadek(uruchom=False)
def cli_exe_wyjscia(s):
    for przed, wyjscie, kod, po in WYJSCIA:
        wyczysc(s.folder)
        buduj(s.folder, przed)
        nazwa = wyjscie or "tabela.txt"
        wynik = terminal(s, *ARG + ([] if wyjscie is None else ["-o", wyjscie]))
        sprawdz(wynik, (kod, b"", zapisana(s.folder, nazwa, URZADZENIA.get(nazwa)) if kod == 0
                        else nie_zapisana(nazwa, POWODY.get(nazwa))),
                "exit status, output and message for %r" % nazwa)
        sprawdz(stan(s.folder), {k: v.replace("{folder}", s.folder) if isinstance(v, str) else v
                                 for k, v in po.items()}, "folder afterwards for %r" % nazwa)
    wyczysc(s.folder)


@przypadek(uruchom=False)
def cli_exe_tylko_do_odczytu_od_razu(s):
    """A read-only file is refused at once, as fast as a normal run, and kept."""
    buduj(s.folder, {"zwykly.txt": STARA, "tylko_odczyt.txt": STARA})
    os.chmod(s.sciezka("tylko_odczyt.txt"), 0o444)
    czasy = []
    for _ in range(2):
        start = time.monotonic()
        sprawdz(terminal(s, *ARG, "-o", "zwykly.txt"), (0, b"", zapisana(s.folder, "zwykly.txt")), "a normal run")
        czasy.append(time.monotonic() - start)

    def odmowa():
        start = time.monotonic()
        sprawdz(terminal(s, *ARG, "-o", "tylko_odczyt.txt"),
                (1, b"", nie_zapisana("tylko_odczyt.txt", "Odmówiono dostępu.")),
                "exit status, output and message for the read-only file")
        return time.monotonic() - start
    bez_ponowien("the read-only file", min(czasy), odmowa)
    sprawdz(stan(s.folder), {"zwykly.txt": NOWA, "tylko_odczyt.txt": STARA}, "folder afterwards")
    os.chmod(s.sciezka("tylko_odczyt.txt"), 0o644)
    wyczysc(s.folder)


@przypadek(uruchom=False)
def cli_exe_argumenty_unicode(s):
    """Look-alike digits and letters are refused exactly as natively, never read as ASCII."""
    buduj(s.folder, {"tabela.txt": STARA})
    uzycie = teksty_z_danych.uzycie()
    for argumenty, ma_byc in [
        (["-s", "fast", "-l", "５", "-m", "1"], (1, b"", b"Nie poprawna ilosc leveli\n")),
        (["-s", "fast", "-l", "1", "-m", "１"], (1, b"", "Mnożnik jest do niczego\n".encode())),
        (["-s", "ｆａｓｔ", "-l", "1"],
         (2, b"", ("quorvel-cli: %s: ｆａｓｔ\n" % teksty_z_danych.nieznana_szybkosc() + uzycie).encode())),
        (["-s", "fast", "--ｏutput=x"], (2, b"", ("quorvel-cli: nieznana opcja: --ｏutput=x\n" + uzycie).encode())),
    ]:
        sprawdz(terminal(s, *argumenty), ma_byc, "exit status, output and message for %r" % argumenty)
    sprawdz(stan(s.folder), {"tabela.txt": STARA}, "folder afterwards")
    wyczysc(s.folder)


# Names of descriptors under Wine, given to quorvel-cli.exe as its output:
# the output's name, the target of the link it is (None: the name itself),
# and whether the Wine server's standard error is the program's (as it is
# when the program starts the server) or a log of the server's own. The
# Wine server opens every name for the program and finds its own descriptors
# behind /proc/self (its standard output is /dev/null); neither the program's
# streams nor the server's log may be replaced by name, nor anything written
# but the message.
DESKRYPTORY = [
    ("out.txt", "/proc/self/fd/2", True),
    ("out.txt", "/proc/self/fd/2", False),
    ("out.txt", "/dev/stderr", True),
    ("out.txt", "/dev/stderr", False),
    ("out.txt", "/proc/self/fd/1", True),
    ("out.txt", "/proc/self/fd/1", False),
    ("out.txt", "/dev/stdout", True),
    ("out.txt", "/dev/stdout", False),
    ("/proc/self/fd/2", None, True),
    ("/proc/self/fd/2", None, False),
]


@przypadek(uruchom=False)
def cli_exe_linki_do_deskryptorow(s):
    serwerowy = tempfile.mkdtemp(prefix="quorvel-e2e-serwer-")
    log = os.path.join(serwerowy, "serwer.log")
    try:
        for nazwa, cel, bledy_programu in DESKRYPTORY:
            opis = "%s%s, the Wine server's standard error %s" % (
                nazwa, "" if cel is None else " -> " + cel, "the program's" if bledy_programu else "its own log")
            wyczysc(s.folder)
            s.zatrzymaj_wine()
            przed = {"bledy.txt": b"stare bledy\n", "wyjscie.txt": b"stare wyjscie\n"}
            if cel is not None:
                przed[nazwa] = "-> " + cel
            buduj(s.folder, przed)
            with open(log, "wb") as f:
                f.write(b"log serwera\n")
            with open(s.sciezka("bledy.txt") if bledy_programu else log, "ab") as f:
                s.wine_w_tle(bledy_serwera=f)
            with open(s.sciezka("wyjscie.txt"), "ab") as wyjscie, open(s.sciezka("bledy.txt"), "ab") as bledy:
                wynik = subprocess.run(["wine", os.path.join(s.s.binaria, "quorvel-cli.exe")] + ARG + ["-o", nazwa],
                                       cwd=s.folder, env=s.env, stdin=subprocess.DEVNULL, stdout=wyjscie,
                                       stderr=bledy, timeout=300)
            s.zatrzymaj_wine()
            sprawdz(wynik.returncode, 1, "exit status for " + opis)
            po = dict(przed, **{"bledy.txt": b"stare bledy\n" + nie_zapisana(nazwa, "Odmówiono dostępu.")})
            sprawdz(stan(s.folder), po, "folder afterwards for " + opis)
            sprawdz(stan(serwerowy), {"serwer.log": b"log serwera\n"}, "the Wine server's log for " + opis)
    finally:
        s.zatrzymaj_wine()
        shutil.rmtree(serwerowy, ignore_errors=True)
    wyczysc(s.folder)
