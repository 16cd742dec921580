"""A curve's values as the tests expect them, worked out apart from the table
code: the formula read by a parser of its own (a precedence climber, not the
program's recursive descent), exact Fractions wherever the value is a
fraction, and decimal at 120 digits for a fractional power that has no
fraction for its value. Each level's value is the exact value rounded to the
nearest integer, a half away from zero. A level whose value at 120 digits lies
within 10^-6 of where a rounding, a comparison or a bound turns is worked out
again at 400 digits, and settled there where it lies farther than 10^-250 from
it: the program decides every value farther than some 2^-1000 (about
10^-301) from a boundary, so the levels near one are checked too. Only one
nearer than 10^-250 is reported as uncertain. Also the tests' one table of
speeds, forms and curves (przypadki.json, read by teksty_z_danych)."""
import decimal
from fractions import Fraction

from teksty_z_danych import FORMY, KRZYWE, NAZWY_WZORU, SZYBKOSCI, WSZYSTKIE_SZYBKOSCI, szybkosci  # noqa: F401

# Each round's digits, and how near a boundary its value may lie and still
# be taken: 400 digits hold a value of a few operations to far better than
# 10^-250 while its size stays below 10^140 or so, as a table's values and
# their intermediate values do.
ZGRUBNA = (decimal.Context(prec=120, rounding=decimal.ROUND_HALF_EVEN), Fraction(1, 10 ** 6))
DOKLADNA = (decimal.Context(prec=400, rounding=decimal.ROUND_HALF_EVEN), Fraction(1, 10 ** 250))
KONTEKST, BLISKO = ZGRUBNA


class BrakWartosci(Exception):
    """Division by zero, or a negative number to a fractional power."""


class Niepewna(Exception):
    """An inexact value within 10^-6 of where floor, ceil or round turns."""


def blisko_granicy(x, polowki):
    """Whether an inexact x lies within 10^-6 of an integer (or of a half)."""
    if isinstance(x, Fraction):
        return False
    f = jako_fraction(x) - (Fraction(1, 2) if polowki else 0)
    return abs(f - round(f)) < BLISKO


def wartosc_szybkosci(slowo, i, m):
    """Level i's value at the speed of that word, with multiplier m: the true value."""
    s = next(s for s in WSZYSTKIE_SZYBKOSCI if s["slowo"] == slowo)
    return s["stala"] * i ** s["potega"] * m


def najwiekszy_poziom(slowo, m=1):
    """The highest level whose value at that speed, with multiplier m > 0,
    still fits a Pawn cell."""
    s = next(s for s in WSZYSTKIE_SZYBKOSCI if s["slowo"] == slowo)
    n = int((MAKS / (s["stala"] * m)) ** (1 / s["potega"]))
    while wartosc_szybkosci(slowo, n + 1, m) <= MAKS:
        n += 1
    while wartosc_szybkosci(slowo, n, m) > MAKS:
        n -= 1
    return n


# ---------------------------------------------------------------------------
# The table's text, worked out the plain way.

SZEROKOSC_LINII = 500


def lamane(kawalki, szerokosc=SZEROKOSC_LINII):
    """The pieces one after another in lines, a line broken before a piece
    that would take it past szerokosc characters."""
    linie, linia = [], ""
    for k in kawalki:
        if linia and len(linia) + len(k) > szerokosc:
            linie.append(linia)
            linia = ""
        linia += k
    return linie + [linia]


def tabela_wzorcowa(slowo, n, m, nazwa=""):
    """The Pawn declaration of a speed's table, as its file holds it:
    new LevelXP[n+1] = {v0,...,vn} (with a name: new PoliceLevelXP[...),
    broken into lines of at most 500 characters after a comma, joined by
    CR LF."""
    v = [wartosc_szybkosci(slowo, i, m) for i in range(n + 1)]
    kawalki = ["new %sLevelXP[%d] = {" % (nazwa, n + 1)] + ["%d," % x for x in v[:-1]] + ["%d}" % v[-1]]
    return "\r\n".join(lamane(kawalki)).encode()


