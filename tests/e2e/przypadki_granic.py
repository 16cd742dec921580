"""Input limits, end to end: the longest field texts, every byte in each
field and the largest table of each speed (the huge all-zero table is
przypadki_postepu's long press)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import krzywa_wzorcowa  # noqa: E402
from sesja import (POTWIERDZENIE, ZLE_LEVELE, ZLY_MNOZNIK, Porazka, cp, hexu, przypadek,
                   sprawdz)

STARA = b"new LevelXP[2] = {0,1}"


def tabela_wzorcowa(szybkosc, n, m):
    """The expected file of the window's list item szybkosc (1 the first), by
    the tests' one model of the table's text (krzywa_wzorcowa.py)."""
    return krzywa_wzorcowa.tabela_wzorcowa(krzywa_wzorcowa.szybkosci("okno")[szybkosc - 1]["slowo"], n, m)


def komunikaty(linie):
    """The texts of the boxes a run of 'szybko' steps read."""
    wynik = []
    for linia in linie:
        pola = linia.split()
        if pola[0] == "komunikat":
            sprawdz(pola[1], b"Hhihih".hex(), "message caption")
            wynik.append(bytes.fromhex(pola[2].replace("-", "")).decode("cp1250"))
    return wynik


@przypadek
def granice_pola_30000_znakow(s):
    przypadki = [
        ("0" * 29999 + "7", "1", POTWIERDZENIE, tabela_wzorcowa(1, 7, 1)),
        ("1", "0" * 29999 + "5", POTWIERDZENIE, b"new LevelXP[2] = {0,5}"),
        ("1" * 30000, "1", ZLE_LEVELE, None),
        ("x" + "0" * 29999, "1", ZLE_LEVELE, None),
        ("1", "5" + "0" * 29999, ZLY_MNOZNIK, None),
        ("1", "0" * 29999 + "-", ZLY_MNOZNIK, None),
    ]
    for poziomy, mnoznik, komunikat, plik in przypadki:
        s.zapisz(STARA)
        s.zapisz(poziomy.encode(), "pole1.txt")
        s.zapisz(mnoznik.encode(), "pole2.txt")
        opis = "%r... (%d) and %r... (%d)" % (poziomy[:3], len(poziomy), mnoznik[:3], len(mnoznik))
        sprawdz(s.komunikat("wybierz", 0, "pole", 1, "@pole1.txt", "pole", 2, "@pole2.txt", "nacisnij"),
                komunikat, "message for " + opis)
        sprawdz(s.plik(), plik or STARA, "tabela.txt for " + opis)
    for nazwa in ("pole1.txt", "pole2.txt"):
        os.remove(s.sciezka(nazwa))


@przypadek
def granice_kazdy_bajt_w_kazdym_polu(s):
    for pole, zly in ((1, ZLE_LEVELE), (2, ZLY_MNOZNIK)):
        kroki = ["wybierz", 0]
        for b in range(1, 256):
            tekst = bytes([b])
            kroki += ["pole", pole, tekst.hex(), "pole", 3 - pole, b"1".hex(), "nacisnij", "szybko"]
        odczytane = komunikaty(s.kieruj(*kroki, "cisza", 700, limit=600))
        oczekiwane = [POTWIERDZENIE if 0x30 <= b <= 0x39 else zly for b in range(1, 256)]
        if odczytane != oczekiwane:
            rozne = [(hex(b), o, z) for b, o, z in zip(range(1, 256), odczytane, oczekiwane) if o != z]
            raise Porazka("field %d: %d messages, wrong for %s" % (pole, len(odczytane), rozne[:5]))
    # The last byte pressed was 0xFF in the multiplier field, after the digit 9 as the one before it.
    sprawdz(s.plik(), b"new LevelXP[2] = {0,9}", "tabela.txt after the last accepted press")


@przypadek
def granice_najwieksze_tabele(s):
    for szybkosc, n in ((1, 46340), (2, 20724), (3, 1290)):
        sprawdz(s.nacisnij(szybkosc - 1, str(n), "1"), POTWIERDZENIE, "message for level %d" % n)
        sprawdz(s.plik(), tabela_wzorcowa(szybkosc, n, 1), "tabela.txt for level %d" % n)
