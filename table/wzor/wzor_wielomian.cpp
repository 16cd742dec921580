// The curve as a polynomial of the level once n and m are known, its
// coefficients made integers over one denominator, its values by Horner's
// rule: the built-in speeds' formulas come this way, as fast as the speeds.
#include "wzor.h"

namespace {

struct Wielomian {
    bool bJest;
    std::vector<Wymierna> a; // a[k] is the coefficient of i^k
};

const std::size_t NAJWYZSZY_STOPIEN = 16;

void przytnij(Wielomian* w)
{
    while (w->a.size() > 1 && jest_zerem(w->a.back().l))
        w->a.pop_back();
}

Wielomian staly(Wymierna q)
{
    return Wielomian{true, {static_cast<Wymierna&&>(q)}};
}

Wielomian razy(const Wielomian& x, const Wielomian& y)
{
    if (x.a.size() + y.a.size() - 1 > NAJWYZSZY_STOPIEN + 1)
        return Wielomian{false, {}};
    Wielomian w{true, std::vector<Wymierna>(x.a.size() + y.a.size() - 1, wymierna(0))};
    for (std::size_t j = 0; j < x.a.size(); ++j)
        for (std::size_t k = 0; k < y.a.size(); ++k)
            w.a[j + k] = suma(w.a[j + k], iloczyn(x.a[j], y.a[k]));
    przytnij(&w);
    return w;
}

Wielomian plus(const Wielomian& x, const Wielomian& y, bool bMinus)
{
    Wielomian w{true, std::vector<Wymierna>(x.a.size() > y.a.size() ? x.a.size() : y.a.size(), wymierna(0))};
    for (std::size_t k = 0; k < w.a.size(); ++k) {
        const Wymierna a = k < x.a.size() ? x.a[k] : wymierna(0);
        const Wymierna b = k < y.a.size() ? y.a[k] : wymierna(0);
        w.a[k] = bMinus ? roznica(a, b) : suma(a, b);
    }
    przytnij(&w);
    return w;
}

// The formula as a polynomial of i, or bJest false where it is none (or
// its coefficients would grow large): a division by what depends on the
// level, a fractional power, floor and the rest of what depends on it.
Wielomian jako_wielomian(std::uint32_t n, std::uint32_t m)
{
    std::vector<Wielomian> stos;
    const Wielomian nie{false, {}};
    for (int k = 0; k < g_iKrokow; ++k) {
        const Krok& krok = g_kroki[k];
        if (krok.rozkaz >= R_K)
            return nie; // a comparison, a jump, a sum or a function past the polynomials'
        if (krok.rozkaz == R_LICZBA || krok.rozkaz == R_I || krok.rozkaz == R_N || krok.rozkaz == R_M) {
            if (krok.rozkaz == R_I)
                stos.push_back(Wielomian{true, {wymierna(0), wymierna(1)}});
            else
                stos.push_back(staly(krok.rozkaz == R_LICZBA ? g_stale[krok.iStala].q
                                     : krok.rozkaz == R_N    ? wymierna(static_cast<long long>(n))
                                                             : wymierna(static_cast<long long>(m))));
            continue;
        }
        if (krok.rozkaz == R_NEG) {
            if (!stos.back().bJest)
                return nie;
            stos.back() = plus(staly(wymierna(0)), stos.back(), true);
            continue;
        }
        const bool bDwa = krok.rozkaz != R_FLOOR && krok.rozkaz != R_CEIL && krok.rozkaz != R_ROUND;
        Wielomian b = bDwa ? stos.back() : Wielomian{};
        if (bDwa)
            stos.pop_back();
        Wielomian& a = stos.back();
        if (!a.bJest || (bDwa && !b.bJest))
            return nie;
        const bool bStaleA = a.a.size() == 1, bStaleB = bDwa && b.a.size() == 1;
        switch (krok.rozkaz) {
        case R_DOD: a = plus(a, b, false); break;
        case R_ODE: a = plus(a, b, true); break;
        case R_MNO: a = razy(a, b); break;
        case R_DZI: {
            if (!bStaleB || jest_zerem(b.a[0].l))
                return nie; // a division by zero is the evaluator's to tell, at its level
            const Wymierna odwrotna = iloraz(wymierna(1), b.a[0]);
            for (Wymierna& c : a.a)
                c = iloczyn(c, odwrotna);
            break;
        }
        case R_POT: {
            if (!bStaleB || !jest_calkowita(b.a[0]) || b.a[0].l.bUjemna || bity(b.a[0].l) > 5)
                return nie;
            long long k2 = 0;
            do_int64(b.a[0].l, &k2);
            if (bStaleA && bity(a.a[0]) * k2 > 1024)
                return nie;
            Wielomian w = staly(wymierna(1));
            for (long long j = 0; j < k2 && w.bJest; ++j)
                w = razy(w, a);
            a = w;
            break;
        }
        default:
            // floor, ceil, round, min and max of constants are constants.
            if (!bStaleA || (bDwa && !bStaleB))
                return nie;
            if (krok.rozkaz == R_FLOOR)
                a = staly(wymierna(podloga(a.a[0]), duza(1)));
            else if (krok.rozkaz == R_CEIL)
                a = staly(wymierna(sufit(a.a[0]), duza(1)));
            else if (krok.rozkaz == R_ROUND)
                a = staly(wymierna(zaokraglenie(a.a[0]), duza(1)));
            else if ((porownaj(a.a[0], b.a[0]) > 0) == (krok.rozkaz == R_MIN))
                a = b;
            break;
        }
        if (!stos.back().bJest)
            return nie;
        for (const Wymierna& c : stos.back().a)
            if (bity(c) > 512)
                return nie;
    }
    return stos.back();
}

// The polynomial of the current table with integer coefficients: the value
// of level i is sum(a[k] i^k) / D, rounded. bJest where every partial sum of
// Horner's rule, for i from 0 to n, fits 63 bits.
struct Horner {
    bool bJest;
    std::uint32_t n, m;
    int iStopien;
    long long a[NAJWYZSZY_STOPIEN + 1];
    long long D;
};

Horner g_horner;
bool g_bPrzygotowana;

void przygotuj(std::uint32_t n, std::uint32_t m)
{
    if (g_bPrzygotowana && g_horner.n == n && g_horner.m == m)
        return;
    g_bPrzygotowana = true;
    g_horner.bJest = false;
    g_horner.n = n;
    g_horner.m = m;
    const Wielomian w = jako_wielomian(n, m);
    if (!w.bJest)
        return;
    // The least common denominator, then the integer coefficients.
    Duza D = duza(1);
    for (const Wymierna& c : w.a) {
        const Duza d = nwd(D, c.m);
        Duza q, r;
        podziel(c.m, d, &q, &r);
        D = iloczyn(D, q);
    }
    long long iD = 0;
    if (!do_int64(D, &iD) || bity(D) > 62)
        return;
    Duza granica = duza(0), potegaN = duza(1);
    for (std::size_t k = 0; k < w.a.size(); ++k) {
        Duza q, r;
        podziel(iloczyn(w.a[k].l, D), w.a[k].m, &q, &r);
        if (!do_int64(q, &g_horner.a[k]))
            return;
        Duza modul = q;
        modul.bUjemna = false;
        granica = suma(granica, iloczyn(modul, potegaN));
        potegaN = iloczyn(potegaN, duza(n > 0 ? static_cast<long long>(n) : 1));
    }
    if (bity(granica) > 62)
        return;
    g_horner.iStopien = static_cast<int>(w.a.size()) - 1;
    g_horner.D = iD;
    g_horner.bJest = true;
}

inline long long horner(std::uint32_t i)
{
    const Horner& h = g_horner;
    long long v = h.a[h.iStopien];
    for (int k = h.iStopien - 1; k >= 0; --k)
        v = v * static_cast<long long>(i) + h.a[k];
    if (h.D == 1)
        return v;
    return zaokraglenie_male(Mala{v, h.D});
}

// A batch of values of a polynomial of integer values (D = 1) whose degree
// the compiler knows, so that Horner's rule is unrolled: the speeds' own
// formulas come here.
template <int STOPIEN, class T>
void horner_partia(std::uint32_t a, std::uint32_t ile, T* pWartosci)
{
    const long long* c = g_horner.a;
    for (std::uint32_t k = 0; k < ile; ++k) {
        const long long i = static_cast<long long>(a + k);
        long long v = c[STOPIEN];
        for (int j = STOPIEN - 1; j >= 0; --j)
            v = v * i + c[j];
        pWartosci[k] = static_cast<T>(v);
    }
}

template <class T>
void wielomian_partia(std::uint32_t a, std::uint32_t ile, T* pWartosci)
{
    if (g_horner.D == 1) {
        switch (g_horner.iStopien) {
        case 0: horner_partia<0>(a, ile, pWartosci); return;
        case 1: horner_partia<1>(a, ile, pWartosci); return;
        case 2: horner_partia<2>(a, ile, pWartosci); return;
        case 3: horner_partia<3>(a, ile, pWartosci); return;
        case 4: horner_partia<4>(a, ile, pWartosci); return;
        default: break;
        }
    }
    for (std::uint32_t k = 0; k < ile; ++k)
        pWartosci[k] = static_cast<T>(horner(a + k));
}

} // namespace

int jako_wielomian_tabeli(std::uint32_t n, std::uint32_t m)
{
    przygotuj(n, m);
    return g_horner.bJest;
}

int stopien_wielomianu()
{
    return g_horner.iStopien;
}

long long wartosc_wielomianu(std::uint32_t i)
{
    return horner(i);
}

void partia_wielomianu(std::uint32_t a, std::uint32_t ile, std::uint32_t* pWartosci)
{
    wielomian_partia(a, ile, pWartosci);
}

void partia_wielomianu(std::uint32_t a, std::uint32_t ile, long long* pWartosci)
{
    wielomian_partia(a, ile, pWartosci);
}

void zapomnij_wielomian()
{
    g_bPrzygotowana = false;
}
