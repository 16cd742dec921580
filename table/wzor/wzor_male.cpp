// A level of the curve in 64-bit fractions: numerator and denominator in
// long long, in lowest terms, every step checked for overflow. The usual
// formulas never leave them, and they are exact; any overflow, and any
// fractional power, gives up on the level, which is then worked out the
// exact way (wzor_dokladny.cpp).
#include "wzor.h"

namespace {

unsigned long long nwd64(unsigned long long a, unsigned long long b)
{
    while (b != 0) {
        const unsigned long long r = a % b;
        a = b;
        b = r;
    }
    return a;
}

unsigned long long modul64(long long v)
{
    return v < 0 ? 0u - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
}

bool skroc(long long l, long long m, Mala* w)
{
    const unsigned long long d = nwd64(modul64(l), static_cast<unsigned long long>(m));
    w->l = l / static_cast<long long>(d);
    w->m = m / static_cast<long long>(d);
    return true;
}

bool dodaj_male(const Mala& a, const Mala& b, Mala* w)
{
    // Each result into a local first, then into *w: w is often a or b
    // itself, and GCC stores an overflow's result into it before it works
    // the overflow out, from the operand it has just overwritten.
    long long x, y, l, m;
    if (a.m == 1 && b.m == 1) {
        if (__builtin_add_overflow(a.l, b.l, &l))
            return false;
        *w = Mala{l, 1};
        return true;
    }
    if (__builtin_mul_overflow(a.l, b.m, &x) || __builtin_mul_overflow(b.l, a.m, &y) ||
        __builtin_add_overflow(x, y, &l) || __builtin_mul_overflow(a.m, b.m, &m))
        return false;
    return skroc(l, m, w);
}

bool pomnoz_male(const Mala& a, const Mala& b, Mala* w)
{
    long long l, m; // into locals first, as in dodaj_male
    if (a.m == 1 && b.m == 1) {
        if (__builtin_mul_overflow(a.l, b.l, &l))
            return false;
        *w = Mala{l, 1};
        return true;
    }
    // Cross-cancelled first, so the products stay in lowest terms and small.
    const long long d1 = static_cast<long long>(nwd64(modul64(a.l), static_cast<unsigned long long>(b.m)));
    const long long d2 = static_cast<long long>(nwd64(modul64(b.l), static_cast<unsigned long long>(a.m)));
    const long long al = d1 ? a.l / d1 : a.l, bm = d1 ? b.m / d1 : b.m;
    const long long bl = d2 ? b.l / d2 : b.l, am = d2 ? a.m / d2 : a.m;
    if (__builtin_mul_overflow(al, bl, &l) || __builtin_mul_overflow(am, bm, &m))
        return false;
    *w = Mala{l, l == 0 ? 1 : m};
    return true;
}

bool odwroc_mala(const Mala& a, Mala* w)
{
    if (a.l == -0x7FFFFFFFFFFFFFFFLL - 1)
        return false;
    // Through copies: w may be a itself.
    const long long l = a.l < 0 ? -a.m : a.m, m = a.l < 0 ? -a.l : a.l;
    w->l = l;
    w->m = m;
    return true;
}

long long podloga_mala(const Mala& a)
{
    long long q = a.l / a.m;
    if (a.l % a.m != 0 && a.l < 0)
        --q;
    return q;
}

bool porownaj_male(const Mala& a, const Mala& b, int* pWynik)
{
    long long x, y;
    if (__builtin_mul_overflow(a.l, b.m, &x) || __builtin_mul_overflow(b.l, a.m, &y))
        return false;
    *pWynik = x < y ? -1 : x > y ? 1 : 0;
    return true;
}

bool potega_mala(Mala a, const Mala& b, Mala* w, int* pStan)
{
    if (b.m != 1) {
        *pStan = MALA_ZA_MALO; // a fractional power: the exact way decides
        return false;
    }
    long long k = b.l;
    if (k < 0) {
        if (a.l == 0) {
            *pStan = MALA_BRAK;
            return false;
        }
        if (k == -0x7FFFFFFFFFFFFFFFLL - 1 || !odwroc_mala(a, &a))
            return false;
        k = -k;
    }
    Mala wynik{1, 1};
    if (a.l == 0 || (a.m == 1 && (a.l == 1 || a.l == -1))) {
        *w = k == 0 ? wynik : a.l == -1 && (k & 1) == 0 ? Mala{1, 1} : a;
        return true;
    }
    if (k > 126)
        return false; // more than 63 bits whatever the base
    while (k != 0) {
        if (k & 1) {
            if (!pomnoz_male(wynik, a, &wynik))
                return false;
        }
        k >>= 1;
        if (k != 0 && !pomnoz_male(a, a, &a))
            return false;
    }
    *w = wynik;
    return true;
}


// The floor of the square root of x, bit by bit.
unsigned long long pierwiastek_maly(unsigned long long x)
{
    unsigned long long r = 0;
    for (int b = 31; b >= 0; --b) {
        const unsigned long long t = r | (1ull << b);
        if (t * t <= x)
            r = t;
    }
    return r;
}

bool odejmij_male(const Mala& a, Mala b, Mala* w)
{
    if (b.l == -0x7FFFFFFFFFFFFFFFLL - 1)
        return false;
    b.l = -b.l;
    return dodaj_male(a, b, w);
}

// A running sum's total kept from the level before, for each sum of the
// formula: the bounds it was taken over, and its value.
struct PamiecSumy {
    unsigned iWersja;
    std::uint32_t i, n, m;
    long long a, b;
    Mala suma;
};
PamiecSumy g_pamiec[NAJDLUZSZY_WZOR];

int licz_kroki(int od, int iDo, std::uint32_t i, std::uint32_t n, std::uint32_t m, long long iK, Mala* pWynik);

// The terms k = od .. iDo of the sum whose term is steps iKrok + 1 .. iKoniec,
// added to *pSuma (or taken away, bOdejmij).
int dodaj_wyrazy(int iKrok, int iKoniec, long long od, long long iDo, bool bOdejmij, std::uint32_t i,
                 std::uint32_t n, std::uint32_t m, Mala* pSuma)
{
    for (long long k = od; k <= iDo; ++k) {
        Mala x;
        const int stan = licz_kroki(iKrok + 1, iKoniec, i, n, m, k, &x);
        if (stan != MALA_JEST)
            return stan;
        if (!(bOdejmij ? odejmij_male(*pSuma, x, pSuma) : dodaj_male(*pSuma, x, pSuma)))
            return MALA_ZA_MALO;
    }
    return MALA_JEST;
}

// sum(k, a, b, x) at level i: from the total of the level before where its
// bounds moved by fewer terms than the sum has, else term by term.
int suma_mala(int iKrok, const Mala& ma, const Mala& mb, std::uint32_t i, std::uint32_t n, std::uint32_t m,
              Mala* pWynik)
{
    if (ma.m != 1 || mb.m != 1)
        return MALA_BRAK; // a bound that is not whole
    const long long a = ma.l, b = mb.l;
    if (odleglosc(a, 0) > (1LL << 62) || odleglosc(b, 0) > (1LL << 62))
        return MALA_BRAK; // past every count of terms a level may have, as the exact way says
    if (b < a) {
        *pWynik = Mala{0, 1};
        return MALA_JEST;
    }
    const long long ile = odleglosc(b, a);
    if (ile >= static_cast<long long>(n) + NAJWIECEJ_WYRAZOW_PONAD_TABELE)
        return MALA_BRAK;
    const int iKoniec = g_kroki[iKrok].iStala;
    PamiecSumy& p = g_pamiec[iKrok];
    Mala suma{0, 1};
    int stan = MALA_JEST;
    const long long da = odleglosc(a, p.a), db = odleglosc(b, p.b);
    const bool bZPamieci = p.iWersja == g_iWersjaWzoru && (!g_bWyrazZPoziomem[iKrok] || p.i == i) && p.n == n && p.m == m && da <= ile && db <= ile - da;
    if (bZPamieci) {
        // S(a..b) = S(p.a..p.b) + what b moved by - what a moved by.
        suma = p.suma;
        stan = b > p.b ? dodaj_wyrazy(iKrok, iKoniec, p.b + 1, b, false, i, n, m, &suma)
                       : dodaj_wyrazy(iKrok, iKoniec, b + 1, p.b, true, i, n, m, &suma);
        if (stan == MALA_JEST)
            stan = a > p.a ? dodaj_wyrazy(iKrok, iKoniec, p.a, a - 1, true, i, n, m, &suma)
                           : dodaj_wyrazy(iKrok, iKoniec, a, p.a - 1, false, i, n, m, &suma);
    } else {
        stan = dodaj_wyrazy(iKrok, iKoniec, a, b, false, i, n, m, &suma);
    }
    if (stan != MALA_JEST)
        return stan;
    p = PamiecSumy{g_iWersjaWzoru, i, n, m, a, b, suma};
    *pWynik = suma;
    return MALA_JEST;
}

// Steps od .. iDo - 1 in 64-bit fractions, iK the sum's variable.
int licz_kroki(int od, int iDo, std::uint32_t i, std::uint32_t n, std::uint32_t m, long long iK, Mala* pWynik)
{
    Mala stos[NAJDLUZSZY_WZOR];
    int s = 0;
    int stan = MALA_ZA_MALO;
    for (int k = od; k < iDo; ++k) {
        const Krok& krok = g_kroki[k];
        switch (krok.rozkaz) {
        case R_LICZBA: {
            const Stala& st = g_stale[krok.iStala];
            if (!st.bMala)
                return MALA_ZA_MALO;
            stos[s++] = Mala{st.l, st.m};
            break;
        }
        case R_I: stos[s++] = Mala{static_cast<long long>(i), 1}; break;
        case R_N: stos[s++] = Mala{static_cast<long long>(n), 1}; break;
        case R_M: stos[s++] = Mala{static_cast<long long>(m), 1}; break;
        case R_NEG:
            if (stos[s - 1].l == -0x7FFFFFFFFFFFFFFFLL - 1)
                return MALA_ZA_MALO;
            stos[s - 1].l = -stos[s - 1].l;
            break;
        case R_DOD:
        case R_ODE: {
            Mala b = stos[--s];
            if (krok.rozkaz == R_ODE) {
                if (b.l == -0x7FFFFFFFFFFFFFFFLL - 1)
                    return MALA_ZA_MALO;
                b.l = -b.l;
            }
            if (!dodaj_male(stos[s - 1], b, &stos[s - 1]))
                return MALA_ZA_MALO;
            break;
        }
        case R_MNO: {
            const Mala b = stos[--s];
            if (!pomnoz_male(stos[s - 1], b, &stos[s - 1]))
                return MALA_ZA_MALO;
            break;
        }
        case R_DZI: {
            const Mala b = stos[--s];
            Mala odwrotna;
            if (b.l == 0)
                return MALA_BRAK;
            if (!odwroc_mala(b, &odwrotna) || !pomnoz_male(stos[s - 1], odwrotna, &stos[s - 1]))
                return MALA_ZA_MALO;
            break;
        }
        case R_POT: {
            const Mala b = stos[--s];
            stan = MALA_ZA_MALO;
            if (!potega_mala(stos[s - 1], b, &stos[s - 1], &stan))
                return stan;
            break;
        }
        case R_FLOOR: stos[s - 1] = Mala{podloga_mala(stos[s - 1]), 1}; break;
        case R_CEIL: {
            const Mala ujemna{-stos[s - 1].l, stos[s - 1].m};
            if (stos[s - 1].l == -0x7FFFFFFFFFFFFFFFLL - 1)
                return MALA_ZA_MALO;
            stos[s - 1] = Mala{-podloga_mala(ujemna), 1};
            break;
        }
        case R_ROUND: stos[s - 1] = Mala{zaokraglenie_male(stos[s - 1]), 1}; break;
        case R_MIN:
        case R_MAX: {
            const Mala b = stos[--s];
            int w = 0;
            if (!porownaj_male(stos[s - 1], b, &w))
                return MALA_ZA_MALO;
            if ((krok.rozkaz == R_MIN) == (w > 0))
                stos[s - 1] = b;
            break;
        }
        case R_K: stos[s++] = Mala{iK, 1}; break;
        case R_MNIEJ:
        case R_MNIEJ_ROWNE:
        case R_WIEKSZ:
        case R_WIEKSZ_ROWNE:
        case R_ROWNE:
        case R_ROZNE: {
            const Mala b = stos[--s];
            int w = 0;
            if (!porownaj_male(stos[s - 1], b, &w))
                return MALA_ZA_MALO;
            stos[s - 1] = Mala{porownanie(krok.rozkaz, w) ? 1 : 0, 1};
            break;
        }
        case R_SKOK_GDY_ZERO:
            if (stos[--s].l == 0)
                k = krok.iStala - 1;
            break;
        case R_SKOK: k = krok.iStala - 1; break;
        case R_ABS:
            if (stos[s - 1].l == -0x7FFFFFFFFFFFFFFFLL - 1)
                return MALA_ZA_MALO;
            if (stos[s - 1].l < 0)
                stos[s - 1].l = -stos[s - 1].l;
            break;
        case R_MOD: {
            // a - b floor(a/b)
            const Mala b = stos[--s];
            Mala odwrotna, q, bq;
            if (b.l == 0)
                return MALA_BRAK;
            if (!odwroc_mala(b, &odwrotna) || !pomnoz_male(stos[s - 1], odwrotna, &q))
                return MALA_ZA_MALO;
            q = Mala{podloga_mala(q), 1};
            if (!pomnoz_male(b, q, &bq) || !odejmij_male(stos[s - 1], bq, &stos[s - 1]))
                return MALA_ZA_MALO;
            break;
        }
        case R_SQRT: {
            // A square's root here; any other the exact way.
            const Mala a = stos[s - 1];
            if (a.l < 0)
                return MALA_BRAK;
            const unsigned long long rl = pierwiastek_maly(static_cast<unsigned long long>(a.l)),
                                     rm = pierwiastek_maly(static_cast<unsigned long long>(a.m));
            if (rl * rl != static_cast<unsigned long long>(a.l) || rm * rm != static_cast<unsigned long long>(a.m))
                return MALA_ZA_MALO;
            stos[s - 1] = Mala{static_cast<long long>(rl), static_cast<long long>(rm)};
            break;
        }
        case R_LN:
            if (stos[s - 1].l <= 0)
                return MALA_BRAK;
            if (stos[s - 1].l != 1 || stos[s - 1].m != 1)
                return MALA_ZA_MALO;
            stos[s - 1] = Mala{0, 1};
            break;
        case R_EXP:
            if (stos[s - 1].l != 0)
                return MALA_ZA_MALO;
            stos[s - 1] = Mala{1, 1};
            break;
        case R_LOG: {
            const Mala b = stos[--s];
            const Mala a = stos[s - 1];
            if (a.l <= 0 || b.l <= 0 || (b.l == 1 && b.m == 1))
                return MALA_BRAK;
            if (a.l != 1 || a.m != 1)
                return MALA_ZA_MALO;
            stos[s - 1] = Mala{0, 1};
            break;
        }
        case R_SUMA: {
            const Mala b = stos[--s];
            const int iStan = suma_mala(k, stos[s - 1], b, i, n, m, &stos[s - 1]);
            if (iStan != MALA_JEST)
                return iStan;
            k = krok.iStala - 1;
            break;
        }
        case R_JESLI: break; // read into jumps, never a step
        }
    }
    *pWynik = stos[0];
    return MALA_JEST;
}

} // namespace

long long zaokraglenie_male(const Mala& a)
{
    const long long q = a.l / a.m, r = a.l % a.m;
    const unsigned long long ur = modul64(r);
    if (ur >= static_cast<unsigned long long>(a.m) - ur)
        return a.l < 0 ? q - 1 : q + 1;
    return q;
}

// The rounded value of the level in 64-bit fractions; MALA_ZA_MALO where they
// do not hold it.
int licz_male(std::uint32_t i, std::uint32_t n, std::uint32_t m, long long* pWartosc)
{
    Mala w;
    const int stan = licz_kroki(0, g_iKrokow, i, n, m, 0, &w);
    if (stan != MALA_JEST)
        return stan;
    *pWartosc = zaokraglenie_male(w);
    return MALA_JEST;
}
