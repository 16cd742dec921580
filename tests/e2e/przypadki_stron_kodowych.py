"""The window's Polish letters whatever code page Windows gives programs that
are not Unicode. quorvel.exe, alone in a folder of its own, runs once in the
Polish locale, where Wine's code page is 1250, and once in the C locale, where
it is 1252; Wine takes it from each process's locale, so the driver keeps the
Polish one and reads every text as Windows-1250 bytes in both runs. What a
user sees must not tell the two runs apart: the window, each message box and
the file, pixel for pixel and byte for byte."""
import os
import shutil
import subprocess
import time

from sesja import NIE_WYBRALES, POTWIERDZENIE, ZLY_MNOZNIK, Porazka, cp, hexu, przypadek, sprawdz

# Locale of the run, and the code page Wine gives a process in it.
STRONY = [("pl_PL.UTF-8", 1250), ("C", 1252)]

# The presses of a run, the text of the box each brings, and the file after it.
NACISNIECIA = [
    ("bez_szybkosci", None, "", "", NIE_WYBRALES, None),
    ("zly_mnoznik", 2, "3", "x", ZLY_MNOZNIK, None),
    ("potwierdzenie", 1, "3", "10", POTWIERDZENIE, b"new LevelXP[4] = {0,50,200,450}"),
]


class Przebieg:
    """One run of quorvel.exe copied alone into a new folder, in locale lc."""

    def __init__(self, s, lc, nazwa, winedebug=None):
        self.s = s
        self.lc = lc
        self.folder = os.path.join(s.folder, nazwa)
        os.mkdir(self.folder)
        shutil.copy(s.s.quorvel, self.folder)
        if s.s.uid is not None:
            os.chown(self.folder, s.s.uid, s.s.gid)
        self.env = dict(s.env, LC_ALL=lc)
        self.dziennik = None
        if winedebug:
            self.env["WINEDEBUG"] = winedebug
            self.dziennik = os.path.join(s.folder, nazwa + ".log")
        with open(self.dziennik or os.devnull, "wb") as wyjscie:
            self.proces = subprocess.Popen(["wine", os.path.join(self.folder, "quorvel.exe")], cwd=self.folder,
                                           env=self.env, stdout=subprocess.DEVNULL, stderr=wyjscie,
                                           **s.s.konto())
        s.kieruj("okno", limit=600)

    def strona(self):
        """The code page Wine gives a process started as quorvel.exe was."""
        wynik = subprocess.run(["wine", self.s.s.kierowca, "strona"], cwd=self.folder, env=self.env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=300, **self.s.s.konto())
        return wynik.stdout.decode("latin-1").split()

    def zamknij(self):
        self.s.kieruj("okno", "zamknij", limit=600)
        sprawdz(self.proces.wait(timeout=300), 0, "exit code in %s" % self.lc)


def prostokat(linia, nazwa):
    pola = linia.split()
    sprawdz(pola[0], nazwa, "driver's line")
    return tuple(int(v) for v in pola[1:5])


def zrzut_ustalony(s, prostokat_, cel):
    """The rectangle of the screen, once two screenshots a moment apart agree
    (a window just shown may still be painting)."""
    x, y, w, h = prostokat_
    ekran = cel + ".ekran.png"
    poprzedni = None
    for _ in range(20):
        time.sleep(0.3)
        s.zrzut(ekran)
        obraz = subprocess.run(["convert", ekran, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", "png:-"],
                               check=True, stdout=subprocess.PIPE, timeout=60).stdout
        if obraz == poprzedni:
            break
        poprzedni = obraz
    else:
        raise Porazka("the screen did not settle for %s" % os.path.basename(cel))
    os.remove(ekran)
    with open(cel, "wb") as f:
        f.write(obraz)


def rozne_piksele(a, b):
    """How many pixels of two screenshots of the same size differ at all."""
    wynik = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE, timeout=60)
    tekst = wynik.stderr.decode().strip()
    if wynik.returncode not in (0, 1):
        raise Porazka("compare %s %s: %s" % (os.path.basename(a), os.path.basename(b), tekst))
    return int(float(tekst.split()[0]))


