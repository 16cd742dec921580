// The curve's formula: read once into steps for a stack, then worked out at
// each level. A level is first tried in 64-bit fractions, which hold every
// value of the usual formulas exactly; where they overflow, or a fractional
// power needs more than a fraction, it is worked out again in exact
// fractions of any size and in intervals that hold the value, at ever more
// bits until the rounding is certain. A formula that is a polynomial of the
// level, once n and m are known, goes further still: its integer
// coefficients are evaluated by Horner's rule, as fast as a built-in speed.
#include "krzywa.h"
#include "liczby.h"
#include "szybkosci.h"

#include <cstring>

namespace {

// Parses a formula by recursive descent into postfix steps and runs those steps in three ways: in
// 64-bit fractions (licz_male), in exact fractions and intervals (licz_dokladnie), and on whole
// polynomials (jako_wielomian). ustaw_krzywa has to succeed before a value is asked for.
// wartosc_krzywej then takes the prepared Horner form where there is one, else licz_male, else
// wartosc_dokladna at rising precision. The steps, the numbers and the prepared polynomial are
// shared state of the file, and even asking for a value rewrites the polynomial when n or m
// differs from the last call.
enum Rozkaz : unsigned char {
    R_LICZBA, R_I, R_N, R_M, R_NEG, R_DOD, R_ODE, R_MNO, R_DZI, R_POT, R_FLOOR, R_CEIL, R_ROUND, R_MIN, R_MAX,
};

struct Krok {
    Rozkaz rozkaz;
    unsigned short iStala; // R_LICZBA: the number's row in g_stale
};

// A number of the formula exactly, and in 64 bits where it fits there.
struct Stala {
    Wymierna q;
    // Where this is false, l and m must not be read; licz_male gives up as soon as it meets such a
    // number.
    bool bMala;
    long long l, m;
};

// The formula set last: its text, its steps, its numbers, and whether it
// names the level at all.
char g_szTekst[NAJDLUZSZY_WZOR * 4 + 1];
// Postfix order: operands come before their operator, so i*2+1 is R_I, R_LICZBA, R_MNO, R_LICZBA,
// R_DOD.
Krok g_kroki[NAJDLUZSZY_WZOR];
int g_iKrokow;
std::vector<Stala> g_stale;
// Set only at the very end of a successful ustaw_krzywa. After a refused formula g_szTekst still
// holds the earlier text, so this flag has to be asked first.
bool g_bJest;
bool g_bZPoziomem;
int g_iGlebokosc; // the most values on the stack at once

// ---------------------------------------------------------------------------
// Reading.

struct Czytanie {
    const char* p;
    std::size_t dlugosc;
    std::size_t k;
    // Counts open calls of wyrazenie and jednoargumentowe together, which bounds the recursion.
    // Each pair of parentheses costs two: ((i)) reaches 6.
    int iZagniezdzenie;
    int iBlad;
    std::size_t iMiejsceBledu;
    // The stack depth the steps so far would leave, and the greatest depth seen; the latter
    // becomes g_iGlebokosc.
    int iStos, iNajwyzej;
};

// Only the first error is kept. The callers return through several levels after it, and whatever
// they might still report would hide the place where reading really stopped.
void blad(Czytanie* c, int iBlad, std::size_t iMiejsce)
{
    if (c->iBlad == WZOR_DOBRY) {
        c->iBlad = iBlad;
        c->iMiejsceBledu = iMiejsce;
    }
}

// Only the space is skipped. A tab or a line break is met as a character no formula can hold and
// ends in WZOR_NIEZNANY_ZNAK.
void pomin_spacje(Czytanie* c)
{
    while (c->k < c->dlugosc && c->p[c->k] == ' ')
        ++c->k;
}

bool cyfra(char z)
{
    return z >= '0' && z <= '9';
}

// The underscore counts as a letter, so a name such as a_b is read whole and refused as one
// unknown name.
bool litera(char z)
{
    return (z >= 'a' && z <= 'z') || (z >= 'A' && z <= 'Z') || z == '_';
}

// A character that can stand in a formula somewhere.
bool znak_wzoru(char z)
{
    // strchr also finds the terminating zero of its own set, so a zero byte in the text has to be
    // ruled out first or it would pass as a formula's character.
    return cyfra(z) || litera(z) || z == ' ' || (z != '\0' && std::strchr("+-*/^().,", z) != nullptr);
}

// iZmiana is what the step does to the stack depth: 1 for a value, 0 for a step with one operand,
// -1 for one with two. For i*2+1 the depth goes 1, 2, 1, 2, 1, so iNajwyzej ends at 2.
void dodaj_krok(Czytanie* c, Rozkaz r, int iZmiana, unsigned short iStala = 0)
{
    // Each step comes from at least one character of its own and ustaw_krzywa limits the
    // characters, but the array's bound is kept here without relying on that.
    if (g_iKrokow >= NAJDLUZSZY_WZOR) {
        blad(c, WZOR_ZA_DLUGI, c->k);
        return;
    }
    g_kroki[g_iKrokow++] = Krok{r, iStala};
    c->iStos += iZmiana;
    if (c->iStos > c->iNajwyzej)
        c->iNajwyzej = c->iStos;
}

void wyrazenie(Czytanie* c);

// Reads decimals exactly, with no floating point: every digit after the point also multiplies the
// denominator by ten, so 12.5 leaves l = 125 and m = 10. A digit must follow the point, so "5." is
// refused, and ".5" never gets here because podstawa calls this only on a digit.
void liczba(Czytanie* c)
{
    Duza l = duza(0), m = duza(1);
    while (c->k < c->dlugosc && cyfra(c->p[c->k])) {
        l = suma(iloczyn(l, duza(10)), duza(c->p[c->k] - '0'));
        ++c->k;
    }
    if (c->k < c->dlugosc && c->p[c->k] == '.') {
        ++c->k;
        if (c->k >= c->dlugosc || !cyfra(c->p[c->k])) {
            blad(c, WZOR_ZLA_LICZBA, c->k);
            return;
        }
        while (c->k < c->dlugosc && cyfra(c->p[c->k])) {
            l = suma(iloczyn(l, duza(10)), duza(c->p[c->k] - '0'));
            m = iloczyn(m, duza(10));
            ++c->k;
        }
    }
    Stala s;
    s.q = wymierna(l, m);
    s.bMala = do_int64(s.q.l, &s.l) && do_int64(s.q.m, &s.m);
    g_stale.push_back(s);
    dodaj_krok(c, R_LICZBA, 1, static_cast<unsigned short>(g_stale.size() - 1));
}

struct Funkcja {
    const char* szNazwa;
    Rozkaz rozkaz;
    int iArgumentow;
};

const Funkcja FUNKCJE[] = {
    {"i", R_I, 0}, {"n", R_N, 0}, {"m", R_M, 0}, {"floor", R_FLOOR, 1}, {"ceil", R_CEIL, 1},
    {"round", R_ROUND, 1}, {"min", R_MIN, 2}, {"max", R_MAX, 2},
};

void nazwa(Czytanie* c)
{
    const std::size_t poczatek = c->k;
    // The whole run of letters and digits is taken before the lookup; otherwise min would begin
    // with the value m.
    while (c->k < c->dlugosc && (litera(c->p[c->k]) || cyfra(c->p[c->k])))
        ++c->k;
    const Funkcja* f = nullptr;
    for (const Funkcja& kandydat : FUNKCJE)
        if (std::strlen(kandydat.szNazwa) == c->k - poczatek &&
            std::memcmp(kandydat.szNazwa, c->p + poczatek, c->k - poczatek) == 0)
            f = &kandydat;
    if (f == nullptr) {
        // The error points at the start of the name, not at c->k, which already stands behind it.
        blad(c, WZOR_NIEZNANA_NAZWA, poczatek);
        return;
    }
    if (f->iArgumentow == 0) {
        dodaj_krok(c, f->rozkaz, 1);
        return;
    }
    pomin_spacje(c);
    if (c->k >= c->dlugosc || c->p[c->k] != '(') {
        blad(c, WZOR_BRAK_NAWIASU_FUNKCJI, c->k);
        return;
    }
    ++c->k;
    wyrazenie(c);
    if (c->iBlad != WZOR_DOBRY)
        return;
    if (f->iArgumentow == 2) {
        // No spaces need skipping here: wyrazenie stops only after it has skipped them, so c->k is
        // at the next real character or at the end.
        if (c->k >= c->dlugosc || c->p[c->k] != ',') {
            blad(c, WZOR_BRAK_PRZECINKA, c->k);
            return;
        }
        ++c->k;
        wyrazenie(c);
        if (c->iBlad != WZOR_DOBRY)
            return;
    }
    // Checked before the closing parenthesis, so floor(i,2) is told it has too many arguments and
    // not that a parenthesis is missing.
    if (c->k < c->dlugosc && c->p[c->k] == ',') {
        blad(c, WZOR_ZA_WIELE_ARGUMENTOW, c->k);
        return;
    }
    if (c->k >= c->dlugosc || c->p[c->k] != ')') {
        blad(c, WZOR_BRAK_NAWIASU, c->k);
        return;
    }
    ++c->k;
    // The call takes its arguments off the stack and leaves one value: the change is 0 for floor
    // and -1 for min. The step is added after the arguments' own steps, which keeps the postfix
    // order.
    dodaj_krok(c, f->rozkaz, 1 - f->iArgumentow);
}

// A number, a name, a function's call or a formula in parentheses.
void podstawa(Czytanie* c)
{
    pomin_spacje(c);
    if (c->k >= c->dlugosc) {
        blad(c, WZOR_BRAK_WARTOSCI, c->k);
        return;
    }
    const char z = c->p[c->k];
    if (cyfra(z)) {
        liczba(c);
    } else if (litera(z)) {
        nazwa(c);
    } else if (z == '(') {
        ++c->k;
        wyrazenie(c);
        if (c->iBlad != WZOR_DOBRY)
            return;
        if (c->k >= c->dlugosc || c->p[c->k] != ')') {
            blad(c, WZOR_BRAK_NAWIASU, c->k);
            return;
        }
        ++c->k;
    } else {
        // A known character in the wrong place means a value is missing, as at the * of i+*2; a
        // character such as $ is reported as unknown.
        blad(c, znak_wzoru(z) ? WZOR_BRAK_WARTOSCI : WZOR_NIEZNANY_ZNAK, c->k);
    }
}

void jednoargumentowe(Czytanie* c);

// A power binds tighter than a minus before it and takes one after it:
// -i^2 is -(i^2), 2^-i is 2^(-i), and 2^3^2 is 2^(3^2).
void potega(Czytanie* c)
{
    podstawa(c);
    if (c->iBlad != WZOR_DOBRY)
        return;
    pomin_spacje(c);
    if (c->k < c->dlugosc && c->p[c->k] == '^') {
        ++c->k;
        // The exponent goes back through jednoargumentowe, which reads any further power before
        // this step is added: 2^3^2 becomes 2, 3, 2, R_POT, R_POT, so 3^2 is worked out first.
        jednoargumentowe(c);
        if (c->iBlad == WZOR_DOBRY)
            dodaj_krok(c, R_POT, -1);
    }
}

// Handles the minus before a value and leaves the rest to potega. R_NEG is added after what
// follows the minus, so for -i^2 the steps are R_I, R_LICZBA, R_POT, R_NEG. A run of minuses
// recurses once for each, which is why this level counts towards the nesting limit too.
void jednoargumentowe(Czytanie* c)
{
    pomin_spacje(c);
    if (++c->iZagniezdzenie > NAJGLEBSZY_WZOR) {
        blad(c, WZOR_ZA_GLEBOKI, c->k);
        return;
    }
    if (c->k < c->dlugosc && c->p[c->k] == '-') {
        ++c->k;
        jednoargumentowe(c);
        if (c->iBlad == WZOR_DOBRY)
            dodaj_krok(c, R_NEG, 0);
    } else {
        potega(c);
    }
    --c->iZagniezdzenie;
}

// Joins factors from left to right: each operator's step is added as soon as its right side is
// read, so 8/4/2 becomes 8, 4, R_DZI, 2, R_DZI and gives 1.
void skladnik(Czytanie* c)
{
    jednoargumentowe(c);
    while (c->iBlad == WZOR_DOBRY) {
        pomin_spacje(c);
        if (c->k >= c->dlugosc || (c->p[c->k] != '*' && c->p[c->k] != '/'))
            return;
        const Rozkaz r = c->p[c->k] == '*' ? R_MNO : R_DZI;
        ++c->k;
        jednoargumentowe(c);
        if (c->iBlad == WZOR_DOBRY)
            dodaj_krok(c, r, -1);
    }
}

// The entry of the grammar, called for the whole formula, for parentheses and for each argument.
// It stops at the first character that cannot continue a sum and leaves the caller to judge it.
// Sums group from the left: 10-4-3 gives 3.
void wyrazenie(Czytanie* c)
{
    if (++c->iZagniezdzenie > NAJGLEBSZY_WZOR) {
        blad(c, WZOR_ZA_GLEBOKI, c->k);
        return;
    }
    skladnik(c);
    while (c->iBlad == WZOR_DOBRY) {
        pomin_spacje(c);
        if (c->k >= c->dlugosc || (c->p[c->k] != '+' && c->p[c->k] != '-'))
            break;
        const Rozkaz r = c->p[c->k] == '+' ? R_DOD : R_ODE;
        ++c->k;
        skladnik(c);
        if (c->iBlad == WZOR_DOBRY)
            dodaj_krok(c, r, -1);
    }
    --c->iZagniezdzenie;
}

// The 1-based character (not byte) at byte k of the text.
std::size_t znak_w_tekscie(const char* p, std::size_t k)
{
    std::size_t ile = 1;
    // UTF-8 continuation bytes (10xxxxxx) are not counted. For a two-byte letter followed by +,
    // the + is at byte 2 and the result is character 2.
    for (std::size_t j = 0; j < k; ++j)
        ile += (static_cast<unsigned char>(p[j]) & 0xC0) != 0x80;
    return ile;
}

// ---------------------------------------------------------------------------
// Working out a level in 64-bit fractions. Any step that would overflow, or
// that needs more than a fraction, gives up, and the level is worked out
// again the exact way.

struct Mala {
    long long l, m; // m > 0, in lowest terms
};

// MALA_BRAK is final: the level has no value, as after a division by zero. MALA_ZA_MALO only says
// that 64 bits are not enough, and wartosc_krzywej goes on to the exact way.
enum { MALA_JEST, MALA_BRAK, MALA_ZA_MALO };

// Euclid's algorithm. With one argument zero it returns the other, so the result is nonzero
// whenever a denominator is among the arguments.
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
    // The negation is done in unsigned arithmetic, where the most negative value gives 2^63; as a
    // signed negation it would overflow.
    return v < 0 ? 0u - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
}

