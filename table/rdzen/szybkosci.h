// The levelling speeds: the one table that every front end reads. The
// window's list, the terminal program's words and its help, the page's list
// and address, the values, the fit check and the text's layout all come from
// here, so a new speed is a new row and nothing else. Each row says which
// front ends offer it (pokazywane.h); the others never name it.
#ifndef QUORVEL_TABLE_SZYBKOSCI_H
#define QUORVEL_TABLE_SZYBKOSCI_H

#include "pokazywane.h"

#include <cstddef>

// The layout writes the values of each power with code of its own, for the
// speed of the longest tables; these are the powers it has code for.
inline constexpr unsigned NAJWYZSZA_POTEGA = 4;

// The value of level i with multiplier m is iStala × i^iPotega × m. The
// table's values are the 32-bit products, and products modulo 2^32 do not
// depend on their order, so this is the same value whichever order the
// factors are taken in; for a table that fits, it is the true value.
struct Szybkosc {
    const char* szPozycjaListy; // the list item, as the window and the page show it
    const char* szSlowo;        // quorvel-cli --speed and the page's address
    const char* szWzor;         // the formula as a person reads it (UTF-8), for the help
    unsigned iStala;
    unsigned iPotega;
    unsigned iPokaz;            // the front ends that offer it: POKAZ_* (pokazywane.h)
};

inline constexpr Szybkosc SZYBKOSCI[] = {
    {"Fast Exp", "fast", "i\u00b2 \u00d7 m", 1, 2, POKAZ_WSZEDZIE},
    {"Normal Exp", "normal", "5 \u00d7 i\u00b2 \u00d7 m", 5, 2, POKAZ_WSZEDZIE},
    {"Slow Exp", "slow", "i\u00b3 \u00d7 m", 1, 3, POKAZ_WSZEDZIE},
};
inline constexpr int ILE_SZYBKOSCI = static_cast<int>(sizeof SZYBKOSCI / sizeof SZYBKOSCI[0]);

// The row of the iPozycja-th speed (0 the first) that the front end iPokaz
// offers, or -1 past its last: a front end whose list skips rows turns its
// item into the row here, and back with pozycja_szybkosci (-1 for a row it
// does not offer).
constexpr int ile_szybkosci_dla(unsigned iPokaz)
{
    int ile = 0;
    for (const Szybkosc& s : SZYBKOSCI)
        ile += (s.iPokaz & iPokaz) != 0;
    return ile;
}

constexpr int wiersz_szybkosci(unsigned iPokaz, int iPozycja)
{
    for (int k = 0; k < ILE_SZYBKOSCI; ++k)
        if ((SZYBKOSCI[k].iPokaz & iPokaz) != 0 && iPozycja-- == 0)
            return k;
    return -1;
}

constexpr int pozycja_szybkosci(unsigned iPokaz, int iWiersz)
{
    if (iWiersz < 0 || iWiersz >= ILE_SZYBKOSCI || (SZYBKOSCI[iWiersz].iPokaz & iPokaz) == 0)
        return -1;
    int iPozycja = 0;
    for (int k = 0; k < iWiersz; ++k)
        iPozycja += (SZYBKOSCI[k].iPokaz & iPokaz) != 0;
    return iPozycja;
}

// The own curve stands after the speeds: the item a list that offers it
// (the page's) has after theirs, and fast one past the last speed's.
inline constexpr int WYBOR_KRZYWEJ = ILE_SZYBKOSCI;
inline constexpr int SZYBKOSC_KRZYWEJ = ILE_SZYBKOSCI + 1;

// The preview's jump and the plot's extremes rely on the values never falling
// as the level rises. With a positive constant and power, and a multiplier
// that the checks keep at 0 or more, they never do.
constexpr bool wartosci_nie_maleja()
{
    for (const Szybkosc& s : SZYBKOSCI)
        if (s.iStala < 1 || s.iPotega < 1)
            return false;
    return true;
}
static_assert(wartosci_nie_maleja(), "a speed whose values fall as the level rises");

constexpr bool potegi_obslugiwane()
{
    for (const Szybkosc& s : SZYBKOSCI)
        if (s.iPotega > NAJWYZSZA_POTEGA)
            return false;
    return true;
}
static_assert(potegi_obslugiwane(), "a speed's power has no code of its own in the layout");

// Every speed is offered somewhere; one offered nowhere is a row to remove.
constexpr bool kazda_pokazana()
{
    for (const Szybkosc& s : SZYBKOSCI)
        if ((s.iPokaz & POKAZ_WSZEDZIE) == 0 || (s.iPokaz & ~POKAZ_WSZEDZIE) != 0)
            return false;
    return true;
}
static_assert(kazda_pokazana(), "a speed no front end offers, or one for a front end there is not");

#endif
