// libFuzzer target: arbitrary bytes as a curve's formula, the first two
// bytes the highest level (0 to 63) and the multiplier (0 to 255). A formula
// that reads is checked level by level and its text made, under
// AddressSanitizer and UndefinedBehaviorSanitizer; the text must be as long
// as counted and hold the values the checks passed, in order. At every level
// the 64-bit fractions, where they hold the value, must give the exact way's:
// an overflow they miss (numbers near 2^63 in wzor.dict) is a wrong table;
// and wherever the first round in doubles is sure of a level, the exact ways
// must agree.
#include "szybkosci.h"
#include "tabela.h"
#include "teksty.h"
#include "wzor.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    if (rozmiar < 2)
        return 0;
    // Up to 8 levels: a formula the exact ways need their widest rounds for
    // (cancellations of 10^4000, exponents of 10^4000) takes seconds a level
    // in this build, and each level is worked out several ways here.
    const int n = dane[0] & 7, m = dane[1];
    const char* pWzor = reinterpret_cast<const char*>(dane + 2);
    std::size_t iZnak = 0;
    const int iBlad = ustaw_krzywa(pWzor, rozmiar - 2, &iZnak);
    if (iBlad != WZOR_DOBRY) {
        if (iZnak < 1 || iZnak > rozmiar - 2 + 1) {
            std::fprintf(stderr, "error %d at character %zu of a formula of %zu bytes\n", iBlad, iZnak, rozmiar - 2);
            std::abort();
        }
        return 0;
    }
    for (int i = 0; i <= n; ++i) {
        long long vMala = 0, v = 0, vSzybka = 0;
        int bPoza = 0;
        const std::uint32_t ui = static_cast<std::uint32_t>(i), un = static_cast<std::uint32_t>(n),
                            um = static_cast<std::uint32_t>(m);
        const int stan = wartosc_dokladna(ui, un, um, &v, &bPoza);
        if (licz_szybko(ui, un, um, &vSzybka) && (stan != WARTOSC_JEST || bPoza || v != vSzybka)) {
            std::fprintf(stderr, "%.*s at %d: the first round says %lld, the exact ways %lld\n",
                         static_cast<int>(rozmiar - 2), pWzor, i, vSzybka, v);
            std::abort();
        }
        const int stanMaly = licz_male(ui, un, um, &vMala);
        if (stanMaly == MALA_ZA_MALO)
            continue;
        const bool bZgodne = stanMaly == MALA_BRAK ? stan == WARTOSC_BRAK
                                                   : stan == WARTOSC_JEST && v == vMala && bPoza == 0;
        if (!bZgodne) {
            std::fprintf(stderr, "%.*s at level %d: %lld in 64 bits, %lld (state %d, past 64 bits %d) exactly\n",
                         static_cast<int>(rozmiar - 2), pWzor, i, vMala, v, stan, bPoza);
            std::abort();
        }
    }
    const SprawdzenieKrzywej s = sprawdz_krzywa(n, m);
    for (int iJezyk = 0; iJezyk < ILE_JEZYKOW; ++iJezyk)
        slowa_odmowy(s.wynik, iJezyk, s);
    if (s.wynik != WYNIK_ZAPISANA)
        return 0;
    liczba = n; // the curve's n for wartosc_poziomu_tabeli
    std::string tekst(static_cast<std::size_t>(zloz_tekst_tabeli(SZYBKOSC_KRZYWEJ, n, m, nullptr)), '\0');
    zloz_tekst_tabeli(SZYBKOSC_KRZYWEJ, n, m, tekst.data());
    std::string oczekiwany = "new LevelXP[" + std::to_string(n + 1) + "] = {";
    for (int i = 0; i <= n; ++i)
        oczekiwany += std::to_string(wartosc_poziomu_tabeli(SZYBKOSC_KRZYWEJ, i, m)) + (i == n ? "}" : ",");
    std::string bezLamania;
    for (char z : tekst)
        if (z != '\r' && z != '\n')
            bezLamania += z;
    if (bezLamania != oczekiwany) {
        std::fprintf(stderr, "the text of %.*s is not its values: %s\n", static_cast<int>(rozmiar - 2), pWzor,
                     bezLamania.c_str());
        std::abort();
    }
    return 0;
}