// Needs m > 0, which makes the divisor at least 1 and at most m, so the casts back to signed hold.
// 6/4 becomes 3/2, and 0/5 becomes 0/1. It has no way to fail; the result is there so dodaj_male
// can return it directly.
bool skroc(long long l, long long m, Mala* w)
{
    const unsigned long long d = nwd64(modul64(l), static_cast<unsigned long long>(m));
    w->l = l / static_cast<long long>(d);
    w->m = m / static_cast<long long>(d);
    return true;
}

// Cross-multiplies and then reduces: 1/6 + 1/3 gives x = 3, y = 6 and 9/18, stored as 1/2.
// licz_male passes the same object as a and w, so w is written only after the operands have been
// read. After a false result w is not to be used.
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
    // Each divisor is taken across the two fractions. For 4/9 * 3/8, d1 = 4 and d2 = 3 leave 1/3 *
    // 1/2 = 1/6, where the plain products would be 12 and 72. The reduced parts go into locals
    // first because w may be a or b itself.
    const long long d2 = static_cast<long long>(nwd64(modul64(b.l), static_cast<unsigned long long>(a.m)));
    const long long al = d1 ? a.l / d1 : a.l, bm = d1 ? b.m / d1 : b.m;
    const long long bl = d2 ? b.l / d2 : b.l, am = d2 ? a.m / d2 : a.m;
    if (__builtin_mul_overflow(al, bl, &w->l) || __builtin_mul_overflow(am, bm, &w->m))
        return false;
    if (w->l == 0)
        w->m = 1;
    return true;
}

