// The curve's formula, read once into steps for a stack, and what the
// layout and the checks ask of it. A level is first tried in 64-bit
// fractions (wzor_male.cpp), which hold every value of the usual formulas
// exactly; where they overflow, or a fractional power needs more than a
// fraction, it is worked out again in exact fractions of any size and in
// intervals that hold the value (wzor_dokladny.cpp). A formula that is a
// polynomial of the level, once n and m are known, goes further still: its
// integer coefficients are evaluated by Horner's rule (wzor_wielomian.cpp).
#include "wzor.h"

#include <cstring>

Krok g_kroki[NAJDLUZSZY_WZOR];
int g_iKrokow;
std::vector<Stala> g_stale;
int g_iGlebokosc;

namespace {

// The formula's text, and whether it names the level at all.
char g_szTekst[NAJDLUZSZY_WZOR * 4 + 1];
bool g_bJest;
bool g_bZPoziomem;

// ---------------------------------------------------------------------------
// Reading.

struct Czytanie {
    const char* p;
    std::size_t dlugosc;
    std::size_t k;
    int iZagniezdzenie;
    int iBlad;
    std::size_t iMiejsceBledu;
    int iStos, iNajwyzej;
};

void blad(Czytanie* c, int iBlad, std::size_t iMiejsce)
{
    if (c->iBlad == WZOR_DOBRY) {
        c->iBlad = iBlad;
        c->iMiejsceBledu = iMiejsce;
    }
}

void pomin_spacje(Czytanie* c)
{
    while (c->k < c->dlugosc && c->p[c->k] == ' ')
        ++c->k;
}

bool cyfra(char z)
{
    return z >= '0' && z <= '9';
}

bool litera(char z)
{
    return (z >= 'a' && z <= 'z') || (z >= 'A' && z <= 'Z') || z == '_';
}

// A character that can stand in a formula somewhere.
bool znak_wzoru(char z)
{
    return cyfra(z) || litera(z) || z == ' ' || (z != '\0' && std::strchr("+-*/^().,", z) != nullptr);
}

void dodaj_krok(Czytanie* c, Rozkaz r, int iZmiana, unsigned short iStala = 0)
{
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

} // namespace

const Funkcja FUNKCJE[] = {
    {"i", R_I, 0}, {"n", R_N, 0}, {"m", R_M, 0}, {"floor", R_FLOOR, 1}, {"ceil", R_CEIL, 1},
    {"round", R_ROUND, 1}, {"min", R_MIN, 2}, {"max", R_MAX, 2},
};
const int ILE_FUNKCJI = static_cast<int>(sizeof FUNKCJE / sizeof FUNKCJE[0]);

namespace {

void nazwa(Czytanie* c)
{
    const std::size_t poczatek = c->k;
    while (c->k < c->dlugosc && (litera(c->p[c->k]) || cyfra(c->p[c->k])))
        ++c->k;
    const Funkcja* f = nullptr;
    for (const Funkcja& kandydat : FUNKCJE)
        if (std::strlen(kandydat.szNazwa) == c->k - poczatek &&
            std::memcmp(kandydat.szNazwa, c->p + poczatek, c->k - poczatek) == 0)
            f = &kandydat;
    if (f == nullptr) {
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
        if (c->k >= c->dlugosc || c->p[c->k] != ',') {
            blad(c, WZOR_BRAK_PRZECINKA, c->k);
            return;
        }
        ++c->k;
        wyrazenie(c);
        if (c->iBlad != WZOR_DOBRY)
            return;
    }
    if (c->k < c->dlugosc && c->p[c->k] == ',') {
        blad(c, WZOR_ZA_WIELE_ARGUMENTOW, c->k);
        return;
    }
    if (c->k >= c->dlugosc || c->p[c->k] != ')') {
        blad(c, WZOR_BRAK_NAWIASU, c->k);
        return;
    }
    ++c->k;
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
        jednoargumentowe(c);
        if (c->iBlad == WZOR_DOBRY)
            dodaj_krok(c, R_POT, -1);
    }
}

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
    for (std::size_t j = 0; j < k; ++j)
        ile += (static_cast<unsigned char>(p[j]) & 0xC0) != 0x80;
    return ile;
}

} // namespace

const char* const NAZWY_BLEDOW_WZORU[ILE_BLEDOW_WZORU] = {
    "DOBRY", "BRAK_WARTOSCI", "NIEZNANY_ZNAK", "NIEZNANA_NAZWA", "ZLA_LICZBA", "BRAK_DZIALANIA",
    "NADMIAROWY_NAWIAS", "BRAK_NAWIASU", "BRAK_NAWIASU_FUNKCJI", "BRAK_PRZECINKA", "ZA_WIELE_ARGUMENTOW", "ZA_DLUGI",
    "ZA_GLEBOKI",
};

int ustaw_krzywa(const char* pWzor, std::size_t dlugosc, std::size_t* piZnak)
{
    g_bJest = false;
    zapomnij_wielomian();
    g_iKrokow = 0;
    g_stale.clear();
    *piZnak = 0;
    if (znak_w_tekscie(pWzor, dlugosc) - 1 > NAJDLUZSZY_WZOR) {
        *piZnak = NAJDLUZSZY_WZOR + 1;
        return WZOR_ZA_DLUGI;
    }
    Czytanie c{pWzor, dlugosc, 0, 0, WZOR_DOBRY, 0, 0, 0};
    wyrazenie(&c);
    if (c.iBlad == WZOR_DOBRY && c.k < dlugosc) {
        // What stands after a whole formula.
        const char z = pWzor[c.k];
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
    return g_bZPoziomem;
}

int wartosc_krzywej(std::uint32_t i, std::uint32_t n, std::uint32_t m, long long* pWartosc, int* pbPoza)
{
    *pbPoza = 0;
    if (jako_wielomian_tabeli(n, m) && i <= n) {
        *pWartosc = wartosc_wielomianu(i);
        return WARTOSC_JEST;
    }
    const int stan = licz_male(i, n, m, pWartosc);
    if (stan == MALA_JEST)
        return WARTOSC_JEST;
    if (stan == MALA_BRAK)
        return WARTOSC_BRAK;
    return wartosc_dokladna(i, n, m, pWartosc, pbPoza);
}

void wartosci_krzywej(std::uint32_t a, std::uint32_t ile, std::uint32_t n, std::uint32_t m, std::uint32_t* pWartosci)
{
    if (jako_wielomian_tabeli(n, m)) {
        partia_wielomianu(a, ile, pWartosci);
        return;
    }
    for (std::uint32_t k = 0; k < ile; ++k) {
        long long v = 0;
        int bPoza = 0;
        wartosc_krzywej(a + k, n, m, &v, &bPoza);
        pWartosci[k] = static_cast<std::uint32_t>(v);
    }
}

int krzywa_jest_wielomianem(std::uint32_t n, std::uint32_t m, int* piStopien)
{
    const int bJest = jako_wielomian_tabeli(n, m);
    *piStopien = bJest ? stopien_wielomianu() : -1;
    return bJest;
}

int wartosci_wielomianu(std::uint32_t a, std::uint32_t ile, std::uint32_t n, std::uint32_t m, long long* pWartosci)
{
    if (!jako_wielomian_tabeli(n, m))
        return 0;
    partia_wielomianu(a, ile, pWartosci);
    return 1;
}
