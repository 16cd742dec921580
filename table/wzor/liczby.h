// The numbers a curve's formula is worked out in: integers of any size,
// exact fractions of them, and intervals of binary fractions that hold a
// value no finite fraction can (a fractional power). Everything is integer
// arithmetic the code does itself, so every platform, 32 or 64 bits, native
// or WebAssembly, gets the same bits; no floating point, no library's pow.
#ifndef QUORVEL_TABLE_LICZBY_H
#define QUORVEL_TABLE_LICZBY_H

#include <cstddef>
#include <cstdint>
#include <vector>

// Where the digits of the integers below live: blocks of up to 32 digits
// are kept for the next integer once freed, since a level's work makes and
// frees thousands of small ones; larger ones come and go as usual.
void* wez_cyfry(std::size_t ile);
void oddaj_cyfry(void* p, std::size_t ile);

template <class T>
struct PulaCyfr {
    typedef T value_type;
    PulaCyfr() = default;
    template <class U>
    PulaCyfr(const PulaCyfr<U>&)
    {
    }
    T* allocate(std::size_t ile) { return static_cast<T*>(wez_cyfry(ile * sizeof(T))); }
    void deallocate(T* p, std::size_t ile) { oddaj_cyfry(p, ile * sizeof(T)); }
    template <class U>
    bool operator==(const PulaCyfr<U>&) const
    {
        return true;
    }
    template <class U>
    bool operator!=(const PulaCyfr<U>&) const
    {
        return false;
    }
};

// An integer of any size: a sign and the magnitude's 32-bit digits, the
// lowest first, with no zero digit at the top (zero has none and no sign).
struct Duza {
    bool bUjemna = false;
    std::vector<std::uint32_t, PulaCyfr<std::uint32_t>> c;
};

Duza duza(long long v);
bool jest_zerem(const Duza& a);
// The magnitude's bits: 0 for zero.
long long bity(const Duza& a);
int porownaj(const Duza& a, const Duza& b);
int porownaj_modul(const Duza& a, const Duza& b);
Duza suma(const Duza& a, const Duza& b);
Duza roznica(const Duza& a, const Duza& b);
Duza iloczyn(const Duza& a, const Duza& b);
Duza przeciwna(Duza a);
// a × 2^k for k >= 0; for k < 0 the floor of a / 2^-k.
Duza przesun(const Duza& a, long long k);
// The quotient truncated toward zero and its remainder (of a's sign); b not 0.
void podziel(const Duza& a, const Duza& b, Duza* pIloraz, Duza* pReszta);
// The floor of a / b, b > 0.
Duza podloga_ilorazu(const Duza& a, const Duza& b);
Duza nwd(Duza a, Duza b);
Duza potega(const Duza& a, unsigned long long k);
// The floor of the q-th root of a >= 0, q >= 1.
Duza pierwiastek(const Duza& a, unsigned q);
// Nonzero when a fits: its value goes to *pWynik.
int do_int64(const Duza& a, long long* pWynik);

// An exact fraction l / m, m > 0, in lowest terms.
struct Wymierna {
    Duza l;
    Duza m;
};

Wymierna wymierna(Duza l, Duza m);
Wymierna wymierna(long long v);
Wymierna suma(const Wymierna& a, const Wymierna& b);
Wymierna roznica(const Wymierna& a, const Wymierna& b);
Wymierna iloczyn(const Wymierna& a, const Wymierna& b);
// b not 0.
Wymierna iloraz(const Wymierna& a, const Wymierna& b);
Wymierna przeciwna(Wymierna a);
int porownaj(const Wymierna& a, const Wymierna& b);
bool jest_calkowita(const Wymierna& a);
Duza podloga(const Wymierna& a);
Duza sufit(const Wymierna& a);
// To the nearest integer, a half away from zero.
Duza zaokraglenie(const Wymierna& a);
long long bity(const Wymierna& a);

// A binary fraction mantysa × 2^wykladnik.
struct Dwojkowa {
    Duza mantysa;
    long long wykladnik = 0;
};

// An interval [dol, gora] of binary fractions that holds a value.
struct Przedzial {
    Dwojkowa dol;
    Dwojkowa gora;
};

// The largest exponent of a bound's top bit in size, up or down: a bound
// below 2^-NAJWIEKSZY_WYKLADNIK is taken as that or 0, and one above
// 2^NAJWIEKSZY_WYKLADNIK is no number any table can come back from
// (za_duzy), so that sums of exponents never overflow.
const long long NAJWIEKSZY_WYKLADNIK = 1LL << 56;

// Which way a bound is rounded.
const int W_DOL = -1;
const int W_GORE = 1;

int porownaj(const Dwojkowa& a, const Dwojkowa& b);
int znak(const Dwojkowa& a);
// a rounded to at most iBity bits of mantissa, in the direction given.
Dwojkowa zaokraglona(Dwojkowa a, long long iBity, int iKierunek);
Dwojkowa dwojkowa(const Duza& a);
// The bound of q at iBity bits, in the direction given.
Dwojkowa dwojkowa(const Wymierna& q, long long iBity, int iKierunek);
Dwojkowa podloga(const Dwojkowa& a);
Dwojkowa sufit(const Dwojkowa& a);
// The nearest integer to a, a half away from zero.
Dwojkowa zaokraglenie(const Dwojkowa& a);
// The value of an integer a, which must be one; *pWynik is set where it fits
// 64 bits and 0 is returned where it does not.
int do_int64(const Dwojkowa& a, long long* pWynik);
// An exact fraction for a binary one, for an exact result that is small.
Wymierna wymierna(const Dwojkowa& a);

// Interval arithmetic at iBity bits: the result holds every value the
// operands' values give. A divisor or a logarithm's argument must not hold
// 0 (the caller checks).
Przedzial przedzial(const Wymierna& q, long long iBity);
Przedzial suma(const Przedzial& a, const Przedzial& b, long long iBity);
Przedzial roznica(const Przedzial& a, const Przedzial& b, long long iBity);
Przedzial iloczyn(const Przedzial& a, const Przedzial& b, long long iBity);
Przedzial iloraz(const Przedzial& a, const Przedzial& b, long long iBity);
Przedzial przeciwny(const Przedzial& a);
// a^k for an integer k >= 0; stops early with a result past
// 2^NAJWIEKSZY_WYKLADNIK (za_duzy) rather than overflow.
Przedzial potega(const Przedzial& a, unsigned long long k, long long iBity);
// e^(b × ln a) for a > 0: as wykladnicza says of b × ln a.
int potega_rzeczywista(const Przedzial& a, const Przedzial& b, long long iBity, Przedzial* pWynik);
// ln a for a > 0, in fixed point of W bits, the bounds rounded to W bits.
Przedzial logarytm(const Przedzial& a, long long W);
// e^z at iBity bits: 1; 0 when z is past 2^50 upward, beyond what any table
// can come back from; -1 when only its upper bound is, so that z at more
// bits may still give a number.
int wykladnicza(const Przedzial& z, long long iBity, Przedzial* pWynik);
// Where a holds 0, a divisor's check.
bool zawiera_zero(const Przedzial& a);
// Where a bound is past 2^NAJWIEKSZY_WYKLADNIK in size.
bool za_duzy(const Przedzial& a);

#endif
