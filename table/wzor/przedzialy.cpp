// Binary fractions and intervals of them, rounded outward at every step so
// that the true value is always inside, with the bounds of logarithms and
// exponentials worked out in fixed point with a counted error. See liczby.h.
#include "liczby.h"

int znak(const Dwojkowa& a)
{
    return jest_zerem(a.mantysa) ? 0 : a.mantysa.bUjemna ? -1 : 1;
}

int porownaj(const Dwojkowa& a, const Dwojkowa& b)
{
    const int za = znak(a), zb = znak(b);
    if (za != zb || za == 0)
        return za < zb ? -1 : za > zb ? 1 : 0;
    // The same sign: the one whose top bit stands higher is larger in size.
    const long long ga = bity(a.mantysa) + a.wykladnik, gb = bity(b.mantysa) + b.wykladnik;
    if (ga != gb)
        return (ga < gb) == (za > 0) ? -1 : 1;
    // The same top: align the mantissas, which then differ by little in size.
    if (a.wykladnik >= b.wykladnik)
        return porownaj(przesun(a.mantysa, a.wykladnik - b.wykladnik), b.mantysa);
    return porownaj(a.mantysa, przesun(b.mantysa, b.wykladnik - a.wykladnik));
}

Dwojkowa zaokraglona(Dwojkowa a, long long iBity, int iKierunek)
{
    const long long b = bity(a.mantysa);
    if (b != 0 && b + a.wykladnik < -NAJWIEKSZY_WYKLADNIK) {
        // Below 2^-2^56 in size: the bound on the rounding's side is that
        // power of two, on the other 0, so that no exponent runs away.
        const bool bNaZewnatrz = (znak(a) > 0) == (iKierunek == W_GORE);
        Dwojkowa w;
        if (bNaZewnatrz) {
            w.mantysa = duza(znak(a));
            w.wykladnik = -NAJWIEKSZY_WYKLADNIK;
        }
        return w;
    }
    if (b <= iBity)
        return a;
    const long long s = b - iBity;
    if (iKierunek == W_DOL) {
        a.mantysa = przesun(a.mantysa, -s);
    } else {
        a.mantysa = przeciwna(przesun(przeciwna(a.mantysa), -s));
    }
    a.wykladnik += s;
    return a;
}

Dwojkowa dwojkowa(const Duza& a)
{
    Dwojkowa d;
    d.mantysa = a;
    return d;
}

Dwojkowa dwojkowa(const Wymierna& q, long long iBity, int iKierunek)
{
    Dwojkowa d;
    if (jest_calkowita(q)) {
        d.mantysa = q.l;
        return zaokraglona(d, iBity, iKierunek);
    }
    // floor(l × 2^s / m) has about iBity + 1 bits.
    const long long s = iBity + 1 + bity(q.m) - bity(q.l);
    Duza l = q.l, m = q.m;
    if (s >= 0)
        l = przesun(l, s);
    else
        m = przesun(m, -s);
    Duza iloraz = podloga_ilorazu(l, m);
    if (iKierunek == W_GORE)
        iloraz = suma(iloraz, duza(1)); // not whole: q is no binary fraction
    d.mantysa = iloraz;
    d.wykladnik = -s;
    return zaokraglona(d, iBity, iKierunek);
}

Dwojkowa podloga(const Dwojkowa& a)
{
    if (a.wykladnik >= 0)
        return a;
    Dwojkowa d;
    d.mantysa = przesun(a.mantysa, a.wykladnik);
    return d;
}

Dwojkowa sufit(const Dwojkowa& a)
{
    Dwojkowa m = a;
    m.mantysa = przeciwna(m.mantysa);
    Dwojkowa d = podloga(m);
    d.mantysa = przeciwna(d.mantysa);
    return d;
}

Dwojkowa zaokraglenie(const Dwojkowa& a)
{
    if (a.wykladnik >= 0)
        return a;
    if (bity(a.mantysa) + a.wykladnik < 0)
        return Dwojkowa{}; // below 1/2 in size
    Dwojkowa modul = a;
    modul.mantysa.bUjemna = false;
    // |a| + 1/2, exact: a's exponent is below 0.
    modul.mantysa = suma(modul.mantysa, przesun(duza(1), -1 - a.wykladnik));
    Dwojkowa d = podloga(modul);
    d.mantysa.bUjemna = a.mantysa.bUjemna && !jest_zerem(d.mantysa);
    return d;
}

