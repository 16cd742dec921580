// What only the window program has of the table code: its controls, the
// generate command that reads them, and the two operations on them that the
// window's platform gives. Every other front end presses through nacisnij
// (tabela.h) and has no controls at all.
#ifndef QUORVEL_TABLE_DLA_OKNA_KOMENDA_H
#define QUORVEL_TABLE_DLA_OKNA_KOMENDA_H

#include "tabela.h"

// The field text read most recently; the program releases it when it ends
// (zwolnij_bufor).
extern char* Bufor;
void zwolnij_bufor();

// The window's control handles, set once by the window program. Only the
// generate command reads them.
extern HWND hwnd;
extern HWND hCombo;
extern HWND hText;
extern HWND hText2;
extern HWND g_hPrzycisk;

// The handling of WM_COMMAND in the window: hNadawca is the control that sent
// it (lParam), hOkno the window that received it. It keeps the speed in step
// with the list and, for the button, reads each field only when the press
// comes to it; hOkno owns the press's message. Returns the press's outcome,
// or -1 for a command that was not a press.
int komenda_generuj(HWND hNadawca, HWND hOkno);

// ---------------------------------------------------------------------------
// What the generate command needs from the window's platform, beside the
// operations tabela.h names. Each reports its failure in the return value and
// never shows anything by itself.

// The 0-based index of the list's selected item, or -1 when none is selected.
int indeks_wyboru(HWND hLista);

// The whole text of a field, in a fresh zero-filled buffer of length + 1
// bytes; its length goes to *pDlugosc. NULL when no memory is left.
char* czytaj_tekst_pola(HWND hPole, DWORD* pDlugosc);
void zwolnij_tekst_pola(char* pTekst);

#endif