def wymiary(png):
    return subprocess.run(["identify", "-format", "%wx%h", png], check=True, stdout=subprocess.PIPE,
                          timeout=60).stdout.decode()


def zachowaj(s, *pliki):
    """QUORVEL_ZRZUTY_STRON=FOLDER keeps the screenshots compared, to look at."""
    cel = os.environ.get("QUORVEL_ZRZUTY_STRON")
    if cel:
        os.makedirs(cel, exist_ok=True)
        for plik in pliki:
            shutil.copy(plik, cel)


@przypadek(uruchom=False)
def litery_w_kazdej_stronie_kodowej(s):
    """The window as it opens, the box of each kind of press and tabela.txt:
    the same in code page 1250 and in 1252."""
    zrzuty = {}
    pliki = {}
    # Every difference is told, not only the first: a wrong box shows in its
    # text and in its pixels alike.
    bledy = []
    for lc, strona in STRONY:
        przebieg = Przebieg(s, lc, "cp%d" % strona)
        sprawdz(przebieg.strona(), ["strona", str(strona)], "code page of a process in locale %s" % lc)
        zrzuty[strona] = []
        png = os.path.join(s.folder, "cp%d-okno.png" % strona)
        zrzut_ustalony(s, prostokat(s.kieruj("ramka")[0], "ramka"), png)
        zrzuty[strona].append(("the window as it opens", png))
        for nazwa, wybor, poziomy, mnoznik, komunikat, plik in NACISNIECIA:
            kroki = ["wybierz", wybor] if wybor is not None else []
            kroki += ["pole", 1, hexu(cp(poziomy)), "pole", 2, hexu(cp(mnoznik)), "nacisnij", "pojawienie", 20000,
                      "ramka_komunikatu"]
            linie = s.kieruj(*kroki)
            sprawdz(linie[0], "pojawil", "box of %s in code page %d" % (nazwa, strona))
            png = os.path.join(s.folder, "cp%d-%s.png" % (strona, nazwa))
            zrzut_ustalony(s, prostokat(linie[1], "komunikat"), png)
            zrzuty[strona].append(("the box of " + nazwa, png))
            tekst = s.komunikat()
            if tekst != komunikat:
                bledy.append("text of the box of %s in code page %d: expected %r, got %r"
                             % (nazwa, strona, komunikat, tekst))
            sprawdz(plik_lub_nic(os.path.join(przebieg.folder, "tabela.txt")), plik,
                    "tabela.txt after %s in code page %d" % (nazwa, strona))
        pliki[strona] = plik_lub_nic(os.path.join(przebieg.folder, "tabela.txt"))
        przebieg.zamknij()
        sprawdz(sorted(os.listdir(przebieg.folder)), ["quorvel.exe", "tabela.txt"], "files in code page %d" % strona)

    sprawdz(pliki[1252], pliki[1250], "tabela.txt in code page 1252 against 1250")
    for (co, a), (_, b) in zip(zrzuty[1250], zrzuty[1252]):
        zachowaj(s, a, b)
        if wymiary(a) != wymiary(b):
            bledy.append("%s: %s in code page 1250, %s in 1252" % (co, wymiary(a), wymiary(b)))
            continue
        inne = rozne_piksele(a, b)
        print("%s: %d pixels differ" % (co, inne))
        if inne:
            bledy.append("%s: %d pixels differ between code pages 1250 and 1252" % (co, inne))
    if bledy:
        raise Porazka("; ".join(bledy))


def plik_lub_nic(sciezka):
    if not os.path.isfile(sciezka):
        return None
    with open(sciezka, "rb") as f:
        return f.read()


# The calls of quorvel.exe's own code the relay log keeps: the labels' text and
# font, and the message boxes.
WYWOLANIA = ["gdi32.TextOutA", "gdi32.CreateFontIndirectA", "gdi32.SelectObject", "user32.MessageBoxA",
             "user32.MessageBoxW"]
KLUCZ_RELAY = "HKCU\\Software\\Wine\\Debug"