int do_int64(const Dwojkowa& a, long long* pWynik)
{
    if (jest_zerem(a.mantysa)) {
        *pWynik = 0;
        return 1;
    }
    if (a.wykladnik < 0 || bity(a.mantysa) + a.wykladnik > 64)
        return 0;
    return do_int64(przesun(a.mantysa, a.wykladnik), pWynik);
}

Wymierna wymierna(const Dwojkowa& a)
{
    if (a.wykladnik >= 0)
        return wymierna(przesun(a.mantysa, a.wykladnik), duza(1));
    return wymierna(a.mantysa, przesun(duza(1), -a.wykladnik));
}

namespace {

Dwojkowa przeciwna(Dwojkowa a)
{
    a.mantysa = przeciwna(a.mantysa);
    return a;
}

// The exact a + b, then rounded; a summand far below the other's last kept
// bit is replaced by a bound of it on the side the rounding goes, so no
// shift grows with the gap between their exponents.
Dwojkowa dodaj(const Dwojkowa& a, const Dwojkowa& b, long long iBity, int iKierunek)
{
    if (znak(a) == 0)
        return zaokraglona(b, iBity, iKierunek);
    if (znak(b) == 0)
        return zaokraglona(a, iBity, iKierunek);
    const long long ga = bity(a.mantysa) + a.wykladnik, gb = bity(b.mantysa) + b.wykladnik;
    const Dwojkowa& d = ga >= gb ? a : b;
    Dwojkowa m = ga >= gb ? b : a;
    const long long granica = (ga >= gb ? ga : gb) - iBity - 4;
    if ((ga >= gb ? gb : ga) <= granica && d.wykladnik > granica) {
        // |m| < 2^granica: toward the rounding's side it is at most 2^granica, else at least 0.
        if ((znak(m) > 0) == (iKierunek == W_GORE)) {
            m.mantysa = duza(znak(m));
            m.wykladnik = granica;
        } else {
            return zaokraglona(d, iBity, iKierunek);
        }
    }
    Dwojkowa w;
    if (d.wykladnik >= m.wykladnik) {
        w.mantysa = suma(przesun(d.mantysa, d.wykladnik - m.wykladnik), m.mantysa);
        w.wykladnik = m.wykladnik;
    } else {
        w.mantysa = suma(d.mantysa, przesun(m.mantysa, m.wykladnik - d.wykladnik));
        w.wykladnik = d.wykladnik;
    }
    return zaokraglona(w, iBity, iKierunek);
}

Dwojkowa pomnoz(const Dwojkowa& a, const Dwojkowa& b)
{
    Dwojkowa w;
    w.mantysa = iloczyn(a.mantysa, b.mantysa);
    w.wykladnik = jest_zerem(w.mantysa) ? 0 : a.wykladnik + b.wykladnik;
    return w;
}

// 1 / a for a not 0, rounded.
Dwojkowa odwrotnosc(const Dwojkowa& a, long long iBity, int iKierunek)
{
    const long long s = iBity + 2 + bity(a.mantysa);
    Duza licznik = przesun(duza(1), s);
    Duza q, r;
    podziel(licznik, a.mantysa, &q, &r);
    // q is truncated toward zero; the true quotient lies beyond it, away from zero.
    if (!jest_zerem(r)) {
        if (a.mantysa.bUjemna && iKierunek == W_DOL)
            q = roznica(q, duza(1));
        else if (!a.mantysa.bUjemna && iKierunek == W_GORE)
            q = suma(q, duza(1));
    }
    Dwojkowa w;
    w.mantysa = q;
    w.wykladnik = -s - a.wykladnik;
    return zaokraglona(w, iBity, iKierunek);
}

const Dwojkowa& mniejsza(const Dwojkowa& a, const Dwojkowa& b)
{
    return porownaj(a, b) <= 0 ? a : b;
}

const Dwojkowa& wieksza(const Dwojkowa& a, const Dwojkowa& b)
{
    return porownaj(a, b) >= 0 ? a : b;
}

// a / 2^k, truncated toward zero: a series' terms then reach 0 from either side.
Duza obetnij_bity(Duza a, long long k)
{
    const bool bUjemna = a.bUjemna;
    a.bUjemna = false;
    a = przesun(a, -k);
    return bUjemna ? przeciwna(a) : a;
}

// ln 2 × 2^W, less than an error of 1, as floor and floor + 1 bound it.
// Worked out once a precision by the same series as any logarithm.
Duza atanh_stale(const Duza& T, const Duza& T2, long long W, long long* pBlad);

Duza ln2_liczone(long long W, long long* pBlad);

// ln 2 at a precision, worked out once: every logarithm and exponential of
// a level needs it, at the few precisions the rounds use.
Duza ln2_stale(long long W, long long* pBlad)
{
    struct Zapamietana {
        long long W, blad;
        Duza wartosc;
    };
    static std::vector<Zapamietana> pamiec;
    for (const Zapamietana& z : pamiec)
        if (z.W == W) {
            *pBlad = z.blad;
            return z.wartosc;
        }
    Zapamietana z;
    z.W = W;
    z.wartosc = ln2_liczone(W, &z.blad);
    if (pamiec.size() < 64)
        pamiec.push_back(z);
    *pBlad = z.blad;
    return z.wartosc;
}

Duza ln2_liczone(long long W, long long* pBlad)
{
    // ln 2 = 2 atanh(1/3).
    const Duza T = podloga_ilorazu(przesun(duza(1), W), duza(3));
    const Duza T2 = przesun(iloczyn(T, T), -W);
    long long blad = 0;
    const Duza S = atanh_stale(T, T2, W, &blad);
    *pBlad = 2 * blad + 2;
    return przesun(S, 1);
}

// 2^W × atanh(t), with T = t × 2^W known within 2 and T2 = t² × 2^W within
// 3, for |t| <= 1/3: the series t + t³/3 + t⁵/5 + ... while its terms count.
// Each term's error stays below 4 (the powers' errors shrink by t² per
// step), and what is left of the series past the last term is below 1.
Duza atanh_stale(const Duza& T, const Duza& T2, long long W, long long* pBlad)
{
    Duza S = T, P = T;
    long long iTerminy = 1;
    for (long long j = 1; !jest_zerem(P); ++j) {
        P = obetnij_bity(iloczyn(P, T2), W);
        Duza q, r;
        podziel(P, duza(2 * j + 1), &q, &r);
        S = suma(S, q);
        ++iTerminy;
    }
    *pBlad = 4 * iTerminy + 4;
    return S;
}

// ln a × 2^W within *pBlad, for a binary fraction a > 0.
Duza ln_stale(const Dwojkowa& a, long long W, long long* pBlad)
{
    // a = f × 2^k, f in [1, 2); then f is taken to [2/3, 4/3) by one step of
    // k, so that t = (f - 1) / (f + 1) is at most 1/5 in size.
    const long long b = bity(a.mantysa);
    long long k = b - 1 + a.wykladnik;
    Duza F = przesun(a.mantysa, W - (b - 1)); // f × 2^W, floored
    const Duza jeden = przesun(duza(1), W);
    if (porownaj(przesun(F, 2), iloczyn(jeden, duza(5))) > 0) { // f > 5/4: take f / 2
        F = przesun(F, -1);
        ++k;
    }
    const Duza T = podloga_ilorazu(przesun(roznica(F, jeden), W), suma(F, jeden));
    const Duza T2 = przesun(iloczyn(T, T), -W);
    long long bladS = 0;
    const Duza S = atanh_stale(T, T2, W, &bladS);
    Duza wynik = przesun(S, 1);
    long long blad = 2 * bladS + 4;
    if (k != 0) {
        const long long dodatkowe = 68; // past any k, and the same as exp_stale's, so ln 2 is worked out once
        long long bladL2 = 0;
        const Duza L2 = ln2_stale(W + dodatkowe, &bladL2);
        wynik = suma(wynik, przesun(iloczyn(L2, duza(k)), -dodatkowe));
        blad += bladL2 + 2;
    }
    *pBlad = blad;
    return wynik;
}

// e^z × 2^W within *pBlad as the mantissa of a binary fraction with exponent
// *pWykladnik - W, for |z| < 2^50.
Duza exp_stale(const Dwojkowa& z, long long W, long long* pWykladnik, long long* pBlad)
{
    const Duza Z = przesun(z.mantysa, z.wykladnik + W); // floored: within 1
    const long long dodatkowe = 68;
    long long bladL2 = 0;
    const Duza L2 = ln2_stale(W + dodatkowe, &bladL2);
    // z = q ln 2 + r, r near [0, ln 2).
    const Duza q = podloga_ilorazu(przesun(Z, dodatkowe), L2);
    long long iq = 0;
    do_int64(q, &iq);
    const Duza R = roznica(Z, przesun(iloczyn(q, L2), -dodatkowe)); // within 3
    // e^r = 1 + r + r²/2 + ...: each term within 4 of r^j / j!, r in (-0.1, 0.8).
    const Duza jeden = przesun(duza(1), W);
    Duza S = jeden, P = jeden;
    long long iTerminy = 1;
    for (long long j = 1; !jest_zerem(P); ++j) {
        Duza iq2, r;
        podziel(obetnij_bity(iloczyn(P, R), W), duza(j), &iq2, &r);
        P = iq2;
        S = suma(S, P);
        ++iTerminy;
    }
    // The terms' errors, the tail past the last (a term below 5 and those
    // after it, each less than 0.8 of the one before), and R's error of 3
    // carried by e^r < 2.3.
    *pBlad = 6 * iTerminy + 40;
    *pWykladnik = iq;
    return S;
}

Dwojkowa z_stalej(const Duza& V, long long iBlad, long long W, long long iWykladnik, int iKierunek, long long iBity)
{
    Dwojkowa d;
    d.mantysa = iKierunek == W_DOL ? roznica(V, duza(iBlad)) : suma(V, duza(iBlad));
    d.wykladnik = iWykladnik - W;
    return zaokraglona(d, iBity, iKierunek);
}

const long long NAJWIEKSZY_WYKLADNIK_EXP = 50;

} // namespace

