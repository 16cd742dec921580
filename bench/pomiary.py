#!/usr/bin/env python3
"""Memory and speed of a press on the largest table (2147483646 levels x 0,
4,312,147,189 bytes), printed side by side in one run:

- peak resident set of quorvel-cli, of its 32-bit build and of the window
  under Wine, each beside the same program's size after a press of the
  smallest table (its idle size): a press must need at most 32 MiB more,
  whatever the table;
- the time of quorvel-cli writing the table beside dd copying the same bytes,
  from the page cache, to a new file with the same flush (conv=fsync), run
  after run, in the same folder;
- with --bloki, the block size's weight (bench_blokow).

    bench/pomiary.py [--native build/native] [--native32 build/native32]
                     [--windows build/windows] [--folder /tmp] [--rundy 3] [--bloki]

A build folder that is missing is left out. Needs /usr/bin/time (package
time), and for the window Xvfb and Wine, as the end-to-end tests do.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TUTAJ = os.path.dirname(os.path.abspath(__file__))
NAJWIEKSZA = ["-s", "fast", "-l", "2147483646", "-m", "0"]
NAJMNIEJSZA = ["-s", "fast", "-l", "0", "-m", "0"]
DLUGOSC = 4312147189
MIB = 1 << 20


def szczyt_time(polecenie, folder):
    """Peak resident set in bytes of a command, as /usr/bin/time -v tells it."""
    wynik = subprocess.run(["/usr/bin/time", "-v"] + polecenie, cwd=folder, stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE, check=False)
    dopasowanie = re.search(rb"Maximum resident set size \(kbytes\): (\d+)", wynik.stderr)
    if wynik.returncode != 0 or dopasowanie is None:
        sys.exit("%s failed: %s" % (" ".join(polecenie), wynik.stderr.decode()[-500:]))
    return int(dopasowanie.group(1)) * 1024


def pamiec_cli(nazwa, program, folder):
    bezczynny = szczyt_time([program] + NAJMNIEJSZA + ["-o", "mala.txt"], folder)
    szczyt = szczyt_time([program] + NAJWIEKSZA + ["-o", "duza.txt"], folder)
    if os.path.getsize(os.path.join(folder, "duza.txt")) != DLUGOSC:
        sys.exit("%s wrote a table of the wrong size" % nazwa)
    for plik in ("mala.txt", "duza.txt"):
        os.remove(os.path.join(folder, plik))
    return nazwa, bezczynny, szczyt


def vmhwm(pid):
    with open("/proc/%d/status" % pid) as f:
        for linia in f:
            if linia.startswith("VmHWM:"):
                return int(linia.split()[1]) * 1024
    return None


def proces_okna(s):
    """The Linux process of quorvel.exe in this session (its own X display)."""
    for _ in range(100):
        for wpis in os.listdir("/proc"):
            if not wpis.isdigit():
                continue
            try:
                with open("/proc/%s/cmdline" % wpis, "rb") as f:
                    polecenie = f.read()
                with open("/proc/%s/environ" % wpis, "rb") as f:
                    srodowisko = f.read().split(b"\0")
            except OSError:
                continue
            if b"quorvel.exe" in polecenie and ("DISPLAY=" + s.env["DISPLAY"]).encode() in srodowisko:
                return int(wpis)
        time.sleep(0.1)
    sys.exit("no quorvel.exe process found")


def pamiec_okna(binaria, folder):
    """VmHWM of quorvel.exe under Wine after a press of the smallest table,
    then after the press of the largest, worked by the tests' driver."""
    sys.path.insert(0, os.path.join(TUTAJ, "..", "tests", "e2e"))
    from sesja import Sesja, Srodowisko, hexu, cp
    # The prefix the end-to-end tests made, or a fresh one made the same way.
    prefiks = os.path.join(os.path.abspath(binaria), "wine-prefix")
    wlasny = None
    if not os.path.isdir(prefiks):
        wlasny = tempfile.mkdtemp(prefix="quorvel-pomiary-wine-")
        prefiks = os.path.join(wlasny, "prefiks")
    srodowisko = Srodowisko(os.path.abspath(binaria), prefiks)
    if wlasny:
        for polecenie in (["wineboot", "-i"],
                          ["wine", "reg", "add", "HKCU\\Software\\Wine\\X11 Driver", "/v", "Managed", "/d", "N", "/f"],
                          ["wineserver", "-w"]):
            subprocess.run(polecenie, env=srodowisko.env, check=True, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=300)
    s = Sesja(srodowisko)
    s.folder, stary = folder, s.folder
    os.rmdir(stary)
    try:
        s.uruchom()
        pid = proces_okna(s)
        s.kieruj("wybierz", 0, "pole", 1, hexu(cp("0")), "pole", 2, hexu(cp("0")), "nacisnij", "komunikat")
        bezczynny = vmhwm(pid)
        s.kieruj("pole", 1, hexu(cp("2147483646")), "nacisnij", "komunikat", 900000, limit=1000)
        szczyt = vmhwm(pid)
        if os.path.getsize(os.path.join(folder, "tabela.txt")) != DLUGOSC:
            sys.exit("the window wrote a table of the wrong size")
        s.zamknij()
    finally:
        s.folder = tempfile.mkdtemp(prefix="quorvel-pomiary-")
        s.sprzataj()
        for plik in ("tabela.txt",):
            if os.path.exists(os.path.join(folder, plik)):
                os.remove(os.path.join(folder, plik))
        if wlasny:
            shutil.rmtree(wlasny, ignore_errors=True)
    return "quorvel.exe under Wine", bezczynny, szczyt