def reg(s, *argumenty):
    subprocess.run(["wine", "reg"] + list(argumenty), env=s.env, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=300, **s.s.konto())


def usun_wartosc(s, wartosc):
    """Removes a value of KLUCZ_RELAY, so that no later case is logged. Wine's
    reg may be refused while the server of the last run is still closing:
    then the server is waited for and it is tried again, until the value is
    gone (reg query no longer finds it)."""
    for _ in range(5):
        subprocess.run(["wine", "reg", "delete", KLUCZ_RELAY, "/v", wartosc, "/f"], env=s.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300, **s.s.konto())
        if subprocess.run(["wine", "reg", "query", KLUCZ_RELAY, "/v", wartosc], env=s.env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, timeout=300, **s.s.konto()).returncode != 0:
            return
        subprocess.run(["wineserver", "-w"], env=s.env, timeout=300, **s.s.konto())
    raise Porazka("the relay setting %s stays in the prefix" % wartosc)


def wywolania(dziennik):
    """How many times quorvel.exe called each of WYWOLANIA, from Wine's relay log."""
    ile = dict.fromkeys(WYWOLANIA, 0)
    with open(dziennik, "rb") as f:
        for linia in f:
            # 0024:Call gdi32.TextOutA(...) ret=...
            czesci = linia.decode("latin-1").split(":Call ", 1)
            if len(czesci) == 2:
                nazwa = czesci[1].split("(", 1)[0]
                if nazwa in ile:
                    ile[nazwa] += 1
    return ile


@przypadek(uruchom=False)
def wywolania_w_kazdej_stronie_kodowej(s):
    """Under 1250 the labels are TextOutA in the DC's own font and the box is
    MessageBoxA, as they always were; under 1252 the labels get a font made for
    them and the box is MessageBoxW."""
    # Only these calls, and only those quorvel.exe itself makes: a full relay
    # log of a window's start is slow and large.
    reg(s, "add", KLUCZ_RELAY, "/v", "RelayInclude", "/d", ";".join(WYWOLANIA), "/f")
    reg(s, "add", KLUCZ_RELAY, "/v", "RelayFromInclude", "/d", "quorvel.exe", "/f")
    bledy = []
    try:
        ile = {}
        for lc, strona in STRONY:
            przebieg = Przebieg(s, lc, "cp%d" % strona, winedebug="+relay")
            sprawdz(przebieg.strona(), ["strona", str(strona)], "code page of a process in locale %s" % lc)
            # A wrong text is told with the calls that made it.
            tekst = s.nacisnij(None, "", "")
            if tekst != NIE_WYBRALES:
                bledy.append("message in code page %d: expected %r, got %r" % (strona, NIE_WYBRALES, tekst))
            przebieg.zamknij()
            ile[strona] = wywolania(przebieg.dziennik)
            print("code page %d: %s" % (strona, ", ".join("%s %d" % (n, k) for n, k in ile[strona].items())))
    finally:
        for wartosc in ("RelayInclude", "RelayFromInclude"):
            usun_wartosc(s, wartosc)

    # Each paint draws the five labels; under 1252 it makes one font, selects
    # it and puts the default one back.
    oczekiwane = {
        1250: lambda n: {"gdi32.TextOutA": 5 * n, "gdi32.CreateFontIndirectA": 0, "gdi32.SelectObject": 0,
                         "user32.MessageBoxA": 1, "user32.MessageBoxW": 0},
        1252: lambda n: {"gdi32.TextOutA": 5 * n, "gdi32.CreateFontIndirectA": n, "gdi32.SelectObject": 2 * n,
                         "user32.MessageBoxA": 0, "user32.MessageBoxW": 1},
    }
    for strona, wzor in oczekiwane.items():
        rysowania = max(1, ile[strona]["gdi32.TextOutA"] // 5)  # the window may be painted more than once
        if ile[strona] != wzor(rysowania):
            bledy.append("calls of quorvel.exe in code page %d: expected %r, got %r"
                         % (strona, wzor(rysowania), ile[strona]))
    if bledy:
        raise Porazka("; ".join(bledy))
