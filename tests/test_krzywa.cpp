// The own curve in the table code: the speeds' formulas against the speeds'
// texts, fractional powers against integer roots worked out here (the same
// on 32 and 64 bits), halves, huge intermediate values, the checks' messages
// and the characters a formula that cannot be read points at.
#include "dane.h"
#include "pomocnicze.h"
#include "przypadki_danych.h"
#include "krzywa.h"
#include "wzor.h"
#include "szybkosci.h"
#include "teksty.h"
#include "wzor.h"

#include <cstring>
#include <random>

namespace {

bool ustaw(const char* szWzor)
{
    std::size_t iZnak = 0;
    return ustaw_krzywa(szWzor, std::strlen(szWzor), &iZnak) == WZOR_DOBRY;
}

std::string tekst(int iSzybkosc, int n, int m, const Forma* pForma = &FORMA_PAWN)
{
    std::string t(static_cast<std::size_t>(zloz_tekst_tabeli(iSzybkosc, n, m, nullptr, pForma)), '\0');
    zloz_tekst_tabeli(iSzybkosc, n, m, t.data(), pForma);
    return t;
}

// The curve's table (n, m) as the declaration, values from wartosc(i).
template <class F>
std::string oczekiwana(int n, F wartosc)
{
    std::string t = "new LevelXP[" + std::to_string(n + 1) + "] = {";
    std::size_t linia = t.size();
    for (int i = 0; i <= n; ++i) {
        const std::string wpis = std::to_string(wartosc(static_cast<unsigned long long>(i))) + (i == n ? "}" : ",");
        if (linia + wpis.size() > 500) {
            t += "\r\n";
            linia = 0;
        }
        t += wpis;
        linia += wpis.size();
    }
    return t;
}

// floor(x^(1/k)) by bisection on integers.
unsigned long long pierwiastek(unsigned long long x, unsigned k)
{
    unsigned long long dol = 0, gora = k == 2 ? 4294967296ull : 2097152ull;
    while (dol + 1 < gora) {
        const unsigned long long s = (dol + gora) / 2;
        unsigned long long p = 1;
        for (unsigned j = 0; j < k; ++j)
            p *= s;
        (p <= x ? dol : gora) = s;
    }
    return dol;
}

// x^(1/k) rounded to the nearest integer: r + 1 where (r + 1/2)^k < x,
// that is (2r + 1)^k < 2^k x; never a tie, since x is an integer.
unsigned long long zaokraglony_pierwiastek(unsigned long long x, unsigned k)
{
    const unsigned long long r = pierwiastek(x, k);
    unsigned long long p = 1;
    for (unsigned j = 0; j < k; ++j)
        p *= 2 * r + 1;
    return p < (x << k) ? r + 1 : r;
}

TEST(Krzywa, SpeedsAsFormulasGiveTheSpeedsText)
{
    for (int k = 0; k < static_cast<int>(sizeof SZYBKOSCI_DANYCH / sizeof SZYBKOSCI_DANYCH[0]); ++k) {
        const SzybkoscDanych& s = SZYBKOSCI_DANYCH[k];
        ASSERT_TRUE(ustaw(s.szKrzywa)) << s.szKrzywa;
        int najwiekszy = 1;
        while (wartosc_wzorcowa(szybkosc(s.szSlowo), static_cast<unsigned long long>(najwiekszy) + 1, 1) <= 2147483647ull)
            ++najwiekszy;
        for (const auto& [n, m] : {std::pair{3, 10}, std::pair{najwiekszy, 1}, std::pair{100000, 0}}) {
            SCOPED_TRACE(std::string(s.szKrzywa) + " " + std::to_string(n) + " x " + std::to_string(m));
            ASSERT_TRUE(tabela_miesci_sie(SZYBKOSC_KRZYWEJ, n, m));
            sprawdz_tekst(tekst(SZYBKOSC_KRZYWEJ, n, m), tabela_wzorcowa(szybkosc(s.szSlowo), static_cast<unsigned long long>(n),
                                                                         static_cast<unsigned long long>(m)));
            for (int f = 1; f < ILE_FORM; ++f) {
                // The forms that name the speed name the formula instead; what follows is the same.
                const char* szOd = std::strcmp(FORMY[f]->szNazwa, "include") == 0 ? "#define MAX_LEVEL"
                                   : std::strcmp(FORMY[f]->szNazwa, "json") == 0  ? "\"highest_level\""
                                                                                   : "";
                const std::string a = tekst(SZYBKOSC_KRZYWEJ, n, m, FORMY[f]), b = tekst(szybkosc(s.szSlowo), n, m, FORMY[f]);
                ASSERT_NE(a.find(szOd), std::string::npos) << FORMY[f]->szNazwa;
                EXPECT_EQ(a.substr(a.find(szOd)), b.substr(b.find(szOd))) << FORMY[f]->szNazwa;
            }
        }
        EXPECT_FALSE(tabela_miesci_sie(SZYBKOSC_KRZYWEJ, najwiekszy + 1, 1));
    }
}

TEST(Krzywa, FractionalPowersAreTheRoundedExactValue)
{
    // 1000 i^0.5 = sqrt(10^6 i); 100 i^1.5 = sqrt(10^4 i^3); 10 (i+1)^(1/3) = cbrt(1000 (i + 1)).
    ASSERT_TRUE(ustaw("1000*i^0.5"));
    sprawdz_tekst(tekst(SZYBKOSC_KRZYWEJ, 5000, 0),
                  oczekiwana(5000, [](unsigned long long i) { return zaokraglony_pierwiastek(1000000 * i, 2); }));
    ASSERT_TRUE(ustaw("100*i^1.5"));
    sprawdz_tekst(tekst(SZYBKOSC_KRZYWEJ, 3000, 0),
                  oczekiwana(3000, [](unsigned long long i) { return zaokraglony_pierwiastek(10000 * i * i * i, 2); }));
    ASSERT_TRUE(ustaw("10*(i+1)^(1/3)"));
    sprawdz_tekst(tekst(SZYBKOSC_KRZYWEJ, 4000, 0),
                  oczekiwana(4000, [](unsigned long long i) { return zaokraglony_pierwiastek(1000 * (i + 1), 3); }));
    // A perfect power is exact: floor lands on the integer, not below it.
    ASSERT_TRUE(ustaw("floor(i^0.5)"));
    sprawdz_tekst(tekst(SZYBKOSC_KRZYWEJ, 10000, 0),
                  oczekiwana(10000, [](unsigned long long i) { return pierwiastek(i, 2); }));
}

TEST(Krzywa, HalvesRoundAwayFromZero)
{
    ASSERT_TRUE(ustaw("(2*i+1)/2"));
    sprawdz_tekst(tekst(SZYBKOSC_KRZYWEJ, 1000, 0), oczekiwana(1000, [](unsigned long long i) { return i + 1; }));
    ASSERT_TRUE(ustaw("2*i^2/4"));
    sprawdz_tekst(tekst(SZYBKOSC_KRZYWEJ, 1000, 0),
                  oczekiwana(1000, [](unsigned long long i) { return (i * i + 1) / 2; }));
    ASSERT_TRUE(ustaw("round(i/2)*2 + 0*m"));
    sprawdz_tekst(tekst(SZYBKOSC_KRZYWEJ, 100, 5),
                  oczekiwana(100, [](unsigned long long i) { return (i + 1) / 2 * 2; }));
}

TEST(Krzywa, HugeValuesOnTheWayComeBack)
{
    // 2^(10^6 i) has a million bits a level; 0.5^i past 4096 levels more.
    ASSERT_TRUE(ustaw("min(1000, 2^(i*1000000)) + i"));
    sprawdz_tekst(tekst(SZYBKOSC_KRZYWEJ, 200, 0),
                  oczekiwana(200, [](unsigned long long i) { return i == 0 ? 1 : 1000 + i; }));
    // Below 2^-2^484 and 2^-2^78 in size: nothing, and no exponent that overflows on the way.
    for (const char* szWzor : {" -02^-2^22^2 + i", "(0.5^(2^39))^(2^39) + i"}) {
        ASSERT_TRUE(ustaw(szWzor));
        sprawdz_tekst(tekst(SZYBKOSC_KRZYWEJ, 20, 0), oczekiwana(20, [](unsigned long long i) { return i; }));
    }
    ASSERT_TRUE(ustaw("1000 - 1000*0.5^i"));
    sprawdz_tekst(tekst(SZYBKOSC_KRZYWEJ, 6000, 0), oczekiwana(6000, [](unsigned long long i) {
                      // 1000 - 1000 / 2^i, rounded: the fraction is below a half from i = 11 on.
                      return i > 10 ? 1000 : (2000 * (1ull << i) - 2000 + (1ull << i)) / (2 * (1ull << i));
                  }));
}

TEST(Krzywa, FormulasThatCannotBeReadPointAtTheirCharacter)
{
    const struct {
        const char* szWzor;
        int iBlad;
        std::size_t iZnak;
    } przypadki[] = {
        {"5*i^2*", WZOR_BRAK_WARTOSCI, 7}, {"", WZOR_BRAK_WARTOSCI, 1}, {"ł+i", WZOR_NIEZNANY_ZNAK, 1},
        {"i+ł", WZOR_NIEZNANY_ZNAK, 3},    {"x", WZOR_NIEZNANA_NAZWA, 1}, {"2.", WZOR_ZLA_LICZBA, 3},
        {"i2", WZOR_NIEZNANA_NAZWA, 1},    {"2*i + n1", WZOR_NIEZNANA_NAZWA, 7},
        {"2 3", WZOR_BRAK_DZIALANIA, 3},   {"i)", WZOR_NADMIAROWY_NAWIAS, 2}, {"(i", WZOR_BRAK_NAWIASU, 3},
        {"ceil 2", WZOR_BRAK_NAWIASU_FUNKCJI, 6}, {"max(1)", WZOR_BRAK_PRZECINKA, 6},
        {"ceil(1,2)", WZOR_ZA_WIELE_ARGUMENTOW, 7},
    };
    for (const auto& p : przypadki) {
        std::size_t iZnak = 0;
        EXPECT_EQ(ustaw_krzywa(p.szWzor, std::strlen(p.szWzor), &iZnak), p.iBlad) << p.szWzor;
        EXPECT_EQ(iZnak, p.iZnak) << p.szWzor;
        EXPECT_FALSE(jest_krzywa()) << p.szWzor;
    }
    // A byte zero is no character of a formula either.
    std::size_t iZnak = 0;
    EXPECT_EQ(ustaw_krzywa("i\0", 2, &iZnak), WZOR_NIEZNANY_ZNAK);
    EXPECT_EQ(iZnak, 2u);
}

// A value of the formula at a level of the table (n, m): WARTOSC_JEST and
// the value, or WARTOSC_BRAK.
struct Przypadek {
    const char* szWzor;
    std::uint32_t i, n, m;
    int stan;
    long long v;
};

const Przypadek PRZYPADKI_JEZYKA[] = {
    // * and / from left to right: i/2*4 is (i/2)*4.
    {"i/2*4", 3, 9, 0, WARTOSC_JEST, 6},
    {"12/i*3/2", 4, 9, 0, WARTOSC_JEST, 5},
    {"i/4/2*8", 3, 9, 0, WARTOSC_JEST, 3},
    // 0 to a negative fractional power, like 0 to a negative whole one, has none.
    {"0^-0.5", 0, 0, 0, WARTOSC_BRAK, 0},
    {"i^-1.5*8", 0, 9, 0, WARTOSC_BRAK, 0},
    {"i^-1.5*8", 4, 9, 0, WARTOSC_JEST, 1},
    // Signs and sizes past 64 bits: negative numbers compared, the most
    // negative 64-bit value and those between 2^62 and 2^63 exact, in the
    // exact way and in intervals.
    {"max(-2^64, -3)", 0, 0, 0, WARTOSC_JEST, -3},
    {"max(-3, -2^64)", 0, 0, 0, WARTOSC_JEST, -3},
    {"min(-2^64, -3) + 2^64", 0, 0, 0, WARTOSC_JEST, 0},
    {"max(-2^65, -2^64 - 1) + 2^64", 0, 0, 0, WARTOSC_JEST, -1},
    {"(-2^70 < -2^64) + 2*(-3 < -2^64) + 4*(-2^64 < -3)", 0, 0, 0, WARTOSC_JEST, 5},
    {"max(-2^64 + 2^0.5, -3 + 2^0.5) - 2^0.5", 0, 0, 0, WARTOSC_JEST, -3},
    {"min(-3 - 2^0.5, -2^64 - 2^0.5) + 2^64 + 2^0.5", 0, 0, 0, WARTOSC_JEST, 0},
    {"(-2^70 - 2^0.5 < -2^64 - 2^0.5) + 2*(-3 - 2^0.5 < -2^64 - 2^0.5)", 0, 0, 0, WARTOSC_JEST, 1},
    {"max(-2^64/3, -3/7)*7", 0, 0, 0, WARTOSC_JEST, -3},
    {"-2^63", 0, 0, 0, WARTOSC_JEST, -9223372036854775807LL - 1},
    {"-2^63*4^0.5/2", 0, 0, 0, WARTOSC_JEST, -9223372036854775807LL - 1},
    {"-2^63 + 2^0.5 - 2^0.5", 0, 0, 0, WARTOSC_JEST, -9223372036854775807LL - 1},
    {"2^62 + 2^0.5", 0, 0, 0, WARTOSC_JEST, 4611686018427387905LL},
    {"-2^62 - 2^0.5", 0, 0, 0, WARTOSC_JEST, -4611686018427387905LL},
    {"2^63 - 2^0.5", 0, 0, 0, WARTOSC_JEST, 9223372036854775807LL},
    // (-6)/(-4) in lowest terms is 3/2, a half: away from zero.
    {"(0-6)/(0-4)", 0, 0, 0, WARTOSC_JEST, 2},
    {"(i-6)/(i-4)", 0, 9, 0, WARTOSC_JEST, 2},
    {"(6-i)/(i-4)", 0, 9, 0, WARTOSC_JEST, -2},
    // Far nearer a rounding boundary than 10^-6, farther than 2^-1000: (2^0.5 -
    // 2^-100)^2 is 2 - 2^-99.5 + 2^-200, 2^(0.5 + 2^-100) 2^0.5 is 2 e^(2^-100 ln 2).
    {"floor((2^0.5 - 2^-100)^2)", 0, 0, 0, WARTOSC_JEST, 1},
    {"floor(2^(0.5 + 2^-100) * 2^0.5)", 0, 0, 0, WARTOSC_JEST, 2},
    {"ceil((2^0.5 + 2^-100)^2)", 0, 0, 0, WARTOSC_JEST, 3},
    {"ceil(2^(0.5 - 2^-100) * 2^0.5)", 0, 0, 0, WARTOSC_JEST, 2},
    {"(2^0.5 - 2^-100)^2 + 0.5", 0, 0, 0, WARTOSC_JEST, 2},
    {"2^(0.5 + 2^-100) * 2^0.5 + 0.5", 0, 0, 0, WARTOSC_JEST, 3},
    // A divisor's interval that holds 0 at 64 bits but not at 256: worked out
    // again, not "no value".
    {"2^-70/(2^0.5*2^0.5 - 2 + 2^-80)", 0, 0, 0, WARTOSC_JEST, 1024},
    {"if(2^0.5*2^0.5 - 2 + 2^-200 > 0, 7, 9)", 0, 0, 0, WARTOSC_JEST, 7},
    {"2^81*mod(3*2^-81, 2^0.5*2^0.5 - 2 + 2^-80)", 0, 0, 0, WARTOSC_JEST, 1},
    {"log(1 + 2^-79, 2^0.5*2^0.5 - 1 + 2^-80)", 0, 0, 0, WARTOSC_JEST, 2},
    {"(2^0.5*2^0.5 - 2 + 2^-80)^-2/2^160", 0, 0, 0, WARTOSC_JEST, 1},
    {"1 + (2^0.5*2^0.5 - 2 + 2^-80)^(2^41)", 0, 0, 0, WARTOSC_JEST, 1},
    // Comparisons: 1 where true, looser than + and -.
    {"2 < 1 + 2", 0, 9, 0, WARTOSC_JEST, 1},        {"i <= 3", 3, 9, 0, WARTOSC_JEST, 1},
    {"i <= 3", 4, 9, 0, WARTOSC_JEST, 0},           {"i > 2*2", 5, 9, 0, WARTOSC_JEST, 1},
    {"i >= n", 9, 9, 0, WARTOSC_JEST, 1},           {"i == m", 4, 9, 4, WARTOSC_JEST, 1},
    {"i != m", 4, 9, 4, WARTOSC_JEST, 0},           {"(i < 3) + (i < 5)", 4, 9, 0, WARTOSC_JEST, 1},
    // Decided exactly where the two sides are exact, however near.
    {"i/3 == floor(i/3)", 999999, 1000000, 0, WARTOSC_JEST, 1},
    {"i/3 == floor(i/3)", 1000000, 1000000, 0, WARTOSC_JEST, 0},
    {"(i^2+1)^0.5 > i", 3000000, 3000000, 0, WARTOSC_JEST, 1},
    {"4^0.5 == 2", 0, 0, 0, WARTOSC_JEST, 1},
    // if: only the branch taken, its faults too.
    {"if(i == 0, 7, 1000/i)", 0, 9, 0, WARTOSC_JEST, 7},
    {"if(i == 0, 7, 1000/i)", 8, 9, 0, WARTOSC_JEST, 125},
    {"if(i, (0-i)^0.5, 3)", 0, 9, 0, WARTOSC_JEST, 3},
    {"if(i, (0-i)^0.5, 3)", 1, 9, 0, WARTOSC_BRAK, 0},
    {"if(2^0.5 - 1, 10, 20)", 0, 9, 0, WARTOSC_JEST, 10},
    {"if(i < 50, i^2, if(i < 60, 3000, 4000))", 55, 99, 0, WARTOSC_JEST, 3000},
    // The usual functions; sqrt of a square and log of a power exact.
    {"sqrt(i)", 1000000, 1000000, 0, WARTOSC_JEST, 1000},
    {"floor(sqrt(i))", 999999, 1000000, 0, WARTOSC_JEST, 999},
    {"sqrt(i - 1)", 0, 9, 0, WARTOSC_BRAK, 0},
    {"floor(1000*sqrt(2))", 0, 9, 0, WARTOSC_JEST, 1414},
    {"floor(log(i, 10))", 1000, 1000, 0, WARTOSC_JEST, 3},
    {"floor(log(i, 10))", 999, 1000, 0, WARTOSC_JEST, 2},
    {"log(2^i, 2)", 3000, 3000, 0, WARTOSC_JEST, 3000},
    {"2*log(8, 4)", 0, 0, 0, WARTOSC_JEST, 3},
    {"log(1/9, 3)", 0, 0, 0, WARTOSC_JEST, -2},
    // 1 to a power known only within an interval, however wide: 1.
    {"1^(2^0.5*10^40)", 0, 0, 0, WARTOSC_JEST, 1},
    {"321*80.25^-1^22^2092", 0, 0, 0, WARTOSC_JEST, 4},
    {"log(i, 1)", 5, 9, 0, WARTOSC_BRAK, 0},
    {"log(0, 2)", 5, 9, 0, WARTOSC_BRAK, 0},
    {"floor(1000000*ln(2))", 0, 0, 0, WARTOSC_JEST, 693147},
    {"ln(i)", 0, 9, 0, WARTOSC_BRAK, 0},
    {"floor(1000000*exp(1))", 0, 0, 0, WARTOSC_JEST, 2718281},
    {"exp(0) + ln(1)", 0, 0, 0, WARTOSC_JEST, 1},
    {"abs(i - 7)", 2, 9, 0, WARTOSC_JEST, 5},
    {"abs(2^0.5 - 2)*1000", 0, 9, 0, WARTOSC_JEST, 586},
    {"mod(i, 7)", 23, 99, 0, WARTOSC_JEST, 2},
    {"mod(0 - i, 7)", 23, 99, 0, WARTOSC_JEST, 5},
    {"mod(i, 2.5)*2", 6, 99, 0, WARTOSC_JEST, 2},
    {"mod(i, m)", 6, 99, 0, WARTOSC_BRAK, 0},
    // sum: the bounds' rules and the running sum.
    {"sum(k, 1, i, k)", 100, 100, 0, WARTOSC_JEST, 5050},
    {"sum(k, 5, 3, 1/0)", 0, 9, 0, WARTOSC_JEST, 0},
    {"sum(k, 1, n/2, k)", 3, 9, 0, WARTOSC_BRAK, 0},
    {"sum(k, 1, n/2, k)", 3, 8, 0, WARTOSC_JEST, 10},
    {"sum(k, 0, i, 1/(k-3))", 2, 9, 0, WARTOSC_JEST, -2},
    {"sum(k, 0, i, 1/(k-3))", 3, 9, 0, WARTOSC_BRAK, 0},
    {"sum(k, i, i + 2, k*i)", 10, 20, 0, WARTOSC_JEST, 330},
    {"sum(k, 1, n, k) + sum(j, m, m + 1, j)", 0, 10, 4, WARTOSC_JEST, 64},
    {"floor(sum(k, 1, i-1, floor(k + 300*2^(k/7)))/4)", 99, 99, 1, WARTOSC_JEST, 13034431},
    {"sum(k, 1, i, k^0.5)", 3, 9, 0, WARTOSC_JEST, 4},
    // Past the table's levels and 2^16 more, a sum has no value.
    {"sum(k, 1, 10^15, 1)", 0, 9, 0, WARTOSC_BRAK, 0},
    {"sum(k, 1, n + 2^16, 1)", 0, 9, 0, WARTOSC_JEST, 65545},
    {"sum(k, 0, n + 2^16, 1)", 0, 9, 0, WARTOSC_BRAK, 0},
    // A bound past 2^62 in size has none either, at the edge of 64 bits too.
    {"sum(k, 2^62 + 1, 2^62 + 1, k)", 0, 9, 0, WARTOSC_BRAK, 0},
    {"sum(k, 9223372036854775807, 9223372036854775807, 1)", 0, 9, 0, WARTOSC_BRAK, 0},
    {"sum(k, 2^62 - 1, 2^62, 1)", 0, 9, 0, WARTOSC_JEST, 2},
};

TEST(Krzywa, TheLanguagesPartsAtALevel)
{
    for (const Przypadek& p : PRZYPADKI_JEZYKA) {
        ASSERT_TRUE(ustaw(p.szWzor)) << p.szWzor;
        long long v = 0;
        int bPoza = 0;
        const int stan = wartosc_krzywej(p.i, p.n, p.m, &v, &bPoza);
        EXPECT_EQ(stan, p.stan) << p.szWzor << " at " << p.i;
        if (stan == WARTOSC_JEST && p.stan == WARTOSC_JEST) {
            EXPECT_EQ(v, p.v) << p.szWzor << " at " << p.i;
            EXPECT_EQ(bPoza, 0) << p.szWzor << " at " << p.i; // every value here fits 64 bits
        }
    }
}

TEST(Krzywa, ARunningSumIsTheSumAtEveryLevelWhicheverWayTheLevelsGo)
{
    // Up, then down and back, the total carried or started afresh: the same
    // values; a term that names the level is never carried.
    const struct {
        const char* szWzor;
        long long (*oczekiwana)(long long i);
    } przypadki[] = {
        {"sum(k, 1, i, k)", [](long long i) { return i * (i + 1) / 2; }},
        {"sum(k, 1, i, k*i)", [](long long i) { return i * i * (i + 1) / 2; }},
        {"sum(k, i-3, i+2, k^2)",
         [](long long i) {
             long long s = 0;
             for (long long k = i - 3; k <= i + 2; ++k)
                 s += k * k;
             return s;
         }},
        {"sum(k, 1, i, floor(k^0.5))",
         [](long long i) {
             long long s = 0;
             for (long long k = 1; k <= i; ++k)
                 s += static_cast<long long>(pierwiastek(static_cast<unsigned long long>(k), 2));
             return s;
         }},
    };
    for (const auto& p : przypadki) {
        ASSERT_TRUE(ustaw(p.szWzor));
        for (std::uint32_t i : {0u, 1u, 2u, 3u, 50u, 49u, 200u, 199u, 5u, 6u, 7u, 100u}) {
            long long v = 0;
            int bPoza = 0;
            ASSERT_EQ(wartosc_krzywej(i, 200, 0, &v, &bPoza), WARTOSC_JEST) << p.szWzor << " at " << i;
            EXPECT_EQ(v, p.oczekiwana(i)) << p.szWzor << " at " << i;
        }
    }
}

TEST(Krzywa, TheNewPartsThatCannotBeReadPointAtTheirCharacter)
{
    const struct {
        const char* szWzor;
        int iBlad;
        std::size_t iZnak;
    } przypadki[] = {
        {"i**2", WZOR_DWIE_GWIAZDKI, 2},
        {"pow(i, 2)", WZOR_POW, 1},
        {"1 + log(i)", WZOR_LOG_BEZ_PODSTAWY, 10},
        {"5,5*i", WZOR_PRZECINEK_DZIESIETNY, 2},
        {"max(5,5)", WZOR_DOBRY, 0},
        {"1 < i < 3", WZOR_LANCUCH_POROWNAN, 7},
        {"(1 < i) < 3", WZOR_DOBRY, 0},
        {"i = 2", WZOR_BRAK_WARTOSCI, 3},
        {"i ! 2", WZOR_BRAK_WARTOSCI, 3},
        {"sum(n, 1, i, n)", WZOR_ZLA_ZMIENNA_SUMY, 5},
        {"sum(2, 1, i, 2)", WZOR_ZLA_ZMIENNA_SUMY, 5},
        {"sum(k, 1, i*1, k)", WZOR_ZLA_GRANICA_SUMY, 11},
        {"sum(k, 1, -i, k)", WZOR_ZLA_GRANICA_SUMY, 11},
        {"sum(k, 1, 1 + i - n/2, k)", WZOR_DOBRY, 0},
        {"sum(k, 1, 5 - i, k)", WZOR_ZLA_GRANICA_SUMY, 11},
        {"sum(k, 1, i + i, k)", WZOR_ZLA_GRANICA_SUMY, 11},
        {"sum(k, 1, floor(i/2), k)", WZOR_ZLA_GRANICA_SUMY, 11},
        {"sum(k, k, 3, k)", WZOR_ZLA_GRANICA_SUMY, 8},
        {"sum(k, 1, i, sum(j, 1, 3, j))", WZOR_SUMA_W_SUMIE, 14},
        {"k + sum(k, 1, i, k)", WZOR_NIEZNANA_NAZWA, 1},
        {"if(i, 1)", WZOR_BRAK_PRZECINKA, 8},
        {"if(i, 1, 2, 3)", WZOR_ZA_WIELE_ARGUMENTOW, 11},
        {"sqrt(i, 2)", WZOR_ZA_WIELE_ARGUMENTOW, 7},
    };
    for (const auto& p : przypadki) {
        std::size_t iZnak = 0;
        EXPECT_EQ(ustaw_krzywa(p.szWzor, std::strlen(p.szWzor), &iZnak), p.iBlad) << p.szWzor;
        EXPECT_EQ(iZnak, p.iZnak) << p.szWzor;
    }
}

// Every name of the formula's table, in its order, after commas (which
// names those are, Dane holds against the facts).
TEST(Krzywa, AnUnknownNameListsTheFormulasNames)
{
    std::string nazwy;
    for (int k = 0; k < ILE_FUNKCJI; ++k)
        nazwy += (nazwy.empty() ? "" : ", ") + std::string(FUNKCJE[k].szNazwa);
    EXPECT_EQ(slowa_bledu_wzoru(WZOR_NIEZNANA_NAZWA, JEZYK_EN), "an unknown name (there are " + nazwy + ")");
    EXPECT_EQ(slowa_bledu_wzoru(WZOR_NIEZNANA_NAZWA, JEZYK_PL), "nieznana nazwa (są " + nazwy + ")");
}

// A value that comes out of a cancellation of huge values, or of a huge
// exponent times a tiny logarithm, is worked out at the bits it needs.
TEST(Krzywa, CancellationsAndHugeExponentsGetTheBitsTheyNeed)
{
    const struct {
        const char* szWzor;
        int n;
        const char* szTabela;
    } przypadki[] = {
        {"10^2000+i-10^2000", 3, "new LevelXP[4] = {0,1,2,3}"},
        {"(2^0.5*10^400+1)-2^0.5*10^400", 3, "new LevelXP[4] = {1,1,1,1}"},
        {"(2^0.5*10^400+3*i/10)-2^0.5*10^400 + 2", 3, "new LevelXP[4] = {2,2,3,3}"},
        {"(1+1/10^40)^(10^40)", 3, "new LevelXP[4] = {3,3,3,3}"},
        {"(1+i/10^40)^(10^40)", 5, "new LevelXP[6] = {1,3,7,20,55,148}"},
        {"(1+1/10^30)^(10^30)", 3, "new LevelXP[4] = {3,3,3,3}"},
        {"exp(10^60*ln(1+i/10^60))", 5, "new LevelXP[6] = {1,3,7,20,55,148}"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.szWzor);
        ASSERT_TRUE(ustaw(p.szWzor));
        const SprawdzenieKrzywej s = sprawdz_krzywa(p.n, 1);
        if (s.wynik != WYNIK_ZAPISANA) {
            ADD_FAILURE() << "refused: " << slowa_odmowy(s.wynik, JEZYK_EN, s);
            continue;
        }
        sprawdz_tekst(tekst(SZYBKOSC_KRZYWEJ, p.n, 1), p.szTabela);
    }
}

// Near 2^63 the 64-bit fractions must see every overflow and give the level
// up to the exact way, whatever the compiler makes of the overflow checks.
TEST(Krzywa, OverflowsOfSixtyFourBitsGoTheExactWay)
{
    ASSERT_TRUE(ustaw("i+1000/(4294967296*4294967296)"));
    sprawdz_tekst(tekst(SZYBKOSC_KRZYWEJ, 5, 1), "new LevelXP[6] = {0,1,2,3,4,5}");
    ASSERT_TRUE(ustaw("min(1000*i,9223372036854775807+i)"));
    sprawdz_tekst(tekst(SZYBKOSC_KRZYWEJ, 5, 1), "new LevelXP[6] = {0,1000,2000,3000,4000,5000}");
    // 4294967296*4294967296+i, past 64 bits at level 0: EachCheckNamesItsLevelAndNothingIsWritten.
}

// A formula of numbers near 2^63, 2^32 and 2^31.5 and the level, drawn
// from los: every step may overflow 64 bits or just miss.
std::string wzor_przy_granicy(std::mt19937& los, int glebokosc)
{
    static const char* const LISCIE[] = {"9223372036854775807", "9223372036854775806", "4611686018427387904",
                                         "4294967296", "4294967295", "3037000499", "3037000500", "2147483648",
                                         "i", "(i-3)", "1", "2", "3", "7"};
    if (glebokosc == 0 || los() % 4 == 0)
        return LISCIE[los() % (sizeof LISCIE / sizeof LISCIE[0])];
    const std::string a = wzor_przy_granicy(los, glebokosc - 1), b = wzor_przy_granicy(los, glebokosc - 1);
    switch (los() % 8) {
    case 0: return "(" + a + "+" + b + ")";
    case 1: return "(" + a + "-" + b + ")";
    case 2:
    case 3: return "(" + a + "*" + b + ")";
    case 4: return "(" + a + "/" + b + ")";
    case 5: return "min(" + a + "," + b + ")";
    case 6: return "(-" + a + ")";
    default: return "(" + a + ")^" + std::to_string(los() % 4);
    }
}

TEST(Krzywa, SixtyFourBitFractionsAgreeWithTheExactWayNearTheirEdge)
{
    std::mt19937 los(63);
    int iWMalych = 0;
    for (int k = 0; k < 3000; ++k) {
        const std::string wzor = wzor_przy_granicy(los, 4);
        if (!ustaw(wzor.c_str()))
            continue;
        for (std::uint32_t i = 0; i <= 6; ++i) {
            long long vMala = 0, v = 0;
            int bPoza = 0;
            const int stanMaly = licz_male(i, 6, 1, &vMala);
            if (stanMaly == MALA_ZA_MALO)
                continue;
            ++iWMalych;
            const int stan = wartosc_dokladna(i, 6, 1, &v, &bPoza);
            if (stanMaly == MALA_BRAK) {
                EXPECT_EQ(stan, WARTOSC_BRAK) << wzor << " at " << i;
                continue;
            }
            ASSERT_EQ(stan, WARTOSC_JEST) << wzor << " at " << i;
            EXPECT_EQ(std::pair(vMala, 0), std::pair(v, bPoza)) << wzor << " at " << i;
        }
    }
    // The 64-bit way took a good share of the levels, not only the exact one.
    EXPECT_GT(iWMalych, 5000);
}

TEST(WlasneWartosci, AreTheTableAsWrittenWithTheCurvesChecksUntilAFormulaTakesTheirPlace)
{
    const WlasnaWartosc progi[] = {{0, 0}, {10, 0}, {50, 0}, {50, 0}, {7000, 0}};
    ASSERT_TRUE(ustaw_wartosci(progi, 5, nullptr));
    EXPECT_TRUE(jest_krzywa());
    EXPECT_TRUE(sa_wlasne_wartosci());
    EXPECT_EQ(ile_wlasnych_wartosci(), 5u);
    EXPECT_EQ(sprawdz_krzywa(4, 0).wynik, WYNIK_ZAPISANA);
    EXPECT_EQ(tekst(SZYBKOSC_KRZYWEJ, 4, 0), "new LevelXP[5] = {0,10,50,50,7000}");
    EXPECT_EQ(tekst(SZYBKOSC_KRZYWEJ, 4, 0, FORMY[3]), "{\"highest_level\":4,\"xp\":[0,10,50,50,7000]}\n");

    // Each check in the curve's order, naming the level, in the values' own words.
    const struct {
        WlasnaWartosc w[3];
        WynikNacisniecia wynik;
        std::uint32_t iPoziom;
        const char* szSlowa;
    } odmowy[] = {
        {{{0, 0}, {5, 0}, {3, 0}}, WYNIK_KRZYWA_MALEJE, 2, "Wartości maleją na poziomie 2: 3 po 5"},
        {{{0, 0}, {-4, 0}, {3, 0}}, WYNIK_KRZYWA_UJEMNA, 1, "Wartości schodzą poniżej 0 na poziomie 1: -4"},
        {{{0, 0}, {1, 0}, {0x7FFFFFFFFFFFFFFFLL, 1}}, WYNIK_KRZYWA_ZA_DUZA, 2,
         "Tabela jest za duża: wartości przekraczają 2147483647 (poziom 2: ponad 9223372036854775807)"},
    };
    for (const auto& o : odmowy) {
        SCOPED_TRACE(o.szSlowa);
        ASSERT_TRUE(ustaw_wartosci(o.w, 3, nullptr));
        const SprawdzenieKrzywej s = sprawdz_krzywa(2, 0);
        EXPECT_EQ(std::make_pair(s.wynik, s.iPoziom), std::make_pair(o.wynik, o.iPoziom));
        EXPECT_EQ(slowa_odmowy(s.wynik, JEZYK_PL, s), o.szSlowa);
    }

    ASSERT_TRUE(ustaw("5*i^2*m"));
    EXPECT_FALSE(sa_wlasne_wartosci());
    EXPECT_EQ(tekst(SZYBKOSC_KRZYWEJ, 3, 10), "new LevelXP[4] = {0,50,200,450}");
    EXPECT_EQ(slowa_odmowy(WYNIK_KRZYWA_MALEJE, JEZYK_PL, SprawdzenieKrzywej{WYNIK_KRZYWA_MALEJE, 1, 7, 8, 0}),
              "Krzywa maleje na poziomie 1: 7 po 8");
}

class Odmowy : public WFolderze {};

TEST_F(Odmowy, EachCheckNamesItsLevelAndNothingIsWritten)
{
    const struct {
        const char* szWzor;
        const char* poziomy;
        const char* mnoznik;
        WynikNacisniecia wynik;
        const char* komunikat;
    } przypadki[] = {
        {"10/(4-i)", "9", "", WYNIK_KRZYWA_BEZ_WARTOSCI,
         "Krzywa nie ma wartości na poziomie 4 (dzielenie przez zero albo liczba ujemna do potęgi ułamkowej)"},
        {"(i-2)^1.5 + 9", "9", "", WYNIK_KRZYWA_BEZ_WARTOSCI_NA_ZERO,
         "Krzywa nie ma wartości na poziomie 0, od którego zaczyna się tabela (dzielenie przez zero albo liczba ujemna do potęgi ułamkowej): if(i == 0, 0, ...) albo max(1, i) w miejsce i daje jej wartość"},
        {"i*m - 25", "9", "3", WYNIK_KRZYWA_UJEMNA, "Krzywa schodzi poniżej 0 na poziomie 0: -25"},
        {"5*i^2*m", "20725", "1", WYNIK_KRZYWA_ZA_DUZA,
         "Tabela jest za duża: wartości przekraczają 2147483647 (poziom 20725: 2147628125)"},
        {"4294967296*4294967296+i", "5", "1", WYNIK_KRZYWA_ZA_DUZA,
         "Tabela jest za duża: wartości przekraczają 2147483647 (poziom 0: ponad 9223372036854775807)"},
        {"2^(2^60)", "3", "", WYNIK_KRZYWA_ZA_DUZA,
         "Tabela jest za duża: wartości przekraczają 2147483647 (poziom 0: ponad 9223372036854775807)"},
        // Between 2^62 and 2^63 in size, and the most negative 64-bit value: told exactly.
        {"2^62 + 2^0.5 + i", "3", "", WYNIK_KRZYWA_ZA_DUZA,
         "Tabela jest za duża: wartości przekraczają 2147483647 (poziom 0: 4611686018427387905)"},
        {"-2^63 + 2^0.5 - 2^0.5", "3", "", WYNIK_KRZYWA_UJEMNA,
         "Krzywa schodzi poniżej 0 na poziomie 0: -9223372036854775808"},
        {"-2^63 - 2^0.5", "3", "", WYNIK_KRZYWA_UJEMNA,
         "Krzywa schodzi poniżej 0 na poziomie 0: poniżej -9223372036854775808"},
        {"max(i, 8 - i)", "9", "", WYNIK_KRZYWA_MALEJE, "Krzywa maleje na poziomie 1: 7 po 8"},
        // 10^6000 + 2 has 19932 bits: the most bits leave its difference wide.
        {"if(i < 2, i, 10^6000+i-10^6000)", "9", "", WYNIK_KRZYWA_NIEOBLICZALNA,
         "Krzywej nie da się obliczyć na poziomie 2: jej wartość wymaga tam większej dokładności, niż program liczy"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.szWzor);
        zapisz("tabela.txt", "old");
        ASSERT_TRUE(ustaw(p.szWzor));
        g_stan.komunikaty.clear();
        EXPECT_EQ(::nacisnij(okno_komendy(), WYBOR_KRZYWEJ, p.poziomy, static_cast<DWORD>(std::strlen(p.poziomy)),
                             p.mnoznik, static_cast<DWORD>(std::strlen(p.mnoznik)), "tabela.txt"),
                  p.wynik);
        EXPECT_EQ(teksty_komunikatow(), std::vector<std::string>{cp1250(p.komunikat)});
        EXPECT_EQ(zawartosc("tabela.txt"), std::optional<std::string>("old"));
    }
}

// A press of the own curve tells how far its checks have got before the
// first block: from 0, every 16 levels checked one by one, every batch of
// 512 of a polynomial's; a refusal ends the reports where it stands.
TEST_F(Odmowy, ThePressTellsHowFarItsChecksHaveGot)
{
    const struct {
        const char* szWzor;
        const char* poziomy;
        std::vector<unsigned long long> sprawdzone;
    } przypadki[] = {
        {"1000*i^0.5", "40", {0, 16, 32}},
        {"i^2*m", "1500", {0, 512, 1024}},
        {"max(i, 40 - i)", "60", {0}},
        {"if(i < 50, i, 10)", "90", {0, 16, 32, 48}},
        {"7", "100000", {0}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.szWzor);
        ASSERT_TRUE(ustaw(p.szWzor));
        g_stan.sprawdzone.clear();
        ::nacisnij(okno_komendy(), WYBOR_KRZYWEJ, p.poziomy, static_cast<DWORD>(std::strlen(p.poziomy)), "1", 1,
                   "tabela.txt");
        EXPECT_EQ(g_stan.sprawdzone, p.sprawdzone);
    }
}

} // namespace
