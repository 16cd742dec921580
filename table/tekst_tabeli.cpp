// The table text: new LevelXP[N+1] = {v0,v1,...,vN}
//
// The text is laid out twice with the same code, once to count its bytes and
// once to write them into a block of exactly that size, so the block is
// allocated once and never grows, and the count cannot disagree with the text.
#include "tabela.h"

#include <cstdint>
#include <cstring>

namespace {

// Pawn compilers reject a source line longer than their limit (511 in the
// older compilers still in use), so a long table is broken into lines of at
// most this many characters, CR LF not counted.
const std::size_t SZEROKOSC_LINII = 500;

const char szPoczatek[] = "new LevelXP[";
const char szPoNaglowku[] = "] = {";

// The value of level i. The products are the 32-bit ones, in the order the
// table has always used; unsigned arithmetic keeps them well defined, and for
// a table that fits they are the true values.
inline std::uint32_t wartosc_poziomu(int iSzybkosc, std::uint32_t i, std::uint32_t m)
{
    if (iSzybkosc == 1)
        return (i * i) * m;
    if (iSzybkosc == 2)
        return ((i * i) * m) * 5u;
    return (i * m) * (i * i);
}

inline std::size_t ile_cyfr(std::uint32_t v)
{
    if (v < 10u) return 1;
    if (v < 100u) return 2;
    if (v < 1000u) return 3;
    if (v < 10000u) return 4;
    if (v < 100000u) return 5;
    if (v < 1000000u) return 6;
    if (v < 10000000u) return 7;
    if (v < 100000000u) return 8;
    if (v < 1000000000u) return 9;
    return 10;
}

// Writes the decimal digits of v so that the last one lands just before pKoniec.
inline void wpisz_cyfry(char* pKoniec, std::uint32_t v)
{
    do {
        *--pKoniec = static_cast<char>('0' + v % 10u);
        v /= 10u;
    } while (v != 0u);
}

template <bool bPisz>
std::size_t uloz(int iSzybkosc, std::uint32_t n, std::uint32_t m, char* pCel)
{
    char* p = pCel;
    std::size_t dlugosc = 0;

    const std::uint32_t ileWpisow = n + 1u;
    const std::size_t cyfryNaglowka = ile_cyfr(ileWpisow);
    const std::size_t naglowek = (sizeof szPoczatek - 1) + cyfryNaglowka + (sizeof szPoNaglowku - 1);
    if (bPisz) {
        std::memcpy(p, szPoczatek, sizeof szPoczatek - 1);
        p += sizeof szPoczatek - 1;
        wpisz_cyfry(p + cyfryNaglowka, ileWpisow);
        p += cyfryNaglowka;
        std::memcpy(p, szPoNaglowku, sizeof szPoNaglowku - 1);
        p += sizeof szPoNaglowku - 1;
    }
    dlugosc += naglowek;
    std::size_t linia = naglowek;

    for (std::uint32_t i = 0;; ++i) {
        const std::uint32_t v = wartosc_poziomu(iSzybkosc, i, m);
        const std::size_t cyfry = ile_cyfr(v);
        const std::size_t wpis = cyfry + 1; // the digits and their ',' or '}'
        if (linia + wpis > SZEROKOSC_LINII) {
            if (bPisz) {
                p[0] = '\r';
                p[1] = '\n';
                p += 2;
            }
            dlugosc += 2;
            linia = 0;
        }
        if (bPisz) {
            wpisz_cyfry(p + cyfry, v);
            p[cyfry] = (i == n) ? '}' : ',';
            p += wpis;
        }
        dlugosc += wpis;
        linia += wpis;
        if (i == n)
            break;
    }
    return dlugosc;
}

// The length of a table whose every value is 0 (multiplier 0), without going
// through its entries: they are all "0," or "0}", two bytes each, so the first
// line holds as many as fit after the header and every further line 250.
std::size_t dlugosc_samych_zer(std::uint32_t n)
{
    const std::size_t wpisy = static_cast<std::size_t>(n) + 1;
    const std::size_t naglowek = (sizeof szPoczatek - 1) + ile_cyfr(n + 1u) + (sizeof szPoNaglowku - 1);
    const std::size_t wPierwszej = (SZEROKOSC_LINII - naglowek) / 2;
    const std::size_t wKolejnej = SZEROKOSC_LINII / 2;
    std::size_t podzialy = 0;
    if (wpisy > wPierwszej)
        podzialy = (wpisy - wPierwszej + wKolejnej - 1) / wKolejnej;
    return naglowek + 2 * wpisy + 2 * podzialy;
}

// a * b, or MAKS_KOMORKI + 1 when that is exceeded. Both factors are at most
// MAKS_KOMORKI + 1, so the product fits in 64 bits.
std::uint64_t iloczyn_do_granicy(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t granica = static_cast<std::uint64_t>(MAKS_KOMORKI) + 1u;
    const std::uint64_t iloczyn = a * b;
    return iloczyn > granica ? granica : iloczyn;
}

} // namespace

int tabela_miesci_sie(int iSzybkosc, int iN, int iM)
{
    if (iN < 0 || iM < 0 || iN >= MAKS_KOMORKI)
        return 0;
    // With m >= 0 the values grow with the level, so the last one is the largest.
    const std::uint64_t n = static_cast<std::uint64_t>(iN);
    const std::uint64_t m = static_cast<std::uint64_t>(iM);
    std::uint64_t v = iloczyn_do_granicy(iloczyn_do_granicy(n, n), m);
    if (iSzybkosc == 2)
        v = iloczyn_do_granicy(v, 5);
    else if (iSzybkosc != 1)
        v = iloczyn_do_granicy(v, n);
    return v <= static_cast<std::uint64_t>(MAKS_KOMORKI);
}

std::size_t zloz_tekst_tabeli(int iSzybkosc, int iN, int iM, char* pCel)
{
    const std::uint32_t n = static_cast<std::uint32_t>(iN);
    const std::uint32_t m = static_cast<std::uint32_t>(iM);
    if (pCel == nullptr)
        return m == 0 ? dlugosc_samych_zer(n) : uloz<false>(iSzybkosc, n, m, nullptr);
    return uloz<true>(iSzybkosc, n, m, pCel);
}
