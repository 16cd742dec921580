"""What the two suites of cases run through a real program share: the
failures a case raises, the check that raises them, the run of a list of
cases with the exit status CTest reads (77: all the cases given were
skipped), and the cases both run the same way (the native quorvel-cli in
tests/cli, quorvel-cli.exe under Wine in tests/e2e)."""
import subprocess

import krzywa_wzorcowa


class Porazka(Exception):
    """What the user would see is not what the case expects."""


class Pominiety(Exception):
    """The machine cannot set up what the case needs."""


def sprawdz(jest, ma_byc, co):
    if jest != ma_byc:
        if isinstance(jest, bytes) and isinstance(ma_byc, bytes) and len(jest) + len(ma_byc) > 400:
            k = next((k for k, (a, b) in enumerate(zip(jest, ma_byc)) if a != b), min(len(jest), len(ma_byc)))
            raise Porazka("%s: %d bytes expected, %d got, first difference at %d: expected %r, got %r"
                          % (co, len(ma_byc), len(jest), k, ma_byc[k:k + 40], jest[k:k + 40]))
        raise Porazka("%s: expected %r, got %r" % (co, ma_byc, jest))


def uruchom_wszystkie(nazwy, uruchom):
    """Runs uruchom(name) for each case, prints how each ended, and gives the exit status."""
    nieudane = pominiete = udane = 0
    for nazwa in nazwy:
        try:
            uruchom(nazwa)
            udane += 1
            print("ok %s" % nazwa)
        except Pominiety as e:
            pominiete += 1
            print("SKIPPED %s: %s" % (nazwa, e))
        except (Porazka, subprocess.SubprocessError) as e:
            nieudane += 1
            print("FAILED %s: %s" % (nazwa, e))
    if nieudane:
        return 1
    return 77 if pominiete and not udane else 0


def szybkosci_jako_krzywe(uruchom):
    """Each speed written as its formula gives the speed's bytes in every form
    (the include's line of origin holds the command, the JSON says "curve"),
    for a small table and the speed's largest with multiplier 1. uruchom runs
    the program with the arguments given and returns its exit status,
    standard output and standard error."""
    for s in krzywa_wzorcowa.SZYBKOSCI:
        for forma in krzywa_wzorcowa.FORMY:
            for n, m in ((12, 7), (krzywa_wzorcowa.najwiekszy_poziom(s["slowo"]), 1)):
                opis = "%s as %s, %d x %d, %s" % (s["slowo"], s["krzywa"], n, m, forma["nazwa"])
                kod, szybkosc, _ = uruchom("-s", s["slowo"], "-l", str(n), "-m", str(m), "-f", forma["nazwa"], "-o", "-")
                sprawdz(kod, 0, "exit status of the speed, " + opis)
                kod, krzywa, _ = uruchom("--curve", s["krzywa"], "-l", str(n), "-m", str(m), "-f", forma["nazwa"],
                                         "-o", "-")
                sprawdz(kod, 0, "exit status of the curve, " + opis)
                if forma["nazwa"] == "include":
                    szybkosc = szybkosc.replace(b"--speed " + s["slowo"].encode(),
                                                b'--curve "' + s["krzywa"].encode() + b'"', 1)
                elif forma["nazwa"] == "json":
                    szybkosc = szybkosc.replace(b'"speed":"%s"' % s["slowo"].encode(),
                                                b'"curve":"%s"' % s["krzywa"].encode(), 1)
                sprawdz(krzywa, szybkosc, opis)
