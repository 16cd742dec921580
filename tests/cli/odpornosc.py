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


# The folder of the case that runs (cli.py's Uruchomienie sets it), which a
# relative name is in.
FOLDER_PRZYPADKU = [None]


def zapisana(nazwa):
    """The confirmation names the file by its full path: the program's own
    folder's, for /proc/self/cwd."""
    if nazwa.startswith("/proc/self/cwd/"):
        nazwa = nazwa[len("/proc/self/cwd/"):]
    return "Tabela wygenerowana: %s\n" % os.path.realpath(os.path.join(FOLDER_PRZYPADKU[0], nazwa))


def nie_zapisana(nazwa, blad):
    """The failure, and the system's reason for errno blad (cli.py has set the
    Polish locale of the messages)."""
    return "Nie można zapisać pliku %s: %s\n" % (nazwa, os.strerror(blad))


def potwierdzona(bledy):
    """A confirmation by a full path, whichever a race left the name meaning
    when the program looked it up."""
    return bledy.startswith("Tabela wygenerowana: /") and bledy.endswith("\n") and bledy.count("\n") == 1


def odmowa(bledy, nazwa):
    """A refusal of nazwa with a reason of the system's, whichever a race met."""
    przed = "Nie można zapisać pliku %s: " % nazwa
    return bledy.startswith(przed) and bledy.endswith("\n") and len(bledy) > len(przed) + 1 and \
        bledy.count("\n") == 1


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
    # Every spelling the kernel takes for the same name is that descriptor:
    # repeated slashes, "." and ".." parts, the process's own number.
    for nazwa in ("/dev/fd//1", "/dev//fd/1", "//dev/stdout", "/dev/./stdout", "/proc/self/fd/./1",
                  "/proc/self/../self/fd/1", "/proc/self/fd//1", "/proc/thread-self/fd/1", "/proc/$$/fd/1",
                  "/dev/fd/../fd/1"):
        przypadki.append(("echo line1 >log; exec $Q %s -o %s >>log" % (" ".join(ARG), nazwa), 0, NA_WYJSCIE,
                          {"log": b"line1\n" + TABELA}))
    # A pipe, which has no name to be walked to: the table goes into it.
    for nazwa in ("/proc/self/fd//1", "/dev//stdout", "/proc/self/../self/fd/1"):
        przypadki.append(("set -o pipefail; $Q %s -o %s | cat >pipe.txt" % (" ".join(ARG), nazwa), 0, NA_WYJSCIE,
                          {"pipe.txt": TABELA}))
    # A number as the kernel does not take it is no descriptor.
    przypadki.append(("$Q %s -o /proc/self/fd/01" % " ".join(ARG), 1, nie_zapisana("/proc/self/fd/01", errno.ENOENT), {}))
    # With /dev empty (a tmpfs over it in a mount namespace of the case's
    # own) its names still name the descriptors: known by the descriptor they
    # name, not through /dev's own links.
    if os.geteuid() == 0 and shutil.which("unshare") is not None:
        pusty_dev = ("unshare -m --propagation private sh -c 'mount -t tmpfs none /dev && exec \"$@\"' sh $Q %s"
                     % " ".join(ARG))
        przypadki += [
            ("echo line1 >log; %s -o /dev/stdout >>log" % pusty_dev, 0, NA_WYJSCIE, {"log": b"line1\n" + TABELA}),
            ("echo old >err.log; %s -o /dev/stderr 2>>err.log" % pusty_dev, 0, "",
             {"err.log": b"old\n" + TABELA + NA_WYJSCIE.encode()}),
            ("exec 3>>fd.txt; echo before >&3; %s -o /dev/fd/3" % pusty_dev, 0, NA_WYJSCIE,
             {"fd.txt": b"before\n" + TABELA}),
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


def przez_terminal(polecenie, przed=()):
    """polecenie under script(1), whose terminal is read slowly, so that the
    press lasts past the second after which a progress line would show: (exit
    status, whether the progress line's words came, the last bytes, seconds)."""
    proces = subprocess.Popen(list(przed) + ["script", "-qec", polecenie, "/dev/null"], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, stdin=subprocess.DEVNULL)
    start = time.monotonic()
    ogon = b""
    postep = False
    while True:
        kawalek = proces.stdout.read1(16384)
        if not kawalek:
            break
        ogon = (ogon + kawalek)[-400:]
        postep = postep or b"Zapisywanie tabeli" in ogon
        time.sleep(0.002)
    proces.wait(timeout=300)
    return proces.returncode, postep, ogon, time.monotonic() - start


def postep_przez_inna_nazwe(u):
    """The table sent to the terminal by another name than -o - holds no
    progress line, by any name: a name of standard output in any spelling,
    /dev/tty, a device node of the case's own for the controlling terminal, a
    link to /dev/tty. (A node of a pseudo-terminal's own numbers outside
    /dev/pts is one the kernel does not open.) /dev/tty is a node of the case's own
    bound over it in a mount namespace of the case's own, so that a fault
    that took it for a file replaces nothing of the machine's. A press that
    ends within its first second shows none either."""
    if shutil.which("script") is None:
        raise Pominiety("script(1) is not installed")
    nazwy = [("/dev/stdout", NA_WYJSCIE), ("/dev/fd/1", NA_WYJSCIE), ("/proc/self/fd//1", NA_WYJSCIE)]
    przed = []
    if os.geteuid() == 0 and shutil.which("unshare") is not None:
        tty = os.path.join(u.folder, "tty")
        os.mknod(tty, 0o666 | 0o020000, os.makedev(5, 0))
        os.symlink("/dev/tty", os.path.join(u.folder, "link"))
        przed = ["unshare", "-m", "--propagation", "private", "sh", "-c",
                 'mount --bind "$0" /dev/tty && exec "$@"', tty]
        nazwy += [(n, zapisana(n))
                  for n in ("/dev/tty", tty, os.path.join(u.folder, "link"))]
    for wyjscie, potwierdzenie in nazwy:
        polecenie = "%s -s fast -l 9999999 -m 0 -o %s" % (u.program, wyjscie)
        kod, postep, ogon, sekundy = przez_terminal(polecenie, przed)
        sprawdz(kod, 0, "exit status with -o %s: %r" % (wyjscie, ogon))
        if sekundy < 1.5:
            raise Porazka("the press to %s took %.1f s, too short for a progress line to be due" % (wyjscie, sekundy))
        sprawdz(postep, False, "a progress line on the terminal with -o " + wyjscie)
        sprawdz(ogon.endswith(potwierdzenie.replace("\n", "\r\n").encode()), True,
                "the confirmation after the table with -o %s: %r" % (wyjscie, ogon))
    if przed:
        sprawdz(stan_folderu(u.folder), {"link": "-> /dev/tty", "tty": "<chr>"}, "the case's folder afterwards")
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
        "open('gotowe', 'w').close()\n"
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
        # Root's first press only once the user's out is there: a press
        # before it would make out itself, a new file of root's, as the
        # shell's > does.
        koniec = time.monotonic() + 30
        while not os.path.exists(os.path.join(wspolny, "gotowe")):
            if time.monotonic() > koniec or zamieniacz.poll() is not None:
                raise Porazka("%s: the user's swapping did not start" % opis)
            time.sleep(0.01)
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


# ---------------------------------------------------------------------------
# What a shell's > refuses on a default Linux, refused here too: planted
# links, FIFOs and files in sticky folders, spellings of descriptor names,
# /proc links, names that end in a folder, folders that keep their names,
# and every signal that ends a program.

def bez_wyciekow():
    """LeakSanitizer cannot work under ptrace and would add its own complaint."""
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    return env


def pod_strace(program, argumenty, cwd, konto=None, sledzone="openat,creat,write", wstrzykniecia=(), **opcje):
    """The program under strace: (exit status, standard error, the traced calls' lines)."""
    if shutil.which("strace") is None:
        raise Pominiety("strace is not installed")
    folder = tempfile.mkdtemp(prefix="quorvel-cli-strace-")
    slad = os.path.join(folder, "slad")
    polecenie = ["strace", "-f", "-qq", "-o", slad, "-e", "trace=" + sledzone]
    for w in wstrzykniecia:
        polecenie += ["-e", "inject=" + w]
    if konto is not None:
        import pwd
        polecenie += ["-u", pwd.getpwuid(konto[0]).pw_name]
    try:
        wynik = subprocess.run(polecenie + [program] + argumenty, cwd=cwd, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=300, env=bez_wyciekow(),
                               **opcje)
        with open(slad) as f:
            wywolania = [l.split(None, 1)[1] for l in f.read().splitlines() if l.strip()]
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return wynik.returncode, wynik.stderr.decode("utf-8", "replace"), wywolania


def bez_tworzenia(wywolania):
    """The calls that would make a file: an openat with O_CREAT, a creat."""
    return [w for w in wywolania if (w.startswith("openat(") and "O_CREAT" in w) or w.startswith("creat(")]


def jako(konto):
    return dict(user=konto[0], group=konto[1], extra_groups=[])


def stan_folderu(folder):
    """{name: bytes, "-> target", "<fifo>", "<chr>" or None for a folder}, not following links."""
    import stat
    wynik = {}
    for nazwa in sorted(os.listdir(folder)):
        sciezka = os.path.join(folder, nazwa)
        tryb = os.lstat(sciezka).st_mode
        if stat.S_ISLNK(tryb):
            wynik[nazwa] = "-> " + os.readlink(sciezka)
        elif stat.S_ISDIR(tryb):
            wynik[nazwa] = None
        elif stat.S_ISFIFO(tryb):
            wynik[nazwa] = "<fifo>"
        elif stat.S_ISCHR(tryb):
            wynik[nazwa] = "<chr>"
        else:
            with open(sciezka, "rb") as f:
                wynik[nazwa] = f.read()
    return wynik


def dwa_konta(u):
    """Root presses, the unprivileged account plants: the account, or skipped."""
    if os.geteuid() != 0:
        raise Pominiety("needs root, to press as root against another account")
    u.jako_uzytkownik()
    if u.konto is None:
        raise Pominiety("no unprivileged account")
    return u.konto


def obce_w_lepkim_folderze(u):
    """In a sticky folder everyone may write in (as /tmp), another user's
    link, FIFO or file is refused to root, as the kernel's protected_symlinks,
    protected_fifos and protected_regular rules refuse them, whatever this
    machine's settings: nothing of root's is written or made (no openat with
    O_CREAT), the planted entries stay. Root's own link, the owner's own link,
    and a link of the folder's owner are followed as ever, and so is the
    account's link in a sticky folder that only its group may write in (mode
    1775), where the rules do not hold and a shell's > follows it too."""
    konto = dwa_konta(u)
    tajny = tempfile.mkdtemp(prefix="quorvel-tajny-")
    wspolny = tempfile.mkdtemp(prefix="quorvel-lepki-")
    jego = tempfile.mkdtemp(prefix="quorvel-lepki-jego-")
    grupowy = tempfile.mkdtemp(prefix="quorvel-lepki-grupowy-")
    try:
        with open(os.path.join(tajny, "secret"), "wb") as f:
            f.write(b"root's secret")
        os.chmod(tajny, 0o700)
        os.chmod(wspolny, 0o1777)
        os.chmod(jego, 0o1777)
        os.chown(jego, *konto)
        os.chmod(grupowy, 0o1775)
        os.chown(grupowy, 0, konto[1])
        os.symlink(os.path.join(tajny, "grupowy.txt"), os.path.join(grupowy, "link"))
        os.lchown(os.path.join(grupowy, "link"), *konto)
        # What the account plants: in root's sticky folder, and in a sticky folder of its own.
        sadzenie = ("import os, sys\n"
                    "w, j, t = sys.argv[1:]\n"
                    "os.symlink(t + '/secret', w + '/link')\n"
                    "os.symlink(t, w + '/dlink')\n"
                    "os.symlink(t + '/nowy.txt', w + '/wiszacy')\n"
                    "os.mkfifo(w + '/fifo')\n"
                    "open(w + '/plik', 'wb').write(b'user')\n"
                    "os.symlink('plik', w + '/swoj')\n"
                    "os.symlink(t + '/jego.txt', j + '/link')\n")
        subprocess.run(["python3", "-c", sadzenie, wspolny, jego, tajny], check=True, **jako(konto))
        with open(os.path.join(tajny, "jego.txt"), "wb") as f:
            f.write(b"old")
        with open(os.path.join(wspolny, "roota.txt"), "wb") as f:
            f.write(b"old")
        os.symlink(os.path.join(tajny, "moj.txt"), os.path.join(wspolny, "moj"))
        wspolny_po = stan_folderu(wspolny)
        # A reader, so that a FIFO written into never blocks the press.
        czytelnik = os.open(os.path.join(wspolny, "fifo"), os.O_RDONLY | os.O_NONBLOCK)
        try:
            for nazwa in ("link", "dlink/out.txt", "wiszacy", "fifo", "plik"):
                kod, bledy, wywolania = pod_strace(u.program, ARG + ["-o", os.path.join(wspolny, nazwa)], u.folder)
                sprawdz((kod, bledy), (1, nie_zapisana(os.path.join(wspolny, nazwa), errno.EACCES)),
                        "root's press to the account's " + nazwa)
                sprawdz(bez_tworzenia(wywolania), [], "files made for the account's " + nazwa)
            try:
                sprawdz(os.read(czytelnik, 100), b"", "what the planted FIFO got")
            except BlockingIOError:
                pass  # nothing was written into it
        finally:
            os.close(czytelnik)
        # The account against root's file in root's sticky folder: refused too.
        kod, bledy, wywolania = pod_strace(u.program, ARG + ["-o", os.path.join(wspolny, "roota.txt")], u.folder,
                                           konto=konto)
        sprawdz((kod, bledy), (1, nie_zapisana(os.path.join(wspolny, "roota.txt"), errno.EACCES)),
                "the account's press to root's file")
        sprawdz(bez_tworzenia(wywolania), [], "files made for root's file")
        sprawdz(stan_folderu(tajny), {"secret": b"root's secret", "jego.txt": b"old"}, "root's folder afterwards")
        sprawdz(stan_folderu(wspolny), wspolny_po, "the sticky folder afterwards")
        # What the kernel follows there is followed.
        for nazwa, konto_ in ((os.path.join(wspolny, "moj"), None), (os.path.join(wspolny, "swoj"), konto),
                              (os.path.join(jego, "link"), None), (os.path.join(grupowy, "link"), None)):
            wynik = subprocess.run([u.program] + ARG + ["-o", nazwa], cwd=u.folder, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, timeout=300, **(jako(konto_) if konto_ else {}))
            sprawdz((wynik.returncode, wynik.stderr.decode()), (0, zapisana(nazwa)), "a press to " + nazwa)
        wspolny_po.update(plik=TABELA)
        sprawdz(stan_folderu(wspolny), wspolny_po, "the sticky folder after the presses it allows")
        sprawdz(stan_folderu(tajny), {"secret": b"root's secret", "jego.txt": TABELA, "moj.txt": TABELA,
                                      "grupowy.txt": TABELA}, "root's folder after the presses it allows")
        sprawdz(stan_folderu(grupowy), {"link": "-> " + os.path.join(tajny, "grupowy.txt")},
                "the group's sticky folder afterwards")
    finally:
        for folder in (tajny, wspolny, jego, grupowy):
            shutil.rmtree(folder, ignore_errors=True)


def wyscig_folderu_i_linku(u):
    """The account swaps a folder of its own and a link to root's folder in
    root's sticky folder, over and over (renameat2 RENAME_EXCHANGE), while
    root presses to folder/out.txt: each press writes into the account's
    folder or is refused, and nothing ever appears in root's folder."""
    import ctypes
    konto = dwa_konta(u)
    if not hasattr(ctypes.CDLL(None), "renameat2"):
        raise Pominiety("this libc has no renameat2")
    tajny = tempfile.mkdtemp(prefix="quorvel-tajny-")
    wspolny = tempfile.mkdtemp(prefix="quorvel-lepki-")
    os.chmod(wspolny, 0o1777)
    skrypt = ("import ctypes, os, sys\n"
              "libc = ctypes.CDLL(None, use_errno=True)\n"
              "os.chdir(sys.argv[1])\n"
              "os.mkdir('d')\n"
              "os.symlink(sys.argv[2], 'l')\n"
              "open('gotowe', 'w').close()\n"
              "while not os.path.exists('stop'):\n"
              "    libc.renameat2(-100, b'd', -100, b'l', " + str(RENAME_EXCHANGE) + ")\n")
    zamieniacz = subprocess.Popen(["python3", "-c", skrypt, wspolny, tajny], **jako(konto))
    zapisane = odmowy = 0
    try:
        koniec = time.monotonic() + 30
        while not os.path.exists(os.path.join(wspolny, "gotowe")):
            if time.monotonic() > koniec or zamieniacz.poll() is not None:
                raise Porazka("the account's swapping did not start")
            time.sleep(0.01)
        cel = os.path.join(wspolny, "d", "out.txt")
        for proba in range(1, 401):
            wynik = subprocess.run([u.program] + ARG + ["-o", cel], cwd=u.folder, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, timeout=60)
            if os.listdir(tajny):
                raise Porazka("root's folder got %s (press %d)" % (os.listdir(tajny), proba))
            if wynik.returncode == 0 and potwierdzona(wynik.stderr.decode()):
                zapisane += 1
            elif wynik.returncode == 1 and odmowa(wynik.stderr.decode(), cel):
                odmowy += 1
            else:
                raise Porazka("press %d: %r" % (proba, (wynik.returncode, wynik.stderr)))
    finally:
        open(os.path.join(wspolny, "stop"), "w").close()
        zamieniacz.wait(timeout=60)
        shutil.rmtree(tajny, ignore_errors=True)
        shutil.rmtree(wspolny, ignore_errors=True)
    print("  %d presses written into the account's folder, %d refused" % (zapisane, odmowy))


def wyscig_urzadzenia_i_pliku(u):
    """In the account's own folder, root's device node (a null device of the
    case's own) and the account's read-only file are swapped over and over
    while root presses to the device's name: the file is never written (root,
    whom its mode does not bind, would be able to), each press goes into the
    device or is refused."""
    import ctypes
    konto = dwa_konta(u)
    if not hasattr(ctypes.CDLL(None), "renameat2"):
        raise Pominiety("this libc has no renameat2")
    jego = tempfile.mkdtemp(prefix="quorvel-jego-")
    os.chown(jego, *konto)
    os.mknod(os.path.join(jego, "dev"), 0o666 | 0o020000, os.makedev(1, 3))
    skrypt = ("import ctypes, os, sys\n"
              "libc = ctypes.CDLL(None, use_errno=True)\n"
              "os.chdir(sys.argv[1])\n"
              "open('plik', 'wb').write(b'user')\n"
              "os.chmod('plik', 0o444)\n"
              "open('gotowe', 'w').close()\n"
              "while not os.path.exists('stop'):\n"
              "    libc.renameat2(-100, b'dev', -100, b'plik', " + str(RENAME_EXCHANGE) + ")\n")
    zamieniacz = subprocess.Popen(["python3", "-c", skrypt, jego], **jako(konto))
    do_urzadzenia = odmowy = 0
    plik = None
    try:
        koniec = time.monotonic() + 30
        while not os.path.exists(os.path.join(jego, "gotowe")):
            if time.monotonic() > koniec or zamieniacz.poll() is not None:
                raise Porazka("the account's swapping did not start")
            time.sleep(0.01)
        # The account's file itself, whichever name it has at the moment.
        while plik is None and time.monotonic() < koniec:
            for nazwa in ("plik", "dev"):
                try:
                    fd = os.open(os.path.join(jego, nazwa), os.O_RDONLY | os.O_NOFOLLOW | os.O_NONBLOCK)
                except OSError:
                    continue  # between the two names for a moment
                if os.path.isfile("/proc/self/fd/%d" % fd):
                    plik = fd
                    break
                os.close(fd)
        if plik is None:
            raise Porazka("the account's file could not be opened")
        cel = os.path.join(jego, "dev")
        for proba in range(1, 401):
            wynik = subprocess.run([u.program] + ARG + ["-o", cel], cwd=u.folder, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, timeout=60)
            if os.pread(plik, 100, 0) != b"user":
                raise Porazka("the account's file was written (press %d): %r" % (proba, os.pread(plik, 100, 0)))
            if wynik.returncode == 0 and potwierdzona(wynik.stderr.decode()):
                do_urzadzenia += 1
            elif wynik.returncode == 1 and odmowa(wynik.stderr.decode(), cel):
                odmowy += 1
            else:
                raise Porazka("press %d: %r" % (proba, (wynik.returncode, wynik.stderr)))
    finally:
        open(os.path.join(jego, "stop"), "w").close()
        zamieniacz.wait(timeout=60)
        if plik is not None:
            os.close(plik)
    try:
        po = stan_folderu(jego)
        sprawdz(sorted(str(po.pop(nazwa, None)) for nazwa in ("dev", "plik")), sorted(["<chr>", str(b"user")]),
                "the device and the account's file afterwards")
        sprawdz(po, {"gotowe": b"", "stop": b""}, "the rest of the account's folder afterwards")
    finally:
        shutil.rmtree(jego, ignore_errors=True)
    print("  %d presses into the device, %d refused" % (do_urzadzenia, odmowy))


def lancuch_40_linkow(u):
    """A chain of exactly 40 links is followed, as the kernel follows one; 41
    is a loop, refused."""
    for n, kod in ((40, 0), (41, 1)):
        for nazwa in os.listdir(u.folder):
            os.remove(os.path.join(u.folder, nazwa))
        po = {}
        for k in range(1, n + 1):
            cel = "l%d" % (k + 1) if k < n else "t.txt"
            os.symlink(cel, os.path.join(u.folder, "l%d" % k))
            po["l%d" % k] = "-> " + cel
        wynik = subprocess.run([u.program] + ARG + ["-o", "l1"], cwd=u.folder, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, timeout=300)
        sprawdz((wynik.returncode, wynik.stderr.decode()), (kod, zapisana("l1") if kod == 0 else nie_zapisana("l1", errno.ELOOP)),
                "exit status and message for a chain of %d links" % n)
        if kod == 0:
            po["t.txt"] = TABELA
        sprawdz(pliki(u.folder), po, "the folder after a chain of %d links" % n)


def tryb_nowego_pliku(u):
    """A new file gets 0666 less the umask (umask 002: 664), the temporary file
    is made 0600 and given that mode before its first byte, and an old file's
    mode is kept under any umask."""
    for umask, tryb in ((0o002, 0o664), (0o000, 0o666), (0o022, 0o644), (0o077, 0o600)):
        for nazwa in os.listdir(u.folder):
            os.remove(os.path.join(u.folder, nazwa))
        kod, bledy, wywolania = pod_strace(u.program, ARG + ["-o", "nowy.txt"], u.folder,
                                           sledzone="openat,fchmod,write",
                                           preexec_fn=lambda umask=umask: os.umask(umask))
        sprawdz((kod, bledy), (0, zapisana("nowy.txt")), "exit status and message under umask %03o" % umask)
        sprawdz(pliki(u.folder), {"nowy.txt": TABELA}, "the folder under umask %03o" % umask)
        sprawdz(os.stat(os.path.join(u.folder, "nowy.txt")).st_mode & 0o7777, tryb,
                "the new file's mode under umask %03o" % umask)
        tworzenie = [k for k, w in enumerate(wywolania) if "O_CREAT" in w and ".tmp" in w]
        if len(tworzenie) != 1 or not wywolania[tworzenie[0]].split(") =")[0].endswith(", 0600"):
            raise Porazka("the temporary file is not made 0600: %s" % [wywolania[k] for k in tworzenie])
        fd = wywolania[tworzenie[0]].rsplit("=", 1)[1].strip()
        dalej = [w for w in wywolania[tworzenie[0] + 1:] if w.startswith(("fchmod(%s," % fd, "write(%s," % fd))]
        sprawdz([w.split(",")[0] + ", ...)" for w in dalej[:2]], ["fchmod(%s, ...)" % fd, "write(%s, ...)" % fd],
                "the mode given before the first byte under umask %03o" % umask)
    with open(os.path.join(u.folder, "nowy.txt"), "wb") as f:
        f.write(b"old")
    os.chmod(os.path.join(u.folder, "nowy.txt"), 0o640)
    wynik = subprocess.run([u.program] + ARG + ["-o", "nowy.txt"], cwd=u.folder, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, timeout=300, preexec_fn=lambda: os.umask(0))
    sprawdz((wynik.returncode, os.stat(os.path.join(u.folder, "nowy.txt")).st_mode & 0o7777), (0, 0o640),
            "exit status and the old file's mode kept under umask 000")


def tymczasowy_zamkniety_dla_innych(u):
    """With umask 000 and the account spinning to open the temporary file for
    writing: while the file waits for its mode (strace holds the fchmod back
    for a moment), the account is refused, and root's finished 0644 file holds
    root's table alone."""
    konto = dwa_konta(u)
    os.chmod(u.folder, 0o755)
    os.chown(u.folder, 0, 0)
    sciezka = os.path.join(u.folder, "levels.inc")
    with open(sciezka, "wb") as f:
        f.write(b"old")
    os.chmod(sciezka, 0o644)
    szpieg = ("import os, sys, time\n"
              "print('ready', flush=True)\n"
              "koniec = time.monotonic() + 60\n"
              "while time.monotonic() < koniec:\n"
              "    for n in os.listdir(sys.argv[1]):\n"
              "        if n.endswith('.tmp'):\n"
              "            try:\n"
              "                fd = os.open(os.path.join(sys.argv[1], n), os.O_WRONLY)\n"
              "            except PermissionError:\n"
              "                print('refused'); sys.exit(0)\n"
              "            except FileNotFoundError:\n"
              "                continue\n"
              "            os.write(fd, b'INTRUDER'); print('opened'); sys.exit(0)\n"
              "print('never seen')\n")
    proces = subprocess.Popen(["python3", "-c", szpieg, u.folder], stdout=subprocess.PIPE, **jako(konto))
    sprawdz(proces.stdout.readline(), b"ready\n", "the account's spinning started")
    kod, bledy, _ = pod_strace(u.opcje.program, ARG + ["-o", "levels.inc"], u.folder, sledzone="fchmod",
                               wstrzykniecia=["fchmod:delay_enter=1000000"], preexec_fn=lambda: os.umask(0))
    wynik = proces.communicate(timeout=120)[0].decode().strip()
    sprawdz(wynik, "refused", "the account's open of the temporary file")
    sprawdz((kod, bledy), (0, zapisana("levels.inc")), "exit status and message")
    with open(sciezka, "rb") as f:
        sprawdz(f.read(), TABELA, "root's file afterwards")
    sprawdz(os.stat(sciezka).st_mode & 0o7777, 0o644, "root's file's mode")


def sygnaly_konczace(u):
    """Every signal that ends a program from outside (a terminal's, kill's,
    ulimit -t's, the real-time ones), in the middle of a long press: the
    program ends as the signal ends it, its temporary file goes, the old file
    stays whole."""
    import resource
    sygnaly = [signal.SIGQUIT, signal.SIGUSR1, signal.SIGUSR2, signal.SIGALRM, signal.SIGVTALRM, signal.SIGPROF,
               signal.SIGXCPU, signal.SIGPWR, signal.SIGSTKFLT] + list(range(signal.SIGRTMIN, signal.SIGRTMAX + 1))
    for sygnal in sygnaly:
        with open(os.path.join(u.folder, "tabela.txt"), "wb") as f:
            f.write(b"old")
        # No core file of SIGQUIT's or SIGXCPU's in the folder.
        proces = subprocess.Popen([u.program, "-s", "fast", "-l", "999999999", "-m", "0"], cwd=u.folder,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                  preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_CORE, (0, 0)))
        koniec = time.monotonic() + 60
        while not any(n.endswith(".tmp") for n in os.listdir(u.folder)):
            if proces.poll() is not None or time.monotonic() > koniec:
                proces.kill()
                raise Porazka("the press ended before its temporary file was there (signal %d)" % sygnal)
            time.sleep(0.001)
        proces.send_signal(sygnal)
        proces.communicate(timeout=60)
        sprawdz(proces.returncode, -sygnal, "how signal %d ended the program" % sygnal)
        # The names first: a temporary file left behind holds gigabytes.
        sprawdz(sorted(os.listdir(u.folder)), ["tabela.txt"], "the folder after signal %d" % sygnal)
        sprawdz(pliki(u.folder), {"tabela.txt": b"old"}, "the folder after signal %d" % sygnal)


