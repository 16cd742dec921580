// The facts of the tests' one table (przypadki.json, made into
// przypadki_danych.h by the build) as the unit tests use them: a field's
// text as typed, a speed's list item by its word and a press's outcome by
// its name.
#ifndef QUORVEL_TESTS_DANE_H
#define QUORVEL_TESTS_DANE_H

#include "przypadki_danych.h"
#include "szybkosci.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The program's number of the speed with that word (1 its table's first
// row), as a press takes it: tests name a speed by its word, so a row put
// before it in the table moves no test onto another speed.
constexpr int szybkosc(std::string_view slowo)
{
    for (int k = 0; k < ILE_SZYBKOSCI; ++k)
        if (slowo == SZYBKOSCI[k].szSlowo)
            return k + 1;
    throw std::invalid_argument("no speed of that word in the program's table");
}

// The field's text: its pieces one after another, UTF-8.
std::string tekst_pola(const PoleDanych& pole);

// The window's list item of the speed with that word (0 the first; the list
// holds the speeds the window offers), -1 for nullptr.
int wybor_szybkosci(const char* szSlowo);

// The press's outcome of that name (WynikNacisniecia).
int wynik_o_nazwie(const char* szNazwa);

// The field checks, all of them.
std::vector<SprawdzeniePolaDanych> sprawdzenia_pol();

#endif
