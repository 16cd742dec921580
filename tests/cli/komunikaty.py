"""What a message shows of a name, an option or a value it echoes: control
characters and bytes that are no UTF-8 as escapes a shell's $'...' would
read, so one message is one line and nothing in it acts on the terminal,
while the file is made under the name exactly as given."""
import errno
import os

from przypadki import sprawdz
from teksty_z_danych import nieznana_szybkosc, nieznany_format, uzycie

ARG = ["-s", "fast", "-l", "3", "-m", "1"]
TABELA = b"new LevelXP[4] = {0,1,4,9}"
UZYCIE = uzycie().encode()
SZYBKOSC = nieznana_szybkosc().encode()
FORMAT = nieznany_format().encode()
NAZWA = "niepoprawna nazwa (od 1 do 15 liter A-Z, a-z i cyfr, na początku litera; nazwy różne tylko wielkością liter mają wspólne MAX_..._LEVEL)".encode()


def nie_zapisana(pokazana, blad):
    """The failure as shown, then the system's reason, in the Polish locale
    of the messages that cli.py sets once every case is listed."""
    return lambda folder: "Nie można zapisać pliku ".encode() + pokazana + b": " + os.strerror(blad).encode() + b"\n"


def zapisana(pokazana):
    """The confirmation names the file by its full path, in the case's folder."""
    return lambda folder: b"Tabela wygenerowana: " + os.fsencode(os.path.realpath(folder)) + b"/" + pokazana + b"\n"


def blad_uzycia(opis, pokazany):
    return b"quorvel-cli: " + opis + b": " + pokazany + b"\n" + UZYCIE


# The arguments, the exit status, standard error byte for byte, and the file
# the press makes (its name as bytes), if any.
PRZYPADKI = [
    # A fake confirmation after the failure, and an escape that hides what follows.
    (ARG + ["-o", b"nodir/x\nTabela wygenerowana poszukaj pliku tabela.txt\x1b[8m"], 1,
     nie_zapisana(b"nodir/x\\nTabela wygenerowana poszukaj pliku tabela.txt\\x1b[8m", errno.ENOENT), None),
    # A title set by an OSC sequence, ended by BEL.
    (["--speed", b"\x1b]0;pwned\x07"], 2, blad_uzycia(SZYBKOSC, b"\\x1b]0;pwned\\a"), None),
    (["-s", "fast", "--name", b"A\x1b]0;pwned\x07"], 2, blad_uzycia(NAZWA, b"A\\x1b]0;pwned\\a"), None),
    (["-s", "fast", b"--out\rput=x"], 2, blad_uzycia("nieznana opcja".encode(), b"--out\\rput=x"), None),
    (["-s", "fast", b"-\x7f"], 2, blad_uzycia("nieznana opcja".encode(), b"-\\x7f"), None),
    (["-s", "fast", b"\x08\x08\x08\x08ok"], 2, blad_uzycia("nadmiarowy argument".encode(), b"\\b\\b\\b\\bok"), None),
    (["-s", "fast", "--levels=1", b"--levels=\t\v\f"], 2,
     blad_uzycia("opcja podana dwa razy".encode(), b"--levels=\\t\\v\\f"), None),
    (["-s", "fast", b"--help=\x1b[2J"], 2, blad_uzycia("opcja nie przyjmuje wartości".encode(), b"--help=\\x1b[2J"), None),
    # C1 controls as UTF-8 (U+009B is a terminal's CSI, U+0085 a line break), as \u00XX.
    (["-s", "fast", "-f", b"\xc2\x9b31mcsv"], 2, blad_uzycia(FORMAT, b"\\u009b31mcsv"), None),
    (ARG + ["-o", b"a\xc2\x85b\xc2\x80\xc2\x9f.txt"], 0, zapisana(b"a\\u0085b\\u0080\\u009f.txt"),
     b"a\xc2\x85b\xc2\x80\xc2\x9f.txt"),
    # Bytes that are no UTF-8: alone, cut short, overlong, a surrogate, past U+10FFFF.
    (["--speed", b"\xff\xfe\x80x\xe2\x82"], 2, blad_uzycia(SZYBKOSC, b"\\xff\\xfe\\x80x\\xe2\\x82"), None),
    (["--speed", b"\xc0\xaf\xe0\x80\xaf\xed\xa0\x80\xf4\x90\x80\x80\xf5"], 2,
     blad_uzycia(SZYBKOSC, b"\\xc0\\xaf\\xe0\\x80\\xaf\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80\\xf5"), None),
    (ARG + ["-o", b"\x9b2J\xc3.txt"], 0, zapisana(b"\\x9b2J\\xc3.txt"), b"\x9b2J\xc3.txt"),
    # Overlong 4-byte forms (below U+10000), the lead bytes F5 to F7 with
    # their continuations, and 3- and 4-byte characters cut short by an ASCII
    # byte: each byte its own escape, the ASCII byte itself.
    (["--speed", b"\xf0\x80\x80\x80\xf0\x8f\xbf\xbf\xf5\x80\x80\x80\xf6\x90\x80\x80\xf7\xbf\xbf\xbf"], 2,
     blad_uzycia(SZYBKOSC, b"\\xf0\\x80\\x80\\x80\\xf0\\x8f\\xbf\\xbf\\xf5\\x80\\x80\\x80\\xf6\\x90\\x80\\x80"
                           b"\\xf7\\xbf\\xbf\\xbf"), None),
    (["--speed", b"\xe2\x82A\xf0\x9f\x98B\xf0\x9fC\xed\x9f-"], 2,
     blad_uzycia(SZYBKOSC, b"\\xe2\\x82A\\xf0\\x9f\\x98B\\xf0\\x9fC\\xed\\x9f-"), None),
    # A backslash is a character of a name here: doubled, so no name reads as an escape.
    (ARG + ["-o", b"a\\nb\\x1b.txt"], 0, zapisana(b"a\\\\nb\\\\x1b.txt"), b"a\\nb\\x1b.txt"),
    # Every other character stays as given: Polish, other scripts, U+00A0,
    # the last characters of each length, characters beyond the BMP.
    (ARG + ["-o", "żółć-файл-\u00a0-\u07ff-\uffff-\U0010ffff-𝄞.txt".encode()], 0,
     zapisana("żółć-файл-\u00a0-\u07ff-\uffff-\U0010ffff-𝄞.txt".encode()),
     "żółć-файл-\u00a0-\u07ff-\uffff-\U0010ffff-𝄞.txt".encode()),
    # A name with a line break that is made: the message shows it on one line.
    (ARG + ["-o", b"two\nlines.txt"], 0, zapisana(b"two\\nlines.txt"), b"two\nlines.txt"),
]

