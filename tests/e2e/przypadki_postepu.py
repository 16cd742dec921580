"""The window during a long press: the wait cursor over it, still drawn
while the table is written, deaf to a second click, and closed only once the
press has shown its message."""
import ctypes
import os
import subprocess
import time

from sesja import POTWIERDZENIE, Porazka, cp, hexu, przypadek, sprawdz, tekst_komunikatu

STARA = b"new LevelXP[2] = {0,1}"
# The table of 2147483647 zeros: 4.3 GB, some seconds of writing under Wine.
DLUGOSC_OGROMNEJ = 4312147189
OGROMNA = ["wybierz", 2, "pole", 1, hexu(cp("2147483646")), "pole", 2, hexu(cp("0"))]


def sprawdz_ogromna(sciezka):
    """Streams through the table of 2147483647 zeros: header and 236 entries,
    then lines of 250, the last ending in "0}"."""
    wpisy = 2147483647
    pierwsza = b"new LevelXP[2147483647] = {" + b"0," * 236
    pelne, reszta = divmod(wpisy - 236, 250)
    linia = b"\r\n" + b"0," * 250
    ostatnia = b"\r\n" + b"0," * (reszta - 1) + b"0}"
    sprawdz(os.path.getsize(sciezka), len(pierwsza) + pelne * len(linia) + len(ostatnia), "size of the huge table")
    paczka = 20000
    with open(sciezka, "rb") as f:
        sprawdz(f.read(len(pierwsza)), pierwsza, "first line of the huge table")
        wzor = linia * paczka
        zostalo = pelne
        while zostalo:
            ile = min(paczka, zostalo)
            if f.read(ile * len(linia)) != wzor[:ile * len(linia)]:
                raise Porazka("the huge table differs around line %d" % (pelne - zostalo))
            zostalo -= ile
        sprawdz(f.read(), ostatnia, "last line of the huge table")


class ObrazKursora(ctypes.Structure):
    """XFixesCursorImage."""
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def kursor_x(s):
    """The cursor the X server shows now, as its size, hot spot and pixels:
    what the user sees, whichever process set it. Wine gives each process
    handles of its own for the same stock cursor, so the handles tell nothing."""
    x11 = ctypes.CDLL("libX11.so.6")
    xfixes = ctypes.CDLL("libXfixes.so.3")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XFree.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(ObrazKursora)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    ekran = x11.XOpenDisplay(s.env["DISPLAY"].encode())
    if not ekran:
        raise Porazka("cannot open the X display")
    try:
        obraz = xfixes.XFixesGetCursorImage(ekran)
        if not obraz:
            raise Porazka("the X server gives no cursor image")
        o = obraz.contents
        wynik = (o.width, o.height, o.xhot, o.yhot, tuple(o.pixels[k] & 0xFFFFFFFF for k in range(o.width * o.height)))
        x11.XFree(obraz)
        return wynik
    finally:
        x11.XCloseDisplay(ekran)


def wzor_czekania(s):
    """The stock wait cursor as this Wine shows it, every frame of it (it
    turns): a window of the driver's with it as its class cursor, the mouse
    over it for 2 s from the moment the driver says it is up."""
    kierowca = s.wine(s.s.kierowca, "wzor_kursora", 2500, stdout=subprocess.PIPE)
    klatki = set()
    try:
        linia = kierowca.stdout.readline()
        if linia.rstrip(b"\r\n") != b"kursor":
            raise Porazka("the driver's wait cursor did not come up: %r" % linia)
        koniec = time.monotonic() + 2.0
        while time.monotonic() < koniec:
            klatki.add(kursor_x(s))
            time.sleep(0.005)
    finally:
        kierowca.communicate(timeout=60)
    return klatki


def kursor(s, czekanie, strzalka):
    """What the cursor is over the next second: czekanie once one frame of the
    wait cursor is seen, strzalka when every look gives the arrow."""
    obrazy = []
    for _ in range(40):
        obrazy.append(kursor_x(s))
        if obrazy[-1] in czekanie:
            return "czekanie"
        time.sleep(0.025)
    return "strzalka" if all(o == strzalka for o in obrazy) else "inny"


def zacznij_ogromna(s):
    """The reference cursors, then the press of the huge table, the mouse over the window."""
    czekanie = wzor_czekania(s)
    s.kieruj("mysz")
    strzalka = kursor_x(s)
    if strzalka in czekanie:
        raise Porazka("the wait cursor looks like the arrow here")
    s.kieruj(*OGROMNA, "nacisnij", "mysz")
    return czekanie, strzalka


@przypadek
def postep_dlugie_nacisniecie(s):
    s.zapisz(STARA)
    czekanie, strzalka = zacznij_ogromna(s)
    sprawdz(kursor(s, czekanie, strzalka), "czekanie", "the cursor over the window during the press")
    linie = s.kieruj("zaslon", "narysowane", 20000,
                     # A second press, of a small table, while the first one runs.
                     "pole", 1, hexu(cp("5")), "nacisnij",
                     # The first message must be the huge table's, once it is in place.
                     "pojawienie", 120000, "rozmiar", "tabela.txt", "komunikat", "cisza", 2000, "mysz", limit=1000)
    sprawdz(linie[0], "narysowane trwa", "the window drawn again while the table is written")
    # Made a block at a time, the huge table fits the window's memory: the
    # confirmation, never the memory message.
    sprawdz(tekst_komunikatu(linie[3]), POTWIERDZENIE, "the message of the huge table's press")
    sprawdz(linie[1:3], ["pojawil", "rozmiar %d" % DLUGOSC_OGROMNEJ],
            "the first message comes with the huge table in place: the second click started no press")
    sprawdz(linie[4], "cisza", "no second message")
    sprawdz(kursor(s, czekanie, strzalka), "strzalka", "the cursor once the press is over")
    sprawdz_ogromna(s.sciezka())
    os.remove(s.sciezka())
    # The window works as before.
    sprawdz(s.nacisnij(0, "3", "10"), POTWIERDZENIE, "the next press")
    sprawdz(s.plik(), b"new LevelXP[4] = {0,10,40,90}", "tabela.txt of the next press")


@przypadek
def postep_zamkniecie_w_trakcie(s):
    """Closing the window during the press: the press ends, shows its message,
    and then the window closes with exit code 0."""
    czekanie, strzalka = zacznij_ogromna(s)
    sprawdz(kursor(s, czekanie, strzalka), "czekanie", "the cursor during the press")
    linie = s.kieruj("zamknij", "komunikat", 120000, limit=1000)
    sprawdz(tekst_komunikatu(linie[0]), POTWIERDZENIE, "the message of the press closed meanwhile")
    sprawdz(s.program.wait(timeout=60), 0, "exit code of the window closed during its press")
    s.program = None
    sprawdz_ogromna(s.sciezka())
    os.remove(s.sciezka())
