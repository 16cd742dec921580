#!/usr/bin/env python3
"""Cases of the real quorvel-cli, run as a user runs it from a terminal.

Each case runs the program once (a fault case twice: with the fault, then
once it is gone) in a fresh folder that holds an old tabela.txt, and checks
what the user sees: the exit status, the exact text on standard error, the
exact bytes on standard output, every file of the folder afterwards byte for
byte, and that no temporary file is left anywhere. The expected tables are
worked out here, not taken from the program.

    cli.py --program PATH --wersja X.Y.Z --lista     list the cases
    cli.py --program PATH --wersja X.Y.Z CASE...     run cases (77: all skipped)
"""
import argparse
import os
import pwd
import resource
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from przypadki import Pominiety, Porazka, sprawdz, uruchom_wszystkie  # noqa: E402

# ---------------------------------------------------------------------------
# What the user is told.

NIE_WYBRALES = "Nie wybrałeś rodzaju gry!\n"
ZLE_LEVELE = "Nie poprawna ilosc leveli\n"
ZLY_MNOZNIK = "Mnożnik jest do niczego\n"
ZA_DUZA = "Tabela jest za duża: wartości przekraczają 2147483647\n"
ZA_MALO_PAMIECI = "Za mało pamięci na taką tabelę\n"
NA_WYJSCIE = "Tabela wygenerowana na standardowe wyjście\n"
NIE_NA_WYJSCIE = "Nie można zapisać tabeli na standardowe wyjście\n"
UZYCIE = ("Użycie: quorvel-cli --speed fast|normal|slow --levels N --multiplier M [--output PLIK]\n"
          "Więcej: quorvel-cli --help\n")


def zapisana(nazwa="tabela.txt"):
    # Only the default tabela.txt is said to be beside the program; another file may be anywhere.
    if nazwa != "tabela.txt":
        return "Tabela wygenerowana poszukaj pliku %s\n" % nazwa
    return "Tabela wygenerowana poszukaj pliku %s (znajduje się w tym samym folderze co program)\n" % nazwa


def nie_zapisana(nazwa="tabela.txt"):
    return "Nie można zapisać pliku %s\n" % nazwa


def blad_uzycia(opis, argument):
    return "quorvel-cli: %s: %s\n" % (opis, argument) + UZYCIE


# ---------------------------------------------------------------------------
# The expected table text.

SZEROKOSC = 500


def tabela(szybkosc, n, m):
    """new LevelXP[n+1] = {v0,...,vn}, broken into lines of at most 500
    characters after a comma when longer, joined by CR LF."""
    wzor = {"fast": lambda i: i * i * m, "normal": lambda i: 5 * i * i * m, "slow": lambda i: i ** 3 * m}[szybkosc]
    tekst = "new LevelXP[%d] = {%s}" % (n + 1, ",".join(str(wzor(i)) for i in range(n + 1)))
    linie = []
    while len(tekst) > SZEROKOSC:
        ciecie = tekst.rindex(",", 0, SZEROKOSC) + 1
        linie.append(tekst[:ciecie])
        tekst = tekst[ciecie:]
    return "\r\n".join(linie + [tekst]).encode()


def sprawdz_wzor():
    """The model against tables written out by hand, and the line rule on the largest table."""
    assert tabela("fast", 3, 10) == b"new LevelXP[4] = {0,10,40,90}"
    assert tabela("normal", 3, 10) == b"new LevelXP[4] = {0,50,200,450}"
    assert tabela("slow", 10, 1) == b"new LevelXP[11] = {0,1,8,27,64,125,216,343,512,729,1000}"
    assert tabela("fast", 0, 7) == b"new LevelXP[1] = {0}"
    duza = tabela("fast", 46340, 1)
    linie = duza.split(b"\r\n")
    assert all(len(l) <= SZEROKOSC and l.endswith(b",") for l in linie[:-1])
    assert b"".join(linie) == b"new LevelXP[46341] = {" + b",".join(b"%d" % (i * i) for i in range(46341)) + b"}"
    # Each line holds as many whole entries as fit: the next one would not.
    for linia, dalej in zip(linie, linie[1:]):
        assert len(linia) + len(dalej.split(b",")[0]) + 1 > SZEROKOSC


STARA = b"new LevelXP[3] = {0,10,40}"


