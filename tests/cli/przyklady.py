#!/usr/bin/env python3
"""The README's examples of quorvel-cli, run as written, each from an empty
folder, with the program found on PATH as an installed one is: every example
block of README.md (its indented lines that run quorvel-cli or make a
folder, one after the other) must be one this file knows, and must end with
exit status 0, the files it names, and its output.

    przyklady.py --program PATH --readme README.md
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from przypadki import Porazka, sprawdz  # noqa: E402

# Each example, as the README writes it: what its folder holds afterwards
# (each file's first bytes) and the start of what it prints on standard output.
PRZYKLADY = {
    ("quorvel-cli -s normal -l 3 -m 10 -o -",): ({}, b"new LevelXP[4] = {0,50,200,450}"),
    ("mkdir -p qawno/include",
     "quorvel-cli -s normal -l 100 -m 3 -f include -o qawno/include/levels.inc"):
        ({"qawno/include/levels.inc": b"#if defined _quorvel_levels_included\r\n"}, b""),
    ("quorvel-cli -s fast -l 50 -m 10 -f csv -o curve.csv",): ({"curve.csv": b"level,xp,xp_to_next\r\n0,0,10\r\n"}, b""),
    ("quorvel-cli -s slow -l 1000 -m 2 -f json -o - | python3 -c 'import json,sys; "
     "print(json.load(sys.stdin)[\"xp\"][10])'",): ({}, b"2000\n"),
    ("mkdir -p qawno/include",
     "quorvel-cli -s normal -l 50 -m 10 -f include --name Police -o qawno/include/police.inc",
     "quorvel-cli -s slow -l 50 -m 2 -f include --name Robbery -o qawno/include/robbery.inc"):
        ({"qawno/include/police.inc": b"#if defined _quorvel_Police_levels\r\n",
          "qawno/include/robbery.inc": b"#if defined _quorvel_Robbery_levels\r\n"}, b""),
    ('quorvel-cli --values "0, 10, 50, 100, 250, 600, 1000, 7000" -o -   # new LevelXP[8] = '
     '{0,10,50,100,250,600,1000,7000}',): ({}, b"new LevelXP[8] = {0,10,50,100,250,600,1000,7000}"),
    ("mkdir -p include",
     "quorvel-cli -s slow -l 500 -m 7 -f include -o include/levels.inc || exit 1"):
        ({"include/levels.inc": b"#if defined _quorvel_levels_included\r\n"}, b""),
    ('quorvel-cli --curve "5*i^2*m" -l 3 -m 10 -o -          # "Normal Exp": new LevelXP[4] = {0,50,200,450}',
     'quorvel-cli --curve "1000000*(i/n)^2" -l 60 -f include -o levels.inc   # ends at exactly 1000000'):
        ({"levels.inc": b"#if defined _quorvel_levels_included\r\n"}, b"new LevelXP[4] = {0,50,200,450}"),
    ('quorvel-cli --curve "floor(sum(k, 1, i-1, floor(k + 300*2^(k/7)))/4)" -l 99 -o -   # {0,0,83,174,...,13034431}',
     'quorvel-cli --curve "if(i < 50, 10*i^2, 25000 + 900*(i-50))" -l 80 -o - >> curves.txt'):
        ({"curves.txt": b"new LevelXP[81] = {0,10,40,90,160,250,"}, b"new LevelXP[100] = {0,0,83,174,276,388,512,650,801,969,"),
}

# An example line: indented in a code block, running the program or making
# a folder for it. The usage lines (--speed with its words parted by |,
# --curve FORMULA, --values LIST) are not examples.
LINIA = re.compile(r"^ {4,6}((?:quorvel-cli|mkdir) .*)$")


def bloki(readme):
    """The README's example blocks: runs of example lines one after another."""
    wynik, blok = [], []
    with open(readme, encoding="utf-8") as f:
        for linia in f.read().splitlines():
            m = LINIA.match(linia)
            if m and not re.search(r"--speed \S*\|", m.group(1)) and "--curve FORMULA" not in m.group(1) and "--values LIST" not in m.group(1) and "--help" != m.group(1).split()[-1] \
                    and "--version" != m.group(1).split()[-1]:
                blok.append(m.group(1))
                continue
            if blok:
                wynik.append(tuple(blok))
            blok = []
    if blok:
        wynik.append(tuple(blok))
    return wynik


def pliki(folder):
    wynik = {}
    for korzen, _, nazwy in os.walk(folder):
        for nazwa in nazwy:
            sciezka = os.path.join(korzen, nazwa)
            with open(sciezka, "rb") as f:
                wynik[os.path.relpath(sciezka, folder)] = f.read()
    return wynik


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--program", required=True)
    p.add_argument("--readme", required=True)
    a = p.parse_args()
    # quorvel-cli on PATH, as an installed one is: a folder of its own with it alone.
    katalog_programu = tempfile.mkdtemp(prefix="quorvel-przyklady-bin-")
    try:
        os.symlink(os.path.abspath(a.program), os.path.join(katalog_programu, "quorvel-cli"))
        env = dict(os.environ, PATH=katalog_programu + os.pathsep + os.environ.get("PATH", ""))
        znalezione = bloki(a.readme)
        nieznane = [b for b in znalezione if b not in PRZYKLADY]
        if nieznane:
            raise Porazka("README.md has examples this test does not know: %r" % nieznane)
        brakujace = [b for b in PRZYKLADY if b not in znalezione]
        if brakujace:
            raise Porazka("examples no longer in README.md: %r" % brakujace)
        for blok in znalezione:
            oczekiwane, wyjscie = PRZYKLADY[blok]
            folder = tempfile.mkdtemp(prefix="quorvel-przyklad-")
            try:
                wynik = subprocess.run(["bash", "-e", "-c", "\n".join(blok)], cwd=folder, env=env,
                                       stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                       timeout=120)
                sprawdz(wynik.returncode, 0, "exit status of %r (%s)" % (blok, wynik.stderr.decode()))
                sprawdz(wynik.stdout[:len(wyjscie)], wyjscie, "standard output of %r" % (blok,))
                zapisane = pliki(folder)
                sprawdz(sorted(zapisane), sorted(oczekiwane), "files of %r" % (blok,))
                for nazwa, poczatek in oczekiwane.items():
                    sprawdz(zapisane[nazwa][:len(poczatek)], poczatek, "%s of %r" % (nazwa, blok))
            finally:
                shutil.rmtree(folder, ignore_errors=True)
            print("ok: " + " && ".join(blok))
    except Porazka as e:
        print("FAILED: %s" % e)
        return 1
    finally:
        shutil.rmtree(katalog_programu, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
