"""Faults the real programs must survive: for each, the right message, the old
tabela.txt byte for byte, no temporary file left (but for that of a press
killed while writing), and a window that still works once the fault is gone;
and quorvel-cli.exe's console events in the middle of a press."""
import fnmatch
import os
import subprocess
import time

from sesja import NIE_MOZNA_ZAPISAC, POTWIERDZENIE, Porazka, przypadek, sprawdz

STARA = b"new LevelXP[3] = {0,10,40}"
NOWA = b"new LevelXP[4] = {0,50,200,450}"


def pliki(s):
    return sorted(os.listdir(s.folder))


def odmowa_i_powrot(s, usun_awarie, stan_awarii=None):
    """Presses while the fault is there, then again once usun_awarie() has taken it away."""
    sprawdz(s.nacisnij(1, "3", "10"), NIE_MOZNA_ZAPISAC, "message with the fault")
    if stan_awarii is not None:
        stan_awarii()
    else:
        sprawdz(s.plik(), STARA, "old tabela.txt with the fault")
    sprawdz([n for n in pliki(s) if n.endswith(".tmp")], [], "temporary files with the fault")
    usun_awarie()
    sprawdz(s.nacisnij(1, "3", "10"), POTWIERDZENIE, "message once the fault is gone")
    sprawdz(s.plik(), NOWA, "tabela.txt once the fault is gone")


@przypadek
def awaria_tabela_jest_folderem(s):
    folder = s.sciezka()
    os.mkdir(folder)
    with open(os.path.join(folder, "w_srodku"), "wb") as f:
        f.write(STARA)

    def folder_nietkniety():
        sprawdz(os.listdir(folder), ["w_srodku"], "the folder tabela.txt")
        sprawdz(s.plik(os.path.join("tabela.txt", "w_srodku")), STARA, "the file in the folder tabela.txt")

    def usun():
        os.remove(os.path.join(folder, "w_srodku"))
        os.rmdir(folder)

    odmowa_i_powrot(s, usun, folder_nietkniety)


@przypadek
def awaria_tabela_otwarta_przez_inny_proces(s):
    s.zapisz(STARA)
    # Another Windows process holds tabela.txt open, sharing reading only:
    # neither writing nor deleting (and so no replacing) is allowed meanwhile.
    trzymajacy = s.wine(s.s.kierowca, "trzymaj", "tabela.txt", stdout=subprocess.PIPE)
    try:
        sprawdz(trzymajacy.stdout.readline().strip(), b"trzymam", "holder")

        def zwolnij():
            s.zapisz(b"", "tabela.txt.zwolnij")
            sprawdz(trzymajacy.stdout.readline().strip(), b"zwolnione", "holder")
            trzymajacy.wait(timeout=60)
            os.remove(s.sciezka("tabela.txt.zwolnij"))

        odmowa_i_powrot(s, zwolnij)
    finally:
        if trzymajacy.poll() is None:
            trzymajacy.kill()


@przypadek(nieuprzywilejowany=True)
def awaria_tylko_do_odczytu(s):
    # The program runs under an account without root's powers, so the
    # read-only bits bind it as they would bind a user.
    s.zapisz(STARA)
    os.chmod(s.sciezka(), 0o444)
    os.chmod(s.folder, 0o555)

    def odblokuj():
        os.chmod(s.folder, 0o755)
        os.chmod(s.sciezka(), 0o644)

    odmowa_i_powrot(s, odblokuj)


@przypadek(tmpfs="1m")
def awaria_pelny_dysk(s):
    s.zapisz(STARA)
    # Fill the folder's small tmpfs but for 64 KiB; the table needs some 450 KB.
    wolne = os.statvfs(s.folder).f_bavail * os.statvfs(s.folder).f_frsize
    s.zapisz(b"\0" * (wolne - 64 * 1024), "wypelniacz")
    sprawdz(s.nacisnij(0, "46340", "1"), NIE_MOZNA_ZAPISAC, "message on a full disk")
    sprawdz(s.plik(), STARA, "old tabela.txt on a full disk")
    sprawdz(pliki(s), ["tabela.txt", "wypelniacz"], "files on a full disk")
    os.remove(s.sciezka("wypelniacz"))
    sprawdz(s.nacisnij(0, "46340", "1"), POTWIERDZENIE, "message once there is room")
    tabela = s.plik()
    sprawdz(tabela[-12:], b",2147395600}", "end of tabela.txt")
    sprawdz(len(tabela.replace(b"\r\n", b"")), 463524, "length of the one-line text")


