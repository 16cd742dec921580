"""quorvel-cli.exe under Wine: the same tables as the window, byte for byte,
its exit status and its one message as UTF-8 text when standard error is a
file; and the version resource of both programs as Windows reads it."""
import json
import os
import shutil
import subprocess

import krzywa_wzorcowa
import przypadki
import teksty_z_danych
from przypadki_granic import tabela_wzorcowa
from sesja import (NIE_MOZNA_ZAPISAC, NIE_WYBRALES, POTWIERDZENIE, ZA_DUZA, ZLE_LEVELE, ZLY_MNOZNIK, Porazka,
                   przypadek, sprawdz)

STARA = b"new LevelXP[3] = {0,10,40}"
# The window's speeds by their item in its list; quorvel-cli takes each by its word.
SZYBKOSCI = [s["slowo"] for s in krzywa_wzorcowa.szybkosci("okno")]
UZYCIE = teksty_z_danych.uzycie("pl")
UZYCIE_EN = teksty_z_danych.uzycie("en")
# Lines --help holds whole in each language.
POMOC_EN = [
    "Writes the experience points table of levels 0 to N, in one of the forms",
    *teksty_z_danych.tabela_form("en").splitlines(),
    "Exit status: 0 the table written, 1 any other message, 2 a usage error.",
]
POMOC_PL = [
    "Zapisuje tabelę punktów doświadczenia poziomów od 0 do N w jednej z postaci",
    *teksty_z_danych.tabela_form("pl").splitlines(),
    "Kod wyjścia: 0 tabela zapisana, 1 każdy inny komunikat, 2 błąd użycia.",
]


def terminal(s, *argumenty, lokalizacja=None):
    """Runs quorvel-cli.exe in the case's folder, standard error into a file;
    gives back the exit status, standard output and that file's bytes. A case
    with no window running has its Wine session started apart first. Wine
    takes the user's UI language from the locale (lokalizacja, the session's
    Polish one unless given)."""
    if s.program is None and not s.w_tle:
        s.wine_w_tle()
    bledy = os.path.join(s.folder, "bledy.txt")
    with open(bledy, "wb") as plik:
        wynik = subprocess.run(["wine", os.path.join(s.s.binaria, "quorvel-cli.exe")] + list(argumenty),
                               cwd=s.folder, env=s.env if lokalizacja is None else dict(s.env, LC_ALL=lokalizacja),
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=plik, timeout=300,
                               **s.s.konto())
    with open(bledy, "rb") as plik:
        tekst = plik.read()
    os.remove(bledy)
    return wynik.returncode, wynik.stdout, tekst


def natywny(s):
    """The native quorvel-cli of the same checkout, when it is built."""
    sciezka = os.path.join(s.s.zrodlo, "..", "native", "quorvel-cli")
    return sciezka if os.access(sciezka, os.X_OK) else None


def pod_wine(folder, nazwa):
    """The full path Windows names a file of the folder by under Wine (its Z: drive)."""
    return "Z:" + os.path.realpath(os.path.join(folder, nazwa)).replace("/", "\\")


def zapisana_cli(pelna):
    """quorvel-cli's confirmation: the file by its full path, wherever it is."""
    return "Tabela wygenerowana: " + pelna


def komunikat_dla(komunikat, pelna):
    """The window's message as quorvel-cli gives it: a confirmation names the
    file by its full path; a refusal is the same."""
    return zapisana_cli(pelna) if komunikat == POTWIERDZENIE else komunikat


def argumenty(wybor, poziomy, mnoznik):
    wynik = [] if wybor is None else ["--speed", SZYBKOSCI[wybor]]
    return wynik + ["--levels", poziomy, "--multiplier", mnoznik]


