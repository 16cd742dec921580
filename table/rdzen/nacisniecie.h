// The press itself, shared by the window's generate command (komenda.cpp) and
// by nacisnij, the press of every other front end (nacisniecie.cpp).
#ifndef QUORVEL_TABLE_NACISNIECIE_H
#define QUORVEL_TABLE_NACISNIECIE_H

#include "tabela.h"

// Gives the bytes of field iPole (0 the level count, 1 the multiplier) when
// the press comes to it, and not before: the window reads its control only
// then. Zero when no memory is left for it.
typedef int (*DajPole)(int iPole, const char** ppTekst, DWORD* pDlugosc);

// The list's 0-based item into the speed; -1, or any item the speeds do not
// have, keeps the speed chosen before. The item after the speeds
// (WYBOR_KRZYWEJ) is the own curve, once one is set.
void wybierz_szybkosc(int iWybor);

// The checks of the speed, the level count and the multiplier, in that
// order, then the table; the first failed check shows its message and ends
// the press.
WynikNacisniecia przebieg_nacisniecia(HWND hWlasciciel, DajPole dajPole);

#endif
