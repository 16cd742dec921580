"""What every end-to-end case uses: the Wine environment, a session of
quorvel.exe under an X server of its own, and the expected texts."""
import os
import shutil
import subprocess
import sys
import tempfile

TUTAJ = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(TUTAJ, ".."))
from przypadki import Pominiety, Porazka, sprawdz, uruchom_wszystkie  # noqa: E402,F401  (the cases take them from here)

POTWIERDZENIE = "Tabela wygenerowana poszukaj pliku tabela.txt (znajduje się w tym samym folderze co program)"

NIE_WYBRALES = "Nie wybrałeś rodzaju gry!"
ZLE_LEVELE = "Nie poprawna ilosc leveli"
ZLY_MNOZNIK = "Mnożnik jest do niczego"
ZA_DUZA = "Tabela jest za duża: wartości przekraczają 2147483647"
NIE_MOZNA_ZAPISAC = "Nie można zapisać pliku tabela.txt"
ZA_MALO_PAMIECI = "Za mało pamięci na taką tabelę"

# The five labels: client position, text.
ETYKIETY = [
    (30, 20, "Rodzaj bicia expa"),
    (60, 90, "Ile leveli"),
    (60, 160, "Mnożnik"),
    (40, 180, "Liczba całkowita"),
    (20, 300, "Programmed by Pemrix"),
]


def cp(tekst):
    return tekst.encode("cp1250")


def hexu(bajty):
    return bajty.hex() if bajty else "-"


# The unprivileged account that cases needing real file permissions run as,
# when the tests run as root (for whom read-only means nothing).
UZYTKOWNIK = "quorvel-e2e"


def folder_uzytkownika(binaria):
    """The account's own folder with copies of the programs and its Wine prefix,
    one per build folder, so that two checkouts tested at once keep apart."""
    import hashlib
    return "/tmp/quorvel-e2e-uzytkownik-" + hashlib.sha1(os.path.abspath(binaria).encode()).hexdigest()[:8]


class Srodowisko:
    """Paths, account and environment of the Wine processes of a run."""

    def __init__(self, binaria, prefiks, uid=None, gid=None, dom=None, zrodlo=None):
        self.binaria = binaria
        self.zrodlo = zrodlo or binaria  # the build folder the programs came from
        self.quorvel = os.path.join(binaria, "quorvel.exe")
        self.kierowca = os.path.join(binaria, "kierowca.exe")
        self.prefiks = prefiks
        self.uid, self.gid = uid, gid
        self.env = dict(os.environ)
        self.env.update(
            WINEPREFIX=prefiks,
            WINEDEBUG="-all",
            WINEDLLOVERRIDES="mscoree,mshtml=",
            WINEARCH="win64",
            LC_ALL="pl_PL.UTF-8",
        )
        if dom:
            self.env["HOME"] = dom
        self.env.pop("WAYLAND_DISPLAY", None)

    def konto(self):
        """Arguments for subprocess that run a command under this environment's account."""
        if self.uid is None:
            return {}
        return dict(user=self.uid, group=self.gid, extra_groups=[])

    def nieuprzywilejowane(self):
        """The same, for an account that file permissions bind: the current one, unless it is root."""
        if os.geteuid() != 0:
            return self
        import pwd
        konto = pwd.getpwnam(UZYTKOWNIK)
        folder = folder_uzytkownika(self.zrodlo)
        return Srodowisko(folder, os.path.join(folder, "prefiks"), konto.pw_uid, konto.pw_gid, folder, self.zrodlo)


