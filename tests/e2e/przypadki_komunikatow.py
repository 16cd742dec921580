"""quorvel-cli.exe under Wine: what its message shows of a name, an option or
a value with control characters in it, in a file and on a console's screen;
and the Windows spellings of an output name: a trailing backslash or slash,
\\\\?\\ and \\\\.\\ names, and device names (NUL:, nul.txt, CON, COM5)."""
import os
import subprocess

import teksty_z_danych
from przypadki_cli import terminal
from przypadki_wyjsc import buduj, stan, wyczysc
from sesja import przypadek, sprawdz

ARG = ["-s", "fast", "-l", "3", "-m", "1"]
STARA = b"an old file, longer than the table that replaces it\r\n"
NOWA = b"new LevelXP[4] = {0,1,4,9}"
UZYCIE = teksty_z_danych.uzycie().splitlines()
SZYBKOSC = "quorvel-cli: %s: " % teksty_z_danych.nieznana_szybkosc()


def nie_zapisana(pokazana, powod):
    """The failure, and Windows's reason as Wine words it in Polish."""
    return "Nie można zapisać pliku " + pokazana + ": " + powod


def zapisana(pelna):
    """The confirmation names the file by its full path, as Windows names it."""
    return "Tabela wygenerowana: " + pelna


ODMOWA = "Odmówiono dostępu."
ZLA_NAZWA = "Niepoprawna nazwa."


# The arguments, the exit status and the lines of the message. Windows takes
# no control character in a file's name, so such a name is refused, but
# named on one line; a backslash parts folders there and is shown as it is.
KOMUNIKATY = [
    (ARG + ["-o", "nodir\\x\nTabela wygenerowana poszukaj pliku tabela.txt\x1b[8m"], 1,
     [nie_zapisana("nodir\\x\\nTabela wygenerowana poszukaj pliku tabela.txt\\x1b[8m", ZLA_NAZWA)]),
    (["--speed", "\x1b]0;pwned\x07"], 2, [SZYBKOSC + "\\x1b]0;pwned\\a"] + UZYCIE),
    (["-s", "fast", "--out\rput=x"], 2, ["quorvel-cli: nieznana opcja: --out\\rput=x"] + UZYCIE),
    (["-s", "fast", "\b\b\x7f\tok"], 2, ["quorvel-cli: nadmiarowy argument: \\b\\b\\x7f\\tok"] + UZYCIE),
    (["-s", "fast", "-f", "\u009b31mcsv\u0085"], 2,
     ["quorvel-cli: %s: \\u009b31mcsv\\u0085" % teksty_z_danych.nieznany_format()] + UZYCIE),
    (ARG + ["-o", "tryb\\żółć\x01.txt"], 1, [nie_zapisana("tryb\\żółć\\x01.txt", ZLA_NAZWA)]),
]


def konsola(s, argumenty):
    """Runs quorvel-cli.exe in a console of the driver's own; gives the exit
    status and the console's lines down to the cursor's."""
    program = "Z:" + os.path.join(s.s.binaria, "quorvel-cli.exe").replace("/", "\\")
    wiersz = " ".join('"%s"' % a for a in [program] + argumenty)
    linie = s.kieruj("konsola", wiersz.encode("utf-16-le", "surrogatepass").hex())
    sprawdz(linie[-1].split()[0], "koniec", "the driver's last line: %s" % linie)
    ekran = [bytes.fromhex(l.split()[1].replace("-", "")).decode("utf-16-le") for l in linie[:-1]]
    return int(linie[-1].split()[1], 16), ekran