# ---------------------------------------------------------------------------
# Reading: tokens, then precedence climbing.

def tokeny(wzor):
    k, wynik = 0, []
    while k < len(wzor):
        z = wzor[k]
        if z == " ":
            k += 1
        elif z.isdigit():
            j = k
            while j < len(wzor) and wzor[j].isdigit():
                j += 1
            if j < len(wzor) and wzor[j] == ".":
                j += 1
                poczatek = j
                while j < len(wzor) and wzor[j].isdigit():
                    j += 1
                if j == poczatek:
                    raise ValueError("no digit after the point at %d" % (j + 1))
            wynik.append(("liczba", Fraction(wzor[k:j])))
            k = j
        elif z.isalpha():
            j = k
            while j < len(wzor) and (wzor[j].isalnum() or wzor[j] == "_"):
                j += 1
            wynik.append(("nazwa", wzor[k:j]))
            k = j
        elif wzor[k:k + 2] in ("<=", ">=", "==", "!="):
            wynik.append(("znak", wzor[k:k + 2]))
            k += 2
        else:
            wynik.append(("znak", z))
            k += 1
    return wynik


DWUARGUMENTOWE = {"+": (1, "lewe"), "-": (1, "lewe"), "*": (2, "lewe"), "/": (2, "lewe"), "^": (4, "prawe")}
# The formula's names (przypadki.json): its variables, and its functions with
# how many values each takes; licz() works each one out.
ZMIENNE = [w["nazwa"] for w in NAZWY_WZORU if w["argumenty"] == 0]
FUNKCJE = {w["nazwa"]: w["argumenty"] for w in NAZWY_WZORU if w["argumenty"] > 0}
POROWNANIA = ("<", "<=", ">", ">=", "==", "!=")


class Czytnik:
    def __init__(self, wzor):
        self.t = tokeny(wzor)
        self.k = 0
        self.zmienna = None  # the variable of the sum whose term is read

    def porownanie(self):
        """A comparison binds looser than + and -, and never chains."""
        lewy = self.wyrazenie()
        rodzaj, z = self.patrz()
        if rodzaj == "znak" and z in POROWNANIA:
            self.bierz()
            lewy = (z, lewy, self.wyrazenie())
            if self.patrz()[0] == "znak" and self.patrz()[1] in POROWNANIA:
                raise ValueError("a chain of comparisons")
        return lewy

    def patrz(self):
        return self.t[self.k] if self.k < len(self.t) else (None, None)

    def bierz(self, oczekiwany=None):
        t = self.patrz()
        if oczekiwany is not None and t != ("znak", oczekiwany):
            raise ValueError("expected %r, got %r" % (oczekiwany, t))
        self.k += 1
        return t

    def wyrazenie(self, najnizszy=1):
        lewy = self.jednoargumentowe()
        while True:
            rodzaj, z = self.patrz()
            if rodzaj != "znak" or z not in DWUARGUMENTOWE or DWUARGUMENTOWE[z][0] < najnizszy:
                return lewy
            moc, strona = DWUARGUMENTOWE[z]
            self.bierz()
            if z == "^":
                prawy = self.jednoargumentowe()  # a power's exponent may carry its own minus
            else:
                prawy = self.wyrazenie(moc + 1 if strona == "lewe" else moc)
            lewy = (z, lewy, prawy)

    def jednoargumentowe(self):
        if self.patrz() == ("znak", "-"):
            self.bierz()
            return ("neg", self.jednoargumentowe())
        podstawa = self.podstawa()
        if self.patrz() == ("znak", "^"):
            self.bierz()
            return ("^", podstawa, self.jednoargumentowe())
        return podstawa

    def podstawa(self):
        rodzaj, z = self.bierz()
        if rodzaj == "liczba":
            return ("liczba", z)
        if rodzaj == "nazwa" and (z in ZMIENNE or z == self.zmienna):
            return ("zmienna", z)
        if rodzaj == "nazwa" and z == "sum":
            self.bierz("(")
            r, k = self.bierz()
            if r != "nazwa" or len(k) != 1 or k in ("i", "n", "m", "_"):
                raise ValueError("a sum's variable %r" % k)
            if self.zmienna is not None:
                raise ValueError("a sum inside a sum")
            granice = []
            for _ in range(2):
                self.bierz(",")
                granice.append(self.porownanie())
                if not granica_dobra(granice[-1]):
                    raise ValueError("a sum's bound %r" % (granice[-1],))
            self.bierz(",")
            self.zmienna = k
            wyraz = self.porownanie()
            self.zmienna = None
            self.bierz(")")
            return ("sum", k, granice[0], granice[1], wyraz)
        if rodzaj == "nazwa" and z in FUNKCJE:
            self.bierz("(")
            argumenty = [self.porownanie()]
            for _ in range(FUNKCJE[z] - 1):
                self.bierz(",")
                argumenty.append(self.porownanie())
            self.bierz(")")
            return (z, *argumenty)
        if (rodzaj, z) == ("znak", "("):
            w = self.porownanie()
            self.bierz(")")
            return w
        raise ValueError("unexpected %r" % ((rodzaj, z),))