Przedzial przedzial(const Wymierna& q, long long iBity)
{
    Przedzial p;
    p.dol = dwojkowa(q, iBity, W_DOL);
    p.gora = dwojkowa(q, iBity, W_GORE);
    return p;
}

Przedzial suma(const Przedzial& a, const Przedzial& b, long long iBity)
{
    Przedzial p;
    p.dol = dodaj(a.dol, b.dol, iBity, W_DOL);
    p.gora = dodaj(a.gora, b.gora, iBity, W_GORE);
    return p;
}

Przedzial przeciwny(const Przedzial& a)
{
    Przedzial p;
    p.dol = przeciwna(a.gora);
    p.gora = przeciwna(a.dol);
    return p;
}

Przedzial roznica(const Przedzial& a, const Przedzial& b, long long iBity)
{
    return suma(a, przeciwny(b), iBity);
}

Przedzial iloczyn(const Przedzial& a, const Przedzial& b, long long iBity)
{
    const Dwojkowa p1 = pomnoz(a.dol, b.dol), p2 = pomnoz(a.dol, b.gora), p3 = pomnoz(a.gora, b.dol),
                   p4 = pomnoz(a.gora, b.gora);
    Przedzial p;
    p.dol = zaokraglona(mniejsza(mniejsza(p1, p2), mniejsza(p3, p4)), iBity, W_DOL);
    p.gora = zaokraglona(wieksza(wieksza(p1, p2), wieksza(p3, p4)), iBity, W_GORE);
    return p;
}

