// A level of the curve worked out exactly: fractions of any size while they
// stay small enough to be quick, intervals around the value past that and
// for fractional powers, at ever more bits until the rounding is certain.
#include "wzor.h"

namespace {

// A fraction larger than this many bits becomes an interval.
const long long NAJWIECEJ_BITOW_DOKLADNIE = 4096;
// The bits an interval keeps, round after round, until the rounding is certain.
const long long PRECYZJE[] = {64, 256, 1024};
const int ILE_PRECYZJI = sizeof PRECYZJE / sizeof PRECYZJE[0];

struct Wartosc {
    bool bDokladna;
    Wymierna q;
    Przedzial p;
};

enum { LICZ_JEST, LICZ_BRAK, LICZ_NIEPEWNE, LICZ_OGROMNA };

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
    if (!potega_rzeczywista(a, b, iBity, &p))
        return LICZ_OGROMNA;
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
    // An exponent known only within an interval.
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

int licz_dokladnie(std::uint32_t i, std::uint32_t n, std::uint32_t m, long long iBity, bool bOstatnia,
                   Wartosc* pWynik)
{
    std::vector<Wartosc> stos;
    stos.reserve(static_cast<std::size_t>(g_iGlebokosc));
    for (int k = 0; k < g_iKrokow; ++k) {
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
            Wartosc w;
            int stan = potega_w(stos.back(), b, iBity, &w);
            if (stan == LICZ_NIEPEWNE && bOstatnia)
                stan = LICZ_BRAK;
            if (stan != LICZ_JEST)
                return stan;
            stos.back() = static_cast<Wartosc&&>(w);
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
        }
        // A value past 2^2^56 in size is no number any table comes back from.
        if (!stos.back().bDokladna && za_duzy(stos.back().p))
            return LICZ_OGROMNA;
    }
    *pWynik = static_cast<Wartosc&&>(stos.back());
    return LICZ_JEST;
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

} // namespace

int wartosc_dokladna(std::uint32_t i, std::uint32_t n, std::uint32_t m, long long* pWartosc, int* pbPoza)
{
    for (int r = 0; r < ILE_PRECYZJI; ++r) {
        const bool bOstatnia = r == ILE_PRECYZJI - 1;
        Wartosc w;
        const int stan = licz_dokladnie(i, n, m, PRECYZJE[r], bOstatnia, &w);
        if (stan == LICZ_BRAK)
            return WARTOSC_BRAK;
        if (stan == LICZ_OGROMNA)
            return WARTOSC_OGROMNA;
        if (stan == LICZ_NIEPEWNE)
            continue;
        if (w.bDokladna) {
            do_wyniku(zaokraglenie(w.q), pWartosc, pbPoza);
            return WARTOSC_JEST;
        }
        const Dwojkowa dol = zaokraglenie(w.p.dol), gora = zaokraglenie(w.p.gora);
        if (porownaj(dol, gora) == 0 || bOstatnia) {
            // At the last precision the value is within 2^-1000 or so of a
            // half: the lower bound's rounding is taken, the same everywhere.
            long long v = 0;
            if (do_int64(dol, &v)) {
                *pWartosc = v;
                *pbPoza = 0;
            } else {
                *pbPoza = 1;
                *pWartosc = znak(dol) < 0 ? -0x7FFFFFFFFFFFFFFFLL - 1 : 0x7FFFFFFFFFFFFFFFLL;
            }
            return WARTOSC_JEST;
        }
    }
    return WARTOSC_BRAK; // not reached: the last round always decides
}