@przypadek
def cli_te_same_tabele_co_okno(s):
    """Each request pressed in the window and given to quorvel-cli.exe (and to
    the native quorvel-cli, when built) makes the same file and the same message."""
    program = natywny(s)
    # The fields' checks of the tests' one table (przypadki.json). In the
    # window a speed once chosen stays, so the requests without one come
    # first; a field there holds at most 30000 characters.
    komunikaty = {"BRAK_SZYBKOSCI": NIE_WYBRALES, "ZLE_POZIOMY": ZLE_LEVELE, "ZLY_MNOZNIK": ZLY_MNOZNIK,
                  "ZA_DUZA": ZA_DUZA, "ZAPISANA": POTWIERDZENIE}
    prosby = []
    for w in sorted(teksty_z_danych.SPRAWDZENIA_POL, key=lambda w: w["szybkosc"] is not None):
        poziomy, mnoznik = teksty_z_danych.tekst_pola(w["poziomy"]), teksty_z_danych.tekst_pola(w["mnoznik"])
        if max(len(poziomy), len(mnoznik)) > 30000:
            continue
        wybor = None if w["szybkosc"] is None else SZYBKOSCI.index(w["szybkosc"])
        plik = None
        if w["wynik"] == "ZAPISANA":
            plik = tabela_wzorcowa(wybor + 1, teksty_z_danych.liczba_pola(w["poziomy"]),
                                   teksty_z_danych.liczba_pola(w["mnoznik"]))
        # A speed's too-large refusal: the window's plain words; the terminal
        # programs name the first level past the cell.
        odmowa_cli = teksty_z_danych.odmowa_sprawdzenia(w).rstrip("\n") if w["wynik"] == "ZA_DUZA" else None
        prosby.append((wybor, poziomy, mnoznik, komunikaty[w["wynik"]], plik, odmowa_cli))
    for wybor, poziomy, mnoznik, komunikat, plik, odmowa_cli in prosby:
        opis = "%s %r %r" % (wybor, poziomy, mnoznik)
        for nazwa in ("tabela.txt", "cli.txt", "natywny.txt"):
            s.zapisz(STARA, nazwa)
        sprawdz(s.nacisnij(wybor, poziomy, mnoznik), komunikat, "the window's message for " + opis)
        sprawdz(s.plik(), plik or STARA, "the window's tabela.txt for " + opis)
        kod, wyjscie, bledy = terminal(s, *argumenty(wybor, poziomy, mnoznik), "--output", "cli.txt")
        sprawdz(bledy, ((odmowa_cli or komunikat_dla(komunikat, pod_wine(s.folder, "cli.txt"))) + "\n").encode(),
                "quorvel-cli.exe's message for " + opis)
        sprawdz((kod, wyjscie), (0 if plik else 1, b""), "quorvel-cli.exe's exit status and output for " + opis)
        sprawdz(s.plik("cli.txt"), s.plik(), "quorvel-cli.exe's file against the window's for " + opis)
        if program is not None:
            wynik = subprocess.run([program] + argumenty(wybor, poziomy, mnoznik) + ["-o", "natywny.txt"],
                                   cwd=s.folder, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300,
                                   env=s.env)
            sprawdz(wynik.stderr.decode(),
                    (odmowa_cli or komunikat_dla(komunikat, os.path.realpath(s.sciezka("natywny.txt")))) + "\n",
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
            (0, b"", (zapisana_cli(pod_wine(s.folder, "tabela.txt")) + "\n").encode()),
            "exit status, output and message")
    sprawdz(s.plik(), tabela_wzorcowa(2, 20724, 1), "tabela.txt")

    sprawdz(terminal(s, "-sfast", "-l3", "-m10", "-o", "-"),
            (0, b"new LevelXP[4] = {0,10,40,90}", "Tabela wygenerowana na standardowe wyjście\n".encode()),
            "exit status, output and message with -o -")

    # A Polish name: read from the wide command line, the file and the message have it right.
    sprawdz(terminal(s, "-s", "slow", "-l", "2", "-m", "1", "-o", "poziomy-żółć.inc"),
            (0, b"", (zapisana_cli(pod_wine(s.folder, "poziomy-żółć.inc")) + "\n").encode()),
            "exit status, output and message with a Polish name")
    sprawdz(s.plik("poziomy-żółć.inc"), b"new LevelXP[3] = {0,1,8}", "poziomy-żółć.inc")
    sprawdz(sorted(os.listdir(s.folder)), ["poziomy-żółć.inc", "tabela.txt"], "files")
    os.remove(s.sciezka("poziomy-żółć.inc"))


