// The user's own curve inside the table code: the formula read once into
// steps (wzor.cpp), its value at a level, and the layout's fast way to many
// values at once. tabela.h has what the front ends see of it.
#ifndef QUORVEL_TABLE_KRZYWA_H
#define QUORVEL_TABLE_KRZYWA_H

#include "tabela.h"

#include <cstdint>

// What a level's value came to.
enum StanWartosci {
    WARTOSC_JEST,      // the formula's value, rounded, in *pWartosc
    WARTOSC_BRAK,      // no value: a division by zero, a negative number to a fractional power
    WARTOSC_OGROMNA,   // beyond any number a table could come back from (an exponent past 2^50)
    WARTOSC_NIEOBLICZALNA, // not known closely enough to round, at the most bits the exact way works at
};

// The value at level i of the curve set by ustaw_krzywa, for the highest
// level n and the multiplier m. A value past 64 bits is held at the nearest
// 64-bit bound, and *pbPoza says so.
int wartosc_krzywej(std::uint32_t i, std::uint32_t n, std::uint32_t m, long long* pWartosc, int* pbPoza);

// The values of levels a .. a + ile - 1 into pWartosci, for a table (n, m)
// whose every value has passed the checks (sprawdz_krzywa).
void wartosci_krzywej(std::uint32_t a, std::uint32_t ile, std::uint32_t n, std::uint32_t m, std::uint32_t* pWartosci);

// The formula as it was given, zero-terminated, for the forms that name it.
const char* tekst_krzywej();

#endif