// The sign moves to the numerator to keep the denominator positive: -2/3 becomes -3/2. The most
// negative numerator has no positive counterpart in 64 bits and is refused. A zero must be
// excluded by the caller, as potega_mala and R_DZI do.
bool odwroc_mala(const Mala& a, Mala* w)
{
    if (a.l == -0x7FFFFFFFFFFFFFFFLL - 1)
        return false;
    w->l = a.l < 0 ? -a.m : a.m;
    w->m = a.l < 0 ? -a.l : a.l;
    return true;
}

// Integer division cuts towards zero, so a negative fraction with a remainder is one too high:
// -7/2 gives q = -3, corrected to -4.
long long podloga_mala(const Mala& a)
{
    long long q = a.l / a.m;
    if (a.l % a.m != 0 && a.l < 0)
        --q;
    return q;
}

long long zaokraglenie_male(const Mala& a)
{
    const long long q = a.l / a.m, r = a.l % a.m;
    const unsigned long long ur = modul64(r);
    // Halves go away from zero: 5/2 gives 3 and -5/2 gives -3. Comparing the remainder with what
    // is left of the denominator, rather than doubling it, avoids an overflow.
    if (ur >= static_cast<unsigned long long>(a.m) - ur)
        return a.l < 0 ? q - 1 : q + 1;
    return q;
}

