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
    if (a.m == 1 && b.m == 1) {
        w->m = 1;
        return !__builtin_add_overflow(a.l, b.l, &w->l);
    }
    long long x, y, l, m;
    if (__builtin_mul_overflow(a.l, b.m, &x) || __builtin_mul_overflow(b.l, a.m, &y) ||
        __builtin_add_overflow(x, y, &l) || __builtin_mul_overflow(a.m, b.m, &m))
        return false;
    return skroc(l, m, w);
}

bool pomnoz_male(const Mala& a, const Mala& b, Mala* w)
{
    if (a.m == 1 && b.m == 1) {
        w->m = 1;
        return !__builtin_mul_overflow(a.l, b.l, &w->l);
    }
    // Cross-cancelled first, so the products stay in lowest terms and small.
    const long long d1 = static_cast<long long>(nwd64(modul64(a.l), static_cast<unsigned long long>(b.m)));
    const long long d2 = static_cast<long long>(nwd64(modul64(b.l), static_cast<unsigned long long>(a.m)));
    const long long al = d1 ? a.l / d1 : a.l, bm = d1 ? b.m / d1 : b.m;
    const long long bl = d2 ? b.l / d2 : b.l, am = d2 ? a.m / d2 : a.m;
    if (__builtin_mul_overflow(al, bl, &w->l) || __builtin_mul_overflow(am, bm, &w->m))
        return false;
    if (w->l == 0)
        w->m = 1;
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
    Mala stos[NAJDLUZSZY_WZOR];
    int s = 0;
    int stan = MALA_ZA_MALO;
    for (int k = 0; k < g_iKrokow; ++k) {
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
        }
    }
    *pWartosc = zaokraglenie_male(stos[0]);
    return MALA_JEST;
}
