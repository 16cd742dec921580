"""The Unix file behind an output's name, under Wine, as the native program
takes it: in a sticky folder everyone may write in (as /tmp), another user's
link, file or FIFO is refused to root, whatever the machine's
fs.protected_symlinks, protected_regular and protected_fifos (which Wine's
server would otherwise leave to decide, and which are 0 on some machines); a
link that points nowhere gets its target made and stays a link."""
import os
import pwd
import shutil
import stat
import subprocess

from przypadki_cli import terminal
from przypadki_wyjsc import ARG, NOWA, nie_zapisana, zapisana
from przypadki_wyjsc import stan as drzewo
from sesja import NIE_MOZNA_ZAPISAC, POTWIERDZENIE, UZYTKOWNIK, Pominiety, przypadek, sprawdz

ODMOWA = "Odmówiono dostępu."
BRAK_SCIEZKI = "Nie znaleziono ścieżki."
TAJNE = b"root's secret"
STARE = b"old"


def stan(folder):
    """{name: (bytes, mode, owner's name)} of a file, "-> target" of a link,
    "<fifo>", "<dir>"; links not followed, no FIFO opened."""
    wynik = {}
    for nazwa in sorted(os.listdir(folder)):
        sciezka = os.path.join(folder, nazwa)
        st = os.lstat(sciezka)
        if stat.S_ISLNK(st.st_mode):
            wynik[nazwa] = "-> " + os.readlink(sciezka)
        elif stat.S_ISDIR(st.st_mode):
            wynik[nazwa] = "<dir>"
        elif stat.S_ISFIFO(st.st_mode):
            wynik[nazwa] = "<fifo>"
        else:
            with open(sciezka, "rb") as f:
                wynik[nazwa] = (f.read(), stat.S_IMODE(st.st_mode), pwd.getpwuid(st.st_uid).pw_name)
        if stat.S_ISLNK(st.st_mode) or stat.S_ISFIFO(st.st_mode):
            wynik[nazwa] += " " + pwd.getpwuid(st.st_uid).pw_name
    return wynik


def konto_obok_roota(s):
    """Root presses, the unprivileged account plants: the account's run, or skipped."""
    if os.geteuid() != 0 or s.s.uid is not None:
        raise Pominiety("needs root, to press as root against another account")
    return s.s.nieuprzywilejowane()


def jako_konto(konto, polecenie):
    """A few lines of Python run as the account (what it plants)."""
    subprocess.run(["python3", "-c", polecenie], check=True, timeout=60, **konto.konto())


def terminal_konta(s, konto, *argumenty):
    """quorvel-cli.exe run as the account, in its own Wine prefix, in the case's
    folder: (exit status, standard output, standard error)."""
    wynik = subprocess.run(["wine", os.path.join(konto.binaria, "quorvel-cli.exe")] + list(argumenty),
                           cwd=s.folder, env=konto.env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, timeout=300, **konto.konto())
    return wynik.returncode, wynik.stdout, wynik.stderr


