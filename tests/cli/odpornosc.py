"""The save under what a user's machine does to it: names of the program's
own descriptors, a file-size limit, signals in the middle of a press, a file
system that keeps no owner or mode, files the kernel will not let be
replaced, a terminal reached by another name, a name near PATH_MAX, and a
folder whose entries are swapped while root saves into it. Scratch folders
only: device nodes are made in them with mknod, descriptors point at scratch
files."""
import errno
import os
import shutil
import signal
import subprocess
import tempfile
import time

from przypadki import Pominiety, Porazka, sprawdz

TABELA = b"new LevelXP[4] = {0,1,4,9}"
ARG = ["-s", "fast", "-l", "3", "-m", "1"]
NA_WYJSCIE = "Tabela wygenerowana na standardowe wyjście\n"


def zapisana(sciezka):
    """The confirmation names the file by its full path."""
    return "Tabela wygenerowana: %s\n" % os.path.realpath(sciezka)


def nie_zapisana(nazwa, blad):
    """The failure, and the system's reason for errno blad (cli.py has set the
    Polish locale of the messages)."""
    return "Nie można zapisać pliku %s: %s\n" % (nazwa, os.strerror(blad))


def pliki(folder):
    wynik = {}
    for nazwa in sorted(os.listdir(folder)):
        sciezka = os.path.join(folder, nazwa)
        if os.path.islink(sciezka):
            wynik[nazwa] = "-> " + os.readlink(sciezka)
        elif os.path.isfile(sciezka):
            with open(sciezka, "rb") as f:
                wynik[nazwa] = f.read()
        else:
            wynik[nazwa] = None
    return wynik


def powloka(u, polecenie, **opcje):
    """A shell line in the case's folder, $Q standing for the program."""
    env = dict(os.environ, Q=u.program)
    return subprocess.run(["bash", "-c", polecenie], cwd=u.folder, env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=300, **opcje)


