// The integers of any size and their exact fractions (table/wzor/liczby.cpp)
// against Boost.Multiprecision's cpp_int and cpp_rational: every operation on
// many operands from a fixed seed, most of them made where long division must
// correct its estimated quotient digit, the values at the digits' boundaries
// with every sign, and the conventions of division, shifts and gcd; and the
// intervals of binary fractions, each operation's bounds against the exact
// values at its operands' corners. Boost is the reference here only; the
// table code keeps its own arithmetic.
#include "liczby.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using boost::multiprecision::cpp_int;
using boost::multiprecision::cpp_rational;

const cpp_int BAZA = cpp_int(1) << 32;

cpp_int potega_dwojki(unsigned k)
{
    return cpp_int(1) << k;
}

cpp_int jako_cpp(const Duza& a)
{
    cpp_int w;
    for (std::size_t k = a.c.size(); k > 0; --k)
        w = (w << 32) | a.c[k - 1];
    return a.bUjemna ? cpp_int(-w) : w;
}

// Built digit by digit, apart from the code under test.
Duza jako_duza(const cpp_int& a)
{
    Duza d;
    for (cpp_int m = abs(a); m != 0; m >>= 32)
        d.c.push_back(static_cast<std::uint32_t>(m & 0xFFFFFFFFu));
    d.bUjemna = a < 0;
    return d;
}

// Hex, each 32-bit digit apart from the top one in 8 places: -0x1_00000000_0000ffff.
std::string zapis(const cpp_int& a)
{
    if (a == 0)
        return "0";
    std::vector<std::uint32_t> cyfry;
    for (cpp_int m = abs(a); m != 0; m >>= 32)
        cyfry.push_back(static_cast<std::uint32_t>(m & 0xFFFFFFFFu));
    char sz[16];
    std::snprintf(sz, sizeof sz, "%x", static_cast<unsigned>(cyfry.back()));
    std::string w = std::string(a < 0 ? "-0x" : "0x") + sz;
    for (std::size_t k = cyfry.size() - 1; k > 0; --k) {
        std::snprintf(sz, sizeof sz, "_%08x", static_cast<unsigned>(cyfry[k - 1]));
        w += sz;
    }
    return w;
}

// What breaks an integer's form: a zero digit at the top, a negative zero.
std::string wada_formy(const Duza& a)
{
    if (!a.c.empty() && a.c.back() == 0)
        return " (a zero digit at the top)";
    if (a.c.empty() && a.bUjemna)
        return " (zero marked negative)";
    return "";
}