@przypadek(uruchom=False)
def cli_exe_obce_w_lepkim_folderze(s):
    """In root's sticky folder lepki (1777), the account's link to root's
    private secret.txt (0600 in a 0700 folder), its link to that folder, its
    link to a file there that is not yet, its FIFO, its own file and its own
    link to that file: each refused to root's quorvel-cli.exe with Windows's
    access denied, exit status 1, and nothing of root's written or made.
    Followed as the kernel follows them: root's own link there, and the
    account's link in a sticky folder of its own (its owner's); the account's
    own link to its own file, pressed by the account. The account's press to
    root's file in root's sticky folder is refused too (the rename would be).
    A file replaced keeps its Unix owner and mode."""
    konto = konto_obok_roota(s)
    uid, gid = konto.uid, konto.gid
    os.chmod(s.folder, 0o755)
    tajny, lepki, jego = (os.path.join(s.folder, n) for n in ("tajny", "lepki", "jego"))
    os.mkdir(tajny, 0o700)
    os.mkdir(lepki)
    os.mkdir(jego)
    os.chmod(lepki, 0o1777)
    os.chmod(jego, 0o1777)
    os.chown(jego, uid, gid)
    for nazwa, bajty in (("secret.txt", TAJNE), ("jego.txt", STARE), ("moj.txt", STARE)):
        with open(os.path.join(tajny, nazwa), "wb") as f:
            f.write(bajty)
        os.chmod(os.path.join(tajny, nazwa), 0o600)
    jako_konto(konto, "import os\n"
                      "l, j, t = %r, %r, %r\n"
                      "os.symlink(t + '/secret.txt', l + '/link')\n"
                      "os.symlink(t, l + '/dlink')\n"
                      "os.symlink(t + '/nowy.txt', l + '/wiszacy')\n"
                      "os.mkfifo(l + '/fifo')\n"
                      "open(l + '/plik', 'wb').write(b'user')\n"
                      "os.chmod(l + '/plik', 0o666)\n"
                      "os.symlink('plik', l + '/swoj')\n"
                      "os.symlink(t + '/jego.txt', j + '/link')\n" % (lepki, jego, tajny))
    os.symlink(os.path.join(tajny, "moj.txt"), os.path.join(lepki, "moj"))
    with open(os.path.join(lepki, "roota.txt"), "wb") as f:
        f.write(STARE)
    os.chmod(os.path.join(lepki, "roota.txt"), 0o666)
    tajny_przed, lepki_przed = stan(tajny), stan(lepki)
    # A reader, so that a FIFO written into would not hold the press.
    czytelnik = os.open(os.path.join(lepki, "fifo"), os.O_RDONLY | os.O_NONBLOCK)
    try:
        for nazwa in ("link", "dlink\\out.txt", "wiszacy", "fifo", "plik", "swoj"):
            wyjscie = "lepki\\" + nazwa
            sprawdz(terminal(s, *ARG, "-o", wyjscie), (1, b"", nie_zapisana(wyjscie, ODMOWA)),
                    "exit status, output and message of root's press to the account's " + nazwa)
        try:
            sprawdz(os.read(czytelnik, 100), b"", "what the account's FIFO got")
        except BlockingIOError:
            pass  # nothing was written into it
    finally:
        os.close(czytelnik)
    sprawdz(stan(tajny), tajny_przed, "root's private folder after the refusals")
    sprawdz(stan(lepki), lepki_przed, "the sticky folder after the refusals")
    sprawdz(terminal_konta(s, konto, *ARG, "-o", "lepki\\roota.txt"),
            (1, b"", nie_zapisana("lepki\\roota.txt", ODMOWA)), "the account's press to root's file")
    sprawdz(stan(lepki), lepki_przed, "the sticky folder after the account's refused press")

    # What the kernel's rules let be followed is followed.
    sprawdz(terminal(s, *ARG, "-o", "lepki\\moj"), (0, b"", zapisana(s.folder, "tajny/moj.txt")),
            "root's press through its own link")
    sprawdz(terminal(s, *ARG, "-o", "jego\\link"), (0, b"", zapisana(s.folder, "tajny/jego.txt")),
            "root's press through the link of the sticky folder's owner")
    sprawdz(terminal_konta(s, konto, *ARG, "-o", "lepki\\swoj"), (0, b"", zapisana(s.folder, "lepki/plik")),
            "the account's press through its own link to its own file")
    sprawdz(stan(tajny), {"secret.txt": (TAJNE, 0o600, "root"), "jego.txt": (NOWA, 0o600, "root"),
                          "moj.txt": (NOWA, 0o600, "root")},
            "root's private folder after the presses the rules allow: contents, modes and owners")
    sprawdz(stan(lepki)["plik"], (NOWA, 0o666, UZYTKOWNIK), "the account's file after its own press")
    # Replaced, a file keeps its Unix owner and mode, as natively: the
    # account's file in root's own folder, pressed by root.
    konta = os.path.join(s.folder, "konta.txt")
    with open(konta, "wb") as f:
        f.write(STARE)
    os.chown(konta, uid, gid)
    os.chmod(konta, 0o640)
    sprawdz(terminal(s, *ARG, "-o", "konta.txt"), (0, b"", zapisana(s.folder, "konta.txt")),
            "root's press to the account's file in root's folder")
    sprawdz(stan(s.folder)["konta.txt"], (NOWA, 0o640, UZYTKOWNIK), "the account's file, its mode and owner")
    for opcja in ("-k", "-w"):
        subprocess.run(["wineserver", opcja], env=konto.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=60, **konto.konto())


