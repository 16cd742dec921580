"""What the two suites of cases run through a real program share: the
failures a case raises, the check that raises them, and the run of a list of
cases with the exit status CTest reads (77: all the cases given were skipped)."""
import subprocess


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