bool za_duzy(const Przedzial& a)
{
    for (const Dwojkowa* d : {&a.dol, &a.gora})
        if (znak(*d) != 0 && bity(d->mantysa) + d->wykladnik > NAJWIEKSZY_WYKLADNIK)
            return true;
    return false;
}

bool zawiera_zero(const Przedzial& a)
{
    return znak(a.dol) <= 0 && znak(a.gora) >= 0;
}

Przedzial iloraz(const Przedzial& a, const Przedzial& b, long long iBity)
{
    Przedzial odwrotny;
    odwrotny.dol = odwrotnosc(b.gora, iBity + 4, W_DOL);
    odwrotny.gora = odwrotnosc(b.dol, iBity + 4, W_GORE);
    return iloczyn(a, odwrotny, iBity);
}

Przedzial potega(const Przedzial& a, unsigned long long k, long long iBity)
{
    // Each bound is a power of a bound, taken the way the power grows: an even
    // power of an interval around 0 starts at 0.
    Przedzial w;
    w.dol.mantysa = w.gora.mantysa = duza(1);
    if (k == 0)
        return w;
    Przedzial p = a;
    const bool bParzysta = (k & 1u) == 0;
    if (bParzysta && zawiera_zero(a)) {
        const Dwojkowa d = przeciwna(a.dol);
        p.dol = Dwojkowa{};
        p.gora = porownaj(d, a.gora) > 0 ? d : a.gora;
    } else if (bParzysta && znak(a.gora) < 0) {
        p = przeciwny(a);
    }
    // Square and multiply, with the product of intervals doing the rounding.
    while (k != 0) {
        if (k & 1u)
            w = iloczyn(w, p, iBity);
        k >>= 1;
        if (k != 0) {
            p = iloczyn(p, p, iBity);
            if (znak(p.dol) < 0) // a square is never below 0
                p.dol = Dwojkowa{};
            if (za_duzy(p) || za_duzy(w))
                return za_duzy(w) ? w : p; // the caller tells it is too large; squaring on would overflow the exponent
        }
    }
    return w;
}

