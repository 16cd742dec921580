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
unsigned g_iWersjaWzoru;
bool g_bWyrazZPoziomem[NAJDLUZSZY_WZOR];

namespace {

// The formula's text, and whether it names the level at all.
char g_szTekst[NAJDLUZSZY_WZOR * 4 + 1];
bool g_bJest;
bool g_bZPoziomem;

// ---------------------------------------------------------------------------
// Reading.

// What the last part read is made of, for a sum's bounds: a constant (no i
// and no sum's variable), i plus or minus constants, or anything else.
enum { K_STALA, K_I, K_INNY };

struct Czytanie {
    const char* p;
    std::size_t dlugosc;
    std::size_t k;
    int iZagniezdzenie;
    int iBlad;
    std::size_t iMiejsceBledu;
    int iStos, iNajwyzej;
    int iKsztalt;
    char cZmienna;              // the variable of the sum whose term is being read
    char cGranicy;              // the variable of the sum whose bounds are being read
    std::size_t iPoczatekNazwy; // where the name of the call being read starts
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
    return cyfra(z) || litera(z) || z == ' ' || (z != '\0' && std::strchr("+-*/^().,<>=!", z) != nullptr);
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

bool porownanie(Rozkaz r, int w)
{
    switch (r) {
    case R_MNIEJ: return w < 0;
    case R_MNIEJ_ROWNE: return w <= 0;
    case R_WIEKSZ: return w > 0;
    case R_WIEKSZ_ROWNE: return w >= 0;
    case R_ROWNE: return w == 0;
    default: return w != 0;
    }
}

long long odleglosc(long long a, long long b)
{
    long long d = 0;
    if (__builtin_sub_overflow(a, b, &d) || d == -0x7FFFFFFFFFFFFFFFLL - 1)
        return 0x7FFFFFFFFFFFFFFFLL;
    return d < 0 ? -d : d;
}

const Funkcja FUNKCJE[] = {
    {"i", R_I, 0},         {"n", R_N, 0},         {"m", R_M, 0},         {"floor", R_FLOOR, 1}, {"ceil", R_CEIL, 1},
    {"round", R_ROUND, 1}, {"min", R_MIN, 2},     {"max", R_MAX, 2},     {"if", R_JESLI, 3},    {"sum", R_SUMA, 4},
    {"sqrt", R_SQRT, 1},   {"ln", R_LN, 1},       {"log", R_LOG, 2},     {"exp", R_EXP, 1},     {"abs", R_ABS, 1},
    {"mod", R_MOD, 2},
};
const int ILE_FUNKCJI = static_cast<int>(sizeof FUNKCJE / sizeof FUNKCJE[0]);

namespace {

// A comma between two digits where no function takes values: a decimal
// comma, as Polish writes it.
bool przecinek_dziesietny(const Czytanie* c)
{
    return c->k > 0 && c->k + 1 < c->dlugosc && c->p[c->k] == ',' && cyfra(c->p[c->k - 1]) && cyfra(c->p[c->k + 1]);
}

bool ta_nazwa(const Czytanie* c, std::size_t poczatek, const char* szNazwa)
{
    return std::strlen(szNazwa) == c->k - poczatek && std::memcmp(szNazwa, c->p + poczatek, c->k - poczatek) == 0;
}

// One value of a function's call, up to the comma or parenthesis after it.
void argument(Czytanie* c)
{
    wyrazenie(c);
}

// The comma before a function's next value: iBrak where there is none.
bool przecinek(Czytanie* c, int iBrak)
{
    if (c->iBlad != WZOR_DOBRY)
        return false;
    if (c->k >= c->dlugosc || c->p[c->k] != ',') {
        blad(c, iBrak, c->k);
        return false;
    }
    ++c->k;
    return true;
}

void zamknij(Czytanie* c)
{
    if (c->iBlad != WZOR_DOBRY)
        return;
    if (c->k < c->dlugosc && c->p[c->k] == ',') {
        blad(c, WZOR_ZA_WIELE_ARGUMENTOW, c->k);
        return;
    }
    if (c->k >= c->dlugosc || c->p[c->k] != ')') {
        blad(c, WZOR_BRAK_NAWIASU, c->k);
        return;
    }
    ++c->k;
}

// if(c, a, b): the condition, a jump past a where it is 0, a, a jump past b.
void jesli(Czytanie* c)
{
    argument(c);
    int iKsztalt = c->iKsztalt;
    if (!przecinek(c, WZOR_BRAK_PRZECINKA))
        return;
    const int iSkokDoB = g_iKrokow;
    dodaj_krok(c, R_SKOK_GDY_ZERO, -1);
    argument(c);
    iKsztalt = iKsztalt == K_STALA && c->iKsztalt == K_STALA ? K_STALA : K_INNY;
    if (!przecinek(c, WZOR_BRAK_PRZECINKA))
        return;
    const int iSkokZa = g_iKrokow;
    dodaj_krok(c, R_SKOK, -1); // one of the two values stays on the stack
    g_kroki[iSkokDoB].iStala = static_cast<unsigned short>(g_iKrokow);
    argument(c);
    iKsztalt = iKsztalt == K_STALA && c->iKsztalt == K_STALA ? K_STALA : K_INNY;
    zamknij(c);
    if (c->iBlad != WZOR_DOBRY)
        return;
    g_kroki[iSkokZa].iStala = static_cast<unsigned short>(g_iKrokow);
    c->iKsztalt = iKsztalt;
}

// sum(k, a, b, x): the bounds, then the term's steps after R_SUMA. A bound
// is a constant or i plus or minus one, so that a table's sum is a running
// one; the variable is one letter other than i, n and m, named in x alone.
void suma_wyrazow(Czytanie* c)
{
    pomin_spacje(c);
    const std::size_t poczatek = c->k;
    while (c->k < c->dlugosc && (litera(c->p[c->k]) || cyfra(c->p[c->k])))
        ++c->k;
    const char z = c->k == poczatek + 1 ? c->p[poczatek] : '\0';
    if (z == '\0' || !litera(z) || z == '_' || z == 'i' || z == 'n' || z == 'm') {
        blad(c, WZOR_ZLA_ZMIENNA_SUMY, poczatek);
        return;
    }
    pomin_spacje(c);
    if (!przecinek(c, WZOR_BRAK_PRZECINKA))
        return;
    if (c->cZmienna != '\0' || c->cGranicy != '\0') {
        blad(c, WZOR_SUMA_W_SUMIE, c->iPoczatekNazwy);
        return;
    }
    c->cGranicy = z;
    for (int iGranica = 0; iGranica < 2; ++iGranica) {
        pomin_spacje(c);
        const std::size_t poczatekGranicy = c->k;
        argument(c);
        if (c->iBlad != WZOR_DOBRY)
            return;
        if (c->iKsztalt == K_INNY) {
            blad(c, WZOR_ZLA_GRANICA_SUMY, poczatekGranicy);
            return;
        }
        if (!przecinek(c, WZOR_BRAK_PRZECINKA))
            return;
    }
    c->cGranicy = '\0';
    const int iSuma = g_iKrokow;
    dodaj_krok(c, R_SUMA, -2);
    c->cZmienna = z;
    argument(c);
    c->cZmienna = '\0';
    zamknij(c);
    if (c->iBlad != WZOR_DOBRY)
        return;
    g_kroki[iSuma].iStala = static_cast<unsigned short>(g_iKrokow);
    c->iKsztalt = K_INNY;
}

void nazwa(Czytanie* c)
{
    const std::size_t poczatek = c->k;
    while (c->k < c->dlugosc && (litera(c->p[c->k]) || cyfra(c->p[c->k])))
        ++c->k;
    if (c->k == poczatek + 1 && (c->p[poczatek] == c->cZmienna || c->p[poczatek] == c->cGranicy)) {
        if (c->p[poczatek] == c->cGranicy) {
            blad(c, WZOR_ZLA_GRANICA_SUMY, poczatek);
            return;
        }
        dodaj_krok(c, R_K, 1);
        c->iKsztalt = K_INNY;
        return;
    }
    const Funkcja* f = nullptr;
    for (const Funkcja& kandydat : FUNKCJE)
        if (ta_nazwa(c, poczatek, kandydat.szNazwa))
            f = &kandydat;
    if (f == nullptr) {
        blad(c, ta_nazwa(c, poczatek, "pow") ? WZOR_POW : WZOR_NIEZNANA_NAZWA, poczatek);
        return;
    }
    if (f->iArgumentow == 0) {
        dodaj_krok(c, f->rozkaz, 1);
        c->iKsztalt = f->rozkaz == R_I ? K_I : K_STALA;
        return;
    }
    pomin_spacje(c);
    if (c->k >= c->dlugosc || c->p[c->k] != '(') {
        blad(c, WZOR_BRAK_NAWIASU_FUNKCJI, c->k);
        return;
    }
    ++c->k;
    const std::size_t iPoczatekNazwy = c->iPoczatekNazwy;
    c->iPoczatekNazwy = poczatek;
    if (f->rozkaz == R_JESLI) {
        jesli(c);
    } else if (f->rozkaz == R_SUMA) {
        suma_wyrazow(c);
    } else {
        argument(c);
        int iKsztalt = c->iKsztalt;
        if (f->iArgumentow == 2) {
            if (f->rozkaz == R_LOG && c->iBlad == WZOR_DOBRY && c->k < c->dlugosc && c->p[c->k] == ')') {
                blad(c, WZOR_LOG_BEZ_PODSTAWY, c->k);
                return;
            }
            if (!przecinek(c, WZOR_BRAK_PRZECINKA))
                return;
            argument(c);
            if (c->iKsztalt != K_STALA)
                iKsztalt = K_INNY;
        }
        zamknij(c);
        if (c->iBlad != WZOR_DOBRY)
            return;
        dodaj_krok(c, f->rozkaz, 1 - f->iArgumentow);
        c->iKsztalt = iKsztalt == K_STALA ? K_STALA : K_INNY;
    }
    c->iPoczatekNazwy = iPoczatekNazwy;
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
        c->iKsztalt = K_STALA;
    } else if (litera(z)) {
        nazwa(c);
    } else if (z == '(') {
        ++c->k;
        wyrazenie(c);
        if (c->iBlad != WZOR_DOBRY)
            return;
        if (c->k >= c->dlugosc || c->p[c->k] != ')') {
            blad(c, przecinek_dziesietny(c) ? WZOR_PRZECINEK_DZIESIETNY : WZOR_BRAK_NAWIASU, c->k);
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
        const int iKsztalt = c->iKsztalt;
        ++c->k;
        jednoargumentowe(c);
        if (c->iBlad == WZOR_DOBRY)
            dodaj_krok(c, R_POT, -1);
        c->iKsztalt = iKsztalt == K_STALA && c->iKsztalt == K_STALA ? K_STALA : K_INNY;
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
        if (c->iKsztalt != K_STALA)
            c->iKsztalt = K_INNY; // -i is no bound of a sum
    } else {
        potega(c);
    }
    --c->iZagniezdzenie;
}

void skladnik(Czytanie* c)
{
    jednoargumentowe(c);
    int iKsztalt = c->iKsztalt;
    while (c->iBlad == WZOR_DOBRY) {
        pomin_spacje(c);
        if (c->k >= c->dlugosc || (c->p[c->k] != '*' && c->p[c->k] != '/')) {
            c->iKsztalt = iKsztalt;
            return;
        }
        const Rozkaz r = c->p[c->k] == '*' ? R_MNO : R_DZI;
        if (r == R_MNO && c->k + 1 < c->dlugosc && c->p[c->k + 1] == '*') {
            blad(c, WZOR_DWIE_GWIAZDKI, c->k);
            return;
        }
        ++c->k;
        jednoargumentowe(c);
        if (c->iBlad == WZOR_DOBRY)
            dodaj_krok(c, r, -1);
        iKsztalt = iKsztalt == K_STALA && c->iKsztalt == K_STALA ? K_STALA : K_INNY;
    }
}

// Terms added and taken away. Its shape for a sum's bound: a constant, or i
// plus or minus constants (i itself added, never taken away).
void suma_skladnikow(Czytanie* c)
{
    skladnik(c);
    int iKsztalt = c->iKsztalt;
    while (c->iBlad == WZOR_DOBRY) {
        pomin_spacje(c);
        if (c->k >= c->dlugosc || (c->p[c->k] != '+' && c->p[c->k] != '-'))
            break;
        const Rozkaz r = c->p[c->k] == '+' ? R_DOD : R_ODE;
        ++c->k;
        skladnik(c);
        if (c->iBlad == WZOR_DOBRY)
            dodaj_krok(c, r, -1);
        if (c->iKsztalt == K_STALA)
            iKsztalt = iKsztalt == K_INNY ? K_INNY : iKsztalt;
        else if (c->iKsztalt == K_I && r == R_DOD && iKsztalt == K_STALA)
            iKsztalt = K_I;
        else
            iKsztalt = K_INNY;
    }
    c->iKsztalt = iKsztalt;
}

// Which comparison stands at the text's character k, and its length.
int porownanie_w(const Czytanie* c, Rozkaz* pR)
{
    if (c->k >= c->dlugosc)
        return 0;
    const char z = c->p[c->k], z2 = c->k + 1 < c->dlugosc ? c->p[c->k + 1] : '\0';
    if (z == '<') {
        *pR = z2 == '=' ? R_MNIEJ_ROWNE : R_MNIEJ;
        return z2 == '=' ? 2 : 1;
    }
    if (z == '>') {
        *pR = z2 == '=' ? R_WIEKSZ_ROWNE : R_WIEKSZ;
        return z2 == '=' ? 2 : 1;
    }
    if ((z == '=' || z == '!') && z2 == '=') {
        *pR = z == '=' ? R_ROWNE : R_ROZNE;
        return 2;
    }
    return 0;
}

// A comparison binds looser than + and -, and a formula holds one at most
// at a level of parentheses: a < b < c says nothing sure.
void wyrazenie(Czytanie* c)
{
    if (++c->iZagniezdzenie > NAJGLEBSZY_WZOR) {
        blad(c, WZOR_ZA_GLEBOKI, c->k);
        return;
    }
    suma_skladnikow(c);
    pomin_spacje(c);
    Rozkaz r = R_MNIEJ;
    int iDlugosc = c->iBlad == WZOR_DOBRY ? porownanie_w(c, &r) : 0;
    if (iDlugosc > 0) {
        const int iKsztalt = c->iKsztalt;
        c->k += static_cast<std::size_t>(iDlugosc);
        suma_skladnikow(c);
        if (c->iBlad == WZOR_DOBRY)
            dodaj_krok(c, r, -1);
        c->iKsztalt = iKsztalt == K_STALA && c->iKsztalt == K_STALA ? K_STALA : K_INNY;
        pomin_spacje(c);
        if (c->iBlad == WZOR_DOBRY && porownanie_w(c, &r) > 0)
            blad(c, WZOR_LANCUCH_POROWNAN, c->k);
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
    "ZA_GLEBOKI", "LANCUCH_POROWNAN", "ZLA_ZMIENNA_SUMY", "ZLA_GRANICA_SUMY", "SUMA_W_SUMIE", "DWIE_GWIAZDKI", "POW",
    "LOG_BEZ_PODSTAWY", "PRZECINEK_DZIESIETNY",
};

void zapomnij_wzor()
{
    g_bJest = false;
    ++g_iWersjaWzoru;
    zapomnij_wielomian();
    g_iKrokow = 0;
    g_stale.clear();
    g_szTekst[0] = '\0';
}

int ustaw_krzywa(const char* pWzor, std::size_t dlugosc, std::size_t* piZnak)
{
    zapomnij_wartosci();
    zapomnij_wzor();
    *piZnak = 0;
    if (znak_w_tekscie(pWzor, dlugosc) - 1 > NAJDLUZSZY_WZOR) {
        *piZnak = NAJDLUZSZY_WZOR + 1;
        return WZOR_ZA_DLUGI;
    }
    Czytanie c{pWzor, dlugosc, 0, 0, WZOR_DOBRY, 0, 0, 0, K_STALA, '\0', '\0', 0};
    wyrazenie(&c);
    if (c.iBlad == WZOR_DOBRY && c.k < dlugosc) {
        // What stands after a whole formula.
        const char z = pWzor[c.k];
        blad(&c,
             z == ')'                     ? WZOR_NADMIAROWY_NAWIAS
             : przecinek_dziesietny(&c)   ? WZOR_PRZECINEK_DZIESIETNY
             : z == '=' || z == '!'       ? WZOR_BRAK_WARTOSCI
             : znak_wzoru(z)              ? WZOR_BRAK_DZIALANIA
                                          : WZOR_NIEZNANY_ZNAK,
             c.k);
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
    for (int k = 0; k < g_iKrokow; ++k) {
        g_bWyrazZPoziomem[k] = false;
        if (g_kroki[k].rozkaz == R_SUMA)
            for (int j = k + 1; j < g_kroki[k].iStala; ++j)
                g_bWyrazZPoziomem[k] = g_bWyrazZPoziomem[k] || g_kroki[j].rozkaz == R_I;
    }
    g_bJest = true;
    return WZOR_DOBRY;
}

int jest_krzywa()
{
    return g_bJest || sa_wlasne_wartosci();
}

int krzywa_uzywa_mnoznika()
{
    for (int k = 0; g_bJest && k < g_iKrokow; ++k)
        if (g_kroki[k].rozkaz == R_M)
            return 1;
    return 0;
}

const char* tekst_krzywej()
{
    return g_szTekst;
}

int krzywa_zalezy_od_poziomu()
{
    return g_bZPoziomem || sa_wlasne_wartosci();
}

int wartosc_krzywej(std::uint32_t i, std::uint32_t n, std::uint32_t m, long long* pWartosc, int* pbPoza)
{
    *pbPoza = 0;
    if (sa_wlasne_wartosci())
        return wlasna_wartosc(i, pWartosc, pbPoza);
    if (jako_wielomian_tabeli(n, m) && i <= n) {
        *pWartosc = wartosc_wielomianu(i);
        return WARTOSC_JEST;
    }
    if (zapamietana_wartosc(i, n, m, pWartosc))
        return WARTOSC_JEST;
    int stan = licz_male(i, n, m, pWartosc);
    if (stan == MALA_ZA_MALO)
        stan = licz_szybko(i, n, m, pWartosc) ? MALA_JEST : MALA_ZA_MALO;
    if (stan == MALA_BRAK)
        return WARTOSC_BRAK;
    if (stan == MALA_ZA_MALO) {
        stan = wartosc_dokladna(i, n, m, pWartosc, pbPoza);
        if (stan != WARTOSC_JEST || *pbPoza)
            return stan;
    }
    zapamietaj_wartosc(i, n, m, *pWartosc);
    return WARTOSC_JEST;
}

void wartosci_krzywej(std::uint32_t a, std::uint32_t ile, std::uint32_t n, std::uint32_t m, std::uint32_t* pWartosci)
{
    if (!sa_wlasne_wartosci() && jako_wielomian_tabeli(n, m)) {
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
    const int bJest = !sa_wlasne_wartosci() && jako_wielomian_tabeli(n, m);
    *piStopien = bJest ? stopien_wielomianu() : -1;
    return bJest;
}

int wartosci_wielomianu(std::uint32_t a, std::uint32_t ile, std::uint32_t n, std::uint32_t m, long long* pWartosci)
{
    if (sa_wlasne_wartosci() || !jako_wielomian_tabeli(n, m))
        return 0;
    partia_wielomianu(a, ile, pWartosci);
    return 1;
}
