// What the page's three parts share: the exports the worker calls
// (eksporty_strony.cpp), the plot's series (seria_wykresu.cpp) and the
// platform operations over WebAssembly memory (operacje_strony.cpp).
#ifndef QUORVEL_WEB_STRONA_H
#define QUORVEL_WEB_STRONA_H

#include "tabela.h"

#include <cstddef>

#define EKSPORT(nazwa) extern "C" __attribute__((export_name(#nazwa)))

// A text longer than this is not held whole: the page's tab would take it
// from a memory it shares with everything else it shows. Such a table is made
// again a piece at a time as it is saved.
const std::size_t NAJWIEKSZY_TEKST_STRONY = std::size_t{256} << 20;

// The page's "standard output": a block of this memory that the worker reads
// in place, g_ullPlik bytes long once a press has written all of it.
extern char* g_pPlik;
extern unsigned long long g_ullPlik;
extern unsigned long long g_ullZapisane;

// The outcome of the last press, -1 before the first, and its message as the
// page words it, UTF-8, zero-terminated.
extern int g_iWynik;
extern char g_szKomunikat[1024];
extern std::size_t g_dlKomunikatu;
void zacznij_komunikat();
void dopisz(const char* p, std::size_t ile);
void zakoncz_komunikat();

// The page numbers only the speeds and forms it offers, as the core numbers
// all of them: its list's item k is its k-th speed (0 the first), that
// speed is k + 1, and the own curve's item and speed come right after its
// last; its form k is its k-th form. The module's exports take and give
// the page's numbers, so a row the page does not offer shifts nothing in
// it; these turn them into the core's (0, no speed, for a number it has not).
int szybkosc_rdzenia(int iSzybkosc);
int wybor_rdzenia(int iWybor);

// tabela_miesci_sie for the page, which asks it again and again of the table
// it shows (its length, its plot's points at each width, its pieces): the own
// curve's check walks every level, as long as its press, so the table (N, m)
// this instance's curve has passed is kept until another formula is read.
int miesci_sie_strony(int iSzybkosc, int iN, int iM);

// The value of level i of a table (speed, N, m) as the plot and the preview
// show it: the own curve's of this N, not of the N the instance last
// pressed (a worker started afresh after a large press has pressed none).
int wartosc_strony(int iSzybkosc, int i, int iN, int iM);

#endif