# ---------------------------------------------------------------------------
# The cases. Each: the arguments; the exit status; standard error; standard
# output; the folder afterwards ({path: bytes}, a path ending in "/" is a
# folder); the folder before (default: tabela.txt holding STARA). A fault
# case names its fault, which sets the folder up before the run and is taken
# away before the second run.

PRZYPADKI = {}


def przypadek(nazwa, argumenty, kod, bledy, po=None, przed=None, wyjscie=b"", awaria=None, po_naprawie=None):
    assert nazwa not in PRZYPADKI, nazwa
    przed = {"tabela.txt": STARA} if przed is None else przed
    PRZYPADKI[nazwa] = dict(argumenty=argumenty, kod=kod, bledy=bledy, wyjscie=wyjscie,
                            po=dict(przed) if po is None else po, przed=przed, awaria=awaria,
                            po_naprawie=po_naprawie)


def zapisana_tabela(nazwa, argumenty, szybkosc, n, m, **opcje):
    przypadek(nazwa, argumenty, 0, zapisana(), po={"tabela.txt": tabela(szybkosc, n, m)}, **opcje)


# Tables written, in every spelling of the options.
zapisana_tabela("fast_dlugie_opcje", ["--speed", "fast", "--levels", "3", "--multiplier", "10"], "fast", 3, 10)
zapisana_tabela("normal_z_rownosciami", ["--speed=normal", "--levels=3", "--multiplier=10"], "normal", 3, 10)
zapisana_tabela("slow_krotkie_sklejone", ["-sslow", "-l10", "-m1"], "slow", 10, 1)
zapisana_tabela("krotkie_osobno_dowolna_kolejnosc", ["-m", "7", "-l", "12", "-s", "normal"], "normal", 12, 7)
zapisana_tabela("do_pustego_folderu", ["-s", "fast", "-l", "5", "-m", "2"], "fast", 5, 2, przed={})
zapisana_tabela("bez_poziomow_i_mnoznika", ["-s", "slow"], "slow", 0, 0)
zapisana_tabela("puste_poziomy_i_mnoznik", ["-s", "fast", "-l", "", "--multiplier="], "fast", 0, 0)
zapisana_tabela("bez_mnoznika", ["-s", "normal", "-l", "4"], "normal", 4, 0)
zapisana_tabela("zera_wiodace", ["-s", "fast", "-l", "0003", "-m", "00010"], "fast", 3, 10)
zapisana_tabela("krotsza_zastepuje_dluzsza", ["-s", "slow", "-l", "1", "-m", "1"], "slow", 1, 1,
                przed={"tabela.txt": tabela("fast", 300, 1)})
zapisana_tabela("najwiekszy_mnoznik", ["-s", "fast", "-l", "1", "-m", "2147483647"], "fast", 1, 2147483647)
zapisana_tabela("wiele_linii_fast", ["-s", "fast", "-l", "46340", "-m", "1"], "fast", 46340, 1)
zapisana_tabela("wiele_linii_normal", ["-s", "normal", "-l", "20724", "-m", "1"], "normal", 20724, 1)
zapisana_tabela("wiele_linii_slow", ["-s", "slow", "-l", "1290", "-m", "1"], "slow", 1290, 1)
zapisana_tabela("ponad_500_znakow", ["-s", "fast", "-l", "120", "-m", "3"], "fast", 120, 3)

