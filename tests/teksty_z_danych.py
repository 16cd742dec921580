"""The texts the tests expect, made the way the programs make them: from the
lists of speeds, forms and the formula's names and the words of the texts'
catalogue (teksty/pl.po, read with polib), in Polish ("pl") or English
("en"). The lists are the program's own tables, which the build writes out
(tests/tabele_programu.cpp) and a test's environment names in
QUORVEL_TABELE; one unit test (test_dane.cpp) holds those tables against the
facts of przypadki.json, so a new row of a table turns that test red and no
other, and the facts' row makes it green. Without QUORVEL_TABELE (a suite run
by hand) the lists are the facts'. What a speed or form means (its values,
its file) the tests take from the facts."""
import json
import os

import polib

TUTAJ = os.path.dirname(os.path.abspath(__file__))
DANE = json.load(open(os.path.join(TUTAJ, "przypadki.json"), encoding="utf-8"))
# Every row, as the program's tables hold them; each says which front ends
# offer it ("frontendy": "okno", "terminal", "strona").
WSZYSTKIE_SZYBKOSCI = DANE["szybkosci"]
WSZYSTKIE_FORMY = DANE["formy"]


def szybkosci(*frontendy):
    """The speeds that every front end named offers, in the table's order."""
    return [s for s in WSZYSTKIE_SZYBKOSCI if all(f in s["frontendy"] for f in frontendy)]


def formy(*frontendy):
    """The forms that every front end named offers, in the table's order."""
    return [f for f in WSZYSTKIE_FORMY if all(g in f["frontendy"] for g in frontendy)]


# What quorvel-cli offers, which these texts are about; the window's list
# is szybkosci("okno").
SZYBKOSCI = szybkosci("terminal")
FORMY = formy("terminal")
NAZWY_WZORU = DANE["nazwy_wzoru"]
KRZYWE = DANE["krzywe"]

KATALOG = {w.msgctxt: w for w in polib.pofile(os.path.join(TUTAJ, "..", "teksty", "pl.po"), wrapwidth=0)
           if w.msgctxt and not w.obsolete}


def _tabele_programu():
    """The program's tables as tabele_programu writes them, each form's
    description named as the catalogue names it (the facts' "opis")."""
    plik = os.environ.get("QUORVEL_TABELE")
    if not plik:
        return DANE
    with open(plik, encoding="utf-8") as f:
        tabele = json.load(f)
    po_angielsku = {w.msgid: nazwa for nazwa, w in KATALOG.items()}
    for f in tabele["formy"]:
        f["opis"] = po_angielsku[f.pop("opis_en")]
    return tabele


TABELE_PROGRAMU = _tabele_programu()
# What quorvel-cli lists in its texts: its words of speeds, its forms and the
# formula's names, in its tables' order.
SZYBKOSCI_TERMINALA = [s for s in TABELE_PROGRAMU["szybkosci"] if "terminal" in s["frontendy"]]
FORMY_TERMINALA = [f for f in TABELE_PROGRAMU["formy"] if "terminal" in f["frontendy"]]
NAZWY_WZORU_PROGRAMU = TABELE_PROGRAMU["nazwy_wzoru"]

# The help keeps to a terminal's 80 columns; its descriptions start at 32,
# the forms' table under --format has its name at 4, its file at 13 and what
# it is at 26 (terminal/argumenty.cpp).
SZEROKOSC_POMOCY = 80
WCIECIE_FORM = 4
KOLUMNA_PLIKU_FORMY = WCIECIE_FORM + 9
KOLUMNA_OPISU_FORMY = KOLUMNA_PLIKU_FORMY + 13


def tekst(nazwa, jezyk="pl"):
    """The catalogue's text of that name, as is (%s where a piece goes)."""
    w = KATALOG[nazwa]
    return w.msgstr if jezyk == "pl" else w.msgid


def wstaw(wzor, *kawalki):
    """The pieces in place of the %s, in order; %% a percent sign."""
    return wzor % kawalki


def wyliczenie(slowa, jezyk="pl", przed_ostatnim="ALBO"):
    """"fast, normal albo slow": commas, and the catalogue's "or" (or its
    text przed_ostatnim, "I" for "and") before the last."""
    if len(slowa) < 2:
        return "".join(slowa)
    return ", ".join(slowa[:-1]) + tekst(przed_ostatnim, jezyk) + slowa[-1]


def slowa_szybkosci():
    return [s["slowo"] for s in SZYBKOSCI_TERMINALA]


def nazwy_form():
    return [f["nazwa"] for f in FORMY_TERMINALA]


def nieznana_szybkosc(jezyk="pl"):
    """"nieznana szybkość (fast, normal albo slow)"."""
    return wstaw(tekst("NIEZNANA_SZYBKOSC", jezyk), wyliczenie(slowa_szybkosci(), jezyk))


def nieznana_nazwa(jezyk="pl"):
    """"nieznana nazwa (są i, n, m, floor, ...)": every name of the formula, in the program's order."""
    return wstaw(tekst("WZOR_NIEZNANA_NAZWA", jezyk), ", ".join(w["nazwa"] for w in NAZWY_WZORU_PROGRAMU))


