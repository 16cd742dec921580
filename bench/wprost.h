// The sizes the benchmarks build and the straightforward way of building the
// table text they compare the project's builder with: snprintf of each piece
// into a small buffer, appended to a string that grows as it goes, with the
// same line breaks as the project's text.
#ifndef QUORVEL_BENCH_WPROST_H
#define QUORVEL_BENCH_WPROST_H

#include <cstddef>
#include <cstdio>
#include <string>

struct Rozmiar {
    const char* nazwa;
    int szybkosc;
    int n;
    int m;
};

inline std::string zbuduj_wprost(const Rozmiar& r)
{
    std::string tekst;
    char str[33];
    std::snprintf(str, sizeof str, "new LevelXP[%d] = {", r.n + 1);
    tekst += str;
    std::size_t linia = tekst.size();
    for (int i = 0; i <= r.n; ++i) {
        const unsigned u = static_cast<unsigned>(i), m = static_cast<unsigned>(r.m);
        const unsigned v = r.szybkosc == 1 ? u * u * m : r.szybkosc == 2 ? u * u * m * 5u : u * m * (u * u);
        const int dlugosc = std::snprintf(str, sizeof str, i == r.n ? "%u}" : "%u,", v);
        if (linia + static_cast<std::size_t>(dlugosc) > 500) {
            tekst += "\r\n";
            linia = 0;
        }
        tekst += str;
        linia += static_cast<std::size_t>(dlugosc);
    }
    return tekst;
}

#endif