# The checks, one message each, in the window's order: speed, levels,
# multiplier, then the size of the values; the old file stays.
for nazwa, argumenty, bledy in [
    ("bez_szybkosci", [], NIE_WYBRALES),
    ("bez_szybkosci_przed_zlymi_polami", ["-l", "12a", "-m", "x"], NIE_WYBRALES),
    ("bez_szybkosci_przed_za_duza", ["-l", "46341", "-m", "1"], NIE_WYBRALES),
    ("poziomy_z_litera", ["-s", "fast", "-l", "12a", "-m", "1"], ZLE_LEVELE),
    ("poziomy_ze_spacja", ["-s", "fast", "-l", " 3", "-m", "1"], ZLE_LEVELE),
    ("poziomy_ujemne", ["-s", "fast", "-l", "-3", "-m", "1"], ZLE_LEVELE),
    ("poziomy_polska_litera", ["-s", "fast", "-l", "3ł", "-m", "1"], ZLE_LEVELE),
    ("poziomy_ponad_2147483646", ["-s", "fast", "-l", "2147483647", "-m", "0"], ZLE_LEVELE),
    ("poziomy_ponad_32_bity", ["-s", "fast", "-l", "4294967297", "-m", "0"], ZLE_LEVELE),
    ("poziomy_przed_mnoznikiem", ["-s", "slow", "-l", "x", "-m", "y"], ZLE_LEVELE),
    ("mnoznik_ujemny", ["-s", "slow", "-l", "3", "-m", "-3"], ZLY_MNOZNIK),
    ("mnoznik_ze_spacja", ["-s", "slow", "-l", "3", "-m", "10 "], ZLY_MNOZNIK),
    ("mnoznik_polska_litera", ["-s", "slow", "-l", "3", "-m", "ę"], ZLY_MNOZNIK),
    ("mnoznik_ponad_2147483647", ["-s", "slow", "-l", "3", "-m", "2147483648"], ZLY_MNOZNIK),
    ("mnoznik_przed_za_duza", ["-s", "fast", "-l", "46341", "-m", "x"], ZLY_MNOZNIK),
    ("za_duza_fast", ["-s", "fast", "-l", "46341", "-m", "1"], ZA_DUZA),
    ("za_duza_normal", ["-s", "normal", "-l", "20725", "-m", "1"], ZA_DUZA),
    ("za_duza_slow", ["-s", "slow", "-l", "1291", "-m", "1"], ZA_DUZA),
    ("za_duza_przez_mnoznik", ["-s", "normal", "-l", "1", "-m", "2147483647"], ZA_DUZA),
]:
    przypadek(nazwa, argumenty, 1, bledy)

# Usage errors: exit status 2, the error and the short usage, nothing written,
# even where the rest of the line would make a table or fail a check.
for nazwa, argumenty, opis, argument in [
    ("nieznana_dluga_opcja", ["-s", "fast", "--bogus"], "nieznana opcja", "--bogus"),
    ("nieznana_krotka_opcja", ["-x", "-s", "fast"], "nieznana opcja", "-x"),
    ("nieznana_opcja_prefiks", ["--spee=fast"], "nieznana opcja", "--spee=fast"),
    ("nieznana_szybkosc", ["--speed", "Fast", "-l", "3"], "nieznana szybkość (fast, normal albo slow)", "Fast"),
    ("pusta_szybkosc", ["--speed="], "nieznana szybkość (fast, normal albo slow)", ""),
    ("szybkosc_bez_wartosci", ["-l", "3", "--speed"], "opcja wymaga wartości", "--speed"),
    ("poziomy_bez_wartosci", ["-s", "fast", "-l"], "opcja wymaga wartości", "-l"),
    ("puste_wyjscie", ["-s", "fast", "--output="], "opcja wymaga wartości", "--output="),
    ("puste_wyjscie_krotkie", ["-s", "fast", "-o", ""], "opcja wymaga wartości", "-o"),
    ("nadmiarowy_argument", ["-s", "fast", "3"], "nadmiarowy argument", "3"),
    ("nadmiarowy_myslnik", ["-", "-s", "fast"], "nadmiarowy argument", "-"),
    ("opcja_dwa_razy", ["-s", "fast", "-l", "1", "--levels=2"], "opcja podana dwa razy", "--levels=2"),
    ("szybkosc_dwa_razy", ["-sfast", "-sfast"], "opcja podana dwa razy", "-sfast"),
    ("wartosc_dla_pomocy", ["--help=tak"], "opcja nie przyjmuje wartości", "--help=tak"),
    ("blad_uzycia_przed_sprawdzeniem", ["-l", "x", "--bogus"], "nieznana opcja", "--bogus"),
]:
    przypadek(nazwa, argumenty, 2, blad_uzycia(opis, argument))

# --help and --version: standard output, exit 0, nothing written.
przypadek("pomoc", ["--help"], 0, "", wyjscie="POMOC")
przypadek("pomoc_krotka_mimo_reszty", ["-s", "fast", "-l", "3", "-h"], 0, "", wyjscie="POMOC")
przypadek("wersja", ["--version"], 0, "", wyjscie="WERSJA")
przypadek("wersja_krotka", ["-V"], 0, "", wyjscie="WERSJA")

