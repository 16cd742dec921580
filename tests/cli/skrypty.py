#!/usr/bin/env python3
"""What the scripts a newcomer runs first say and do, where that needs no
install and no desktop: scripts/test.sh's steps (scripts/kroki.sh) run every
step, report each and fail at the end if any failed; scripts/run.sh without
an X display says so, and what to run instead, before it installs or builds
anything.

    skrypty.py --zrodla SOURCE_FOLDER [CASE...]
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from przypadki import Porazka, sprawdz, uruchom_wszystkie  # noqa: E402

# Four steps: one passes, one fails at its second command (the third must not
# run), one ends with exit status 3, one passes after them. Each notes a
# folder of its own, which its clean-up removes however it ends.
KROKI = r'''
set -euo pipefail
. "$ZRODLA/scripts/kroki.sh"
g_tymczasowe=()
sprzataj_kroku() {
    local kod=$?
    rm -rf "${g_tymczasowe[@]}"
    exit $kod
}
z_folderem() {
    local folder
    folder=$(mktemp -d "$SLADY/krok.XXXXXX")
    g_tymczasowe+=("$folder")
    "$@"
}
drugi() {
    echo "drugi: przed"
    false
    echo "drugi: po bledzie"
}
krok "pierwszy" z_folderem echo "pierwszy: tak"
krok "drugi" z_folderem drugi
krok "trzeci" z_folderem bash -c 'echo "trzeci: 3"; exit 3'
krok "czwarty" z_folderem echo "czwarty: tak"
podsumuj_kroki 75
'''

CZAS = re.compile(r"\dm\d\ds")

WYJSCIE_KROKOW = """
==== pierwszy
pierwszy: tak
==== pierwszy: done in <czas>

==== drugi
drugi: przed

==== trzeci
trzeci: 3

==== czwarty
czwarty: tak
==== czwarty: done in <czas>

==== 4 steps in <czas>
  passed  pierwszy (<czas>)
  FAILED  drugi (exit status 1, after <czas>)
  FAILED  trzeci (exit status 3, after <czas>)
  passed  czwarty (<czas>)
"""

BLEDY_KROKOW = """==== drugi: FAILED (exit status 1) after <czas>
==== trzeci: FAILED (exit status 3) after <czas>
==== 2 of 4 steps FAILED
"""


def kroki_testu(zrodla):
    """Every step runs after a failed one; each is reported as it ends and in
    the summary; the exit status is 1 at the end; each step's own clean-up ran."""
    with tempfile.TemporaryDirectory(prefix="quorvel-kroki-") as slady:
        wynik = subprocess.run(["bash", "-c", KROKI], env=dict(os.environ, ZRODLA=zrodla, SLADY=slady),
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
        sprawdz((wynik.returncode, CZAS.sub("<czas>", wynik.stdout.decode()), CZAS.sub("<czas>", wynik.stderr.decode())),
                (1, WYJSCIE_KROKOW, BLEDY_KROKOW), "exit status, output and errors")
        sprawdz("4 steps in 1m15s" in wynik.stdout.decode(), True, "the whole run's time, as given")
        sprawdz(os.listdir(slady), [], "the steps' folders after their clean-up")
    # Every step passing: the summary says so and the exit status is 0.
    wynik = subprocess.run(["bash", "-c", '. "$ZRODLA/scripts/kroki.sh"; krok "jeden" true; podsumuj_kroki 0'],
                           env=dict(os.environ, ZRODLA=zrodla), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, timeout=60)
    sprawdz((wynik.returncode, CZAS.sub("<czas>", wynik.stdout.decode()), wynik.stderr),
            (0, "\n==== jeden\n==== jeden: done in <czas>\n\n==== 1 steps in <czas>\n  passed  jeden (<czas>)\n"
                "==== all steps passed\n", b""), "every step passing")


def run_bez_ekranu(zrodla):
    """scripts/run.sh with no DISPLAY: exit status 1, why, and the terminal
    program's and the page's commands, from any folder; nothing there made."""
    srodowisko = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    with tempfile.TemporaryDirectory(prefix="quorvel-run-") as folder:
        wynik = subprocess.run(["bash", os.path.join(zrodla, "scripts", "run.sh")], cwd=folder, env=srodowisko,
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
        sprawdz((wynik.returncode, wynik.stdout, wynik.stderr.decode()), (1, b"", (
            "error: no X display (DISPLAY is not set): the window runs under Wine, which needs a desktop.\n"
            "Without one, the same tables come from the terminal program (it needs cmake, make, g++,\n"
            "python3-polib and gettext from apt-get):\n"
            '    (cd "{z}" && cmake --preset native && cmake --build --preset native --target quorvel-cli)\n'
            '    "{z}/build/native/quorvel-cli" --speed normal --levels 3 --multiplier 10\n'
            "or from the page, one file to open in any browser:\n"
            '    bash "{z}/scripts/web.sh"    # builds {z}/build/web/quorvel.html, serves http://127.0.0.1:8000/\n'
        ).format(z=zrodla)), "exit status, output and message")
        sprawdz(os.listdir(folder), [], "the folder it was started in")


PRZYPADKI = {f.__name__: f for f in (kroki_testu, run_bez_ekranu)}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zrodla", required=True)
    parser.add_argument("przypadki", nargs="*")
    opcje = parser.parse_args()
    zrodla = os.path.realpath(opcje.zrodla)
    return uruchom_wszystkie(opcje.przypadki or list(PRZYPADKI), lambda nazwa: PRZYPADKI[nazwa](zrodla))


if __name__ == "__main__":
    sys.exit(main())