Przedzial logarytm(const Przedzial& a, long long W)
{
    long long blad = 0;
    Przedzial L;
    Duza V = ln_stale(a.dol, W, &blad);
    L.dol = z_stalej(V, blad, W, 0, W_DOL, W);
    // A value known exactly (the level itself, say) has one logarithm.
    if (porownaj(a.dol, a.gora) != 0)
        V = ln_stale(a.gora, W, &blad);
    L.gora = z_stalej(V, blad, W, 0, W_GORE, W);
    return L;
}

int wykladnicza(const Przedzial& Z, long long iBity, Przedzial* pWynik)
{
    const long long We = iBity + 16;
    long long wyk = 0, blad = 0;
    // Past 2^50 in size: e^z up there is no number a table can come back
    // from, and down there it is 0 but for less than 2^-(2^49).
    const auto za_duzy = [](const Dwojkowa& z) {
        return znak(z) != 0 && bity(z.mantysa) + z.wykladnik > NAJWIEKSZY_WYKLADNIK_EXP;
    };
    if (za_duzy(Z.gora) && znak(Z.gora) > 0)
        // Past it for certain where the lower bound is past it too; else the
        // exponent is only known too roughly (10^40 × ln(1 + 10^-40) at 64
        // bits), and more bits may bring it down.
        return za_duzy(Z.dol) && znak(Z.dol) > 0 ? 0 : -1;
    Duza V;
    if (za_duzy(Z.dol)) {
        pWynik->dol = Dwojkowa{};
    } else {
        V = exp_stale(Z.dol, We, &wyk, &blad);
        pWynik->dol = z_stalej(V, blad, We, wyk, W_DOL, iBity);
        if (znak(pWynik->dol) < 0)
            pWynik->dol = Dwojkowa{};
    }
    if (za_duzy(Z.gora)) {
        pWynik->gora.mantysa = duza(1);
        pWynik->gora.wykladnik = -(1LL << (NAJWIEKSZY_WYKLADNIK_EXP - 1));
    } else {
        V = exp_stale(Z.gora, We, &wyk, &blad);
        pWynik->gora = z_stalej(V, blad, We, wyk, W_GORE, iBity);
    }
    return 1;
}

int potega_rzeczywista(const Przedzial& a, const Przedzial& b, long long iBity, Przedzial* pWynik)
{
    // e^(b ln a): ln and e^ rise, so the bounds come from the bounds. The
    // exponent's error becomes the result's relative error, so it is worked
    // out with 64 bits more than the result keeps.
    const long long W = iBity + 64;
    return wykladnicza(iloczyn(b, logarytm(a, W), W), iBity, pWynik);
}
