#!/usr/bin/env python3
"""Memory and speed of a press on the largest table (2147483646 levels x 0,
4,312,147,189 bytes), printed side by side in one run:

- peak resident set of quorvel-cli, of its 32-bit build and of the window
  under Wine, each beside the same program's size after a press of the
  smallest table (its idle size): a press must need at most 32 MiB more,
  whatever the table;
- the ways of writing the blocks back to the disk, interleaved in one run
  in the same folder: each round runs quorvel-cli as built; the same
  program with its writeback replaced (zapis_zwrotny.c, preloaded) by the
  same window of one block (each block waits for the one before), by no
  sync_file_range at all, and by the windows --okna names; and dd copying
  the same bytes from the page cache to a new file with the same flush
  (conv=fsync). The order turns by one way each round, so each way takes
  every place in a round in turn, and there is no sync between them: each
  command ends with its own fsync, and what is left after it (the removal
  of the file before) is the same for every way. For each way: the time of each
  round, the median, its ratio to dd's median, and the peak of the written
  file's own pages that wait for the disk, dirty or under writeback
  (cachestat, Linux 6.5 on, sampled every 5 ms), which is how much of the
  table sits in memory unwritten;
- the peak of the table code alone making the table (pamiec_szczytowa);
- with --bloki, the block size's weight (bench_blokow);
- with --budowanie, the text builder beside snprintf and memcpy (bench) and
  whole presses with and without the flush (bench_zapisu, in the same folder),
  each program's summary.

    bench/pomiary.py [--native build/native] [--native32 build/native32]
                     [--windows build/windows] [--folder /tmp] [--rundy 7] [--okna 2,4,16]
                     [--bloki] [--budowanie]

A build folder that is missing is left out. Needs /usr/bin/time (package
time), a C compiler (cc) for the preloaded library, and for the window Xvfb
and Wine, as the end-to-end tests do. The times are the disk's too: another
program writing meanwhile slows any round.
"""
import argparse
import ctypes
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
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


# The ways of writing the blocks back, each with what QUORVEL_ZAPIS_ZWROTNY
# tells zapis_zwrotny.c (None: the program as it is); --okna adds windows.
SPOSOBY = [
    ("quorvel-cli as built", None),
    ("window of 1 block (4 MiB)", "okno=1"),
    ("no sync_file_range", "brak"),
]
DD = "dd bs=4M conv=fsync"


class _Zakres(ctypes.Structure):
    _fields_ = [("poczatek", ctypes.c_uint64), ("dlugosc", ctypes.c_uint64)]


class _Stan(ctypes.Structure):
    _fields_ = [(nazwa, ctypes.c_uint64) for nazwa in ("w_pamieci", "brudne", "zapisywane", "usuniete", "swiezo")]


_LIBC = ctypes.CDLL(None, use_errno=True)
CACHESTAT = 451  # x86-64, Linux 6.5 and later
STRONA = os.sysconf("SC_PAGE_SIZE")


def brudne_pliku(fd):
    """The file's pages that wait for the disk, dirty or under writeback, in
    bytes (cachestat); None where the kernel has no cachestat."""
    stan = _Stan()
    if _LIBC.syscall(CACHESTAT, fd, ctypes.byref(_Zakres(0, 0)), ctypes.byref(stan), 0) != 0:
        return None
    return (stan.brudne + stan.zapisywane) * STRONA


def czas(polecenie, folder, przedrostek, srodowisko=None):
    """Seconds the command took, and the peak of the pages of the file it
    writes (the first in folder whose name starts with przedrostek) that
    waited for the disk, sampled every 5 ms meanwhile."""
    szczyt = [None]
    koniec = threading.Event()

    def probkuj():
        fd = None
        try:
            while not koniec.wait(0.005):
                if fd is None:
                    nazwy = [n for n in os.listdir(folder) if n.startswith(przedrostek)]
                    if not nazwy:
                        continue
                    try:
                        fd = os.open(os.path.join(folder, nazwy[0]), os.O_RDONLY)
                    except OSError:
                        continue
                brudne = brudne_pliku(fd)
                if brudne is not None:
                    szczyt[0] = max(szczyt[0] or 0, brudne)
        finally:
            if fd is not None:
                os.close(fd)

    watek = threading.Thread(target=probkuj)
    watek.start()
    start = time.monotonic()
    try:
        subprocess.run(polecenie, cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True,
                       env=srodowisko)
    finally:
        trwalo = time.monotonic() - start
        koniec.set()
        watek.join()
    return trwalo, szczyt[0]


def zbuduj_podmiane(folder):
    """zapis_zwrotny.c built into folder, for LD_PRELOAD."""
    biblioteka = os.path.join(folder, "zapis_zwrotny.so")
    subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", biblioteka, os.path.join(TUTAJ, "zapis_zwrotny.c"), "-ldl"],
                   check=True)
    return biblioteka


