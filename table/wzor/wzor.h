// What the curve's formula is inside the table code, shared by its reading
// (wzor.cpp) and its three ways of working out a level: 64-bit fractions
// (wzor_male.cpp), exact fractions and intervals (wzor_dokladny.cpp), and a
// polynomial's integer coefficients (wzor_wielomian.cpp).
#ifndef QUORVEL_TABLE_WZOR_H
#define QUORVEL_TABLE_WZOR_H

#include "krzywa.h"
#include "liczby.h"

#include <cstdint>
#include <vector>

enum Rozkaz : unsigned char {
    R_LICZBA, R_I, R_N, R_M, R_NEG, R_DOD, R_ODE, R_MNO, R_DZI, R_POT, R_FLOOR, R_CEIL, R_ROUND, R_MIN, R_MAX,
    // Added with the comparisons, if, sum and the usual functions.
    R_K,                 // the sum's variable
    R_MNIEJ, R_MNIEJ_ROWNE, R_WIEKSZ, R_WIEKSZ_ROWNE, R_ROWNE, R_ROZNE,
    R_SQRT, R_LN, R_LOG, R_EXP, R_ABS, R_MOD,
    R_JESLI,             // the name if: becomes R_SKOK_GDY_ZERO and R_SKOK
    R_SKOK_GDY_ZERO,     // pops a condition; at 0 goes on at step iStala
    R_SKOK,              // goes on at step iStala
    R_SUMA,              // pops the bounds; its term is the steps up to iStala, where it goes on
};

// The formula's names: its variables (which take no value) and its
// functions, each with the step it becomes.
struct Funkcja {
    const char* szNazwa;
    Rozkaz rozkaz;
    int iArgumentow;
};
extern const Funkcja FUNKCJE[];
extern const int ILE_FUNKCJI;

// Whether a comparison's step holds where its two sides compare as w (-1,
// 0 or 1, the left against the right): one meaning for every way of working
// a formula out.
bool porownanie(Rozkaz r, int w);

// |a - b| where it fits, else past every count of terms: how far a sum's
// bounds are apart, in both exact ways of working it out.
long long odleglosc(long long a, long long b);

struct Krok {
    Rozkaz rozkaz;
    unsigned short iStala; // R_LICZBA: the number's row in g_stale; a jump's and a sum's step to go on at
};

// A number of the formula exactly, and in 64 bits where it fits there.
struct Stala {
    Wymierna q;
    bool bMala;
    long long l, m;
};

// The formula set last: its steps, its numbers, and the most values on the
// stack at once.
extern Krok g_kroki[NAJDLUZSZY_WZOR];
extern int g_iKrokow;
extern std::vector<Stala> g_stale;
extern int g_iGlebokosc;
// Which formula was set last, counted up with each: what a running sum
// kept from the level before belongs to one formula.
extern unsigned g_iWersjaWzoru;
// For each R_SUMA step: whether its term names the level, so that the level
// before's total is no start for this level's.
extern bool g_bWyrazZPoziomem[NAJDLUZSZY_WZOR];

// A sum at a level has at most the table's levels and this many terms more;
// past that it has no value there, so that no level's work is unbounded.
const long long NAJWIECEJ_WYRAZOW_PONAD_TABELE = 1LL << 16;

// A fraction in 64 bits: m > 0, in lowest terms.
struct Mala {
    long long l, m;
};
// To the nearest integer, a half away from zero.
long long zaokraglenie_male(const Mala& a);

enum { MALA_JEST, MALA_BRAK, MALA_ZA_MALO };
// The rounded value of level i in 64-bit fractions; MALA_ZA_MALO where they
// do not hold it.
int licz_male(std::uint32_t i, std::uint32_t n, std::uint32_t m, long long* pWartosc);

// The rounded value of level i in machine doubles whose every rounding is
// counted (wzor_szybki.cpp): nonzero where that value is certain, else the
// exact way must tell.
int licz_szybko(std::uint32_t i, std::uint32_t n, std::uint32_t m, long long* pWartosc);
// The same round's interval around the formula's value at level i, and
// whether it is an integer known exactly; nonzero where it has one.
int przedzial_szybki(std::uint32_t i, std::uint32_t n, std::uint32_t m, double* pDol, double* pGora, int* pbDokladna);

// The values of the levels from 0 up as they were first worked out, for the
// table (n, m) of the formula set last: kept for at most this many levels,
// a value from 0 to 2^32 - 1 each (4 MiB).
const std::uint32_t NAJWIECEJ_ZAPAMIETANYCH = 1u << 20;
// Nonzero where level i's value is kept, in *pWartosc.
int zapamietana_wartosc(std::uint32_t i, std::uint32_t n, std::uint32_t m, long long* pWartosc);
// Keeps level i's value v where it is the next level after those kept.
void zapamietaj_wartosc(std::uint32_t i, std::uint32_t n, std::uint32_t m, long long v);

// The rounded value of level i worked out exactly (StanWartosci).
int wartosc_dokladna(std::uint32_t i, std::uint32_t n, std::uint32_t m, long long* pWartosc, int* pbPoza);

// The formula as a polynomial of i for the table (n, m), worked out once a
// table: nonzero when it is one whose values Horner's rule gives in 64 bits.
int jako_wielomian_tabeli(std::uint32_t n, std::uint32_t m);
int stopien_wielomianu();
// Its value at level i (0 to n) and at a batch of levels.
long long wartosc_wielomianu(std::uint32_t i);
void partia_wielomianu(std::uint32_t a, std::uint32_t ile, std::uint32_t* pWartosci);
void partia_wielomianu(std::uint32_t a, std::uint32_t ile, long long* pWartosci);
// Forgets it, for a new formula.
void zapomnij_wielomian();

// The own values (wartosci_wlasne.cpp) and the formula give way to each
// other: setting one forgets the other.
void zapomnij_wzor();
void zapomnij_wartosci();
// Level i of the own values, which are set; past their last, the last.
int wlasna_wartosc(std::uint32_t i, long long* pWartosc, int* pbPoza);

#endif
