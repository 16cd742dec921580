#!/usr/bin/env python3
"""The texts' catalogue (pl.po) made into the programs' own tables.

    katalog.py --po teksty/pl.po --cpp OUT.h       the C++ header of the table code
    katalog.py --po teksty/pl.po --js OUT.mjs      the page's module of texts
    katalog.py --po teksty/pl.po --sprawdz         only the checks

Every entry must have its name (msgctxt, once), its English (msgid) and its
Polish (msgstr), not be fuzzy, and put in the same pieces in both languages;
anything else stops the build with the entry's line. msgfmt --check has
looked at the file's syntax and header before this runs.

A name in capitals (ZA_DUZA) is a text of the table code's, with %s for its
pieces, for the C++ header. A name strona.<key> is one of the page's, with
{0}, {1} … for its pieces, for the page's module of texts: a plural entry
there is a noun's forms for one, a few and many, and strona.<key>.0, .1 …
make the list <key> of the words in their order.
"""
import argparse
import re
import sys

import polib

NAZWA = re.compile(r"^[A-Z][A-Z0-9_]*$")
NAZWA_STRONY = re.compile(r"^strona\.([A-Za-z][A-Za-z0-9]*)(?:\.(\d+))?$")
WSTAWKA_STRONY = re.compile(r"\{(\d)\}")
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
        strony = NAZWA_STRONY.match(w.msgctxt or "")
        if not w.msgctxt or not (NAZWA.match(w.msgctxt) or strony):
            bledy.append("%s: the text needs its name as msgctxt (A_NAME_LIKE_THIS, or strona.key)" % gdzie)
            continue
        if w.msgctxt in nazwy:
            bledy.append("%s: the name %s is taken" % (gdzie, w.msgctxt))
        nazwy.add(w.msgctxt)
        if w.msgid_plural:
            formy = [w.msgstr_plural.get(k, "") for k in range(3)]
            if not strony or strony.group(2) is not None:
                bledy.append("%s: %s: only the page's nouns have plural forms" % (gdzie, w.msgctxt))
            elif not all(formy) or len(w.msgstr_plural) != 3:
                bledy.append("%s: %s has not its three Polish forms" % (gdzie, w.msgctxt))
            if "fuzzy" in w.flags:
                bledy.append("%s: %s is marked fuzzy: its Polish is to be checked" % (gdzie, w.msgctxt))
            teksty.append((w.msgctxt, [w.msgid, w.msgid_plural, w.msgid_plural], formy))
            continue
        if "fuzzy" in w.flags:
            bledy.append("%s: %s is marked fuzzy: its Polish is to be checked" % (gdzie, w.msgctxt))
        if not w.msgid:
            bledy.append("%s: %s has no English" % (gdzie, w.msgctxt))
        if not w.msgstr:
            bledy.append("%s: %s has no Polish" % (gdzie, w.msgctxt))
        if strony:
            if sorted(WSTAWKA_STRONY.findall(w.msgid)) != sorted(WSTAWKA_STRONY.findall(w.msgstr)):
                bledy.append("%s: %s: the English and the Polish put in different {0}, {1} …"
                             % (gdzie, w.msgctxt))
        else:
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
    teksty = [t for t in teksty if NAZWA.match(t[0])]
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
    """The page's texts as web/jezyk.js takes them: TEKSTY.pl and TEKSTY.en,
    each key a string, or a list (a noun's forms, or words in order)."""
    import json
    jezyki = {"en": {}, "pl": {}}
    for nazwa, en, pl in teksty:
        m = NAZWA_STRONY.match(nazwa)
        if not m:
            continue
        klucz, numer = m.group(1), m.group(2)
        for jezyk, tekst in (("en", en), ("pl", pl)):
            if numer is None:
                jezyki[jezyk][klucz] = tekst
            else:
                lista = jezyki[jezyk].setdefault(klucz, [])
                if not isinstance(lista, list) or int(numer) != len(lista):
                    raise SystemExit("%s: the words of the list %s must come in order, .0 first" % (nazwa, klucz))
                lista.append(tekst)
    linie = [
        "// Made at build time by teksty/katalog.py from teksty/pl.po: edit the",
        "// catalogue, not this file. The page's own words in both languages (a",
        "// press's message is the module's own, in the language asked for). Plain",
        "// data: a text is a string in which {0}, {1} … stand for t()'s arguments,",
        "// or a list: a noun's forms for one, a few and many, or the formula's words.",
        "export const TEKSTY = {",
    ]
    for jezyk in ("pl", "en"):
        linie.append("    %s: {" % jezyk)
        for klucz, tekst in jezyki[jezyk].items():
            linie.append("        %s: %s," % (klucz, json.dumps(tekst, ensure_ascii=False)))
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