int znak_porownania(const cpp_int& a, const cpp_int& b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

// The floor of a / b, b > 0, from cpp_int's truncating division.
cpp_int podloga_cpp(const cpp_int& a, const cpp_int& b)
{
    cpp_int q, r;
    divide_qr(a, b, q, r);
    return r < 0 ? cpp_int(q - 1) : q;
}

// The results of one case, the first one that differs from the reference
// told with what it should have been.
struct Sprawdzenie {
    std::string szBlad;

    void wynik(const std::string& dzialanie, const Duza& wynik, const cpp_int& oczekiwany)
    {
        if (!szBlad.empty())
            return;
        const std::string wada = wada_formy(wynik);
        if (wada.empty() && jako_cpp(wynik) == oczekiwany)
            return;
        szBlad = dzialanie + " = " + zapis(jako_cpp(wynik)) + wada + ", expected " + zapis(oczekiwany);
    }
    void liczba(const std::string& dzialanie, long long wynik, long long oczekiwany)
    {
        if (szBlad.empty() && wynik != oczekiwany)
            szBlad = dzialanie + " = " + std::to_string(wynik) + ", expected " + std::to_string(oczekiwany);
    }
};

// Every operation of one integer: its negation, sign, bits, 64-bit value and
// shifts by the distances where digits and words end.
void sprawdz_jedna(const cpp_int& a, std::mt19937_64& g, Sprawdzenie* s)
{
    const Duza da = jako_duza(a);
    s->wynik("-a", przeciwna(da), -a);
    s->liczba("jest_zerem(a)", jest_zerem(da), a == 0);
    const long long iBity = a == 0 ? 0 : static_cast<long long>(msb(abs(a))) + 1;
    s->liczba("bity(a)", bity(da), iBity);
    long long v = 0;
    const bool bMiesci = a >= LLONG_MIN && a <= LLONG_MAX;
    s->liczba("do_int64(a) fits", do_int64(da, &v) != 0, bMiesci);
    if (bMiesci)
        s->liczba("do_int64(a)", v, static_cast<long long>(a));
    const long long przesuniecia[] = {0,         1,          31,         32,         33,         63,
                                      64,        65,         -1,         -31,        -32,        -33,
                                      -64,       -65,        -iBity + 1, -iBity,     -iBity - 1, -iBity - 40,
                                      -iBity / 2, static_cast<long long>(g() % 200), -static_cast<long long>(g() % 200)};
    for (long long k : przesuniecia) {
        const cpp_int oczekiwany = k >= 0 ? cpp_int(a * potega_dwojki(static_cast<unsigned>(k)))
                                          : podloga_cpp(a, potega_dwojki(static_cast<unsigned>(-k)));
        s->wynik("przesun(a, " + std::to_string(k) + ")", przesun(da, k), oczekiwany);
    }
}

// Every operation of a pair: sum, difference, product, comparisons, both
// divisions and the gcd.
void sprawdz_pare(const cpp_int& a, const cpp_int& b, Sprawdzenie* s)
{
    const Duza da = jako_duza(a), db = jako_duza(b);
    s->wynik("a + b", suma(da, db), a + b);
    s->wynik("a - b", roznica(da, db), a - b);
    s->wynik("a * b", iloczyn(da, db), a * b);
    s->liczba("porownaj(a, b)", porownaj(da, db), znak_porownania(a, b));
    s->liczba("porownaj_modul(a, b)", porownaj_modul(da, db), znak_porownania(abs(a), abs(b)));
    if (b != 0) {
        cpp_int q, r;
        divide_qr(a, b, q, r);
        Duza dq, dr;
        podziel(da, db, &dq, &dr);
        s->wynik("the quotient of a / b", dq, q);
        s->wynik("the remainder of a / b", dr, r);
        s->wynik("podloga_ilorazu(a, |b|)", podloga_ilorazu(da, jako_duza(abs(b))), podloga_cpp(a, abs(b)));
    }
    // After the division it is made of, so that a wrong division is told as one.
    s->wynik("nwd(a, b)", nwd(da, db), gcd(abs(a), abs(b)));
}

void sprawdz_potegi(const cpp_int& a, std::mt19937_64& g, Sprawdzenie* s)
{
    const Duza da = jako_duza(a);
    for (unsigned k : {0u, 1u, 2u, 3u, 7u, static_cast<unsigned>(g() % 40)})
        s->wynik("potega(a, " + std::to_string(k) + ")", potega(da, k), pow(a, k));
}

// Runs the checks of a pair and of each operand; the case's operands are
// told with its first difference.
::testing::AssertionResult zgodne(const cpp_int& a, const cpp_int& b, std::mt19937_64& g)
{
    Sprawdzenie s;
    sprawdz_pare(a, b, &s);
    sprawdz_jedna(a, g, &s);
    if (abs(a) < potega_dwojki(96))
        sprawdz_potegi(a, g, &s);
    if (s.szBlad.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\n  a = " << zapis(a) << "\n  b = " << zapis(b) << "\n  " << s.szBlad;
}

// The pair with each sign on each side.
::testing::AssertionResult zgodne_ze_znakami(const cpp_int& a, const cpp_int& b, std::mt19937_64& g)
{
    for (int k = 0; k < 4; ++k) {
        const cpp_int sa = k & 1 ? cpp_int(-a) : a, sb = k & 2 ? cpp_int(-b) : b;
        ::testing::AssertionResult w = zgodne(sa, sb, g);
        if (!w)
            return w;
    }
    return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------------------
// Operands. The engine's numbers are the same everywhere; every draw below is
// taken from them directly, so each build sees the same cases.

std::uint64_t los(std::mt19937_64& g, std::uint64_t n)
{
    return g() % n;
}

// Half of the digits are those where carries, borrows and the estimated
// quotient digit go wrong first.
std::uint32_t cyfra(std::mt19937_64& g)
{
    static const std::uint32_t SZCZEGOLNE[] = {0u,          1u,          2u,          0x7FFFFFFFu,
                                               0x80000000u, 0x80000001u, 0xFFFFFFFEu, 0xFFFFFFFFu};
    if (los(g, 2) == 0)
        return SZCZEGOLNE[los(g, sizeof SZCZEGOLNE / sizeof SZCZEGOLNE[0])];
    return static_cast<std::uint32_t>(g());
}

cpp_int z_cyfr(const std::vector<std::uint32_t>& cyfry)
{
    cpp_int w;
    for (std::size_t k = cyfry.size(); k > 0; --k)
        w = (w << 32) | cyfry[k - 1];
    return w;
}

// Mostly a few digits, now and then past the 32 digits the pool keeps.
std::size_t ile_cyfr(std::mt19937_64& g)
{
    const std::uint64_t k = los(g, 20);
    if (k < 8)
        return static_cast<std::size_t>(los(g, 5));
    if (k < 16)
        return static_cast<std::size_t>(5 + los(g, 12));
    if (k < 19)
        return static_cast<std::size_t>(17 + los(g, 24));
    return static_cast<std::size_t>(41 + los(g, 80));
}

// A magnitude of about iCyfr digits, of one of the shapes long division and
// carries find hard.
cpp_int modul(std::mt19937_64& g, std::size_t iCyfr)
{
    if (iCyfr == 0)
        return 0;
    std::vector<std::uint32_t> cyfry(iCyfr);
    switch (los(g, 6)) {
    case 0: // random digits
        for (std::uint32_t& c : cyfry)
            c = static_cast<std::uint32_t>(g());
        break;
    case 1: // all digits at their largest: 2^32k - 1
        for (std::uint32_t& c : cyfry)
            c = 0xFFFFFFFFu;
        break;
    case 2: { // a top digit just above half the base once normalised
        for (std::uint32_t& c : cyfry)
            c = cyfra(g);
        cyfry.back() = (0x80000000u + static_cast<std::uint32_t>(los(g, 4))) >> los(g, 32);
        break;
    }
    case 3: { // a power of two, one more or one less
        const cpp_int p = potega_dwojki(static_cast<unsigned>(32 * (iCyfr - 1) + los(g, 32)));
        const std::uint64_t k = los(g, 3);
        return k == 0 ? p : k == 1 ? cpp_int(p + 1) : cpp_int(p - 1);
    }
    default:
        for (std::uint32_t& c : cyfry)
            c = cyfra(g);
    }
    if (cyfry.back() == 0)
        cyfry.back() = 1;
    return z_cyfr(cyfry);
}

cpp_int liczba(std::mt19937_64& g)
{
    const cpp_int m = modul(g, ile_cyfr(g));
    return los(g, 2) ? cpp_int(-m) : m;
}

// ---------------------------------------------------------------------------
// Which corrections long division makes (Knuth's algorithm D on 32-bit
// digits, as the table code does it), worked out step by step with cpp_int:
// how the cases made for them are seen to reach them.

enum { CYFRA_NA_BAZIE = 1, CYFRA_Z_DWOCH_CYFR = 2, DODANIE_Z_POWROTEM = 4 };

cpp_int cyfra_cpp(const cpp_int& a, std::size_t k)
{
    return (a >> (32 * k)) & 0xFFFFFFFFu;
}

int poprawki(const cpp_int& a, const cpp_int& b)
{
    const cpp_int modul_a = abs(a), modul_b = abs(b);
    if (modul_b < BAZA || modul_a < modul_b)
        return 0;
    const unsigned s = (32 - (static_cast<unsigned>(msb(modul_b)) + 1) % 32) % 32;
    const cpp_int v = modul_b << s;
    cpp_int u = modul_a << s;
    const std::size_t n = (msb(v) + 1) / 32;
    const std::size_t m = (msb(u) + 1 + 31) / 32 - n;
    const cpp_int v1 = cyfra_cpp(v, n - 1), v2 = cyfra_cpp(v, n - 2);
    int w = 0;
    for (std::size_t j = m + 1; j > 0; --j) {
        const std::size_t jj = j - 1;
        const cpp_int okno = u >> (32 * jj);
        const cpp_int gora = okno >> (32 * (n - 1));
        cpp_int qhat = gora / v1, rhat = gora % v1;
        while (qhat >= BAZA || qhat * v2 > rhat * BAZA + cyfra_cpp(okno, n - 2)) {
            w |= qhat >= BAZA ? CYFRA_NA_BAZIE : CYFRA_Z_DWOCH_CYFR;
            --qhat;
            rhat += v1;
            if (rhat >= BAZA)
                break;
        }
        const cpp_int q = okno / v;
        if (qhat != q)
            w |= DODANIE_Z_POWROTEM;
        u -= (q * v) << (32 * jj);
    }
    return w;
}

// A divisor of at least two digits.
cpp_int dzielnik(std::mt19937_64& g)
{
    return modul(g, 2 + static_cast<std::size_t>(los(g, 3) == 0 ? los(g, 30) : los(g, 5)));
}

// A pair (a, b) whose long division makes the corrections, of one of four kinds.
std::pair<cpp_int, cpp_int> para_do_poprawek(std::mt19937_64& g, int iRodzaj)
{
    switch (iRodzaj) {
    case 0: { // a = b q + r, r at the ends of what a remainder can be
        const cpp_int b = dzielnik(g);
        const cpp_int q = modul(g, 1 + static_cast<std::size_t>(los(g, 6)));
        const cpp_int reszty[] = {0, 1, b - 1, b - 2, b - 1 - los(g, 1000), b / 2, b / 2 + 1, modul(g, 1) % b};
        return {b * q + reszty[los(g, sizeof reszty / sizeof reszty[0])], b};
    }
    case 1: { // the window's top digit equal to the divisor's: qhat from the top two is the base or more
        const cpp_int b = dzielnik(g);
        const unsigned k = static_cast<unsigned>(32 * (1 + los(g, 3)));
        return {(b - 1 - los(g, 3)) * potega_dwojki(k) + modul(g, k / 32), b};
    }
    case 2: { // the estimate from the top two digits right, the rest making it one too many: add back
        // A normalised divisor v of n >= 3 digits and u = qhat x (v with its
        // lower n - 2 digits cleared): u's top three digits are exactly qhat
        // times v's top two, so the estimate is qhat, while qhat v is above u
        // by qhat times those lower digits, so the digit is qhat - 1.
        const std::size_t n = 3 + static_cast<std::size_t>(los(g, 4));
        std::vector<std::uint32_t> cyfry(n);
        for (std::uint32_t& c : cyfry)
            c = cyfra(g);
        cyfry[n - 1] = 0x80000000u | cyfry[n - 1];
        const unsigned s = static_cast<unsigned>(los(g, 32));
        cyfry[0] = (cyfry[0] | 0x80000000u) & ~((1u << s) - 1u);
        const cpp_int v = z_cyfr(cyfry);
        const cpp_int gora_v = v >> (32 * (n - 2)) << (32 * (n - 2));
        const std::uint32_t qhaty[] = {0xFFFFFFFFu, 0xFFFFFFFEu, 0x80000000u, 2u, static_cast<std::uint32_t>(g() | 2u)};
        const cpp_int u = gora_v * qhaty[los(g, sizeof qhaty / sizeof qhaty[0])];
        const unsigned k = static_cast<unsigned>(32 * los(g, 3));
        const cpp_int nizej = modul(g, k / 32) >> s << s;
        return {(u * potega_dwojki(k) + nizej) >> s, v >> s};
    }
    default: // two random operands of biased digits, the dividend the longer
    {
        const cpp_int b = dzielnik(g);
        return {modul(g, (msb(b) + 1 + 31) / 32 + static_cast<std::size_t>(los(g, 6))), b};
    }
    }
}

// ---------------------------------------------------------------------------

TEST(Liczby, RandomOperandsAgainstCppInt)
{
    std::mt19937_64 g(20240538);
    for (int k = 0; k < 6000; ++k) {
        const cpp_int a = liczba(g), b = liczba(g);
        ASSERT_TRUE(zgodne(a, b, g)) << "case " << k;
    }
}

// Divisions made for each correction of the estimated quotient digit, each
// with every sign, and the corrections seen to happen in them.
TEST(Liczby, DivisionWhereTheQuotientDigitIsCorrected)
{
    std::mt19937_64 g(38);
    int ile[8] = {};
    for (int k = 0; k < 4000; ++k) {
        const auto [a, b] = para_do_poprawek(g, k % 4);
        ASSERT_TRUE(zgodne_ze_znakami(a, b, g)) << "case " << k << ", of kind " << k % 4;
        ++ile[poprawki(a, b)];
    }
    int iNaBazie = 0, iZDwoch = 0, iDodania = 0;
    for (int w = 0; w < 8; ++w) {
        iNaBazie += w & CYFRA_NA_BAZIE ? ile[w] : 0;
        iZDwoch += w & CYFRA_Z_DWOCH_CYFR ? ile[w] : 0;
        iDodania += w & DODANIE_Z_POWROTEM ? ile[w] : 0;
    }
    EXPECT_GE(iNaBazie, 500) << "divisions where qhat from the top two digits is the base or more";
    EXPECT_GE(iZDwoch, 500) << "divisions where the divisor's second digit lowers qhat";
    EXPECT_GE(iDodania, 500) << "divisions that add the divisor back";
}

// Each pair of values at the digits' ends (2^32k +- 1, 2^64 +- 1, ...),
// zeros, ones and powers of two, with every sign.
TEST(Liczby, ValuesAtTheDigitBoundaries)
{
    std::vector<cpp_int> wartosci = {0, 1, 2, 3, 10};
    for (unsigned k : {31u, 32u, 63u, 64u, 96u, 128u, 160u, 1024u})
        for (int d : {-1, 0, 1})
            wartosci.push_back(potega_dwojki(k) + d);
    for (unsigned k : {1u, 7u, 33u, 65u, 100u, 127u, 129u})
        wartosci.push_back(potega_dwojki(k));
    // A top digit at its largest over a zero one, and half the base over a
    // one and over all ones.
    wartosci.push_back(potega_dwojki(64) - potega_dwojki(32));
    wartosci.push_back((cpp_int(0x80000000u) << 64) | 1);
    wartosci.push_back((cpp_int(0x80000000u) << 32) | 0xFFFFFFFFu);
    std::mt19937_64 g(64);
    for (const cpp_int& a : wartosci)
        for (const cpp_int& b : wartosci) {
            ASSERT_TRUE(zgodne_ze_znakami(a, b, g));
        }
}

// What each form of division, shift and gcd gives for each sign, as the
// curve's code counts on.
TEST(Liczby, ConventionsOfDivisionShiftsAndGcd)
{
    // The floor of the quotient is for b > 0 alone, where it is defined.
    struct Przypadek {
        long long a, b, iloraz, reszta, podloga;
    };
    const Przypadek PRZYPADKI[] = {
        {7, 2, 3, 1, 3},     {-7, 2, -3, -1, -4}, {7, -2, -3, 1, 0},  {-7, -2, 3, -1, 0},
        {6, 3, 2, 0, 2},     {-6, 3, -2, 0, -2},  {0, 5, 0, 0, 0},    {1, 5, 0, 1, 0},
        {-1, 5, 0, -1, -1},  {5, 7, 0, 5, 0},     {-5, -7, 0, -5, 0},
    };
    for (const Przypadek& p : PRZYPADKI) {
        SCOPED_TRACE(std::to_string(p.a) + " / " + std::to_string(p.b));
        Duza q, r;
        podziel(duza(p.a), duza(p.b), &q, &r);
        EXPECT_EQ(jako_cpp(q), p.iloraz);
        EXPECT_EQ(jako_cpp(r), p.reszta);
        if (p.b > 0) {
            EXPECT_EQ(jako_cpp(podloga_ilorazu(duza(p.a), duza(p.b))), p.podloga);
        }
    }
    EXPECT_EQ(jako_cpp(przesun(duza(-5), -1)), -3);
    EXPECT_EQ(jako_cpp(przesun(duza(-4), -1)), -2);
    EXPECT_EQ(jako_cpp(przesun(duza(5), -1)), 2);
    EXPECT_EQ(jako_cpp(przesun(duza(-1), -100)), -1);
    EXPECT_EQ(jako_cpp(przesun(duza(1), -100)), 0);
    EXPECT_EQ(jako_cpp(przesun(duza(-3), 2)), -12);
    EXPECT_EQ(jako_cpp(nwd(duza(-12), duza(18))), 6);
    EXPECT_EQ(jako_cpp(nwd(duza(-12), duza(-18))), 6);
    EXPECT_EQ(jako_cpp(nwd(duza(0), duza(-7))), 7);
    EXPECT_EQ(jako_cpp(nwd(duza(0), duza(0))), 0);
    EXPECT_EQ(jako_cpp(potega(duza(-3), 3)), -27);
    EXPECT_EQ(jako_cpp(potega(duza(0), 0)), 1);
}

// The integer root, the floor of a^(1/q): r^q <= a < (r+1)^q by Boost's
// powers, for random magnitudes and for the perfect powers and their
// neighbours, where Newton's steps from above must stop exactly.
TEST(Liczby, RootsAgainstCppInt)
{
    std::mt19937_64 g(1024);
    const unsigned STOPNIE[] = {1, 2, 3, 4, 5, 7, 10, 31, 32, 33, 64, 100};
    for (int k = 0; k < 3000; ++k) {
        const unsigned q = STOPNIE[k % (sizeof STOPNIE / sizeof STOPNIE[0])];
        cpp_int a;
        switch (k % 4) {
        case 0:
            a = modul(g, ile_cyfr(g));
            break;
        default: { // r^q, one less or one more
            const cpp_int r = modul(g, 1 + los(g, 4)) + 1;
            a = boost::multiprecision::pow(r, q) + (k % 4 == 1 ? 0 : k % 4 == 2 ? -1 : 1);
        }
        }
        const cpp_int r = jako_cpp(pierwiastek(jako_duza(a), q));
        ASSERT_TRUE(boost::multiprecision::pow(r, q) <= a && a < boost::multiprecision::pow(cpp_int(r + 1), q))
            << "the " << q << "-th root of " << zapis(a) << " came out " << zapis(r);
    }
    EXPECT_EQ(jako_cpp(pierwiastek(duza(0), 3)), 0);
    EXPECT_EQ(jako_cpp(pierwiastek(duza(1), 64)), 1);
    EXPECT_EQ(jako_cpp(pierwiastek(jako_duza(potega_dwojki(64) - 1), 2)), cpp_int(0xFFFFFFFFu));
}

TEST(Liczby, Int64AtItsEnds)
{
    const long long WARTOSCI[] = {LLONG_MIN,  LLONG_MIN + 1, -(1LL << 32) - 1, -(1LL << 32), -(1LL << 32) + 1,
                                  -1,         0,             1,                (1LL << 32) - 1, 1LL << 32,
                                  (1LL << 32) + 1, LLONG_MAX - 1, LLONG_MAX};
    for (long long v : WARTOSCI) {
        SCOPED_TRACE(v);
        const Duza d = duza(v);
        EXPECT_EQ(wada_formy(d), "");
        EXPECT_EQ(jako_cpp(d), v);
        long long w = 0;
        EXPECT_EQ(do_int64(d, &w), 1);
        EXPECT_EQ(w, v);
    }
    for (const cpp_int& a : {potega_dwojki(63), cpp_int(-potega_dwojki(63) - 1), potega_dwojki(64),
                             cpp_int(-potega_dwojki(64)), potega_dwojki(200)}) {
        long long w = 0;
        EXPECT_EQ(do_int64(jako_duza(a), &w), 0) << zapis(a);
    }
}

// ---------------------------------------------------------------------------
// Fractions.

std::string zapis(const Wymierna& q)
{
    return zapis(jako_cpp(q.l)) + "/" + zapis(jako_cpp(q.m));
}

cpp_int podloga_cpp(const cpp_rational& q)
{
    return podloga_cpp(numerator(q), denominator(q));
}

// To the nearest integer, a half away from zero: the truncated quotient,
// one further out where twice the remainder reaches the denominator.
cpp_int zaokraglenie_cpp(const cpp_rational& q)
{
    cpp_int c, r;
    divide_qr(numerator(q), denominator(q), c, r);
    if (2 * abs(r) >= denominator(q))
        c += numerator(q) < 0 ? -1 : 1;
    return c;
}

struct SprawdzenieWymiernych {
    std::string szBlad;

    void wynik(const char* szDzialanie, const Wymierna& wynik, const cpp_rational& oczekiwany)
    {
        if (!szBlad.empty())
            return;
        const std::string wada = wada_formy(wynik.l) + wada_formy(wynik.m);
        if (wada.empty() && jako_cpp(wynik.l) == numerator(oczekiwany) && jako_cpp(wynik.m) == denominator(oczekiwany))
            return;
        szBlad = std::string(szDzialanie) + " = " + zapis(wynik) + wada + ", expected " +
                 zapis(numerator(oczekiwany)) + "/" + zapis(denominator(oczekiwany));
    }
    void calkowita(const char* szDzialanie, const Duza& wynik, const cpp_int& oczekiwany)
    {
        Sprawdzenie s;
        s.wynik(szDzialanie, wynik, oczekiwany);
        if (szBlad.empty())
            szBlad = s.szBlad;
    }
    void liczba(const char* szDzialanie, long long wynik, long long oczekiwany)
    {
        if (szBlad.empty() && wynik != oczekiwany)
            szBlad = std::string(szDzialanie) + " = " + std::to_string(wynik) + ", expected " + std::to_string(oczekiwany);
    }
};

// A numerator or denominator: small, or a few digits of the hard shapes.
cpp_int skladnik(std::mt19937_64& g)
{
    const cpp_int m = los(g, 2) ? cpp_int(los(g, 7)) : modul(g, static_cast<std::size_t>(los(g, 4)));
    return los(g, 2) ? cpp_int(-m) : m;
}

TEST(Liczby, FractionsAgainstCppRational)
{
    std::mt19937_64 g(4096);
    for (int k = 0; k < 3000; ++k) {
        cpp_int l[2], m[2];
        for (int j = 0; j < 2; ++j) {
            l[j] = skladnik(g);
            do
                m[j] = skladnik(g);
            while (m[j] == 0);
        }
        // A common factor for lowest terms to take out.
        const cpp_int c = skladnik(g);
        if (c != 0 && k % 3 == 0) {
            l[0] *= c;
            m[0] *= c;
        }
        // Boost 1.74's constructor from two parts throws on a negative denominator; a quotient is normalised.
        const cpp_rational ra = cpp_rational(l[0]) / m[0], rb = cpp_rational(l[1]) / m[1];
        SprawdzenieWymiernych s;
        const Wymierna a = wymierna(jako_duza(l[0]), jako_duza(m[0]));
        const Wymierna b = wymierna(jako_duza(l[1]), jako_duza(m[1]));
        s.wynik("wymierna(la, ma)", a, ra);
        s.wynik("wymierna(lb, mb)", b, rb);
        s.wynik("a + b", suma(a, b), ra + rb);
        s.wynik("a - b", roznica(a, b), ra - rb);
        s.wynik("a * b", iloczyn(a, b), ra * rb);
        if (rb != 0)
            s.wynik("a / b", iloraz(a, b), ra / rb);
        s.wynik("-a", przeciwna(a), -ra);
        s.liczba("porownaj(a, b)", porownaj(a, b), ra < rb ? -1 : ra > rb ? 1 : 0);
        s.liczba("jest_calkowita(a)", jest_calkowita(a), denominator(ra) == 1);
        s.calkowita("podloga(a)", podloga(a), podloga_cpp(ra));
        s.calkowita("sufit(a)", sufit(a), -podloga_cpp(cpp_rational(-ra)));
        s.calkowita("zaokraglenie(a)", zaokraglenie(a), zaokraglenie_cpp(ra));
        ASSERT_EQ(s.szBlad, "") << "case " << k << "\n  la = " << zapis(l[0]) << ", ma = " << zapis(m[0])
                                << "\n  lb = " << zapis(l[1]) << ", mb = " << zapis(m[1]);
    }
}

// Halves go away from zero, whatever their size.
TEST(Liczby, HalvesRoundAwayFromZero)
{
    for (const cpp_int& c : {cpp_int(0), cpp_int(1), cpp_int(2), cpp_int(BAZA - 1), BAZA, potega_dwojki(100)}) {
        const cpp_int polowa = 2 * c + 1; // (2c + 1) / 2 = c + 1/2
        EXPECT_EQ(jako_cpp(zaokraglenie(wymierna(jako_duza(polowa), duza(2)))), c + 1) << zapis(c);
        EXPECT_EQ(jako_cpp(zaokraglenie(wymierna(jako_duza(-polowa), duza(2)))), -c - 1) << zapis(c);
        EXPECT_EQ(jako_cpp(podloga(wymierna(jako_duza(-polowa), duza(2)))), -c - 1) << zapis(c);
        EXPECT_EQ(jako_cpp(sufit(wymierna(jako_duza(-polowa), duza(2)))), -c) << zapis(c);
    }
}

// ---------------------------------------------------------------------------
// Intervals: each bound rounded outward, so the interval holds every value
// its operands' values give, and no wider than a few units of its last bit.

cpp_rational jako_rational(const Dwojkowa& a)
{
    const Wymierna w = wymierna(a);
    return cpp_rational(jako_cpp(w.l)) / jako_cpp(w.m);
}

cpp_rational modul_q(const cpp_rational& q)
{
    return q < 0 ? cpp_rational(-q) : q;
}

// Where [dol, gora] holds [od, do_] and is no wider than it by more than
// 2^(8 - iBity) of its size; an empty text where it is, else what is wrong.
std::string wada_przedzialu(const Przedzial& p, const cpp_rational& od, const cpp_rational& do_, long long iBity)
{
    const cpp_rational dol = jako_rational(p.dol), gora = jako_rational(p.gora);
    if (dol > od)
        return "the lower bound is above the value";
    if (gora < do_)
        return "the upper bound is below the value";
    const cpp_rational rozmiar = std::max(modul_q(dol), modul_q(gora));
    if ((gora - do_) + (od - dol) > rozmiar / (cpp_int(1) << static_cast<unsigned>(iBity - 8)))
        return "wider than a few units of its last bit";
    return "";
}

// A fraction of up to about 80 bits either way, of either sign, never 0.
cpp_rational ulamek(std::mt19937_64& g)
{
    cpp_int l = 0, m = 0;
    while (l == 0)
        l = modul(g, 1 + static_cast<std::size_t>(los(g, 3)));
    while (m == 0)
        m = modul(g, 1 + static_cast<std::size_t>(los(g, 3)));
    return cpp_rational(los(g, 2) ? cpp_int(-l) : l) / m;
}

cpp_rational potega_q(const cpp_rational& q, unsigned k)
{
    cpp_rational w = 1;
    for (unsigned j = 0; j < k; ++j)
        w *= q;
    return w;
}

Wymierna jako_wymierna(const cpp_rational& q)
{
    return wymierna(jako_duza(numerator(q)), jako_duza(denominator(q)));
}

TEST(Liczby, IntervalsAreRoundedOutward)
{
    std::mt19937_64 g(1000);
    for (int k = 0; k < 2000; ++k) {
        const long long iBity = k % 3 == 0 ? 64 : k % 3 == 1 ? 256 : 1024;
        const cpp_rational a = ulamek(g), b = ulamek(g);
        const Przedzial pa = przedzial(jako_wymierna(a), iBity), pb = przedzial(jako_wymierna(b), iBity);
        const std::string opis = "at " + std::to_string(iBity) + " bits, a = " + zapis(numerator(a)) + "/" +
                                 zapis(denominator(a)) + ", b = " + zapis(numerator(b)) + "/" + zapis(denominator(b));
        ASSERT_EQ(wada_przedzialu(pa, a, a, iBity), "") << "a's interval " << opis;
        ASSERT_EQ(wada_przedzialu(pb, b, b, iBity), "") << "b's interval " << opis;
        // The operations' values at the corners of the operands' intervals.
        const cpp_rational A[2] = {jako_rational(pa.dol), jako_rational(pa.gora)};
        const cpp_rational B[2] = {jako_rational(pb.dol), jako_rational(pb.gora)};
        const auto rozpietosc = [&](auto f, cpp_rational* pOd, cpp_rational* pDo) {
            *pOd = *pDo = f(A[0], B[0]);
            for (const cpp_rational& x : A)
                for (const cpp_rational& y : B) {
                    const cpp_rational v = f(x, y);
                    *pOd = std::min(*pOd, v);
                    *pDo = std::max(*pDo, v);
                }
        };
        cpp_rational od, do_;
        rozpietosc([](const cpp_rational& x, const cpp_rational& y) { return cpp_rational(x + y); }, &od, &do_);
        ASSERT_EQ(wada_przedzialu(suma(pa, pb, iBity), od, do_, iBity), "") << "a + b " << opis;
        rozpietosc([](const cpp_rational& x, const cpp_rational& y) { return cpp_rational(x - y); }, &od, &do_);
        ASSERT_EQ(wada_przedzialu(roznica(pa, pb, iBity), od, do_, iBity), "") << "a - b " << opis;
        rozpietosc([](const cpp_rational& x, const cpp_rational& y) { return cpp_rational(x * y); }, &od, &do_);
        ASSERT_EQ(wada_przedzialu(iloczyn(pa, pb, iBity), od, do_, iBity), "") << "a * b " << opis;
        rozpietosc([](const cpp_rational& x, const cpp_rational& y) { return cpp_rational(x / y); }, &od, &do_);
        ASSERT_EQ(wada_przedzialu(iloraz(pa, pb, iBity), od, do_, iBity), "") << "a / b " << opis;
        // |a|^(p/q) for p/q of 1/2, 1/3, 3/2 and 2/5: lo^q <= min^p and hi^q >= max^p, the
        // power rising with the base.
        const struct {
            unsigned p, q;
        } WYKLADNIKI[] = {{1, 2}, {1, 3}, {3, 2}, {2, 5}};
        const auto& w = WYKLADNIKI[k % 4];
        const cpp_rational x = modul_q(a);
        const Przedzial px = przedzial(jako_wymierna(x), iBity);
        Przedzial wynik;
        ASSERT_EQ(potega_rzeczywista(px, przedzial(wymierna(duza(w.p), duza(w.q)), iBity + 64), iBity, &wynik), 1)
            << opis;
        const cpp_rational X[2] = {jako_rational(px.dol), jako_rational(px.gora)};
        const cpp_rational dol = jako_rational(wynik.dol), gora = jako_rational(wynik.gora);
        const std::string opisPotegi = "|a|^(" + std::to_string(w.p) + "/" + std::to_string(w.q) + ")";
        ASSERT_LE(potega_q(dol, w.q), potega_q(X[0], w.p)) << opisPotegi << "'s lower bound " << opis;
        ASSERT_GE(potega_q(gora, w.q), potega_q(X[1], w.p)) << opisPotegi << "'s upper bound " << opis;
        ASSERT_LE(gora - dol, gora / (cpp_int(1) << static_cast<unsigned>(iBity - 16)))
            << opisPotegi << " too wide " << opis;
    }
}

} // namespace
