"""Cases of the window as a user meets it: the road of one request, the checks,
the window's look, real X input, and the labels on a screenshot."""
import os
import subprocess
import time

from sesja import (NIE_MOZNA_ZAPISAC, NIE_WYBRALES, POTWIERDZENIE, ZA_DUZA, ZLE_LEVELE, ZLY_MNOZNIK, ETYKIETY,
                   Porazka, hexu, przypadek, sprawdz)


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
    # Folders at all the hundred temporary names a press tries: none can be created.
    pid = int(s.kieruj("pid")[0].split()[1])
    zajete = ["tabela.txt.%d-%d.tmp" % (pid, k) for k in range(1, 101)]
    for nazwa in zajete:
        os.mkdir(os.path.join(s.folder, nazwa))
    sprawdz(s.nacisnij(1, "3", "10"), NIE_MOZNA_ZAPISAC, "message")
    sprawdz(s.plik(), b"stara tabela", "tabela.txt")
    sprawdz(sorted(os.listdir(s.folder)), sorted(zajete + ["tabela.txt"]), "files in the folder")
    for nazwa in zajete:
        sprawdz(os.listdir(os.path.join(s.folder, nazwa)), [], "folder " + nazwa)
        os.rmdir(os.path.join(s.folder, nazwa))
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