def zmienne(drzewo):
    """The variables a tree names, a sum's own included."""
    if drzewo[0] == "zmienna":
        return {drzewo[1]}
    if drzewo[0] == "liczba":
        return set()
    return set().union(*(zmienne(a) for a in drzewo[1:] if isinstance(a, tuple)))


def granica_dobra(drzewo):
    """A sum's bound: a constant (no i, no sum), or i plus or minus constants, i itself added."""
    def stala(d):
        return not (zmienne(d) - {"n", "m"}) and "sum" not in repr(d)
    if stala(drzewo) or drzewo == ("zmienna", "i"):
        return True
    if drzewo[0] == "+":
        return (granica_dobra(drzewo[1]) and stala(drzewo[2])) or (stala(drzewo[1]) and granica_dobra(drzewo[2]))
    if drzewo[0] == "-":
        return granica_dobra(drzewo[1]) and stala(drzewo[2])
    return False


def czytaj(wzor):
    c = Czytnik(wzor)
    drzewo = c.porownanie()
    if c.k != len(c.t):
        raise ValueError("left over: %r" % (c.t[c.k:],))
    return drzewo


# ---------------------------------------------------------------------------
# Working out: a Fraction where the value is one, else a Decimal.

def jako_decimal(x):
    if isinstance(x, Fraction):
        return KONTEKST.divide(decimal.Decimal(x.numerator), decimal.Decimal(x.denominator))
    return x


def jako_fraction(x):
    return x if isinstance(x, Fraction) else Fraction(x)


def dzialanie(f_dokladna, f_przyblizona, a, b):
    if isinstance(a, Fraction) and isinstance(b, Fraction):
        return f_dokladna(a, b)
    return f_przyblizona(jako_decimal(a), jako_decimal(b))


def pierwiastek_calkowity(a, q):
    """The integer q-th root of a >= 0 when a is a q-th power, else None."""
    if a < 2:
        return a
    if q >= a.bit_length():
        return None  # 2^q > a: no integer of 2 or more has a as its q-th power
    r = int(round(float(a) ** (1.0 / q))) if a.bit_length() < 1000 else int(decimal.Decimal(a) ** (decimal.Decimal(1) / q))
    for kandydat in range(max(0, r - 2), r + 3):
        if kandydat ** q == a:
            return kandydat
    return None


def potega(a, b):
    if isinstance(b, Fraction) and b.denominator == 1:
        if a == 0 and b < 0:
            raise BrakWartosci
        if isinstance(a, Fraction):
            return a ** int(b)
        return KONTEKST.power(a, int(b))
    if a < 0:
        raise BrakWartosci
    if a == 0:
        if b < 0:
            raise BrakWartosci
        return Fraction(0)
    if isinstance(a, Fraction) and isinstance(b, Fraction):
        q = b.denominator
        rl, rm = pierwiastek_calkowity(a.numerator, q), pierwiastek_calkowity(a.denominator, q)
        if rl is not None and rm is not None:
            return Fraction(rl, rm) ** b.numerator
    return KONTEKST.power(jako_decimal(a), jako_decimal(b))