@przypadek(uruchom=False)
def cli_exe_komunikaty_utf8(s):
    """A failed check or write: exit status 1, the message as UTF-8 bytes, the old file kept."""
    s.zapisz(STARA)
    # Each refusal's UTF-8 bytes, and the fields' checks of the tests' one
    # table (przypadki.json) that end in a refusal.
    bajty = {
        "BRAK_SZYBKOSCI": b"Nie wybra\xc5\x82e\xc5\x9b rodzaju gry!\n",
        "ZLE_POZIOMY": b"Nie poprawna ilosc leveli\n",
        "ZLY_MNOZNIK": b"Mno\xc5\xbcnik jest do niczego\n",
        "ZA_DUZA": b"Tabela jest za du\xc5\xbca: warto\xc5\x9bci przekraczaj\xc4\x85 2147483647\n",
    }
    for komunikat, wynik in ((NIE_WYBRALES, "BRAK_SZYBKOSCI"), (ZLE_LEVELE, "ZLE_POZIOMY"), (ZLY_MNOZNIK, "ZLY_MNOZNIK"),
                             (ZA_DUZA, "ZA_DUZA")):
        sprawdz(bajty[wynik], (komunikat + "\n").encode(), "the expected bytes themselves")
    for w in teksty_z_danych.SPRAWDZENIA_POL:
        if w["wynik"] == "ZAPISANA":
            continue
        argumenty_ = teksty_z_danych.argumenty_sprawdzenia(w)
        # A speed's too-large refusal names its first level past the cell.
        oczekiwane = (teksty_z_danych.odmowa_sprawdzenia(w).encode() if w["wynik"] == "ZA_DUZA"
                      else bajty[w["wynik"]])
        sprawdz(terminal(s, *argumenty_), (1, b"", oczekiwane), "exit status, output and message for %s" % w["nazwa"])
        sprawdz(s.plik(), STARA, "old tabela.txt after %s" % w["nazwa"])

    # The shared Win32 file operations refuse a folder of the output's name,
    # with Windows's own reason, in Polish as Wine has it.
    os.remove(s.sciezka())
    os.mkdir(s.sciezka())
    sprawdz(terminal(s, "-s", "fast", "-l", "3", "-m", "10"),
            (1, b"", b"Nie mo\xc5\xbcna zapisa\xc4\x87 pliku tabela.txt: Odm\xc3\xb3wiono dost\xc4\x99pu.\n"),
            "exit status and message with a folder")
    sprawdz(NIE_MOZNA_ZAPISAC.encode() + b"\n", b"Nie mo\xc5\xbcna zapisa\xc4\x87 pliku tabela.txt\n", "bytes")
    sprawdz(os.listdir(s.folder), ["tabela.txt"], "files with the folder")
    os.rmdir(s.sciezka())


# quorvel-cli.exe's words in each UI language: the arguments, what the folder
# holds first, the exit status, the message ({plik}: the file's full path
# under Wine).
JEZYKI = [
    ([], {}, 1, {"en_US.UTF-8": "You have not chosen a levelling speed!\nMore: quorvel-cli --help\n",
                 "pl_PL.UTF-8": "Nie wybrałeś rodzaju gry!\nWięcej: quorvel-cli --help\n"}),
    (["-s", "fast", "-l", "536870911", "-f", "include", "-m", "0"], {}, 1, {
        "en_US.UTF-8": "The table is too large for the Pawn compiler: at most 536870910 levels\n",
        "pl_PL.UTF-8": "Tabela jest za duża dla kompilatora Pawn: najwyżej 536870910 poziomów\n"}),
    (["-s", "fast", "-l", "3", "-m", "0"], {}, 0, {"en_US.UTF-8": "Table generated: {plik}\n",
                                       "pl_PL.UTF-8": "Tabela wygenerowana: {plik}\n"}),
    (["-s", "fast", "-l", "3", "-o", "gamemodes/include/levels.inc", "-m", "0"], {}, 1, {
        "en_US.UTF-8": "The file gamemodes/include/levels.inc could not be written: Path not found.\n",
        "pl_PL.UTF-8": "Nie można zapisać pliku gamemodes/include/levels.inc: Nie znaleziono ścieżki.\n"}),
    (["-s", "fast", "-l", "3", "-o", "gm", "-m", "0"], {"gm": None}, 1, {
        "en_US.UTF-8": "The file gm could not be written: Access denied.\n",
        "pl_PL.UTF-8": "Nie można zapisać pliku gm: Odmówiono dostępu.\n"}),
    (["-s", "fast", "-l", "3", "-o", "tylko.txt", "-m", "0"], {"tylko.txt": STARA}, 1, {
        "en_US.UTF-8": "The file tylko.txt could not be written: Access denied.\n",
        "pl_PL.UTF-8": "Nie można zapisać pliku tylko.txt: Odmówiono dostępu.\n"}),
    (["--help=x"], {}, 2, {
        "en_US.UTF-8": "quorvel-cli: the option takes no value: --help=x\n" + UZYCIE_EN,
        "pl_PL.UTF-8": "quorvel-cli: opcja nie przyjmuje wartości: --help=x\n" + UZYCIE}),
]