# Where the table goes.
przypadek("wyjscie_do_innego_folderu", ["-s", "normal", "-l", "3", "-m", "10", "-o", "tryb/levels.inc"], 0,
          zapisana("tryb/levels.inc"), przed={"tabela.txt": STARA, "tryb/": None},
          po={"tabela.txt": STARA, "tryb/": None, "tryb/levels.inc": tabela("normal", 3, 10)})
przypadek("wyjscie_zastepuje_w_innym_folderze", ["--output=tryb/levels.inc", "-s", "fast", "-l", "2"], 0,
          zapisana("tryb/levels.inc"), przed={"tryb/": None, "tryb/levels.inc": STARA},
          po={"tryb/": None, "tryb/levels.inc": tabela("fast", 2, 0)})
przypadek("wyjscie_z_polska_nazwa", ["-s", "slow", "-l", "2", "-m", "1", "-o", "poziomy-źdźbło.inc"], 0,
          zapisana("poziomy-źdźbło.inc"), po={"tabela.txt": STARA, "poziomy-źdźbło.inc": tabela("slow", 2, 1)})
przypadek("na_standardowe_wyjscie", ["-s", "fast", "-l", "3", "-m", "10", "-o", "-"], 0, NA_WYJSCIE,
          wyjscie=tabela("fast", 3, 10))
przypadek("na_standardowe_wyjscie_wiele_linii", ["-o-", "-s", "normal", "-l", "20724", "-m", "1"], 0, NA_WYJSCIE,
          wyjscie=tabela("normal", 20724, 1))
przypadek("na_standardowe_wyjscie_sprawdzenie", ["-o", "-", "-s", "fast", "-l", "46341", "-m", "1"], 1, ZA_DUZA)

# Faults a terminal user meets.
przypadek("wyjscie_jest_folderem", ["-s", "fast", "-l", "3", "-m", "10"], 1, nie_zapisana(),
          przed={"tabela.txt/": None, "tabela.txt/w_srodku": STARA}, awaria="folder",
          po_naprawie={"tabela.txt": tabela("fast", 3, 10)})
przypadek("folder_nie_istnieje", ["-s", "fast", "-l", "3", "-m", "10", "-o", "nie/ma/levels.inc"], 1,
          nie_zapisana("nie/ma/levels.inc"))
przypadek("folder_tylko_do_odczytu", ["-s", "fast", "-l", "3", "-m", "10"], 1, nie_zapisana(),
          awaria="tylko_do_odczytu", po_naprawie={"tabela.txt": tabela("fast", 3, 10)})
przypadek("pelny_dysk", ["-s", "fast", "-l", "46340", "-m", "1"], 1, nie_zapisana(), awaria="pelny_dysk",
          po={"tabela.txt": STARA, "wypelniacz": "WYPELNIACZ"}, po_naprawie={"tabela.txt": tabela("fast", 46340, 1)})
przypadek("pelne_standardowe_wyjscie", ["-s", "fast", "-l", "3", "-m", "10", "-o", "-"], 1, NIE_NA_WYJSCIE,
          awaria="dev_full")
przypadek("zamkniety_potok", ["-s", "fast", "-l", "3", "-m", "10", "-o", "-"], 1, NIE_NA_WYJSCIE,
          awaria="zamkniety_potok")
# The text goes out in blocks of 4 MiB; with 1 MiB of address space left over
# what the smallest table needs, not even one block can be had.
przypadek("za_malo_pamieci", ["-s", "slow", "-l", "2147483646", "-m", "0"], 1, ZA_MALO_PAMIECI,
          awaria="limit_pamieci")


# ---------------------------------------------------------------------------
# Running a case.

UZYTKOWNIK = "quorvel-e2e"  # the same unprivileged account as the end-to-end tests


def zawartosc(folder):
    """{path: bytes} of every file and folder (path + "/": None) under folder."""
    wynik = {}
    for korzen, foldery, pliki in os.walk(folder):
        wzgledny = os.path.relpath(korzen, folder)
        for f in foldery:
            wynik[os.path.normpath(os.path.join(wzgledny, f)) + "/"] = None
        for p in pliki:
            with open(os.path.join(korzen, p), "rb") as plik:
                wynik[os.path.normpath(os.path.join(wzgledny, p))] = plik.read()
    return wynik