def zaokraglij(x):
    """To the nearest integer, a half away from zero, exactly."""
    x = jako_fraction(x)
    modul = abs(x)
    calosc = (modul * 2 + 1) // 2
    return calosc if x >= 0 else -calosc


def porownaj(a, b):
    """-1, 0 or 1; Niepewna where an inexact side is within 10^-6 of the other."""
    if isinstance(a, Fraction) and isinstance(b, Fraction):
        return (a > b) - (a < b)
    roznica = jako_fraction(a) - jako_fraction(b)
    if abs(roznica) < BLISKO:
        raise Niepewna
    return 1 if roznica > 0 else -1


def logarytm(x, b):
    if x <= 0 or b <= 0 or b == 1:
        raise BrakWartosci
    if x == 1:
        return Fraction(0)
    if isinstance(x, Fraction) and isinstance(b, Fraction):
        # An exact power of the base: the nearest fraction of a small denominator, tried back.
        przyblizony = jako_fraction(KONTEKST.divide(KONTEKST.ln(jako_decimal(x)), KONTEKST.ln(jako_decimal(b))))
        kandydat = przyblizony.limit_denominator(300)
        if potega(b, kandydat) == x:
            return kandydat
    return KONTEKST.divide(KONTEKST.ln(jako_decimal(x)), KONTEKST.ln(jako_decimal(b)))


def granica(x):
    """A sum's bound as an int: no value where it is not whole."""
    if not isinstance(x, Fraction):
        if blisko_granicy(x, False):
            raise Niepewna
        raise BrakWartosci
    if x.denominator != 1:
        raise BrakWartosci
    return int(x)


def licz(drzewo, i, n, m, zmienne=None):
    rodzaj = drzewo[0]
    if rodzaj == "liczba":
        return drzewo[1]
    if rodzaj == "zmienna":
        if zmienne and drzewo[1] in zmienne:
            return Fraction(zmienne[drzewo[1]])
        return Fraction({"i": i, "n": n, "m": m}[drzewo[1]])
    if rodzaj == "neg":
        return -licz(drzewo[1], i, n, m, zmienne)
    if rodzaj == "if":
        warunek = licz(drzewo[1], i, n, m, zmienne)
        return licz(drzewo[2] if porownaj(warunek, Fraction(0)) != 0 else drzewo[3], i, n, m, zmienne)
    if rodzaj == "sum":
        _, k, od, do, wyraz = drzewo
        od, do = granica(licz(od, i, n, m)), granica(licz(do, i, n, m))
        wynik = Fraction(0)
        for j in range(od, do + 1):
            x = licz_wyraz(wyraz, k, j, i, n, m)
            wynik = dzialanie(lambda a, b: a + b, KONTEKST.add, wynik, x)
        return wynik
    argumenty = [licz(a, i, n, m, zmienne) for a in drzewo[1:]]
    if rodzaj in POROWNANIA:
        w = porownaj(*argumenty)
        return Fraction(int({"<": w < 0, "<=": w <= 0, ">": w > 0, ">=": w >= 0, "==": w == 0, "!=": w != 0}[rodzaj]))
    if rodzaj == "sqrt":
        return potega(argumenty[0], Fraction(1, 2))
    if rodzaj == "ln":
        if argumenty[0] <= 0:
            raise BrakWartosci
        return Fraction(0) if argumenty[0] == 1 else KONTEKST.ln(jako_decimal(argumenty[0]))
    if rodzaj == "log":
        return logarytm(*argumenty)
    if rodzaj == "exp":
        if argumenty[0] == 0:
            return Fraction(1)
        return KONTEKST.exp(jako_decimal(argumenty[0]))
    if rodzaj == "abs":
        return abs(argumenty[0])
    if rodzaj == "mod":
        a, b = argumenty
        if b == 0:
            raise BrakWartosci
        q = dzialanie(lambda x, y: x / y, KONTEKST.divide, a, b)
        if blisko_granicy(q, False):
            raise Niepewna
        calosc = Fraction(jako_fraction(q).__floor__())
        return dzialanie(lambda x, y: x - y, KONTEKST.subtract, a,
                         dzialanie(lambda x, y: x * y, KONTEKST.multiply, b, calosc))
    if rodzaj == "+":
        return dzialanie(lambda a, b: a + b, KONTEKST.add, *argumenty)
    if rodzaj == "-":
        return dzialanie(lambda a, b: a - b, KONTEKST.subtract, *argumenty)
    if rodzaj == "*":
        if any(isinstance(a, Fraction) and a == 0 for a in argumenty):
            return Fraction(0)  # 0 times any number is exactly 0
        return dzialanie(lambda a, b: a * b, KONTEKST.multiply, *argumenty)
    if rodzaj == "/":
        if argumenty[1] == 0:
            raise BrakWartosci
        return dzialanie(lambda a, b: a / b, KONTEKST.divide, *argumenty)
    if rodzaj == "^":
        return potega(*argumenty)
    if rodzaj in ("floor", "ceil", "round") and blisko_granicy(argumenty[0], rodzaj == "round"):
        raise Niepewna
    if rodzaj == "floor":
        return Fraction(jako_fraction(argumenty[0]).__floor__())
    if rodzaj == "ceil":
        return Fraction(jako_fraction(argumenty[0]).__ceil__())
    if rodzaj == "round":
        return Fraction(zaokraglij(argumenty[0]))
    if rodzaj in ("min", "max"):
        a, b = argumenty
        mniejsza = a if jako_fraction(a) <= jako_fraction(b) else b
        wieksza = b if mniejsza is a else a
        return mniejsza if rodzaj == "min" else wieksza
    raise AssertionError(rodzaj)


