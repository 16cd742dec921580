// Between the press (tworz_tabele.cpp) and the careful save of a file
// (zapis.cpp): the press makes the text a block at a time and hands it to
// whichever output it has. A program that never writes a file (the page)
// links a zapisz_plik_tabeli of its own that refuses, and none of the save.
#ifndef QUORVEL_TABLE_ZAPIS_H
#define QUORVEL_TABLE_ZAPIS_H

#include "tabela.h"

// The text of the current settings, made into pBlok (iBlok bytes) a block at
// a time and written to h; len is its counted length. Each write call must
// take its whole block. Nonzero once it is all written.
int zapisz_tekst(HANDLE h, char* pBlok, std::size_t iBlok, unsigned long long len);

// The text saved under szPlikTabeli: a file the careful way, a device
// straight. Nonzero once it is all there.
int zapisz_plik_tabeli(char* pBlok, std::size_t iBlok, unsigned long long len);

// 1 when the last save went into one of the program's own outputs by a name
// for it (/dev/stdout), which is then confirmed as standard output is.
extern int bZapisDoDeskryptora;

#endif
