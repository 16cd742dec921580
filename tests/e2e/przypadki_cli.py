"""quorvel-cli.exe under Wine: the same tables as the window, byte for byte,
its exit status and its one message as UTF-8 text when standard error is a
file; and the version resource of both programs as Windows reads it."""
import os
import subprocess

from przypadki_granic import tabela_wzorcowa
from sesja import (NIE_MOZNA_ZAPISAC, NIE_WYBRALES, POTWIERDZENIE, ZA_DUZA, ZLE_LEVELE, ZLY_MNOZNIK, Porazka,
                   przypadek, sprawdz)

STARA = b"new LevelXP[3] = {0,10,40}"
SZYBKOSCI = ["fast", "normal", "slow"]
UZYCIE = ("Użycie: quorvel-cli --speed fast|normal|slow --levels N --multiplier M [--format pawn|include|csv|json] [--name NAZWA] [--output PLIK]\n"
          "Więcej: quorvel-cli --help\n")


def terminal(s, *argumenty):
    """Runs quorvel-cli.exe in the case's folder, standard error into a file;
    gives back the exit status, standard output and that file's bytes. A case
    with no window running has its Wine session started apart first."""
    if s.program is None and not s.w_tle:
        s.wine_w_tle()
    bledy = os.path.join(s.folder, "bledy.txt")
    with open(bledy, "wb") as plik:
        wynik = subprocess.run(["wine", os.path.join(s.s.binaria, "quorvel-cli.exe")] + list(argumenty),
                               cwd=s.folder, env=s.env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=plik, timeout=300, **s.s.konto())
    with open(bledy, "rb") as plik:
        tekst = plik.read()
    os.remove(bledy)
    return wynik.returncode, wynik.stdout, tekst


def natywny(s):
    """The native quorvel-cli of the same checkout, when it is built."""
    sciezka = os.path.join(s.s.zrodlo, "..", "native", "quorvel-cli")
    return sciezka if os.access(sciezka, os.X_OK) else None


def komunikat_dla(komunikat, nazwa):
    """The window's message as quorvel-cli gives it for another output than tabela.txt:
    named, and not said to be beside the program."""
    if komunikat == POTWIERDZENIE:
        return "Tabela wygenerowana poszukaj pliku " + nazwa
    return komunikat.replace("tabela.txt", nazwa)


def argumenty(wybor, poziomy, mnoznik):
    wynik = [] if wybor is None else ["--speed", SZYBKOSCI[wybor]]
    return wynik + ["--levels", poziomy, "--multiplier", mnoznik]


