// The table text: new LevelXP[N+1] = {v0,v1,...,vN}
//
// The text is laid out step by step, a line's worth of entries at a time, and
// handed out in blocks of whatever size the caller has, so no press needs
// memory that grows with the table. The same steps count its length before
// the first byte, so the count cannot disagree with the text.
//
// With a multiplier of 0 or more the values grow with the level, so the
// entries fall into a few runs of equal width (all the 1-digit values, then
// all the 2-digit ones, ...). Within a run every line holds the same number
// of entries, so the layout is worked out a line at a time, not an entry at a
// time, and each entry's digits are written with no branch at all.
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
template <int SZYBKOSC>
inline std::uint32_t wartosc_poziomu(std::uint32_t i, std::uint32_t m)
{
    if (SZYBKOSC == 1)
        return (i * i) * m;
    if (SZYBKOSC == 2)
        return ((i * i) * m) * 5u;
    return (i * m) * (i * i);
}

inline std::uint32_t wartosc_poziomu(int iSzybkosc, std::uint32_t i, std::uint32_t m)
{
    return iSzybkosc == 1 ? wartosc_poziomu<1>(i, m)
           : iSzybkosc == 2 ? wartosc_poziomu<2>(i, m)
                            : wartosc_poziomu<3>(i, m);
}

inline std::size_t ile_cyfr(std::uint32_t v)
{
    std::size_t cyfry = 1;
    for (std::uint64_t granica = 10; v >= granica && cyfry < 10; granica *= 10)
        ++cyfry;
    return cyfry;
}