def zignorowane_zostaja(u):
    """A hang-up ignored by nohup, and SIGINT ignored as a background job's
    is, stay ignored: sent over and over during the press, it finishes, is
    confirmed, and the table is written whole."""
    from __main__ import tabela  # cli.py, which runs these cases, works the tables out
    n = 2999999
    nowa = tabela("fast", n, 0)
    for sygnal in (signal.SIGHUP, signal.SIGINT):
        with open(os.path.join(u.folder, "tabela.txt"), "wb") as f:
            f.write(b"old")
        proces = subprocess.Popen(["nohup" if sygnal == signal.SIGHUP else "env", u.program, "-s", "fast", "-l",
                                   str(n), "-m", "0"], cwd=u.folder, stdin=subprocess.DEVNULL,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  preexec_fn=lambda s=sygnal: signal.signal(s, signal.SIG_IGN))
        koniec = time.monotonic() + 60
        while not any(n_.endswith(".tmp") for n_ in os.listdir(u.folder)):
            if proces.poll() is not None or time.monotonic() > koniec:
                proces.kill()
                raise Porazka("the press ended before its temporary file was there")
            time.sleep(0.0005)
        wyslane = 0
        while proces.poll() is None:
            proces.send_signal(sygnal)
            wyslane += 1
            time.sleep(0.002)
        _, bledy = proces.communicate(timeout=60)
        sprawdz((proces.returncode, bledy.decode()),
                (0, zapisana("tabela.txt")),
                "exit status and message with %s ignored (%d sent)" % (sygnal.name, wyslane))
        sprawdz(pliki(u.folder), {"tabela.txt": nowa}, "the folder with %s ignored" % sygnal.name)