def wlasne_deskryptory(u):
    """Each name of one of the program's own descriptors writes into that
    descriptor where it stands, as a shell's >> or a group's redirection
    would: nothing before it is lost, no file is made or replaced."""
    przypadki = [
        ("echo line1 >log; $Q %s -o /dev/stdout >>log" % " ".join(ARG), 0, NA_WYJSCIE,
         {"log": b"line1\n" + TABELA}),
        ("{ echo HEADER; $Q %s -o /dev/stdout; echo; echo FOOTER; } >out 2>/dev/null" % " ".join(ARG), 0, "",
         {"out": b"HEADER\n" + TABELA + b"\nFOOTER\n"}),
        ("echo old >err.log; $Q %s -o /dev/stderr 2>>err.log" % " ".join(ARG), 0, "",
         {"err.log": b"old\n" + TABELA + NA_WYJSCIE.encode()}),
        ("exec 3>>fd.txt; echo before >&3; $Q %s -o /proc/self/fd/3" % " ".join(ARG), 0, NA_WYJSCIE,
         {"fd.txt": b"before\n" + TABELA}),
        ("$Q %s -o /dev/fd/7" % " ".join(ARG), 1, nie_zapisana("/dev/fd/7", errno.EBADF), {}),
        # A link to such a name is that descriptor too, confirmed as such.
        ("ln -s /dev/stdout out.txt; echo line1 >log; $Q %s -o out.txt >>log" % " ".join(ARG), 0, NA_WYJSCIE,
         {"log": b"line1\n" + TABELA, "out.txt": "-> /dev/stdout"}),
        ("ln -s /proc/self/fd/3 l2; ln -s l2 l1; exec 3>>fd.txt; echo before >&3; $Q %s -o l1" % " ".join(ARG), 0,
         NA_WYJSCIE, {"fd.txt": b"before\n" + TABELA, "l1": "-> l2", "l2": "-> /proc/self/fd/3"}),
    ]
    for polecenie, kod, bledy, po in przypadki:
        for nazwa in os.listdir(u.folder):
            os.remove(os.path.join(u.folder, nazwa))
        wynik = powloka(u, polecenie)
        sprawdz((wynik.returncode, wynik.stderr.decode()), (kod, bledy), polecenie)
        sprawdz(pliki(u.folder), po, "the folder after " + polecenie)
    # A deleted file open as descriptor 3: the table goes into it, and no
    # file named after what /proc says of it appears.
    for nazwa in os.listdir(u.folder):
        os.remove(os.path.join(u.folder, nazwa))
    fd = os.open(os.path.join(u.folder, "del.txt"), os.O_RDWR | os.O_CREAT, 0o644)
    try:
        os.remove(os.path.join(u.folder, "del.txt"))
        wynik = subprocess.run([u.program] + ARG + ["-o", "/dev/fd/%d" % fd], cwd=u.folder, pass_fds=(fd,),
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
        sprawdz((wynik.returncode, wynik.stderr.decode()), (0, NA_WYJSCIE), "a deleted file as descriptor")
        os.lseek(fd, 0, os.SEEK_SET)
        sprawdz(os.read(fd, 1000), TABELA, "what the deleted file holds")
    finally:
        os.close(fd)
    sprawdz(pliki(u.folder), {}, "the folder after writing into a deleted file")


def limit_rozmiaru_pliku(u):
    """ulimit -f: the write fails, is told, and leaves nothing; the old file stays."""
    with open(os.path.join(u.folder, "tabela.txt"), "wb") as f:
        f.write(b"old")
    wynik = powloka(u, "ulimit -f 100; $Q -s fast -l 46340 -m 1")
    sprawdz((wynik.returncode, wynik.stderr.decode()), (1, nie_zapisana("tabela.txt", errno.EFBIG)),
            "exit status and message")
    sprawdz(pliki(u.folder), {"tabela.txt": b"old"}, "the folder afterwards")


def sygnaly_w_trakcie(u):
    """SIGINT, SIGTERM and SIGHUP in the middle of a long press: the program
    ends as the signal ends it, its temporary file goes with it, the old file
    stays whole."""
    for sygnal in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        with open(os.path.join(u.folder, "tabela.txt"), "wb") as f:
            f.write(b"old")
        proces = subprocess.Popen([u.program, "-s", "fast", "-l", "999999999", "-m", "0"], cwd=u.folder,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        koniec = time.monotonic() + 60
        while not any(n.endswith(".tmp") for n in os.listdir(u.folder)):
            if proces.poll() is not None or time.monotonic() > koniec:
                raise Porazka("the press ended before its temporary file was there")
            time.sleep(0.001)
        proces.send_signal(sygnal)
        proces.communicate(timeout=60)
        sprawdz(proces.returncode, -sygnal, "how %s ended the program" % sygnal.name)
        sprawdz(pliki(u.folder), {"tabela.txt": b"old"}, "the folder after %s" % sygnal.name)


SHIM = r"""
#define _GNU_SOURCE
#include <errno.h>
#include <sys/types.h>
int fchmod(int fd, mode_t m) { (void)fd; (void)m; errno = ENOSYS; return -1; }
int fchown(int fd, uid_t u, gid_t g) { (void)fd; (void)u; (void)g; errno = EINVAL; return -1; }
"""


def bez_wlasciciela_i_trybu(u):
    """A file system that keeps no mode (fchmod ENOSYS) and an owner that this
    user namespace cannot give (fchown EINVAL): the file is replaced all the
    same, as a file system without permissions expects."""
    if u.opcje.sanityzacja:
        raise Pominiety("AddressSanitizer must be the first library loaded, before the stand-in")
    kompilator = shutil.which("cc") or shutil.which("gcc")
    if kompilator is None:
        raise Pominiety("no C compiler for the stand-in library")
    folder = tempfile.mkdtemp(prefix="quorvel-shim-")
    try:
        zrodlo = os.path.join(folder, "shim.c")
        with open(zrodlo, "w") as f:
            f.write(SHIM)
        biblioteka = os.path.join(folder, "shim.so")
        subprocess.run([kompilator, "-shared", "-fPIC", "-o", biblioteka, zrodlo], check=True)
        with open(os.path.join(u.folder, "tabela.txt"), "wb") as f:
            f.write(b"old")
        os.chmod(os.path.join(u.folder, "tabela.txt"), 0o640)
        if os.geteuid() == 0:
            os.chown(os.path.join(u.folder, "tabela.txt"), 12345, 12345)
        wynik = subprocess.run([u.program] + ARG, cwd=u.folder, env=dict(os.environ, LD_PRELOAD=biblioteka),
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
        sprawdz((wynik.returncode, wynik.stderr.decode()),
                (0, zapisana(os.path.join(u.folder, "tabela.txt"))),
                "exit status and message")
        sprawdz(pliki(u.folder), {"tabela.txt": TABELA}, "the folder afterwards")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def niezmienny_i_dopisywany(u):
    """A file marked immutable or append-only (chattr +i, +a) is refused
    before anything is written, as root too, and stays as it was."""
    if os.geteuid() != 0 or shutil.which("chattr") is None:
        raise Pominiety("needs root and chattr")
    for flaga in ("+i", "+a"):
        sciezka = os.path.join(u.folder, "tabela.txt")
        with open(sciezka, "wb") as f:
            f.write(b"old")
        if subprocess.run(["chattr", flaga, sciezka], stderr=subprocess.DEVNULL).returncode != 0:
            os.remove(sciezka)
            raise Pominiety("this file system has no chattr %s" % flaga)
        try:
            slad = os.path.join(tempfile.mkdtemp(prefix="quorvel-cli-strace-"), "slad")
            if shutil.which("strace") is None:
                raise Pominiety("strace is not installed")
            env = dict(os.environ)
            env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
            wynik = subprocess.run(["strace", "-f", "-qq", "-o", slad, "-e", "trace=openat,write", u.program] + ARG,
                                   cwd=u.folder, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300, env=env)
            with open(slad) as f:
                wywolania = f.read().splitlines()
            shutil.rmtree(os.path.dirname(slad))
            sprawdz((wynik.returncode, wynik.stderr.decode()), (1, nie_zapisana("tabela.txt", errno.EACCES)),
                    "exit status and message with chattr " + flaga)
            sprawdz([w for w in wywolania if "O_CREAT" in w], [], "files made with chattr " + flaga)
            sprawdz(pliki(u.folder), {"tabela.txt": b"old"}, "the folder with chattr " + flaga)
        finally:
            subprocess.run(["chattr", flaga.replace("+", "-"), sciezka], stderr=subprocess.DEVNULL)
            os.remove(sciezka)


def postep_przez_inna_nazwe(u):
    """The table sent to the terminal by another name than -o - (/dev/stdout,
    /dev/tty) holds no progress line; a press that ends within its first
    second shows none either."""
    if shutil.which("script") is None:
        raise Pominiety("script(1) is not installed")
    for wyjscie, potwierdzenie in (("/dev/stdout", NA_WYJSCIE), ("/dev/tty", zapisana("/dev/tty"))):
        # 20 MB: some two seconds through a pseudo-terminal, past the second
        # after which a progress line would show.
        wynik = subprocess.run(["script", "-qec", "%s -s fast -l 9999999 -m 0 -o %s" % (u.program, wyjscie),
                                "/dev/null"], cwd=u.folder, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               stdin=subprocess.DEVNULL, timeout=300)
        sprawdz(b"Zapisywanie tabeli" in wynik.stdout, False, "a progress line on the terminal with -o " + wyjscie)
        sprawdz(wynik.stdout.endswith(potwierdzenie.replace("\n", "\r\n").encode()), True,
                "the confirmation after the table with -o " + wyjscie)
    wynik = subprocess.run(["script", "-qec", "%s -s fast -l 3 -m 1" % u.program, "/dev/null"], cwd=u.folder,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=300)
    sprawdz(wynik.stdout, zapisana(os.path.join(u.folder, "tabela.txt")).replace("\n", "\r\n").encode(),
            "what a short press shows on the terminal")


def nazwa_przy_path_max(u):
    """A 4090-byte path, which the shell takes: the temporary name beside it
    is short, so the press goes through."""
    sciezka = u.folder
    while len(sciezka) < 4090 - 101:
        sciezka += "/" + "d" * min(200, 4090 - 101 - len(sciezka) - 1)
    os.makedirs(sciezka)
    nazwa = sciezka + "/" + "f" * 100
    sprawdz(len(nazwa), 4090, "the name's length")
    with open(nazwa, "wb") as f:
        f.write(b"old")
    wynik = subprocess.run([u.program] + ARG + ["-o", nazwa], cwd=u.folder, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, timeout=300)
    sprawdz((wynik.returncode, wynik.stderr.decode()), (0, zapisana(nazwa)),
            "exit status and message")
    sprawdz(pliki(sciezka), {"f" * 100: TABELA}, "the folder afterwards")
    shutil.rmtree(os.path.join(u.folder, "d" * 200))


# renameat2(RENAME_EXCHANGE), which swaps two names in one step.
RENAME_EXCHANGE = 2


# The folders root saves into while a user swaps entries in them: what the
# folder is, whether it is the user's, its mode. In root's sticky folder (as
# /tmp is) the user may swap only entries of their own, so a press that left
# root's owner on one of them would end the swapping there; in the user's own
# folder every entry stays theirs to swap.
FOLDERY_WYSCIGU = [
    ("root's sticky folder", False, 0o1777),
    ("the user's own folder", True, 0o755),
]


def wyscig_zamiany(u):
    """A user who may write in a folder that root saves into swaps a regular
    file of theirs with a link to root's files, over and over, while root
    presses: root's device node and root's read-only file, in a folder only
    root may enter, are never replaced or written, and the user's entries
    stay the user's; every press either writes the user's file or is
    refused."""
    import ctypes
    if os.geteuid() != 0:
        raise Pominiety("needs root, to press as root against another account")
    u.jako_uzytkownik()
    konto = u.konto
    if konto is None:
        raise Pominiety("no unprivileged account")
    libc = ctypes.CDLL(None, use_errno=True)
    if not hasattr(libc, "renameat2"):
        raise Pominiety("this libc has no renameat2")
    for opis, uzytkownika, tryb in FOLDERY_WYSCIGU:
        tajny = tempfile.mkdtemp(prefix="quorvel-tajny-")
        os.chmod(tajny, 0o700)
        wspolny = tempfile.mkdtemp(prefix="quorvel-wspolny-")
        os.chmod(wspolny, tryb)
        if uzytkownika:
            os.chown(wspolny, *konto)
        try:
            wyscig_w_folderze(u, konto, opis, tajny, wspolny)
        finally:
            shutil.rmtree(tajny, ignore_errors=True)
            shutil.rmtree(wspolny, ignore_errors=True)


def wyscig_w_folderze(u, konto, opis, tajny, wspolny):
    urzadzenie = os.path.join(tajny, "null")
    os.mknod(urzadzenie, 0o666 | 0o020000, os.makedev(1, 3))
    tylko = os.path.join(tajny, "tylko.txt")
    with open(tylko, "wb") as f:
        f.write(b"root's own")
    os.chmod(tylko, 0o444)
    # The user's two entries: a file, and a link into root's folder.
    skrypt = (
        "import ctypes, os, sys\n"
        "libc = ctypes.CDLL(None, use_errno=True)\n"
        "os.chdir(sys.argv[1])\n"
        "open('out', 'wb').write(b'user')\n"
        "cele = sys.argv[2:]\n"
        "k = 0\n"
        "while not os.path.exists('stop'):\n"
        "    cel = cele[k % len(cele)]; k += 1\n"
        "    try: os.remove('alt')\n"
        "    except FileNotFoundError: pass\n"
        "    os.symlink(cel, 'alt')\n"
        "    for _ in range(50):\n"
        "        libc.renameat2(-100, b'out', -100, b'alt', " + str(RENAME_EXCHANGE) + ")\n")
    zamieniacz = subprocess.Popen(["python3", "-c", skrypt, wspolny, urzadzenie, tylko], user=konto[0],
                                  group=konto[1], extra_groups=[])
    try:
        time.sleep(0.2)
        for proba in range(1, 301):
            subprocess.run([u.program] + ARG + ["-o", os.path.join(wspolny, "out")], cwd=u.folder,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
            st = os.lstat(urzadzenie)
            if not (st.st_mode & 0o170000) == 0o020000:
                raise Porazka("%s: root's device node was replaced (press %d)" % (opis, proba))
            with open(tylko, "rb") as f:
                if f.read() != b"root's own":
                    raise Porazka("%s: root's read-only file was written (press %d)" % (opis, proba))
            if os.lstat(tylko).st_mode & 0o777 != 0o444:
                raise Porazka("%s: root's read-only file was replaced (press %d)" % (opis, proba))
            for nazwa in ("out", "alt"):
                try:
                    wlasciciel = os.lstat(os.path.join(wspolny, nazwa)).st_uid
                except FileNotFoundError:
                    continue  # alt, between the user's removing and making it
                if wlasciciel != konto[0]:
                    raise Porazka("%s: the user's %s became uid %d's (press %d)" % (opis, nazwa, wlasciciel, proba))
    finally:
        open(os.path.join(wspolny, "stop"), "w").close()
        zamieniacz.wait(timeout=60)
    sprawdz(sorted(os.listdir(tajny)), ["null", "tylko.txt"], "root's folder afterwards, " + opis)


PRZYPADKI_ODPORNOSCI = [wlasne_deskryptory, limit_rozmiaru_pliku, sygnaly_w_trakcie, bez_wlasciciela_i_trybu,
                        niezmienny_i_dopisywany, postep_przez_inna_nazwe, nazwa_przy_path_max, wyscig_zamiany]


def bez_rezerwacji_na_ext2(u):
    """ext2 cannot set space aside: the kernel says so (EOPNOTSUPP) and the
    table is simply written, with no byte written into every block first
    (glibc's emulation of posix_fallocate would make thousands of writes)."""
    if os.geteuid() != 0 or shutil.which("mke2fs") is None or shutil.which("strace") is None:
        raise Pominiety("needs root, mke2fs and strace")
    obraz = os.path.join(tempfile.mkdtemp(prefix="quorvel-ext2-"), "ext2.img")
    punkt = os.path.join(u.folder, "ext2")
    os.mkdir(punkt)
    with open(obraz, "wb") as f:
        f.truncate(64 << 20)
    subprocess.run(["mke2fs", "-q", "-t", "ext2", "-b", "1024", "-F", obraz], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if subprocess.run(["mount", "-o", "loop", obraz, punkt], stderr=subprocess.PIPE).returncode != 0:
        shutil.rmtree(os.path.dirname(obraz))
        raise Pominiety("cannot mount a loop device here")
    try:
        slad = obraz + ".slad"
        env = dict(os.environ)
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        wynik = subprocess.run(["strace", "-f", "-qq", "-o", slad, "-e", "trace=fallocate,pwrite64,write",
                                u.program, "-s", "fast", "-l", "9999999", "-m", "0", "-o", "t.txt"], cwd=punkt,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300, env=env)
        with open(slad) as f:
            wywolania = [l.split(None, 1)[1] for l in f.read().splitlines() if l.strip()]
        sprawdz((wynik.returncode, wynik.stderr.decode()), (0, zapisana(os.path.join(punkt, "t.txt"))),
                "exit status and message on ext2")
        sprawdz([w for w in wywolania if w.startswith("fallocate(")][:1] != [] and
                all("EOPNOTSUPP" in w for w in wywolania if w.startswith("fallocate(")), True,
                "the reservation asked once and refused by ext2: %s" % [w for w in wywolania if "fallocate" in w])
        sprawdz([w for w in wywolania if w.startswith("pwrite64(")], [], "a byte written into every block")
        sprawdz(os.path.getsize(os.path.join(punkt, "t.txt")), 20080025, "the table's size")
    finally:
        subprocess.run(["umount", punkt])
        shutil.rmtree(os.path.dirname(obraz), ignore_errors=True)


PRZYPADKI_ODPORNOSCI.append(bez_rezerwacji_na_ext2)
