// The layout of a table's text in any form: the form's header, the values
// with the form's separator between them and its line breaks, the form's end.
//
// The text is laid out step by step, a line's worth of values at a time, and
// handed out in blocks of whatever size the caller has, so no press needs
// memory that grows with the table. The same steps count its length before
// the first byte, so the count cannot disagree with the text.
//
// With a multiplier of 0 or more the values grow with the level, so the
// values fall into a few runs of equal width (all the 1-digit values, then
// all the 2-digit ones, ...); the own curve's values never fall either, or
// its checks would have refused it. Within a run every line holds the same number
// of values, so the layout is worked out a line at a time, not a value at a
// time, and each value's digits are written with no branch at all.
#include "krzywa.h"
#include "szybkosci.h"
#include "tabela.h"

#include <cstdint>
#include <cstring>

namespace {

// The value of level i: i^P times k, the speed's constant times the
// multiplier. Unsigned arithmetic keeps the 32-bit products well defined.
template <unsigned P>
inline std::uint32_t potega_razy(std::uint32_t i, std::uint32_t k)
{
    std::uint32_t v = k;
    for (unsigned p = 0; p < P; ++p)
        v *= i;
    return v;
}

inline std::uint32_t wartosc_poziomu(unsigned iPotega, std::uint32_t i, std::uint32_t k)
{
    std::uint32_t v = k;
    for (unsigned p = 0; p < iPotega; ++p)
        v *= i;
    return v;
}

bool z_krzywej(const TekstTabeli* t)
{
    return t->iSzybkosc == SZYBKOSC_KRZYWEJ;
}

// The value of level i of the table being made, a speed's or the curve's.
inline std::uint32_t wartosc_w_tekscie(const TekstTabeli* t, std::uint32_t i)
{
    if (!z_krzywej(t))
        return wartosc_poziomu(t->iPotega, i, t->k);
    std::uint32_t v = 0;
    wartosci_krzywej(i, 1, t->n, t->m, &v);
    return v;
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

// The separator (iSeparator bytes of szSeparator) at p; past it.
inline char* wpisz_separator(char* p, const char* szSeparator, std::size_t iSeparator)
{
    if (iSeparator == 1)
        *p = *szSeparator; // the usual one, a comma, with no call
    else
        std::memcpy(p, szSeparator, iSeparator);
    return p + iSeparator;
}

// Writes the values of levels a .. a + ile - 1, each CYFRY digits and the
// separator after it (iSeparator bytes of szSeparator).
template <unsigned P, int CYFRY>
char* wpisz_wartosci(char* p, std::uint32_t a, std::uint32_t ile, std::uint32_t k, const char* szSeparator,
                     std::size_t iSeparator)
{
    for (std::uint32_t i = a; i != a + ile; ++i) {
        wpisz_cyfry<CYFRY>(p, potega_razy<P>(i, k));
        p = wpisz_separator(p + CYFRY, szSeparator, iSeparator);
    }
    return p;
}

template <unsigned P>
char* wpisz_wartosci(char* p, std::size_t cyfry, std::uint32_t a, std::uint32_t ile, std::uint32_t k,
                     const char* szSeparator, std::size_t iSeparator)
{
    switch (cyfry) {
    case 1: return wpisz_wartosci<P, 1>(p, a, ile, k, szSeparator, iSeparator);
    case 2: return wpisz_wartosci<P, 2>(p, a, ile, k, szSeparator, iSeparator);
    case 3: return wpisz_wartosci<P, 3>(p, a, ile, k, szSeparator, iSeparator);
    case 4: return wpisz_wartosci<P, 4>(p, a, ile, k, szSeparator, iSeparator);
    case 5: return wpisz_wartosci<P, 5>(p, a, ile, k, szSeparator, iSeparator);
    case 6: return wpisz_wartosci<P, 6>(p, a, ile, k, szSeparator, iSeparator);
    case 7: return wpisz_wartosci<P, 7>(p, a, ile, k, szSeparator, iSeparator);
    case 8: return wpisz_wartosci<P, 8>(p, a, ile, k, szSeparator, iSeparator);
    case 9: return wpisz_wartosci<P, 9>(p, a, ile, k, szSeparator, iSeparator);
    default: return wpisz_wartosci<P, 10>(p, a, ile, k, szSeparator, iSeparator);
    }
}

// Values worked out beforehand, each CYFRY digits and the separator after it.
template <int CYFRY>
char* wpisz_gotowe(char* p, const std::uint32_t* v, std::uint32_t ile, const char* szSeparator, std::size_t iSeparator)
{
    for (std::uint32_t k = 0; k != ile; ++k) {
        wpisz_cyfry<CYFRY>(p, v[k]);
        p = wpisz_separator(p + CYFRY, szSeparator, iSeparator);
    }
    return p;
}

char* wpisz_gotowe(char* p, std::size_t cyfry, const std::uint32_t* v, std::uint32_t ile, const char* szSeparator,
                   std::size_t iSeparator)
{
    switch (cyfry) {
    case 1: return wpisz_gotowe<1>(p, v, ile, szSeparator, iSeparator);
    case 2: return wpisz_gotowe<2>(p, v, ile, szSeparator, iSeparator);
    case 3: return wpisz_gotowe<3>(p, v, ile, szSeparator, iSeparator);
    case 4: return wpisz_gotowe<4>(p, v, ile, szSeparator, iSeparator);
    case 5: return wpisz_gotowe<5>(p, v, ile, szSeparator, iSeparator);
    case 6: return wpisz_gotowe<6>(p, v, ile, szSeparator, iSeparator);
    case 7: return wpisz_gotowe<7>(p, v, ile, szSeparator, iSeparator);
    case 8: return wpisz_gotowe<8>(p, v, ile, szSeparator, iSeparator);
    case 9: return wpisz_gotowe<9>(p, v, ile, szSeparator, iSeparator);
    default: return wpisz_gotowe<10>(p, v, ile, szSeparator, iSeparator);
    }
}

// ile entries of one value, the first of them already written at p: the
// rest are copied from what is written, twice as much each time. A run of
// equal values (a multiplier of 0, a curve flat over it) is then made at the
// speed of a copy, not of its digits.
char* powtorz_wpis(char* p, std::size_t wpis, std::uint32_t ile)
{
    const std::size_t wszystko = wpis * ile;
    for (std::size_t gotowe = wpis; gotowe < wszystko;) {
        const std::size_t kawalek = gotowe < wszystko - gotowe ? gotowe : wszystko - gotowe;
        std::memcpy(p + gotowe, p, kawalek);
        gotowe += kawalek;
    }
    return p + wszystko;
}

// The curve's values of levels a .. a + ile - 1, worked out a batch at a
// time into a small buffer, then written as a speed's are.
char* wpisz_wartosci_krzywej(char* p, const TekstTabeli* t, std::size_t cyfry, std::uint32_t a, std::uint32_t ile,
                             const char* szSeparator, std::size_t iSeparator)
{
    std::uint32_t wartosci[256];
    while (ile > 0) {
        const std::uint32_t partia = ile < 256u ? ile : 256u;
        wartosci_krzywej(a, partia, t->n, t->m, wartosci);
        p = wpisz_gotowe(p, cyfry, wartosci, partia, szSeparator, iSeparator);
        a += partia;
        ile -= partia;
    }
    return p;
}

// One function a power, for the speeds of szybkosci.h (which checks that no
// speed has a power past NAJWYZSZA_POTEGA).
char* wpisz_wartosci(char* p, unsigned iPotega, std::size_t cyfry, std::uint32_t a, std::uint32_t ile,
                     std::uint32_t k, const char* szSeparator, std::size_t iSeparator)
{
    static_assert(NAJWYZSZA_POTEGA == 4, "each power needs its line here");
    switch (iPotega) {
    case 1: return wpisz_wartosci<1>(p, cyfry, a, ile, k, szSeparator, iSeparator);
    case 2: return wpisz_wartosci<2>(p, cyfry, a, ile, k, szSeparator, iSeparator);
    case 3: return wpisz_wartosci<3>(p, cyfry, a, ile, k, szSeparator, iSeparator);
    default: return wpisz_wartosci<4>(p, cyfry, a, ile, k, szSeparator, iSeparator);
    }
}

// The last level, from a to n, whose value still has `cyfry` digits.
std::uint32_t koniec_przebiegu(const TekstTabeli* t, std::uint32_t a, std::uint32_t n, std::size_t cyfry)
{
    if (cyfry >= 10)
        return n;
    std::uint64_t granica = 1;
    for (std::size_t c = 0; c < cyfry; ++c)
        granica *= 10;
    std::uint32_t dol = a, gora = n;
    while (dol < gora) {
        const std::uint32_t srodek = dol + (gora - dol + 1) / 2;
        if (wartosc_w_tekscie(t, srodek) < granica)
            dol = srodek;
        else
            gora = srodek - 1;
    }
    return dol;
}

enum Etap { NAGLOWEK, WARTOSCI, KONIEC, WSZYSTKO };

// The characters on the last line of a text of `dlugosc` bytes at p.
std::size_t ostatnia_linia(const char* p, std::size_t dlugosc)
{
    std::size_t k = dlugosc;
    while (k > 0 && p[k - 1] != '\n')
        --k;
    return dlugosc - k;
}

// As many of a row form's rows as surely fit a step; the row writer writes
// into p, or into pSzkic when it only counts.
std::size_t krok_wierszy(TekstTabeli* t, char* p, char* pSzkic)
{
    const Forma& f = *t->pForma;
    std::size_t dlugosc = 0;
    std::uint32_t v = wartosc_w_tekscie(t, static_cast<std::uint32_t>(t->ullPoziom));
    while (t->ullPoziom <= t->n && dlugosc + NAJDLUZSZY_WIERSZ <= KROK_TEKSTU) {
        const std::uint32_t i = static_cast<std::uint32_t>(t->ullPoziom);
        const std::uint32_t vNastepny = i < t->n ? wartosc_w_tekscie(t, i + 1) : 0;
        dlugosc += f.wiersz(t, i, v, vNastepny, p != nullptr ? p + dlugosc : pSzkic);
        v = vNastepny; // the next row's own value
        ++t->ullPoziom;
    }
    if (t->ullPoziom > t->n)
        t->iEtap = KONIEC;
    return dlugosc;
}

// The values of the current run that still fit on the current line, with
// the line break before them when the line is full. With bPisz false it
// only counts.
template <bool bPisz>
std::size_t krok_wartosci(TekstTabeli* t, char* p)
{
    const Forma& f = *t->pForma;
    const std::uint32_t a = static_cast<std::uint32_t>(t->ullPoziom);
    if (t->ullPoziom == t->ullNastepnyPrzebieg) {
        const std::uint32_t v = wartosc_w_tekscie(t, a);
        t->iCyfry = ile_cyfr(v);
        const std::uint32_t koniec = koniec_przebiegu(t, a, t->n, t->iCyfry);
        t->ullNastepnyPrzebieg = std::uint64_t{koniec} + 1u;
        // The values never fall, so a run that ends at its first value holds
        // nothing else (a multiplier of 0, a curve flat from here on).
        t->bStalyPrzebieg = koniec == a || wartosc_w_tekscie(t, koniec) == v;
        t->iWartoscPrzebiegu = v;
    }
    const std::size_t iSeparator = std::strlen(f.szSeparator);
    // A value takes the separator's room on its line even when it is the
    // last: the end of the text stands where the separator would.
    const std::size_t wpis = t->iCyfry + iSeparator;
    // A form of one line is laid out a step's worth at a time all the same.
    const bool bLamie = f.iSzerokoscLinii > 0;
    const std::size_t szerokosc = bLamie ? f.iSzerokoscLinii : NAJSZERSZA_LINIA;
    std::size_t dlugosc = 0;
    if (bLamie && t->iLinia > 0 && t->iLinia + wpis > szerokosc) {
        const std::size_t iLamanie = std::strlen(f.szLamanie);
        if (bPisz)
            std::memcpy(p, f.szLamanie, iLamanie);
        dlugosc = iLamanie;
        t->iLinia = 0;
    }
    const std::size_t naLinii = bLamie ? t->iLinia : 0;
    const std::size_t wolne = szerokosc > naLinii ? szerokosc - naLinii : 0;
    std::uint64_t miejsce = wolne / wpis;
    if (miejsce == 0)
        miejsce = 1; // a value wider than a whole line stands alone on it
    const std::uint64_t zostalo = t->ullNastepnyPrzebieg - t->ullPoziom;
    const std::uint32_t ile = static_cast<std::uint32_t>(zostalo < miejsce ? zostalo : miejsce);
    if (bPisz && t->bStalyPrzebieg) {
        wpisz_gotowe(p + dlugosc, t->iCyfry, &t->iWartoscPrzebiegu, 1, f.szSeparator, iSeparator);
        powtorz_wpis(p + dlugosc, wpis, ile);
    } else if (bPisz && z_krzywej(t)) {
        wpisz_wartosci_krzywej(p + dlugosc, t, t->iCyfry, a, ile, f.szSeparator, iSeparator);
    } else if (bPisz) {
        wpisz_wartosci(p + dlugosc, t->iPotega, t->iCyfry, a, ile, t->k, f.szSeparator, iSeparator);
    }
    dlugosc += ile * wpis;
    t->iLinia += ile * wpis;
    t->ullPoziom += ile;
    if (t->ullPoziom > t->n) {
        dlugosc -= iSeparator; // none after the last value
        t->iEtap = KONIEC;
    }
    return dlugosc;
}

// One step of the layout: the header, the values that fit on the current
// line, or the end. A step writes at most KROK_TEKSTU bytes at p; 0 once the
// whole text is out. With bPisz false it only counts.
template <bool bPisz>
std::size_t krok(TekstTabeli* t, char* p)
{
    // Where a counted header, end or row is written all the same.
    char obwoluta[bPisz ? NAJDLUZSZY_WIERSZ : KROK_TEKSTU];
    for (;;) {
        switch (t->iEtap) {
        case NAGLOWEK: {
            char* pNaglowek = bPisz ? p : obwoluta;
            const std::size_t n = t->pForma->naglowek(t, pNaglowek);
            t->iLinia = ostatnia_linia(pNaglowek, n);
            t->iEtap = WARTOSCI;
            if (n > 0)
                return n;
            break;
        }
        case WARTOSCI:
            if (t->pForma->wiersz != nullptr)
                return krok_wierszy(t, bPisz ? p : nullptr, obwoluta);
            return krok_wartosci<bPisz>(t, p);
        case KONIEC: {
            t->iEtap = WSZYSTKO;
            const std::size_t n = t->pForma->koniec(t, bPisz ? p : obwoluta);
            if (n > 0)
                return n;
            break;
        }
        default:
            return 0;
        }
    }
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

int forma_miesci(const Forma* pForma, int iN)
{
    return pForma->ulNajwiecejPoziomow == 0 || static_cast<unsigned long>(iN) <= pForma->ulNajwiecejPoziomow;
}

int tabela_miesci_sie(int iSzybkosc, int iN, int iM)
{
    if (iSzybkosc == SZYBKOSC_KRZYWEJ)
        return jest_krzywa() && iN >= 0 && iM >= 0 && iN < MAKS_KOMORKI &&
               sprawdz_krzywa(iN, iM).wynik == WYNIK_ZAPISANA;
    if (iSzybkosc < 1 || iSzybkosc > ILE_SZYBKOSCI || iN < 0 || iM < 0 || iN >= MAKS_KOMORKI)
        return 0;
    // The values never fall as the level rises (szybkosci.h), so the last one
    // is the largest.
    const Szybkosc& s = SZYBKOSCI[iSzybkosc - 1];
    const std::uint64_t n = static_cast<std::uint64_t>(iN);
    std::uint64_t v = iloczyn_do_granicy(s.iStala, static_cast<std::uint64_t>(iM));
    for (unsigned p = 0; p < s.iPotega; ++p)
        v = iloczyn_do_granicy(v, n);
    return v <= static_cast<std::uint64_t>(MAKS_KOMORKI);
}

namespace {

// The value of level i of speed s with multiplier m, or MAKS_KOMORKI + 1
// for one past a cell.
std::uint64_t wartosc_do_granicy(const Szybkosc& s, std::uint64_t i, std::uint64_t m)
{
    std::uint64_t v = iloczyn_do_granicy(s.iStala, m);
    for (unsigned p = 0; p < s.iPotega; ++p)
        v = iloczyn_do_granicy(v, i);
    return v;
}

} // namespace

SprawdzenieKrzywej sprawdz_szybkosc(int iSzybkosc, int iN, int iM)
{
    SprawdzenieKrzywej wynik{WYNIK_ZAPISANA, 0, 0, 0, 0};
    if (iSzybkosc < 1 || iSzybkosc > ILE_SZYBKOSCI || iN < 0 || iM < 0 || iN >= MAKS_KOMORKI ||
        tabela_miesci_sie(iSzybkosc, iN, iM))
        return wynik;
    const Szybkosc& s = SZYBKOSCI[iSzybkosc - 1];
    const std::uint64_t m = static_cast<std::uint64_t>(iM);
    const std::uint64_t granica = static_cast<std::uint64_t>(MAKS_KOMORKI);
    // The values never fall (szybkosci.h): the first level past the cell is
    // found by halving [od, do], whose upper end is always past it.
    std::uint64_t od = 0, doPoziomu = static_cast<std::uint64_t>(iN);
    while (od < doPoziomu) {
        const std::uint64_t srodek = od + (doPoziomu - od) / 2;
        if (wartosc_do_granicy(s, srodek, m) > granica)
            doPoziomu = srodek;
        else
            od = srodek + 1;
    }
    // The level before it fits, and from level 2 on a level is at most twice
    // the one before, so its value at most 2^iPotega times a cell's largest;
    // level 1's is the constant times m. Either fits 64 bits as it is.
    std::uint64_t v = s.iStala * m;
    for (unsigned p = 0; p < s.iPotega; ++p)
        v *= od;
    wynik.wynik = WYNIK_ZA_DUZA;
    wynik.iPoziom = static_cast<std::uint32_t>(od);
    wynik.llWartosc = static_cast<long long>(v);
    return wynik;
}

void zacznij_tekst_tabeli(TekstTabeli* pTekst, int iSzybkosc, int iN, int iM, const Forma* pForma,
                          const char* szNazwa)
{
    // The curve's constant and power are its formula's, not the layout's.
    const Szybkosc s = iSzybkosc == SZYBKOSC_KRZYWEJ ? Szybkosc{"", "", "", 0, 0, 0} : SZYBKOSCI[iSzybkosc - 1];
    pTekst->pForma = pForma;
    // A copy, so that the text does not depend on where the caller keeps it.
    std::size_t k = 0;
    for (; k < NAJDLUZSZA_NAZWA_TABELI && szNazwa[k] != '\0'; ++k)
        pTekst->szNazwaTabeli[k] = szNazwa[k];
    pTekst->szNazwaTabeli[k] = '\0';
    pTekst->iSzybkosc = iSzybkosc;
    pTekst->iPotega = s.iPotega;
    pTekst->n = static_cast<std::uint32_t>(iN);
    pTekst->m = static_cast<std::uint32_t>(iM);
    pTekst->k = s.iStala * pTekst->m;
    pTekst->ullPoziom = 0;
    pTekst->ullNastepnyPrzebieg = 0;
    pTekst->iCyfry = 0;
    pTekst->bStalyPrzebieg = 0;
    pTekst->iWartoscPrzebiegu = 0;
    pTekst->iLinia = 0;
    pTekst->iEtap = NAGLOWEK;
    pTekst->iPoczatekReszty = 0;
    pTekst->iKoniecReszty = 0;
}

std::size_t nastepny_blok_tabeli(TekstTabeli* pTekst, char* pCel, std::size_t ile)
{
    std::size_t dano = 0;
    for (;;) {
        // What an earlier step laid out beyond the end of its block goes first.
        const std::size_t czeka = pTekst->iKoniecReszty - pTekst->iPoczatekReszty;
        if (czeka > 0) {
            const std::size_t kawalek = czeka < ile - dano ? czeka : ile - dano;
            std::memcpy(pCel + dano, pTekst->resztaKroku + pTekst->iPoczatekReszty, kawalek);
            pTekst->iPoczatekReszty += kawalek;
            dano += kawalek;
        }
        if (dano == ile)
            return dano;
        // Steps go straight into the block while a whole one fits; the last
        // one of a block goes through resztaKroku and is handed out in part.
        if (ile - dano >= KROK_TEKSTU) {
            const std::size_t n = krok<true>(pTekst, pCel + dano);
            if (n == 0)
                return dano;
            dano += n;
        } else {
            const std::size_t n = krok<true>(pTekst, pTekst->resztaKroku);
            if (n == 0)
                return dano;
            pTekst->iPoczatekReszty = 0;
            pTekst->iKoniecReszty = n;
        }
    }
}

unsigned long long dlugosc_tekstu_tabeli(int iSzybkosc, int iN, int iM, const Forma* pForma, const char* szNazwa)
{
    TekstTabeli t;
    zacznij_tekst_tabeli(&t, iSzybkosc, iN, iM, pForma, szNazwa);
    std::uint64_t dlugosc = 0;
    for (std::size_t n; (n = krok<false>(&t, nullptr)) != 0;)
        dlugosc += n;
    return dlugosc;
}

std::uint32_t wartosc_w_tekscie_tabeli(const TekstTabeli* pTekst, std::uint32_t i)
{
    return wartosc_w_tekscie(pTekst, i);
}

int wartosc_poziomu_tabeli(int iSzybkosc, int i, int iM)
{
    if (iSzybkosc == SZYBKOSC_KRZYWEJ) {
        long long v = 0;
        int bPoza = 0;
        wartosc_krzywej(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(liczba), static_cast<std::uint32_t>(iM),
                        &v, &bPoza);
        return v < 0 ? -1 : v > MAKS_KOMORKI ? static_cast<int>(MAKS_KOMORKI) : static_cast<int>(v);
    }
    const Szybkosc& s = SZYBKOSCI[iSzybkosc - 1];
    // The 32-bit pattern of a value that fits is the value itself.
    return static_cast<int>(
        wartosc_poziomu(s.iPotega, static_cast<std::uint32_t>(i), s.iStala * static_cast<std::uint32_t>(iM)));
}

unsigned long long zloz_tekst_tabeli(int iSzybkosc, int iN, int iM, char* pCel, const Forma* pForma,
                                     const char* szNazwa)
{
    const unsigned long long dlugosc = dlugosc_tekstu_tabeli(iSzybkosc, iN, iM, pForma, szNazwa);
    if (pCel == nullptr)
        return dlugosc;
    TekstTabeli t;
    zacznij_tekst_tabeli(&t, iSzybkosc, iN, iM, pForma, szNazwa);
    // In blocks that a size_t can count, whatever its width.
    for (unsigned long long zostalo = dlugosc; zostalo > 0;) {
        const std::size_t blok = zostalo < (1u << 30) ? static_cast<std::size_t>(zostalo) : (1u << 30);
        pCel += nastepny_blok_tabeli(&t, pCel, blok);
        zostalo -= blok;
    }
    return dlugosc;
}