def folder_niezmienny_i_dopisywany(u):
    """A folder marked append-only or immutable (chattr +a, +i) is refused
    before anything is made in it, for root too: strace shows no openat with
    O_CREAT, and no temporary file is left that nothing could remove."""
    if os.geteuid() != 0 or shutil.which("chattr") is None:
        raise Pominiety("needs root and chattr")
    folder = os.path.join(u.folder, "gm")
    os.mkdir(folder)
    with open(os.path.join(folder, "levels.inc"), "wb") as f:
        f.write(b"old")
    for flaga in ("+a", "+i"):
        if subprocess.run(["chattr", flaga, folder], stderr=subprocess.DEVNULL).returncode != 0:
            raise Pominiety("this file system has no chattr %s" % flaga)
        try:
            for nazwa in ("gm/levels.inc", "gm/nowy.inc"):
                kod, bledy, wywolania = pod_strace(u.program, ARG + ["-o", nazwa], u.folder)
                sprawdz((kod, bledy), (1, nie_zapisana(nazwa, errno.EPERM)),
                        "exit status and message with chattr %s, %s" % (flaga, nazwa))
                sprawdz(bez_tworzenia(wywolania), [], "files made with chattr %s, %s" % (flaga, nazwa))
                sprawdz(pliki(folder), {"levels.inc": b"old"}, "the folder with chattr %s" % flaga)
        finally:
            subprocess.run(["chattr", flaga.replace("+", "-"), folder], stderr=subprocess.DEVNULL)