@przypadek(uruchom=False)
def cli_exe_widoczne_komunikaty(s):
    """Standard error in a file gets the message as UTF-8 bytes with the
    escapes; a console shows it on one line, the cursor below it, and a lone
    surrogate of the wide command line as the bytes it becomes."""
    for argumenty, kod, linie in KOMUNIKATY:
        sprawdz(terminal(s, *argumenty), (kod, b"", "".join(l + "\n" for l in linie).encode()),
                "exit status, output and message in a file for %r" % argumenty)
        sprawdz(os.listdir(s.folder), [], "files after %r" % argumenty)
    for argumenty, kod, linie in KOMUNIKATY + [
        (["--speed", "\ud800fast\udfff"], 2, [SZYBKOSC + "\\xed\\xa0\\x80fast\\xed\\xbf\\xbf"] + UZYCIE),
    ]:
        sprawdz(konsola(s, argumenty), (kod, linie + [""]), "exit status and the console's lines for %r" % argumenty)
        sprawdz(os.listdir(s.folder), [], "files after %r in a console" % argumenty)


def okienna(s, nazwa):
    """A path of the case's folder as Windows names it under Wine."""
    return "Z:" + os.path.join(s.folder, nazwa).replace("/", "\\")


@przypadek(uruchom=False)
def cli_exe_nazwy_windows(s):
    """Each spelling of an output name: the folder before, the name, the exit
    status and the folder after. A name that ends like a folder's is refused
    at once, whatever stands before its end; a \\\\?\\ name is the file it
    spells, even one called NUL; a device name writes into the device."""
    # The folder before, the name, the exit status, the folder after, and
    # the full name a confirmation gives or the reason a refusal gives.
    przypadki = [
        ({"f.txt": STARA}, "f.txt\\", 1, {"f.txt": STARA}, ODMOWA),
        ({"f.txt": STARA}, "f.txt/", 1, {"f.txt": STARA}, ODMOWA),
        ({}, "new.txt\\", 1, {}, ODMOWA),
        ({"f.txt": STARA}, "f.txt\\.", 1, {"f.txt": STARA}, ODMOWA),
        ({"f.txt": STARA, "l": "-> f.txt"}, "l\\.", 1, {"f.txt": STARA, "l": "-> f.txt"}, ODMOWA),
        ({"f.txt": STARA, "l": "-> f.txt"}, "l/..", 1, {"f.txt": STARA, "l": "-> f.txt"}, ODMOWA),
        ({"tryb/": None}, "tryb\\", 1, {"tryb/": None}, ODMOWA),
        ({"d/": None, "d/f.txt": STARA}, okienna(s, "d/f.txt") + "\\", 1, {"d/": None, "d/f.txt": STARA}, ODMOWA),
        ({"d/": None, "d/f.txt": STARA}, "\\\\?\\" + okienna(s, "d/f.txt") + "\\", 1, {"d/": None, "d/f.txt": STARA},
         ODMOWA),
        # A \\?\ name takes the last part as it stands, and so does its
        # confirmation, where the name without the prefix would be a device.
        ({"d/": None, "d/NUL": STARA}, "\\\\?\\" + okienna(s, "d/NUL"), 0, {"d/": None, "d/NUL": NOWA},
         "\\\\?\\" + okienna(s, "d/NUL")),
        ({"d/": None, "d/nul.txt": STARA}, "\\\\?\\" + okienna(s, "d/nul.txt"), 0, {"d/": None, "d/nul.txt": NOWA},
         "\\\\?\\" + okienna(s, "d/nul.txt")),
        ({"d/": None}, "\\\\?\\" + okienna(s, "d/CON"), 0, {"d/": None, "d/CON": NOWA}, "\\\\?\\" + okienna(s, "d/CON")),
        # A file by its \\.\ name is saved as a file, never written over in place.
        ({"f.txt": STARA}, "\\\\.\\" + okienna(s, "f.txt"), 0, {"f.txt": NOWA}, okienna(s, "f.txt")),
        # Device names, the system's own spelling included: nothing made or changed.
        ({"d/": None, "d/nul.txt": STARA}, "NUL:", 0, {"d/": None, "d/nul.txt": STARA}, "\\\\.\\NUL"),
        ({"d/": None, "d/nul.txt": STARA}, "nul", 0, {"d/": None, "d/nul.txt": STARA}, "\\\\.\\nul"),
        ({"d/": None, "d/nul.txt": STARA}, "d\\nul.txt", 0, {"d/": None, "d/nul.txt": STARA}, "\\\\.\\nul"),
        ({"d/": None, "d/nul.txt": STARA}, "\\\\?\\NUL", 0, {"d/": None, "d/nul.txt": STARA}, "\\\\?\\NUL"),
        # No console to write into here: refused, and no file called CON made.
        ({}, "CON", 1, {}, "Nieprawidłowy uchwyt."),
        ({}, "CON:", 1, {}, "Nieprawidłowy uchwyt."),
    ]
    for przed, nazwa, kod, po, slowa in przypadki:
        wyczysc(s.folder)
        buduj(s.folder, przed)
        sprawdz(terminal(s, *ARG, "-o", nazwa),
                (kod, b"", ((zapisana(slowa) if kod == 0 else nie_zapisana(nazwa, slowa)) + "\n").encode()),
                "exit status, output and message for %r" % nazwa)
        sprawdz(stan(s.folder), po, "folder afterwards for %r" % nazwa)
    wyczysc(s.folder)