// Cross-multiplying keeps the order because both denominators are positive. False means the
// products overflowed and the order is not known here.
bool porownaj_male(const Mala& a, const Mala& b, int* pWynik)
{
    long long x, y;
    if (__builtin_mul_overflow(a.l, b.m, &x) || __builtin_mul_overflow(b.l, a.m, &y))
        return false;
    *pWynik = x < y ? -1 : x > y ? 1 : 0;
    return true;
}

// Writes *pStan only where the cause is known, so the caller has to set it to MALA_ZA_MALO
// beforehand; the overflow returns rely on that. 0^0 is 1, and zero to a negative power has no
// value.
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
    // Powers of 0, 1 and -1 stay small at any exponent, so they are settled before the limit below
    // would turn them away: (-1)^1000 is 1.
    if (a.l == 0 || (a.m == 1 && (a.l == 1 || a.l == -1))) {
        *w = k == 0 ? wynik : a.l == -1 && (k & 1) == 0 ? Mala{1, 1} : a;
        return true;
    }
    if (k > 126)
        return false; // more than 63 bits whatever the base
    // Squares the base once for each bit of k. For 3^5 the result takes 3, the base goes to 9 and
    // 81, and the last bit gives 3 * 81 = 243. The base is not squared after the last bit, since
    // that unused square might overflow and reject a power that fits.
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

// The rounded value of the level in 64-bit fractions; MALA_ZA_MALO where they
// do not hold it.
int licz_male(std::uint32_t i, std::uint32_t n, std::uint32_t m, long long* pWartosc)
{
    // A step pushes at most one value and there are at most NAJDLUZSZY_WZOR steps, so the fixed
    // size is enough. Steps accepted by ustaw_krzywa never pop an empty stack and leave exactly
    // one value.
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
            // For min the test is true when a is the larger, for max when a is not the larger.
            // min(5, 3) has w = 1 and takes b = 3; max(5, 3) keeps 5.
            if ((krok.rozkaz == R_MIN) == (w > 0))
                stos[s - 1] = b;
            break;
        }
        }
    }
    *pWartosc = zaokraglenie_male(stos[0]);
    return MALA_JEST;
}

// ---------------------------------------------------------------------------
// Working out a level exactly: fractions of any size while they stay small
// enough to be quick, intervals around the value past that and for
// fractional powers.

// A fraction larger than this many bits becomes an interval.
const long long NAJWIECEJ_BITOW_DOKLADNIE = 4096;
// The bits an interval keeps, round after round, until the rounding is certain.
const long long PRECYZJE[] = {64, 256, 1024};
const int ILE_PRECYZJI = sizeof PRECYZJE / sizeof PRECYZJE[0];