def nazwa_konczy_sie_folderem(u):
    """A name that ends in "/", "/." or "/.." names a folder: refused at once,
    as a shell says "Not a directory" or "Is a directory", whatever stands
    there, and so is a link whose target ends so; an empty part inside a name
    is taken as the kernel takes it."""
    with open(os.path.join(u.folder, "f.txt"), "wb") as f:
        f.write(b"old")
    os.mkdir(os.path.join(u.folder, "gm"))
    os.symlink("nowy2.txt/", os.path.join(u.folder, "link"))
    przed = pliki(u.folder)
    for nazwa in ("f.txt/", "f.txt/.", "f.txt/..", "nowy.txt/", "nowy.txt/.", "gm/", "gm/.", "link", "link/",
                  "/", ".", ".."):
        kod, bledy, wywolania = pod_strace(u.program, ARG + ["-o", nazwa], u.folder)
        # As a shell says it: "Not a directory" after a file's name, else "Is a directory".
        blad = errno.ENOTDIR if nazwa.startswith("f.txt/") else errno.EISDIR
        sprawdz((kod, bledy), (1, nie_zapisana(nazwa, blad)), "exit status and message for " + nazwa)
        sprawdz(bez_tworzenia(wywolania), [], "files made for " + nazwa)
        sprawdz(pliki(u.folder), przed, "the folder after " + nazwa)
    wynik = subprocess.run([u.program] + ARG + ["-o", "gm//levels.inc"], cwd=u.folder, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, timeout=300)
    sprawdz((wynik.returncode, wynik.stderr.decode()), (0, zapisana("gm//levels.inc")), "a name with an empty part")
    sprawdz(pliki(os.path.join(u.folder, "gm")), {"levels.inc": TABELA}, "the folder after gm//levels.inc")