// "00" to "99": two digits at a time halve the chain of divisions.
const char PARY_CYFR[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                         "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                         "8081828384858687888990919293949596979899";

// Writes exactly CYFRY decimal digits of v (leading zeros included) at p.
template <int CYFRY>
inline void wpisz_cyfry(char* p, std::uint32_t v)
{
    if constexpr (CYFRY > 5) {
        // Two halves whose digits do not depend on each other, so the
        // processor works on both at once.
        wpisz_cyfry<CYFRY - 5>(p, v / 100000u);
        wpisz_cyfry<5>(p + CYFRY - 5, v % 100000u);
    } else {
        int k = CYFRY;
        for (; k >= 2; k -= 2) {
            std::memcpy(p + k - 2, PARY_CYFR + 2 * (v % 100u), 2);
            v /= 100u;
        }
        if (k == 1)
            p[0] = static_cast<char>('0' + v);
    }
}

// Writes the entries of levels a .. a + ile - 1, each CYFRY digits and a comma.
template <int SZYBKOSC, int CYFRY>
char* wpisz_wpisy(char* p, std::uint32_t a, std::uint32_t ile, std::uint32_t m)
{
    for (std::uint32_t i = a; i != a + ile; ++i) {
        wpisz_cyfry<CYFRY>(p, wartosc_poziomu<SZYBKOSC>(i, m));
        p[CYFRY] = ',';
        p += CYFRY + 1;
    }
    return p;
}

template <int SZYBKOSC>
char* wpisz_wpisy(char* p, std::size_t cyfry, std::uint32_t a, std::uint32_t ile, std::uint32_t m)
{
    switch (cyfry) {
    case 1: return wpisz_wpisy<SZYBKOSC, 1>(p, a, ile, m);
    case 2: return wpisz_wpisy<SZYBKOSC, 2>(p, a, ile, m);
    case 3: return wpisz_wpisy<SZYBKOSC, 3>(p, a, ile, m);
    case 4: return wpisz_wpisy<SZYBKOSC, 4>(p, a, ile, m);
    case 5: return wpisz_wpisy<SZYBKOSC, 5>(p, a, ile, m);
    case 6: return wpisz_wpisy<SZYBKOSC, 6>(p, a, ile, m);
    case 7: return wpisz_wpisy<SZYBKOSC, 7>(p, a, ile, m);
    case 8: return wpisz_wpisy<SZYBKOSC, 8>(p, a, ile, m);
    case 9: return wpisz_wpisy<SZYBKOSC, 9>(p, a, ile, m);
    default: return wpisz_wpisy<SZYBKOSC, 10>(p, a, ile, m);
    }
}

char* wpisz_wpisy(char* p, int iSzybkosc, std::size_t cyfry, std::uint32_t a, std::uint32_t ile, std::uint32_t m)
{
    if (iSzybkosc == 1)
        return wpisz_wpisy<1>(p, cyfry, a, ile, m);
    if (iSzybkosc == 2)
        return wpisz_wpisy<2>(p, cyfry, a, ile, m);
    return wpisz_wpisy<3>(p, cyfry, a, ile, m);
}

// The last level, from a to n, whose value still has `cyfry` digits.
std::uint32_t koniec_przebiegu(int iSzybkosc, std::uint32_t a, std::uint32_t n, std::uint32_t m, std::size_t cyfry)
{
    if (cyfry >= 10)
        return n;
    std::uint64_t granica = 1;
    for (std::size_t k = 0; k < cyfry; ++k)
        granica *= 10;
    std::uint32_t dol = a, gora = n;
    while (dol < gora) {
        const std::uint32_t srodek = dol + (gora - dol + 1) / 2;
        if (wartosc_poziomu(iSzybkosc, srodek, m) < granica)
            dol = srodek;
        else
            gora = srodek - 1;
    }
    return dol;
}

// One step of the layout: the header, or the entries of the current run that
// still fit on the current line (with the line break before them when the
// line is full). A step writes at most KROK_TEKSTU bytes at p; 0 once the
// whole text is out. With bPisz false it only counts.
template <bool bPisz>
std::size_t krok(TekstTabeli* t, char* p)
{
    if (t->bNaglowek) {
        const std::uint32_t ileWpisow = t->n + 1u;
        const std::size_t cyfryNaglowka = ile_cyfr(ileWpisow);
        const std::size_t naglowek = (sizeof szPoczatek - 1) + cyfryNaglowka + (sizeof szPoNaglowku - 1);
        if (bPisz) {
            std::memcpy(p, szPoczatek, sizeof szPoczatek - 1);
            p += sizeof szPoczatek - 1;
            std::uint32_t v = ileWpisow;
            for (std::size_t k = cyfryNaglowka; k > 0; --k, v /= 10)
                p[k - 1] = static_cast<char>('0' + v % 10);
            p += cyfryNaglowka;
            std::memcpy(p, szPoNaglowku, sizeof szPoNaglowku - 1);
        }
        t->bNaglowek = 0;
        t->iLinia = naglowek;
        return naglowek;
    }
    if (t->ullPoziom > t->n)
        return 0;

    const std::uint32_t a = static_cast<std::uint32_t>(t->ullPoziom);
    if (t->ullPoziom == t->ullNastepnyPrzebieg) {
        t->iCyfry = ile_cyfr(wartosc_poziomu(t->iSzybkosc, a, t->m));
        t->ullNastepnyPrzebieg = std::uint64_t{koniec_przebiegu(t->iSzybkosc, a, t->n, t->m, t->iCyfry)} + 1u;
    }
    const std::size_t wpis = t->iCyfry + 1; // the digits and their ',' or '}'
    std::size_t dlugosc = 0;
    if (t->iLinia + wpis > SZEROKOSC_LINII) {
        if (bPisz) {
            p[0] = '\r';
            p[1] = '\n';
        }
        dlugosc = 2;
        t->iLinia = 0;
    }
    const std::uint64_t miejsce = (SZEROKOSC_LINII - t->iLinia) / wpis;
    const std::uint64_t zostalo = t->ullNastepnyPrzebieg - t->ullPoziom;
    const std::uint32_t ile = static_cast<std::uint32_t>(zostalo < miejsce ? zostalo : miejsce);
    if (bPisz)
        wpisz_wpisy(p + dlugosc, t->iSzybkosc, t->iCyfry, a, ile, t->m);
    dlugosc += ile * wpis;
    t->iLinia += ile * wpis;
    t->ullPoziom += ile;
    if (bPisz && t->ullPoziom > t->n)
        p[dlugosc - 1] = '}'; // the last entry closes the array
    return dlugosc;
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

void zacznij_tekst_tabeli(TekstTabeli* pTekst, int iSzybkosc, int iN, int iM)
{
    pTekst->iSzybkosc = iSzybkosc;
    pTekst->n = static_cast<std::uint32_t>(iN);
    pTekst->m = static_cast<std::uint32_t>(iM);
    pTekst->ullPoziom = 0;
    pTekst->ullNastepnyPrzebieg = 0;
    pTekst->iCyfry = 0;
    pTekst->iLinia = 0;
    pTekst->bNaglowek = 1;
    pTekst->iPoczatekKolejki = 0;
    pTekst->iKoniecKolejki = 0;
}

std::size_t nastepny_blok_tabeli(TekstTabeli* pTekst, char* pCel, std::size_t ile)
{
    std::size_t dano = 0;
    for (;;) {
        // What an earlier step laid out beyond the end of its block goes first.
        const std::size_t czeka = pTekst->iKoniecKolejki - pTekst->iPoczatekKolejki;
        if (czeka > 0) {
            const std::size_t kawalek = czeka < ile - dano ? czeka : ile - dano;
            std::memcpy(pCel + dano, pTekst->kolejka + pTekst->iPoczatekKolejki, kawalek);
            pTekst->iPoczatekKolejki += kawalek;
            dano += kawalek;
        }
        if (dano == ile)
            return dano;
        // Steps go straight into the block while a whole one fits; the last
        // one of a block goes through the queue and is handed out in part.
        if (ile - dano >= KROK_TEKSTU) {
            const std::size_t n = krok<true>(pTekst, pCel + dano);
            if (n == 0)
                return dano;
            dano += n;
        } else {
            const std::size_t n = krok<true>(pTekst, pTekst->kolejka);
            if (n == 0)
                return dano;
            pTekst->iPoczatekKolejki = 0;
            pTekst->iKoniecKolejki = n;
        }
    }
}

unsigned long long dlugosc_tekstu_tabeli(int iSzybkosc, int iN, int iM)
{
    TekstTabeli t;
    zacznij_tekst_tabeli(&t, iSzybkosc, iN, iM);
    std::uint64_t dlugosc = 0;
    for (std::size_t n; (n = krok<false>(&t, nullptr)) != 0;)
        dlugosc += n;
    return dlugosc;
}

int wartosc_poziomu_tabeli(int iSzybkosc, int i, int iM)
{
    // The 32-bit pattern of a value that fits is the value itself.
    return static_cast<int>(wartosc_poziomu(iSzybkosc, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(iM)));
}

unsigned long long zloz_tekst_tabeli(int iSzybkosc, int iN, int iM, char* pCel)
{
    const unsigned long long dlugosc = dlugosc_tekstu_tabeli(iSzybkosc, iN, iM);
    if (pCel == nullptr)
        return dlugosc;
    TekstTabeli t;
    zacznij_tekst_tabeli(&t, iSzybkosc, iN, iM);
    // In blocks that a size_t can count, whatever its width.
    for (unsigned long long zostalo = dlugosc; zostalo > 0;) {
        const std::size_t blok = zostalo < (1u << 30) ? static_cast<std::size_t>(zostalo) : (1u << 30);
        pCel += nastepny_blok_tabeli(&t, pCel, blok);
        zostalo -= blok;
    }
    return dlugosc;
}