def zapisana_czesc(sciezka):
    """How many bytes of a temporary file the press had written: its whole
    length is reserved first and reads as zero bytes until written, and the
    table text holds none, so the written part is the prefix before the first."""
    with open(sciezka, "rb") as f:
        def bajt(k):
            f.seek(k)
            return f.read(1)
        dol, gora = 0, os.path.getsize(sciezka)
        while dol < gora:
            srodek = (dol + gora) // 2
            if bajt(srodek) not in (b"", b"\0"):
                dol = srodek + 1
            else:
                gora = srodek
        return dol


@przypadek
def awaria_zabicie_w_trakcie_zapisu(s):
    s.zapisz(STARA)
    # A table of about 2 GB: a thousand million zeros.
    s.kieruj("wybierz", 0, "pole", 1, b"1000000000".hex(), "pole", 2, b"0".hex(), "nacisnij")
    koniec = time.time() + 120
    tymczasowe = []
    while not (len(tymczasowe) == 1 and zapisana_czesc(s.sciezka(tymczasowe[0])) > 0):
        if time.time() > koniec:
            raise Porazka("the write never started: %s" % pliki(s))
        time.sleep(0.01)
        tymczasowe = [n for n in pliki(s) if fnmatch.fnmatch(n, "tabela.txt.*.tmp")]
    tymczasowy = tymczasowe[0]
    s.program.kill()
    s.program.wait(timeout=60)
    zapisane = zapisana_czesc(s.sciezka(tymczasowy))
    if zapisane >= 2 * 10 ** 9:
        raise Porazka("the write had ended before the kill (%d bytes)" % zapisane)
    sprawdz(s.plik(), STARA, "tabela.txt after the kill in the middle of the write")
    sprawdz(pliki(s), sorted(["tabela.txt", tymczasowy]), "files after the kill")
    print("killed with %d bytes of %s written" % (zapisane, tymczasowy))

    # Started anew, the program writes the next table whole. The killed press's
    # temporary file stays as it was: no press removes a file it did not make.
    s.uruchom()
    sprawdz(s.nacisnij(1, "3", "10"), POTWIERDZENIE, "message after the restart")
    sprawdz(s.plik(), NOWA, "tabela.txt after the restart")
    sprawdz(pliki(s), sorted(["tabela.txt", tymczasowy]), "files after the restart")
    sprawdz(zapisana_czesc(s.sciezka(tymczasowy)), zapisane, "what the killed press's temporary file holds")
    os.remove(s.sciezka(tymczasowy))


# The console events that end quorvel-cli.exe (kierowca.cpp's names), and the
# exit code Windows's own handler ends a program with on each of them.
PRZERWANIA = ["c", "break", "zamkniecie"]
STATUS_CONTROL_C_EXIT = 0xC000013A


@przypadek(uruchom=False)
def awaria_przerwanie_z_konsoli(s):
    """Ctrl+C, Ctrl+Break and the console's closing in the middle of the
    4.3 GB press: quorvel-cli.exe ends as Windows's own handler ends a
    program, says nothing, its temporary file goes with it and the old
    tabela.txt stays whole."""
    program = "Z:" + os.path.join(s.s.binaria, "quorvel-cli.exe").replace("/", "\\")
    for zdarzenie in PRZERWANIA:
        s.zapisz(STARA)
        linie = s.kieruj("przerwij", zdarzenie, "tabela.txt.*.tmp", "bledy.txt", program,
                         "-s", "fast", "-l", "2147483646", "-m", "0", limit=300)
        pola = linie[-1].split()
        sprawdz((pola[0], pola[2]), ("przerwany", "koniec"), "the driver's line after %s: %s" % (zdarzenie, linie))
        tymczasowy = bytes.fromhex(pola[1]).decode()
        sprawdz(int(pola[3], 16), STATUS_CONTROL_C_EXIT, "exit code after %s (with %s there)" % (zdarzenie, tymczasowy))
        sprawdz(pliki(s), ["bledy.txt", "tabela.txt"], "files after %s (with %s there)" % (zdarzenie, tymczasowy))
        sprawdz(s.plik(), STARA, "old tabela.txt after " + zdarzenie)
        sprawdz(s.plik("bledy.txt"), b"", "what quorvel-cli.exe said after " + zdarzenie)
        os.remove(s.sciezka("bledy.txt"))