@przypadek(uruchom=False)
def cli_exe_w_jezyku_uzytkownika(s):
    """quorvel-cli.exe in Polish where the user's UI language is Polish, in
    English otherwise: every message, a failed write's reason as Windows words
    it, the usage and --help; the exit status the same in both."""
    for argumenty_, przed, kod, komunikaty in JEZYKI:
        for lokalizacja, komunikat in komunikaty.items():
            for nazwa in os.listdir(s.folder):
                sciezka = s.sciezka(nazwa)
                os.chmod(sciezka, 0o755)
                os.rmdir(sciezka) if os.path.isdir(sciezka) else os.remove(sciezka)
            for nazwa, co in przed.items():
                if co is None:
                    os.mkdir(s.sciezka(nazwa))
                else:
                    s.zapisz(co, nazwa)
                    os.chmod(s.sciezka(nazwa), 0o444)
            opis = "%r under %s" % (argumenty_, lokalizacja)
            sprawdz(terminal(s, *argumenty_, lokalizacja=lokalizacja),
                    (kod, b"", komunikat.replace("{plik}", pod_wine(s.folder, "tabela.txt")).encode()),
                    "exit status, output and message for " + opis)
    for lokalizacja, linie in (("en_US.UTF-8", POMOC_EN), ("pl_PL.UTF-8", POMOC_PL)):
        kod, wyjscie, bledy = terminal(s, "--help", lokalizacja=lokalizacja)
        sprawdz((kod, bledy), (0, b""), "--help's exit status and standard error under " + lokalizacja)
        for linia in linie:
            if linia not in wyjscie.decode("utf-8").replace("\r\n", "\n").split("\n"):
                raise Porazka("--help under %s has no line %r: %r" % (lokalizacja, linia, wyjscie))
    for nazwa in os.listdir(s.folder):
        sciezka = s.sciezka(nazwa)
        os.chmod(sciezka, 0o755)
        os.rmdir(sciezka) if os.path.isdir(sciezka) else os.remove(sciezka)


