// The own curve's checks, level by level from 0, up to the first level
// that breaks one: no value, below 0, past a Pawn cell, lower
// than the level before. The include's search and the page's plot rely on
// values that never fall.
#include "krzywa.h"
#include "szybkosci.h"

int krzywa_zalezy_od_poziomu();
int krzywa_jest_wielomianem(std::uint32_t n, std::uint32_t m, int* piStopien);
int wartosci_wielomianu(std::uint32_t a, std::uint32_t ile, std::uint32_t n, std::uint32_t m, long long* pWartosci);

namespace {

SprawdzenieKrzywej odmowa(WynikNacisniecia wynik, std::uint32_t i, long long v, long long vPrzed, int bPoza)
{
    return SprawdzenieKrzywej{wynik, i, v, vPrzed, bPoza};
}

// The checks of one level; WYNIK_ZAPISANA when it passes.
SprawdzenieKrzywej sprawdz_poziom(std::uint32_t i, std::uint32_t n, std::uint32_t m, long long vPrzed, long long* pV)
{
    int bPoza = 0;
    const int stan = wartosc_krzywej(i, n, m, pV, &bPoza);
    if (stan == WARTOSC_BRAK)
        return odmowa(i == 0 ? WYNIK_KRZYWA_BEZ_WARTOSCI_NA_ZERO : WYNIK_KRZYWA_BEZ_WARTOSCI, i, 0, vPrzed, 0);
    if (stan == WARTOSC_NIEOBLICZALNA)
        return odmowa(WYNIK_KRZYWA_NIEOBLICZALNA, i, 0, vPrzed, 0);
    if (stan == WARTOSC_OGROMNA)
        return odmowa(WYNIK_KRZYWA_ZA_DUZA, i, 0x7FFFFFFFFFFFFFFFLL, vPrzed, 1);
    if (*pV < 0)
        return odmowa(WYNIK_KRZYWA_UJEMNA, i, *pV, vPrzed, bPoza);
    if (*pV > MAKS_KOMORKI)
        return odmowa(WYNIK_KRZYWA_ZA_DUZA, i, *pV, vPrzed, bPoza);
    if (i > 0 && *pV < vPrzed)
        return odmowa(WYNIK_KRZYWA_MALEJE, i, *pV, vPrzed, 0);
    return odmowa(WYNIK_ZAPISANA, i, *pV, vPrzed, 0);
}

} // namespace

SprawdzenieKrzywej sprawdz_krzywa(int iN, int iM, void (*pPostep)(unsigned long long, unsigned long long))
{
    const std::uint32_t n = static_cast<std::uint32_t>(iN), m = static_cast<std::uint32_t>(iM);
    const unsigned long long ullCalosc = static_cast<unsigned long long>(n) + 1;
    if (pPostep != nullptr)
        pPostep(0, ullCalosc);
    long long v = 0;
    int iStopien = -1;
    krzywa_jest_wielomianem(n, m, &iStopien);
    if (!krzywa_zalezy_od_poziomu() || iStopien == 0) {
        // The same value at every level: level 0 tells for all.
        SprawdzenieKrzywej s = sprawdz_poziom(0, n, m, 0, &v);
        return s;
    }
    long long vPrzed = 0;
    if (iStopien > 0) {
        // A polynomial's values a batch at a time; a polynomial always has one.
        long long partia[512];
        for (std::uint32_t a = 0;; a += 512) {
            const std::uint32_t ile = n - a < 511u ? n - a + 1 : 512u;
            wartosci_wielomianu(a, ile, n, m, partia);
            for (std::uint32_t k = 0; k < ile; ++k) {
                const long long w = partia[k];
                if (w < 0 || w > MAKS_KOMORKI || (a + k > 0 && w < vPrzed))
                    return sprawdz_poziom(a + k, n, m, vPrzed, &v);
                vPrzed = w;
            }
            if (n - a < 512u)
                return SprawdzenieKrzywej{WYNIK_ZAPISANA, n, vPrzed, vPrzed, 0};
            if (pPostep != nullptr)
                pPostep(a + 512u, ullCalosc);
        }
    }
    for (std::uint32_t i = 0;; ++i) {
        const SprawdzenieKrzywej s = sprawdz_poziom(i, n, m, vPrzed, &v);
        if (s.wynik != WYNIK_ZAPISANA || i == n)
            return s;
        vPrzed = v;
        if (pPostep != nullptr && (i + 1u) % CO_ILE_SPRAWDZONYCH == 0)
            pPostep(i + 1u, ullCalosc);
    }
}
