// The curve's first round in doubles (wzor_szybki.cpp) against the exact
// ways: wherever it takes a level's value, the exact ways give the same;
// its intervals hold the exact ways' certified ones; each rounding is
// widened by exactly one double; and it takes the usual fractional formulas'
// values at nearly every level.
#include "przypadki_danych.h"
#include "tabela.h"
#include "wzor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

bool ustaw(const std::string& wzor)
{
    std::size_t iZnak = 0;
    return ustaw_krzywa(wzor.c_str(), wzor.size(), &iZnak) == WZOR_DOBRY;
}

// Where the first round is sure of level i, it must give the exact ways'
// value; the count of levels it was sure of.
int porownaj_z_dokladnym(const std::string& wzor, std::uint32_t n, std::uint32_t m,
                         const std::vector<std::uint32_t>& poziomy)
{
    int iPewnych = 0;
    for (const std::uint32_t i : poziomy) {
        long long vSzybka = 0;
        if (!licz_szybko(i, n, m, &vSzybka))
            continue;
        ++iPewnych;
        long long v = 0;
        int bPoza = 0;
        const int stan = wartosc_dokladna(i, n, m, &v, &bPoza);
        EXPECT_EQ(stan, WARTOSC_JEST) << wzor << " at " << i << " (n " << n << ", m " << m << ")";
        EXPECT_EQ(bPoza, 0) << wzor << " at " << i;
        EXPECT_EQ(vSzybka, v) << wzor << " at " << i << " (n " << n << ", m " << m << ")";
    }
    return iPewnych;
}

std::vector<std::uint32_t> od_do(std::uint32_t a, std::uint32_t b)
{
    std::vector<std::uint32_t> w;
    for (std::uint32_t i = a; i <= b; ++i)
        w.push_back(i);
    return w;
}

// A double as the exact binary fraction it is.
Dwojkowa jako_dwojkowa(double x)
{
    int e = 0;
    const double f = std::frexp(x, &e);
    Dwojkowa d;
    d.mantysa = duza(static_cast<long long>(std::ldexp(f, 53)));
    d.wykladnik = e - 53;
    return d;
}

TEST(SzybkaRunda, WhereItIsSureTheExactWaysAgreeOnEveryCaseCurve)
{
    for (const KrzywaDanych& k : KRZYWE_DANYCH) {
        ASSERT_TRUE(ustaw(k.szWzor)) << k.szWzor;
        const std::uint32_t n = static_cast<std::uint32_t>(k.n), m = static_cast<std::uint32_t>(k.m);
        porownaj_z_dokladnym(k.szWzor, n, m, od_do(0, n));
    }
}