def funkcje_wedlug_wartosci(nazwa, od, jezyk="pl"):
    """WZOR_BRAK_PRZECINKA (od 2) or WZOR_ZA_WIELE_ARGUMENTOW (od 1): the
    functions of od values and more, grouped by how many values each takes,
    from the fewest: "min, max, log i mod biorą dwie wartości, if trzy, sum cztery"."""
    grupy = []
    for a in sorted({w["argumenty"] for w in NAZWY_WZORU_PROGRAMU if w["argumenty"] >= od}):
        grupy.append((wyliczenie([w["nazwa"] for w in NAZWY_WZORU_PROGRAMU if w["argumenty"] == a], jezyk, "I"),
                      tekst("LICZBA_WARTOSCI_%d" % a, jezyk)))
    dalsze = "".join(wstaw(tekst("WZOR_DALSZE_FUNKCJE", jezyk), *g) for g in grupy[1:])
    return wstaw(tekst(nazwa, jezyk), grupy[0][0], grupy[0][1], dalsze)


def nieznany_format(jezyk="pl"):
    """"nieznany format (pawn, include, csv albo json)"."""
    return wstaw(tekst("NIEZNANY_FORMAT", jezyk), wyliczenie(nazwy_form(), jezyk))


def zawin(poczatek, slowa, wciecie):
    """poczatek, then the words, a line broken before a word that would pass
    the 80 columns; a line after the first starts at column wciecie."""
    wynik, linia, bez_slowa = "", poczatek, True
    for slowo in slowa:
        if not bez_slowa and len(linia) + 1 + len(slowo) > SZEROKOSC_POMOCY:
            wynik += linia + "\n"
            linia, bez_slowa = " " * wciecie, True
        if not bez_slowa or (linia and not linia.endswith(" ")):
            linia += " "
        linia += slowo
        bez_slowa = False
    return wynik + linia + "\n"


def linie_uzycia(jezyk="pl"):
    """The usage, broken only between one option and the next."""
    poczatek = tekst("UZYCIE", jezyk) + " quorvel-cli"
    return zawin(poczatek, [
        "--speed " + "|".join(slowa_szybkosci()) + "|--curve " + tekst("WZOR", jezyk) + "|--values " + tekst("LISTA", jezyk),
        "--levels N",
        "--multiplier M",
        "[--format " + "|".join(nazwy_form()) + "]",
        "[--name " + tekst("NAZWA", jezyk) + "]",
        "[--output " + tekst("PLIK", jezyk) + "]",
    ], len(poczatek) + 1)


def uzycie(jezyk="pl"):
    """The short usage a usage error ends with: the usage and "More: quorvel-cli --help"."""
    return linie_uzycia(jezyk) + tekst("WIECEJ", jezyk) + "\n"


def blad_uzycia(opis, argument, jezyk="pl"):
    """What a usage error prints: the program, what is wrong, the argument, the short usage."""
    return "quorvel-cli: %s: %s\n" % (opis, argument) + uzycie(jezyk)


def tabela_form(jezyk="pl"):
    """The lines of the help's forms' table: each form's name, default file and what it is."""
    wynik = ""
    for f in FORMY_TERMINALA:
        linia = (" " * WCIECIE_FORM + f["nazwa"]).ljust(KOLUMNA_PLIKU_FORMY) + f["plik"]
        wynik += zawin(linia.ljust(KOLUMNA_OPISU_FORMY), tekst(f["opis"], jezyk).split(), KOLUMNA_OPISU_FORMY)
    return wynik


# ---------------------------------------------------------------------------
# The fields' checks: the speed's word (None: none chosen), the fields as
# typed and the press's outcome, by the name the program gives it
# (NAZWY_WYNIKOW); a refusal's message is the catalogue's text of that name.

SPRAWDZENIA_POL = DANE["sprawdzenia_pol"]


def tekst_pola(pole):
    """A field's text: a string, or pieces one after another, each a string
    or [a string, how many times]."""
    if isinstance(pole, str):
        return pole
    return "".join(k if isinstance(k, str) else k[0] * k[1] for k in pole)


def argumenty_sprawdzenia(w):
    """quorvel-cli's arguments for a field check: the speed, if any, then both fields."""
    return (["-s", w["szybkosc"]] if w["szybkosc"] else []) + ["-l", tekst_pola(w["poziomy"]),
                                                               "-m", tekst_pola(w["mnoznik"])]


def za_duza(slowo, m, jezyk="pl"):
    """A speed's too-large refusal as quorvel-cli and the page give it: the
    first level whose value is past a Pawn cell, and that value (the model's,
    krzywa_wzorcowa.py). The window says the plain ZA_DUZA."""
    import krzywa_wzorcowa
    poziom = krzywa_wzorcowa.najwiekszy_poziom(slowo, m) + 1
    return tekst("KRZYWA_ZA_DUZA", jezyk) % (poziom, krzywa_wzorcowa.wartosc_szybkosci(slowo, poziom, m))


def odmowa_sprawdzenia(w, jezyk="pl"):
    """The message of a field check's refusal, as quorvel-cli prints it."""
    if w["wynik"] == "ZA_DUZA":
        return za_duza(w["szybkosc"], liczba_pola(w["mnoznik"]), jezyk) + "\n"
    return tekst(w["wynik"], jezyk) + "\n"


def liczba_pola(pole):
    """The number a field of digits stands for (empty: 0), however many zeros lead."""
    return int(tekst_pola(pole).lstrip("0") or "0")