// bDokladna says which of q and p counts; the other one has no meaning and must not be read.
struct Wartosc {
    bool bDokladna;
    Wymierna q;
    Przedzial p;
};

// LICZ_NIEPEWNE asks for another round with more bits; the other results end the work on the
// level.
enum { LICZ_JEST, LICZ_BRAK, LICZ_NIEPEWNE, LICZ_OGROMNA };

Wartosc dokladna(Wymierna q)
{
    Wartosc w;
    w.bDokladna = true;
    w.q = static_cast<Wymierna&&>(q);
    return w;
}

Wartosc przyblizona(Przedzial p)
{
    Wartosc w;
    w.bDokladna = false;
    w.p = static_cast<Przedzial&&>(p);
    return w;
}

// An exact fraction kept exact only while it is small.
Wartosc z_wymiernej(Wymierna q, long long iBity)
{
    // Without this limit the fractions could grow at every step; past it the value goes on as an
    // interval of iBity bits.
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
    // Both ends are integers already, so equal ends leave one possible value. The floor of [2.1,
    // 2.9] is 2 at both ends and becomes the exact 2, while [2.9, 3.1] gives 2 and 3 and stays an
    // interval. The ends are then rounded outwards so the value cannot fall out.
    if (porownaj(dol, gora) == 0 && bity(dol.mantysa) + dol.wykladnik <= NAJWIECEJ_BITOW_DOKLADNIE)
        return dokladna(wymierna(dol));
    Przedzial p;
    p.dol = zaokraglona(dol, iBity, W_DOL);
    p.gora = zaokraglona(gora, iBity, W_GORE);
    return przyblizona(p);
}

// The floor of the q-th root of a >= 0, by Newton's steps from above.
Duza pierwiastek(const Duza& a, unsigned q)
{
    // Zero has to leave first: the steps below would reach x = 0 and then divide by a power of it.
    if (jest_zerem(a))
        return a;
    // The start is a power of two not below the root, from which the steps only go down until they
    // stop at the floor. For the cube root of 27, five bits long, x starts at 4, the next step
    // gives (8 + 1) / 3 = 3, and the one after gives 3 again, which ends it.
    Duza x = przesun(duza(1), (bity(a) + q - 1) / q);
    for (;;) {
        Duza p = potega(x, q - 1);
        Duza y = podloga_ilorazu(suma(iloczyn(x, duza(q - 1)), podloga_ilorazu(a, p)), duza(q));
        if (porownaj(y, x) >= 0)
            return x;
        x = y;
    }
}

int potega_calkowita(const Wartosc& a, const Duza& k, long long iBity, Wartosc* w);

int potega_rzeczywista_w(const Przedzial& a, const Przedzial& b, long long iBity, Wartosc* w)
{
    Przedzial p;
    // A refusal becomes LICZ_OGROMNA, which ends the level at once: more bits would not make the
    // value smaller.
    if (!potega_rzeczywista(a, b, iBity, &p))
        return LICZ_OGROMNA;
    *w = przyblizona(p);
    return LICZ_JEST;
}

// Whether an interval holds an integer (a negative base to such a power may have a value).
bool zawiera_calkowita(const Przedzial& p)
{
    // True when the first integer at or above the lower end is not past the upper end: [2.3, 3.1]
    // holds 3, while for [2.3, 2.9] the test is 3 <= 2.
    return porownaj(sufit(p.dol), podloga(p.gora)) <= 0;
}

