// The table generator: what it keeps, what it offers the window, and the few
// things it needs from the platform.
//
// Nothing in table/ includes a system header of Windows. The handle and byte
// count types below are declared exactly as <windows.h> declares them, so the
// Windows program sees one type whichever header comes first, and the native
// tests can use the same declarations without Windows.
#ifndef QUORVEL_TABLE_TABELA_H
#define QUORVEL_TABLE_TABELA_H

#include <cstddef>

struct HWND__;
typedef HWND__* HWND;
typedef void* HANDLE;
typedef unsigned long DWORD;

// ---------------------------------------------------------------------------
// Generation settings, all 0 at start. Only the generate command writes them.
// fast: 0 = no speed chosen yet, 1 = "Fast Exp", 2 = "Normal Exp", 3 = "Slow Exp".
// liczba: the highest level. liczba2: the multiplier.
extern int fast;
extern int liczba;
extern int liczba2;

// The field text read most recently; the window releases it when it closes.
extern char* Bufor;

// Control handles, set once by the window (or by the tests).
extern HWND hwnd;
extern HWND hCombo;
extern HWND hText;
extern HWND hText2;
extern HWND g_hPrzycisk;

// ---------------------------------------------------------------------------
// What the table code offers.

// The handling of WM_COMMAND: hNadawca is the control that sent it (lParam),
// hOkno the window that received it and owns any message shown.
void komenda_generuj(HWND hNadawca, HWND hOkno);

// Builds the table of the current settings and writes it to tabela.txt, then
// shows either the confirmation or what went wrong.
void tworz_tabele();

// Highest value a Pawn cell holds; no table value may exceed it.
const long long MAKS_KOMORKI = 2147483647;

// Nonzero when every value of the table for (fast, N, m) fits in a Pawn cell.
int tabela_miesci_sie(int iSzybkosc, int iN, int iM);

// Lays out the table text for (fast, N, m), which must fit. With pCel NULL it
// only counts; otherwise it writes the text into pCel, which holds at least the
// counted length. Returns the text's length in bytes.
std::size_t zloz_tekst_tabeli(int iSzybkosc, int iN, int iM, char* pCel);

// ---------------------------------------------------------------------------
// What the table code needs from the platform. Every operation reports its
// failure in the return value and never shows anything by itself.

// The 0-based index of the list's selected item, or -1 when none is selected.
int indeks_wyboru(HWND hLista);

// The whole text of a field, in a fresh zero-filled buffer of length + 1
// bytes; its length goes to *pDlugosc. NULL when no memory is left.
char* czytaj_tekst_pola(HWND hPole, DWORD* pDlugosc);
void zwolnij_tekst_pola(char* pTekst);

// An information message with the program's caption, owned by hWlasciciel.
// Returns once the user has dismissed it.
void pokaz_informacje(HWND hWlasciciel, const char* szTekst);

// A block for the table text; NULL when it cannot be had.
char* przydziel_pamiec(std::size_t rozmiar);
void zwolnij_pamiec(char* pBlok);

// Creates or truncates a file in the current folder for writing, others may
// only read it meanwhile. NULL on failure.
HANDLE utworz_plik(const char* szNazwa);
// One write call; nonzero on success, the count written goes to *pdwZapisane.
int zapisz_blok(HANDLE hPlik, const char* pDane, DWORD dwIle, DWORD* pdwZapisane);
int zamknij_plik(HANDLE hPlik);
// Puts szZrodlo in place of szCel, replacing it whole; nonzero on success.
int zastap_plik(const char* szZrodlo, const char* szCel);
void usun_plik(const char* szNazwa);

#endif
