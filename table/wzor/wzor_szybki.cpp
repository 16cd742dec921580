// A level of the curve in machine doubles, as intervals whose every
// rounding is counted: the quick first round for fractional powers, ln, log
// and e^. Its answer is taken only where its interval leaves the level's
// rounding certain; anywhere else (a bound at a half, a divisor's interval
// around 0, a negative base, a value past 2^1000) it gives up, and the level
// goes on to the exact ways (wzor_dokladny.cpp). So it only ever decides what
// they would, and every platform writes the same bytes.
//
// The bound: + - * / and sqrt are rounded to the nearest double, so the
// exact result lies within half a unit of the last place of what comes
// back (the 32-bit build's x87 rounds twice, first to 64 bits then to 53,
// which stays within 1/2 + 2^-11 units); each bound is then stepped one
// double outward (nizej, wyzej), which holds either. ln and e^ are series
// over such intervals, with the series' tail added to the bounds.
#include "wzor.h"

#include <cmath>
#include <cstring>

namespace {

// A value as an interval [d, g]; exact where it is an integer known
// exactly (then d == g, below 2^53 in size).
struct Szybka {
    double d, g;
    bool bDokladna;
};

const double DWA_DO_53 = 9007199254740992.0;
// Past this in size a bound gives up: well short of the doubles' end, so
// that no step overflows.
const double NAJWIEKSZA = 0x1p1000;
const double NAJMNIEJSZA_DODATNIA = 0x1p-1000;

// The double just below x and just above it.
double nizej(double x)
{
    if (x == 0)
        return -0x1p-1074;
    std::uint64_t b = 0;
    std::memcpy(&b, &x, sizeof b);
    b = x > 0 ? b - 1 : b + 1;
    std::memcpy(&x, &b, sizeof b);
    return x;
}

double wyzej(double x)
{
    return -nizej(-x);
}

Szybka dokladna(double v)
{
    return Szybka{v, v, true};
}

Szybka przedzial_z(double d, double g)
{
    return Szybka{nizej(d), wyzej(g), false};
}

bool w_zakresie(const Szybka& a)
{
    return a.d >= -NAJWIEKSZA && a.g <= NAJWIEKSZA; // false for NaN too
}

bool calkowita_mala(double v)
{
    return v > -DWA_DO_53 && v < DWA_DO_53 && std::floor(v) == v;
}

double najmniejsza(double a, double b, double c, double e)
{
    const double x = a < b ? a : b, y = c < e ? c : e;
    return x < y ? x : y;
}

double najwieksza(double a, double b, double c, double e)
{
    const double x = a > b ? a : b, y = c > e ? c : e;
    return x > y ? x : y;
}

// An exact result of integers stays exact where it is below 2^53 in size:
// rounding never takes a larger one below it, so a rounded result below
// 2^53 was the exact one.
Szybka suma_s(const Szybka& a, const Szybka& b)
{
    if (a.bDokladna && b.bDokladna) {
        const double s = a.d + b.d;
        if (s > -DWA_DO_53 && s < DWA_DO_53)
            return dokladna(s);
    }
    return przedzial_z(a.d + b.d, a.g + b.g);
}

Szybka przeciwna_s(const Szybka& a)
{
    return Szybka{-a.g, -a.d, a.bDokladna};
}

Szybka iloczyn_s(const Szybka& a, const Szybka& b)
{
    if (a.bDokladna && b.bDokladna) {
        const double p = a.d * b.d;
        if (p > -DWA_DO_53 && p < DWA_DO_53)
            return dokladna(p);
    }
    if ((a.bDokladna && a.d == 0) || (b.bDokladna && b.d == 0))
        return dokladna(0);
    if (a.d >= 0 && b.d >= 0)
        return przedzial_z(a.d * b.d, a.g * b.g);
    const double p1 = a.d * b.d, p2 = a.d * b.g, p3 = a.g * b.d, p4 = a.g * b.g;
    return przedzial_z(najmniejsza(p1, p2, p3, p4), najwieksza(p1, p2, p3, p4));
}

bool zawiera_zero_s(const Szybka& a)
{
    return a.d <= 0 && a.g >= 0;
}

// a / b; false where b's interval holds 0.
bool iloraz_s(const Szybka& a, const Szybka& b, Szybka* w)
{
    if (zawiera_zero_s(b))
        return false;
    if (a.bDokladna && b.bDokladna) {
        const double q = a.d / b.d;
        // q * b rounded equals a only where it is a exactly (a below 2^53).
        if (calkowita_mala(q) && q * b.d == a.d) {
            *w = dokladna(q);
            return true;
        }
    }
    const double p1 = a.d / b.d, p2 = a.d / b.g, p3 = a.g / b.d, p4 = a.g / b.g;
    *w = przedzial_z(najmniejsza(p1, p2, p3, p4), najwieksza(p1, p2, p3, p4));
    return true;
}

// ln 2 lies between these two neighbouring doubles.
const double LN2_DOL = 0x1.62e42fefa39efp-1, LN2_GORA = 0x1.62e42fefa39f0p-1;

// e × ln 2 for an integer e.
Szybka razy_ln2(double e)
{
    return e >= 0 ? przedzial_z(e * LN2_DOL, e * LN2_GORA) : przedzial_z(e * LN2_GORA, e * LN2_DOL);
}

// The series' coefficients as intervals: 1/(2j+1) for ln, 1/j! for e^.
const int WYRAZOW_LN = 12, WYRAZOW_EXP = 15;
Szybka g_wspLn[WYRAZOW_LN], g_wspExp[WYRAZOW_EXP];
bool g_bWspolczynniki = false;

void wspolczynniki()
{
    if (g_bWspolczynniki)
        return;
    for (int j = 0; j < WYRAZOW_LN; ++j)
        g_wspLn[j] = j == 0 ? dokladna(1) : przedzial_z(1.0 / (2 * j + 1), 1.0 / (2 * j + 1));
    double silnia = 1; // j! is exact in a double up to 18!
    for (int j = 0; j < WYRAZOW_EXP; ++j) {
        silnia *= j > 0 ? j : 1;
        g_wspExp[j] = j < 2 ? dokladna(1) : przedzial_z(1.0 / silnia, 1.0 / silnia);
    }
    g_bWspolczynniki = true;
}

// p × z + c for p > 0 and c > 0, z of any sign.
Szybka krok_hornera(const Szybka& p, const Szybka& z, const Szybka& c)
{
    double d, g;
    if (z.d >= 0) {
        d = p.d * z.d;
        g = p.g * z.g;
    } else if (z.g <= 0) {
        d = p.g * z.d;
        g = p.d * z.g;
    } else {
        d = p.g * z.d;
        g = p.g * z.g;
    }
    const Szybka pz = przedzial_z(d, g);
    return przedzial_z(pz.d + c.d, pz.g + c.g);
}

// ln x for one double x (2^-1000 <= x <= 2^1000): x = f 2^e with f in
// [sqrt(1/2), sqrt(2)], ln f = 2 atanh(s) for s = (f-1)/(f+1), |s| < 0.1716,
// as the odd series 2(s + s^3/3 + ... + s^23/23). Its tail past s^23 is below
// 2|s|^25 / (25 (1 - s^2)) < |s| 2^-64, added to the bounds.
Szybka ln_punktu(double x)
{
    std::uint64_t b = 0;
    std::memcpy(&b, &x, sizeof b);
    int e = static_cast<int>((b >> 52) & 0x7FF) - 1023;
    b = (b & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull;
    double f = 0;
    std::memcpy(&f, &b, sizeof b);
    if (f > 1.4142135623730951) {
        f *= 0.5;
        ++e;
    }
    const Szybka lnE = razy_ln2(e);
    const double t = f - 1; // exact: f is between 1/2 and 2
    if (t == 0)
        return e == 0 ? dokladna(0) : lnE;
    const Szybka u = przedzial_z(f + 1, f + 1);
    // |s|'s interval, s taking t's sign.
    const double t1 = t < 0 ? -t : t;
    const Szybka s = przedzial_z(t1 / u.g, t1 / u.d);
    Szybka z = przedzial_z(s.d * s.d, s.g * s.g);
    if (z.d < 0)
        z.d = 0;
    Szybka p = g_wspLn[WYRAZOW_LN - 1];
    for (int j = WYRAZOW_LN - 2; j >= 0; --j)
        p = krok_hornera(p, z, g_wspLn[j]);
    Szybka lnF = przedzial_z(2 * (s.d * p.d), 2 * (s.g * p.g));
    lnF.g = wyzej(lnF.g + s.g * 0x1p-64);
    if (t < 0)
        lnF = przeciwna_s(lnF);
    return e == 0 ? lnF : przedzial_z(lnE.d + lnF.d, lnE.g + lnF.g);
}

// e^x for one double x, |x| <= 700: x = k ln 2 + r with |r| < 0.35, e^r as
// Taylor's series to r^14/14!, whose tail is below
// 0.35^15/15! × 1/(1 - 0.35/16) < 2^-62, added to the bounds; then
// times 2^k, exact in the doubles' range.
Szybka exp_punktu(double x)
{
    const double k = std::floor(x * 1.4426950408889634 + 0.5); // any k does; this one makes r small
    const Szybka kl = razy_ln2(k);
    Szybka r = przedzial_z(x - kl.g, x - kl.d);
    Szybka p = g_wspExp[WYRAZOW_EXP - 1];
    for (int j = WYRAZOW_EXP - 2; j >= 0; --j)
        p = krok_hornera(p, r, g_wspExp[j]);
    p = przedzial_z(p.d - 0x1p-62, p.g + 0x1p-62);
    const int ik = static_cast<int>(k);
    const std::uint64_t bits = static_cast<std::uint64_t>(ik + 1023) << 52;
    double dwa_do_k = 0;
    std::memcpy(&dwa_do_k, &bits, sizeof bits);
    return Szybka{p.d * dwa_do_k, p.g * dwa_do_k, false};
}

// The quick ways' tables, from the long series above once a process:
// ln(1 + j/128) for j = 0 .. 128, and 2^(j/128) for j = 0 .. 127.
Szybka g_lnTablicy[129], g_potegiDwojki[128];
// The short series' coefficients.
Szybka g_wspLnKrotki[4], g_wspExpKrotki[7];
bool g_bTablice = false;

void tablice()
{
    if (g_bTablice)
        return;
    wspolczynniki();
    for (int j = 0; j <= 128; ++j)
        g_lnTablicy[j] = ln_punktu(1 + j / 128.0); // 1 + j/128 is exact
    for (int j = 0; j < 128; ++j) {
        // j ln 2 / 128 lies in [x, y]; e^ rises.
        const Szybka x = razy_ln2(j);
        g_potegiDwojki[j] = j == 0 ? dokladna(1) : Szybka{exp_punktu(x.d / 128).d, exp_punktu(x.g / 128).g, false};
    }
    for (int j = 0; j < 4; ++j)
        g_wspLnKrotki[j] = g_wspLn[j];
    for (int j = 0; j < 7; ++j)
        g_wspExpKrotki[j] = g_wspExp[j];
    g_bTablice = true;
}

// ln x for one double x (2^-1000 <= x <= 2^1000), quickly: x = f 2^e with
// f in [1, 2), c = 1 + j/128 the nearest such to f, ln f = ln c + 2 atanh(s)
// for s = (f-c)/(f+c), |s| <= 2^-9, as 2(s + s^3/3 + s^5/5 + s^7/7), whose
// tail is below 2|s|^9 / (9 (1 - s^2)) < |s| 2^-72.
Szybka ln_szybko(double x)
{
    std::uint64_t b = 0;
    std::memcpy(&b, &x, sizeof b);
    const int e = static_cast<int>((b >> 52) & 0x7FF) - 1023;
    const std::uint64_t mantysa = b & 0x000FFFFFFFFFFFFFull;
    const int j = static_cast<int>((mantysa + (1ull << 44)) >> 45); // 0 .. 128
    b = mantysa | 0x3FF0000000000000ull;
    double f = 0;
    std::memcpy(&f, &b, sizeof b);
    const double c = 1 + j / 128.0;
    const double t = f - c; // exact: f and c are within a factor of 2
    Szybka lnF = g_lnTablicy[j];
    if (t != 0) {
        const Szybka u = przedzial_z(f + c, f + c);
        const double t1 = t < 0 ? -t : t;
        const Szybka s = przedzial_z(t1 / u.g, t1 / u.d);
        Szybka z = przedzial_z(s.d * s.d, s.g * s.g);
        if (z.d < 0)
            z.d = 0;
        Szybka p = g_wspLnKrotki[3];
        for (int k = 2; k >= 0; --k)
            p = krok_hornera(p, z, g_wspLnKrotki[k]);
        Szybka at = przedzial_z(2 * (s.d * p.d), 2 * (s.g * p.g));
        at.g = wyzej(at.g + s.g * 0x1p-72);
        if (t < 0)
            at = przeciwna_s(at);
        lnF = j == 0 ? at : przedzial_z(lnF.d + at.d, lnF.g + at.g);
    }
    if (e == 0)
        return lnF;
    const Szybka lnE = razy_ln2(e);
    return przedzial_z(lnE.d + lnF.d, lnE.g + lnF.g);
}

// e^x for one double x, |x| <= 700, quickly: x = (128q + j) ln 2 / 128 + r
// with 0 <= j < 128 and |r| <= 0.0028, e^x = 2^q 2^(j/128) e^r, e^r as
// Taylor's series to r^6/6!, whose tail is below
// 0.0028^7/7! × 1/(1 - 0.0028/8) < 2^-70; false where r is past 0.0028.
bool exp_szybko(double x, Szybka* w)
{
    const double k = std::floor(x * 184.66496523378731 + 0.5); // 128 / ln 2: any k does; this one makes r small
    const double q = std::floor(k / 128); // k / 128 is exact
    const int j = static_cast<int>(k - 128 * q);
    const Szybka kl = razy_ln2(k);
    const Szybka r = przedzial_z(x - kl.g / 128, x - kl.d / 128);
    if (!(r.d >= -0.0028 && r.g <= 0.0028))
        return false;
    Szybka p = g_wspExpKrotki[6];
    for (int i = 5; i >= 0; --i)
        p = krok_hornera(p, r, g_wspExpKrotki[i]);
    const Szybka t = g_potegiDwojki[j];
    p = przedzial_z(p.d - 0x1p-70, p.g + 0x1p-70);
    p = przedzial_z(p.d * t.d, p.g * t.g);
    const std::uint64_t bits = static_cast<std::uint64_t>(static_cast<int>(q) + 1023) << 52;
    double dwa_do_q = 0;
    std::memcpy(&dwa_do_q, &bits, sizeof bits);
    *w = Szybka{p.d * dwa_do_q, p.g * dwa_do_q, false};
    return true;
}

// ln over an interval whose lower bound is above 0: ln rises.
bool ln_s(const Szybka& a, Szybka* w)
{
    if (a.bDokladna && a.d == 1) {
        *w = dokladna(0);
        return true;
    }
    if (!(a.d >= NAJMNIEJSZA_DODATNIA) || !(a.g <= NAJWIEKSZA))
        return false;
    tablice();
    const Szybka d = ln_szybko(a.d);
    *w = Szybka{d.d, a.d == a.g ? d.g : ln_szybko(a.g).g, false};
    return true;
}

// e^ over an interval: e^ rises. A narrow one's top comes from its bottom,
// e^g = e^d e^(g-d) <= e^d (1 + 2(g-d)) for g - d <= 1.
bool exp_s(const Szybka& a, Szybka* w)
{
    if (a.bDokladna && a.d == 0) {
        *w = dokladna(1);
        return true;
    }
    if (!(a.d >= -700) || !(a.g <= 700))
        return false;
    tablice();
    Szybka d;
    if (!exp_szybko(a.d, &d))
        return false;
    const double h = wyzej(a.g - a.d);
    if (h <= 0x1p-20) {
        *w = Szybka{d.d, wyzej(d.g * wyzej(1 + 2 * h)), false};
    } else {
        Szybka g;
        if (!exp_szybko(a.g, &g))
            return false;
        *w = Szybka{d.d, g.g, false};
    }
    if (w->d < 0)
        w->d = 0;
    return true;
}

// a^b for an exact integer b: squaring for small powers, e^(b ln |a|) for
// larger ones.
bool potega_calkowita_s(Szybka a, double b, Szybka* w)
{
    const double k = b < 0 ? -b : b;
    if (k == 0) {
        *w = dokladna(1);
        return true;
    }
    if (a.bDokladna && (a.d == 0 || a.d == 1 || a.d == -1)) {
        if (a.d == 0 && b < 0)
            return false;
        const bool bNieparzysta = std::floor(k * 0.5) * 2 != k;
        *w = dokladna(a.d == -1 && !bNieparzysta ? 1 : a.d);
        return true;
    }
    const bool bNieparzysta = std::floor(k * 0.5) * 2 != k;
    Szybka wynik = dokladna(1);
    if (k <= 64) {
        if (!bNieparzysta && zawiera_zero_s(a)) {
            const double d = -a.d > a.g ? -a.d : a.g;
            a = Szybka{0, d, false};
        }
        for (unsigned long long u = static_cast<unsigned long long>(k);;) {
            if (u & 1u)
                wynik = iloczyn_s(wynik, a);
            u >>= 1;
            if (u == 0)
                break;
            a = iloczyn_s(a, a);
            if (!w_zakresie(a) || !w_zakresie(wynik))
                return false;
        }
    } else {
        if (zawiera_zero_s(a))
            return false;
        const bool bUjemna = a.g < 0;
        Szybka lnA;
        if (!ln_s(bUjemna ? przeciwna_s(a) : a, &lnA) || !exp_s(iloczyn_s(lnA, dokladna(k)), &wynik))
            return false;
        if (bUjemna && bNieparzysta)
            wynik = przeciwna_s(wynik);
    }
    if (b < 0)
        return iloraz_s(dokladna(1), wynik, w);
    *w = wynik;
    return true;
}

bool potega_s(const Szybka& a, const Szybka& b, Szybka* w)
{
    if (b.bDokladna)
        return potega_calkowita_s(a, b.d, w);
    if (a.bDokladna && a.d == 0 && b.d > 0) {
        *w = dokladna(0);
        return true;
    }
    // 1 to a power known within an interval is e^(b ln 1) in the exact
    // ways, an interval around 1, not 1 (and too large past 2^50 in size):
    // they decide it.
    Szybka lnA;
    if (!(a.d > 0) || (a.bDokladna && a.d == 1) || !ln_s(a, &lnA))
        return false;
    return exp_s(iloczyn_s(b, lnA), w);
}

// The nearest integer, a half away from zero, where the interval leaves no
// doubt: it lies strictly between R - 1/2 and R + 1/2.
bool zaokraglenie_s(const Szybka& a, double* pR)
{
    if (a.bDokladna) {
        *pR = a.d;
        return true;
    }
    if (!(a.d > -0x1p52) || !(a.g < 0x1p52))
        return false;
    const double fd = std::floor(a.d);
    const double R = a.d - fd >= 0.5 ? fd + 1 : fd;
    if (!(R - 0.5 < a.d && a.g < R + 0.5))
        return false;
    *pR = R;
    return true;
}

bool podloga_s(const Szybka& a, double* pF)
{
    if (a.bDokladna) {
        *pF = a.d;
        return true;
    }
    if (!(a.d > -0x1p52) || !(a.g < 0x1p52))
        return false;
    const double fd = std::floor(a.d);
    if (std::floor(a.g) != fd)
        return false;
    *pF = fd;
    return true;
}

// a against b: -1, 0 or 1, false where their intervals meet.
bool porownaj_s(const Szybka& a, const Szybka& b, int* pWynik)
{
    if (a.bDokladna && b.bDokladna) {
        *pWynik = a.d < b.d ? -1 : a.d > b.d ? 1 : 0;
        return true;
    }
    if (a.g < b.d) {
        *pWynik = -1;
        return true;
    }
    if (a.d > b.g) {
        *pWynik = 1;
        return true;
    }
    return false;
}

bool stala_s(const Stala& st, Szybka* w)
{
    const long long G = 1LL << 53;
    if (!st.bMala || st.l <= -G || st.l >= G || st.m >= G)
        return false;
    const double l = static_cast<double>(st.l), m = static_cast<double>(st.m);
    *w = st.m == 1 ? dokladna(l) : przedzial_z(l / m, l / m);
    return true;
}

// A running sum's total kept from the level before, for each sum of the
// formula, as in the other two ways.
struct PamiecSumy {
    unsigned iWersja;
    std::uint32_t i, n, m;
    double a, b;
    Szybka suma;
};
PamiecSumy g_pamiec[NAJDLUZSZY_WZOR];

bool licz_kroki(int od, int iDo, std::uint32_t i, std::uint32_t n, std::uint32_t m, double iK, Szybka* pWynik);

bool dodaj_wyrazy(int iKrok, double od, double iDo, bool bOdejmij, std::uint32_t i, std::uint32_t n,
                  std::uint32_t m, Szybka* pSuma)
{
    for (double k = od; k <= iDo; ++k) {
        Szybka x;
        if (!licz_kroki(iKrok + 1, g_kroki[iKrok].iStala, i, n, m, k, &x))
            return false;
        *pSuma = suma_s(*pSuma, bOdejmij ? przeciwna_s(x) : x);
        if (!w_zakresie(*pSuma))
            return false;
    }
    return true;
}

double modul(double x)
{
    return x < 0 ? -x : x;
}

bool suma_s_krok(int iKrok, const Szybka& sa, const Szybka& sb, std::uint32_t i, std::uint32_t n, std::uint32_t m,
                 Szybka* pWynik)
{
    if (!sa.bDokladna || !sb.bDokladna)
        return false; // a bound not known to be whole: the exact ways tell
    const double a = sa.d, b = sb.d;
    if (b < a) {
        *pWynik = dokladna(0);
        return true;
    }
    const double ile = b - a; // exact: both below 2^53 in size, the difference too where it counts
    if (!(ile < static_cast<double>(n) + static_cast<double>(NAJWIECEJ_WYRAZOW_PONAD_TABELE)))
        return false;
    PamiecSumy& p = g_pamiec[iKrok];
    const double da = modul(a - p.a), db = modul(b - p.b);
    const bool bZPamieci = p.iWersja == g_iWersjaWzoru && (!g_bWyrazZPoziomem[iKrok] || p.i == i) && p.n == n &&
                           p.m == m && da <= ile && db <= ile - da;
    Szybka suma = dokladna(0);
    bool bJest = true;
    if (bZPamieci) {
        suma = p.suma;
        bJest = b > p.b ? dodaj_wyrazy(iKrok, p.b + 1, b, false, i, n, m, &suma)
                        : dodaj_wyrazy(iKrok, b + 1, p.b, true, i, n, m, &suma);
        if (bJest)
            bJest = a > p.a ? dodaj_wyrazy(iKrok, p.a, a - 1, true, i, n, m, &suma)
                            : dodaj_wyrazy(iKrok, a, p.a - 1, false, i, n, m, &suma);
    } else {
        bJest = dodaj_wyrazy(iKrok, a, b, false, i, n, m, &suma);
    }
    if (!bJest)
        return false;
    p = PamiecSumy{g_iWersjaWzoru, i, n, m, a, b, suma};
    *pWynik = suma;
    return true;
}

// Steps od .. iDo - 1 as intervals, iK the sum's variable; false where the
// round gives up.
bool licz_kroki(int od, int iDo, std::uint32_t i, std::uint32_t n, std::uint32_t m, double iK, Szybka* pWynik)
{
    Szybka stos[NAJDLUZSZY_WZOR];
    int s = 0;
    for (int k = od; k < iDo; ++k) {
        const Krok& krok = g_kroki[k];
        switch (krok.rozkaz) {
        case R_LICZBA:
            if (!stala_s(g_stale[krok.iStala], &stos[s]))
                return false;
            ++s;
            break;
        case R_I: stos[s++] = dokladna(static_cast<double>(i)); break;
        case R_N: stos[s++] = dokladna(static_cast<double>(n)); break;
        case R_M: stos[s++] = dokladna(static_cast<double>(m)); break;
        case R_K: stos[s++] = dokladna(iK); break;
        case R_NEG: stos[s - 1] = przeciwna_s(stos[s - 1]); break;
        case R_DOD: --s; stos[s - 1] = suma_s(stos[s - 1], stos[s]); break;
        case R_ODE: --s; stos[s - 1] = suma_s(stos[s - 1], przeciwna_s(stos[s])); break;
        case R_MNO: --s; stos[s - 1] = iloczyn_s(stos[s - 1], stos[s]); break;
        case R_DZI:
            --s;
            if (!iloraz_s(stos[s - 1], stos[s], &stos[s - 1]))
                return false;
            break;
        case R_POT:
            --s;
            if (!potega_s(stos[s - 1], stos[s], &stos[s - 1]))
                return false;
            break;
        case R_FLOOR:
        case R_CEIL:
        case R_ROUND: {
            double v = 0;
            const Szybka a = krok.rozkaz == R_CEIL ? przeciwna_s(stos[s - 1]) : stos[s - 1];
            if (!(krok.rozkaz == R_ROUND ? zaokraglenie_s(a, &v) : podloga_s(a, &v)))
                return false;
            stos[s - 1] = dokladna(krok.rozkaz == R_CEIL ? -v : v);
            break;
        }
        case R_MIN:
        case R_MAX: {
            const Szybka b = stos[--s];
            Szybka& a = stos[s - 1];
            const bool bMin = krok.rozkaz == R_MIN;
            int w = 0;
            if (porownaj_s(a, b, &w)) {
                if ((w > 0) == bMin && w != 0)
                    a = b;
            } else {
                a = bMin ? Szybka{a.d < b.d ? a.d : b.d, a.g < b.g ? a.g : b.g, false}
                         : Szybka{a.d > b.d ? a.d : b.d, a.g > b.g ? a.g : b.g, false};
            }
            break;
        }
        case R_MNIEJ:
        case R_MNIEJ_ROWNE:
        case R_WIEKSZ:
        case R_WIEKSZ_ROWNE:
        case R_ROWNE:
        case R_ROZNE: {
            --s;
            int w = 0;
            if (!porownaj_s(stos[s - 1], stos[s], &w))
                return false;
            stos[s - 1] = dokladna(porownanie(krok.rozkaz, w) ? 1 : 0);
            break;
        }
        case R_SKOK_GDY_ZERO: {
            const Szybka c = stos[--s];
            if (c.bDokladna ? c.d == 0 : zawiera_zero_s(c)) {
                if (!c.bDokladna)
                    return false;
                k = krok.iStala - 1;
            }
            break;
        }
        case R_SKOK: k = krok.iStala - 1; break;
        case R_ABS: {
            Szybka& a = stos[s - 1];
            if (a.g <= 0)
                a = przeciwna_s(a);
            else if (a.d < 0)
                a = Szybka{0, -a.d > a.g ? -a.d : a.g, false};
            break;
        }
        case R_MOD: {
            // a - b floor(a/b)
            const Szybka b = stos[--s];
            Szybka& a = stos[s - 1];
            Szybka q;
            double f = 0;
            if (!iloraz_s(a, b, &q) || !podloga_s(q, &f))
                return false;
            a = suma_s(a, przeciwna_s(iloczyn_s(b, dokladna(f))));
            break;
        }
        case R_SQRT: {
            // An interval from 0 on has no root in the exact ways; an exact 0 has.
            Szybka& a = stos[s - 1];
            if (!(a.bDokladna ? a.d >= 0 : a.d > 0) || !(a.g <= NAJWIEKSZA))
                return false;
            const double rd = std::sqrt(a.d), rg = std::sqrt(a.g);
            if (a.bDokladna && std::floor(rd) == rd && rd * rd == a.d) {
                a = dokladna(rd);
                break;
            }
            a = przedzial_z(rd, rg);
            if (a.d < 0)
                a.d = 0;
            break;
        }
        case R_LN:
            if (!ln_s(stos[s - 1], &stos[s - 1]))
                return false;
            break;
        case R_EXP:
            if (!exp_s(stos[s - 1], &stos[s - 1]))
                return false;
            break;
        case R_LOG: {
            const Szybka b = stos[--s];
            Szybka& a = stos[s - 1];
            if (a.bDokladna && a.d == 1 && b.d > 0 && !(b.bDokladna && b.d == 1)) {
                a = dokladna(0);
                break;
            }
            Szybka la, lb;
            if (!(a.d > 0) || !(b.d > 0) || !ln_s(a, &la) || !ln_s(b, &lb) || !iloraz_s(la, lb, &a))
                return false;
            break;
        }
        case R_SUMA: {
            const Szybka b = stos[--s];
            if (!suma_s_krok(k, stos[s - 1], b, i, n, m, &stos[s - 1]))
                return false;
            k = krok.iStala - 1;
            break;
        }
        case R_JESLI: break; // read into jumps, never a step
        }
        if (s > 0 && !w_zakresie(stos[s - 1]))
            return false;
    }
    *pWynik = stos[0];
    return true;
}

} // namespace

int przedzial_szybki(std::uint32_t i, std::uint32_t n, std::uint32_t m, double* pDol, double* pGora, int* pbDokladna)
{
    Szybka w;
    if (!licz_kroki(0, g_iKrokow, i, n, m, 0, &w))
        return 0;
    *pDol = w.d;
    *pGora = w.g;
    *pbDokladna = w.bDokladna;
    return 1;
}

int licz_szybko(std::uint32_t i, std::uint32_t n, std::uint32_t m, long long* pWartosc)
{
    Szybka w;
    double v = 0;
    if (!licz_kroki(0, g_iKrokow, i, n, m, 0, &w) || !zaokraglenie_s(w, &v))
        return 0;
    *pWartosc = static_cast<long long>(v);
    return 1;
}
