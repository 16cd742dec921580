#!/usr/bin/env python3
"""The texts' catalogue (pl.po) made into the programs' own tables.

    katalog.py --po teksty/pl.po --cpp OUT.h       the C++ header of the table code
    katalog.py --po teksty/pl.po --js OUT.mjs      the page's module of texts
    katalog.py --po teksty/pl.po --sprawdz         only the checks

Every entry must have its name (msgctxt, a C identifier, once), its English
(msgid) and its Polish (msgstr), not be fuzzy, and put in the same number of
%s in both languages; anything else stops the build with the entry's line.
msgfmt --check has looked at the file's syntax and header before this runs.
"""
import argparse
import re
import sys

import polib

NAZWA = re.compile(r"^[A-Z][A-Z0-9_]*$")
# %s and %% only: the programs put their pieces in by order.
WSTAWKA = re.compile(r"%(.)")


def wstawki(tekst, gdzie):
    ile = 0
    for m in WSTAWKA.finditer(tekst):
        if m.group(1) == "s":
            ile += 1
        elif m.group(1) != "%":
            raise ValueError("%s: only %%s and %%%% may stand in a text, not %%%s" % (gdzie, m.group(1)))
    if tekst.replace("%%", "").endswith("%"):
        raise ValueError("%s: a lone %% at the end" % gdzie)
    return ile


def wczytaj(sciezka):
    po = polib.pofile(sciezka, wrapwidth=0)
    bledy = []
    teksty = []
    nazwy = set()
    for w in po:
        gdzie = "%s:%d" % (sciezka, w.linenum)
        if w.obsolete:
            continue
        if not w.msgctxt or not NAZWA.match(w.msgctxt):
            bledy.append("%s: the text needs its name as msgctxt (A_NAME_LIKE_THIS)" % gdzie)
            continue
        if w.msgctxt in nazwy:
            bledy.append("%s: the name %s is taken" % (gdzie, w.msgctxt))
        nazwy.add(w.msgctxt)
        if w.msgid_plural:
            bledy.append("%s: %s: plural forms are not taken" % (gdzie, w.msgctxt))
        if "fuzzy" in w.flags:
            bledy.append("%s: %s is marked fuzzy: its Polish is to be checked" % (gdzie, w.msgctxt))
        if not w.msgid:
            bledy.append("%s: %s has no English" % (gdzie, w.msgctxt))
        if not w.msgstr:
            bledy.append("%s: %s has no Polish" % (gdzie, w.msgctxt))
        try:
            if wstawki(w.msgid, gdzie) != wstawki(w.msgstr, gdzie):
                bledy.append("%s: %s: the English and the Polish put in a different number of %%s"
                             % (gdzie, w.msgctxt))
        except ValueError as e:
            bledy.append(str(e))
        teksty.append((w.msgctxt, w.msgid, w.msgstr))
    if not teksty:
        bledy.append("%s: no texts" % sciezka)
    if bledy:
        raise SystemExit("\n".join(bledy))
    return teksty


def literal_cpp(tekst):
    """A C++ string literal of the UTF-8 bytes: ASCII as it is, every other
    byte as a three-digit octal escape, which no following digit can lengthen."""
    wynik = []
    for b in tekst.encode("utf-8"):
        c = chr(b)
        if c == "\\":
            wynik.append("\\\\")
        elif c == '"':
            wynik.append('\\"')
        elif c == "\n":
            wynik.append("\\n")
        elif c == "?":
            wynik.append("\\?")  # no trigraph
        elif 0x20 <= b < 0x7F:
            wynik.append(c)
        else:
            wynik.append("\\%03o" % b)
    return '"' + "".join(wynik) + '"'


def naglowek_cpp(teksty):
    linie = [
        "// Made at build time by teksty/katalog.py from teksty/pl.po: edit the",
        "// catalogue, not this file.",
        "#ifndef QUORVEL_KATALOG_TEKSTOW_H",
        "#define QUORVEL_KATALOG_TEKSTOW_H",
        "",
        "// Each text of the catalogue by its name.",
        "enum Tekst {",
    ]
    linie += ["    TEKST_%s," % n for n, _, _ in teksty]
    linie += [
        "};",
        "inline constexpr int ILE_TEKSTOW = %d;" % len(teksty),
        "",
        "// The catalogue's languages: English first, as its msgids are.",
        "enum Jezyk { JEZYK_EN, JEZYK_PL };",
        "inline constexpr int ILE_JEZYKOW = 2;",
        "",
        "// Each text in each language, UTF-8, as arrays a compile-time conversion can take.",
        "namespace katalog {",
    ]
    for n, en, pl in teksty:
        linie.append("inline constexpr char EN_%s[] = %s;" % (n, literal_cpp(en)))
        linie.append("inline constexpr char PL_%s[] = %s;" % (n, literal_cpp(pl)))
    linie += [
        "} // namespace katalog",
        "",
        "inline constexpr const char* const TEKSTY[ILE_JEZYKOW][ILE_TEKSTOW] = {",
        "    {" + ", ".join("katalog::EN_%s" % n for n, _, _ in teksty) + "},",
        "    {" + ", ".join("katalog::PL_%s" % n for n, _, _ in teksty) + "},",
        "};",
        "",
        "#endif",
        "",
    ]
    return "\n".join(linie)


def modul_js(teksty):
    import json
    linie = [
        "// Made at build time by teksty/katalog.py from teksty/pl.po: edit the",
        "// catalogue, not this file. Each text by its name, in each language.",
        "export const KATALOG = {",
    ]
    for jezyk, k in (("en", 1), ("pl", 2)):
        linie.append("    %s: {" % jezyk)
        for t in teksty:
            linie.append("        %s: %s," % (t[0], json.dumps(t[k], ensure_ascii=False)))
        linie.append("    },")
    linie += ["};", ""]
    return "\n".join(linie)


def zapisz(sciezka, tekst):
    # Unchanged output keeps its time, so nothing rebuilds for nothing.
    try:
        with open(sciezka, encoding="utf-8") as f:
            if f.read() == tekst:
                return
    except FileNotFoundError:
        pass
    with open(sciezka, "w", encoding="utf-8", newline="\n") as f:
        f.write(tekst)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--po", required=True)
    p.add_argument("--cpp")
    p.add_argument("--js")
    p.add_argument("--sprawdz", action="store_true")
    a = p.parse_args()
    teksty = wczytaj(a.po)
    if a.cpp:
        zapisz(a.cpp, naglowek_cpp(teksty))
    if a.js:
        zapisz(a.js, modul_js(teksty))
    return 0


if __name__ == "__main__":
    sys.exit(main())