// Sorts the cases by what is known of the exponent: an exact integer, an exact fraction, or an
// interval. A result of LICZ_BRAK is given only when no value in the intervals could have a power;
// where that is merely possible it is LICZ_NIEPEWNE, so that a narrower interval can decide.
int potega_w(const Wartosc& a, const Wartosc& b, long long iBity, Wartosc* w)
{
    if (b.bDokladna && jest_calkowita(b.q))
        return potega_calkowita(a, b.q.l, iBity, w);
    if (b.bDokladna) {
        // A fractional power p/q.
        if (a.bDokladna) {
            // A negative base has no value under a fractional exponent, whatever its denominator:
            // (-8)^(1/3) is refused too.
            const int z = a.q.l.bUjemna ? -1 : jest_zerem(a.q.l) ? 0 : 1;
            if (z < 0)
                return LICZ_BRAK;
            if (z == 0) {
                if (b.q.l.bUjemna)
                    return LICZ_BRAK;
                *w = dokladna(wymierna(0));
                return LICZ_JEST;
            }
            // A base whose q-th root is a fraction has an exact power.
            long long q = 0;
            if (do_int64(b.q.m, &q) && q <= 64 && bity(a.q) <= 1024) {
                // (8/27)^(2/3) has the roots 2 and 3 and becomes (2/3)^2 = 4/9. An exact result
                // matters before a floor: 4^0.5 known only as an interval around 2 could give 1 or
                // 2 at every precision. The root is rounded down, so it is raised again below to
                // see whether it was exact.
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
        // The interval reaches zero or below, yet the true base may still be positive, so this is
        // left to a narrower interval.
        if (znak(a.p.dol) <= 0)
            return LICZ_NIEPEWNE;
        return potega_rzeczywista_w(a.p, przedzial(b.q, iBity + 64), iBity, w);
    }
    // An exponent known only within an interval.
    const Przedzial pa = jako_przedzial(a, iBity);
    if (znak(pa.dol) > 0)
        return potega_rzeczywista_w(pa, b.p, iBity, w);
    // With a base of exactly zero only the exponent's sign matters: positive gives 0, negative
    // gives no value, and an interval that touches zero cannot tell.
    if (a.bDokladna && jest_zerem(a.q.l)) {
        if (znak(b.p.dol) > 0) {
            *w = dokladna(wymierna(0));
            return LICZ_JEST;
        }
        return znak(b.p.gora) < 0 ? LICZ_BRAK : LICZ_NIEPEWNE;
    }
    // A negative base has a power only at an integer exponent. If the exponent's interval holds no
    // integer there is certainly none; if it does, the exponent may or may not be that integer.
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
    // The limit also keeps bity(a.q) * ik below within 64 bits: 4096 bits times 2^40 is 2^52.
    const bool bMaly = do_int64(modul, &ik) && ik <= (1LL << 40);
    if (a.bDokladna) {
        const int z = a.q.l.bUjemna ? -1 : jest_zerem(a.q.l) ? 0 : 1;
        if (z == 0) {
            if (bUjemny)
                return LICZ_BRAK;
            *w = dokladna(wymierna(jest_zerem(k) ? 1 : 0));
            return LICZ_JEST;
        }
        // 1 and -1 are settled here for an exponent of any size, since only its parity counts; the
        // lowest part of k is looked at only once k is known not to be zero.
        const bool bJedynka = jest_calkowita(a.q) && a.q.l.c.size() == 1 && a.q.l.c[0] == 1;
        if (bJedynka) {
            const bool bParzysty = jest_zerem(k) || (k.c[0] & 1u) == 0;
            *w = dokladna(wymierna(z < 0 && !bParzysty ? -1 : 1));
            return LICZ_JEST;
        }
        // Estimates the size of the power before working it out. A base of 10 bits stays exact up
        // to the exponent 409; beyond that the interval way below takes over.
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
        // The interval does not hold zero at this point, so the sign of the upper end is the sign
        // of the whole interval.
        const bool bUjemna = znak(p.gora) < 0;
        const Przedzial m = bUjemna ? przeciwny(p) : p;
        Wymierna wk;
        wk.l = k;
        wk.m = duza(1);
        const int stan = potega_rzeczywista_w(m, przedzial(wk, iBity + 64), iBity, w);
        // The power was taken of |a|, so the sign comes back here, and only for an odd k. k.c[0]
        // exists because k is past 2^40.
        if (stan == LICZ_JEST && bUjemna && (k.c[0] & 1u) != 0)
            w->p = przeciwny(w->p);
        return stan;
    }
    Przedzial wynik = potega(p, static_cast<unsigned long long>(ik), iBity);
    // A negative power is one divided by the positive one. If that interval holds zero the
    // quotient has no bound, and more bits are needed first.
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

// Runs the same steps as licz_male over values that are exact or intervals of iBity bits. With
// bOstatnia set, doubt about a division or a power becomes LICZ_BRAK, so the last round never
// returns LICZ_NIEPEWNE.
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
            // Copied, not referenced: the pop that follows destroys the element.
            const Wartosc b = stos.back();
            stos.pop_back();
            Wartosc& a = stos.back();
            // A divisor of exactly zero ends the level at once. An interval that merely holds zero
            // may come from too few bits, so it is tried again until the last round, which treats
            // it as zero.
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
            // These roundings never decrease as their argument grows, so rounding the two ends
            // gives bounds for the rounded value.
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
                Przedzial p;
                // Each end is chosen on its own, because the intervals may overlap. For [1, 4] and
                // [2, 3] the minimum is [1, 3] and the maximum [2, 4], and neither has to be one
                // of the operands.
                const bool bDolA = (porownaj(pa.dol, pb.dol) <= 0) == bMin;
                const bool bGoraA = (porownaj(pa.gora, pb.gora) <= 0) == bMin;
                p.dol = bDolA ? pa.dol : pb.dol;
                p.gora = bGoraA ? pa.gora : pb.gora;
                a = przyblizona(p);
            }
            break;
        }
        }
    }
    *pWynik = static_cast<Wartosc&&>(stos.back());
    return LICZ_JEST;
}

// A value beyond 64 bits is reported through *pbPoza and replaced by the nearest 64-bit limit, so
// its sign can still be read from *pWartosc.
void do_wyniku(const Duza& d, long long* pWartosc, int* pbPoza)
{
    if (do_int64(d, pWartosc)) {
        *pbPoza = 0;
        return;
    }
    *pbPoza = 1;
    *pWartosc = d.bUjemna ? -0x7FFFFFFFFFFFFFFFLL - 1 : 0x7FFFFFFFFFFFFFFFLL;
}

// Starts again from the first step with more bits until the rounding is settled. *pWartosc and
// *pbPoza are written only together with WARTOSC_JEST.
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
        // The rounding is certain when both ends round to the same integer: [2.6, 2.7] gives 3,
        // while [2.49, 2.51] gives 2 and 3 and goes on to the next precision.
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

