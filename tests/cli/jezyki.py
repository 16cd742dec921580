#!/usr/bin/env python3
"""quorvel-cli in the user's language: every outcome's message, the usage
errors and --help, run under each setting of the environment a user may
have, in a fresh folder each, with the exact text expected in English and in
Polish, and the exit status the same in both. The texts are written out here
as the user reads them, not taken from the program or its catalogue.

    jezyki.py --program PATH --lista      list the cases
    jezyki.py --program PATH CASE...      run cases (77: all skipped)
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import teksty_z_danych as dane  # noqa: E402
from przypadki import Pominiety, Porazka, sprawdz, uruchom_wszystkie  # noqa: E402

# The settings of the four cases the user's language is decided by, and the
# language each gives; nothing else of the locale's variables is set.
SRODOWISKA = {
    "c": ({"LC_ALL": "C"}, "en"),
    "en_us": ({"LANG": "en_US.UTF-8"}, "en"),
    "pl_pl": ({"LANG": "pl_PL.UTF-8"}, "pl"),
    "language_pl": ({"LANGUAGE": "pl", "LANG": "en_US.UTF-8"}, "pl"),
}

# gettext's order: LANGUAGE first, unless the locale is C; the locale from
# LC_ALL, then LC_MESSAGES, then LANG.
REGULY = [
    ({}, "en"),
    ({"LANG": "POSIX"}, "en"),
    ({"LANGUAGE": "pl", "LC_ALL": "C"}, "en"),
    ({"LANGUAGE": "pl", "LANG": "C"}, "en"),
    ({"LC_ALL": "en_US.UTF-8", "LANG": "pl_PL.UTF-8"}, "en"),
    ({"LC_ALL": "pl_PL.UTF-8", "LANG": "en_US.UTF-8"}, "pl"),
    ({"LC_MESSAGES": "pl_PL.UTF-8", "LANG": "en_US.UTF-8"}, "pl"),
    ({"LC_MESSAGES": "en_US.UTF-8", "LANG": "pl_PL.UTF-8"}, "en"),
    # LC_ALL over LC_MESSAGES, either way round.
    ({"LC_ALL": "en_US.UTF-8", "LC_MESSAGES": "pl_PL.UTF-8"}, "en"),
    ({"LC_ALL": "pl_PL.UTF-8", "LC_MESSAGES": "en_US.UTF-8", "LANG": "en_US.UTF-8"}, "pl"),
    # POSIX is the C locale by its other name: LANGUAGE is not read there either.
    ({"LANGUAGE": "pl", "LC_ALL": "POSIX"}, "en"),
    ({"LANGUAGE": "pl", "LC_MESSAGES": "POSIX", "LANG": "pl_PL.UTF-8"}, "en"),
    # A variable set but empty counts as unset: the next one decides.
    ({"LC_ALL": "", "LANG": "pl_PL.UTF-8"}, "pl"),
    ({"LC_ALL": "", "LC_MESSAGES": "", "LANG": "pl_PL.UTF-8"}, "pl"),
    ({"LC_MESSAGES": "", "LANG": "pl_PL.UTF-8"}, "pl"),
    ({"LANGUAGE": "pl", "LANG": ""}, "en"),
    ({"LANGUAGE": "", "LANG": "pl_PL.UTF-8"}, "pl"),
    ({"LANGUAGE": "en", "LANG": "pl_PL.UTF-8"}, "en"),
    ({"LANGUAGE": "de:fr:pl", "LANG": "en_US.UTF-8"}, "pl"),
    ({"LANGUAGE": "pl_PL:en", "LANG": "en_US.UTF-8"}, "pl"),
    # A list of languages none of which has a catalogue leaves the texts
    # untranslated, as gettext does: the locale's own language is no entry.
    ({"LANGUAGE": "de", "LANG": "pl_PL.UTF-8"}, "en"),
    ({"LANGUAGE": "xx:de_AT", "LC_ALL": "pl_PL.UTF-8"}, "en"),
    ({"LANG": "pl_PL"}, "pl"),
    ({"LANG": "pl"}, "pl"),
    ({"LANG": "pl.UTF-8"}, "pl"),
    ({"LANG": "pl@euro"}, "pl"),
    ({"LANGUAGE": "de:pl@euro", "LANG": "en_US.UTF-8"}, "pl"),
    ({"LANG": "de_DE.UTF-8"}, "en"),
    ({"LANG": "plx_XX.UTF-8"}, "en"),
]

UZYCIE = {"en": dane.uzycie("en"), "pl": dane.uzycie("pl")}

# Each outcome: the arguments, what the folder holds first, the exit status,
# and the message in each language ({folder}: the case's folder, as the
# system names it).
WYNIKI = [
    ("bez_argumentow", [], {}, 1, {
        "en": "You have not chosen a levelling speed!\nMore: quorvel-cli --help\n",
        "pl": "Nie wybrałeś rodzaju gry!\nWięcej: quorvel-cli --help\n"}),
    ("bez_szybkosci", ["-l", "3"], {}, 1, {
        "en": "You have not chosen a levelling speed!\n",
        "pl": "Nie wybrałeś rodzaju gry!\n"}),
    ("zle_poziomy", ["-s", "fast", "-l", "3a", "-m", "0"], {}, 1, {
        "en": "The number of levels is not valid\n",
        "pl": "Nie poprawna ilosc leveli\n"}),
    ("zly_mnoznik", ["-s", "fast", "-l", "3", "-m", "-3"], {}, 1, {
        "en": "The multiplier is not valid\n",
        "pl": "Mnożnik jest do niczego\n"}),
    ("za_duza", ["-s", "fast", "-l", "46341", "-m", "1"], {}, 1, {
        "en": "The table is too large: its values exceed 2147483647 (level 46341: 2147488281)\n",
        "pl": "Tabela jest za duża: wartości przekraczają 2147483647 (poziom 46341: 2147488281)\n"}),
    ("za_duza_dla_formy", ["-s", "fast", "-l", "536870911", "-m", "0", "-f", "include"], {}, 1, {
        "en": "The table is too large for the Pawn compiler: at most 536870910 levels\n",
        "pl": "Tabela jest za duża dla kompilatora Pawn: najwyżej 536870910 poziomów\n"}),
    ("krzywa_bez_wartosci", ["--curve", "1/(i-2)^0.5", "-l", "5"], {}, 1, {
        "en": "The curve has no value at level 0, where the table starts (a division by zero or a negative number to a fractional power): if(i == 0, 0, ...) or max(1, i) in place of i gives it one\n",
        "pl": "Krzywa nie ma wartości na poziomie 0, od którego zaczyna się tabela (dzielenie przez zero albo liczba ujemna do potęgi ułamkowej): if(i == 0, 0, ...) albo max(1, i) w miejsce i daje jej wartość\n"}),
    ("krzywa_nieobliczalna", ["--curve", "10^6000 + i - 10^6000", "-l", "5"], {}, 1, {
        "en": "The curve cannot be worked out at level 1: its value there needs more precision than the program works at\n",
        "pl": "Krzywej nie da się obliczyć na poziomie 1: jej wartość wymaga tam większej dokładności, niż program liczy\n"}),
    ("krzywa_ujemna", ["--curve", "i^2 - 2^70", "-l", "5"], {}, 1, {
        "en": "The curve goes below 0 at level 0: under -9223372036854775808\n",
        "pl": "Krzywa schodzi poniżej 0 na poziomie 0: poniżej -9223372036854775808\n"}),
    ("krzywa_za_duza", ["--curve", "i*2^30", "-l", "5"], {}, 1, {
        "en": "The table is too large: its values exceed 2147483647 (level 2: 2147483648)\n",
        "pl": "Tabela jest za duża: wartości przekraczają 2147483647 (poziom 2: 2147483648)\n"}),
    ("krzywa_maleje", ["--curve", "1000 - i", "-l", "5"], {}, 1, {
        "en": "The curve falls at level 1: 999 after 1000\n",
        "pl": "Krzywa maleje na poziomie 1: 999 po 1000\n"}),
    ("zapisana", ["-s", "fast", "-l", "3", "-m", "0"], {}, 0, {
        "en": "Table generated: {folder}/tabela.txt\n",
        "pl": "Tabela wygenerowana: {folder}/tabela.txt\n"}),
    ("zapisana_gdzie_indziej", ["-s", "fast", "-l", "3", "-f", "include", "-o", "gm/../gm/levels.inc", "-m", "0"],
     {"gm/": None}, 0, {
         "en": "Table generated: {folder}/gm/levels.inc\n",
         "pl": "Tabela wygenerowana: {folder}/gm/levels.inc\n"}),
    ("na_wyjscie", ["-s", "fast", "-l", "3", "-o", "-", "-m", "0"], {}, 0, {
        "en": "Table written to standard output\n",
        "pl": "Tabela wygenerowana na standardowe wyjście\n"}),
    ("brak_folderu", ["-s", "fast", "-l", "3", "-o", "gamemodes/include/levels.inc", "-m", "0"], {}, 1, {
        "en": "The file gamemodes/include/levels.inc could not be written: No such file or directory\n",
        "pl": "Nie można zapisać pliku gamemodes/include/levels.inc: Nie ma takiego pliku ani katalogu\n"}),
    ("folder_jako_plik", ["-s", "fast", "-l", "3", "-o", "gm", "-m", "0"], {"gm/": None}, 1, {
        "en": "The file gm could not be written: Is a directory\n",
        "pl": "Nie można zapisać pliku gm: Jest katalogiem\n"}),
    ("pelne_urzadzenie", ["-s", "fast", "-l", "3", "-o", "full", "-m", "0"], {"full": "<full>"}, 1, {
        "en": "The file full could not be written: No space left on device\n",
        "pl": "Nie można zapisać pliku full: Brak miejsca na urządzeniu\n"}),
    ("zamkniety_potok", ["-s", "fast", "-l", "3", "-o", "-", "-m", "0"], {"<potok>": None}, 1, {
        "en": "The table could not be written to standard output: Broken pipe\n",
        "pl": "Nie można zapisać tabeli na standardowe wyjście: Przerwany potok\n"}),
    ("nieznana_opcja", ["--bla"], {}, 2, {
        "en": "quorvel-cli: unknown option: --bla\n" + UZYCIE["en"],
        "pl": "quorvel-cli: nieznana opcja: --bla\n" + UZYCIE["pl"]}),
    ("nieznana_szybkosc", ["-s", "quick"], {}, 2, {
        "en": "quorvel-cli: %s: quick\n" % dane.nieznana_szybkosc("en") + UZYCIE["en"],
        "pl": "quorvel-cli: %s: quick\n" % dane.nieznana_szybkosc("pl") + UZYCIE["pl"]}),
    ("nieznany_format", ["-f", "xml"], {}, 2, {
        "en": "quorvel-cli: %s: xml\n" % dane.nieznany_format("en") + UZYCIE["en"],
        "pl": "quorvel-cli: %s: xml\n" % dane.nieznany_format("pl") + UZYCIE["pl"]}),
    ("wartosc_pomocy", ["--help=x"], {}, 2, {
        "en": "quorvel-cli: the option takes no value: --help=x\n" + UZYCIE["en"],
        "pl": "quorvel-cli: opcja nie przyjmuje wartości: --help=x\n" + UZYCIE["pl"]}),
    ("bez_wartosci", ["-s"], {}, 2, {
        "en": "quorvel-cli: the option needs a value: -s\n" + UZYCIE["en"],
        "pl": "quorvel-cli: opcja wymaga wartości: -s\n" + UZYCIE["pl"]}),
    ("dwa_razy", ["-l", "1", "-l", "2"], {}, 2, {
        "en": "quorvel-cli: the option is given twice: -l\n" + UZYCIE["en"],
        "pl": "quorvel-cli: opcja podana dwa razy: -l\n" + UZYCIE["pl"]}),
    ("brak_poziomow", ["-s", "fast", "-m", "1"], {}, 2, {
        "en": "quorvel-cli: missing option: --levels\n" + UZYCIE["en"],
        "pl": "quorvel-cli: brak opcji: --levels\n" + UZYCIE["pl"]}),
    ("brak_mnoznika", ["--curve", "m*i", "-l", "3"], {}, 2, {
        "en": "quorvel-cli: missing option: --multiplier\n" + UZYCIE["en"],
        "pl": "quorvel-cli: brak opcji: --multiplier\n" + UZYCIE["pl"]}),
    ("zly_wzor", ["--curve", "5*i^2*"], {}, 2, {
        "en": "quorvel-cli: error in the formula at character 7: a number, variable, function or parenthesis is "
              "missing\n  5*i^2*\n        ^\nMore: quorvel-cli --help\n",
        "pl": "quorvel-cli: błąd we wzorze przy znaku 7: brak liczby, zmiennej, funkcji albo nawiasu\n"
              "  5*i^2*\n        ^\nWięcej: quorvel-cli --help\n"}),
    ("szybkosc_i_krzywa", ["--curve", "i", "-s", "fast"], {}, 2, {
        "en": "quorvel-cli: --speed or --curve, not both: -s\n" + UZYCIE["en"],
        "pl": "quorvel-cli: --speed albo --curve, nie obie: -s\n" + UZYCIE["pl"]}),
    ("nadmiarowy", ["fast"], {}, 2, {
        "en": "quorvel-cli: unexpected argument: fast\n" + UZYCIE["en"],
        "pl": "quorvel-cli: nadmiarowy argument: fast\n" + UZYCIE["pl"]}),
]

# Lines --help must hold, each whole, in each language: the usage, what the
# program does, an option, every form in a line of its own, and the exit
# statuses.
POMOC = {
    "en": dane.linie_uzycia("en").splitlines() + dane.tabela_form("en").splitlines() + [
        "       quorvel-cli --help",
        "Writes the experience points table of levels 0 to N, in one of the forms",
        "  -l, --levels N                the highest level: digits only, at most",
        "                                2147483646 (empty: 0)",
        "  -f, --format FORMAT           the table's form (default pawn), one of:",
        "  -o, --output FILE             the table's file, by default the form's own in",
        "Exit status: 0 the table written, 1 any other message, 2 a usage error.",
    ],
    "pl": dane.linie_uzycia("pl").splitlines() + dane.tabela_form("pl").splitlines() + [
        "        quorvel-cli --help",
        "Zapisuje tabelę punktów doświadczenia poziomów od 0 do N w jednej z postaci",
        "  -l, --levels N                najwyższy poziom: same cyfry, najwyżej",
        "  -f, --format FORMAT           postać tabeli (domyślnie pawn), jedna z:",
        "  -o, --output PLIK             plik tabeli, domyślnie ten postaci w bieżącym",
        "Kod wyjścia: 0 tabela zapisana, 1 każdy inny komunikat, 2 błąd użycia.",
    ],
}

# What --help keeps to in every language: a terminal's 80 columns.
SZEROKOSC_POMOCY = 80


def srodowisko(ustawienia):
    """The process's environment without any of the locale's variables, then ustawienia."""
    env = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LANG") and not k.startswith("LC_")}
    env.update(ustawienia)
    return env


def sprawdz_lokalizacje(ustawienia):
    """The tests need the locales they name: install-deps.sh makes them."""
    for nazwa in set(ustawienia.values()) - {"C", "POSIX", "pl", "en", "de", "de:fr:pl", "pl_PL:en", "pl_PL",
                                             "de_DE.UTF-8", "plx_XX.UTF-8"}:
        wynik = subprocess.run(["locale", "charmap"], env=dict(srodowisko({}), LC_ALL=nazwa),
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        if wynik.stdout.strip() != "UTF-8" or wynik.stderr:
            raise Pominiety("the locale %s is not there (scripts/install-deps.sh makes it)" % nazwa)


def uruchom(program, argumenty, ustawienia, przed):
    folder = tempfile.mkdtemp(prefix="quorvel-jezyk-")
    try:
        stdout = subprocess.PIPE
        potok = None
        for sciezka in przed:
            if sciezka == "<potok>":
                # Standard output a pipe whose reader has gone.
                odczyt, potok = os.pipe()
                os.close(odczyt)
                stdout = potok
            elif sciezka.endswith("/"):
                os.mkdir(os.path.join(folder, sciezka))
            elif przed[sciezka] == "<full>":
                # The case's own /dev/full (1, 7), never the system's.
                if os.geteuid() != 0:
                    raise Pominiety("only root may make the case's own /dev/full")
                os.mknod(os.path.join(folder, sciezka), 0o666 | 0o020000, os.makedev(1, 7))
        try:
            wynik = subprocess.run([program] + argumenty, cwd=folder, stdin=subprocess.DEVNULL, stdout=stdout,
                                   stderr=subprocess.PIPE, env=srodowisko(ustawienia), timeout=120)
        finally:
            if potok is not None:
                os.close(potok)
        return wynik.returncode, wynik.stdout or b"", wynik.stderr.decode("utf-8"), os.path.realpath(folder)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def sprawdz_pomoc(program, ustawienia, jezyk, co):
    kod, wyjscie, bledy, _ = uruchom(program, ["--help"], ustawienia, {})
    sprawdz((kod, bledy), (0, ""), co + ": --help's exit status and standard error")
    linie = wyjscie.decode("utf-8").split("\n")
    for linia in POMOC[jezyk]:
        if linia not in linie:
            raise Porazka("%s: --help has no line %r:\n%s" % (co, linia, wyjscie.decode("utf-8")))
    for linia in linie:
        if len(linia) > SZEROKOSC_POMOCY:
            raise Porazka("%s: --help's line past %d columns: %r" % (co, SZEROKOSC_POMOCY, linia))


def przypadek_srodowiska(program, nazwa):
    ustawienia, jezyk = SRODOWISKA[nazwa]
    sprawdz_lokalizacje(ustawienia)
    for wynik, argumenty, przed, kod, komunikaty in WYNIKI:
        co = "%s under %s" % (wynik, " ".join("%s=%s" % kv for kv in ustawienia.items()))
        try:
            kod_, _, bledy, folder = uruchom(program, argumenty, ustawienia, przed)
        except Pominiety as e:
            print("skipped %s: %s" % (co, e))
            continue
        sprawdz((kod_, bledy), (kod, komunikaty[jezyk].replace("{folder}", folder)), co)
    sprawdz_pomoc(program, ustawienia, jezyk, nazwa)


def przypadek_regul(program):
    sprawdz_lokalizacje({"a": "en_US.UTF-8", "b": "pl_PL.UTF-8"})
    komunikaty = dict(WYNIKI[1][4])
    for ustawienia, jezyk in REGULY:
        co = " ".join("%s=%s" % kv for kv in ustawienia.items()) or "no locale set"
        kod, _, bledy, _ = uruchom(program, ["-l", "3"], ustawienia, {})
        sprawdz((kod, bledy), (1, komunikaty[jezyk]), co)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--program", required=True)
    p.add_argument("--lista", action="store_true")
    p.add_argument("przypadki", nargs="*")
    a = p.parse_args()
    nazwy = sorted(SRODOWISKA) + ["reguly"]
    if a.lista:
        print(";".join(nazwy))
        return 0

    def jeden(nazwa):
        if nazwa == "reguly":
            przypadek_regul(a.program)
        else:
            przypadek_srodowiska(a.program, nazwa)
    return uruchom_wszystkie(a.przypadki or nazwy, jeden)


if __name__ == "__main__":
    sys.exit(main())