@przypadek
def cli_te_same_tabele_co_okno(s):
    """Each request pressed in the window and given to quorvel-cli.exe (and to
    the native quorvel-cli, when built) makes the same file and the same message."""
    program = natywny(s)
    # In the window a speed once chosen stays, so the request without one comes first.
    for wybor, poziomy, mnoznik, komunikat, plik in [
        (None, "3", "10", NIE_WYBRALES, None),
        (0, "3", "10", POTWIERDZENIE, tabela_wzorcowa(1, 3, 10)),
        (1, "", "7", POTWIERDZENIE, b"new LevelXP[1] = {0}"),
        (2, "0003", "00010", POTWIERDZENIE, tabela_wzorcowa(3, 3, 10)),
        (1, "120", "3", POTWIERDZENIE, tabela_wzorcowa(2, 120, 3)),
        (2, "1290", "1", POTWIERDZENIE, tabela_wzorcowa(3, 1290, 1)),
        (0, "12a", "1", ZLE_LEVELE, None),
        (2, "3", "-3", ZLY_MNOZNIK, None),
        (0, "46341", "1", ZA_DUZA, None),
    ]:
        opis = "%s %r %r" % (wybor, poziomy, mnoznik)
        for nazwa in ("tabela.txt", "cli.txt", "natywny.txt"):
            s.zapisz(STARA, nazwa)
        sprawdz(s.nacisnij(wybor, poziomy, mnoznik), komunikat, "the window's message for " + opis)
        sprawdz(s.plik(), plik or STARA, "the window's tabela.txt for " + opis)
        kod, wyjscie, bledy = terminal(s, *argumenty(wybor, poziomy, mnoznik), "--output", "cli.txt")
        sprawdz(bledy, (komunikat_dla(komunikat, "cli.txt") + "\n").encode(),
                "quorvel-cli.exe's message for " + opis)
        sprawdz((kod, wyjscie), (0 if plik else 1, b""), "quorvel-cli.exe's exit status and output for " + opis)
        sprawdz(s.plik("cli.txt"), s.plik(), "quorvel-cli.exe's file against the window's for " + opis)
        if program is not None:
            wynik = subprocess.run([program] + argumenty(wybor, poziomy, mnoznik) + ["-o", "natywny.txt"],
                                   cwd=s.folder, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
            sprawdz(wynik.stderr.decode(), komunikat_dla(komunikat, "natywny.txt") + "\n",
                    "native quorvel-cli's message for " + opis)
            sprawdz(wynik.returncode, 0 if plik else 1, "native quorvel-cli's exit status for " + opis)
            sprawdz(s.plik("natywny.txt"), s.plik(), "native quorvel-cli's file against the window's for " + opis)
    print("compared the window with quorvel-cli.exe" + (" and %s" % os.path.normpath(program) if program else
                                                         " (no native build beside this one)"))
    for nazwa in ("cli.txt", "natywny.txt"):
        os.remove(s.sciezka(nazwa))


@przypadek(uruchom=False)
def cli_exe_zapisuje(s):
    s.zapisz(STARA)
    sprawdz(terminal(s, "--speed", "normal", "--levels", "20724", "--multiplier", "1"),
            (0, b"", (POTWIERDZENIE + "\n").encode()), "exit status, output and message")
    sprawdz(s.plik(), tabela_wzorcowa(2, 20724, 1), "tabela.txt")

    sprawdz(terminal(s, "-sfast", "-l3", "-m10", "-o", "-"),
            (0, b"new LevelXP[4] = {0,10,40,90}", "Tabela wygenerowana na standardowe wyjście\n".encode()),
            "exit status, output and message with -o -")

    # A Polish name: read from the wide command line, the file and the message have it right.
    sprawdz(terminal(s, "-s", "slow", "-l", "2", "-m", "1", "-o", "poziomy-żółć.inc"),
            (0, b"", (komunikat_dla(POTWIERDZENIE, "poziomy-żółć.inc") + "\n").encode()),
            "exit status, output and message with a Polish name")
    sprawdz(s.plik("poziomy-żółć.inc"), b"new LevelXP[3] = {0,1,8}", "poziomy-żółć.inc")
    sprawdz(sorted(os.listdir(s.folder)), ["poziomy-żółć.inc", "tabela.txt"], "files")
    os.remove(s.sciezka("poziomy-żółć.inc"))


@przypadek(uruchom=False)
def cli_exe_komunikaty_utf8(s):
    """A failed check or write: exit status 1, the message as UTF-8 bytes, the old file kept."""
    s.zapisz(STARA)
    for argumenty_, komunikat, bajty in [
        ([], NIE_WYBRALES, b"Nie wybra\xc5\x82e\xc5\x9b rodzaju gry!\n"),
        (["-s", "fast", "-l", "12a", "-m", "1"], ZLE_LEVELE, b"Nie poprawna ilosc leveli\n"),
        (["-s", "slow", "-l", "3", "-m", "ę"], ZLY_MNOZNIK, b"Mno\xc5\xbcnik jest do niczego\n"),
        (["-s", "fast", "-l", "46341", "-m", "1"], ZA_DUZA,
         b"Tabela jest za du\xc5\xbca: warto\xc5\x9bci przekraczaj\xc4\x85 2147483647\n"),
    ]:
        sprawdz(bajty, (komunikat + "\n").encode(), "the expected bytes themselves")
        sprawdz(terminal(s, *argumenty_), (1, b"", bajty), "exit status, output and message for %r" % argumenty_)
        sprawdz(s.plik(), STARA, "old tabela.txt after %r" % argumenty_)

    # The shared Win32 file operations refuse a folder of the output's name.
    os.remove(s.sciezka())
    os.mkdir(s.sciezka())
    sprawdz(terminal(s, "-s", "fast", "-l", "3", "-m", "10"),
            (1, b"", b"Nie mo\xc5\xbcna zapisa\xc4\x87 pliku tabela.txt\n"), "exit status and message with a folder")
    sprawdz(NIE_MOZNA_ZAPISAC.encode() + b"\n", b"Nie mo\xc5\xbcna zapisa\xc4\x87 pliku tabela.txt\n", "bytes")
    sprawdz(os.listdir(s.folder), ["tabela.txt"], "files with the folder")
    os.rmdir(s.sciezka())


def wersja_projektu(s):
    """The project() version: from CTest, or else from the build folder's cache."""
    if os.environ.get("QUORVEL_WERSJA"):
        return os.environ["QUORVEL_WERSJA"]
    with open(os.path.join(s.s.zrodlo, "CMakeCache.txt")) as f:
        for linia in f:
            if linia.startswith("CMAKE_PROJECT_VERSION:"):
                return linia.split("=", 1)[1].strip()
    raise Porazka("no project version in CMakeCache.txt")


@przypadek(uruchom=False)
def cli_exe_bledy_uzycia(s):
    s.zapisz(STARA)
    for argumenty_, blad in [
        (["-s", "fast", "--bogus"], "nieznana opcja: --bogus"),
        (["--speed", "Fast", "-l", "3"], "nieznana szybkość (fast, normal albo slow): Fast"),
        (["-s", "fast", "-l"], "opcja wymaga wartości: -l"),
        (["-s", "fast", "3"], "nadmiarowy argument: 3"),
        (["-l", "1", "--levels=2"], "opcja podana dwa razy: --levels=2"),
        # A table's name past the rule, an ASCII one and one the console's wide arguments bring.
        (["-s", "fast", "--name", "1st"],
         "niepoprawna nazwa (od 1 do 15 liter A-Z, a-z i cyfr, na początku litera): 1st"),
        (["-s", "fast", "-nZłodziej"],
         "niepoprawna nazwa (od 1 do 15 liter A-Z, a-z i cyfr, na początku litera): Złodziej"),
    ]:
        sprawdz(terminal(s, *argumenty_), (2, b"", ("quorvel-cli: %s\n" % blad + UZYCIE).encode()),
                "exit status, output and message for %r" % argumenty_)
        sprawdz(os.listdir(s.folder), ["tabela.txt"], "files after %r" % argumenty_)
        sprawdz(s.plik(), STARA, "old tabela.txt after %r" % argumenty_)
    sprawdz(terminal(s, "--version"), (0, ("quorvel-cli %s\n" % wersja_projektu(s)).encode(), b""), "--version")


@przypadek(uruchom=False)
def wersja_w_zasobach(s):
    """Both programs' VERSIONINFO, read back by GetFileVersionInfo and VerQueryValue."""
    wersja = wersja_projektu(s)
    czworka = ".".join((wersja.split(".") + ["0"] * 4)[:4])
    opisy = {
        "quorvel": "Quorvel: tabela punktów doświadczenia dla Pawn",
        "quorvel-cli": "Quorvel z wiersza poleceń: tabela punktów doświadczenia dla Pawn",
    }
    for program, opis in opisy.items():
        wynik = subprocess.run(["wine", os.path.join(s.s.binaria, "wersja.exe"),
                                os.path.join(s.s.binaria, program + ".exe")], cwd=s.folder, env=s.env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=300, **s.s.konto())
        linie = wynik.stdout.decode("ascii").splitlines()
        sprawdz(wynik.returncode, 0, "wersja.exe on %s.exe: %r" % (program, linie))
        pola = {}
        for linia in linie:
            nazwa, *wartosci = linia.split()
            pola[nazwa] = wartosci
        sprawdz(pola.get("stale"), [czworka, czworka], program + ": VS_FIXEDFILEINFO file and product version")
        sprawdz(pola.get("tlumaczenie"), ["0415", "04e2"], program + ": language and code page")

        def sprawdz_pole(nazwa, ma_byc):
            ansi, szeroki = (b"" if w == "-" else bytes.fromhex(w) for w in pola.get(nazwa, ["-", "-"]))
            sprawdz(szeroki.decode("utf-8", "replace"), ma_byc, "%s: %s" % (program, nazwa))
            # The ANSI text is the same in the code page of the Polish locale.
            sprawdz(ansi, ma_byc.encode("cp1250"), "%s: %s as ANSI text" % (program, nazwa))

        sprawdz_pole("FileVersion", wersja)
        sprawdz_pole("ProductVersion", wersja)
        sprawdz_pole("ProductName", "Quorvel")
        sprawdz_pole("FileDescription", opis)
        sprawdz_pole("InternalName", program)
        sprawdz_pole("OriginalFilename", program + ".exe")
