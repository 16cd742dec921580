// The window during a long press: between blocks it takes the messages that
// are waiting, so it is still drawn and Windows does not mark it not
// responding, and it shows the wait cursor. What the user does meanwhile
// changes nothing: a command is ignored by the generate command itself, keys
// and clicks inside the window are dropped, and a close waits for the end of
// the press. A press of one block (every table up to some 4 MiB) does none of
// this and looks as it always has. The own curve's checks of many levels,
// which come before the first block and last as long as the writing, are
// waited through in the same way.
#include "okno.h"

#include "komenda.h"

namespace {

// 1 from the first block of a long press until its message.
int g_bCzeka;
// The user closed the window during the press.
int g_bZamknijPotem;

bool wejscie_uzytkownika(UINT uKomunikat)
{
    return (uKomunikat >= WM_KEYFIRST && uKomunikat <= WM_KEYLAST) ||
           (uKomunikat >= WM_MOUSEFIRST && uKomunikat <= WM_MOUSELAST);
}

// Every message waiting now, as the message loop would handle it.
void obsluz_kolejke()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Not ours to take: the message loop ends on it once the press is over.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (wejscie_uzytkownika(msg.message))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

} // namespace

// Fewer levels than this are checked in a moment.
const unsigned long long SPRAWDZANE_BEZ_CZEKANIA = 65536;

void postep_sprawdzania(unsigned long long ullSprawdzone, unsigned long long ullCalosc)
{
    if (ullSprawdzone == 0) {
        g_bCzeka = ullCalosc > SPRAWDZANE_BEZ_CZEKANIA;
        if (g_bCzeka)
            SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        return;
    }
    if (g_bCzeka)
        obsluz_kolejke();
}

void postep_zapisu(unsigned long long ullZapisane, unsigned long long ullCalosc)
{
    if (ullZapisane == 0) {
        // Already waiting through the curve's checks, it waits on.
        g_bCzeka = g_bCzeka || ullCalosc > ROZMIAR_BLOKU;
        if (g_bCzeka)
            SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        return;
    }
    if (g_bCzeka)
        obsluz_kolejke();
}

LRESULT kursor_okna(HWND hOkno, WPARAM wParam, LPARAM lParam)
{
    if (g_bCzeka && LOWORD(lParam) == HTCLIENT) {
        SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        return TRUE;
    }
    return DefWindowProcA(hOkno, WM_SETCURSOR, wParam, lParam);
}

void zamknij_okno(HWND hOkno)
{
    if (trwa_nacisniecie)
        g_bZamknijPotem = 1;
    else
        DestroyWindow(hOkno);
}

void koniec_oczekiwania()
{
    if (!g_bCzeka)
        return;
    g_bCzeka = 0;
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

void po_komunikacie()
{
    // Posted, so it comes once the press has returned to the message loop.
    if (g_bZamknijPotem)
        PostMessageA(hwnd, WM_CLOSE, 0, 0);
    g_bZamknijPotem = 0;
}