# A sum's terms, kept by the variable's value: a term that names no level is
# the same at every level.
WYRAZY = {}


def licz_wyraz(wyraz, k, j, i, n, m):
    klucz = (repr(wyraz), j, i if "i" in zmienne(wyraz) else None, n, m, KONTEKST.prec)
    if klucz not in WYRAZY:
        try:
            WYRAZY[klucz] = licz(wyraz, i, n, m, {k: j})
        except (BrakWartosci, Niepewna) as e:
            WYRAZY[klucz] = e
    if isinstance(WYRAZY[klucz], Exception):
        raise WYRAZY[klucz]
    return WYRAZY[klucz]


def wartosc_poziomu(drzewo, i, n, m):
    """Level i's value at the digits of the round in force: an int, None for
    no value, or "?" where it lies too near a boundary to tell."""
    try:
        x = licz(drzewo, i, n, m)
    except BrakWartosci:
        return None
    except Niepewna:
        return "?"
    return "?" if blisko_granicy(x, True) else zaokraglij(x)


def w_rundzie(runda, f, *argumenty):
    """f(*argumenty) with the round's digits and nearness in force."""
    global KONTEKST, BLISKO
    poprzednia = KONTEKST, BLISKO
    KONTEKST, BLISKO = runda
    try:
        return f(*argumenty)
    finally:
        KONTEKST, BLISKO = poprzednia


def wartosci(wzor, n, m):
    """Each level's value from 0 to n: an int, None for no value, or the
    string "?" where rounding may go either way."""
    drzewo = czytaj(wzor)
    wynik = []
    for i in range(n + 1):
        v = w_rundzie(ZGRUBNA, wartosc_poziomu, drzewo, i, n, m)
        if v == "?":
            v = w_rundzie(DOKLADNA, wartosc_poziomu, drzewo, i, n, m)
        wynik.append(v)
    return wynik


BEZ_WARTOSCI = ("Krzywa nie ma wartości na poziomie %d (dzielenie przez zero albo liczba ujemna do potęgi "
                "ułamkowej)\n")
