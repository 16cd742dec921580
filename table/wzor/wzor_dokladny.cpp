// A level of the curve worked out exactly: fractions of any size while they
// stay small enough to be quick, intervals around the value past that and
// for fractional powers, at ever more bits until the rounding is certain.
#include "wzor.h"

namespace {

// A fraction larger than this many bits becomes an interval.
const long long NAJWIECEJ_BITOW_DOKLADNIE = 4096;
// The bits an interval keeps, round after round, until the rounding is
// certain. From the third round on, what intervals leave open is decided
// (two sides that meet by their lower bounds, a power that cannot be told
// has no value); the rounds past it are for a value left wide there, by a
// cancellation of huge values or an exponent known only roughly.
const long long PRECYZJE[] = {64, 256, 1024, 4096, 16384};
const int ILE_PRECYZJI = sizeof PRECYZJE / sizeof PRECYZJE[0];
const int PIERWSZA_ROZSTRZYGAJACA = 2;
// An interval narrower than 2^-512 whose bounds round to two integers holds
// a value that near to a half: its lower bound's rounding is taken, the
// same on every platform. A wider one is never rounded by a bound.
const long long WYKLADNIK_WASKIEGO = -512;

struct Wartosc {
    bool bDokladna;
    Wymierna q;
    Przedzial p;
};

// LICZ_WIECEJ_BITOW: only more bits can tell the value (an exponent past
// 2^50 by its upper bound alone); unlike LICZ_NIEPEWNE no round decides it.
enum { LICZ_JEST, LICZ_BRAK, LICZ_NIEPEWNE, LICZ_OGROMNA, LICZ_WIECEJ_BITOW };

Wartosc dokladna(Wymierna q)
{
    Wartosc w;
    w.bDokladna = true;
    w.q = static_cast<Wymierna&&>(q);
    return w;
}

// An interval, or the exact fraction where its bounds meet: a max that took
// an exact value, a product by 0, keep the value exact, so that a half
// after them is still a half.
Wartosc przyblizona(Przedzial p)
{
    Wartosc w;
    const long long iBity = bity(p.dol.mantysa);
    if (porownaj(p.dol, p.gora) == 0 &&
        (iBity == 0 || (p.dol.wykladnik > -NAJWIECEJ_BITOW_DOKLADNIE && iBity + p.dol.wykladnik <= NAJWIECEJ_BITOW_DOKLADNIE))) {
        w.bDokladna = true;
        w.q = wymierna(p.dol);
        return w;
    }
    w.bDokladna = false;
    w.p = static_cast<Przedzial&&>(p);
    return w;
}

// An exact fraction kept exact only while it is small.
Wartosc z_wymiernej(Wymierna q, long long iBity)
{
    if (bity(q) > NAJWIECEJ_BITOW_DOKLADNIE)
        return przyblizona(przedzial(q, iBity));
    return dokladna(static_cast<Wymierna&&>(q));
}

Przedzial jako_przedzial(const Wartosc& w, long long iBity)
{
    return w.bDokladna ? przedzial(w.q, iBity) : w.p;
}

// An interval that holds one integer only is that integer, exactly.
Wartosc z_calkowitych(const Dwojkowa& dol, const Dwojkowa& gora, long long iBity)
{
    if (porownaj(dol, gora) == 0 && bity(dol.mantysa) + dol.wykladnik <= NAJWIECEJ_BITOW_DOKLADNIE)
        return dokladna(wymierna(dol));
    Przedzial p;
    p.dol = zaokraglona(dol, iBity, W_DOL);
    p.gora = zaokraglona(gora, iBity, W_GORE);
    return przyblizona(p);
}

int potega_calkowita(const Wartosc& a, const Duza& k, long long iBity, Wartosc* w);

int potega_rzeczywista_w(const Przedzial& a, const Przedzial& b, long long iBity, Wartosc* w)
{
    Przedzial p;
    const int stan = potega_rzeczywista(a, b, iBity, &p);
    if (stan <= 0)
        return stan == 0 ? LICZ_OGROMNA : LICZ_WIECEJ_BITOW;
    *w = przyblizona(p);
    return LICZ_JEST;
}

// Whether an interval holds an integer (a negative base to such a power may have a value).
bool zawiera_calkowita(const Przedzial& p)
{
    return porownaj(sufit(p.dol), podloga(p.gora)) <= 0;
}

int potega_w(const Wartosc& a, const Wartosc& b, long long iBity, Wartosc* w)
{
    if (b.bDokladna && jest_calkowita(b.q))
        return potega_calkowita(a, b.q.l, iBity, w);
    if (b.bDokladna) {
        // A fractional power p/q.
        if (a.bDokladna) {
            const int z = a.q.l.bUjemna ? -1 : jest_zerem(a.q.l) ? 0 : 1;
            if (z < 0)
                return LICZ_BRAK;
            if (z == 0) {
                if (b.q.l.bUjemna)
                    return LICZ_BRAK;
                *w = dokladna(wymierna(0));
                return LICZ_JEST;
            }
            // A base whose q-th root is a fraction has an exact power. A
            // root of a number below 2^q is below 2, so only 1 has one there.
            long long q = 0;
            if (porownaj(a.q, wymierna(1)) == 0) {
                *w = dokladna(wymierna(1));
                return LICZ_JEST;
            }
            const auto moze_miec_pierwiastek = [&q](const Duza& d) { return bity(d) == 1 || bity(d) > q; };
            if (do_int64(b.q.m, &q) && q <= 1024 && bity(a.q) <= 4096 && moze_miec_pierwiastek(a.q.l) &&
                moze_miec_pierwiastek(a.q.m)) {
                const Duza rl = pierwiastek(a.q.l, static_cast<unsigned>(q));
                const Duza rm = pierwiastek(a.q.m, static_cast<unsigned>(q));
                if (porownaj(potega(rl, static_cast<unsigned long long>(q)), a.q.l) == 0 &&
                    porownaj(potega(rm, static_cast<unsigned long long>(q)), a.q.m) == 0)
                    return potega_calkowita(dokladna(wymierna(rl, rm)), b.q.l, iBity, w);
            }
            return potega_rzeczywista_w(przedzial(a.q, iBity), przedzial(b.q, iBity + 64), iBity, w);
        }
        if (znak(a.p.gora) < 0)
            return LICZ_BRAK;
        if (znak(a.p.dol) <= 0)
            return LICZ_NIEPEWNE;
        return potega_rzeczywista_w(a.p, przedzial(b.q, iBity + 64), iBity, w);
    }
    // An exponent known only within an interval. 1 to any power is 1,
    // however little is known of the power (e^(b ln 1) would only widen with b).
    if (a.bDokladna && porownaj(a.q, wymierna(1)) == 0) {
        *w = dokladna(wymierna(1));
        return LICZ_JEST;
    }
    const Przedzial pa = jako_przedzial(a, iBity);
    if (znak(pa.dol) > 0)
        return potega_rzeczywista_w(pa, b.p, iBity, w);
    if (a.bDokladna && jest_zerem(a.q.l)) {
        if (znak(b.p.dol) > 0) {
            *w = dokladna(wymierna(0));
            return LICZ_JEST;
        }
        return znak(b.p.gora) < 0 ? LICZ_BRAK : LICZ_NIEPEWNE;
    }
    if (znak(pa.gora) < 0)
        return zawiera_calkowita(b.p) ? LICZ_NIEPEWNE : LICZ_BRAK;
    return LICZ_NIEPEWNE;
}

// The value on the stack's top to the power b, in place (a square root is
// the power 1/2). At the last precision a power that still cannot be told
// has no value.
int potega_na_szczycie(Wartosc* pSzczyt, const Wartosc& b, long long iBity, bool bOstatnia)
{
    Wartosc w;
    int stan = potega_w(*pSzczyt, b, iBity, &w);
    if (stan == LICZ_NIEPEWNE && bOstatnia)
        stan = LICZ_BRAK;
    if (stan == LICZ_JEST)
        *pSzczyt = static_cast<Wartosc&&>(w);
    return stan;
}

// a^k for an integer k.
int potega_calkowita(const Wartosc& a, const Duza& k, long long iBity, Wartosc* w)
{
    const bool bUjemny = k.bUjemna;
    Duza modul = k;
    modul.bUjemna = false;
    long long ik = 0;
    const bool bMaly = do_int64(modul, &ik) && ik <= (1LL << 40);
    if (a.bDokladna) {
        const int z = a.q.l.bUjemna ? -1 : jest_zerem(a.q.l) ? 0 : 1;
        if (z == 0) {
            if (bUjemny)
                return LICZ_BRAK;
            *w = dokladna(wymierna(jest_zerem(k) ? 1 : 0));
            return LICZ_JEST;
        }
        const bool bJedynka = jest_calkowita(a.q) && a.q.l.c.size() == 1 && a.q.l.c[0] == 1;
        if (bJedynka) {
            const bool bParzysty = jest_zerem(k) || (k.c[0] & 1u) == 0;
            *w = dokladna(wymierna(z < 0 && !bParzysty ? -1 : 1));
            return LICZ_JEST;
        }
        if (bMaly && bity(a.q) * ik <= NAJWIECEJ_BITOW_DOKLADNIE) {
            Duza l = potega(a.q.l, static_cast<unsigned long long>(ik));
            Duza m = potega(a.q.m, static_cast<unsigned long long>(ik));
            *w = dokladna(bUjemny ? wymierna(m, l) : wymierna(l, m));
            return LICZ_JEST;
        }
    }
    const Przedzial p = jako_przedzial(a, iBity);
    if (!bMaly) {
        // A power past 2^40: by e^(k ln |a|), with the sign of an odd power.
        if (zawiera_zero(p))
            return LICZ_NIEPEWNE;
        const bool bUjemna = znak(p.gora) < 0;
        const Przedzial m = bUjemna ? przeciwny(p) : p;
        Wymierna wk;
        wk.l = k;
        wk.m = duza(1);
        const int stan = potega_rzeczywista_w(m, przedzial(wk, iBity + 64), iBity, w);
        if (stan == LICZ_JEST && bUjemna && (k.c[0] & 1u) != 0)
            w->p = przeciwny(w->p);
        return stan;
    }
    Przedzial wynik = potega(p, static_cast<unsigned long long>(ik), iBity);
    if (bUjemny) {
        if (zawiera_zero(wynik))
            return LICZ_NIEPEWNE;
        Przedzial jeden;
        jeden.dol.mantysa = jeden.gora.mantysa = duza(1);
        wynik = iloraz(jeden, wynik, iBity);
    }
    *w = przyblizona(wynik);
    return LICZ_JEST;
}

int licz_kroki(int od, int iDo, std::uint32_t i, std::uint32_t n, std::uint32_t m, long long iK, long long iBity,
               bool bOstatnia, Wartosc* pWynik);

// a against b: -1, 0 or 1 in *pWynik; LICZ_NIEPEWNE where their intervals
// meet. At the last precision the two lower bounds decide, the same on
// every platform: the values are then within some 2^-1000 of each other.
int porownaj_w(const Wartosc& a, const Wartosc& b, long long iBity, bool bOstatnia, int* pWynik)
{
    if (a.bDokladna && b.bDokladna) {
        *pWynik = porownaj(a.q, b.q);
        return LICZ_JEST;
    }
    const Przedzial pa = jako_przedzial(a, iBity), pb = jako_przedzial(b, iBity);
    if (porownaj(pa.gora, pb.dol) < 0) {
        *pWynik = -1;
        return LICZ_JEST;
    }
    if (porownaj(pa.dol, pb.gora) > 0) {
        *pWynik = 1;
        return LICZ_JEST;
    }
    if (!bOstatnia)
        return LICZ_NIEPEWNE;
    *pWynik = porownaj(pa.dol, pb.dol);
    return LICZ_JEST;
}

// The fraction of the smallest denominator in [dol, gora] (0 < dol <= gora),
// by the continued fraction both ends share; false past iGlebokosc steps.
bool najprostsza(const Wymierna& dol, const Wymierna& gora, int iGlebokosc, Wymierna* pWynik)
{
    const Wymierna f = wymierna(podloga(dol), duza(1));
    if (porownaj(f, dol) == 0) {
        *pWynik = f;
        return true;
    }
    const Wymierna f1 = suma(f, wymierna(1));
    if (porownaj(f1, gora) <= 0) {
        *pWynik = f1;
        return true;
    }
    if (iGlebokosc == 0)
        return false;
    Wymierna r;
    if (!najprostsza(iloraz(wymierna(1), roznica(gora, f)), iloraz(wymierna(1), roznica(dol, f)), iGlebokosc - 1, &r))
        return false;
    *pWynik = suma(f, iloraz(wymierna(1), r));
    return true;
}

// log of x to the base b (x, b > 0, x not 1, b not 1) where x is b to a
// power p/q: then p/q is the simplest fraction in the interval of
// ln x / ln b at 128 bits (two fractions of denominators up to 2^12 are
// 2^-24 apart at least), and b^p = x^q says so exactly.
bool log_dokladny(const Wymierna& x, const Wymierna& b, Wymierna* pWynik)
{
    if (bity(x) > NAJWIECEJ_BITOW_DOKLADNIE || bity(b) > NAJWIECEJ_BITOW_DOKLADNIE)
        return false;
    const long long W = 128;
    const Przedzial Lx = logarytm(przedzial(x, W), W + 64), Lb = logarytm(przedzial(b, W), W + 64);
    if (zawiera_zero(Lx) || zawiera_zero(Lb))
        return false;
    Przedzial L = iloraz(Lx, Lb, W);
    const bool bUjemny = znak(L.gora) < 0;
    if (bUjemny)
        L = przeciwny(L);
    if (znak(L.dol) <= 0)
        return false;
    Wymierna r;
    if (!najprostsza(wymierna(L.dol), wymierna(L.gora), 40, &r) || bity(r.m) > 12)
        return false;
    long long p = 0, q = 0;
    if (!do_int64(r.l, &p) || !do_int64(r.m, &q) || bity(b) * p > 65536 || bity(x) * q > 65536)
        return false;
    // b^p = x^q, with b inverted for a negative logarithm.
    const Wymierna bp = bUjemny ? wymierna(potega(b.m, static_cast<unsigned long long>(p)),
                                           potega(b.l, static_cast<unsigned long long>(p)))
                                : wymierna(potega(b.l, static_cast<unsigned long long>(p)),
                                           potega(b.m, static_cast<unsigned long long>(p)));
    const Wymierna xq = wymierna(potega(x.l, static_cast<unsigned long long>(q)), potega(x.m, static_cast<unsigned long long>(q)));
    if (porownaj(bp, xq) != 0)
        return false;
    *pWynik = bUjemny ? przeciwna(r) : r;
    return true;
}

// ln of a value > 0 as an interval; LICZ_BRAK at 0 and below.
int ln_w(const Wartosc& a, long long iBity, bool bOstatnia, Przedzial* pWynik)
{
    const Przedzial p = jako_przedzial(a, iBity);
    if (znak(p.gora) <= 0)
        return LICZ_BRAK;
    if (znak(p.dol) <= 0)
        return bOstatnia ? LICZ_BRAK : LICZ_NIEPEWNE;
    const Przedzial L = logarytm(p, iBity + 64);
    pWynik->dol = zaokraglona(L.dol, iBity, W_DOL);
    pWynik->gora = zaokraglona(L.gora, iBity, W_GORE);
    return LICZ_JEST;
}

// A running sum's total kept from the level before, for each sum of the
// formula: its bounds and value, and the bits an interval's was worked at.
struct PamiecSumy {
    unsigned iWersja;
    std::uint32_t i, n, m;
    long long a, b, iBity;
    Wartosc suma;
};
PamiecSumy g_pamiec[NAJDLUZSZY_WZOR];

Wartosc dodaj_w(const Wartosc& a, const Wartosc& b, bool bOdejmij, long long iBity)
{
    if (a.bDokladna && b.bDokladna)
        return z_wymiernej(bOdejmij ? roznica(a.q, b.q) : suma(a.q, b.q), iBity);
    const Przedzial pa = jako_przedzial(a, iBity), pb = jako_przedzial(b, iBity);
    return przyblizona(bOdejmij ? roznica(pa, pb, iBity) : suma(pa, pb, iBity));
}

int dodaj_wyrazy(int iKrok, long long od, long long iDo, bool bOdejmij, std::uint32_t i, std::uint32_t n,
                 std::uint32_t m, long long iBity, bool bOstatnia, Wartosc* pSuma)
{
    for (long long k = od; k <= iDo; ++k) {
        Wartosc x;
        const int stan = licz_kroki(iKrok + 1, g_kroki[iKrok].iStala, i, n, m, k, iBity, bOstatnia, &x);
        if (stan != LICZ_JEST)
            return stan;
        *pSuma = dodaj_w(*pSuma, x, bOdejmij, iBity);
        if (!pSuma->bDokladna && za_duzy(pSuma->p))
            return LICZ_OGROMNA;
    }
    return LICZ_JEST;
}

// A bound as a whole number: LICZ_BRAK where it is none.
int granica(const Wartosc& w, bool bOstatnia, long long* pWynik)
{
    if (w.bDokladna) {
        if (!jest_calkowita(w.q))
            return LICZ_BRAK;
        if (!do_int64(w.q.l, pWynik) || odleglosc(*pWynik, 0) > (1LL << 62))
            return LICZ_BRAK; // past every count of terms a level may have
        return LICZ_JEST;
    }
    // An interval: a whole number only where it holds one, and then the rounds decide.
    return zawiera_calkowita(w.p) && !bOstatnia ? LICZ_NIEPEWNE : LICZ_BRAK;
}

// sum(k, a, b, x), as in wzor_male.cpp: from the level before's total where
// the bounds moved by fewer terms than the sum has.
int suma_w(int iKrok, const Wartosc& wa, const Wartosc& wb, std::uint32_t i, std::uint32_t n, std::uint32_t m,
           long long iBity, bool bOstatnia, Wartosc* pWynik)
{
    long long a = 0, b = 0;
    int stan = granica(wa, bOstatnia, &a);
    if (stan == LICZ_JEST)
        stan = granica(wb, bOstatnia, &b);
    if (stan != LICZ_JEST)
        return stan;
    if (b < a) {
        *pWynik = dokladna(wymierna(0));
        return LICZ_JEST;
    }
    const long long ile = b - a;
    if (ile >= static_cast<long long>(n) + NAJWIECEJ_WYRAZOW_PONAD_TABELE)
        return LICZ_BRAK;
    PamiecSumy& p = g_pamiec[iKrok];
    const long long da = odleglosc(a, p.a), db = odleglosc(b, p.b);
    const bool bZPamieci = p.iWersja == g_iWersjaWzoru && (!g_bWyrazZPoziomem[iKrok] || p.i == i) && p.n == n && p.m == m && da <= ile && db <= ile - da &&
                           (p.suma.bDokladna || p.iBity == iBity);
    Wartosc suma = dokladna(wymierna(0));
    if (bZPamieci) {
        suma = p.suma;
        stan = b > p.b ? dodaj_wyrazy(iKrok, p.b + 1, b, false, i, n, m, iBity, bOstatnia, &suma)
                       : dodaj_wyrazy(iKrok, b + 1, p.b, true, i, n, m, iBity, bOstatnia, &suma);
        if (stan == LICZ_JEST)
            stan = a > p.a ? dodaj_wyrazy(iKrok, p.a, a - 1, true, i, n, m, iBity, bOstatnia, &suma)
                           : dodaj_wyrazy(iKrok, a, p.a - 1, false, i, n, m, iBity, bOstatnia, &suma);
    } else {
        stan = dodaj_wyrazy(iKrok, a, b, false, i, n, m, iBity, bOstatnia, &suma);
    }
    if (stan != LICZ_JEST)
        return stan;
    p.iWersja = g_iWersjaWzoru;
    p.i = i;
    p.n = n;
    p.m = m;
    p.a = a;
    p.b = b;
    p.iBity = iBity;
    p.suma = suma;
    *pWynik = static_cast<Wartosc&&>(suma);
    return LICZ_JEST;
}

int licz_kroki(int od, int iDo, std::uint32_t i, std::uint32_t n, std::uint32_t m, long long iK, long long iBity,
               bool bOstatnia, Wartosc* pWynik)
{
    std::vector<Wartosc> stos;
    stos.reserve(static_cast<std::size_t>(g_iGlebokosc));
    for (int k = od; k < iDo; ++k) {
        const Krok& krok = g_kroki[k];
        switch (krok.rozkaz) {
        case R_LICZBA: stos.push_back(dokladna(g_stale[krok.iStala].q)); break;
        case R_I: stos.push_back(dokladna(wymierna(static_cast<long long>(i)))); break;
        case R_N: stos.push_back(dokladna(wymierna(static_cast<long long>(n)))); break;
        case R_M: stos.push_back(dokladna(wymierna(static_cast<long long>(m)))); break;
        case R_NEG: {
            Wartosc& a = stos.back();
            if (a.bDokladna)
                a.q = przeciwna(a.q);
            else
                a.p = przeciwny(a.p);
            break;
        }
        case R_DOD:
        case R_ODE:
        case R_MNO:
        case R_DZI: {
            const Wartosc b = stos.back();
            stos.pop_back();
            Wartosc& a = stos.back();
            if (krok.rozkaz == R_DZI && ((b.bDokladna && jest_zerem(b.q.l)) || (!b.bDokladna && zawiera_zero(b.p)))) {
                if (b.bDokladna || bOstatnia)
                    return LICZ_BRAK;
                return LICZ_NIEPEWNE;
            }
            if (a.bDokladna && b.bDokladna) {
                Wymierna q = krok.rozkaz == R_DOD   ? suma(a.q, b.q)
                             : krok.rozkaz == R_ODE ? roznica(a.q, b.q)
                             : krok.rozkaz == R_MNO ? iloczyn(a.q, b.q)
                                                    : iloraz(a.q, b.q);
                a = z_wymiernej(static_cast<Wymierna&&>(q), iBity);
            } else {
                const Przedzial pa = jako_przedzial(a, iBity), pb = jako_przedzial(b, iBity);
                a = przyblizona(krok.rozkaz == R_DOD   ? suma(pa, pb, iBity)
                                : krok.rozkaz == R_ODE ? roznica(pa, pb, iBity)
                                : krok.rozkaz == R_MNO ? iloczyn(pa, pb, iBity)
                                                       : iloraz(pa, pb, iBity));
            }
            break;
        }
        case R_POT: {
            const Wartosc b = stos.back();
            stos.pop_back();
            const int stan = potega_na_szczycie(&stos.back(), b, iBity, bOstatnia);
            if (stan != LICZ_JEST)
                return stan;
            break;
        }
        case R_FLOOR:
        case R_CEIL:
        case R_ROUND: {
            Wartosc& a = stos.back();
            const auto f = [&](const Dwojkowa& d) {
                return krok.rozkaz == R_FLOOR ? podloga(d) : krok.rozkaz == R_CEIL ? sufit(d) : zaokraglenie(d);
            };
            if (a.bDokladna)
                a = dokladna(wymierna(krok.rozkaz == R_FLOOR  ? podloga(a.q)
                                      : krok.rozkaz == R_CEIL ? sufit(a.q)
                                                              : zaokraglenie(a.q),
                                      duza(1)));
            else
                a = z_calkowitych(f(a.p.dol), f(a.p.gora), iBity);
            break;
        }
        case R_MIN:
        case R_MAX: {
            const Wartosc b = stos.back();
            stos.pop_back();
            Wartosc& a = stos.back();
            const bool bMin = krok.rozkaz == R_MIN;
            if (a.bDokladna && b.bDokladna) {
                if ((porownaj(a.q, b.q) > 0) == bMin)
                    a = b;
            } else {
                const Przedzial pa = jako_przedzial(a, iBity), pb = jako_przedzial(b, iBity);
                // Apart, the one chosen is taken as it is, exact or not.
                if (porownaj(pa.gora, pb.dol) < 0) {
                    if (!bMin)
                        a = b;
                    break;
                }
                if (porownaj(pb.gora, pa.dol) < 0) {
                    if (bMin)
                        a = b;
                    break;
                }
                Przedzial p;
                const bool bDolA = (porownaj(pa.dol, pb.dol) <= 0) == bMin;
                const bool bGoraA = (porownaj(pa.gora, pb.gora) <= 0) == bMin;
                p.dol = bDolA ? pa.dol : pb.dol;
                p.gora = bGoraA ? pa.gora : pb.gora;
                a = przyblizona(p);
            }
            break;
        }
        case R_K: stos.push_back(dokladna(wymierna(iK))); break;
        case R_MNIEJ:
        case R_MNIEJ_ROWNE:
        case R_WIEKSZ:
        case R_WIEKSZ_ROWNE:
        case R_ROWNE:
        case R_ROZNE: {
            const Wartosc b = stos.back();
            stos.pop_back();
            int w = 0;
            const int stan = porownaj_w(stos.back(), b, iBity, bOstatnia, &w);
            if (stan != LICZ_JEST)
                return stan;
            stos.back() = dokladna(wymierna(porownanie(krok.rozkaz, w) ? 1 : 0));
            break;
        }
        case R_SKOK_GDY_ZERO: {
            int w = 0;
            const int stan = porownaj_w(stos.back(), dokladna(wymierna(0)), iBity, bOstatnia, &w);
            if (stan != LICZ_JEST)
                return stan;
            stos.pop_back();
            if (w == 0)
                k = krok.iStala - 1;
            break;
        }
        case R_SKOK: k = krok.iStala - 1; break;
        case R_ABS: {
            Wartosc& a = stos.back();
            if (a.bDokladna) {
                a.q.l.bUjemna = false;
            } else if (znak(a.p.gora) <= 0) {
                a.p = przeciwny(a.p);
            } else if (znak(a.p.dol) < 0) {
                const Przedzial przeciwny_a = przeciwny(a.p);
                if (porownaj(przeciwny_a.gora, a.p.gora) > 0)
                    a.p.gora = przeciwny_a.gora;
                a.p.dol = Dwojkowa{};
            }
            break;
        }
        case R_MOD: {
            // a - b floor(a/b)
            const Wartosc b = stos.back();
            stos.pop_back();
            Wartosc& a = stos.back();
            if (b.bDokladna && jest_zerem(b.q.l))
                return LICZ_BRAK;
            if (a.bDokladna && b.bDokladna) {
                const Wymierna q = wymierna(podloga(iloraz(a.q, b.q)), duza(1));
                a = z_wymiernej(roznica(a.q, iloczyn(b.q, q)), iBity);
                break;
            }
            const Przedzial pa = jako_przedzial(a, iBity), pb = jako_przedzial(b, iBity);
            if (zawiera_zero(pb))
                return bOstatnia ? LICZ_BRAK : LICZ_NIEPEWNE;
            const Przedzial q = iloraz(pa, pb, iBity);
            const Dwojkowa dol = podloga(q.dol), gora = podloga(q.gora);
            if (porownaj(dol, gora) != 0 && !bOstatnia)
                return LICZ_NIEPEWNE;
            Przedzial pq;
            pq.dol = pq.gora = dol;
            a = przyblizona(roznica(pa, iloczyn(pb, pq, iBity), iBity));
            break;
        }
        case R_SQRT: {
            const int stan = potega_na_szczycie(&stos.back(), dokladna(wymierna(duza(1), duza(2))), iBity, bOstatnia);
            if (stan != LICZ_JEST)
                return stan;
            break;
        }
        case R_LN: {
            Wartosc& a = stos.back();
            if (a.bDokladna && porownaj(a.q, wymierna(1)) == 0) {
                a = dokladna(wymierna(0));
                break;
            }
            Przedzial L;
            const int stan = ln_w(a, iBity, bOstatnia, &L);
            if (stan != LICZ_JEST)
                return stan;
            a = przyblizona(L);
            break;
        }
        case R_LOG: {
            const Wartosc b = stos.back();
            stos.pop_back();
            Wartosc& a = stos.back();
            if ((a.bDokladna && znak(dwojkowa(a.q.l)) <= 0) || (b.bDokladna && znak(dwojkowa(b.q.l)) <= 0) ||
                (b.bDokladna && porownaj(b.q, wymierna(1)) == 0))
                return LICZ_BRAK;
            if (a.bDokladna && porownaj(a.q, wymierna(1)) == 0) {
                a = dokladna(wymierna(0));
                break;
            }
            Wymierna q;
            if (a.bDokladna && b.bDokladna && log_dokladny(a.q, b.q, &q)) {
                a = dokladna(q);
                break;
            }
            Przedzial La, Lb;
            int stan = ln_w(a, iBity, bOstatnia, &La);
            if (stan == LICZ_JEST)
                stan = ln_w(b, iBity, bOstatnia, &Lb);
            if (stan == LICZ_JEST && zawiera_zero(Lb))
                stan = bOstatnia ? LICZ_BRAK : LICZ_NIEPEWNE;
            if (stan != LICZ_JEST)
                return stan;
            a = przyblizona(iloraz(La, Lb, iBity));
            break;
        }
        case R_EXP: {
            Wartosc& a = stos.back();
            if (a.bDokladna && jest_zerem(a.q.l)) {
                a = dokladna(wymierna(1));
                break;
            }
            Przedzial w;
            const int stan = wykladnicza(a.bDokladna ? przedzial(a.q, iBity + 64) : a.p, iBity, &w);
            if (stan <= 0)
                return stan == 0 ? LICZ_OGROMNA : LICZ_WIECEJ_BITOW;
            a = przyblizona(w);
            break;
        }
        case R_SUMA: {
            const Wartosc b = stos.back();
            stos.pop_back();
            Wartosc w;
            const int stan = suma_w(k, stos.back(), b, i, n, m, iBity, bOstatnia, &w);
            if (stan != LICZ_JEST)
                return stan;
            stos.back() = static_cast<Wartosc&&>(w);
            k = krok.iStala - 1;
            break;
        }
        case R_JESLI: break; // read into jumps, never a step
        }
        // A value past 2^2^56 in size is no number any table comes back from.
        if (!stos.empty() && !stos.back().bDokladna && za_duzy(stos.back().p))
            return LICZ_OGROMNA;
    }
    *pWynik = static_cast<Wartosc&&>(stos.back());
    return LICZ_JEST;
}

int licz_dokladnie(std::uint32_t i, std::uint32_t n, std::uint32_t m, long long iBity, bool bOstatnia,
                   Wartosc* pWynik)
{
    return licz_kroki(0, g_iKrokow, i, n, m, 0, iBity, bOstatnia, pWynik);
}

void do_wyniku(const Duza& d, long long* pWartosc, int* pbPoza)
{
    if (do_int64(d, pWartosc)) {
        *pbPoza = 0;
        return;
    }
    *pbPoza = 1;
    *pWartosc = d.bUjemna ? -0x7FFFFFFFFFFFFFFFLL - 1 : 0x7FFFFFFFFFFFFFFFLL;
}

// The same for an integer as a binary fraction, a rounded bound.
void do_wyniku(const Dwojkowa& d, long long* pWartosc, int* pbPoza)
{
    if (do_int64(d, pWartosc)) {
        *pbPoza = 0;
        return;
    }
    *pbPoza = 1;
    *pWartosc = znak(d) < 0 ? -0x7FFFFFFFFFFFFFFFLL - 1 : 0x7FFFFFFFFFFFFFFFLL;
}

} // namespace

