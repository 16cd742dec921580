#!/usr/bin/env python3
"""End-to-end tests of the real quorvel.exe under Xvfb and Wine.

Each case starts its own Xvfb, runs quorvel.exe with a fresh empty folder as
its current directory, works the window through kierowca.exe (and, in some
cases, through real X input from xdotool), and checks what a user sees: the
message boxes, the bytes of tabela.txt and the exit code.

    e2e.py --przygotuj         make the Wine prefix (once per test run)
    e2e.py --lista             list the cases
    e2e.py CASE                run one case
"""
import argparse
import os
import sys

import przypadki_awarii  # noqa: F401  (the modules register their cases)
import przypadki_cli  # noqa: F401
import przypadki_granic  # noqa: F401
import przypadki_komunikatow  # noqa: F401
import przypadki_lepkie  # noqa: F401
import przypadki_okna  # noqa: F401
import przypadki_postepu  # noqa: F401
import przypadki_stron_kodowych  # noqa: F401
import przypadki_wyjsc  # noqa: F401
import przypadki_zapisu  # noqa: F401
from sesja import PRZYPADKI, TUTAJ, Sesja, Srodowisko, przygotuj, sprawdz, uruchom_wszystkie


def uruchom_przypadek(srodowisko, nazwa):
    funkcja, opcje = PRZYPADKI[nazwa]
    if opcje.get("nieuprzywilejowany"):
        srodowisko = srodowisko.nieuprzywilejowane()
    s = Sesja(srodowisko, tmpfs=opcje.get("tmpfs"))
    try:
        if opcje.get("uruchom", True):
            s.uruchom()
        funkcja(s)
        if s.program is not None:  # a case of uruchom=False may never start the window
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
    return uruchom_wszystkie(a.przypadki or list(PRZYPADKI), lambda nazwa: uruchom_przypadek(srodowisko, nazwa))


if __name__ == "__main__":
    sys.exit(main())
