#!/usr/bin/env python3
"""The texts' catalogue: every text of teksty/pl.po has its name, its English
and its Polish and is not marked fuzzy; and each kind of broken catalogue
(a text without its Polish, fuzzy, a different number of %s, no name, a
syntax error, a format msgfmt rejects, a noun without its three Polish forms) stops the build's own steps, msgfmt
--check and katalog.py, with a message that says where.

    sprawdz_katalog.py --katalog teksty/pl.po --generator teksty/katalog.py --msgfmt MSGFMT
"""
import argparse
import os
import subprocess
import sys
import tempfile

import polib

TUTAJ = os.path.dirname(os.path.abspath(__file__))

# Each broken catalogue, and what the build says of it.
ZLAMANE = [
    ("bez_polskiego.po", "katalog", "BEZ_POLSKIEGO has no Polish"),
    ("niepewny.po", "katalog", "NIEPEWNY is marked fuzzy"),
    ("rozne_wstawki.po", "katalog", "ROZNE_WSTAWKI: the English and the Polish put in a different number of %s"),
    ("bez_nazwy.po", "katalog", "the text needs its name as msgctxt"),
    ("zlamany.po", "msgfmt", "zlamany.po:7"),
    ("zly_format.po", "msgfmt", "zly_format.po:8"),
    ("bez_formy.po", "katalog", "strona.pliki has not its three Polish forms"),
]


def krok(msgfmt, generator, po, cel):
    """The build's two steps on po; the first that fails, with its output."""
    wynik = subprocess.run([msgfmt, "--check", "-o", os.path.join(cel, "x.mo"), po], stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, text=True)
    if wynik.returncode != 0:
        return "msgfmt", wynik.stdout
    wynik = subprocess.run([sys.executable, generator, "--po", po, "--cpp", os.path.join(cel, "k.h"), "--js",
                            os.path.join(cel, "k.mjs")], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if wynik.returncode != 0:
        return "katalog", wynik.stdout
    return None, wynik.stdout


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--katalog", required=True)
    p.add_argument("--generator", required=True)
    p.add_argument("--msgfmt", required=True)
    a = p.parse_args()
    bledy = []
    wpisy = [w for w in polib.pofile(a.katalog) if not w.obsolete]
    if len(wpisy) < 10:
        bledy.append("only %d texts in %s" % (len(wpisy), a.katalog))
    for w in wpisy:
        polski = [w.msgstr_plural.get(k, "") for k in range(3)] if w.msgid_plural else [w.msgstr]
        angielski = [w.msgid, w.msgid_plural] if w.msgid_plural else [w.msgid]
        if not w.msgctxt or not all(t.strip() for t in polski + angielski) or "fuzzy" in w.flags:
            bledy.append("%s:%d: %r lacks a language, its name, or is fuzzy" % (a.katalog, w.linenum, w.msgid))
    with tempfile.TemporaryDirectory(prefix="quorvel-katalog-") as cel:
        ktory, wyjscie = krok(a.msgfmt, a.generator, a.katalog, cel)
        if ktory is not None:
            bledy.append("the catalogue itself fails %s: %s" % (ktory, wyjscie))
        for plik, oczekiwany, slowa in ZLAMANE:
            ktory, wyjscie = krok(a.msgfmt, a.generator, os.path.join(TUTAJ, plik), cel)
            if ktory != oczekiwany or slowa not in wyjscie:
                bledy.append("%s: expected %s to stop the build saying %r; %s said %r"
                             % (plik, oczekiwany, slowa, ktory or "nothing", wyjscie))
    for b in bledy:
        print(b)
    print("ok" if not bledy else "FAILED")
    return 1 if bledy else 0


if __name__ == "__main__":
    sys.exit(main())
