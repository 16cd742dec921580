// The sizes the benchmarks build and the straightforward way of building the
// table text they compare the project's builder with: the tests' expected
// table (tests/wzorzec.h), snprintf of each piece into a small buffer,
// appended to a string that grows as it goes, with the same line breaks as
// the project's text.
#ifndef QUORVEL_BENCH_WPROST_H
#define QUORVEL_BENCH_WPROST_H

#include "wzorzec.h"

#include <string>

struct Rozmiar {
    const char* nazwa;
    int szybkosc;
    int n;
    int m;
};

inline std::string zbuduj_wprost(const Rozmiar& r)
{
    return tabela_wzorcowa(r.szybkosc, static_cast<unsigned long long>(r.n), static_cast<unsigned long long>(r.m));
}

#endif