@przypadek(uruchom=False)
def cli_exe_przyklady_readme_txt(s):
    """The ZIP's README.txt's examples for cmd, as written, one after another
    in a batch file in a folder that holds quorvel-cli.exe alone, as the ZIP
    unpacked: every one writes its table, none is reported not written."""
    with open(os.path.join(s.s.zrodlo, "teksty", "README.txt"), encoding="utf-8", newline="") as f:
        tekst = f.read()
    blok = tekst.split("In cmd, in the folder the ZIP was unpacked into")[1].split("\r\n\r\n")[1]
    linie = [l[4:] for l in blok.split("\r\n")]
    sprawdz(linie[0], 'cd /d "%USERPROFILE%\\Downloads\\quorvel"', "the block's first line, the ZIP's folder")
    wyczysc = [n for n in os.listdir(s.folder)]
    for nazwa in wyczysc:
        os.remove(s.sciezka(nazwa))
    shutil.copy(os.path.join(s.s.binaria, "quorvel-cli.exe"), s.folder)
    with open(s.sciezka("przyklady.bat"), "w", newline="\r\n") as f:
        f.write("@echo off\n" + "\n".join(linie[1:]) + "\n")
    if s.program is None and not s.w_tle:
        s.wine_w_tle()
    wynik = subprocess.run(["wine", "cmd", "/c", "przyklady.bat"], cwd=s.folder, env=s.env,
                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300,
                           **s.s.konto())
    sprawdz(wynik.returncode, 0, "the examples' exit status (%r)" % wynik.stderr)
    sprawdz(b"The table was not written" in wynik.stdout, False, "a table reported not written")
    sprawdz(b"new LevelXP[4] = {0,50,200,450}" in wynik.stdout, True, "the table of -o - on the console")
    zapisane = {}
    for korzen, _, nazwy in os.walk(s.folder):
        for nazwa in nazwy:
            sciezka = os.path.join(korzen, nazwa)
            with open(sciezka, "rb") as f:
                zapisane[os.path.relpath(sciezka, s.folder)] = f.read()
    sprawdz(sorted(zapisane), ["curve.csv", "gamemodes/include/levels.inc", "levels.inc", "przyklady.bat",
                               "quorvel-cli.exe", "tabela.txt"], "files the examples wrote")
    sprawdz(zapisane["tabela.txt"], tabela_wzorcowa(2, 100, 3), "tabela.txt")
    sprawdz(zapisane["gamemodes/include/levels.inc"][:38], b"#if defined _quorvel_levels_included\r\n", "the include")
    sprawdz(zapisane["curve.csv"][:27], b"level,xp,xp_to_next\r\n0,0,10", "the CSV")
    for nazwa in ("quorvel-cli.exe", "przyklady.bat", "tabela.txt", "curve.csv", "levels.inc"):
        os.remove(s.sciezka(nazwa))
    shutil.rmtree(s.sciezka("gamemodes"))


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
        (["--speed", "Fast", "-l", "3"], "%s: Fast" % teksty_z_danych.nieznana_szybkosc()),
        (["-s", "fast", "-l"], "opcja wymaga wartości: -l"),
        (["-s", "fast", "3"], "nadmiarowy argument: 3"),
        (["-l", "1", "--levels=2"], "opcja podana dwa razy: --levels=2"),
        # A table's name past the rule, an ASCII one and one the console's wide arguments bring.
        (["-s", "fast", "--name", "1st"],
         "niepoprawna nazwa (od 1 do 15 liter A-Z, a-z i cyfr, na początku litera; nazwy różne tylko wielkością liter mają wspólne MAX_..._LEVEL): 1st"),
        (["-s", "fast", "-nZłodziej"],
         "niepoprawna nazwa (od 1 do 15 liter A-Z, a-z i cyfr, na początku litera; nazwy różne tylko wielkością liter mają wspólne MAX_..._LEVEL): Złodziej"),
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


@przypadek
def cli_exe_krzywe(s):
    """quorvel-cli.exe --curve: each speed written as its formula gives the
    speed's bytes in every form (the include's line of origin and the JSON
    name the formula), and the formulas of the tests' table give the
    independent model's values, as the native program does."""
    przypadki.szybkosci_jako_krzywe(lambda *argumenty: terminal(s, *argumenty))
    for k in krzywa_wzorcowa.KRZYWE:
        n, m = k["poziomy"], k["mnoznik"]
        model = krzywa_wzorcowa.wartosci(k["wzor"], n, m)
        kod, wyjscie, bledy = terminal(s, "--curve", k["wzor"], "-l", str(n), "-m", str(m), "-f", "json", "-o", "-")
        komunikat = krzywa_wzorcowa.odmowa(model)
        if komunikat is not None:
            sprawdz((kod, wyjscie, bledy), (1, b"", komunikat.encode()), k["nazwa"])
            continue
        sprawdz(kod, 0, "exit status of " + k["nazwa"])
        xp = json.loads(wyjscie)["xp"]
        rozne = [(i, a, b) for i, (a, b) in enumerate(zip(xp, model)) if b != "?" and a != b]
        sprawdz((len(xp), rozne[:5]), (n + 1, []), "levels (level, program, model) of %s" % k["nazwa"])
