// The facts of the tests' one table (przypadki.json, made into
// przypadki_danych.h by the build) as the unit tests use them: a field's
// text as typed, a speed's list item by its word and a press's outcome by
// its name.
#ifndef QUORVEL_TESTS_DANE_H
#define QUORVEL_TESTS_DANE_H

#include "przypadki_danych.h"

#include <string>
#include <vector>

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
