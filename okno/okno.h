// What the window's procedure and its platform operations share beyond the
// table code: the window during a long press (dlugie_nacisniecie.cpp).
#ifndef QUORVEL_OKNO_OKNO_H
#define QUORVEL_OKNO_OKNO_H

#include <windows.h>

// WM_SETCURSOR: the wait cursor over the window and its controls while a long
// press runs; otherwise what the window's class gives.
LRESULT kursor_okna(HWND hOkno, WPARAM wParam, LPARAM lParam);

// WM_CLOSE: the window is destroyed, but not in the middle of a press, whose
// blocks, file and message it still needs: then it closes once the press has
// shown its message.
void zamknij_okno(HWND hOkno);

// The labels' font where the system's code page is not 1250: a Central
// European font made from the DC's default one, selected into hdc; returns
// the font it replaced, NULL where the default font is right (code page
// 1250) and nothing was selected. przywroc_czcionke puts it back.
HFONT czcionka_etykiet(HDC hdc);
void przywroc_czcionke(HDC hdc, HFONT hPoprzednia);

// An information box of szTekst, szNazwa and szDalej (the program's
// Windows-1250 texts around an ANSI file name) with the caption szTytul:
// MessageBoxA where the code page is 1250, else MessageBoxW of the same text.
void okno_informacji(HWND hWlasciciel, const char* szTekst, const char* szNazwa, const char* szDalej,
                     const char* szTytul);

// The press is about to show its one message: the wait is over.
void koniec_oczekiwania();
// The message has been dismissed: a close asked for meanwhile goes ahead.
void po_komunikacie();

#endif
