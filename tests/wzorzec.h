// The table text the tests, the fuzz model and the benchmarks expect, worked
// out the way the table is defined and apart from the table code: each
// level's value formatted and appended in turn, and a line broken before an
// entry that would take it past 500 characters.
#ifndef QUORVEL_TESTS_WZORZEC_H
#define QUORVEL_TESTS_WZORZEC_H

#include "przypadki_danych.h"

#include <string>

// The facts (przypadki.json) of the program's speed iSzybkosc (1 its table's
// first row), found by its word: the model takes what a speed is from the
// facts alone, and from the program's table only which row is which.
const SzybkoscDanych& fakty_szybkosci(int iSzybkosc);

// The value of level i with multiplier m at speed iSzybkosc in the unsigned
// type T: the true value where T holds it.
template <class T>
T wartosc_szybkosci(int iSzybkosc, T i, T m)
{
    const SzybkoscDanych& s = fakty_szybkosci(iSzybkosc);
    T v = static_cast<T>(s.ullStala) * m;
    for (unsigned p = 0; p < s.iPotega; ++p)
        v *= i;
    return v;
}

// The same for tables that fit a Pawn cell.
unsigned long long wartosc_wzorcowa(int iSzybkosc, unsigned long long i, unsigned long long m);

// The text on one line: "new LevelXP[n + 1] = {", then "v," for each level
// but the last, and "v}".
std::string tabela_jednoliniowa(int iSzybkosc, unsigned long long n, unsigned long long m);

// The text as the file holds it: the same entries, CR LF before one that would
// make its line longer than 500 characters. A table named nazwa is
// "new " nazwa "LevelXP[...".
std::string tabela_wzorcowa(int iSzybkosc, unsigned long long n, unsigned long long m, const std::string& nazwa = "");

#endif