// ---------------------------------------------------------------------------
// A polynomial of the level, once n and m are known.

struct Wielomian {
    bool bJest;
    // Never empty while bJest is set. przytnij removes leading zeros, so a size of 1 means a
    // constant.
    std::vector<Wymierna> a; // a[k] is the coefficient of i^k
};

const std::size_t NAJWYZSZY_STOPIEN = 16;

// One coefficient is always left, so zero is {0}. This lets i-i, first {0, 0}, count as the
// constant it is in the tests of jako_wielomian.
void przytnij(Wielomian* w)
{
    while (w->a.size() > 1 && jest_zerem(w->a.back().l))
        w->a.pop_back();
}

Wielomian staly(Wymierna q)
{
    return Wielomian{true, {static_cast<Wymierna&&>(q)}};
}

// Both factors must have bJest set: the size sum assumes at least one coefficient in each. The
// product of {1, 1} and {2, 1}, which is (i+1)(i+2), is {2, 3, 1}. Too high a degree gives a
// polynomial without bJest, which the callers must look at.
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
    // The steps are run with whole polynomials on the stack in place of numbers. Giving up is no
    // error of the formula; its levels are then worked out one by one.
    std::vector<Wielomian> stos;
    const Wielomian nie{false, {}};
    for (int k = 0; k < g_iKrokow; ++k) {
        const Krok& krok = g_kroki[k];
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
        // floor, ceil and round take one operand; the other steps that get this far take two.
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
            // Dividing by a constant only scales the coefficients, so i^2/4 stays a polynomial
            // with the coefficient 1/4.
            const Wymierna odwrotna = iloraz(wymierna(1), b.a[0]);
            for (Wymierna& c : a.a)
                c = iloczyn(c, odwrotna);
            break;
        }
        case R_POT: {
            // At most five bits allows exponents up to 31. For a base that names the level, razy
            // stops sooner, at NAJWYZSZY_STOPIEN; a constant base is held by its size instead. The
            // exponent 0 gives the constant 1, as the other evaluators give for 0^0.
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
        // Checked after each step, so the coefficients cannot grow from step to step before
        // przygotuj measures them.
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
// Whether g_horner belongs to the current formula. ustaw_krzywa clears it, because n and m alone
// would not show that the formula has changed.
bool g_bPrzygotowana;

// Brings the polynomial to integer coefficients over one denominator, once for each change of the
// formula, n or m. i^2/2 + i/3 becomes D = 6 and a = {0, 2, 3}. bJest is set last, so every early
// return leaves it false, and that refusal is remembered as well, so it is not worked out again at
// each level.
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
        // D grows to the least common multiple: only the part of c.m that D does not yet contain
        // is multiplied in. Denominators 1, 3 and 2 take D through 1, 3 and 6.
        const Duza d = nwd(D, c.m);
        Duza q, r;
        podziel(c.m, d, &q, &r);
        D = iloczyn(D, q);
    }
    long long iD = 0;
    if (!do_int64(D, &iD) || bity(D) > 62)
        return;
    // Sums |a[k]| * n^k, which is at least as large as any partial sum of Horner's rule for i up
    // to n. For a = {0, 2, 3} and n = 100 it is 200 + 30000 = 30200.
    Duza granica = duza(0), potegaN = duza(1);
    for (std::size_t k = 0; k < w.a.size(); ++k) {
        Duza q, r;
        // D is a multiple of every denominator, so the division leaves nothing and r is not looked
        // at.
        podziel(iloczyn(w.a[k].l, D), w.a[k].m, &q, &r);
        if (!do_int64(q, &g_horner.a[k]))
            return;
        Duza modul = q;
        modul.bUjemna = false;
        granica = suma(granica, iloczyn(modul, potegaN));
        // For n = 0 the factor is 1, not 0; otherwise the coefficients above the first would drop
        // out of the bound, although Horner's rule still starts from them.
        potegaN = iloczyn(potegaN, duza(n > 0 ? static_cast<long long>(n) : 1));
    }
    if (bity(granica) > 62)
        return;
    g_horner.iStopien = static_cast<int>(w.a.size()) - 1;
    g_horner.D = iD;
    g_horner.bJest = true;
}

// Valid only with g_horner.bJest and i up to n, the range the bound was made for. With D = 6, a =
// {0, 2, 3} and i = 2, v goes 3, 8, 16, and 16/6 is rounded to 3. The fraction need not be in
// lowest terms for that rounding.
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
    // STOPIEN has to equal g_horner.iStopien and D has to be 1, since nothing is divided here;
    // wielomian_partia sees to both.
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
    // Degrees above 4 and polynomials with a denominator fall through to the general loop, which
    // gives the same values through horner.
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

const char* const NAZWY_BLEDOW_WZORU[ILE_BLEDOW_WZORU] = {
    "DOBRY", "BRAK_WARTOSCI", "NIEZNANY_ZNAK", "NIEZNANA_NAZWA", "ZLA_LICZBA", "BRAK_DZIALANIA",
    "NADMIAROWY_NAWIAS", "BRAK_NAWIASU", "BRAK_NAWIASU_FUNKCJI", "BRAK_PRZECINKA", "ZA_WIELE_ARGUMENTOW", "ZA_DLUGI",
    "ZA_GLEBOKI",
};