@przypadek(uruchom=False)
def cli_exe_port_com(s):
    """COM5 is what the prefix's dosdevices/com5 stands for: a FIFO of the
    case's own gets the table; a regular file there is never written over in
    place, by that name or with an extension and a folder before it."""
    com5 = os.path.join(s.s.prefiks, "dosdevices", "com5")
    com6 = os.path.join(s.s.prefiks, "dosdevices", "com6")
    fifo = os.path.join(s.folder, "fifo")
    os.mkfifo(fifo)
    czytelnik = subprocess.Popen(["cat", fifo], stdout=subprocess.PIPE)
    try:
        os.symlink(fifo, com5)
        os.symlink(os.path.join(s.folder, "plik"), com6)
        with open(os.path.join(s.folder, "plik"), "wb") as f:
            f.write(STARA)
        sprawdz(terminal(s, *ARG, "-o", "COM5"), (0, b"", (zapisana("\\\\.\\COM5") + "\n").encode()),
                "exit status, output and message for COM5")
        sprawdz(czytelnik.communicate(timeout=60)[0], NOWA, "what the FIFO behind COM5 got")
        os.remove(fifo)
        # A device that opens a file is refused; d\\COM6.txt has no folder d.
        for nazwa, powod in (("COM6", ODMOWA), ("com6:", ODMOWA), ("d\\COM6.txt", "Nie znaleziono ścieżki."),
                             ("\\\\.\\COM6", ODMOWA), ("\\\\?\\COM6", ODMOWA)):
            sprawdz(terminal(s, *ARG, "-o", nazwa), (1, b"", (nie_zapisana(nazwa, powod) + "\n").encode()),
                    "exit status, output and message for %r" % nazwa)
            sprawdz(stan(s.folder), {"plik": STARA}, "folder afterwards for %r" % nazwa)
    finally:
        if czytelnik.poll() is None:
            czytelnik.kill()
            czytelnik.wait()
        for link in (com5, com6):
            if os.path.lexists(link):
                os.remove(link)
    wyczysc(s.folder)


@przypadek(uruchom=False)
def cli_exe_tabela_na_konsoli(s):
    """-o CON writes the table into the console, which is also where standard
    error goes: a press long enough for a progress line shows none, so the
    table's last line stays whole on the screen with the message after it."""
    n = 60000000
    # Values of 0: the first line holds the header and 237 of them (499
    # characters), every other line 250 (500), cut after a comma.
    ostatnie = (n + 1 - 237) % 250 or 250
    kod, ekran = konsola(s, ["-s", "fast", "-l", str(n), "-m", "0", "-o", "CON"])
    sprawdz((kod, ekran[-3:]), (0, ["0," * 50, "0," * (ostatnie - 1) + "0}" + zapisana("\\\\.\\CON"), ""]),
            "exit status and the console's last lines")
    sprawdz(os.listdir(s.folder), [], "files after the press")