def przygotuj(srodowisko):
    """Makes the run's Wine prefix; as root, also the unprivileged account's."""
    def wineboot(sr):
        shutil.rmtree(sr.prefiks, ignore_errors=True)
        subprocess.run(["wineboot", "-i"], env=sr.env, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=300, **sr.konto())
        # Without a window manager, Wine waits up to 2 s for one to acknowledge each
        # closed managed window (every message box); unmanaged windows close at once.
        subprocess.run(["wine", "reg", "add", "HKCU\\Software\\Wine\\X11 Driver", "/v", "Managed", "/d", "N",
                        "/f"], env=sr.env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=300, **sr.konto())
        subprocess.run(["wineserver", "-w"], env=sr.env, check=True, timeout=300, **sr.konto())

    wineboot(srodowisko)
    # The programs' tables, which the cases' expected lists are made from
    # (tests/teksty_z_danych.py, QUORVEL_TABELE).
    subprocess.run(["wine", "tabele_programu.exe", "tabele_programu.json"], cwd=srodowisko.binaria,
                   env=srodowisko.env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
    if os.geteuid() == 0:
        if subprocess.run(["id", UZYTKOWNIK], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode:
            subprocess.run(["useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin",
                            UZYTKOWNIK], check=True)
        folder = folder_uzytkownika(srodowisko.zrodlo)
        shutil.rmtree(folder, ignore_errors=True)
        os.mkdir(folder)
        for program in ("quorvel.exe", "quorvel-cli.exe", "kierowca.exe"):
            shutil.copy(os.path.join(srodowisko.binaria, program), folder)
        subprocess.run(["chown", "-R", UZYTKOWNIK + ":", folder], check=True)
        wineboot(srodowisko.nieuprzywilejowane())


class Sesja:
    """One case: an X server of its own, a fresh folder, quorvel.exe running in it."""

    def __init__(self, srodowisko, tmpfs=None):
        self.s = srodowisko
        self.folder = tempfile.mkdtemp(prefix="quorvel-e2e-")
        self.tmpfs = False
        self.program = None
        self.xvfb = None
        # Other processes the case started: they end with the Wine session, and
        # are waited for (or, failing that, killed) once it has been shut down.
        self.pomocnicze = []
        self.w_tle = False  # the session started apart (wine_w_tle)
        if tmpfs:
            wynik = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=" + tmpfs, "tmpfs", self.folder],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            if wynik.returncode != 0:
                os.rmdir(self.folder)
                raise Pominiety("cannot mount a tmpfs here: " + wynik.stderr.decode().strip())
            self.tmpfs = True
        if srodowisko.uid is not None:
            os.chown(self.folder, srodowisko.uid, srodowisko.gid)
        self.env = dict(srodowisko.env)
        odczyt, zapis = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(zapis), "-screen", "0", "800x600x24", "-nolisten", "tcp"],
            pass_fds=(zapis,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(zapis)
        numer = b""
        while not numer.endswith(b"\n"):
            kawalek = os.read(odczyt, 16)
            if not kawalek:
                raise Porazka("Xvfb did not start")
            numer += kawalek
        os.close(odczyt)
        self.env["DISPLAY"] = ":" + numer.decode().strip()

    def wine(self, program, *argumenty, **opcje):
        """Starts a Windows program of the run in the case's folder."""
        return subprocess.Popen(["wine", program] + [str(a) for a in argumenty], cwd=self.folder, env=self.env,
                                stderr=subprocess.DEVNULL, **self.s.konto(), **opcje)

    def wine_w_tle(self, bledy_serwera=subprocess.DEVNULL):
        """Starts the case's Wine session apart from what the case runs in it: a
        persistent wineserver, its standard error bledy_serwera, and the
        session's own programs (services, device hosts) with nothing of theirs
        on the case's streams. Started by a program of the case they would
        inherit its standard error, and a fault of Wine's own as they start
        (its device host sometimes crashes then) would land among what the
        case reads there."""
        subprocess.run(["wineserver", "-p"], env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=bledy_serwera, timeout=60, check=True, **self.s.konto())
        subprocess.run(["wine", os.path.join(self.s.binaria, "quorvel-cli.exe"), "--version"], cwd=self.folder,
                       env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=300, **self.s.konto())
        self.w_tle = True

    def zatrzymaj_wine(self):
        """Ends the case's Wine session and waits until its server is gone."""
        for opcja in ("-k", "-w"):
            subprocess.run(["wineserver", opcja], env=self.env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=60, **self.s.konto())
        self.w_tle = False

    def uruchom(self):
        self.program = self.wine(self.s.quorvel, stdout=subprocess.DEVNULL)
        self.kieruj("okno")

    def kieruj(self, *kroki, limit=120):
        """Runs the driver with these steps and gives back its lines."""
        kierowca = self.wine(self.s.kierowca, *kroki, stdout=subprocess.PIPE)
        try:
            wyjscie, _ = kierowca.communicate(timeout=limit)
        except subprocess.TimeoutExpired:
            kierowca.kill()
            raise
        linie = wyjscie.decode("latin-1").splitlines()
        if kierowca.returncode != 0:
            raise Porazka("driver failed at %s: %s" % (" ".join(map(str, kroki))[:200], linie[-3:]))
        return linie

    def komunikat(self, *kroki):
        """Runs the steps, expects exactly one message box, and gives back its text."""
        linie = self.kieruj(*kroki, "komunikat", "cisza", 700)
        if linie[1:2] != ["cisza"]:
            raise Porazka("a second message box came: %s" % linie)
        return tekst_komunikatu(linie[0])

    def nacisnij(self, wybor, poziomy, mnoznik):
        kroki = []
        if wybor is not None:
            kroki += ["wybierz", wybor]
        kroki += ["pole", 1, hexu(cp(poziomy)), "pole", 2, hexu(cp(mnoznik)), "nacisnij"]
        return self.komunikat(*kroki)

    def sciezka(self, nazwa="tabela.txt"):
        return os.path.join(self.folder, nazwa)

    def plik(self, nazwa="tabela.txt"):
        if not os.path.isfile(self.sciezka(nazwa)):
            return None
        with open(self.sciezka(nazwa), "rb") as f:
            return f.read()

    def zapisz(self, bajty, nazwa="tabela.txt"):
        with open(self.sciezka(nazwa), "wb") as f:
            f.write(bajty)
        if self.s.uid is not None:
            os.chown(self.sciezka(nazwa), self.s.uid, self.s.gid)

    def zamknij(self):
        """Closes the window as the user does and gives back the exit code."""
        self.kieruj("okno", "zamknij")
        return self.program.wait(timeout=60)

    def zrzut(self, sciezka):
        subprocess.run(["import", "-window", "root", sciezka], env=self.env, check=True, timeout=60)

    def sprzataj(self):
        if self.program is not None and self.program.poll() is None:
            self.program.kill()
        subprocess.run(["wineserver", "-k"], env=self.env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=60, **self.s.konto())
        for proces in self.pomocnicze:
            try:
                proces.wait(timeout=30)
            except subprocess.TimeoutExpired:
                proces.kill()
                proces.wait(timeout=30)
        if self.xvfb is not None:
            self.xvfb.terminate()
            self.xvfb.wait(timeout=30)
        if self.tmpfs:
            subprocess.run(["umount", self.folder], check=False)
        subprocess.run(["chmod", "-R", "u+rwx", self.folder], check=False)
        shutil.rmtree(self.folder, ignore_errors=True)


def tekst_komunikatu(linia, ikona=True):
    """The text of the box a driver's 'komunikat' line (or, without the icon, its
    'szybko' line) tells of, once its caption, icon and buttons are checked."""
    pola = linia.split()
    if pola[0] != "komunikat":
        raise Porazka("no message box: %s" % linia)
    sprawdz(bytes.fromhex(pola[1].replace("-", "")), b"Hhihih", "message caption")
    if ikona:
        sprawdz(pola[3], "informacja", "message icon")
    sprawdz(pola[4], "przyciski=1", "message buttons")
    return bytes.fromhex(pola[2].replace("-", "")).decode("cp1250")


# ---------------------------------------------------------------------------
# The cases. Each gets a running program in a fresh folder and ends with the
# window closed by the user and exit code 0.

PRZYPADKI = {}


def przypadek(funkcja=None, **opcje):
    """Registers a case. Options: nieuprzywilejowany=True runs it under an
    account that file permissions bind; tmpfs="SIZE" gives it a folder on a
    tmpfs of that size; uruchom=False leaves starting the program to the case."""
    def zarejestruj(f):
        PRZYPADKI[f.__name__] = (f, opcje)
        return f
    return zarejestruj(funkcja) if funkcja else zarejestruj