@przypadek
def okno_obce_w_lepkim_folderze(s):
    """The window's folder sticky and everyone's (1777): the account's
    tabela.txt as a link to root's private secret.txt, as a link to a name
    there that is not yet, and as its own file are each refused to root's
    window with the write failure, root's files as they were, the account's
    entries as they were. Root's own tabela.txt, a link that points nowhere,
    gets its target made, and stays the link."""
    konto = konto_obok_roota(s)
    tajny = os.path.join(s.folder, "tajny")
    os.mkdir(tajny, 0o700)
    with open(os.path.join(tajny, "secret.txt"), "wb") as f:
        f.write(TAJNE)
    os.chmod(os.path.join(tajny, "secret.txt"), 0o600)
    os.chmod(s.folder, 0o1777)
    sekret = os.path.join(tajny, "secret.txt")
    for opis, polecenie in (("a link to root's secret.txt", "os.symlink(%r, 'tabela.txt')" % sekret),
                            ("a link to a name in root's folder", "os.symlink(%r, 'tabela.txt')"
                             % os.path.join(tajny, "nowy.txt")),
                            ("its own file", "open('tabela.txt', 'wb').write(b'user')")):
        jako_konto(konto, "import os\nos.chdir(%r)\n%s\n" % (s.folder, polecenie))
        przed = stan(s.folder)
        sprawdz(s.nacisnij(1, "3", "10"), NIE_MOZNA_ZAPISAC, "message with the account's tabela.txt, " + opis)
        sprawdz(stan(s.folder), przed, "the window's folder after the press to the account's " + opis)
        sprawdz(stan(tajny), {"secret.txt": (TAJNE, 0o600, "root")}, "root's private folder after " + opis)
        os.remove(s.sciezka())
    os.symlink("cel.txt", s.sciezka())
    sprawdz(s.nacisnij(1, "3", "10"), POTWIERDZENIE, "message with root's tabela.txt pointing nowhere")
    sprawdz({n: w if isinstance(w, str) else w[0] for n, w in stan(s.folder).items()},
            {"tabela.txt": "-> cel.txt root", "cel.txt": NOWA, "tajny": "<dir>"},
            "the window's folder after the press through root's link")
    os.chmod(s.folder, 0o700)


# Links that point nowhere: the entries made before, the output, the exit
# status, the file the confirmation names (None: refused, with that reason),
# the entries after. As a shell's > does, and the native program: the target
# is made and the link stays; a target whose folder is not there, or that
# names a folder, is refused and nothing is made.
WISZACE = [
    ({"out.txt": "target.txt"}, "out.txt", 0, "target.txt", {"out.txt": "target.txt", "target.txt": NOWA}),
    ({"sub/": None, "l1": "l2", "l2": "sub/cel.txt"}, "l1", 0, "sub/cel.txt",
     {"sub/": None, "l1": "l2", "l2": "sub/cel.txt", "sub/cel.txt": NOWA}),
    ({"sub/": None, "sub/l": "{folder}/abs.txt"}, "sub\\l", 0, "abs.txt",
     {"sub/": None, "sub/l": "{folder}/abs.txt", "abs.txt": NOWA}),
    ({"sub/": None, "sub/l": "../sub/./../rel.txt"}, "sub/l", 0, "rel.txt",
     {"sub/": None, "sub/l": "../sub/./../rel.txt", "rel.txt": NOWA}),
    ({"zly.txt": "brak/x.txt"}, "zly.txt", 1, BRAK_SCIEZKI, {"zly.txt": "brak/x.txt"}),
    ({"kat.txt": "nowy/"}, "kat.txt", 1, ODMOWA, {"kat.txt": "nowy/"}),
]


@przypadek(uruchom=False)
def cli_exe_dowiazania_wiszace(s):
    for przed, wyjscie, kod, plik, po in WISZACE:
        for nazwa in os.listdir(s.folder):
            sciezka = os.path.join(s.folder, nazwa)
            if os.path.isdir(sciezka) and not os.path.islink(sciezka):
                shutil.rmtree(sciezka)
            else:
                os.remove(sciezka)
        wzorzec = {k: v.replace("{folder}", s.folder) if isinstance(v, str) else v for k, v in przed.items()}
        for sciezka, co in sorted(wzorzec.items()):
            if co is None:
                os.mkdir(os.path.join(s.folder, sciezka))
        for sciezka, co in sorted(wzorzec.items()):
            if co is not None:
                os.symlink(co, os.path.join(s.folder, sciezka))
        sprawdz(terminal(s, *ARG, "-o", wyjscie),
                (kod, b"", zapisana(s.folder, plik) if kod == 0 else nie_zapisana(wyjscie, plik)),
                "exit status, output and message for %r" % wyjscie)
        sprawdz(drzewo(s.folder), {k: "-> " + v.replace("{folder}", s.folder) if isinstance(v, str) else v
                                  for k, v in po.items()}, "folder afterwards for %r" % wyjscie)