// Replaces the current formula. The old one is dropped before anything is read, so after an error
// no curve is set. *piZnak is 0 on success, otherwise the 1-based character the error stands at.
int ustaw_krzywa(const char* pWzor, std::size_t dlugosc, std::size_t* piZnak)
{
    g_bJest = false;
    g_bPrzygotowana = false;
    g_iKrokow = 0;
    g_stale.clear();
    *piZnak = 0;
    // The limit is in characters, not bytes, which is why g_szTekst has room for four bytes of
    // each.
    if (znak_w_tekscie(pWzor, dlugosc) - 1 > NAJDLUZSZY_WZOR) {
        *piZnak = NAJDLUZSZY_WZOR + 1;
        return WZOR_ZA_DLUGI;
    }
    Czytanie c{pWzor, dlugosc, 0, 0, WZOR_DOBRY, 0, 0, 0};
    wyrazenie(&c);
    if (c.iBlad == WZOR_DOBRY && c.k < dlugosc) {
        // What stands after a whole formula.
        const char z = pWzor[c.k];
        // There is no implied multiplication: in 2i the reading stops at the i, reported as a
        // missing operator at character 2. A ) left over, as in i), is one too many.
        blad(&c, z == ')' ? WZOR_NADMIAROWY_NAWIAS : znak_wzoru(z) ? WZOR_BRAK_DZIALANIA : WZOR_NIEZNANY_ZNAK, c.k);
    }
    if (c.iBlad != WZOR_DOBRY) {
        *piZnak = znak_w_tekscie(pWzor, c.iMiejsceBledu);
        g_iKrokow = 0;
        return c.iBlad;
    }
    std::memcpy(g_szTekst, pWzor, dlugosc);
    g_szTekst[dlugosc] = '\0';
    g_iGlebokosc = c.iNajwyzej;
    g_bZPoziomem = false;
    for (int k = 0; k < g_iKrokow; ++k)
        g_bZPoziomem = g_bZPoziomem || g_kroki[k].rozkaz == R_I;
    g_bJest = true;
    return WZOR_DOBRY;
}

int jest_krzywa()
{
    return g_bJest;
}

const char* tekst_krzywej()
{
    return g_szTekst;
}

int krzywa_zalezy_od_poziomu()
{
    // Tells only whether i occurs in the formula: i-i counts as depending on the level although
    // its value does not change.
    return g_bZPoziomem;
}

// Tries the quickest way first. *pWartosc is meaningful only with WARTOSC_JEST, and then *pbPoza
// says whether it is only the 64-bit limit on the value's side. That flag is cleared up front
// because only wartosc_dokladna writes it.
int wartosc_krzywej(std::uint32_t i, std::uint32_t n, std::uint32_t m, long long* pWartosc, int* pbPoza)
{
    przygotuj(n, m);
    *pbPoza = 0;
    // The prepared form is proved free of overflow only up to n, so a level beyond it takes the
    // step-by-step way.
    if (g_horner.bJest && i <= n) {
        *pWartosc = horner(i);
        return WARTOSC_JEST;
    }
    const int stan = licz_male(i, n, m, pWartosc);
    if (stan == MALA_JEST)
        return WARTOSC_JEST;
    if (stan == MALA_BRAK)
        return WARTOSC_BRAK;
    return wartosc_dokladna(i, n, m, pWartosc, pbPoza);
}

// Fills ile values from level a on, keeping the low 32 bits of each. The levels must not go past
// n, since the polynomial way does not test it as wartosc_krzywej does. The state of a level is
// not passed on, and one without a value is written as 0.
void wartosci_krzywej(std::uint32_t a, std::uint32_t ile, std::uint32_t n, std::uint32_t m, std::uint32_t* pWartosci)
{
    przygotuj(n, m);
    if (g_horner.bJest) {
        wielomian_partia(a, ile, pWartosci);
        return;
    }
    for (std::uint32_t k = 0; k < ile; ++k) {
        long long v = 0;
        int bPoza = 0;
        wartosc_krzywej(a + k, n, m, &v, &bPoza);
        pWartosci[k] = static_cast<std::uint32_t>(v);
    }
}

// Zero also comes back for a polynomial whose coefficients or sums are too large for the 64-bit
// form; *piStopien is then -1.
int krzywa_jest_wielomianem(std::uint32_t n, std::uint32_t m, int* piStopien)
{
    przygotuj(n, m);
    *piStopien = g_horner.bJest ? g_horner.iStopien : -1;
    return g_horner.bJest;
}

// The 64-bit counterpart of wartosci_krzywej, for callers that need values uncut. It returns 0 and
// leaves pWartosci untouched when there is no prepared polynomial; the levels must again lie
// within n.
int wartosci_wielomianu(std::uint32_t a, std::uint32_t ile, std::uint32_t n, std::uint32_t m, long long* pWartosci)
{
    przygotuj(n, m);
    if (!g_horner.bJest)
        return 0;
    wielomian_partia(a, ile, pWartosci);
    return 1;
}
