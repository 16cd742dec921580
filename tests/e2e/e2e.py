#!/usr/bin/env python3
"""End-to-end tests of the real quorvel.exe under Xvfb and Wine.

Each case starts its own Xvfb, runs quorvel.exe with a fresh empty folder as
its current directory, works the window through kierowca.exe (and, in one
case, through real X input from xdotool), and checks what a user sees: the
message boxes, the bytes of tabela.txt and the exit code.

    e2e.py --przygotuj         make the Wine prefix (once per test run)
    e2e.py --lista             list the cases
    e2e.py CASE                run one case
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

TUTAJ = os.path.dirname(os.path.abspath(__file__))

POTWIERDZENIE = "Tabela wygenerowana poszukaj pliku tabela.txt (znajduje się w tym samym folderze co program)"
NIE_WYBRALES = "Nie wybrałeś rodzaju gry!"
ZLE_LEVELE = "Nie poprawna ilosc leveli"
ZLY_MNOZNIK = "Mnożnik jest do niczego"
ZA_DUZA = "Tabela jest za duża: wartości przekraczają 2147483647"
NIE_MOZNA_ZAPISAC = "Nie można zapisać pliku tabela.txt"
ZA_MALO_PAMIECI = "Za mało pamięci na taką tabelę"

# The five labels: client position, text.
ETYKIETY = [
    (30, 20, "Rodzaj bicia expa"),
    (60, 90, "Ile leveli"),
    (60, 160, "Mnożnik"),
    (40, 180, "Liczba całkowita"),
    (20, 300, "Programmed by Pemrix"),
]


class Porazka(Exception):
    pass


def cp(tekst):
    return tekst.encode("cp1250")


def hexu(bajty):
    return bajty.hex() if bajty else "-"


class Srodowisko:
    """Paths and the environment every Wine process of a run shares."""

    def __init__(self, binaria, prefiks):
        self.quorvel = os.path.join(binaria, "quorvel.exe")
        self.kierowca = os.path.join(binaria, "kierowca.exe")
        self.prefiks = prefiks
        self.env = dict(os.environ)
        self.env.update(
            WINEPREFIX=prefiks,
            WINEDEBUG="-all",
            WINEDLLOVERRIDES="mscoree,mshtml=",
            WINEARCH="win64",
            LC_ALL="pl_PL.UTF-8",
        )
        self.env.pop("WAYLAND_DISPLAY", None)


def przygotuj(srodowisko):
    shutil.rmtree(srodowisko.prefiks, ignore_errors=True)
    subprocess.run(["wineboot", "-i"], env=srodowisko.env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
    subprocess.run(["wineserver", "-w"], env=srodowisko.env, check=True, timeout=300)


class Sesja:
    """One case: an X server of its own, a fresh folder, quorvel.exe running in it."""

    def __init__(self, srodowisko):
        self.s = srodowisko
        self.folder = tempfile.mkdtemp(prefix="quorvel-e2e-")
        self.env = dict(srodowisko.env)
        odczyt, zapis = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(zapis), "-screen", "0", "800x600x24", "-nolisten", "tcp"],
            pass_fds=(zapis,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(zapis)
        numer = b""
        while not numer.endswith(b"\n"):
            kawalek = os.read(odczyt, 16)
            if not kawalek:
                raise Porazka("Xvfb did not start")
            numer += kawalek
        os.close(odczyt)
        self.env["DISPLAY"] = ":" + numer.decode().strip()
        self.program = None

    def uruchom(self):
        self.program = subprocess.Popen(["wine", self.s.quorvel], cwd=self.folder, env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.kieruj("okno")

    def kieruj(self, *kroki, limit=120):
        """Runs the driver with these steps and gives back its lines."""
        wynik = subprocess.run(["wine", self.s.kierowca] + [str(k) for k in kroki], cwd=self.folder,
                               env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               timeout=limit)
        linie = wynik.stdout.decode("latin-1").splitlines()
        if wynik.returncode != 0:
            raise Porazka("driver failed at %s: %s" % (kroki, linie))
        return linie

    def komunikat(self, *kroki):
        """Runs the steps, expects exactly one message box, and gives back its text."""
        linie = self.kieruj(*kroki, "komunikat", "cisza", 700)
        pola = linie[0].split()
        if pola[0] != "komunikat":
            raise Porazka("no message box: %s" % linie)
        if linie[1] != "cisza":
            raise Porazka("a second message box came: %s" % linie)
        tytul, tekst, ikona, przyciski = bytes.fromhex(pola[1].replace("-", "")), \
            bytes.fromhex(pola[2].replace("-", "")), pola[3], pola[4]
        sprawdz(tytul, b"Hhihih", "message caption")
        sprawdz(ikona, "informacja", "message icon")
        sprawdz(przyciski, "przyciski=1", "message buttons")
        return tekst.decode("cp1250")

    def nacisnij(self, wybor, poziomy, mnoznik):
        kroki = []
        if wybor is not None:
            kroki += ["wybierz", wybor]
        kroki += ["pole", 1, hexu(cp(poziomy)), "pole", 2, hexu(cp(mnoznik)), "nacisnij"]
        return self.komunikat(*kroki)

    def plik(self, nazwa="tabela.txt"):
        sciezka = os.path.join(self.folder, nazwa)
        if not os.path.isfile(sciezka):
            return None
        with open(sciezka, "rb") as f:
            return f.read()

    def zapisz(self, bajty, nazwa="tabela.txt"):
        with open(os.path.join(self.folder, nazwa), "wb") as f:
            f.write(bajty)

    def zamknij(self):
        """Closes the window as the user does and gives back the exit code."""
        self.kieruj("okno", "zamknij")
        return self.program.wait(timeout=60)

    def zrzut(self, sciezka):
        subprocess.run(["import", "-window", "root", sciezka], env=self.env, check=True, timeout=60)

    def sprzataj(self):
        if self.program is not None and self.program.poll() is None:
            self.program.kill()
        subprocess.run(["wineserver", "-k"], env=self.env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=60)
        self.xvfb.terminate()
        self.xvfb.wait(timeout=30)
        shutil.rmtree(self.folder, ignore_errors=True)


def sprawdz(jest, ma_byc, co):
    if jest != ma_byc:
        raise Porazka("%s: expected %r, got %r" % (co, ma_byc, jest))


# ---------------------------------------------------------------------------
# The cases. Each gets a running program in a fresh folder and ends with the
# window closed by the user and exit code 0.

PRZYPADKI = {}


def przypadek(funkcja):
    PRZYPADKI[funkcja.__name__] = funkcja
    return funkcja


@przypadek
def droga_jednego_zadania(s):
    s.kieruj("okno", "wybierz", 1)
    sprawdz(s.plik(), None, "tabela.txt after choosing a speed")
    sprawdz(s.nacisnij(None, "3", "10"), POTWIERDZENIE, "message")
    sprawdz(s.plik(), b"new LevelXP[4] = {0,50,200,450}", "tabela.txt")


@przypadek
def bez_szybkosci(s):
    sprawdz(s.nacisnij(None, "", ""), NIE_WYBRALES, "message")
    sprawdz(s.nacisnij(None, "12a", "x"), NIE_WYBRALES, "message")
    sprawdz(s.plik(), None, "tabela.txt")


@przypadek
def zly_poziom(s):
    for poziomy in ["12a", " 3", "-3", "3ł", "2147483647", "4294967297"]:
        sprawdz(s.nacisnij(0, poziomy, "x"), ZLE_LEVELE, "message for %r" % poziomy)
    sprawdz(s.plik(), None, "tabela.txt")


@przypadek
def zly_mnoznik(s):
    for mnoznik in ["-3", "10 ", "ę", "2147483648"]:
        sprawdz(s.nacisnij(2, "3", mnoznik), ZLY_MNOZNIK, "message for %r" % mnoznik)
    sprawdz(s.plik(), None, "tabela.txt")


@przypadek
def krotsza_tabela_zastepuje_dluzsza(s):
    sprawdz(s.nacisnij(2, "10", "1"), POTWIERDZENIE, "message")
    sprawdz(s.plik(), b"new LevelXP[11] = {0,1,8,27,64,125,216,343,512,729,1000}", "tabela.txt")
    sprawdz(s.nacisnij(None, "1", "1"), POTWIERDZENIE, "message")
    sprawdz(s.plik(), b"new LevelXP[2] = {0,1}", "tabela.txt")


@przypadek
def zmiana_szybkosci_miedzy_nacisnieciami(s):
    sprawdz(s.nacisnij(0, "3", "10"), POTWIERDZENIE, "message")
    sprawdz(s.plik(), b"new LevelXP[4] = {0,10,40,90}", "tabela.txt")
    sprawdz(s.nacisnij(2, "3", "10"), POTWIERDZENIE, "message")
    sprawdz(s.plik(), b"new LevelXP[4] = {0,10,80,270}", "tabela.txt")


@przypadek
def za_duza_tabela(s):
    s.zapisz(b"stara tabela")
    sprawdz(s.nacisnij(0, "46341", "1"), ZA_DUZA, "message")
    sprawdz(s.plik(), b"stara tabela", "tabela.txt")
    sprawdz(s.nacisnij(0, "46340", "1"), POTWIERDZENIE, "message")
    tabela = s.plik()
    sprawdz(tabela[:22], b"new LevelXP[46341] = {", "start of tabela.txt")
    sprawdz(tabela[-12:], b",2147395600}", "end of tabela.txt")
    sprawdz(max(len(linia) for linia in tabela.split(b"\r\n")) <= 500, True, "lines of at most 500")


@przypadek
def nieudany_zapis_zostawia_stary_plik(s):
    s.zapisz(b"stara tabela")
    # A folder where the temporary file would go: it cannot be created.
    os.mkdir(os.path.join(s.folder, "tabela.txt.tmp"))
    sprawdz(s.nacisnij(1, "3", "10"), NIE_MOZNA_ZAPISAC, "message")
    sprawdz(s.plik(), b"stara tabela", "tabela.txt")
    os.rmdir(os.path.join(s.folder, "tabela.txt.tmp"))
    sprawdz(s.nacisnij(None, "3", "10"), POTWIERDZENIE, "message")
    sprawdz(s.plik(), b"new LevelXP[4] = {0,50,200,450}", "tabela.txt")
    sprawdz(sorted(os.listdir(s.folder)), ["tabela.txt"], "files in the folder")


@przypadek
def zamkniecie_bez_nacisniecia(s):
    sprawdz(s.kieruj("cisza", 300), ["cisza"], "no message at start")


@przypadek
def wyglad_okna(s):
    linie = s.kieruj("opis")
    oczekiwane = [
        # WS_OVERLAPPEDWINDOW, now visible and clipping its siblings; outer size 200 x 400.
        "okno CodeBlocksWindowsApp %s styl=14cf0000 200 400" % hexu(b"Quorvel"),
        # The controls drop the border bits they draw themselves: the list its
        # WS_BORDER and WS_EX_CLIENTEDGE, the fields their WS_BORDER.
        "kontrolka ComboBox - styl=50000003 rozszerzony=00000000 id=0 20 50 150 200",
        "kontrolka Edit - styl=50000000 rozszerzony=00000000 id=0 20 120 150 20",
        "kontrolka Button %s styl=50000000 rozszerzony=00000000 id=0 20 240 150 30" % hexu(b"Generuj Tabele"),
        "kontrolka Edit - styl=50000000 rozszerzony=00000000 id=0 20 200 150 20",
        "pozycje %s %s %s" % (hexu(b"Fast Exp"), hexu(b"Normal Exp"), hexu(b"Slow Exp")),
        "wybor -1",
    ]
    sprawdz(linie, oczekiwane, "window description")


def xdotool(s, *argumenty):
    subprocess.run(["xdotool"] + [str(a) for a in argumenty], env=s.env, check=True, timeout=30)


def kliknij(s, x, y):
    xdotool(s, "mousemove", "--sync", x, y)
    xdotool(s, "click", 1)
    time.sleep(0.3)


@przypadek
def prawdziwe_wejscie_x(s):
    prostokaty = {}
    for linia in s.kieruj("ekran"):
        nazwa, x, y, w, h = linia.split()
        prostokaty[nazwa] = (int(x), int(y), int(w), int(h))
    x, y, w, h = prostokaty["lista"]
    kliknij(s, x + w // 2, y + h // 2)  # drops the list down
    # The dropped list sits right under the selection field, one item per row
    # of the field's height at most; "Normal Exp" is the second row.
    kliknij(s, x + w // 2, y + h + h + h // 2 - 4)
    for pole, tekst in (("pole1", "3"), ("pole2", "10")):
        x, y, w, h = prostokaty[pole]
        kliknij(s, x + w // 2, y + h // 2)
        xdotool(s, "type", "--delay", 50, tekst)
    x, y, w, h = prostokaty["przycisk"]
    kliknij(s, x + w // 2, y + h // 2)
    sprawdz(s.komunikat(), POTWIERDZENIE, "message")
    sprawdz(s.plik(), b"new LevelXP[4] = {0,50,200,450}", "tabela.txt")


def obraz_ppm(s, png, x, y, w, h):
    """The pixels of a screen rectangle, as rows of (r, g, b)."""
    dane = subprocess.run(["convert", png, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", "ppm:-"],
                          env=s.env, check=True, stdout=subprocess.PIPE, timeout=60).stdout
    # P6 header: magic, width, height, maximum, then the raw bytes.
    pola = dane.split(maxsplit=4)
    szer, wys, piksele = int(pola[1]), int(pola[2]), pola[4]
    return [[tuple(piksele[(r * szer + c) * 3:(r * szer + c) * 3 + 3]) for c in range(szer)] for r in range(wys)]


def sprawdz_etykiety(s, png, klient):
    kx, ky = klient[:2]
    tlo = obraz_ppm(s, png, kx + 2, ky + 2, 1, 1)[0][0]
    for x, y, tekst in ETYKIETY:
        # Each letter of the default font is at least 4 pixels wide and the
        # text at least 10 pixels high.
        wiersze = obraz_ppm(s, png, kx + x, ky + y, 4 * len(tekst), 12)
        inne = sum(1 for wiersz in wiersze for piksel in wiersz if piksel != tlo)
        if inne < 3 * len(tekst):
            raise Porazka("label %r is not drawn (%d pixels differ from the background)" % (tekst, inne))


@przypadek
def etykiety_na_zrzucie(s):
    klient = [int(v) for v in s.kieruj("ekran")[0].split()[1:5]]
    png = os.path.join(s.folder, "..", os.path.basename(s.folder) + ".png")
    try:
        s.zrzut(png)
        sprawdz_etykiety(s, png, klient)
        # Repainted, as when the window is uncovered: the labels are drawn again.
        s.kieruj("przerysuj")
        s.zrzut(png)
        sprawdz_etykiety(s, png, klient)
        # QUORVEL_ZRZUT=docs/okno.png keeps the client area for the README.
        cel = os.environ.get("QUORVEL_ZRZUT")
        if cel:
            kx, ky, kw, kh = klient
            subprocess.run(["convert", png, "-crop", "%dx%d+%d+%d" % (kw, kh, kx, ky), "+repage", cel],
                           check=True, timeout=60)
    finally:
        if os.path.exists(png):
            os.remove(png)


def uruchom_przypadek(srodowisko, nazwa):
    s = Sesja(srodowisko)
    try:
        s.uruchom()
        PRZYPADKI[nazwa](s)
        sprawdz(s.zamknij(), 0, "exit code")
        sprawdz([n for n in os.listdir(s.folder) if n.endswith(".tmp")], [], "temporary files left")
    finally:
        s.sprzataj()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binaria", default=os.path.join(TUTAJ, "..", "..", "build", "windows"))
    parser.add_argument("--prefiks")
    parser.add_argument("--przygotuj", action="store_true")
    parser.add_argument("--lista", action="store_true")
    parser.add_argument("przypadki", nargs="*")
    a = parser.parse_args()
    if a.lista:
        print(";".join(PRZYPADKI))
        return 0
    srodowisko = Srodowisko(os.path.abspath(a.binaria),
                            os.path.abspath(a.prefiks or os.path.join(a.binaria, "wine-prefix")))
    if a.przygotuj:
        przygotuj(srodowisko)
        return 0
    nieudane = 0
    for nazwa in a.przypadki or list(PRZYPADKI):
        try:
            uruchom_przypadek(srodowisko, nazwa)
            print("ok %s" % nazwa)
        except (Porazka, subprocess.SubprocessError) as e:
            nieudane += 1
            print("FAILED %s: %s" % (nazwa, e))
    return 1 if nieudane else 0


if __name__ == "__main__":
    sys.exit(main())