def czasy(program, folder, rundy, okna):
    """The ways of SPOSOBY, the windows of okna (in blocks) and dd, each once
    in every round, the order turned by one each round; the source of dd is
    the table itself, read once beforehand so it is in the page cache.
    Returns {name: [(seconds, peak bytes)...]}, in SPOSOBY's order."""
    biblioteka = zbuduj_podmiane(folder)
    zrodlo = os.path.join(folder, "zrodlo.txt")
    subprocess.run([program] + NAJWIEKSZA + ["-o", zrodlo], check=True, stderr=subprocess.DEVNULL)
    subprocess.run(["cat", zrodlo], stdout=subprocess.DEVNULL, check=True)
    # One press untimed first: whatever the set-up left to the disk and to
    # the memory's first use (the memory benchmark's tables, just removed)
    # is paid there rather than by the way that comes first.
    subprocess.run([program] + NAJWIEKSZA + ["-o", "rozgrzewka.txt"], cwd=folder, check=True,
                   stderr=subprocess.DEVNULL)
    os.remove(os.path.join(folder, "rozgrzewka.txt"))
    sposoby = SPOSOBY + [("window of %d blocks (%d MiB)" % (n, 4 * n), "okno=%d" % n) for n in okna] + [(DD, "dd")]
    wyniki = {nazwa: [] for nazwa, _ in sposoby}
    try:
        for runda in range(rundy):
            for k in range(len(sposoby)):
                nazwa, sposob = sposoby[(runda + k) % len(sposoby)]
                if sposob == "dd":
                    wyniki[nazwa].append(
                        czas(["dd", "if=" + zrodlo, "of=kopia.txt", "bs=4M", "conv=fsync"], folder, "kopia.txt"))
                    os.remove(os.path.join(folder, "kopia.txt"))
                    continue
                srodowisko = dict(os.environ)
                if sposob is not None:
                    srodowisko["LD_PRELOAD"] = biblioteka
                    srodowisko["QUORVEL_ZAPIS_ZWROTNY"] = sposob
                wyniki[nazwa].append(czas([program] + NAJWIEKSZA + ["-o", "wyjscie.txt"], folder, "wyjscie.txt",
                                          srodowisko))
                if os.path.getsize(os.path.join(folder, "wyjscie.txt")) != DLUGOSC:
                    sys.exit("%s wrote a table of the wrong size" % nazwa)
                os.remove(os.path.join(folder, "wyjscie.txt"))
            print("round %d of %d done" % (runda + 1, rundy), file=sys.stderr, flush=True)
    finally:
        os.remove(zrodlo)
    return wyniki


def pokaz_czasy(wyniki, rundy):
    dd = statistics.median(t for t, _ in wyniki[DD])
    print("largest table, %d round%s interleaved, no sync between; seconds, and the peak of the written file's"
          % (rundy, "" if rundy == 1 else "s"))
    print("own pages waiting for the disk, dirty or under writeback (cachestat, sampled every 5 ms)")
    print()
    print("| %-30s | %-*s | %7s | %5s | %-13s |" % ("way", 7 * rundy - 1, "rounds (s)", "median", "/ dd",
                                                 "peak waiting"))
    print("|%s|%s|%s|%s|%s|" % ("-" * 32, "-" * (7 * rundy + 1), "-" * 9, "-" * 7, "-" * 15))
    for nazwa, pomiary in wyniki.items():
        czasy_rund = [t for t, _ in pomiary]
        szczyty = [s / MIB for _, s in pomiary if s is not None]
        mediana = statistics.median(czasy_rund)
        print("| %-30s | %-*s | %6.2fs | %5.2f | %-13s |" % (
            nazwa, 7 * rundy - 1, " ".join("%6.2f" % t for t in czasy_rund), mediana, mediana / dd,
            "%.0f MiB" % max(szczyty) if szczyty else "(no cachestat)"))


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
    parser.add_argument("--rundy", type=int, default=7)
    parser.add_argument("--okna", default="", help="more windows to time, in blocks: 2,4,16")
    parser.add_argument("--bloki", action="store_true")
    parser.add_argument("--budowanie", action="store_true")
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
        szczytowa = os.path.join(a.native, "pamiec_szczytowa")
        if os.path.exists(szczytowa):
            print("the table code alone (pamiec_szczytowa): ", end="", flush=True)
            subprocess.run([szczytowa], check=True)
        print()
        if os.path.exists(cli):
            okna = [int(n) for n in a.okna.split(",") if n.strip()]
            pokaz_czasy(czasy(cli, folder, a.rundy, okna), a.rundy)
        sys.stdout.flush()
        if a.bloki and os.path.exists(os.path.join(a.native, "bench_blokow")):
            print()
            print("block size (bench_blokow), best of 3:", flush=True)
            subprocess.run([os.path.join(a.native, "bench_blokow"), folder], check=True)
        if a.budowanie:
            for program, argumenty in (("bench", ["--benchmark_min_time=0.5s"]),
                                       ("bench_zapisu", ["--folder=" + folder])):
                sciezka = os.path.join(a.native, program)
                if not os.path.exists(sciezka):
                    print("\n(no %s: cmake --build --preset native --target %s)" % (sciezka, program))
                    continue
                print("\n%s:" % program, flush=True)
                wynik = subprocess.run([sciezka] + argumenty, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                       check=True).stdout.decode()
                # The summary each program prints after Google Benchmark's own lines.
                print(wynik[wynik.rfind("\nsize " if program == "bench" else "\nfolder ") + 1:].rstrip())
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
