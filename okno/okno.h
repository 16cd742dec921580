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

// The press is about to show its one message: the wait is over.
void koniec_oczekiwania();
// The message has been dismissed: a close asked for meanwhile goes ahead.
void po_komunikacie();

#endif