# At level 0 the message says that the table starts there, and what gives it a value.
BEZ_WARTOSCI_NA_ZERO = ("Krzywa nie ma wartości na poziomie 0, od którego zaczyna się tabela (dzielenie przez zero "
                        "albo liczba ujemna do potęgi ułamkowej): if(i == 0, 0, ...) albo max(1, i) w miejsce i daje "
                        "jej wartość\n")
MAKS = 2147483647


def jak_w_komunikacie(v):
    """A value past 64 bits is named by the bound it is past."""
    if v > 2 ** 63 - 1:
        return "ponad %d" % (2 ** 63 - 1)
    if v < -2 ** 63:
        return "poniżej %d" % -2 ** 63
    return "%d" % v


def odmowa(wartosci):
    """The message of the first level that breaks a check, as the user reads
    it, or None when every level passes."""
    for i, v in enumerate(wartosci):
        if v == "?":
            continue
        if v is None:
            return BEZ_WARTOSCI % i if i > 0 else BEZ_WARTOSCI_NA_ZERO
        if v < 0:
            return "Krzywa schodzi poniżej 0 na poziomie %d: %s\n" % (i, jak_w_komunikacie(v))
        if v > MAKS:
            return "Tabela jest za duża: wartości przekraczają 2147483647 (poziom %d: %s)\n" % (i, jak_w_komunikacie(v))
        if i > 0 and wartosci[i - 1] != "?" and v < wartosci[i - 1]:
            return "Krzywa maleje na poziomie %d: %d po %d\n" % (i, v, wartosci[i - 1])
    return None


def sprawdz_model():
    """The model against values worked out by hand, and the speeds' formulas against their rows."""
    assert wartosci("(2*i+1)/2", 3, 0) == [1, 2, 3, 4]
    assert wartosci("2*i^2/4", 3, 0) == [0, 1, 2, 5]
    assert wartosci("-i^2", 2, 0) == [0, -1, -4]
    assert wartosci("2^3^2", 0, 0) == [512]
    assert wartosci("100*i^1.5", 4, 0) == [0, 100, 283, 520, 800]
    assert wartosci("1/(i-1)", 2, 0) == [-1, None, 1]
    assert wartosci("(i-1)^0.5", 1, 0) == [None, 0]
    assert wartosci("floor(i^0.5)", 9, 0) == [0, 1, 1, 1, 2, 2, 2, 2, 2, 3]
    # Far nearer a boundary than 10^-6: settled by the finer round. (2^0.5 -
    # 2^-100)^2 = 2 - 2^-99.5 + 2^-200, just below 2; 2^(0.5 + 2^-100) 2^0.5 =
    # 2 e^(2^-100 ln 2), just above 2; a divisor 2^-80 from 0 after 2 - 2.
    assert wartosci("floor((2^0.5 - 2^-100)^2)", 0, 0) == [1]
    assert wartosci("floor(2^(0.5 + 2^-100) * 2^0.5)", 0, 0) == [2]
    assert wartosci("ceil((2^0.5 + 2^-100)^2)", 0, 0) == [3]
    assert wartosci("(2^0.5 - 2^-100)^2 + 0.5", 0, 0) == [2]
    assert wartosci("2^(0.5 + 2^-100) * 2^0.5 + 0.5", 0, 0) == [3]
    assert wartosci("2^-70/(2^0.5*2^0.5 - 2 + 2^-80)", 0, 0) == [1024]
    assert wartosci("if(2^0.5*2^0.5 - 2 + 2^-200 > 0, 7, 9)", 0, 0) == [7]
    # Nearer than 10^-250 stays open: some 2^-1198 below 2, where floor turns.
    assert wartosci("floor((2^0.5 - 2^-1200)^2)", 0, 0) == ["?"]
    for s in WSZYSTKIE_SZYBKOSCI:
        for m in (0, 1, 7):
            assert wartosci(s["krzywa"], 12, m) == [wartosc_szybkosci(s["slowo"], i, m) for i in range(13)], s