def linki_proc(u):
    """A name through a /proc link of another process is opened as the object
    the kernel finds behind that link, never walked by the link's text: a
    process's cwd in another mount namespace gets the table there, and the
    file that the namespace's mount hides on this side stays as it was;
    another process's descriptor that is a device (a node of the case's own)
    is written into; one that is a regular file, which has no folder to be
    replaced in, is refused and stays as it was."""
    if os.geteuid() != 0 or shutil.which("unshare") is None:
        raise Pominiety("needs root and unshare, for a mount namespace of the case's own")
    ukryty = os.path.join(u.folder, "ukryty")
    os.mkdir(ukryty)
    with open(os.path.join(ukryty, "out.txt"), "wb") as f:
        f.write(b"host's file")
    # unshare and sh exec the sleep: the process is the one started here.
    inny = subprocess.Popen(["unshare", "-m", "--propagation", "private", "sh", "-c",
                             "mount -t tmpfs none ukryty && cd ukryty && echo ns >out.txt && echo ok && exec sleep 60"],
                            cwd=u.folder, stdout=subprocess.PIPE)
    try:
        if inny.stdout.readline() != b"ok\n":
            raise Pominiety("cannot mount a tmpfs in a mount namespace here")
        cel = "/proc/%d/cwd/out.txt" % inny.pid
        wynik = subprocess.run([u.program] + ARG + ["-o", cel], cwd=u.folder, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, timeout=300)
        sprawdz((wynik.returncode, wynik.stderr.decode()), (0, zapisana(cel)), "exit status and message for " + cel)
        with open(cel, "rb") as f:
            sprawdz(f.read(), TABELA, "the file in the other namespace")
        sprawdz(pliki(ukryty), {"out.txt": b"host's file"}, "the file the namespace's mount hides")
    finally:
        inny.kill()
        inny.wait()
    # Another process's descriptors.
    os.mknod(os.path.join(u.folder, "null"), 0o666 | 0o020000, os.makedev(1, 3))
    with open(os.path.join(u.folder, "log.txt"), "wb") as f:
        f.write(b"log\n")
    for nazwa, kod in (("null", 0), ("log.txt", 1)):
        with open(os.path.join(u.folder, nazwa), "ab") as wyjscie:
            inny = subprocess.Popen(["sleep", "60"], stdout=wyjscie)
        try:
            cel = "/proc/%d/fd/1" % inny.pid
            wynik = subprocess.run([u.program] + ARG + ["-o", cel], cwd=u.folder, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, timeout=300)
            sprawdz((wynik.returncode, wynik.stderr.decode()), (kod, zapisana(cel) if kod == 0 else nie_zapisana(cel, errno.EACCES)),
                    "exit status and message for another process's " + nazwa)
        finally:
            inny.kill()
            inny.wait()
    po = pliki(u.folder)
    del po["ukryty"], po["null"]
    sprawdz(po, {"log.txt": b"log\n"}, "the folder afterwards")
    # This process's own folder, through the kernel too.
    wynik = subprocess.run([u.program] + ARG + ["-o", "/proc/self/cwd/nowy.txt"], cwd=u.folder,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
    sprawdz((wynik.returncode, wynik.stderr.decode()), (0, zapisana("/proc/self/cwd/nowy.txt")), "/proc/self/cwd")
    with open(os.path.join(u.folder, "nowy.txt"), "rb") as f:
        sprawdz(f.read(), TABELA, "the file made through /proc/self/cwd")


PRZYPADKI_ODPORNOSCI += [obce_w_lepkim_folderze, wyscig_folderu_i_linku, wyscig_urzadzenia_i_pliku,
                         lancuch_40_linkow, tryb_nowego_pliku, tymczasowy_zamkniety_dla_innych, sygnaly_konczace,
                         zignorowane_zostaja, folder_niezmienny_i_dopisywany, nazwa_konczy_sie_folderem, linki_proc]