def tymczasowe(folder):
    return sorted(p for p in zawartosc(folder) if p.endswith(".tmp"))


def utworz(folder, pliki):
    for sciezka, bajty in sorted(pliki.items()):
        if sciezka.endswith("/"):
            os.mkdir(os.path.join(folder, sciezka))
        else:
            with open(os.path.join(folder, sciezka), "wb") as f:
                f.write(bajty)


def konto_nieuprzywilejowane():
    """uid and gid of an account that file permissions bind: this one, unless it is root."""
    if os.geteuid() != 0:
        return None
    if subprocess.run(["id", UZYTKOWNIK], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode:
        wynik = subprocess.run(["useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin",
                                UZYTKOWNIK], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if wynik.returncode and subprocess.run(["id", UZYTKOWNIK], stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL).returncode:
            raise Pominiety("cannot create the account %s: %s" % (UZYTKOWNIK, wynik.stderr.decode().strip()))
    konto = pwd.getpwnam(UZYTKOWNIK)
    return konto.pw_uid, konto.pw_gid


class Uruchomienie:
    """The folder of one case, the program and how it is started."""

    def __init__(self, program, opcje):
        self.opcje = opcje
        self.folder = tempfile.mkdtemp(prefix="quorvel-cli-")
        self.zamontowany = False
        self.konto = None
        self.program = program
        self.kopia = None

    def uruchom(self, argumenty, stdout=subprocess.PIPE, limit_pamieci=None):
        dodatkowe = {}
        if self.konto is not None:
            dodatkowe = dict(user=self.konto[0], group=self.konto[1], extra_groups=[])
        if limit_pamieci is not None:
            def ogranicz():
                resource.setrlimit(resource.RLIMIT_AS, (limit_pamieci, limit_pamieci))
            dodatkowe["preexec_fn"] = ogranicz
        wynik = subprocess.run([self.program] + argumenty, cwd=self.folder, stdout=stdout,
                               stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=300, **dodatkowe)
        return wynik.returncode, wynik.stdout or b"", wynik.stderr

    def jako_uzytkownik(self):
        """Runs the program under the unprivileged account from a copy it can read."""
        self.konto = konto_nieuprzywilejowane()
        if self.konto is None:
            return
        self.kopia = tempfile.mkdtemp(prefix="quorvel-cli-program-")
        os.chmod(self.kopia, 0o755)
        self.program = os.path.join(self.kopia, "quorvel-cli")
        shutil.copy(self.opcje.program, self.program)
        os.chmod(self.program, 0o755)
        os.chown(self.folder, *self.konto)

    def zamontuj_tmpfs(self, rozmiar):
        wynik = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=" + rozmiar, "tmpfs", self.folder],
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if wynik.returncode != 0:
            raise Pominiety("cannot mount a tmpfs here: " + wynik.stderr.decode().strip())
        self.zamontowany = True

    def sprzataj(self):
        if self.zamontowany:
            subprocess.run(["umount", self.folder], check=False)
        subprocess.run(["chmod", "-R", "u+rwx", self.folder], check=False)
        shutil.rmtree(self.folder, ignore_errors=True)
        if self.kopia:
            shutil.rmtree(self.kopia, ignore_errors=True)


def najmniejszy_limit(u):
    """The least address space, to 64 KiB, in which the program writes the
    one-entry table, whose block is a few bytes."""
    dol, gora = 1 << 20, 1 << 30
    while gora - dol > 1 << 16:
        srodek = (dol + gora) // 2
        kod, _, _ = u.uruchom(["-s", "fast", "-l", "0", "-o", "-"], limit_pamieci=srodek)
        if kod == 0:
            gora = srodek
        else:
            dol = srodek
    return gora


def tekst_pomocy(wyjscie):
    """--help: the whole usage, naming every option in both forms."""
    tekst = wyjscie.decode("utf-8")
    if not tekst.startswith(UZYCIE.splitlines()[0] + "\n") or not tekst.endswith("\n"):
        raise Porazka("--help text does not begin with the usage line: %r" % tekst[:200])
    for dluga, krotka in (("--speed", "-s"), ("--levels", "-l"), ("--multiplier", "-m"), ("--output", "-o"),
                          ("--help", "-h"), ("--version", "-V")):
        if "%s, %s" % (krotka, dluga) not in tekst:
            raise Porazka("--help does not name %s, %s" % (krotka, dluga))


def uruchom_przypadek(nazwa, opcje):
    p = PRZYPADKI[nazwa]
    u = Uruchomienie(opcje.program, opcje)
    try:
        awaria = p["awaria"]
        stdout = subprocess.PIPE
        limit = None
        zamknij = None
        if awaria == "tylko_do_odczytu":
            u.jako_uzytkownik()
        if awaria == "pelny_dysk":
            u.zamontuj_tmpfs("1m")
        utworz(u.folder, p["przed"])
        if u.konto is not None:
            for sciezka in p["przed"]:
                os.chown(os.path.join(u.folder, sciezka), *u.konto)
        po = dict(p["po"])
        if awaria == "tylko_do_odczytu":
            os.chmod(os.path.join(u.folder, "tabela.txt"), 0o444)
            os.chmod(u.folder, 0o555)
        elif awaria == "pelny_dysk":
            # Fill the tmpfs but for 64 KiB; the table needs some 450 KB.
            wolne = os.statvfs(u.folder).f_bavail * os.statvfs(u.folder).f_frsize
            wypelniacz = b"\0" * (wolne - 64 * 1024)
            utworz(u.folder, {"wypelniacz": wypelniacz})
            po["wypelniacz"] = wypelniacz
        elif awaria == "dev_full":
            stdout = zamknij = open("/dev/full", "wb")
        elif awaria == "zamkniety_potok":
            odczyt, zapis = os.pipe()
            os.close(odczyt)
            stdout = zamknij = os.fdopen(zapis, "wb")
        elif awaria == "limit_pamieci":
            if opcje.sanityzacja:
                raise Pominiety("AddressSanitizer needs more address space than the limit")
            limit = najmniejszy_limit(u) + (1 << 20)

        try:
            kod, wyjscie, bledy = u.uruchom(p["argumenty"], stdout=stdout, limit_pamieci=limit)
        finally:
            if zamknij is not None:
                zamknij.close()
        if p["wyjscie"] == "POMOC":
            tekst_pomocy(wyjscie)
        elif p["wyjscie"] == "WERSJA":
            sprawdz(wyjscie, ("quorvel-cli %s\n" % opcje.wersja).encode(), "standard output")
        else:
            sprawdz(wyjscie, p["wyjscie"], "standard output")
        sprawdz(bledy.decode("utf-8", "replace"), p["bledy"], "standard error")
        sprawdz(kod, p["kod"], "exit status")
        sprawdz(tymczasowe(u.folder), [], "temporary files left")
        sprawdz(zawartosc(u.folder), po, "folder afterwards")

        if p["po_naprawie"] is not None:
            # The same command once the fault is gone writes its table.
            if awaria == "folder":
                shutil.rmtree(os.path.join(u.folder, "tabela.txt"))
            elif awaria == "tylko_do_odczytu":
                os.chmod(u.folder, 0o755)
                os.chmod(os.path.join(u.folder, "tabela.txt"), 0o644)
            elif awaria == "pelny_dysk":
                os.remove(os.path.join(u.folder, "wypelniacz"))
            kod, wyjscie, bledy = u.uruchom(p["argumenty"])
            sprawdz((kod, wyjscie, bledy.decode("utf-8", "replace")), (0, b"", zapisana()),
                    "exit status, output and message once the fault is gone")
            sprawdz(tymczasowe(u.folder), [], "temporary files left once the fault is gone")
            sprawdz(zawartosc(u.folder), p["po_naprawie"], "folder once the fault is gone")
    finally:
        u.sprzataj()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--wersja", required=True)
    parser.add_argument("--sanityzacja", action="store_true", help="the program is built with AddressSanitizer")
    parser.add_argument("--lista", action="store_true")
    parser.add_argument("przypadki", nargs="*")
    opcje = parser.parse_args()
    if opcje.lista:
        print(";".join(PRZYPADKI))
        return 0
    opcje.program = os.path.abspath(opcje.program)
    sprawdz_wzor()
    return uruchom_wszystkie(opcje.przypadki or list(PRZYPADKI), lambda nazwa: uruchom_przypadek(nazwa, opcje))


if __name__ == "__main__":
    sys.exit(main())