int wartosc_dokladna(std::uint32_t i, std::uint32_t n, std::uint32_t m, long long* pWartosc, int* pbPoza)
{
    for (int r = 0; r < ILE_PRECYZJI; ++r) {
        const bool bOstatnia = r >= PIERWSZA_ROZSTRZYGAJACA;
        Wartosc w;
        const int stan = licz_dokladnie(i, n, m, PRECYZJE[r], bOstatnia, &w);
        if (stan == LICZ_BRAK)
            return WARTOSC_BRAK;
        if (stan == LICZ_OGROMNA)
            return WARTOSC_OGROMNA;
        if (stan != LICZ_JEST)
            continue;
        if (w.bDokladna) {
            do_wyniku(zaokraglenie(w.q), pWartosc, pbPoza);
            return WARTOSC_JEST;
        }
        long long vDol = 0, vGora = 0;
        int bPozaDol = 0, bPozaGora = 0;
        do_wyniku(zaokraglenie(w.p.dol), &vDol, &bPozaDol);
        do_wyniku(zaokraglenie(w.p.gora), &vGora, &bPozaGora);
        // Both bounds the same integer, or past 64 bits on the same side.
        bool bRozstrzygniete = vDol == vGora && bPozaDol == bPozaGora;
        if (!bRozstrzygniete && bOstatnia && !bPozaDol && !bPozaGora) {
            // The width, rounded up: narrow, the value is this near to a half.
            Przedzial dol, gora;
            dol.dol = dol.gora = w.p.dol;
            gora.dol = gora.gora = w.p.gora;
            Dwojkowa waski;
            waski.mantysa = duza(1);
            waski.wykladnik = WYKLADNIK_WASKIEGO;
            bRozstrzygniete = porownaj(roznica(gora, dol, 64).gora, waski) <= 0;
        }
        if (bRozstrzygniete) {
            *pWartosc = vDol;
            *pbPoza = bPozaDol;
            return WARTOSC_JEST;
        }
    }
    // Wide at the most bits: no bound is taken for a value it may be far from.
    return WARTOSC_NIEOBLICZALNA;
}