// The fuzz target's seeds: two bytes for the highest level (0 to 63) and
// the multiplier, then the formula.
TEST(SzybkaRunda, WhereItIsSureTheExactWaysAgreeOnTheFuzzTargetsFormulas)
{
    int iWzorow = 0;
    for (const auto& plik : std::filesystem::directory_iterator(KORPUS_WZOROW)) {
        std::ifstream f(plik.path(), std::ios::binary);
        const std::string dane((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        ASSERT_GE(dane.size(), 2u) << plik.path();
        const std::string wzor = dane.substr(2);
        if (!ustaw(wzor))
            continue;
        ++iWzorow;
        const std::uint32_t n = static_cast<unsigned char>(dane[0]) & 63u, m = static_cast<unsigned char>(dane[1]);
        porownaj_z_dokladnym(wzor, n, m, od_do(0, n));
        // And on a larger table of the same formula.
        porownaj_z_dokladnym(wzor, 3000, m, od_do(0, 3000));
    }
    EXPECT_GE(iWzorow, 5);
}

// Levels chosen where the value is at or near a rounding boundary: exact
// halves, integers the round can only reach from both sides, values a hair
// above and below a half.
TEST(SzybkaRunda, AtRoundingBoundariesItGivesUpOrAgrees)
{
    std::vector<std::uint32_t> kwadraty, szesciany, potegi_dwojki, przy_polowce;
    for (std::uint32_t k = 1; k < 300; ++k)
        for (std::uint32_t d : {0u, 1u, 2u})
            for (int znak : {-1, 1}) {
                kwadraty.push_back(k * k + static_cast<std::uint32_t>(znak) * d);
                szesciany.push_back(k * k * k + static_cast<std::uint32_t>(znak) * d);
            }
    for (std::uint32_t k = 1; k < 31; ++k)
        for (std::uint32_t d : {0u, 1u})
            potegi_dwojki.push_back((1u << k) + d), potegi_dwojki.push_back((1u << k) - d);
    // 1000 i^0.5 nearest a half: i near ((j + 1/2) / 1000)^2.
    for (std::uint32_t j = 1000; j < 400000; j += 997) {
        const double x = (j + 0.5) / 1000;
        const std::uint32_t i = static_cast<std::uint32_t>(x * x + 0.5);
        for (std::uint32_t d : {0u, 1u})
            przy_polowce.push_back(i + d), przy_polowce.push_back(i - d);
    }
    const struct {
        const char* szWzor;
        const std::vector<std::uint32_t>* poziomy;
    } przypadki[] = {
        {"round(i^0.5/2)", &kwadraty},            // (2j+1)^2: a half exactly
        {"(i^0.5 + 1)/2", &kwadraty},             // the same as the final rounding
        {"floor(i^0.5)", &kwadraty},              // an integer exactly
        {"ceil(sqrt(i))", &kwadraty},
        {"floor(i^(1/3)) + i", &szesciany},
        {"100*i^1.5", &kwadraty},
        {"floor(log(i, 2))", &potegi_dwojki},     // exact only by the exact ways' log
        {"floor(ln(i)/ln(2))*1000", &potegi_dwojki},
        {"floor(exp(ln(i)))", &kwadraty},         // i itself, known only within an interval
        {"round(exp(ln(i)))", &kwadraty},
        {"1000*i^0.5", &przy_polowce},
        {"i/2 + 0.5^60", &kwadraty},               // a hair above a half
        {"i/2 - 0.5^60", &kwadraty},               // a hair below one
        {"(2*i+1)/2 + 0*i^0.5", &kwadraty},        // a half, the power in the way
        {"2^(i/2)", &potegi_dwojki},
        {"mod(floor(i^0.5*7), 5) + i", &kwadraty},
        // Exact in truth, an interval in the exact ways: ln 1 there is no
        // exact 0, so a floor at 1 takes the lower bound, and a power past
        // 2^50 is too large.
        {"floor(1^(i^0.5))", &kwadraty},
        {"1^(22^(i^0.5*45))", &kwadraty},
        // 0 in truth; the exact ways' interval from 0 on has no square root.
        {"round(sqrt(abs(i^0.5 - i^0.5)))", &kwadraty},
    };
    for (const auto& p : przypadki) {
        ASSERT_TRUE(ustaw(p.szWzor)) << p.szWzor;
        porownaj_z_dokladnym(p.szWzor, 4000000000u, 3, *p.poziomy);
    }
}

// A random formula of the language's every part, from a seeded generator
// whose bits are the same everywhere.
struct Losowy {
    std::mt19937 g{20270105};
    unsigned ile(unsigned k) { return static_cast<unsigned>(g() % k); }

    std::string liczba()
    {
        static const char* const LICZBY[] = {"2", "3", "7", "10", "100", "1000", "0.5", "1.5", "2.25", "1.05",
                                             "1.337", "0.1", "1/3", "2.5", "12"};
        return LICZBY[ile(sizeof LICZBY / sizeof LICZBY[0])];
    }

    std::string wyraz(int glebokosc)
    {
        if (glebokosc == 0) {
            const unsigned r = ile(6);
            return r == 0 ? "n" : r == 1 ? "m" : r < 4 ? "i" : liczba();
        }
        const std::string a = wyraz(glebokosc - 1), b = wyraz(glebokosc - 1);
        switch (ile(22)) {
        case 0: return "(" + a + " + " + b + ")";
        case 1: return "(" + a + " - " + b + ")";
        case 2: return "(" + a + " * " + b + ")";
        case 3: return "(" + a + " / " + b + ")";
        case 4: return "(" + a + ")^" + liczba();
        case 5: return "(" + a + ")^(" + b + ")";
        case 6: return "sqrt(" + a + ")";
        case 7: return "ln(" + a + ")";
        case 8: return "exp(" + a + "/100)";
        case 9: return "log(" + a + ", " + b + ")";
        case 10: return "floor(" + a + ")";
        case 11: return "ceil(" + a + ")";
        case 12: return "round(" + a + ")";
        case 13: return "min(" + a + ", " + b + ")";
        case 14: return "max(" + a + ", " + b + ")";
        case 15: return "abs(" + a + ")";
        case 16: return "mod(" + a + ", " + b + ")";
        case 17: return "if(" + a + " < " + b + ", " + a + ", " + b + ")";
        case 18: return "(" + a + " >= " + b + ")";
        case 19: return "sum(k, i-20, i, (k/" + liczba() + ")^" + liczba() + ")"; // 21 terms at any level
        case 20: return "i^" + liczba();
        default: return "(" + a + ")*i^0.5";
        }
    }
};

TEST(SzybkaRunda, WhereItIsSureTheExactWaysAgreeOnRandomFormulas)
{
    Losowy los;
    std::vector<std::uint32_t> poziomy = od_do(0, 60);
    for (std::uint32_t i : {100u, 101u, 999u, 1000u, 4096u, 65535u, 1000000u, 123456789u})
        poziomy.push_back(i);
    int iWzorow = 0, iPewnych = 0;
    for (int k = 0; k < 400; ++k) {
        const std::string wzor = los.wyraz(1 + static_cast<int>(los.ile(3)));
        if (!ustaw(wzor))
            continue;
        ++iWzorow;
        iPewnych += porownaj_z_dokladnym(wzor, 1000, 3, poziomy);
    }
    // Most of them are read, and the round is sure of many of their levels:
    // else the comparison would compare nothing.
    EXPECT_GT(iWzorow, 350);
    EXPECT_GT(iPewnych, iWzorow * 10);
}

// The exact ways' certified interval at 256 bits must lie within the first
// round's: ln, e^ and fractional powers at many arguments.
TEST(SzybkaRunda, ItsIntervalHoldsTheExactWaysInterval)
{
    const long long W = 256;
    const struct {
        const char* szWzor;
        Przedzial (*dokladny)(std::uint32_t i);
    } przypadki[] = {
        {"ln(i)", [](std::uint32_t i) { return logarytm(przedzial(wymierna(static_cast<long long>(i)), W), W); }},
        {"exp(i/64 - 20)",
         [](std::uint32_t i) {
             Przedzial p;
             wykladnicza(przedzial(wymierna(duza(static_cast<long long>(i) - 1280), duza(64)), W + 64), W, &p);
             return p;
         }},
        {"i^1.5",
         [](std::uint32_t i) {
             Przedzial p;
             potega_rzeczywista(przedzial(wymierna(static_cast<long long>(i)), W), przedzial(wymierna(duza(3), duza(2)), W + 64), W, &p);
             return p;
         }},
        {"1.05^(i/10)",
         [](std::uint32_t i) {
             Przedzial p;
             potega_rzeczywista(przedzial(wymierna(duza(21), duza(20)), W),
                                przedzial(wymierna(duza(static_cast<long long>(i)), duza(10)), W + 64), W, &p);
             return p;
         }},
    };
    for (const auto& p : przypadki) {
        ASSERT_TRUE(ustaw(p.szWzor)) << p.szWzor;
        for (std::uint32_t i = 2; i < 3000; i += 7) {
            double d = 0, g = 0;
            int bDokladna = 0;
            ASSERT_TRUE(przedzial_szybki(i, 3000, 0, &d, &g, &bDokladna)) << p.szWzor << " at " << i;
            const Przedzial e = p.dokladny(i);
            EXPECT_LE(porownaj(jako_dwojkowa(d), e.dol), 0) << p.szWzor << " at " << i << ": " << d;
            EXPECT_GE(porownaj(jako_dwojkowa(g), e.gora), 0) << p.szWzor << " at " << i << ": " << g;
            // And it is narrow: the exponent's few doubles, grown by its size.
            EXPECT_LT((g - d) / g, 0x1p-40) << p.szWzor << " at " << i;
        }
    }
}

TEST(SzybkaRunda, EachRoundingIsWidenedByOneDouble)
{
    // 1/3 and i/10 are one division each: the double nearest, one double
    // below it and one above.
    const struct {
        const char* szWzor;
        std::uint32_t i;
        double q;
    } przypadki[] = {
        {"1/3", 0, 1.0 / 3},
        {"i/10", 7, 0.7},
        {"i/10", 3, 0.3},
        {"-i/3", 2, -2.0 / 3},
    };
    for (const auto& p : przypadki) {
        ASSERT_TRUE(ustaw(p.szWzor));
        double d = 0, g = 0;
        int bDokladna = 1;
        ASSERT_TRUE(przedzial_szybki(p.i, 10, 0, &d, &g, &bDokladna)) << p.szWzor;
        EXPECT_FALSE(bDokladna) << p.szWzor;
        EXPECT_EQ(d, std::nextafter(p.q, -1e300)) << p.szWzor << " at " << p.i;
        EXPECT_EQ(g, std::nextafter(p.q, 1e300)) << p.szWzor << " at " << p.i;
    }
    // Integers stay exact.
    ASSERT_TRUE(ustaw("(i*7 + 3)/2 - floor(i/4)"));
    double d = 0, g = 0;
    int bDokladna = 0;
    ASSERT_TRUE(przedzial_szybki(9, 10, 0, &d, &g, &bDokladna));
    EXPECT_TRUE(bDokladna);
    EXPECT_EQ(d, 31.0);
    EXPECT_EQ(g, 31.0);
}

// The checks keep each level's value for the text that follows them: the
// kept values are the levels' values, of the formula set last alone.
TEST(SzybkaRunda, TheChecksValuesAreKeptForTheText)
{
    ASSERT_TRUE(ustaw("2*i^1.5"));
    ASSERT_EQ(sprawdz_krzywa(5000, 0).wynik, WYNIK_ZAPISANA);
    for (std::uint32_t i = 0; i <= 5000; ++i) {
        long long v = -1, vDokladna = -2;
        int bPoza = 0;
        ASSERT_TRUE(zapamietana_wartosc(i, 5000, 0, &v)) << i;
        ASSERT_EQ(wartosc_dokladna(i, 5000, 0, &vDokladna, &bPoza), WARTOSC_JEST);
        EXPECT_EQ(v, vDokladna) << i;
    }
    long long v = 0;
    EXPECT_FALSE(zapamietana_wartosc(5001, 5000, 0, &v));
    EXPECT_FALSE(zapamietana_wartosc(10, 5000, 1, &v)); // another table
    ASSERT_TRUE(ustaw("3*i^1.5"));
    EXPECT_FALSE(zapamietana_wartosc(10, 5000, 0, &v)); // another formula
    ASSERT_EQ(sprawdz_krzywa(5000, 0).wynik, WYNIK_ZAPISANA);
    ASSERT_TRUE(zapamietana_wartosc(400, 5000, 0, &v));
    EXPECT_EQ(v, 24000); // 3 × 400^1.5 = 3 × 8000
}

TEST(SzybkaRunda, TheUsualFractionalFormulasAreSureAtNearlyEveryLevel)
{
    const struct {
        const char* szWzor;
        std::uint32_t n;
    } przypadki[] = {
        {"2*i^1.5", 20000},
        {"1000*i^0.5", 20000},
        {"floor(100*1.05^(i/10))", 3400},
        {"floor(1000*ln(i+1))", 20000},
        {"3*i^2.25 + i^1.337", 800},
    };
    for (const auto& p : przypadki) {
        ASSERT_TRUE(ustaw(p.szWzor));
        int iPewnych = 0;
        for (std::uint32_t i = 1; i <= p.n; ++i) {
            long long v = 0;
            iPewnych += licz_szybko(i, p.n, 0, &v);
        }
        EXPECT_GE(iPewnych, static_cast<int>(p.n - p.n / 100)) << p.szWzor;
    }
}

} // namespace