LITERY = {0x07: b"\\a", 0x08: b"\\b", 0x09: b"\\t", 0x0A: b"\\n", 0x0B: b"\\v", 0x0C: b"\\f", 0x0D: b"\\r"}


def pokazany_bajt(b):
    """One byte alone, as a message shows it."""
    if b in LITERY:
        return LITERY[b]
    if b == 0x5C:
        return b"\\\\"
    if 0x20 <= b < 0x7F:
        return bytes([b])
    return b"\\x%02x" % b


def pliki(folder):
    return {os.fsencode(n) for n in os.listdir(folder)}


def widoczne_komunikaty(u):
    """The cases above, then every byte alone and every C1 character in a
    value: exit status and standard error byte for byte, the folder after."""
    for argumenty, kod, bledy, plik in PRZYPADKI:
        for nazwa in list(pliki(u.folder)):
            os.remove(os.path.join(os.fsencode(u.folder), nazwa))
        wynik = u.uruchom(argumenty)
        if callable(bledy):
            bledy = bledy(u.folder)
        sprawdz(wynik, (kod, b"", bledy), "exit status, output and message for %r" % argumenty)
        sprawdz(pliki(u.folder), set() if plik is None else {plik}, "files after %r" % argumenty)
        if plik is not None:
            with open(os.path.join(os.fsencode(u.folder), plik), "rb") as f:
                sprawdz(f.read(), TABELA, "the table in %r" % plik)
    for b in range(1, 256):
        wynik = u.uruchom(["--speed", b"<" + bytes([b]) + b">"])
        sprawdz(wynik, (2, b"", blad_uzycia(SZYBKOSC, b"<" + pokazany_bajt(b) + b">")),
                "exit status, output and message for the byte %02x" % b)
    for z in range(0x80, 0xA0):
        wynik = u.uruchom(["--speed", chr(z).encode() + b"fast"])
        sprawdz(wynik, (2, b"", blad_uzycia(SZYBKOSC, b"\\u%04x" % z + b"fast")),
                "exit status, output and message for U+%04X" % z)


PRZYPADKI_KOMUNIKATOW = [widoczne_komunikaty]
