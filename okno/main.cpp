// Quorvel's window: WinMain registers the class, creates the window and its
// four controls and runs the message loop; WindowProcedure paints the labels,
// hands every command to the table generator, keeps the wait cursor of a
// long press and ends the program, once no press is running.
#include <windows.h>

#include "komenda.h"
#include "okno.h"
#include "szybkosci.h"
#include "teksty_okna.h"

static char szClassName[] = "CodeBlocksWindowsApp";

HWND hwnd;
HWND hCombo;
HWND hText;
HWND hText2;
HWND g_hPrzycisk;

HDC hdc;
PAINTSTRUCT ps;

LRESULT CALLBACK WindowProcedure(HWND, UINT, WPARAM, LPARAM);

static void rysuj_etykiety(HWND hOkno)
{
    hdc = BeginPaint(hOkno, &ps);
    SetBkMode(hdc, TRANSPARENT);
    HFONT hPoprzednia = czcionka_etykiet(hdc);
    TextOutA(hdc, 30, 20, szEtykietaRodzaju, static_cast<int>(szEtykietaRodzaju.dlugosc));
    TextOutA(hdc, 60, 90, szEtykietaPoziomow, static_cast<int>(szEtykietaPoziomow.dlugosc));
    TextOutA(hdc, 60, 160, szEtykietaMnoznika, static_cast<int>(szEtykietaMnoznika.dlugosc));
    TextOutA(hdc, 40, 180, szWskazowkaMnoznika, static_cast<int>(szWskazowkaMnoznika.dlugosc));
    TextOutA(hdc, 20, 300, szPodpis, static_cast<int>(szPodpis.dlugosc));
    przywroc_czcionke(hdc, hPoprzednia);
    EndPaint(hOkno, &ps);
}

static HWND utworz_kontrolke(DWORD dwStylRozszerzony, const char* szKlasa, const char* szTekst, DWORD dwStyl,
                             int x, int y, int szerokosc, int wysokosc, HINSTANCE hInstancja)
{
    return CreateWindowExA(dwStylRozszerzony, szKlasa, szTekst, dwStyl, x, y, szerokosc, wysokosc, hwnd, nullptr,
                           hInstancja, nullptr);
}

int WINAPI WinMain(HINSTANCE hThisInstance, HINSTANCE hPrevInstance, LPSTR lpszArgument, int nCmdShow)
{
    (void)hPrevInstance;
    (void)lpszArgument;
    MSG messages;
    WNDCLASSEXA wincl;

    wincl.hInstance = hThisInstance;
    wincl.lpszClassName = szClassName;
    wincl.lpfnWndProc = WindowProcedure;
    wincl.style = CS_DBLCLKS;
    wincl.cbSize = sizeof(WNDCLASSEXA);
    wincl.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    wincl.hIconSm = LoadIconA(nullptr, IDI_APPLICATION);
    wincl.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wincl.lpszMenuName = nullptr;
    wincl.cbClsExtra = 0;
    wincl.cbWndExtra = 0;
    // Colour index 0 (COLOR_SCROLLBAR) plus one, as a class brush expects.
    wincl.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(1));

    // No class, no window: the start failed, and the exit code says so.
    if (!RegisterClassExA(&wincl))
        return 1;

    hwnd = CreateWindowExA(0, szClassName, szTytulOkna, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 200, 400,
                           HWND_DESKTOP, nullptr, hThisInstance, nullptr);
    if (hwnd == nullptr)
        return 1;

    hCombo = utworz_kontrolke(WS_EX_CLIENTEDGE, "COMBOBOX", nullptr,
                              WS_CHILD | WS_VISIBLE | WS_BORDER | CBS_DROPDOWNLIST, 20, 50, 150, 200, hThisInstance);
    // One item a speed the window offers, in the table's order; the generate
    // command turns the item's index back into its row (komenda.cpp).
    for (int k = 0; hCombo != nullptr && k < ile_szybkosci_dla(POKAZ_OKNO); ++k)
        SendMessageA(hCombo, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(SZYBKOSCI[wiersz_szybkosci(POKAZ_OKNO, k)].szPozycjaListy));
    hText = utworz_kontrolke(0, "EDIT", nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, 20, 120, 150, 20, hThisInstance);
    g_hPrzycisk = utworz_kontrolke(0, "BUTTON", szPrzycisk, WS_CHILD | WS_VISIBLE, 20, 240, 150, 30,
                                   hThisInstance);
    hText2 = utworz_kontrolke(0, "EDIT", nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, 20, 200, 150, 20, hThisInstance);
    // Without any one control the window cannot do its work; its destruction takes the others along.
    if (hCombo == nullptr || hText == nullptr || g_hPrzycisk == nullptr || hText2 == nullptr) {
        DestroyWindow(hwnd);
        return 1;
    }

    ShowWindow(hwnd, nCmdShow);

    while (GetMessageA(&messages, nullptr, 0, 0)) {
        TranslateMessage(&messages);
        DispatchMessageA(&messages);
    }
    return static_cast<int>(messages.wParam);
}

LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESTROY:
        zwolnij_bufor();
        PostQuitMessage(0);
        break;
    case WM_PAINT:
        rysuj_etykiety(hwnd);
        break;
    case WM_COMMAND:
        komenda_generuj(reinterpret_cast<HWND>(lParam), hwnd);
        break;
    case WM_SETCURSOR:
        return kursor_okna(hwnd, wParam, lParam);
    case WM_CLOSE:
        zamknij_okno(hwnd);
        break;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    return 0;
}