def czas(polecenie, folder):
    start = time.monotonic()
    subprocess.run(polecenie, cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return time.monotonic() - start


def czasy(program, folder, rundy):
    """quorvel-cli and dd, one after the other in each round; the source of
    dd is the table itself, read once beforehand so it is in the page cache."""
    zrodlo = os.path.join(folder, "zrodlo.txt")
    subprocess.run([program] + NAJWIEKSZA + ["-o", zrodlo], check=True, stderr=subprocess.DEVNULL)
    subprocess.run(["cat", zrodlo], stdout=subprocess.DEVNULL, check=True)
    wyniki = {"quorvel-cli": [], "dd": []}
    try:
        for _ in range(rundy):
            subprocess.run(["sync"], check=True)
            wyniki["quorvel-cli"].append(czas([program] + NAJWIEKSZA + ["-o", "wyjscie.txt"], folder))
            os.remove(os.path.join(folder, "wyjscie.txt"))
            subprocess.run(["sync"], check=True)
            wyniki["dd"].append(czas(["dd", "if=" + zrodlo, "of=kopia.txt", "bs=4M", "conv=fsync"], folder))
            os.remove(os.path.join(folder, "kopia.txt"))
    finally:
        os.remove(zrodlo)
    return wyniki


def system_plikow(folder):
    wynik = subprocess.run(["df", "-T", folder], stdout=subprocess.PIPE, check=False).stdout.decode().splitlines()
    return wynik[-1].split()[1] if len(wynik) > 1 else "?"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    korzen = os.path.join(TUTAJ, "..")
    parser.add_argument("--native", default=os.path.join(korzen, "build", "native"))
    parser.add_argument("--native32", default=os.path.join(korzen, "build", "native32"))
    parser.add_argument("--windows", default=os.path.join(korzen, "build", "windows"))
    parser.add_argument("--folder", default="/tmp")
    parser.add_argument("--rundy", type=int, default=3)
    parser.add_argument("--bloki", action="store_true")
    a = parser.parse_args()
    if not os.path.exists("/usr/bin/time"):
        sys.exit("/usr/bin/time is missing (scripts/install-deps.sh installs it)")

    folder = tempfile.mkdtemp(prefix="quorvel-pomiary-", dir=a.folder)
    try:
        print("Largest table, %d bytes, in %s (%s)" % (DLUGOSC, a.folder, system_plikow(folder)))
        print()
        print("%-24s %14s %14s %14s" % ("peak resident set", "idle (MiB)", "largest (MiB)", "grew (MiB)"))
        pomiary = []
        cli = os.path.join(a.native, "quorvel-cli")
        if os.path.exists(cli):
            pomiary.append(pamiec_cli("quorvel-cli", cli, folder))
        cli32 = os.path.join(a.native32, "quorvel-cli")
        if os.path.exists(cli32):
            pomiary.append(pamiec_cli("quorvel-cli, 32-bit", cli32, folder))
        if os.path.exists(os.path.join(a.windows, "quorvel.exe")):
            pomiary.append(pamiec_okna(a.windows, folder))
        for nazwa, bezczynny, szczyt in pomiary:
            print("%-24s %14.1f %14.1f %14.1f%s" % (nazwa, bezczynny / MIB, szczyt / MIB, (szczyt - bezczynny) / MIB,
                                                  "" if szczyt - bezczynny <= 32 * MIB else "   ABOVE 32 MiB"))
        print()
        if os.path.exists(cli):
            wyniki = czasy(cli, folder, a.rundy)
            print("%-24s %s" % ("time, s (each round)", "   ".join("round %d" % (k + 1) for k in range(a.rundy))))
            for nazwa, t in wyniki.items():
                print("%-24s %s   median %.2f s, %.0f MB/s" % (nazwa, "   ".join("%7.2f" % x for x in t),
                                                              statistics.median(t), DLUGOSC / statistics.median(t) / 1e6))
            print("quorvel-cli / dd: %.2f (median over median)" % (statistics.median(wyniki["quorvel-cli"])
                                                                    / statistics.median(wyniki["dd"])))
        if a.bloki and os.path.exists(os.path.join(a.native, "bench_blokow")):
            print()
            subprocess.run([os.path.join(a.native, "bench_blokow"), folder], check=True)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
